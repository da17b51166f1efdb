// The fixture of the billboard, trail, spark, streak and flare tests: a stand-in renderer that keeps
// the queued triangles, a camera that faces the quads straight at the view, the effect stage and a
// seeded random sequence.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "context/client_context.h"
#include "context/login_values.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "support/effect_stage.h"

class BillboardStage : public testing::Test {
protected:
    // The renderer keeps triangles of these flags in the order they come.
    static constexpr uint32_t kQueuedFlags = 5, kAdditiveDest = 2, kBlendedDest = 6;

    BillboardStage() {
        BuildTrigTables();
        SeedEffectRand(107);
        m_renderer.SetScreenSize(640, 480);
        g_sceneRendererState.renderer = &m_renderer;
        // Longitude 0 and latitude 0 give yaw 360 and pitch 90: a quad's x-z square stands in the x-y
        // plane, square to the view.
        m_host.longitude = 0;
        m_host.latitude = 0;
        SetMapName("");
    }
    ~BillboardStage() override {
        g_sceneRendererState.renderer = nullptr;
        SetMapName("");
    }

    static void SetMapName(const char* name) {
        char* stored = g_clientContext.LoginValues().m_curMapName;
        std::memset(stored, 0, sizeof g_clientContext.LoginValues().m_curMapName);
        std::memcpy(stored, name,
                    std::min(std::strlen(name), sizeof g_clientContext.LoginValues().m_curMapName));
    }

    // A primitive that outlives the test's steps, with one texture slot.
    CEffectPrim* Launch(int32_t id) {
        CEffectPrim* prim = m_stage.Launch(id);
        prim->m_duration = 1 << 20;
        prim->m_textures = {nullptr};
        prim->m_renderFlags = int32_t(kQueuedFlags);
        return prim;
    }
    // The triangles of one draw of the primitive.
    std::vector<const RenderPrim*> Drawn(CEffectPrim* prim) {
        m_renderer.ClearLists();
        prim->Render(m_view);
        return m_renderer.Queued(kQueuedFlags);
    }
    // The screen x and y where the view puts a world point.
    std::pair<float, float> Screen(Vector3d p) const {
        float out[4];
        m_renderer.ProjectPoint(p, m_view, out);
        return {out[0], out[1]};
    }
    static uint32_t AlphaOf(const RenderPrim* t) { return t->vertices[0].diffuse >> 24; }
    static uint32_t ColourOf(const RenderPrim* t) { return t->vertices[0].diffuse & 0xFFFFFF; }

    CSceneRenderer m_renderer{0, nullptr};
    Matrix m_view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 60}};
    testing_support::RecordingActorHost m_host;
    testing_support::EffectStage m_stage{m_host};
};
