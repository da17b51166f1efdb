// One frame's queued submissions copied out of the scene renderer, so that a baseline can put the
// same entries back without the code that made them.
#pragma once
#include <span>
#include <vector>

#include "render/scene_renderer.h"

struct CapturedPrim {
    std::vector<TLVertex> vertices;
    CTexture* texture;
    uint32_t flags;
    uint32_t srcBlend, destBlend;
};

// The entries queued under each of the flags (each naming a list of its own), in submission order;
// the lists are emptied.
inline std::vector<CapturedPrim> CaptureQueued(CSceneRenderer& renderer, std::span<const uint32_t> lists) {
    std::vector<CapturedPrim> out;
    for (uint32_t flags : lists)
        for (const RenderPrim* prim : renderer.Queued(flags))
            out.push_back({{prim->vertices, prim->vertices + prim->vertexCount},
                           prim->texture,
                           flags,
                           prim->srcBlend,
                           prim->destBlend});
    renderer.ClearLists();
    return out;
}
