// The recording window (198): the option rules' chain, start with and without a typed name, the
// refused empty name and the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "replay/replay_file_mgr.h"
#include "replay/replay_mgr.h"
#include "replay/replay_rec_control_wnd.h"
#include "replay_windows_fixture.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace replay_test {
namespace {

using Rec = UIReplayRECControlWnd;
using Options = std::array<uint8_t, Rec::kDataBoxes>;

// Checks the recording window's option boxes, its start, stop and name commands, and its clock.
// The window is driven by messages or by SetCheck on its boxes, and the effects are read from its
// layout state, the replay manager's option block and the mode messages that the harness records.
// The harness only records a start request, so a test that needs a running recording calls
// RecordOnStart first. The manager's mode and option block are set before Make where a test needs
// the new window to open with them.
class ReplayRecWnd : public ReplayWindowsTest {
protected:
    Rec* Make() { return dynamic_cast<Rec*>(g_windowMgr.MakeWindow(window_ids::kReplayRecControlWnd)); }
    // Copies the manager's raw block into an array of kDataBoxes bytes, so that a whole set of
    // options compares with one ==.
    static Options Block() {
        Options bytes;
        std::copy_n(GetReplayMgr()->m_optionBlock, bytes.size(), bytes.begin());
        return bytes;
    }
    static Options Boxes(const Rec& window) {
        Options states;
        for (int i = 0; i < Rec::kDataBoxes; ++i) states[i] = uint8_t(window.m_dataBoxes[i]->m_state);
        return states;
    }
    // The game mode starts recording on 270 when asked to, as the manager's mode shows.
    void RecordOnStart() {
        // The harness's handler is kept and called last, so messages still land in m_modeMsgs. It
        // is captured by value because this local is gone by the time the window sends anything.
        // The mode has to change inside the call, since the window goes to its recording layout
        // only if the manager is recording after the request.
        auto recordingMsgs = g_uiMode.sendModeMsg;
        g_uiMode.sendModeMsg = [recordingMsgs](int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) {
            if (msg == mode_msgs::kReplayRecordStart) GetReplayMgr()->SetMode(CReplayMgr::kRecording);
            return recordingMsgs(msg, v1, v2, v3, v4);
        };
    }
};

TEST_F(ReplayRecWnd, TheOptionRulesChainThroughTheBoxes) {
    //                 Basic Equip Item Skill Guild Party Chat Short ALL
    const Options all{1, 1, 1, 1, 1, 1, 1, 1, 1}, none{};
    struct Case {
        const char* what;
        Options before;
        int box, state;
        Options after;
    };
    // Each row gives the boxes before, the one box changed and the boxes after. Chatting off turns
    // 1 1 1 1 1 1 1 1 1 into 1 1 1 1 1 1 0 1 0, as ALL falls with it. The last row starts from
    // that result: Chatting comes back, but ALL stays 0 although the other eight are set.
    const Case cases[] = {
        {"Chatting off clears ALL", all, Rec::kChatting, 0, {1, 1, 1, 1, 1, 1, 0, 1, 0}},
        {"Basicinfo off clears all nine", all, Rec::kBasicInfo, 0, none},
        {"Skill on sets Basicinfo", none, Rec::kSkill, 1, {1, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"ALL on sets every box, Guild too", none, Rec::kAll, 1, all},
        {"ALL off changes only itself", all, Rec::kAll, 0, {1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {"Chatting on leaves ALL off",
         {1, 1, 1, 1, 1, 1, 0, 1, 0},
         Rec::kChatting,
         1,
         {1, 1, 1, 1, 1, 1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The block is set before the window is made, because the boxes take their first states
        // from it.
        GetReplayMgr()->SetOptionBlock(c.before);
        Rec* window = Make();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Boxes(*window), c.before);
        // One SetCheck has to run the whole chain: the dependent boxes change and the manager's
        // block is written without a further command.
        window->m_dataBoxes[c.box]->SetCheck(c.state);
        EXPECT_EQ(Boxes(*window), c.after);
        EXPECT_EQ(Block(), c.after);
        // Deleted in each pass so that the next window is built from its own case's block.
        g_windowMgr.DeleteWindow(window_ids::kReplayRecControlWnd);
    }
}

TEST_F(ReplayRecWnd, StartRecordsAtOnceWithoutATypedNameAndOpensTheNameEntryWithOne) {
    CReplayFileMgr& files = *GetReplayFileMgr();
    Rec* window = Make();
    ASSERT_NE(window, nullptr);
    // The box writes through to the file manager at once, and that flag decides what command 378
    // does next.
    window->m_fileBoxes[Rec::kUserDefinedName]->SetCheck(0);
    EXPECT_FALSE(files.m_isUserDefinedName);
    // No handler starts a recording yet: the request goes out, but the manager's mode does not
    // change and the layout stays idle.
    window->SendMsg(nullptr, kMsgCommand, 378, 0, 0, 0);
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kReplayRecordStart});
    EXPECT_EQ(window->m_layoutState, Rec::kIdle) << "the game mode did not start";
    RecordOnStart();
    window->SendMsg(nullptr, kMsgCommand, 378, 0, 0, 0);
    EXPECT_EQ(window->m_layoutState, Rec::kRecording);
    // The end button is disabled right after the start. Command 379 below is sent straight to the
    // window, so it does not pass through the button and is still obeyed.
    EXPECT_TRUE(window->m_endButton->m_isDisabled);
    window->SendMsg(nullptr, kMsgCommand, 379, 0, 0, 0);
    EXPECT_EQ(window->m_layoutState, Rec::kIdle);
    EXPECT_EQ(m_modeMsgs.back(), mode_msgs::kReplayRecordStop);

    // The replaced handler reacts to the start message only, so the stop above left the manager in
    // recording mode; it is put back by hand for the second half.
    GetReplayMgr()->SetMode(CReplayMgr::kIdle);
    m_modeMsgs.clear();
    window->m_fileBoxes[Rec::kUserDefinedName]->SetCheck(1);
    window->SendMsg(nullptr, kMsgCommand, 378, 0, 0, 0);
    // With a typed name wanted, 378 only opens the name entry and gives it the focus; the request
    // waits until a name is accepted.
    EXPECT_TRUE(m_modeMsgs.empty());
    EXPECT_EQ(window->m_layoutState, Rec::kNameEntry);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), window->m_nameEdit);

    // Command 380 confirms the name. On an empty edit it shows a box and sends nothing.
    window->SendMsg(nullptr, kMsgCommand, 380, 0, 0, 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{GetMsgStr(1972)}) << "an empty name";
    EXPECT_TRUE(m_modeMsgs.empty());
    window->m_nameEdit->SetText("river walk");
    window->SendMsg(nullptr, kMsgCommand, 380, 0, 0, 0);
    // The accepted name moves to the file manager, the edit is emptied for the next time, and the
    // recording starts through the handler installed above.
    EXPECT_EQ(files.m_name, "river walk");
    EXPECT_STREQ(window->m_nameEdit->GetText(), "");
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kReplayRecordStart});
    EXPECT_EQ(window->m_layoutState, Rec::kRecording);
}

TEST_F(ReplayRecWnd, TheClockCountsHoursInThreeDigitsAtMostFiveTimesASecond) {
    GetReplayMgr()->SetMode(CReplayMgr::kRecording);
    // Start and present time are equal, so the new window's clock reads zero.
    GetReplayMgr()->m_startTime = int32_t(m_now);
    const uint32_t start = m_now;
    Rec* window = Make();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_layoutState, Rec::kRecording);
    EXPECT_EQ(window->m_clockText->GetText(), "000:00:00");
    // 62 * 60 + 59 is 3779 seconds, which is 1 hour, 2 minutes and 59 seconds; the extra 900 ms
    // must not round the clock up.
    m_now = start + (62 * 60 + 59) * 1000 + 900;
    window->SendMsg(nullptr, 116, 0, 0, 0, 0);
    EXPECT_EQ(window->m_clockText->GetText(), "001:02:59");
    EXPECT_GE(window->m_recBitmaps[3]->GetX(), 0) << "900 ms into the second: the fourth mark";
    // The elapsed time is now 3780.05 seconds, so an update would show 001:03:00, but the text is
    // held back because its last change is only 150 ms old. The marks are not held back: the first
    // one shows, and the fourth is moved to a negative x, which hides it.
    m_now += 150;
    window->SendMsg(nullptr, 116, 0, 0, 0, 0);
    EXPECT_EQ(window->m_clockText->GetText(), "001:02:59") << "150 ms after the last update";
    EXPECT_GE(window->m_recBitmaps[0]->GetX(), 0);
    EXPECT_LT(window->m_recBitmaps[3]->GetX(), 0);
    // 150 + 51 makes 201 ms since the text last changed, just over a fifth of a second, so the
    // clock may move on.
    m_now += 51;
    window->SendMsg(nullptr, 116, 0, 0, 0, 0);
    EXPECT_EQ(window->m_clockText->GetText(), "001:03:00");
}

}  // namespace
}  // namespace replay_test
