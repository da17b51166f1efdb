// The notifiers' buttons and what their clicks open or request.
#include "ui/windows/notify/notifier_wnds.h"

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "ui/controls/button.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Gives small windows a single picture button and turns its click into opening another window or
// sending a mode message. Each OnCreate picks the pictures and calls AddNotifierButton; the click
// returns as a command to UINotifierWnd::SendMsg, which calls the subclass's OnNotifierClick.
constexpr char kNotifierFolder[] = "유저인터페이스\\basic_interface\\";
// A minimised frame keeps only its title bar.
constexpr int kNotifierMinimisedHeight = 17;

// The stem "lv_up" with the suffix "_off" gives the folder followed by "lv_up_off.bmp".
std::string NotifierPicture(const char* stem, const char* suffix) {
    return std::string(kNotifierFolder) + stem + suffix + ".bmp";
}

void NotifierOpenAtFront(int id) { g_windowMgr.BringToFront(g_windowMgr.MakeWindow(id)); }

}  // namespace

int UINotifierWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                           intptr_t val4) {
    switch (msg) {
        case kMsgEnter:
        // Calls UIWindow directly, so UIFrameWnd's own handling of these two is skipped.
        case kMsgCancel: return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
        case kMsgCommand:
            if (val1 == kIdNotifierButton) OnNotifierClick();
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UINotifierWnd::AddNotifierButton(const std::string& normal, const std::string& pressed) {
    auto* button = new UIBitmapButton;
    button->SetBitmapName(normal, UIBitmapButton::kNormalBitmap);
    button->SetBitmapName(normal, UIBitmapButton::kHoverBitmap);
    button->SetBitmapName(pressed, UIBitmapButton::kPressedBitmap);
    // The size comes from the button's bitmap fields, so the pictures have to be set before this
    // call.
    button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
    button->Move(0, 0);
    // SendMsg compares the command's val1 with this id; with another id the click would be
    // swallowed.
    button->m_id = kIdNotifierButton;
    AddChild(button);
}

void UINotifyLevelUpWnd::OnCreate(int, int) {
    AddNotifierButton(NotifierPicture("lv_up", "_off"), NotifierPicture("lv_up", "_on"));
}

void UINotifyLevelUpWnd::OnNotifierClick() {
    UIWindow* equip = g_windowMgr.MakeWindow(window_ids::kEquipWnd);
    if (!equip) return;
    // The minimise command is sent only at the title bar's height, since here it serves to restore
    // the window.
    if (equip->m_h == kNotifierMinimisedHeight)
        equip->SendMsg(nullptr, kMsgCommand, kIdMinimiseButton, 0, 0, 0);
    g_windowMgr.BringToFront(equip);
}

// OnCreate is inherited, so this notifier shows the same "lv_up" pictures as the base level-up
// one.
void UINotifyJobLevelUpWnd::OnNotifierClick() { NotifierOpenAtFront(window_ids::kSkillListWnd); }

void UINotifyQuestWnd::OnCreate(int, int) {
    AddNotifierButton(NotifierPicture("quest", "_off"), NotifierPicture("quest", "_on"));
}

void UINotifyQuestWnd::OnNotifierClick() { NotifierOpenAtFront(window_ids::kNewQuestWnd); }

void UInCash_CallWnd::OnCreate(int, int) {
    const std::string picture = NotifierPicture("NC_CashShop", "");
    AddNotifierButton(picture, picture);
}

void UInCash_CallWnd::OnNotifierClick() {
    // Either shop window being open is enough to ignore the click.
    if (g_windowMgr.GetWindow(window_ids::kItemShopWnd) || g_windowMgr.GetWindow(window_ids::kCashShopWnd))
        return;
    g_uiMode.SendModeMsg(mode_msgs::kOpenCashShop, 0, 0, 0, 0);
}

void UInQuest_CallWnd::OnCreate(int, int) {
    const std::string picture = NotifierPicture("nc_quest_On", "");
    AddNotifierButton(picture, picture);
}

void UInQuest_CallWnd::OnNotifierClick() {
    // A quest window already open is left as it is, not brought to the front as UINotifyQuestWnd
    // does.
    if (!g_windowMgr.GetWindow(window_ids::kNewQuestWnd)) g_windowMgr.MakeWindow(window_ids::kNewQuestWnd);
}
