// The guild helper with its creation form beside it, the name form in both modes, the tip window and
// the two reason windows on the real display device, against golden images.
#include <gtest/gtest.h>

#include <optional>

#include "context/window_ids.h"
#include "data/tip_list.h"
#include "panel_golden.h"
#include "support/game_folder.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/guild_helper_wnd.h"
#include "ui/windows/community/guild_reason_wnds.h"

namespace {

// Compares the whole screen with stored images, so several windows can be judged in one frame.
// Each test makes its windows by id through the window manager, puts most of them at fixed places,
// fills in the texts and then checks the frame. The windows must not overlap, or one would hide
// part of another.
class GuildHelperGoldenTest : public ScreenGoldenTest {};

TEST_F(GuildHelperGoldenTest, TheHelperWithItsCreationFormBeside) {
    UIWindow* helper = g_windowMgr.MakeWindow(window_ids::kGuildHelperWnd);
    ASSERT_NE(helper, nullptr);
    helper->Move(40, 60);
    // Command 406 opens the creation form beside the helper, so the helper is moved first. With a
    // width of 200 and a gap of 2, the form lands at x 242.
    helper->SendMsg(nullptr, kMsgCommand, 406, 0, 0, 0);
    auto* form = dynamic_cast<UICreateGuildWnd*>(g_windowMgr.GetWindow(window_ids::kCreateGuildWnd));
    ASSERT_NE(form, nullptr);
    form->m_nameEdit->SetText("Harbor Watch");
    ExpectFrameMatches("tests/ui/golden/guild_helper.png");
}

TEST_F(GuildHelperGoldenTest, TheNameFormFoundingAndDisbanding) {
    for (int id : {window_ids::kCreateGuildWnd, window_ids::kCreateGuildWnd2}) {
        auto* form = dynamic_cast<UICreateGuildWnd*>(g_windowMgr.MakeWindow(id));
        ASSERT_NE(form, nullptr);
        form->m_nameEdit->SetText("Lanterns");
        // The two modes have separate window ids, so both forms can be open at once, side by side.
        form->Move(id == window_ids::kCreateGuildWnd ? 60 : 260, 100);
    }
    ExpectFrameMatches("tests/ui/golden/guild_create_both.png");
}

TEST_F(GuildHelperGoldenTest, TheTipWindowWithTwoTips) {
    std::optional<testing_support::GameFolder> folder(std::in_place);
    // A # ends a tip and a line break splits the text within one, so this makes two tips in three
    // lines.
    folder->Put("GuildTip.txt",
                "Pick a banner for the hall\r\nAsk the steward for a seal#Found it with friends#");
    // Rebuilt after the file is written, so no tips from an earlier use remain.
    g_guildTipListObject.Destroy();
    g_guildTipListObject.Construct();
    ASSERT_NE(g_windowMgr.MakeWindow(window_ids::kGuildTipWnd), nullptr);
    ExpectFrameMatches("tests/ui/golden/guild_tip.png");
    g_guildTipListObject.Destroy();
    g_guildTipListObject.Construct();
}

TEST_F(GuildHelperGoldenTest, TheLeaveAndExpelReasons) {
    auto* leave = dynamic_cast<UIGuildLeaveReasonDescWnd*>(
        g_windowMgr.MakeWindow(window_ids::kGuildLeaveReasonDescWnd));
    auto* expel =
        dynamic_cast<UIGuildBanReasonDescWnd*>(g_windowMgr.MakeWindow(window_ids::kGuildBanReasonDescWnd));
    ASSERT_NE(leave, nullptr);
    ASSERT_NE(expel, nullptr);
    leave->Move(40, 80);
    leave->m_reasonEdit->SetText("Moving on");
    // Its edit stays empty, so the image holds one filled and one empty reason.
    expel->Move(40, 260);
    ExpectFrameMatches("tests/ui/golden/guild_reason_both.png");
}

}  // namespace
