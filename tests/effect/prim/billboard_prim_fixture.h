// A stage for the camera-facing primitive families: a counting renderer, the recording host with its
// camera, and primitives launched by id whose triangles land in one list the tests read.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "support/effect_stage.h"

class BillboardPrims : public testing::Test {
protected:
    static constexpr uint32_t kOwnBlendFlags = 5;

    BillboardPrims() {
        BuildTrigTables();
        SeedEffectRand(7);
        m_renderer.SetScreenSize(640, 480);
        g_sceneRendererState.renderer = &m_renderer;
    }
    ~BillboardPrims() override { g_sceneRendererState.renderer = nullptr; }

    // A primitive whose triangles are queued with their own blend factors, one texture per slot.
    CEffectPrim* Launch(int32_t id, int textures = 4) {
        CEffectPrim* prim = m_stage.Launch(id);
        prim->m_renderFlags = int32_t(kOwnBlendFlags);
        prim->m_duration = 1000;
        for (int i = 0; i < textures; ++i) prim->m_textures.push_back(Texture(i));
        return prim;
    }
    // Ends a primitive of a table row at the next step, so that the next row starts alone.
    void End(CEffectPrim* prim) {
        prim->m_duration = 0;
        m_stage.Run(1);
    }
    // A live layer of the primitive with the alpha and radius.
    static PrimLayer& LiveLayer(CEffectPrim* prim, int k, int16_t alpha = 0, float radius = 10) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.alpha = alpha;
        layer.radius = radius;
        return layer;
    }
    static CTexture* Texture(int slot) { return reinterpret_cast<CTexture*>(uintptr_t(0x100 + 0x10 * slot)); }
    // The triangles of one draw of every live primitive.
    std::vector<const RenderPrim*> Drawn() {
        m_renderer.ClearLists();
        m_stage.Draw(m_view);
        return m_renderer.Queued(kOwnBlendFlags);
    }
    static uint32_t Alpha(const RenderPrim* t) { return t->vertices[0].diffuse >> 24; }
    static uint32_t Rgb(const RenderPrim* t) { return t->vertices[0].diffuse & 0xFFFFFF; }

    CSceneRenderer m_renderer{0, nullptr};
    Matrix m_view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 300}};
    testing_support::RecordingActorHost m_host;
    testing_support::EffectStage m_stage{m_host};
};
