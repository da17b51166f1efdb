// The records that drawing code fills and submits to the scene renderer: pre-transformed vertices,
// quads, list blocks, two-texture quads and effect triangles.
#pragma once
#include <cstdint>

class CTexture;

// A pre-transformed vertex (vertex format 0x1C4); the specular alpha is the fog factor (255 = none).
struct TLVertex {
    float x = 0, y = 0, z = 0, rhw = 0;
    uint32_t diffuse = 0;
    uint32_t specular = 0xFF000000;
    float u = 0, v = 0;
};
static_assert(sizeof(TLVertex) == 32);

// The same with a second texture-coordinate pair (vertex format 0x2C4).
struct TLVertex2 {
    float x = 0, y = 0, z = 0, rhw = 0;
    uint32_t diffuse = 0;
    uint32_t specular = 0xFF000000;
    float u = 0, v = 0;
    float u2 = 0, v2 = 0;
};
static_assert(sizeof(TLVertex2) == 40);

constexpr uint32_t kPrimTriangleList = 4, kPrimTriangleStrip = 5;

struct ListBlockTag {};
inline constexpr ListBlockTag kListBlock{};

// A render-list entry. A quad draws its own four vertices (strip order: top left, top right, bottom left,
// bottom right); a list block draws vertices that live elsewhere. Records stay where they were made,
// since a quad points into itself.
struct RenderPrim {
    TLVertex* vertices = quad;
    uint32_t vertexCount = 4;
    CTexture* texture = nullptr;
    uint16_t* indices = nullptr;  // drawn indexed when indexCount is not 0
    uint32_t indexCount = 0;
    uint32_t srcBlend = 0, destBlend = 0;  // read by the per-primitive list only
    uint32_t stageMode = 0;                // read by the per-primitive list only
    uint32_t primType = kPrimTriangleStrip;
    TLVertex quad[4];

    // A new quad.
    RenderPrim() = default;
    // An empty triangle-list block: no vertices, all zero.
    explicit RenderPrim(ListBlockTag) : vertices(nullptr), vertexCount(0), primType(kPrimTriangleList) {}
    RenderPrim(const RenderPrim&) = delete;
    RenderPrim& operator=(const RenderPrim&) = delete;

    // Copies x, y, z and rhw into vertex i.
    void SetVertexXYZW(int i, const float xyzw[4]);
    // Copies the four inline vertices of another quad.
    void CopyVertices(const RenderPrim& other);
};

// A triangle-list block that owns its vertex array.
struct RenderTriList : RenderPrim {
    RenderTriList();
    ~RenderTriList();
    // A new array of 3 * n fresh vertices; the vertex pointer is null when it cannot be had.
    void AllocVertices(int n);
    void FreeVertices();
};

// A ground quad with a light map: texture 0 on coordinate set 1, texture 1 on set 2.
struct RenderPrim2Tex {
    TLVertex2* vertices = quad;
    uint32_t vertexCount = 4;
    uint16_t* indices = nullptr;
    uint32_t indexCount = 0;
    CTexture* texture0 = nullptr;
    CTexture* texture1 = nullptr;
    uint32_t primType = kPrimTriangleStrip;
    TLVertex2 quad[4];

    RenderPrim2Tex() = default;
    RenderPrim2Tex(const RenderPrim2Tex&) = delete;
    RenderPrim2Tex& operator=(const RenderPrim2Tex&) = delete;
};

// One textured triangle with its own blending, as the effects submit it.
struct RenderTriangle {
    TLVertex vertices[3];
    CTexture* texture = nullptr;
    uint32_t srcBlend = 0, destBlend = 0;
};
