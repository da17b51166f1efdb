// The demo game map seen through the camera by the real device: ground, a pillar, the pond's water
// and the cell marker, compared with their golden image.
#include <gtest/gtest.h>

#include "actor/player.h"
#include "app/mode_host.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "core/file.h"
#include "game/game_mode.h"
#include "render/scene_renderer.h"
#include "res/altitude_res.h"
#include "support/display_fixture.h"
#include "support/game_folder.h"
#include "support/golden_image.h"
#include "support/kept_values.h"
#include "world/camera_settings.h"
#include "world/frame_markers.h"
#include "world/ground15.h"
#include "world/view.h"
#include "world/world.h"

namespace {

// Loads without drawing its progress.
class QuietGame : public CGameMode {
public:
    void ShowLoadProgress(int32_t) override {}
};

class DemoView : public DisplayTest {
protected:
    // The world's textures go before the device and the caches do.
    void TearDown() override {
        m_game.OnExit();
        m_kept.Restore();
        g_archiveSet.RemoveAll();
        DisplayTest::TearDown();
    }

    testing_support::GameFolder m_dir;
    QuietGame m_game;
    testing_support::KeptValues m_kept;
};

}  // namespace

TEST_F(DemoView, MatchesItsGoldenImage) {
    ASSERT_NO_FATAL_FAILURE(OpenOnDemoData());
    g_clientContext.PlayerStatus().SetStartPosition(80, 80, 0);
    m_kept.Keep(g_modeHost.m_curMode) = &m_game;
    m_game.OnInit("demo_field.rsw");
    ASSERT_TRUE(m_game.m_world->IsLoaded());
    if (m_game.m_world->m_loadThread.joinable()) m_game.m_world->m_loadThread.join();
    m_game.m_world->ProcessObjects();

    // The look-at point settles on the player at once, between the pond and a pillar; the cell
    // marker sits on the player's cell.
    m_game.m_world->m_player->m_pos = {25, m_game.m_world->m_attr->GetHeight(25, 10), 10};
    g_cameraSettingsObject.Object().lookAtSnap = 1;
    CView& view = *m_game.m_view;
    view.m_longitude = view.m_targetLongitude = 20;
    view.Update();
    m_game.m_world->m_ground->UpdateWater();
    m_kept.Keep(g_frameMarkers.hoveredCell) = {0, 85, 82, 0xAA55FFFF};
    // A fresh renderer is on frame 0, which the cells start stamped with.
    g_sceneRendererState.renderer->Flip(false);

    g_sceneRendererState.renderer->ClearFrame(true);
    view.Render();
    ASSERT_TRUE(g_sceneRendererState.renderer->DrawFrame());
    EXPECT_TRUE(
        testing_support::MatchesGolden("tests/world/golden/demo_view.png", ReadScreen(), kWidth, kHeight));
}
