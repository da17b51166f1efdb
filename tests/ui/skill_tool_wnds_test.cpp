// The cart looks, the graffiti text and the taming slot machine: what each offers, sends and when it
// closes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "context/client_context.h"
#include "context/player_status.h"
#include "context/skill_use_record.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/graffiti_strbox_wnd.h"
#include "ui/windows/dialogs/pet_taming_deceive_wnd.h"
#include "ui/windows/dialogs/select_cart_wnd.h"
#include "ui/windows/dialogs/slot_machine_msgs.h"
#include "ui/windows/dialogs/talkbox_trap_input_msgs.h"
#include "ui_fixture.h"

namespace skill_tool_wnds_test {
namespace {

using testing_support::SentModeMsg;

// Drives three dialogs through window messages and mouse calls, then compares the mode messages
// they send and whether the window manager still holds them. Carts and Slot build a window through
// MakeWindow, so a test acts on the same instance that GetWindow later looks up. Time comes from
// the fixture's m_now and playback from m_playback, which a test changes between calls instead of
// waiting. TearDown removes the windows while the base fixture is still set up, and only then lets
// the base tear down.
class SkillToolWnds : public UITest {
protected:
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        UITest::TearDown();
    }
    UISelectCartWnd* Carts(int level) {
        // The level must be in place before MakeWindow, because the number of looks is checked on
        // the window as soon as it is made.
        m_kept.Keep(g_clientContext.PlayerStatus().m_baseLevel) = level;
        return static_cast<UISelectCartWnd*>(g_windowMgr.MakeWindow(window_ids::kSelectCartWnd));
    }
    static UIPetTamingDeceiveWnd* Slot() {
        auto* window =
            static_cast<UIPetTamingDeceiveWnd*>(g_windowMgr.MakeWindow(window_ids::kPetTamingDeceiveWnd));
        // This first result carries 5501 in its second value, the number a click later sends back
        // with kPetTamingStart.
        window->SendMsg(nullptr, MsgNo(SlotMachineMsg::kResult), 0, 5501, 0, 0);
        return window;
    }
};

// The table sits on both sides of the steps: 40 gives one look and 41 two, 130 gives eight and 131
// nine. Five looks fit a height of 98, and the sixth, at level 101, doubles it to 196.
TEST_F(SkillToolWnds, TheBaseLevelDecidesTheLooksAndTheirRows) {
    const struct {
        int level, looks, height;
    } cases[] = {{1, 1, 98},    {40, 1, 98},   {41, 2, 98},  {100, 5, 98},
                 {101, 6, 196}, {130, 8, 196}, {131, 9, 196}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        UISelectCartWnd* window = Carts(c.level);
        EXPECT_EQ(window->m_lookCount, c.looks);
        EXPECT_EQ(std::make_pair(window->m_w, window->m_h), std::make_pair(385, c.height));
        // The window is deleted and the manager processed before the next round, so that each
        // level gets a newly built window.
        g_windowMgr.DeleteWindow(window_ids::kSelectCartWnd);
        g_windowMgr.ProcessWindows();
    }
    EXPECT_EQ(UISelectCartWnd::LooksForLevel(0), 0);
}

TEST_F(SkillToolWnds, ALookIsAskedForByItsNumberFromOneAndOnlyOfferedLooksCount) {
    UISelectCartWnd* window = Carts(41);
    // Commands count from 9000 and looks from one, so 9002 asks for look 3, while level 41 offers
    // only two.
    window->SendMsg(nullptr, kMsgCommand, 9002, 0, 0, 0);
    window->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    EXPECT_TRUE(m_sentModeMsgs.empty()) << "look 3 is not offered at 41; Enter means nothing";
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kSelectCartWnd), nullptr);
    // 9001 is look 2, the last one offered: it is sent as the number 2 and the window closes.
    window->SendMsg(nullptr, kMsgCommand, 9001, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kChooseCartLook, 2, 0, 0, 0}}));
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kSelectCartWnd), nullptr);
}

TEST_F(SkillToolWnds, TheGraffitiSendsItsSkillWithTheText) {
    std::vector<std::string> texts;
    g_uiMode.sendModeMsg = [&](int msg, intptr_t v1, intptr_t, intptr_t, intptr_t) {
        // The first value is a pointer to the record, so its fields are copied into a string while
        // the call is still running.
        const auto* record = reinterpret_cast<const SkillUseRecord*>(v1);
        texts.push_back(std::to_string(msg) + " " + std::to_string(record->skillId) + " " + record->text);
        return intptr_t{0};
    };
    auto* window = static_cast<UIGraffiStrboxWnd*>(g_windowMgr.MakeWindow(window_ids::kGraffiStrboxWnd));
    ASSERT_NE(window, nullptr);
    SendTrapSkill(*window, {220, 7, 8, 1});
    window->m_edit->SetText("Kilroy");
    window->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    EXPECT_EQ(texts, std::vector<std::string>{"131 220 Kilroy"});
}

TEST_F(SkillToolWnds, TheSlotMachineAsksOnceAndNotDuringPlayback) {
    UIPetTamingDeceiveWnd* window = Slot();
    // A click during playback must send nothing and must not use up the single request, since the
    // next click still has to send it.
    m_playback = true;
    window->OnLBtnDown(10, 10);
    EXPECT_TRUE(m_sentModeMsgs.empty());
    m_playback = false;
    window->OnLBtnDown(10, 10);
    window->OnLBtnDown(10, 10);
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kPetTamingStart, 5501, 0, 0, 0}}));
    EXPECT_EQ(std::make_pair(window->m_action, window->m_stopFrame), std::make_pair(1, 7));
}

TEST_F(SkillToolWnds, TheAnswerStopsTheMachineAndItGoesTwoSecondsLater) {
    UIPetTamingDeceiveWnd* window = Slot();
    window->SendMsg(nullptr, MsgNo(SlotMachineMsg::kResult), 1, 3, 0, 0);
    EXPECT_EQ(std::make_pair(window->m_divisor, window->m_stopLimit), std::make_pair(7, 7));
    // The counter is divided by m_divisor to get the picture: 21 / 7 = 3, the picture named in the
    // answer. Reaching it starts the wait, which lasts through 1999 and ends at 2000.
    window->m_counter = 3 * 7;  // on the stop picture
    window->OnProcess();
    EXPECT_EQ(window->m_stopTime, int64_t(m_now));
    m_now += 1999;
    window->OnProcess();
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kPetTamingDeceiveWnd), window);
    m_now += 1;
    window->OnProcess();
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kPetTamingDeceiveWnd), nullptr);
}

TEST_F(SkillToolWnds, WithoutItsAnimationTheMachineDrawsNothingAndStaysPut) {
    UIPetTamingDeceiveWnd* window = Slot();
    window->OnDraw();
    EXPECT_EQ(window->m_counter, 0);
    window->OnProcess();
    // -1 means that no stop has been recorded, so the closing wait has not begun.
    EXPECT_EQ(window->m_stopTime, -1);
}

}  // namespace
}  // namespace skill_tool_wnds_test
