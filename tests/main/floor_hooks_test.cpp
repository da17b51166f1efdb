// The calls from lower floors that reach the shell's mode host through the hooks start-up registers.
#include <gtest/gtest.h>

#include <vector>

#include "app/mode.h"
#include "app/mode_host.h"
#include "core/mode_bridge.h"
#include "game/game_frame_state.h"
#include "game/game_mode.h"
#include "main/ui_mode_queries.h"
#include "support/kept_values.h"
#include "ui/ui_map_port.h"

namespace {

class RecordingMode : public CMode {
public:
    intptr_t SendMsg(int message, intptr_t arg1, intptr_t, intptr_t, intptr_t) override {
        m_messages.push_back({message, int(arg1)});
        return 7;
    }
    std::vector<std::pair<int, int>> m_messages;
};

class FloorHooksTest : public ::testing::Test {
protected:
    FloorHooksTest() { m_kept.Keep(g_modeHost); }
    testing_support::KeptValues m_kept;
};

TEST_F(FloorHooksTest, RequestsFromBelowReachTheCurrentModeOnly) {
    EXPECT_EQ(SendMsgToCurrentMode(31, 5, 0, 0, 0), 0) << "no mode runs: nothing is sent";
    EXPECT_FALSE(IsGameModeRunning());

    RecordingMode mode;
    g_modeHost.m_curMode = &mode;
    g_modeHost.m_curModeNumber = 0;
    EXPECT_EQ(SendMsgToCurrentMode(31, 5, 0, 0, 0), 7);
    EXPECT_EQ(mode.m_messages, (std::vector<std::pair<int, int>>{{31, 5}}));
    EXPECT_FALSE(IsGameModeRunning()) << "the login mode runs";

    CGameMode game;
    g_modeHost.m_curMode = &game;
    g_modeHost.m_curModeNumber = 1;
    EXPECT_TRUE(IsGameModeRunning());
    // An address comes through whole, not cut to 32 bits.
    EXPECT_EQ(SendMsgToCurrentMode(9, 0, 0, 0, 0), reinterpret_cast<intptr_t>(game.m_mapName));
}

// The mini-map's hot key asks whether the game mode shows the mini-map: only a running game mode with
// the switch on does.
TEST_F(FloorHooksTest, TheMiniMapCountsAsShownOnlyInTheGameModeWithItsSwitchOn) {
    m_kept.Keep(g_uiMap.isMiniMapShown);
    uint8_t& shown = m_kept.Keep(g_gameFrameStateObject.Object().miniMapShown);
    RegisterUIModeQueries();
    CGameMode game;
    g_modeHost.m_curMode = &game;
    for (const int modeNumber : {0, 1})
        for (const uint8_t on : {0, 1}) {
            g_modeHost.m_curModeNumber = modeNumber;
            shown = on;
            EXPECT_EQ(g_uiMap.IsMiniMapShown(), modeNumber == 1 && on == 1) << modeNumber << " " << int(on);
        }
}

}  // namespace
