// The floor of the sprite benchmarks: a frame's quads put straight through the page lookup and the
// renderer's lists, without the drawing code that made them.
#pragma once
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "captured_frame.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"

// A captured quad with the palette image its page place shows.
struct BareQuad {
    CapturedPrim prim;
    const SprImage* image;
    const uint32_t* palette;
};

// The quads whose texture page and place show a palette image of one of the sprites (with its own
// palette); the others are dropped.
inline std::vector<BareQuad> MatchImages(std::vector<CapturedPrim> prims,
                                         std::initializer_list<const char*> sprites) {
    CSceneRenderer& renderer = *g_sceneRendererState.renderer;
    std::vector<std::pair<const SprImage*, const uint32_t*>> images;
    for (const char* name : sprites) {
        auto* spr = dynamic_cast<CSprRes*>(CResourceCache::GetInstance().Get(name));
        for (int i = 0; spr && spr->GetImage(CSprRes::kPaletteImages, i); ++i)
            images.emplace_back(spr->GetImage(CSprRes::kPaletteImages, i), spr->m_pal);
    }
    std::vector<BareQuad> out;
    for (CapturedPrim& prim : prims)
        for (const auto& [image, palette] : images) {
            PageCoords coords;
            if (renderer.FindPagedTexture(image, palette, coords) != prim.texture ||
                coords.left != prim.vertices[0].u || coords.top != prim.vertices[0].v)
                continue;
            out.push_back({std::move(prim), image, palette});
            break;
        }
    return out;
}

// One frame of the quads: each looked up in the pages again, queued and drawn.
inline bool DrawBareQuads(const std::vector<BareQuad>& quads) {
    CSceneRenderer& renderer = *g_sceneRendererState.renderer;
    renderer.ClearFrame(true);
    for (const BareQuad& quad : quads) {
        PageCoords coords;
        RenderPrim* prim = renderer.AllocPrim();
        prim->texture = renderer.FindPagedTexture(quad.image, quad.palette, coords);
        std::memcpy(prim->quad, quad.prim.vertices.data(), sizeof prim->quad);
        prim->srcBlend = quad.prim.srcBlend;
        prim->destBlend = quad.prim.destBlend;
        renderer.AddPrim(prim, quad.prim.flags);
    }
    return renderer.DrawFrame();
}
