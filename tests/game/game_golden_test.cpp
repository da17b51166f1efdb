// The game mode's loading frame and its first frame of the demo field, drawn by the real device and
// compared with their golden images, and the counters the server's packets draw over the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/mode.h"
#include "app/mode_host.h"
#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/map_property_mgr.h"
#include "context/player_status.h"
#include "core/file.h"
#include "game/game_mode.h"
#include "net/connection.h"
#include "platform/clock.h"
#include "render/scene_renderer.h"
#include "support/display_fixture.h"
#include "support/game_stage.h"
#include "support/golden_image.h"
#include "world/view.h"
#include "world/world.h"
#include "writers/chat_packet_writer.h"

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

// What the server's packets switch on draws over the field: on a map whose rules count ranks, the
// player's rank numbers at the lower right and, while first, the clock since it became first at the
// top; then the server's countdown at the top.
TEST_F(DemoFieldFrames, RankCountersAndTheServersCountdownDrawOverTheField) {
    constexpr uint32_t kPlayerId = 2000001;
    g_clientContext.PlayerStatus().m_accountId = kPlayerId;
    CMapPropertyMgr::CreateInstance();
    ASSERT_NO_FATAL_FAILURE(EnterDemoField());
    if (m_game.m_world->m_loadThread.joinable()) m_game.m_world->m_loadThread.join();
    platform::UseManualClock(true, platform::NowMs());
    m_game.m_isFadeInPending = 0;
    m_game.m_fadeStartTime = platform::NowMs() - 1000;
    m_game.m_cursorAniStart = platform::NowMs();
    g_mouse.SetPosition(20, kHeight - 40);  // the cursor clear of the counters
    // The packets arrive and a frame later, by the display's pace, is drawn.
    const auto frame = [this](const std::string& packets) {
        GetConnection()->m_recvQueue.Append(int(packets.size()), packets.data());
        platform::UseManualClock(true, platform::NowMs() + 100);
        m_game.OnUpdate();
        return ReadScreen();
    };
    // Pixels of the band that differ from the field alone.
    const std::vector<uint32_t> field = frame("");
    const auto changed = [&field](const std::vector<uint32_t>& shot, int top, int bottom, int left,
                                  int right) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) count += At(shot, x, y) != At(field, x, y);
        return count;
    };
    const auto topBand = [&](const std::vector<uint32_t>& shot) { return changed(shot, 30, 70, 0, kWidth); };
    const auto rankCorner = [&](const std::vector<uint32_t>& shot) {
        return changed(shot, kHeight - 60, kHeight, kWidth - 140, kWidth);
    };
    const auto rank = [](uint32_t place) {
        return chat_packets::Fixed(0x19a, 14, {{2, 4, kPlayerId}, {6, 4, place}, {10, 4, 900}});
    };
    constexpr uint32_t kRankRuleBit = 0x20;
    const std::vector<uint32_t> ranked =
        frame(chat_packets::Fixed(0x99b, 8, {{2, 2, 3}, {4, 4, kRankRuleBit}}) + rank(5));
    EXPECT_GT(rankCorner(ranked), 20) << "the rank numbers";
    EXPECT_EQ(topBand(ranked), 0);
    EXPECT_GT(topBand(frame(rank(1))), 20) << "the clock since it became first";
    const std::vector<uint32_t> second = frame(rank(2));
    EXPECT_EQ(topBand(second), 0);
    const std::vector<uint32_t> counted =
        frame(chat_packets::Fixed(0x1b1, 7, {{2, 1, 2}, {3, 4, uint32_t(-90)}}));
    EXPECT_GT(topBand(counted), 20) << "the countdown";
    GetConnection()->ResetQueues();
    CMapPropertyMgr::DestroyInstance();
}
