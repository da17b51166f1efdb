// Modal message boxes: the nested frame loop, its answers, and the boxes beside the game.
#include <cstdlib>
#include <functional>

#include "core/file.h"
#include "res/resource_cache.h"
#include "test_env.h"
#include "ui/controls/bar_graph.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_shell_port.h"
#include "ui/windows/login/message_box.h"
#include "ui_fixture.h"

namespace {

// Asks questions through the window manager and checks which id each box returns. Ask blocks
// inside the manager's own loop, which calls the replaced runModeFrame for each frame; that counts
// the frame, runs the test's m_onFrame and then processes the windows. A test therefore sets
// m_onFrame before asking and gives its answer from inside it, by a click, a message or a moved
// clock. Later tests call boxes directly, without the loop, to check their text, count-down and
// bar.
constexpr int kBoxX = 185, kBoxY = 180, kBoxW = 280, kBoxH = 120;

// The members are public because the case table reaches them through a ModalTest pointer. C++
// would refuse that from a derived test class if they were protected.
class ModalTest : public UITest {
public:
    void SetUp() override {
        UITest::SetUp();
        g_uiMode.runModeFrame = [this] {
            // A box that never answers fails the test instead of looping for ever.
            if (++m_frames > 1000 && !m_quitting) {
                ADD_FAILURE() << "the box did not answer";
                m_quitting = true;
            }
            // The test acts before the windows are processed, so a clock moved here already counts
            // in this same frame.
            if (m_onFrame) m_onFrame();
            g_windowMgr.ProcessWindows();
            return true;
        };
        g_uiShell.isQuitting = [this] { return m_quitting; };
        // The buttons are sized to their pictures: ones an earlier test looked up without the archive
        // are looked up again.
        CResourceCache::GetInstance().UnloadAll();
        const char* demo = std::getenv("QN_DEMO_DIR");
        // A failed assertion in SetUp keeps the test body from running without its pictures.
        ASSERT_NE(demo, nullptr);
        ASSERT_TRUE(g_archiveSet.AddPak(std::string(demo) + "/data.dpf"));
    }
    void TearDown() override {
        // Windows go first, then the loaded pictures, then the archive they came from.
        g_windowMgr.RemoveAllWindows();
        CResourceCache::GetInstance().UnloadAll();
        g_archiveSet.RemoveAll();
        UITest::TearDown();
    }

    // Valid only while a box is up or waits for deletion, as the cast does no check.
    UIMessageBox* Box() const { return static_cast<UIMessageBox*>(g_windowMgr.m_lastModalBox); }
    int Ask(int kind, int enterIsYes = 1, const char* text = "question") {
        return g_windowMgr.ErrorMsg(text, kind, enterIsYes, 1, 0, "caption", kBoxW, kBoxH);
    }
    // A left click at a point of the box: press in one frame, release in the next.
    void ClickBox(int x, int y) {
        // Turns a point inside the box into a screen point: 194, 101 becomes 379, 281.
        Frame(kBoxX + x, kBoxY + y, 1);
        Frame(kBoxX + x, kBoxY + y, 3);
    }

    std::function<void()> m_onFrame;
    int m_frames = 0;
    bool m_quitting = false;
};

TEST_F(ModalTest, TheBoxAnswersWithThePressedButton) {
    struct Case {
        const char* name;
        int kind, enterIsYes;
        std::function<void(ModalTest*)> answer;
        int expected;
    };
    // With two buttons, Esc means the second one and Enter follows enterIsYes. With a single
    // button, Enter gives that button's id, 143 or 144, but Esc gives 142. A box without buttons
    // answers as kind 4 does.
    const Case cases[] = {
        {"first of two buttons", 2, 1, [](ModalTest* t) { t->ClickBox(kBoxW - 91 + 5, kBoxH - 24 + 5); },
         146},
        {"second of two buttons", 2, 1, [](ModalTest* t) { t->ClickBox(kBoxW - 46 + 5, kBoxH - 24 + 5); },
         147},
        {"Esc", 2, 1, [](ModalTest* t) { t->Box()->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0); }, 147},
        {"Enter, yes", 2, 1, [](ModalTest* t) { t->Box()->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0); }, 146},
        {"Enter, no", 2, 0, [](ModalTest* t) { t->Box()->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0); }, 147},
        {"OK", 0, 1, [](ModalTest* t) { t->ClickBox(kBoxW - 46 + 5, kBoxH - 24 + 5); }, 143},
        {"Cancel", 1, 1, [](ModalTest* t) { t->ClickBox(kBoxW - 46 + 5, kBoxH - 24 + 5); }, 144},
        {"Enter, OK only", 0, 1, [](ModalTest* t) { t->Box()->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0); },
         143},
        {"Esc, OK only", 0, 1, [](ModalTest* t) { t->Box()->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0); }, 142},
        {"Enter, Cancel only", 1, 1, [](ModalTest* t) { t->Box()->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0); },
         144},
        {"Esc, Cancel only", 1, 1, [](ModalTest* t) { t->Box()->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0); },
         142},
        {"Cancel of kind 4", 4, 1, [](ModalTest* t) { t->ClickBox(kBoxW - 46 + 5, kBoxH - 24 + 5); }, 144},
        {"Enter, kind 4", 4, 1, [](ModalTest* t) { t->Box()->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0); }, 144},
        {"Esc, kind 4", 4, 1, [](ModalTest* t) { t->Box()->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0); }, 142},
        {"Enter, no buttons", 3, 1, [](ModalTest* t) { t->Box()->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0); },
         144},
        {"Esc, no buttons", 3, 1, [](ModalTest* t) { t->Box()->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0); },
         142},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIWindow* box = nullptr;
        m_onFrame = [this, &c, &box] {
            // The pointer is taken during the loop because the checks after Ask need it. The box
            // is then only queued for deletion and can still be read.
            box = g_windowMgr.m_lastModalBox;
            // The answer is given in the second frame, after the windows have been processed once
            // with the box open.
            if (m_frames == 2) c.answer(this);
        };
        EXPECT_EQ(Ask(c.kind, c.enterIsYes), c.expected);
        // The modal window is released as soon as Ask returns, while the last box stays set until
        // the next input step.
        EXPECT_EQ(g_windowMgr.m_modalWnd, nullptr);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->m_x, kBoxX);
        EXPECT_EQ(box->m_y, kBoxY);
        Frame(0, 0);  // the queued box goes at the next input step
        EXPECT_EQ(g_windowMgr.m_lastModalBox, nullptr);
        // The counter runs on over several questions, so it is reset to let the next case answer
        // in its own second frame.
        m_frames = 0;
    }
}

TEST_F(ModalTest, ASecondQuestionIsRefusedAndItsTextForwarded) {
    int second = 0;
    m_onFrame = [&] {
        if (m_frames != 1) return;
        // Asked from inside the first box's loop, this returns at once with cancel. The 1 in
        // fourth place hands its text to the open box; the third question passes 0 and leaves the
        // text alone.
        second = g_windowMgr.ErrorMsg("second", 0, 1, 1, 0, "caption", kBoxW, kBoxH);
        EXPECT_EQ(Box()->m_countDown.m_shown, "second");
        EXPECT_EQ(g_windowMgr.ErrorMsg("third", 0, 1, 0, 0, "caption", kBoxW, kBoxH), kIdCancel);
        EXPECT_EQ(Box()->m_countDown.m_shown, "second") << "not forwarded";
        Box()->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    };
    EXPECT_EQ(Ask(0), kIdOk);
    // The refused question has its own result, and does not end the first one, which still answers
    // OK.
    EXPECT_EQ(second, kIdCancel);
}

TEST_F(ModalTest, TheWorldAndOtherWindowsHearNothingWhileTheBoxWaits) {
    ProbeWnd* other = TopLevel("other", 0, 0, 100, 100, 30);
    int worldClick = -1, otherClick = -1;
    bool deleted = true;
    m_onFrame = [&] {
        if (m_frames != 1) return;
        // This point lies outside both windows, while the next one lies inside the other window.
        // The modal box must take both.
        worldClick = Frame(600, 10, 1);
        otherClick = Frame(10, 10, 1);
        deleted = g_windowMgr.DeleteWindow(30);
        Box()->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    };
    // Empties the log, so the last check sees only what happens while the box waits.
    TakeLog();
    EXPECT_EQ(Ask(0), kIdOk);
    EXPECT_EQ(worldClick, 1);
    EXPECT_EQ(otherClick, 1);
    EXPECT_FALSE(deleted) << "no window is deleted while a modal box is open";
    EXPECT_EQ(g_windowMgr.GetWindow(30), other);
    EXPECT_EQ(TakeLog().find("other:ldown"), std::string::npos);
}

TEST_F(ModalTest, QuittingAnswersOk) {
    // The flag turns true in the third frame, and the loop ends after it although nobody answered.
    m_onFrame = [this] { m_quitting = m_frames == 3; };
    // The result is OK even though a box of kind 2 offers no such button.
    EXPECT_EQ(Ask(2), kIdOk);
    EXPECT_EQ(m_frames, 3);
    m_quitting = true;
    m_frames = 0;
    EXPECT_EQ(Ask(2), kIdOk);
    EXPECT_EQ(m_frames, 0) << "no frame runs once the program quits";
}

TEST_F(ModalTest, ABoxDestroyedDuringTheLoopEndsItAsRefused) {
    m_onFrame = [this] {
        // Removing the game windows destroys the box the loop is waiting for, so the loop has to
        // notice that and must not touch it again.
        if (m_frames == 2) g_windowMgr.RemoveGameWindows();
    };
    EXPECT_EQ(Ask(2), kIdCancel);
    EXPECT_EQ(m_frames, 2);
    EXPECT_EQ(g_windowMgr.m_modalWnd, nullptr);
    // The destroyed box must not be queued for a second deletion.
    EXPECT_TRUE(g_windowMgr.m_deleteQueue.empty());
}

TEST_F(ModalTest, FocusIsTakenAndGivenBackToTheFirstFocusableEdit) {
    ProbeWnd* window = TopLevel("window", 0, 0, 200, 100);
    ProbeWnd* edit = Child(window, "edit", 10, 10, 50, 20);
    edit->m_focusable = true;
    g_windowMgr.SetFocusEdit(edit);
    m_onFrame = [this] {
        // The edit loses the focus before the first frame runs.
        EXPECT_EQ(g_windowMgr.GetFocusEdit(), nullptr);
        Box()->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    };
    TakeLog();
    Ask(0);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), edit);
    // Exactly one loss and one return, in this order.
    EXPECT_EQ(TakeLog(), "edit:unfocus 0,0 | edit:focus 0,0");
}

TEST_F(ModalTest, WithoutARunningModeASystemBoxAsks) {
    // Without this hook no frame can run, so the question goes to the platform's own box. Its No
    // becomes the id of the second button.
    g_uiMode.runModeFrame = nullptr;
    testing_support::BoxRecorder boxes(platform::BoxAnswer::No);
    EXPECT_EQ(Ask(2, 1, "start-up failed"), kIdAnswerB);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "start-up failed");
    EXPECT_EQ(boxes.boxes[0].caption, "caption");
}

TEST_F(ModalTest, ACountDownAnswersYesWhenItRunsOut) {
    m_onFrame = [this] { m_now += 400; };
    EXPECT_EQ(g_windowMgr.ErrorMsg("%d s, %s %%", 0, 1, 1, 2500, "caption", kBoxW, kBoxH), kIdAnswerA);
    // 2500 ms at 400 per frame: six frames reach 2400, the seventh passes the end.
    EXPECT_EQ(m_frames, 7);
    m_onFrame = [this] {
        if (m_frames == 1) {
            // The remaining 2.5 seconds are rounded up to 3. The double percent sign becomes a
            // single one, and %s stays as it is.
            EXPECT_EQ(Box()->m_countDown.m_shown, "3 s, %s %") << "only the seconds are filled in";
        }
        m_now += 1000;
    };
    m_frames = 0;
    // Running out means yes even where Enter would mean no.
    EXPECT_EQ(g_windowMgr.ErrorMsg("%d s, %s %%", 2, 0, 1, 2500, "caption", kBoxW, kBoxH), kIdAnswerA);
}

TEST_F(ModalTest, TheSelfClosingBoxEndsByTimeOrCancel) {
    m_onFrame = [this] { m_now += 1000; };
    EXPECT_EQ(g_windowMgr.AutoReturnMsg("wait %d", 3000), kIdAnswerA);
    // Enter counts as breaking off here, unlike in a box with an OK button.
    m_onFrame = [] { g_windowMgr.m_modalWnd->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0); };
    EXPECT_EQ(g_windowMgr.AutoReturnMsg("wait %d", 3000), kIdCancel);
    m_onFrame = [&] { g_windowMgr.m_modalWnd->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0); };
    EXPECT_EQ(g_windowMgr.AutoReturnMsg("wait %d", 3000), kDefaultWindowId) << "Esc keeps the default id";
}

TEST_F(ModalTest, ABoxBesideTheGameRunningOutClosesItselfAndAnswersNoQuestion) {
    // This box is not modal: the call returns at once, and its 1500 ms run on during the question
    // below.
    UIWindow* beside = g_windowMgr.MakeMessageBox("closing in %d", 0, 1, 1500, "caption", kBoxW, kBoxH);
    ASSERT_NE(beside, nullptr);
    m_onFrame = [&] {
        m_now += 1000;
        // At 1000 ms per frame the other box runs out in the second frame, so two more frames pass
        // before Enter to show that the question is still open.
        if (m_frames == 4) Box()->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    };
    EXPECT_EQ(Ask(0), kIdOk) << "Enter, not the other box's time-out, answers";
    EXPECT_EQ(m_frames, 4);
    // The box that ran out is taken away at the next input step.
    Frame(0, 0);
    EXPECT_TRUE(g_windowMgr.m_drawList.empty()) << "the box beside the game removed itself";
}

TEST_F(ModalTest, TheTextViewerShowsTheTextBesideTheIcon) {
    UIMessageBox box;
    box.SetMessage("first", 0, 1, 0, "caption", kBoxW, kBoxH, 0, "유저인터페이스\\btn_ok.bmp");
    ASSERT_NE(box.m_textViewer, nullptr);
    // A margin of 10, the icon's 42 and a gap of 10 put the text at x 62; the width left is 280 -
    // 52 - 20 = 208.
    EXPECT_EQ(box.m_textViewer->m_x, 10 + 42 + 10) << "right of the 42-pixel icon";
    EXPECT_EQ(box.m_textViewer->m_w, kBoxW - 52 - 20);
    EXPECT_EQ(box.m_textViewer->m_h, kBoxH - 55);
    ASSERT_EQ(box.m_textViewer->RowCount(), 1);
    EXPECT_EQ(box.m_textViewer->m_rows[0], "first");
    // Message 57 replaces the text; it does not add a row.
    box.SendMsg(nullptr, 57, reinterpret_cast<intptr_t>("second"), 0, 0, 0);
    ASSERT_EQ(box.m_textViewer->RowCount(), 1);
    EXPECT_EQ(box.m_textViewer->m_rows[0], "second");

    UIMessageBox plain;
    plain.SetMessage("text", 0, 1, 0, "caption", kBoxW, kBoxH, 0, nullptr);
    EXPECT_EQ(plain.m_textViewer->m_x, 10);
    // Without an icon only the two margins of 10 are lost, so the text is 260 wide.
    EXPECT_EQ(plain.m_textViewer->m_w, kBoxW - 20);
}

TEST_F(ModalTest, ACountDownRefillsTheViewerWithTheNewFormat) {
    UIMessageBox box;
    box.SetMessage("%d left", 0, 1, 3000, "caption", kBoxW, kBoxH, 0, nullptr);
    EXPECT_EQ(box.m_textViewer->m_rows[0], "3 left");
    // 2500 ms are left, which still rounds up to 3.
    m_now += 500;
    box.OnProcess();
    EXPECT_EQ(box.m_textViewer->m_rows[0], "3 left");
    // Message 67 changes the format the count-down fills in, and the next step shows it.
    box.SendMsg(nullptr, 67, reinterpret_cast<intptr_t>("%d %x %s"), 0, 0, 0);
    // 1100 ms have now passed and 1900 are left, shown as 2.
    m_now += 600;
    box.OnProcess();
    EXPECT_EQ(box.m_textViewer->m_rows[0], "2 %x %s") << "only the first %d is filled in";
    // The refill replaces the old row.
    ASSERT_EQ(box.m_textViewer->RowCount(), 1);
}

TEST_F(ModalTest, TheSelfClosingBoxBarFollowsTheClock) {
    UIMessageBoxAutoreturn box;
    box.SetMessage("wait", 4000);
    EXPECT_EQ(box.m_w, 280);
    EXPECT_EQ(box.m_h, 120);
    EXPECT_EQ(box.m_bar->m_ratio, 0);
    m_now += 1000;
    box.OnProcess();
    // The bar shows the elapsed share in percent: 1000 of 4000 ms is 25, and 3000 is 75.
    EXPECT_EQ(box.m_bar->m_ratio, 25);
    m_now += 2000;
    box.OnProcess();
    EXPECT_EQ(box.m_bar->m_ratio, 75);
}

TEST_F(ModalTest, TheEmailWindowAnswersOkOrEsc) {
    m_onFrame = [] { g_windowMgr.m_modalWnd->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0); };
    EXPECT_EQ(g_windowMgr.EmailAddressMsg(), kIdOk);
    m_onFrame = [] {
        UIWindow* window = g_windowMgr.m_modalWnd;
        EXPECT_EQ(window->m_w, 280);
        EXPECT_EQ(window->m_h, 48);
        window->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0);
    };
    // Esc leaves the default id as the result, as in the self-closing box.
    EXPECT_EQ(g_windowMgr.EmailAddressMsg(), kDefaultWindowId);
    m_onFrame = [this] {
        if (m_frames == 1) {
            EXPECT_EQ(g_windowMgr.EmailAddressMsg(), kIdCancel) << "a modal window is open";
        }
        g_windowMgr.m_modalWnd->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    };
    EXPECT_EQ(Ask(0), kIdOk);
}

TEST_F(ModalTest, BoxesBesideTheGameCloseThemselvesAndAreLimitedToSix) {
    testing_support::BoxRecorder boxes;
    std::vector<UIWindow*> made;
    // Six boxes may be open at once, and none of them blocks the caller.
    for (int i = 0; i < 6; ++i)
        made.push_back(g_windowMgr.MakeMessageBox("note", 2, 1, 0, "caption", kBoxW, kBoxH));
    EXPECT_TRUE(boxes.boxes.empty());
    // The seventh is refused with null, and a system box tells the user.
    EXPECT_EQ(g_windowMgr.MakeMessageBox("note", 0, 1, 0, "caption", kBoxW, kBoxH), nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Max MessageBox Count");
    EXPECT_EQ(boxes.boxes[0].caption, "ERROR");

    made[0]->SendMsg(nullptr, kMsgCommand, kIdCancel, 0, 0, 0);
    EXPECT_TRUE(g_windowMgr.m_deleteQueue.empty()) << "any other id leaves the box open";
    made[0]->SendMsg(nullptr, kMsgCommand, kIdAnswerB, 0, 0, 0);
    // The box is queued, not yet gone, but it already makes room for the new one below.
    EXPECT_EQ(g_windowMgr.m_deleteQueue.size(), 1u);
    EXPECT_EQ(g_windowMgr.m_modalResult, 0) << "a box beside the game answers no one";
    EXPECT_NE(g_windowMgr.MakeMessageBox("note", 0, 1, 0, "caption", kBoxW, kBoxH), nullptr)
        << "a closing box no longer counts";
}

}  // namespace
