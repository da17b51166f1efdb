// The square primitives' fixture: a seeded effect stage over a recording host in a fresh program
// state, and a scene renderer that keeps what the draws queue.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "support/effect_stage.h"
#include "support/fresh_state.h"

class SquarePrims : public testing_support::FreshStateTest {
protected:
    static constexpr uint32_t kZero = 1, kOne = 2, kInvSrcAlpha = 6;

    void SetUp() override {
        FreshStateTest::SetUp();
        BuildTrigTables();
        m_host.Register();
        m_host.latitude = 90;  // the billboards then lie flat: their first corner keeps its height
        SeedEffectRand(109);
        m_renderer.SetScreenSize(640, 480);
        g_sceneRendererState.renderer = &m_renderer;
    }
    void TearDown() override {
        g_sceneRendererState.renderer = nullptr;
        FreshStateTest::TearDown();
    }

    // A primitive of the id with that many texture slots, each a distinct token.
    CEffectPrim* Launch(int32_t id, int textures = 1, Vector3d offset = {}) {
        CEffectPrim* prim = m_stage.Launch(id, offset);
        prim->m_textures.clear();
        for (int i = 0; i < textures; ++i) prim->m_textures.push_back(Token(i));
        return prim;
    }
    static CTexture* Token(int slot) { return reinterpret_cast<CTexture*>(uintptr_t(0x100 + 0x10 * slot)); }
    // The triangles one draw of the primitive queues.
    std::vector<const RenderPrim*> Drawn(CEffectPrim* prim) {
        m_renderer.ClearLists();
        prim->Render(m_view);
        return m_renderer.Queued(1);
    }
    // Where the view puts a world point on the screen.
    std::pair<float, float> Screen(Vector3d p) const {
        float out[4];
        m_renderer.ProjectPoint(p, m_view, out);
        return {out[0], out[1]};
    }
    static uint32_t AlphaOf(const TLVertex& v) { return v.diffuse >> 24; }
    static uint32_t RgbOf(const TLVertex& v) { return v.diffuse & 0xFFFFFF; }
    static float Flat(const Vector3d& p) { return std::hypot(p.x, p.z); }

    CSceneRenderer m_renderer{0, nullptr};
    Matrix m_view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 60}};
    testing_support::RecordingActorHost m_host;
    testing_support::EffectStage m_stage{m_host};
};
