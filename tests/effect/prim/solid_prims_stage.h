// A fixture for the quad-built primitives (prisms, beams, cards, shells, boxes, bands): the effect
// stage with a renderer that only queues, one camera view, and the triangles a draw queued.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "support/effect_stage.h"

class SolidPrims : public testing::Test {
protected:
    SolidPrims() {
        BuildTrigTables();
        m_renderer.SetScreenSize(640, 480);
        g_sceneRendererState.renderer = &m_renderer;
    }
    ~SolidPrims() override { g_sceneRendererState.renderer = nullptr; }

    CEffectPrim* Launch(int32_t id) {
        CEffectPrim* prim = m_stage.Launch(id);
        prim->m_textures = {nullptr};
        prim->m_duration = 100000;
        return prim;
    }
    // Layer k live with the alpha.
    static PrimLayer& Live(CEffectPrim* prim, int k, int16_t alpha) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.alpha = alpha;
        return layer;
    }
    // The triangles one draw queued, in order.
    std::vector<RenderTriangle> Drawn(CEffectPrim* prim) {
        m_renderer.ClearLists();
        prim->Render(m_view);
        std::vector<RenderTriangle> drawn;
        for (const RenderPrim* block : m_renderer.Queued(uint32_t(prim->m_renderFlags))) {
            RenderTriangle& t = drawn.emplace_back();
            std::copy_n(block->vertices, 3, t.vertices);
            t.texture = block->texture;
            t.srcBlend = block->srcBlend;
            t.destBlend = block->destBlend;
        }
        return drawn;
    }
    // Where the view puts a world point.
    TLVertex Screen(Vector3d p) const {
        float out[4];
        m_renderer.ProjectPoint(p, m_view, out);
        return {out[0], out[1], out[2], out[3], 0, 0, 0, 0};
    }
    void ExpectAt(const TLVertex& v, Vector3d world, const char* what) const {
        const TLVertex at = Screen(world);
        EXPECT_NEAR(v.x, at.x, 2e-3f) << what;
        EXPECT_NEAR(v.y, at.y, 2e-3f) << what;
    }
    static uint32_t AlphaOf(const RenderTriangle& t) { return t.vertices[0].diffuse >> 24; }
    static uint32_t RgbOf(const RenderTriangle& t) { return t.vertices[0].diffuse & 0xFFFFFF; }

    CSceneRenderer m_renderer{0, nullptr};
    Matrix m_view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 60}};
    testing_support::RecordingActorHost m_host;
    testing_support::EffectStage m_stage{m_host};
};
