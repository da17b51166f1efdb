// The game mode's loading frame and its first frame of the demo field, drawn by the real device and
// compared with their golden images.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/mode.h"
#include "app/mode_host.h"
#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "core/file.h"
#include "game/game_mode.h"
#include "platform/clock.h"
#include "render/scene_renderer.h"
#include "support/display_fixture.h"
#include "support/game_stage.h"
#include "support/golden_image.h"
#include "world/view.h"
#include "world/world.h"

using testing_support::StageClock;

namespace {

class DemoFieldFrames : public DisplayTest {
protected:
    DemoFieldFrames() : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(m_dir.path());
    }
    ~DemoFieldFrames() override { std::filesystem::current_path(m_previous); }
    // The world's textures go before the device and the caches do.
    void TearDown() override {
        platform::UseManualClock(false);
        m_game.OnExit();
        g_modeHost.m_curMode = nullptr;
        g_modeHost.m_curModeNumber = 0;
        SetTimerClock(nullptr);
        g_archiveSet.RemoveAll();
        DisplayTest::TearDown();
    }

    // The game mode entering the demo field with the player at its centre, on the stage clock; the far
    // models may still be loading.
    void EnterDemoField() {
        ASSERT_NO_FATAL_FAILURE(OpenOnDemoData());
        g_clientContext.PlayerStatus().SetStartPosition(80, 80, 0);
        g_modeHost.m_curMode = &m_game;
        g_modeHost.m_curModeNumber = 1;
        StageClock::now = 10000;
        SetTimerClock(&StageClock::Now);
        m_game.OnInit("demo_field.rsw");
        ASSERT_TRUE(m_game.m_world->IsLoaded());
    }

    testing_support::TempDir m_dir;
    std::filesystem::path m_previous;
    testing_support::StageGame m_game;
};

}  // namespace

TEST_F(DemoFieldFrames, TheLoadingFrameAndTheFirstFrameMatchTheirGoldenImages) {
    // Nothing draws between the loading screen and the end of the entry.
    ASSERT_NO_FATAL_FAILURE(EnterDemoField());
    EXPECT_TRUE(
        testing_support::MatchesGolden("tests/game/golden/loading_frame.png", ReadScreen(), kWidth, kHeight));

    // Every far model in place and the fade-in over, the first frame shows the map around the player.
    if (m_game.m_world->m_loadThread.joinable()) m_game.m_world->m_loadThread.join();
    // The cursor steps its animation by the wall clock, and the first frame loads what it draws
    // before the cursor: past 96 ms, as on a loaded machine, the golden image would show its next
    // frame. The clock stands still through the frame.
    platform::UseManualClock(true, platform::NowMs());
    m_game.m_isFadeInPending = 0;
    m_game.m_fadeStartTime = platform::NowMs() - 1000;
    m_game.m_cursorAniStart = platform::NowMs();
    m_game.OnUpdate();
    EXPECT_TRUE(testing_support::MatchesGolden("tests/game/golden/demo_field_frame.png", ReadScreen(), kWidth,
                                               kHeight));
}

// With no input and the player standing, the camera keeps its place frame after frame.
TEST_F(DemoFieldFrames, AStillCameraStaysStill) {
    ASSERT_NO_FATAL_FAILURE(EnterDemoField());
    if (m_game.m_world->m_loadThread.joinable()) m_game.m_world->m_loadThread.join();
    m_game.m_isFadeInPending = 0;
    m_game.OnUpdate();
    const CView& view = *m_game.m_view;
    const Vector3d eye = view.m_eye, lookAt = view.m_lookAt;
    for (int frame = 0; frame < 40; ++frame) {
        StageClock::now += 16;
        m_game.OnUpdate();
        ASSERT_EQ(view.m_eye.x, eye.x) << frame;
        ASSERT_EQ(view.m_eye.y, eye.y) << frame;
        ASSERT_EQ(view.m_eye.z, eye.z) << frame;
        ASSERT_EQ(view.m_lookAt.x, lookAt.x) << frame;
        ASSERT_EQ(view.m_lookAt.z, lookAt.z) << frame;
    }
}
