// The guild helper with its help and creation toggles, and the guild name form.
#include "ui/windows/community/guild_helper_wnd.h"

#include <string>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/community/emotion_wnd.h"

namespace {

// Runs the guild helper and the name form that it can open beside itself. The helper's buttons
// open and close the tip window and the creation form, and its mouse handlers keep that form at
// its side, faded while the title bar is held. The form serves for creating and for disbanding a
// guild: m_mode selects its texts, its window id and the request that OnOk sends with the typed
// name. The helper looks the form up by the creation id, so a disband form neither follows nor
// fades with it.
constexpr char kHelperFolder[] = "유저인터페이스\\guild_helper\\";
constexpr char kFormFolder[] = "유저인터페이스\\";
constexpr int kHelpButton = 302, kCreateButton = 406;
constexpr int kHelperNoGuildMsg = 2075;
constexpr int kCreateCaptionMsg = 2077, kDisbandCaptionMsg = 2089;
constexpr uint32_t kNameMissingColour = 255;
constexpr int kTitleBarBottom = 16, kFormGap = 2;
constexpr uint32_t kFormFaded = 128, kFormOpaque = 255;
constexpr int kNameMaxBytes = 23, kNameGrey = 230;

void GuildHelperText(UIWindow& window, int x, int y, int msg) {
    window.TextOut(x, y, GetMsgStr(msg), 0, 0, 12, 0);
}

void FadeCreationForm(uint32_t alpha) {
    // Without an open creation form there is nothing to fade.
    if (UIWindow* form = g_windowMgr.GetWindow(window_ids::kCreateGuildWnd)) {
        form->m_alphaTarget = alpha;
        // The start time is set along with the target, so the fade is timed from this moment.
        form->m_fadeStartTime = g_uiInput.Now();
    }
}

// Beside the helper, two pixels right of its edge.
void PlaceBeside(UIWindow& form, const UIWindow& helper) {
    form.Move(helper.m_x + helper.m_w + kFormGap, helper.m_y);
}

}  // namespace

void UIGuildHelperWnd::OnCreate(int w, int h) {
    const std::string folder = kHelperFolder;
    m_button = AddBitmapButton(this, folder + "btn_help", kHelpButton, 8, h - 24);
    m_button = AddBitmapButton(this, folder + "create_guild", kCreateButton, 70, h - 24);
    // m_button is overwritten by each call and ends up on the OK button; the earlier two are
    // reached through their command ids.
    m_button = AddBitmapButton(this, folder + "btn_ok", kIdOk, w - 52, h - 24);
}

void UIGuildHelperWnd::OnDraw() {
    const int top = DrawTitleBar(0, GetMsgStr(msg_texts::kHelperTitleMsg), 0);
    DrawBody(top, 0, nullptr);
    DrawButtonBar(0, 0, 1);
    GuildHelperText(*this, 15, 32, kHelperNoGuildMsg);
}

void UIGuildHelperWnd::OnLBtnDown(int x, int y) {
    // Presses below the title bar are swallowed, so the window can be dragged by its title alone.
    if (y > kTitleBarBottom) return;
    UIFrameWnd::OnLBtnDown(x, y);
    FadeCreationForm(kFormFaded);
}

void UIGuildHelperWnd::OnMouseMove(int x, int y) {
    UIFrameWnd::OnMouseMove(x, y);
    // The base call comes first because it may move the helper; the form is then placed from the
    // new position. This happens on every mouse move the helper receives, dragging or not.
    if (UIWindow* form = g_windowMgr.GetWindow(window_ids::kCreateGuildWnd)) PlaceBeside(*form, *this);
}

void UIGuildHelperWnd::OnLBtnUp(int x, int y) {
    UIFrameWnd::OnLBtnUp(x, y);
    // Every release restores full opacity, including one whose press was below the title bar and
    // faded nothing.
    FadeCreationForm(kFormOpaque);
}

void UIGuildHelperWnd::StoreInfo() { StoreLayoutRecord(*this, m_info); }

int UIGuildHelperWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    if (msg == kMsgApplyLayout) {
        m_info = TakeLayoutRecord(*this, val1);
        return 0;
    }
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    switch (val1) {
        case kIdOk:
            // The helper comes last, after the windows that depend on it, and no member is used
            // once it has been deleted.
            for (int id :
                 {window_ids::kGuildTipWnd, window_ids::kCreateGuildWnd, window_ids::kGuildHelperWnd})
                g_windowMgr.DeleteWindow(id);
            break;
        case kHelpButton:
            // DeleteWindow's result makes this a toggle: if there was no tip window to delete, one
            // is made.
            if (!g_windowMgr.DeleteWindow(window_ids::kGuildTipWnd))
                g_windowMgr.MakeWindow(window_ids::kGuildTipWnd);
            break;
        case kCreateButton:
            if (g_windowMgr.DeleteWindow(window_ids::kCreateGuildWnd)) break;
            // A new form is placed at once, since otherwise it would stay at its default position
            // until the next mouse move over the helper.
            if (UIWindow* form = g_windowMgr.MakeWindow(window_ids::kCreateGuildWnd))
                PlaceBeside(*form, *this);
            break;
        default: break;
    }
    return 0;
}

void UICreateGuildWnd::OnCreate(int w, int h) {
    const std::string folder = kFormFolder;
    m_button = AddBitmapButton(this, folder + "btn_ok", kIdOk, w - 92, h - 24);
    m_button = AddBitmapButton(this, folder + "btn_cancel", kIdCancel, w - 46, h - 24);
    m_nameEdit = new UIEditCtrl;
    m_nameEdit->Create(120, 20);
    m_nameEdit->Move(20, 42);
    // The limit keeps a guild name to 23 bytes, so characters of more than one byte lower the
    // number that fit.
    m_nameEdit->SetMaxLength(kNameMaxBytes);
    m_nameEdit->SetBackColor(kNameGrey, kNameGrey, kNameGrey);
    AddChild(m_nameEdit);
    g_windowMgr.SetFocusEdit(m_nameEdit);
    m_okId = kIdOk;
}

void UICreateGuildWnd::OnDraw() {
    DrawBody(0, 0, nullptr);
    DrawButtonBar(0, 0, 1);
    // The mode is read at each drawing, so it may be set after the window has been created and the
    // texts still match.
    const bool disband = m_mode == kDisband;
    DrawTitleBar(0, GetMsgStr(disband ? msg_texts::kDisbandTitleMsg : msg_texts::kCreateTitleMsg), 0);
    GuildHelperText(*this, 10, 22, disband ? kDisbandCaptionMsg : kCreateCaptionMsg);
}

int UICreateGuildWnd::OwnId() const {
    // Cancel must close the window under the id it was opened with, and the two modes use
    // different ids.
    return m_mode == kDisband ? window_ids::kCreateGuildWnd2 : window_ids::kCreateGuildWnd;
}

int UICreateGuildWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    if (msg == kMsgCommand && val1 == kIdOk) {
        OnOk();
        return 0;
    }
    if (msg == kMsgCommand && val1 == kIdCancel) {
        g_windowMgr.DeleteWindow(OwnId());
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}

void UICreateGuildWnd::OnOk() {
    const std::string name = m_nameEdit->GetText();
    // The whole name is selected after it has been read, so if the form stays open the next typing
    // replaces it.
    m_nameEdit->SelectAll();
    // An empty name sends no request; a chat line reports it and the form stays open for another
    // try.
    if (name.empty()) {
        g_windowMgr.SendMsg(window_mgr_msgs::kMgrChatLine,
                            reinterpret_cast<intptr_t>(GetMsgStr(msg_texts::kGuildNameMissingMsg)),
                            kNameMissingColour, 0, 0);
        return;
    }
    if (m_mode == kDisband) {
        g_uiMode.SendModeText(mode_msgs::kBreakGuild, name.c_str());
        // Disbanding closes the form as soon as the request is sent, while the creation branch
        // leaves its form open.
        g_windowMgr.DeleteWindow(window_ids::kCreateGuildWnd2);
    } else {
        g_uiMode.SendModeText(mode_msgs::kMakeGuild, name.c_str());
    }
}
