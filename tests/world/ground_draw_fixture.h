// A built ground drawn into a renderer without a device, seen from above, with what it queued.
#pragma once
#include <gtest/gtest.h>

#include "actor/darkness_flag.h"
#include "effect/weather_mgr.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "render/display_device.h"
#include "render/scene_renderer.h"
#include "support/kept_values.h"
#include "support/log_capture.h"
#include "world/ground15.h"
#include "world/world_fixtures.h"

class GroundDraw : public testing::Test {
protected:
    GroundDraw() : m_renderer(0, nullptr) {
        m_kept.Keep(g_weatherMgr, DarknessFlag, g_sceneRendererState.lightMapOn,
                    g_displaySettings.multiTexture);
        BuildTrigTables();  // start-up's
        m_renderer.SetScreenSize(256, 192);
        m_kept.Keep(g_sceneRendererState.renderer) = &m_renderer;
        NextFrame();  // cells start stamped with frame 0
        // Heights grow downward: the camera looks from negative y, where a top face (P0, P1, P2)
        // winds the drawn way round; the flipped view sees it from below.
        m_view.MakeLookAt({0, -200, -240}, {0, 0, 0}, {0, 1, 0});
        m_flipped.MakeLookAt({0, 200, -240}, {0, 0, 0}, {0, 1, 0});
    }
    ~GroundDraw() override { m_renderer.ClearLists(); }
    void Build(TestGround& source) { m_ground.Build(source.res, {0, 1, 0}, {1, 1, 1}, {0, 0, 0}); }
    void NextFrame() {
        m_renderer.ClearLists();
        m_renderer.Flip(false);
    }
    size_t Count(uint32_t flags) const { return m_renderer.Queued(flags).size(); }

    // The ground's textures are in no test folder.
    const testing_support::MissingFileBoxes m_missingFiles;
    CSceneRenderer m_renderer;
    C3dGround15 m_ground;
    Matrix m_view, m_flipped;
    testing_support::KeptValues m_kept;  // last, so the values go back first
};
