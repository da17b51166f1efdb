// The small operations of the render records.
#include "render/render_records.h"

#include <algorithm>
#include <new>

void RenderPrim::SetVertexXYZW(int i, const float xyzw[4]) {
    TLVertex& v = vertices[i];
    v.x = xyzw[0];
    v.y = xyzw[1];
    v.z = xyzw[2];
    v.rhw = xyzw[3];
}

void RenderPrim::CopyVertices(const RenderPrim& other) { std::copy(other.quad, other.quad + 4, quad); }

RenderTriList::RenderTriList() : RenderPrim(kListBlock) {}

RenderTriList::~RenderTriList() { FreeVertices(); }

void RenderTriList::AllocVertices(int n) {
    FreeVertices();  // a second call would otherwise lose the first array
    vertices = n > 0 ? new (std::nothrow) TLVertex[size_t(n) * 3] : nullptr;
}

void RenderTriList::FreeVertices() {
    delete[] vertices;
    vertices = nullptr;
}
