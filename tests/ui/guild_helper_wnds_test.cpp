// The guild helper with its help and creation toggles and the creation form following its drag; the
// guild name form in both modes; the tip window's lines; the leave and expel reasons.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "data/tip_list.h"
#include "guild_fixture.h"
#include "support/game_folder.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/windows/community/guild_helper_wnd.h"
#include "ui/windows/community/guild_reason_wnds.h"
#include "ui/windows/community/guild_tip_wnd.h"

namespace {

using testing_support::SentModeMsg;

// Drives the guild helper and the small forms around it with window messages and checks what is
// open, where it stands and what was requested. Helper and Form make the windows, Press delivers a
// button's command, and Wnd tells whether a window still exists. Requests leave through the
// g_uiMode.sendModeMsg hook, which RecordTexts or a test replaces before the press. The forms
// differ on purpose in whether they close themselves and whether they accept an empty text, and
// the tests hold on to those differences.
class GuildHelperTest : public GuildWndTest {
protected:
    static UIWindow* Wnd(int id) { return g_windowMgr.GetWindow(id); }
    static void Press(UIWindow* window, int id) { window->SendMsg(nullptr, kMsgCommand, id, 0, 0, 0); }
    // The cast gives null both when no window was made and when it has another type, so one check
    // by the caller covers the two cases.
    static UIGuildHelperWnd* Helper() {
        return dynamic_cast<UIGuildHelperWnd*>(g_windowMgr.MakeWindow(window_ids::kGuildHelperWnd));
    }
    static UICreateGuildWnd* Form(int id) {
        return dynamic_cast<UICreateGuildWnd*>(g_windowMgr.MakeWindow(id));
    }
    // The texts of the requests of one number, read as they are sent.
    void RecordTexts(int msg, int textArg) {
        // The request carries only a pointer to the text, and the sending form may close right
        // afterwards, so the string is copied inside the hook. Other message numbers are dropped,
        // and textArg selects which of the first two values holds the pointer.
        g_uiMode.sendModeMsg = [this, msg, textArg](int m, intptr_t v1, intptr_t v2, intptr_t, intptr_t) {
            if (m == msg) m_texts.emplace_back(reinterpret_cast<const char*>(textArg == 1 ? v1 : v2));
            return intptr_t(0);
        };
    }
    std::vector<std::string> m_texts;
};

TEST_F(GuildHelperTest, HelpAndCreateToggleTheirWindowsAndOkClosesTheFamily) {
    UIGuildHelperWnd* helper = Helper();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->m_w, 200);
    // 302 toggles the tips and 406 the creation form, each by its own second press.
    Press(helper, 302);
    EXPECT_NE(Wnd(window_ids::kGuildTipWnd), nullptr);
    Press(helper, 302);
    EXPECT_EQ(Wnd(window_ids::kGuildTipWnd), nullptr) << "a second press closes the tips again";
    Press(helper, 406);
    UIWindow* form = Wnd(window_ids::kCreateGuildWnd);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_x, helper->m_x + helper->m_w + 2);
    EXPECT_EQ(form->m_y, helper->m_y);
    Press(helper, 406);
    EXPECT_EQ(Wnd(window_ids::kCreateGuildWnd), nullptr);
    // Both windows are opened again so that OK has the whole family of three to close.
    Press(helper, 406);
    Press(helper, 302);
    Press(helper, kIdOk);
    for (int id : {window_ids::kGuildTipWnd, window_ids::kCreateGuildWnd, window_ids::kGuildHelperWnd})
        EXPECT_EQ(Wnd(id), nullptr) << id;
}

TEST_F(GuildHelperTest, ABadLayoutRecordIsResetAndTheHelperStoresItsPlace) {
    // A reference to the live record, so the checks see both the reset and what StoreInfo writes.
    // It has to be spoiled before Helper makes the window, because that is when the record is
    // judged.
    WndInfo& record = *g_windowMgr.m_rectInfo.Find("GUILDHELPERWNDINFO");
    record.x = 790, record.y = 10, record.w = 200, record.h = 100;  // off the right edge
    UIGuildHelperWnd* helper = Helper();
    ASSERT_NE(helper, nullptr);
    // The record is reset as a whole and not just pulled back inside: 790 + 200 passes the screen
    // width of 800, yet the height changes too, from 100 to 150, and y from 10 to 0.
    EXPECT_EQ(record.x, 230);
    EXPECT_EQ(record.h, 150);
    EXPECT_EQ(helper->m_x, 230);
    EXPECT_EQ(helper->m_y, 0);
    helper->Move(300, 200);
    helper->StoreInfo();
    EXPECT_EQ(record.x, 300);
    EXPECT_EQ(record.y, 200);
    EXPECT_EQ(record.w, 200);
}

TEST_F(GuildHelperTest, DraggingTheTitleCarriesTheCreationFormFaded) {
    UIGuildHelperWnd* helper = Helper();
    ASSERT_NE(helper, nullptr);
    helper->Move(100, 100);
    Press(helper, 406);
    UIWindow* form = Wnd(window_ids::kCreateGuildWnd);
    ASSERT_NE(form, nullptr);
    // Both presses use the same x, so only y decides: 30 is below the title bar and 10 is on it.
    helper->OnLBtnDown(20, 30);
    EXPECT_EQ(g_windowMgr.GetCapture(), nullptr) << "below the title bar nothing drags";
    EXPECT_EQ(form->m_alphaTarget, 255u);
    helper->OnLBtnDown(20, 10);
    EXPECT_EQ(g_windowMgr.GetCapture(), helper);
    // The form fades from 255 to 128 for as long as the drag lasts, and the release brings it
    // back.
    EXPECT_EQ(form->m_alphaTarget, 128u);
    // The press was at 20, 10, so the helper moves from 100 to 140 in both directions. The form
    // keeps its place beside it, at x 342.
    helper->OnMouseMove(60, 50);  // 40 right and down
    EXPECT_EQ(helper->m_x, 140);
    EXPECT_EQ(form->m_x, 140 + 200 + 2);
    EXPECT_EQ(form->m_y, helper->m_y);
    helper->OnLBtnUp(60, 50);
    EXPECT_EQ(form->m_alphaTarget, 255u);
    form->OnLBtnDown(5, 5);
    // Also shows that the release above gave up the helper's capture.
    EXPECT_EQ(g_windowMgr.GetCapture(), nullptr) << "the form itself never drags";
}

TEST_F(GuildHelperTest, TheCreationFormAsksOnEnterAndStaysOpen) {
    CatchChatLines();
    RecordTexts(112, 1);
    UICreateGuildWnd* form = Form(window_ids::kCreateGuildWnd);
    ASSERT_NE(form, nullptr);
    // The form takes the focus when it is made, so the player can type the name at once.
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), form->m_nameEdit);
    // With an empty name the form puts a line into the chat instead of sending request 112.
    form->SendMsg(form->m_nameEdit, kMsgEnter, 0, 0, 0, 0);
    EXPECT_TRUE(m_texts.empty()) << "an empty name asks nothing";
    EXPECT_EQ(m_chatLines, (std::vector<testing_support::ChatLine>{{GetMsgStr(2080), 255}}));
    form->m_nameEdit->SetText("Harbor Watch");
    form->SendMsg(form->m_nameEdit, kMsgEnter, 0, 0, 0, 0);
    // Just one text in all, which confirms again that the first Enter sent nothing.
    EXPECT_EQ(m_texts, std::vector<std::string>{"Harbor Watch"});
    EXPECT_EQ(Wnd(window_ids::kCreateGuildWnd), form) << "the server's answer closes it";
    Press(form, kIdCancel);
    EXPECT_EQ(Wnd(window_ids::kCreateGuildWnd), nullptr);
}

TEST_F(GuildHelperTest, TheDisbandFormAsksAndCloses) {
    RecordTexts(106, 1);
    UICreateGuildWnd* form = Form(window_ids::kCreateGuildWnd2);
    ASSERT_NE(form, nullptr);
    // The window id alone chose the mode, as Form passes nothing else.
    EXPECT_EQ(form->m_mode, UICreateGuildWnd::kDisband);
    form->m_nameEdit->SetText("Lanterns");
    Press(form, kIdOk);
    EXPECT_EQ(m_texts, std::vector<std::string>{"Lanterns"});
    // Unlike the creation form, this one closes as soon as it has asked.
    EXPECT_EQ(Wnd(window_ids::kCreateGuildWnd2), nullptr);
    ASSERT_NE(Form(window_ids::kCreateGuildWnd2), nullptr);
    Press(Wnd(window_ids::kCreateGuildWnd2), kIdCancel);
    EXPECT_EQ(Wnd(window_ids::kCreateGuildWnd2), nullptr);
    // Still the one text from before, so cancelling asks nothing.
    EXPECT_EQ(m_texts.size(), 1u);
}

TEST_F(GuildHelperTest, TheTipWindowShowsEveryLineOfEveryTipAndIgnoresEnter) {
    testing_support::GameFolder folder;
    folder.Put("GuildTip.txt", "Pick a banner\r\nAsk the steward#Bring a seal#");
    g_guildTipListObject.Destroy();
    g_guildTipListObject.Construct();
    auto* tips = dynamic_cast<UIGuildTipWnd*>(g_windowMgr.MakeWindow(window_ids::kGuildTipWnd));
    ASSERT_NE(tips, nullptr);
    // The rows run on across the tips: two from the first and one from the second, without the #
    // or the line breaks.
    EXPECT_EQ(tips->m_viewer->m_rows,
              (std::vector<std::string>{"Pick a banner", "Ask the steward", "Bring a seal"}));
    tips->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    EXPECT_EQ(Wnd(window_ids::kGuildTipWnd), tips);
    Press(tips, kIdCloseButton);
    EXPECT_EQ(Wnd(window_ids::kGuildTipWnd), nullptr);
    g_guildTipListObject.Destroy();
    g_guildTipListObject.Construct();
}

TEST_F(GuildHelperTest, TheLeaveReasonIsSentEvenWhenEmpty) {
    RecordTexts(110, 1);
    // Each pass needs a new window because Enter closes it. The empty reason goes out as an empty
    // text, where the creation form refuses an empty name.
    for (const char* reason : {"Moving on", ""}) {
        auto* leave = dynamic_cast<UIGuildLeaveReasonDescWnd*>(
            g_windowMgr.MakeWindow(window_ids::kGuildLeaveReasonDescWnd));
        ASSERT_NE(leave, nullptr);
        leave->m_reasonEdit->SetText(reason);
        leave->SendMsg(leave->m_reasonEdit, kMsgEnter, 0, 0, 0, 0);
        EXPECT_EQ(Wnd(window_ids::kGuildLeaveReasonDescWnd), nullptr);
    }
    EXPECT_EQ(m_texts, (std::vector<std::string>{"Moving on", ""}));
}

TEST_F(GuildHelperTest, TheExpelWindowClosesThenAsksWithTheMemberOfMessage34) {
    struct Asked {
        // Noted at the moment of the request, since a check after the press could not tell which
        // of the two came first.
        bool windowGone;
        std::array<uint32_t, 3> member;
        std::string reason;
    };
    std::vector<Asked> asked;
    g_uiMode.sendModeMsg = [&asked](int msg, intptr_t v1, intptr_t v2, intptr_t, intptr_t) {
        if (msg != 111) return intptr_t(0);
        Asked a{g_windowMgr.GetWindow(window_ids::kGuildBanReasonDescWnd) == nullptr, {}, ""};
        // The first value points to three 32-bit numbers: guild, account and character id. They
        // are copied here because the pointer need not outlive the call.
        std::memcpy(a.member.data(), reinterpret_cast<const void*>(v1), sizeof a.member);
        a.reason = reinterpret_cast<const char*>(v2);
        asked.push_back(a);
        return intptr_t(0);
    };
    auto* expel =
        dynamic_cast<UIGuildBanReasonDescWnd*>(g_windowMgr.MakeWindow(window_ids::kGuildBanReasonDescWnd));
    ASSERT_NE(expel, nullptr);
    {
        const int32_t member[3] = {kGuildId, 3004, 160004};
        expel->SendMsg(nullptr, kMsgApplyLayout, reinterpret_cast<intptr_t>(member), 0, 0, 0);
    }  // the sender's values are gone by the time OK is pressed
    expel->m_reasonEdit->SetText("Idle");
    Press(expel, kIdOk);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].windowGone);
    EXPECT_EQ(asked[0].member, (std::array<uint32_t, 3>{uint32_t(kGuildId), 3004, 160004}));
    EXPECT_EQ(asked[0].reason, "Idle");
    // A new window, as OK closed the first. The count stays at 1, so cancelling sends nothing.
    Press(g_windowMgr.MakeWindow(window_ids::kGuildBanReasonDescWnd), kIdCancel);
    EXPECT_EQ(asked.size(), 1u);
}

}  // namespace
