// The friend options window: each check box sets only its own option, Esc and Enter leave it open,
// its close button closes it, and its layout record is taken only for its own size on the screen.
#include <vector>

#include "context/client_context.h"
#include "context/options.h"
#include "context/window_ids.h"
#include "ui/controls/choice_controls.h"
#include "ui/rect_info.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/friend_option_wnd.h"
#include "ui_fixture.h"

namespace {

// Checks the friend options window against the three global options it edits and the layout record
// it is placed from. SetUp gives the options a mixed pattern, 1, 0, 1, so that the boxes do not
// all start alike, and TearDown sets them all to 1 once the windows are gone. The tests open the
// window by id, click its boxes or send it messages, then read the options or the record back.
class FriendOptionWndTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        SetOptions({1, 0, 1});
    }
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        SetOptions({1, 1, 1});
        UITest::TearDown();
    }
    // Takes exactly three values, in the order of the window's boxes; Options returns them in the
    // same order.
    static void SetOptions(std::vector<int> values) {
        COptions& options = g_clientContext.Options();
        options.m_isShowWhisperWnd = values[0];
        options.m_isShowWhisperWnd_Friend = values[1];
        options.m_isPlayWhisperOpenSound = values[2];
    }
    static std::vector<int> Options() {
        const COptions& options = g_clientContext.Options();
        return {options.m_isShowWhisperWnd, options.m_isShowWhisperWnd_Friend,
                options.m_isPlayWhisperOpenSound};
    }
    static UIFriendOptionWnd* Open() {
        return dynamic_cast<UIFriendOptionWnd*>(g_windowMgr.MakeWindow(window_ids::kFriendOptionWnd));
    }
    static WndInfo* Record() { return g_windowMgr.m_rectInfo.Find("FRIENDOPTIONWNDINFO"); }
};

// From 1, 0, 1, clicking the second box gives 1, 1, 1, and the other two then give 0, 1, 0, so a
// box wired to another's option would show up. The last message carries the window itself as
// sender, which matches no box.
TEST_F(FriendOptionWndTest, EachBoxShowsAndSetsOnlyItsOwnOption) {
    UIFriendOptionWnd* window = Open();
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < UIFriendOptionWnd::kBoxes; ++i) {
        const UICheckBox* box = window->m_boxes[size_t(i)];
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->m_x, 6);
        EXPECT_EQ(box->m_y, 21 + 16 * i);
        EXPECT_EQ(box->m_h, 12);
        EXPECT_LE(box->m_w, 213 - 15);
        EXPECT_EQ(box->m_state, Options()[size_t(i)]) << i;
    }
    window->m_boxes[1]->OnLBtnDown(2, 2);
    EXPECT_EQ(Options(), (std::vector<int>{1, 1, 1})) << "the second box";
    window->m_boxes[0]->OnLBtnDown(2, 2);
    window->m_boxes[2]->OnLBtnDown(2, 2);
    EXPECT_EQ(Options(), (std::vector<int>{0, 1, 0}));
    // A check-box command that no box of this window sent changes nothing.
    window->SendMsg(window, kMsgCommand, 172, 1, 0, 0);
    EXPECT_EQ(Options(), (std::vector<int>{0, 1, 0}));
}

// The frame after the messages gives a close the chance to take effect before the window is looked
// up. The move to (100, 150) makes the stored place differ from the default, so the record must
// come from the close.
TEST_F(FriendOptionWndTest, EscAndEnterLeaveItOpenTheCloseButtonStoresAndCloses) {
    UIFriendOptionWnd* window = Open();
    ASSERT_NE(window, nullptr);
    window->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0);
    window->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    Frame(0, 0);
    ASSERT_EQ(g_windowMgr.GetWindow(window_ids::kFriendOptionWnd), window);
    EXPECT_EQ(Options(), (std::vector<int>{1, 0, 1}));
    window->Move(100, 150);
    window->SendMsg(nullptr, kMsgCommand, kIdCloseButton, 0, 0, 0);
    Frame(0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kFriendOptionWnd), nullptr);
    const WndInfo* info = Record();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ((std::vector<int>{info->x, info->y, info->w, info->h}), (std::vector<int>{100, 150, 213, 90}));
}

// The record is filled before the window opens, because the place is taken from it then. At x 500
// the right edge would be 713. Whichever place is used, the record's size ends as 213 x 90, even
// where it held 280 x 120.
TEST_F(FriendOptionWndTest, ASavedPlaceOfItsOwnSizeOnScreenIsUsed) {
    struct Case {
        int x, y, w, h;
        int wantX, wantY;
    };
    const Case cases[] = {
        {50, 60, 213, 90, 50, 60},     // what StoreInfo writes comes back
        {50, 60, 280, 120, 200, 120},  // another size: the defaults
        {500, 60, 213, 90, 200, 120},  // past the screen's right edge
        {50, -5, 213, 90, 200, 120},   // above the screen
    };
    for (const Case& c : cases) {
        WndInfo* info = Record();
        ASSERT_NE(info, nullptr);
        info->x = c.x, info->y = c.y, info->w = c.w, info->h = c.h;
        UIFriendOptionWnd* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->m_info, info);
        EXPECT_EQ(window->m_x, c.wantX) << c.x << "," << c.y << " " << c.w << "x" << c.h;
        EXPECT_EQ(window->m_y, c.wantY) << c.x << "," << c.y << " " << c.w << "x" << c.h;
        EXPECT_EQ(info->w, 213);
        EXPECT_EQ(info->h, 90);
        g_windowMgr.RemoveAllWindows();
    }
}

}  // namespace
