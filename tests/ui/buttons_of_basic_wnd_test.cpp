// The basic information window's button strip (182): the flow of its buttons with and without the
// battle-field button, what its buttons open and close, and what they leave alone during a replay.
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/options.h"
#include "context/window_ids.h"
#include "data/guild_info.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"
#include "ui/controls/button.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_messages.h"
#include "ui/windows/status/buttons_of_basic_wnd.h"
#include "ui_fixture.h"

namespace {

using Strip = UIButtonsOfBasicWnd;

// Holds the strip's tests together: it mounts the demo pictures that give the buttons their size,
// answers modal boxes and undoes what the tests change in the global options and guild data. Press
// sends a button's command straight to the strip, so a test needs no mouse position.
class BasicButtonsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MountDemo(m_renderer);
        // Both values are global and changed by tests, so they are noted here to be put back.
        m_kept.Keep(g_clientContext.Options().m_bShowBattleFieldIcon);
        m_kept.Keep(g_guildInfoObject.Object().m_guildId);
        // A modal box runs frames until it is answered. This one presses OK on whichever box is
        // open and counts it in m_boxes, so a test neither hangs nor misses that a box was shown.
        g_uiMode.runModeFrame = [this] {
            if (UIWindow* box = g_windowMgr.m_modalWnd) {
                ++m_boxes;
                box->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
            }
            return true;
        };
    }
    void TearDown() override {
        // The windows are removed before the cache and archives that their pictures came from.
        g_windowMgr.RemoveAllWindows();
        CResourceCache::GetInstance().UnloadAll();
        g_archiveSet.RemoveAll();
        UITest::TearDown();
    }
    // The strip as window 182 of the demo's size.
    static Strip* Make(int w, int h) {
        auto* strip = new Strip;
        // The strip is made directly and not through MakeWindow, so its id has to be set by hand.
        strip->m_id = window_ids::kButtonsOfBasicWnd;
        strip->Create(w, h);
        g_windowMgr.AddWindow(strip);
        return strip;
    }
    static void Press(Strip* strip, int button) {
        // The strip gets the button as sender and the button's own id as command, just as if it
        // had been clicked.
        strip->SendMsg(strip->m_buttons[size_t(button)], kMsgCommand, strip->m_buttons[size_t(button)]->m_id,
                       0, 0, 0);
    }
    static std::vector<int> Place(const Strip* strip, int button) {
        const UIWindow* b = strip->m_buttons[size_t(button)];
        return {b->m_x, b->m_y};
    }
    static bool IsOpen(int id) { return g_windowMgr.GetWindow(id) != nullptr; }

    CSceneRenderer m_renderer{4, nullptr};
    int m_boxes = 0;
};

TEST_F(BasicButtonsTest, ButtonsFlowInRowsAndTheRecordingButtonMovesUpWithoutBattleField) {
    Strip* strip = Make(220, 10);
    ASSERT_EQ(strip->m_buttons[0]->m_w, 36) << "the demo's pictures give the size";
    // Six buttons of 36 take 216 of the 220 pixels. The guild button is the sixth, at 5 * 36 =
    // 180, and the quest button starts the second row at y 18.
    EXPECT_EQ(Place(strip, Strip::kGuild), (std::vector<int>{180, 0}));
    EXPECT_EQ(Place(strip, Strip::kQuest), (std::vector<int>{0, 18}));
    EXPECT_EQ(Place(strip, Strip::kBattleField), (std::vector<int>{108, 18}));
    EXPECT_EQ(Place(strip, Strip::kRecording), (std::vector<int>{144, 18}));
    EXPECT_EQ(strip->m_h, 36) << "grown to the second row";
    EXPECT_EQ(strip->m_alphaTarget, 128u);

    g_clientContext.Options().m_bShowBattleFieldIcon = 0;
    // The option alone moves nothing; the buttons are laid out anew when the strip gets the
    // refresh message.
    strip->SendMsg(nullptr, kMsgRefresh, 0, 0, 0, 0);
    // The hidden button is parked outside the strip, and those after it each move up one place:
    // the recording button goes from 144 to 108.
    EXPECT_EQ(Place(strip, Strip::kBattleField), (std::vector<int>{-100, -100}));
    EXPECT_EQ(Place(strip, Strip::kRecording), (std::vector<int>{108, 18}));
    EXPECT_EQ(Place(strip, Strip::kNavigation), (std::vector<int>{144, 18}));
}

TEST_F(BasicButtonsTest, TheStripTurnsOpaqueWhileAButtonIsUnderTheMouse) {
    Strip* strip = Make(220, 60);
    EXPECT_EQ(strip->m_buttonColour, Strip::kTranslucent);
    UIButton* info = strip->m_buttons[Strip::kInfo];
    // The position is relative to the button: (5, 5) is on it, while x 100 is past its width of
    // 36.
    info->OnMouseMove(5, 5);
    EXPECT_EQ(strip->m_buttonColour, Strip::kOpaque);
    info->OnMouseMove(100, 5);
    EXPECT_EQ(strip->m_buttonColour, Strip::kTranslucent);
}

TEST_F(BasicButtonsTest, ButtonsToggleTheirWindows) {
    Strip* strip = Make(220, 60);
    Press(strip, Strip::kSkill);
    EXPECT_TRUE(IsOpen(window_ids::kSkillListWnd));
    Press(strip, Strip::kSkill);
    EXPECT_FALSE(IsOpen(window_ids::kSkillListWnd));

    // The guild id chooses the window: 0 means no guild and opens the helper, any other id, such
    // as 7, opens the guild's own window.
    g_guildInfoObject.Object().m_guildId = 0;
    Press(strip, Strip::kGuild);
    EXPECT_TRUE(IsOpen(window_ids::kGuildHelperWnd));
    EXPECT_FALSE(IsOpen(window_ids::kGuildInfoManageWnd));
    Press(strip, Strip::kGuild);
    EXPECT_FALSE(IsOpen(window_ids::kGuildHelperWnd));
    g_guildInfoObject.Object().m_guildId = 7;
    Press(strip, Strip::kGuild);
    EXPECT_TRUE(IsOpen(window_ids::kGuildInfoManageWnd));
    EXPECT_FALSE(IsOpen(window_ids::kGuildHelperWnd));

    Press(strip, Strip::kParty);
    EXPECT_TRUE(IsOpen(window_ids::kMessengerGroupWnd));
    Press(strip, Strip::kParty);
    EXPECT_FALSE(IsOpen(window_ids::kMessengerGroupWnd));
}

TEST_F(BasicButtonsTest, BattleFieldAsksTheQueueOnceAppliedAndRecordingNeedsAnIdleRecorder) {
    Strip* strip = Make(220, 60);
    int asked = 0;
    bool applied = true;
    // The comma counts the call and then returns the flag; the captures are by reference, so
    // changing applied later alters the next answer.
    g_uiMode.requestAppliedQueue = [&] { return ++asked, applied; };
    Press(strip, Strip::kBattleField);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(IsOpen(window_ids::kEntryQueueWnd));
    // Once the queue answers that nothing is applied for, the same button opens the entry window
    // instead.
    applied = false;
    Press(strip, Strip::kBattleField);
    EXPECT_TRUE(IsOpen(window_ids::kEntryQueueWnd));

    // While the recorder is busy the button shows a box, which the fixture answers, and no window
    // opens. The count still being 1 at the end shows that the idle press brought up no second
    // box.
    bool idle = false;
    g_uiReplay.isReplayIdle = [&] { return idle; };
    Press(strip, Strip::kRecording);
    EXPECT_EQ(m_boxes, 1) << "REC End please";
    EXPECT_FALSE(IsOpen(window_ids::kReplayRecControlWnd));
    idle = true;
    Press(strip, Strip::kRecording);
    EXPECT_TRUE(IsOpen(window_ids::kReplayRecControlWnd));
    EXPECT_EQ(m_boxes, 1);
}

TEST_F(BasicButtonsTest, DuringPlaybackOnlyTheReplaysWindowsOpen) {
    Strip* strip = Make(220, 60);
    m_playback = true;
    // The bytes allow or forbid windows during playback: byte 3 governs the skill window and byte
    // 0 all of them. The option and booking windows stay shut even though the other bytes are 1.
    std::vector<uint8_t> options(8, 1);
    options[3] = 0;  // the skill window is not allowed
    // The vector is captured by reference, so clearing byte 0 further down takes effect at the
    // next press.
    g_uiReplay.replayOptionByte = [&options](int index) { return options[size_t(index)]; };
    Press(strip, Strip::kOption);
    Press(strip, Strip::kSkill);
    Press(strip, Strip::kBooking);
    EXPECT_FALSE(IsOpen(window_ids::kEscOptionWnd));
    EXPECT_FALSE(IsOpen(window_ids::kSkillListWnd));
    EXPECT_FALSE(IsOpen(window_ids::kSeekPartyListWnd));
    Press(strip, Strip::kQuest);
    EXPECT_TRUE(IsOpen(window_ids::kNewQuestWnd));
    // Closes the quest window again, so the check after the next press shows whether it was opened
    // anew.
    Press(strip, Strip::kQuest);
    options[0] = 0;  // no windows at all
    Press(strip, Strip::kQuest);
    EXPECT_FALSE(IsOpen(window_ids::kNewQuestWnd));
    // Outside playback the bytes no longer count: the option window opens although byte 0 is still
    // 0.
    m_playback = false;
    Press(strip, Strip::kOption);
    EXPECT_TRUE(IsOpen(window_ids::kEscOptionWnd));
}

}  // namespace
