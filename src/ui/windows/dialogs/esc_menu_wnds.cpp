// The Esc menu and the restart choice box: their buttons, modes and the requests they send.
#include "ui/windows/dialogs/esc_menu_wnds.h"
#include "core/mode_msgs.h"

#include <string>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/map_properties.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/inventory_item.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_world_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// The window manager makes no window for this id; the command toggles it all the same.
constexpr int kEmMapListId = 258;
// EscMenuMode looks for this item among the player's things and for this state among the active
// ones; either can lead to mode 2.
constexpr int kEmReturnItem = 7621, kEmReturnState = 580;
constexpr int kEmMapListCommand = 415;
// Buttons the current mode does not use are moved to (-100, -100), outside the window, and stay
// alive there.
constexpr int kEmParked = -100, kEmButtonX = 29, kEmButtonStep = 23;
constexpr char kEmUi[] = "유저인터페이스\\";

// Slot order of the menu's buttons: picture name and id.
struct EmEscButton {
    const char* name;
    int id;
};
// Slots 0 to 5 are the rows of mode 0 from top to bottom; slots 6 and 7 appear in the other modes.
// EmEscSlot indexes this table, so a change of order here must be made there too.
constexpr EmEscButton kEmEscButtons[UIEscOptionWnd::kButtons] = {
    {"esc_01", 330}, {"esc_06", 327}, {"esc_07", 328}, {"esc_08", 329},
    {"esc_09", 210}, {"esc_02", 144}, {"esc_05", 312}, {"esc_10", 331}};
enum EmEscSlot { kEmSlotMove = 7, kEmSlotClose = 5, kEmSlotReturn = 6 };

void EmRequest(int request, int value = 0) { g_uiMode.SendModeMsg(request, value, 0, 0, 0); }

// DeleteWindow's result tells whether there was a window to close; one is made only when there was
// none.
void EmToggle(int id) {
    if (!g_windowMgr.DeleteWindow(id)) g_windowMgr.MakeWindow(id);
}

// Each suffix is put after the stem, so esc_01 gives esc_01a.bmp, esc_01b.bmp and esc_01c.bmp; the
// fourth look stays empty.
UIBitmapButton* EmAddLookButton(UIWindow* parent, const std::string& stem, const char* (&suffixes)[3], int id,
                                int x, int y) {
    const std::string names[4] = {stem + suffixes[0], stem + suffixes[1], stem + suffixes[2], ""};
    return AddButtonWithLooks(parent, names, id, x, y);
}

}  // namespace

int EscMenuMode() {
    if (!g_uiWorld.IsOwnCharacterDown()) return 0;
    const CClientContext& context = g_clientContext;
    const int* rules = context.MapProperties().m_mapRuleFlags;
    const bool freeMap = rules[0] == 0 && rules[1] == 0 && rules[2] == 0;
    const bool hasItem =
        context.ItemLists().FindInventoryItemById(kEmReturnItem, false).GetItemId() == kEmReturnItem;
    // The condition covers the whole or-expression. The item counts only where the map's first
    // three rule flags are 0, while the state gives 2 on any map: with the item, rules[1] set and
    // no state the result is 1.
    return (hasItem && freeMap) || context.PlayerStatus().HasActiveStatus(kEmReturnState) ? 2 : 1;
}

UIEscOptionWnd::UIEscOptionWnd() : m_mode(EscMenuMode()) {}

// All eight buttons are made whatever the mode, because LayoutButtons moves each of them without a
// null check. It therefore has to come after the loop.
void UIEscOptionWnd::OnCreate(int, int) {
    const char* suffixes[3] = {"a.bmp", "b.bmp", "c.bmp"};
    for (int k = 0; k < kButtons; ++k)
        m_buttons[size_t(k)] = EmAddLookButton(this, std::string(kEmUi) + kEmEscButtons[k].name, suffixes,
                                               kEmEscButtons[k].id, kEmParked, kEmParked);
    LayoutButtons();
}

// Parks every button first, so that none from an earlier mode stays visible, then places the
// mode's own rows and fits the height. Row r lies at title height + 5 + 23 * r: with a title of 17
// the six rows of mode 0 run from 22 to 137 and the window is 162 high. The added heights are 23
// per row plus 7, so a new row needs 23 more.
void UIEscOptionWnd::LayoutButtons() {
    for (UIBitmapButton* button : m_buttons) button->Move(kEmParked, kEmParked);
    const int t = m_titleHeight;
    auto place = [this, t](int slot, int row) {
        m_buttons[size_t(slot)]->Move(kEmButtonX, t + 5 + kEmButtonStep * row);
    };
    switch (m_mode) {
        case 0:
            for (int k = 0; k <= kEmSlotClose; ++k) place(k, k);
            Resize(m_w, t + 145);
            break;
        case 1:
            place(kEmSlotMove, 0);
            place(kEmSlotClose, 1);
            Resize(m_w, t + 53);
            break;
        default:
            place(kEmSlotReturn, 0);
            place(kEmSlotMove, 1);
            place(kEmSlotClose, 2);
            Resize(m_w, t + 76);
            break;
    }
}

void UIEscOptionWnd::OnDraw() {
    // A later LayoutButtons call works with the height measured here; the one in OnCreate uses the
    // member's initial 17.
    m_titleHeight = DrawTitleBar(1, GetMsgStr(msg_texts::kEmMsgTitle), 0);
    DrawBody(m_titleHeight, 0, nullptr);
}

// Takes the ids of kEmEscButtons and also 415, which none of the menu's buttons carries. The cases
// for other windows leave the menu open; an unknown id does nothing.
void UIEscOptionWnd::RunButton(int id) {
    switch (id) {
        case 330:
            EmRequest(mode_msgs::kRestart, 1);
            g_windowMgr.DeleteWindow(window_ids::kEscOptionWnd);
            g_windowMgr.DeleteWindow(window_ids::kSeekPartyWnd);
            break;
        case 327: EmToggle(window_ids::kDetailLevelWnd); break;
        case 328: EmToggle(window_ids::kOptionWnd); break;
        case 329: EmToggle(window_ids::kHotKeyWnd); break;
        case 210:
            // The request uses no member, so it can follow the deletion of this window.
            g_windowMgr.DeleteWindow(window_ids::kEscOptionWnd);
            EmRequest(mode_msgs::kDisconnectAsked);
            break;
        case 144: g_windowMgr.DeleteWindow(window_ids::kEscOptionWnd); break;
        case 312:
            EmRequest(mode_msgs::kReturnItem);
            g_windowMgr.DeleteWindow(window_ids::kEscOptionWnd);
            break;
        case 331:
            // Any answer but the first leaves the menu open and sends nothing.
            if (g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kEmMsgMoveQuestion), 2, 1, 0, 0, "메시지", 280,
                                     120) == kIdAnswerA) {
                EmRequest(mode_msgs::kRestart, 0);
                g_windowMgr.DeleteWindow(window_ids::kEscOptionWnd);
            }
            break;
        case kEmMapListCommand: EmToggle(kEmMapListId); break;
        default: break;
    }
}

int UIEscOptionWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                            intptr_t val4) {
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    RunButton(int(val1));
    return 0;
}

namespace {

struct EmRebirthButton {
    const char* name;
    int id, y;
};
// The y values are fixed, unlike the Esc menu's rows: the first four are 23 apart and the last,
// which only closes the box, is set off by 28.
constexpr EmRebirthButton kEmRebirthButtons[] = {
    {"esc_05", 312, 22}, {"esc_04", 179, 45}, {"esc_01", 211, 68}, {"esc_03", 210, 91}, {"esc_02", 144, 119}};
constexpr int kEmRebirthOkId = 211;

}  // namespace

UIRebirthWnd::UIRebirthWnd() { m_okId = kEmRebirthOkId; }

void UIRebirthWnd::OnCreate(int, int) {
    const char* suffixes[3] = {"a.bmp", "b.bmp", "c.bmp"};
    for (const EmRebirthButton& button : kEmRebirthButtons)
        EmAddLookButton(this, std::string(kEmUi) + button.name, suffixes, button.id, kEmButtonX, button.y);
}

void UIRebirthWnd::OnDraw() {
    DrawBitmap(0, 0, LoadUIBitmap((std::string(kEmUi) + "win_msgbox1.bmp").c_str()), 0);
}

// A case that breaks out of the switch sends its request and then shares the deletion at the end.
// 210 deletes the box before its request and returns, so the deletion does not run twice; an
// unknown id returns with the box still open.
int UIRebirthWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    switch (val1) {
        case 312: EmRequest(mode_msgs::kReturnItem); break;
        case 179: EmRequest(mode_msgs::kRestart, 0); break;
        case 211: EmRequest(mode_msgs::kRestart, 1); break;
        case 210:
            g_windowMgr.DeleteWindow(window_ids::kRebirthWnd);
            EmRequest(mode_msgs::kDisconnectAsked);
            return 0;
        case 144: break;
        default: return 0;
    }
    g_windowMgr.DeleteWindow(window_ids::kRebirthWnd);
    return 0;
}
