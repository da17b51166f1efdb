// The equipment window's controls, pages, saved layout, buttons and the status window docked under it.
#include "ui/windows/status/equip_wnd.h"

#include "context/client_context.h"
#include "context/job_rules.h"
#include "context/options.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/tab_control.h"
#include "ui/controls/text_button.h"
#include "ui/rect_info.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/status/status_wnd.h"

namespace {

// Builds and runs one window class in two forms, chosen by window id: the player's own equipment
// and another character's, which gets no check box, buttons or bottom bar. Most methods therefore
// test IsViewed, and OnCreate must settle it before anything else. The own window keeps the status
// window docked under its lower edge, so whatever moves or resizes it calls DockStatusWindow
// afterwards. The take-off button's text, place and action all come from GetTakeOffRule, read anew
// from the player's state each time. SendMsg ties the controls, the saved layout and refreshes to
// these methods.
constexpr int kEquipBar = 20, kPublicSwitchId = 172;
constexpr uint32_t kStatusButtonColour = 0xEFB700;
constexpr char kEquipButtonFolder[] = "유저인터페이스\\basic_interface\\";

CPlayerStatus& EquipStatus() { return g_clientContext.PlayerStatus(); }

int CartValue() { return EquipStatus().GetCartKind(); }

// The lit picture serves both hover and pressed. Create comes last because it takes its size from
// the button's bitmap width and height, which must be known by then.
void SetButtonBitmaps(UIBitmapButton* button, const char* normal, const char* lit) {
    const std::string folder = kEquipButtonFolder;
    button->SetBitmapName(folder + normal + ".bmp", UIBitmapButton::kNormalBitmap);
    button->SetBitmapName(folder + lit + ".bmp", UIBitmapButton::kHoverBitmap);
    button->SetBitmapName(folder + lit + ".bmp", UIBitmapButton::kPressedBitmap);
    button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
}

}  // namespace

// The first match wins, so a player with both a cart and state bit 4 loses the cart first, and the
// bit's rule applies on a later press. The empty rule at the end has message 0, on which
// PlaceButtons hides the button and OnTakeOff sends nothing.
UIEquipWnd::TakeOff UIEquipWnd::GetTakeOffRule() {
    const uint32_t state = EquipStatus().m_effectState;
    if (CartValue() > 0) return {223, mode_msgs::kRemoveCart};
    if (CJobRules::IsStateBit4(state)) return {441, mode_msgs::kRemoveFalcon};
    if (CJobRules::IsStateBit5(state)) {
        const int job = g_clientContext.JobRules().GetEffectiveJob();
        // These three jobs differ only in the hover text, 2096 in place of 442; the mode message
        // is the same.
        return {job == 4082 || job == 4083 || job == 4110 ? 2096 : 442, mode_msgs::kRemoveMount};
    }
    if (CJobRules::IsStateBit19(state) || CJobRules::IsStateBit23(state) || CJobRules::IsStateBit24(state) ||
        CJobRules::IsStateBit25(state) || CJobRules::IsStateBit26(state))
        return {1463, mode_msgs::kRemoveMount};
    if (CJobRules::IsStateBit22(state)) return {1464, mode_msgs::kRemoveMount};
    return {};
}

void UIEquipWnd::OnCreate(int w, int h) {
    m_viewed = m_id == window_ids::kYourEquipWnd ? 1 : 0;
    m_previewClock = g_uiInput.Now();
    // Only the own window has the bottom bar. It makes the window 20 taller than the h passed in,
    // so the code below places controls by m_w and m_h: an h of 180 becomes 200 and puts the check
    // box at y 185.
    m_barHeight = IsViewed() ? 0 : kEquipBar;
    if (m_barHeight) Resize(w, h + m_barHeight);
    if (!IsViewed()) {
        m_publicCheck = new UICheckBox;
        m_publicCheck->Create(80, 12);
        m_publicCheck->SetBitmapsAndCaption("유저인터페이스\\checkbox_1.bmp",
                                            "유저인터페이스\\checkbox_0.bmp",
                                            GetMsgStr(msg_texts::kPublicCaptionMsg));
        m_publicCheck->m_id = kPublicSwitchId;
        m_publicCheck->m_state = g_clientContext.Options().m_showEquipOption;
        m_publicCheck->Move(m_w - 80, m_h - 15);
        AddChild(m_publicCheck);
    }
    MakeBaseButton();
    MakeCloseButton("Alt+Q", m_w);
    MakeMiniButton("Ctrl+Q", m_w);
    if (!IsViewed()) {
        m_takeOffButton = new UIBitmapButton;
        SetButtonBitmaps(m_takeOffButton, "btn_off", "btn_off");
        m_takeOffButton->m_id = kTakeOffCommand;
        AddChild(m_takeOffButton);
        m_cartButton = new UIBitmapButton;
        SetButtonBitmaps(m_cartButton, "btn_items_off", "btn_items_on");
        m_cartButton->m_id = kCartCommand;
        AddChild(m_cartButton);
        // Both buttons must exist by now, since PlaceButtons sets the hover text and position of
        // each.
        PlaceButtons();
    }
    // Taken after the resize so that it includes the bar. Rolling the window up or down and the
    // saved layout both rely on this as the unrolled height.
    m_fullHeight = m_h;
    if (!IsViewed()) {
        m_statusButton = new UITextButton;
        m_statusButton->SetTextAndStyle(GetMsgStr(msg_texts::kStatusCaptionMsg), kStatusButtonColour, 0, 12,
                                        0, 0);
        m_statusButton->Move(15, m_h - 15);
        m_statusButton->m_id = kStatusButtonCommand;
        AddChild(m_statusButton);
        // The status window is only created here; it gets its place when this window is next moved
        // or rolled.
        if (m_statusAttached) g_windowMgr.MakeWindow(window_ids::kStatusWnd);
    }
    m_tabs = new UITabControl;
    m_tabs->Create(1, 1);
    m_tabs->Move(0, 17);
    AddChild(m_tabs);
    m_tabs->Setup(1, 17, 20, true, false, false, 0, 0, 0, 0, 0, 0);
    // The order of the tabs fixes the page numbers: the first is page 0, the second page 1, as
    // m_page and kCtlTabChosen use them.
    m_tabs->AddTab(GetMsgStr(msg_texts::kOrdinaryTabMsg));
    m_tabs->AddTab(GetMsgStr(msg_texts::kSpecialTabMsg));
    m_tabs->m_curTab = 0;
}

void UIEquipWnd::PlaceButtons() {
    // OnCreate makes both buttons or neither, so the take-off button stands for the pair; in the
    // viewed window there is nothing to place.
    if (!m_takeOffButton) return;
    const TakeOff rule = GetTakeOffRule();
    m_takeOffButton->SetToolTip(rule.textMsg ? GetMsgStr(rule.textMsg) : "");
    m_cartButton->SetToolTip(CartValue() >= 1 ? GetMsgStr(msg_texts::kCartTipMsg) : "");
    // A button with nothing to do is pushed 230 pixels down, past the window's lower edge, instead
    // of being removed. With m_h 200 and the bar 20, the take-off button sits at y 140 when in use
    // and at 370 when hidden; the cart button at 120 or 350.
    const int takeOffY = m_h - m_barHeight - 40, cartY = m_h - m_barHeight - 60;
    m_takeOffButton->Move(m_w / 2 - 18, rule.modeMsg ? takeOffY : takeOffY + kButtonHiddenDrop);
    m_cartButton->Move(m_w / 2 - 14, CartValue() >= 1 ? cartY : cartY + kButtonHiddenDrop);
}

void UIEquipWnd::StoreInfo() {
    if (!m_layout) return;
    m_layout->x = m_x, m_layout->y = m_y, m_layout->w = m_w, m_layout->h = m_h;
    // The current height may be the rolled-up one, so the full height is saved beside it. A
    // difference between the two is how kMsgApplyLayout later knows the window was rolled up.
    if (int32_t* full = m_layout->Field("ORGHEIGHT")) *full = m_fullHeight;
}

void UIEquipWnd::Move(int x, int y) {
    UIFrameWnd::Move(x, y);
    DockStatusWindow();
}

// Puts the status window's top left corner at this window's lower left corner. A viewed window
// leaves it alone, as it belongs to the player's own equipment, and nothing happens while it is
// closed.
void UIEquipWnd::DockStatusWindow() {
    if (IsViewed()) return;
    UIWindow* status = g_windowMgr.GetWindow(window_ids::kStatusWnd);
    if (!status) return;
    int x = 0, y = m_h;
    ClientToScreen(&x, &y);
    // Placed exactly: the status window does not snap while it is docked.
    status->UIWindow::Move(x, y);
}

// Sets only the target alpha and the start time of the fade. The mouse handlers ask for 128 on a
// title bar press and 255 on release.
void UIEquipWnd::FadeStatusWindow(uint32_t alpha) {
    if (IsViewed()) return;
    if (UIWindow* status = g_windowMgr.GetWindow(window_ids::kStatusWnd)) {
        status->m_alphaTarget = alpha;
        status->m_fadeStartTime = g_uiInput.Now();
    }
}

void UIEquipWnd::ToggleMinimised() {
    ToggleFrameRolledUp(*this, m_fullHeight);
    // The height has just changed, so the lower edge the status window hangs from has moved too.
    DockStatusWindow();
}

void UIEquipWnd::OnTakeOff() {
    // Nothing is taken off while the player's shop window is open; a red chat line tells the
    // player to close it.
    if (g_windowMgr.GetWindow(window_ids::kMerchantItemMyShopWnd)) {
        g_windowMgr.SendMsg(window_mgr_msgs::kMgrShowChat, 0, 0, 0, 0);
        g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, GetMsgStr(msg_texts::kCloseShopMsg), 255, 0, 0);
        return;
    }
    if (const TakeOff rule = GetTakeOffRule(); rule.modeMsg) g_uiMode.SendModeMsg(rule.modeMsg, 0, 0, 0, 0);
    // The state may already differ after the message, so text and positions are worked out again;
    // later changes arrive through kMsgRefresh.
    PlaceButtons();
    Invalidate();
}

void UIEquipWnd::ToggleStatusWindow() {
    if (m_statusAttached) {
        m_statusAttached = false;
        g_windowMgr.DeleteWindow(window_ids::kStatusWnd);
    } else {
        m_statusAttached = true;
        // The window has to exist before docking, because DockStatusWindow looks it up by id.
        g_windowMgr.MakeWindow(window_ids::kStatusWnd);
        DockStatusWindow();
    }
    // The footer's picture depends on m_statusAttached, so the window must be redrawn.
    Invalidate();
}

int UIEquipWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                        intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            switch (val1) {
                case kIdCloseButton:
                    g_windowMgr.DeleteWindow(IsViewed() ? window_ids::kYourEquipWnd : window_ids::kEquipWnd);
                    return 0;
                case kIdMinimiseButton: ToggleMinimised(); return 0;
                case kPublicSwitchId:
                    // Only a request is sent. The option itself is not written here, and the next
                    // kMsgRefresh sets the box to whatever the option then holds.
                    if (!IsViewed()) g_uiMode.SendModeMsg(mode_msgs::kShowEquipment, val2, 0, 0, 0);
                    return 0;
                case kTakeOffCommand: OnTakeOff(); return 0;
                case kCartCommand:
                    // Playback leaves the cart alone: the replay decides nothing here yet.
                    if (g_windowMgr.GetWindow(window_ids::kMergeItemWnd) || g_uiReplay.IsReplayPlayback())
                        return 0;
                    // Works as a toggle: if the cart window was open it is closed and that is all;
                    // otherwise it opens, provided the player has a cart.
                    if (!g_windowMgr.DeleteWindow(window_ids::kMerchantItemWnd) && CartValue() > 0)
                        g_windowMgr.MakeWindow(window_ids::kMerchantItemWnd);
                    return 0;
                default: return 0;
            }
        case kCtlTabChosen:
            m_page = val1 == 1 ? 1 : 0;
            Invalidate();
            return 0;
        case kMsgApplyLayout: {
            m_layout = reinterpret_cast<WndInfo*>(val1);
            if (!m_layout) return 0;
            if (!m_layout->IsValid()) m_layout->Reset();
            int32_t* full = m_layout->Field("ORGHEIGHT");
            // Saved heights that differ, such as 17 against 200, mean the window was closed rolled
            // up, so the minimise command is replayed on the freshly built window. Equal heights
            // are both overwritten with the present m_h, so an outdated saved size is not carried
            // on.
            if (full && m_layout->h != *full) {
                SendMsg(this, kMsgCommand, kIdMinimiseButton, 0, 0, 0);
            } else if (full) {
                m_layout->h = *full = m_h;
            }
            // Moving comes last so that the status window docks under the final height.
            Move(m_layout->x, m_layout->y);
            return 0;
        }
        case kMsgRefresh:
            // The check box exists only in the own window, so this test also guards against a null
            // pointer.
            if (!IsViewed()) {
                m_publicCheck->m_state = g_clientContext.Options().m_showEquipOption;
                PlaceButtons();
            }
            InvalidateAll();
            return 0;
        case kCtlTreeClick:
            if (val1 == kStatusButtonCommand && !IsViewed()) ToggleStatusWindow();
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
