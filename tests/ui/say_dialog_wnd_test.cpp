// The NPC talk window: paging under the shared answer guard, the buttons' places, the close page's
// Enter, the saved place, the agreement use and the replay state of its page.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/file.h"
#include "core/mode_msgs.h"
#include "core/tagged_records.h"
#include "render/scene_renderer.h"
#include "ui/controls/button.h"
#include "ui/controls/text_viewer.h"
#include "ui/rect_info.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/windows/dialogs/npc_answer_guard.h"
#include "ui/windows/dialogs/say_dialog_wnd.h"
#include "ui_fixture.h"

// A namespace of its own, so its record of sent messages never meets the harness's in a combined build.
namespace say_dialog_test {
namespace {

constexpr uint32_t kNpc = 110077;

// A message sent to the game mode, cut to the two values these tests look at. The comparison lets
// whole lists be checked at once, order included.
struct SentModeMsg {
    int msg;
    intptr_t npc, id;
    bool operator==(const SentModeMsg&) const = default;
};

// Lets a failed comparison print the three numbers.
std::ostream& operator<<(std::ostream& out, const SentModeMsg& m) {
    return out << '{' << m.msg << ", " << m.npc << ", " << m.id << '}';
}

// Opens the talk window through the manager for each test and gathers what it sends to the game
// mode in m_sent. The tests drive it with the bare message numbers that the helpers below wrap.
class SayDialogWndTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        CWindowStates& states = g_clientContext.WindowStates();
        // The answer guard is state shared outside the window, so it starts unanswered here;
        // otherwise an answer from an earlier test could hold back the first one.
        m_kept.Keep(states.m_npcAnswered, states.m_npcAnswerTime) = false;
        g_uiMode.sendModeMsg = [this](int msg, intptr_t npc, intptr_t id, intptr_t, intptr_t) {
            m_sent.push_back({msg, npc, id});
            return intptr_t{0};
        };
        // Mounted before the window is made, because its buttons take their size from the demo's
        // pictures.
        MountDemo(m_renderer);
        m_say = static_cast<UISayDialogWnd*>(g_windowMgr.MakeWindow(window_ids::kSayDialogWnd));
        ASSERT_NE(m_say, nullptr);
    }
    void TearDown() override {
        // The windows go first, while the archives they draw their pictures from are still
        // mounted.
        g_windowMgr.RemoveAllWindows();
        g_archiveSet.RemoveAll();
        UITest::TearDown();
    }

    int Send(int msg, intptr_t v1 = 0, intptr_t v2 = 0, intptr_t v3 = 0, intptr_t v4 = 0) {
        return m_say->SendMsg(nullptr, msg, v1, v2, v3, v4);
    }
    // Message 26 carries a text and the id of the NPC who speaks; that id comes back in the
    // answers.
    void Say(const char* text) { Send(26, reinterpret_cast<intptr_t>(text), kNpc, 0); }
    // Acts as a press on button 177, which stands for both the next and the close button.
    void Answer() { Send(kMsgCommand, 177); }
    // The ids in the order of m_buttons, which is the order the buttons were added in.
    std::vector<int> ButtonIds() const {
        std::vector<int> ids;
        for (const UIBitmapButton* button : m_say->m_buttons) ids.push_back(button->m_id);
        return ids;
    }

    CSceneRenderer m_renderer{4, nullptr};
    UISayDialogWnd* m_say = nullptr;
    std::vector<SentModeMsg> m_sent;
};

TEST_F(SayDialogWndTest, PagesAnswerOnceEvery300MsSharedWithTheChoiceWindow) {
    Say("First line.");
    // Message 25 adds the next button and makes 177 the id that Enter would use; after the answer
    // that id falls back to 142.
    Send(25);
    EXPECT_EQ(ButtonIds(), std::vector<int>{177});
    EXPECT_EQ(m_say->m_okId, 177);

    Answer();
    EXPECT_EQ(m_sent, (std::vector<SentModeMsg>{{mode_msgs::kNpcNext, kNpc, 177}}));
    EXPECT_TRUE(ButtonIds().empty()) << "the pressed button goes";
    EXPECT_EQ(m_say->m_okId, 142);

    // A text after the answer starts a fresh page; one before it is appended.
    Say("Second page.");
    EXPECT_EQ(m_say->m_textView->m_rows, std::vector<std::string>{"Second page."});
    Say("More.");
    EXPECT_EQ(m_say->m_textView->m_rows.size(), 2u);

    // The next answer inside the guard is dropped whole: nothing sent, the button stays.
    Send(25);
    // The clock has not moved since the accepted answer, so this is 299 ms after it and one short
    // of the limit. The single step that follows makes it 300, and the answer goes through.
    m_now += 299;
    Answer();
    EXPECT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(ButtonIds(), std::vector<int>{177});
    m_now += 1;
    Answer();
    EXPECT_EQ(m_sent.size(), 2u);

    // The choice window's accepted answer holds this window back as well.
    m_now += 1000;
    Send(25);
    // The second before this has let the window's own guard run out, so the refusal 100 ms later
    // can only come from the answer taken here.
    EXPECT_TRUE(TakeNpcAnswer());
    m_now += 100;
    Answer();
    EXPECT_EQ(m_sent.size(), 2u);
}

TEST_F(SayDialogWndTest, TheClosePageAnswersEnterWith160AndAClickWith177) {
    Say("Farewell.");
    Send(32);
    Send(63);
    ASSERT_EQ(ButtonIds(), std::vector<int>{177});
    // Enter sends 160 although the button's id is 177, so the receiver can tell the two ways of
    // closing apart.
    Send(kMsgEnter);
    Send(kMsgCancel);  // the cancel id is 142: nothing
    EXPECT_EQ(m_sent, (std::vector<SentModeMsg>{{mode_msgs::kEndNpcTalk, kNpc, 160}}));
    EXPECT_EQ(ButtonIds(), std::vector<int>{177}) << "Enter keeps the button";
    // No time passes between Enter and this click, yet both are sent: the 300 ms guard does not
    // hold back the close page.
    Answer();
    EXPECT_EQ(m_sent.back(), (SentModeMsg{mode_msgs::kEndNpcTalk, kNpc, 177}));
    EXPECT_TRUE(ButtonIds().empty());
}

TEST_F(SayDialogWndTest, AClickOnTheCloseButtonEndsThePageAndTheButton) {
    Say("Farewell.");
    Send(63);
    ASSERT_EQ(m_say->m_buttons.size(), 1u);
    const UIBitmapButton* button = m_say->m_buttons[0];
    // Without a picture the button would have no area, and the point computed below would not hit
    // it.
    ASSERT_GT(button->m_w, 0) << "the demo's close button picture";
    // Button places are relative to the window, so both are added. The point is worked out before
    // the click because the button must not be read once it has gone.
    const int x = m_say->m_x + button->m_x + button->m_w / 2, y = m_say->m_y + button->m_y + button->m_h / 2;
    Frame(x, y, 1);
    Frame(x, y, 3);  // the release answers, and the button goes while its own click runs
    // One more frame lets the manager's queue run after the click, so a pointer left to the
    // removed button would be used here.
    Frame(x, y);
    EXPECT_EQ(m_sent, (std::vector<SentModeMsg>{{mode_msgs::kEndNpcTalk, kNpc, 177}}));
    EXPECT_TRUE(m_say->m_buttons.empty());
}

TEST_F(SayDialogWndTest, ButtonsStandRightAlignedAndGoByTheManagersQueue) {
    // Message 85 adds a button from an id and a picture name. The first stands 4 from the window's
    // right edge and the next one 4 to the left of it.
    Send(85, 177, reinterpret_cast<intptr_t>("btn_next"));
    Send(85, 160, reinterpret_cast<intptr_t>("btn_next"));
    ASSERT_EQ(ButtonIds(), (std::vector<int>{177, 160}));
    const UIBitmapButton* first = m_say->m_buttons[0];
    const UIBitmapButton* second = m_say->m_buttons[1];
    EXPECT_EQ(first->m_x + first->m_w, m_say->m_w - 4);
    EXPECT_EQ(second->m_x + second->m_w, first->m_x - 4);
    EXPECT_EQ(first->m_y, m_say->m_h - 24);

    const size_t children = m_say->m_children.size();
    // An unknown id must be passed over without removing another button.
    Send(86, 5);  // no such button
    Send(86, 177);
    EXPECT_EQ(ButtonIds(), std::vector<int>{160});
    EXPECT_EQ(m_say->m_children.size(), children) << "deleted only when the queue runs";
    // Message 86 takes the button out of m_buttons at once but leaves it among the children; this
    // frame runs the queue that deletes it. The window itself must survive that.
    Frame(0, 0);
    EXPECT_EQ(m_say->m_children.size(), children - 1);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kSayDialogWnd), m_say);
}

TEST_F(SayDialogWndTest, AStoredPlaceOffTheScreenIsReset) {
    WndInfo* info = g_windowMgr.m_rectInfo.Find("SAYDIALOGWNDINFO");
    // The first place runs to 600 + 280 = 880 and off the right side, and the second starts left
    // of the screen. The third is on the screen but 281 wide, so a wrong size alone also brings
    // the reset.
    for (const std::array<int32_t, 4>& rect :
         {std::array<int32_t, 4>{600, 100, 280, 180}, {-1, 100, 280, 180}, {100, 100, 281, 180}}) {
        info->x = rect[0], info->y = rect[1], info->w = rect[2], info->h = rect[3];
        // The record is corrected in place through the pointer, so the bad place is gone from the
        // stored layout as well as from the window.
        Send(kMsgApplyLayout, reinterpret_cast<intptr_t>(info));
        EXPECT_EQ((std::array{info->x, info->y, info->w, info->h}),
                  (std::array<int32_t, 4>{200, 100, 280, 180}));
        EXPECT_EQ(m_say->m_x, 200);
    }
    m_say->Move(40, 60);
    m_say->StoreInfo();
    EXPECT_EQ((std::array{info->x, info->y}), (std::array<int32_t, 2>{40, 60}));
}

TEST_F(SayDialogWndTest, TheAgreementPageSendsItsOwnAnswerMessage) {
    // The text view follows the window with fixed margins: 400 - 20 = 380 wide and 300 - 40 = 260
    // high.
    m_say->Resize(400, 300);
    EXPECT_EQ(m_say->m_textView->m_w, 380);
    EXPECT_EQ(m_say->m_textView->m_h, 260);
    Send(85, 160, reinterpret_cast<intptr_t>("btn_disagree"));
    Send(85, 177, reinterpret_cast<intptr_t>("btn_agree"));
    Send(26, reinterpret_cast<intptr_t>("Terms."), 0, 58);
    // Replaces the message number used for answers, so both buttons below send 10018 and not one
    // of the talk messages. The NPC value is 0, as given with the text.
    Send(80, 10018);
    // Answer 160 leaves its button standing, while 177 takes its own away. Both go out at the same
    // moment, so the guard does not apply here either.
    Send(kMsgCommand, 160);
    Answer();
    EXPECT_EQ(m_sent, (std::vector<SentModeMsg>{{10018, 0, 160}, {10018, 0, 177}}));
    EXPECT_EQ(ButtonIds(), std::vector<int>{160});
}

TEST_F(SayDialogWndTest, ThePageComesBackFromItsReplayState) {
    Say("^ff0000Red words^000000 and black ones.");
    Send(25);
    // Answered before the state is taken, so the block also has to carry the flag that the next
    // text starts a fresh page.
    Answer();
    const std::vector<uint8_t> block = m_say->GetReplayState();
    const std::vector<std::string> rows = m_say->m_textView->m_rows;

    Send(75);
    EXPECT_TRUE(m_say->m_textView->m_rows.empty());
    // Cleared by hand, so the 1 found later must have come from the block.
    m_say->m_newPage = 0;
    Send(kMsgApplyReplayState, reinterpret_cast<intptr_t>(block.data()), intptr_t(block.size()));
    EXPECT_EQ(m_say->m_textView->m_rows, rows);
    EXPECT_EQ(m_say->m_newPage, 1);
    EXPECT_EQ(m_say->m_npcId, 0u);
}

TEST_F(SayDialogWndTest, ReplayStatesAreReadWithinTheirBuffers) {
    // A 300-byte line is cut to the 259 bytes its buffer holds; a flag longer than its field gives
    // its first four bytes.
    std::vector<uint8_t> block;
    // 22500 opens the block and 22501 closes it; between them 22503 holds a text line and 22504
    // the new-page flag.
    AppendTagged(block, 22500);
    AppendTagged(block, 22503, std::vector<uint8_t>(300, 'w'));
    // Five bytes for a four-byte field: 1, 0, 0, 0 reads as 1 and the 7 is dropped.
    AppendTagged(block, 22504, std::vector<uint8_t>{1, 0, 0, 0, 7});
    AppendTagged(block, 22777, std::vector<uint8_t>{9, 9});
    AppendTagged(block, 22501);
    AppendTagged(block, 22503, std::vector<uint8_t>{'x'});  // after the close: not read
    Send(kMsgApplyReplayState, reinterpret_cast<intptr_t>(block.data()), intptr_t(block.size()));
    ASSERT_FALSE(m_say->m_textView->m_rows.empty());
    size_t shown = 0;
    // The view may break the long line into several rows, so their lengths are added up. A total
    // of 260 would mean that the line after the closing tag was read too.
    for (const std::string& row : m_say->m_textView->m_rows) shown += row.size();
    EXPECT_EQ(shown, 259u);
    EXPECT_EQ(m_say->m_newPage, 1);

    // A block that does not open with its tag is ignored.
    std::vector<uint8_t> foreign;
    AppendTagged(foreign, 22503, std::vector<uint8_t>{'y'});
    // Empties the view first, so that rows found afterwards could only come from the foreign
    // block.
    Send(75);
    Send(kMsgApplyReplayState, reinterpret_cast<intptr_t>(foreign.data()), intptr_t(foreign.size()));
    EXPECT_TRUE(m_say->m_textView->m_rows.empty());
}

}  // namespace
}  // namespace say_dialog_test
