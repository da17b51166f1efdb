// The automatic reply's editor and the chat-ban list with its operator commands.
#include "ui/windows/dialogs/chat_tool_wnds.h"

#include <cstring>
#include <string>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/game_option_flags.h"
#include "context/player_status.h"
#include "context/prohibition_log.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/dialogs/chat_ban_count.h"
#include "ui/windows/dialogs/combo_box_wnd.h"
#include "ui/windows/dialogs/prohibit_list_msgs.h"

namespace {

// Two windows that work on the shared client context. The editor loads the stored automatic reply
// into its edit control when created and writes it back when OK is pressed. The ban list holds
// just an account id and the last seen size of the prohibition log, and filters its rows out of
// that log at each draw. Its command button opens a combo popup aimed back at the list window; the
// picked row returns as a message, and Pick checks the operator lists before it opens a count
// window or sends a mode message.
constexpr int kAutoMessageBytes = 100;
constexpr uint32_t kAutoMessageSetColour = 0x64FFFF;
constexpr int kProhibitIdCommands = 227;
constexpr int kProhibitPicks = 3, kProhibitPopupW = 130, kProhibitPopupH = 48;
constexpr int kProhibitLineHeight = 18;
constexpr int kProhibitShortenAll = 30000;
constexpr char kToolFolder[] = "유저인터페이스\\";
constexpr char kToolBasicFolder[] = "유저인터페이스\\basic_interface\\";

// A name field of a record read from a file that anyone may change: no further than its size.
std::string FieldText(const char (&field)[32]) { return std::string(field, strnlen(field, sizeof field)); }

// A list function that is not set counts as "not on the list", so the command behind it is
// refused.
bool OwnAccountIs(bool (*list)(uint32_t accountId)) {
    return list && list(g_clientContext.PlayerStatus().m_accountId);
}

}  // namespace

void UIAutoMessageWnd::OnCreate(int w, int h) {
    m_edit = new UIEditCtrl;
    m_edit->Create(w - 77, 16);
    m_edit->Move(15, 22);
    m_edit->SetMaxLength(kAutoMessageBytes);
    m_edit->SetBackColor(232, 232, 232);
    AddChild(m_edit);
    // The stored reply must be in the control before SelectAll below, or the selection would not
    // cover it.
    m_edit->SetText(g_clientContext.GameOptionFlags().m_autoReplyText.c_str());
    g_windowMgr.SetFocusEdit(m_edit);
    m_edit->SelectAll();
    AddBitmapButton(this, std::string(kToolFolder) + "btn_ok", kIdOk, w - 55, h - 32);
    m_okId = kIdOk;
}

void UIAutoMessageWnd::OnDraw() {
    DrawSysBox(0, 0, 0, 0);
    TextOut(15, 6, GetMsgStr(msg_texts::kAutoMessageAskMsg), 0, 0, 12, 0);
}

int UIAutoMessageWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    // This class handles OK's command alone; other commands and messages go to the frame, and the
    // stored reply is not written here.
    if (msg != kMsgCommand || val1 != kIdOk) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    if (m_edit) g_clientContext.GameOptionFlags().m_autoReplyText = m_edit->GetText();
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, GetMsgStr(msg_texts::kAutoMessageSetMsg),
                         kAutoMessageSetColour, 0, 0);
    g_windowMgr.RestoreFocus();
    // Comes last because the window deleted is this one: m_edit has been read by now and no member
    // is used afterwards.
    g_windowMgr.DeleteWindow(window_ids::kAutoMessageWnd);
    return 0;
}

void UIProhibitListWnd::OnCreate(int w, int) {
    MakeCloseButton(nullptr, w);
    // A button without a picture over the area at (350, 59). It shares its id with the bitmap
    // button below, so both open the same command popup.
    auto* hidden = new UINoneVisibleButton;
    hidden->Create(120, 18);
    hidden->Move(350, 59);
    hidden->m_id = kProhibitIdCommands;
    AddChild(hidden);
    const std::string basic = kToolBasicFolder;
    const std::string looks[4] = {basic + "txtbox_btn_a.bmp", basic + "txtbox_btn_b.bmp",
                                  basic + "txtbox_btn_c.bmp", ""};
    if (UIBitmapButton* button = AddButtonWithLooks(this, looks, kProhibitIdCommands, 0, 44)) {
        // The button's width is known after its creation, hence the second placing: the right edge
        // is pinned at x = 270, so a button 60 wide starts at 210.
        button->Move(270 - button->m_w, 44);
        button->m_caption = "Command";
    }
}

// Compares the size of the whole log, not of the filtered rows, so a new record for another
// account also causes a redraw. A log whose size stays the same causes none.
void UIProhibitListWnd::OnProcess() {
    const int count = int(g_clientContext.ProhibitionLog().m_prohibitionLog.size());
    if (count == m_recordCount) return;
    m_recordCount = count;
    Invalidate();
}

void UIProhibitListWnd::OnDraw() {
    const int top = DrawTitleBar(0, GetMsgStr(msg_texts::kProhibitTitleMsg), 0);
    DrawBody(top, 0, nullptr);
    CBitmapRes* leftCorner = LoadUIBitmap((std::string(kToolFolder) + "sysboxs_ld.bmp").c_str());
    CBitmapRes* rightCorner = LoadUIBitmap((std::string(kToolFolder) + "sysboxs_rd.bmp").c_str());
    // The corners go on after the body so that they lie over it, set flush with the bottom edge by
    // their own heights.
    DrawBitmap(0, m_h - BitmapHeight(leftCorner), leftCorner, 0);
    DrawBitmap(m_w - BitmapWidth(rightCorner), m_h - BitmapHeight(rightCorner), rightCorner, 0);
    int shown = 0;
    for (const ProhibitionLogEntry* entry : ShownRecords()) {
        // The heading is taken from the first record shown, since all of them share the account
        // and the server. With no matching record neither heading nor rows are drawn.
        if (shown == 0) {
            const std::string who = FormatMsgText("AID : %d        CharacterName : %s",
                                                  {int(entry->targetId), FieldText(entry->targetName)});
            TextOut(10, 25, who.c_str(), 0, 0, 12, 0);
            const std::string server = FormatMsgText("ServerName : %s", {FieldText(entry->worldName)});
            TextOut(10, 41, server.c_str(), 0, 0, 12, 0);
        }
        // Both values are packed. The date has the year in its upper 16 bits, then a byte each for
        // month and day; the time has hour, minute and second in its low three bytes, so
        // 0x00173B0A reads 23, 59, 10.
        const uint32_t date = entry->date, time = entry->time;
        const std::string line =
            FormatMsgText("ProhibitTime : %d분   LogTime : %d년 %d월 %d일   %d시 %d분 %d초",
                          {int(entry->minutes), int(date >> 16), int(date >> 8 & 0xFF), int(date & 0xFF),
                           int(time >> 16 & 0xFF), int(time >> 8 & 0xFF), int(time & 0xFF)});
        TextOut(10, 65 + kProhibitLineHeight * shown, line.c_str(), 0, 0, 12, 0);
        ++shown;
    }
}

// Returns pointers into the log itself, not copies: use them before the log changes and do not
// store them. OnDraw asks for a new list each time for that reason.
std::vector<const ProhibitionLogEntry*> UIProhibitListWnd::ShownRecords() const {
    const CProhibitionLog& log = g_clientContext.ProhibitionLog();
    std::vector<const ProhibitionLogEntry*> shown;
    for (const ProhibitionLogEntry& entry : log.m_prohibitionLog)
        if (entry.targetId == m_accountId && CProhibitionLog::WorldName() == FieldText(entry.worldName))
            shown.push_back(&entry);
    return shown;
}

// Unlike the editor, this window answers unhandled messages with 0 itself and passes nothing on to
// UIFrameWnd.
int UIProhibitListWnd::SendMsg(UIWindow*, int msg, intptr_t val1, intptr_t, intptr_t, intptr_t) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdCloseButton) g_windowMgr.DeleteWindow(window_ids::kProhibitListWnd);
            if (val1 == kProhibitIdCommands) OpenCommands();
            return 0;
        case MsgNo(ProhibitListMsg::kSetAccount): m_accountId = uint32_t(val1); return 0;
        case kCtlComboPick: Pick(int(val1)); return 0;
        default: return 0;
    }
}

void UIProhibitListWnd::OpenCommands() {
    UIWindow* popup = g_windowMgr.MakeWindow(window_ids::kComboBoxWnd);
    if (!popup) return;
    if (auto* combo = dynamic_cast<UIComboBoxWnd*>(popup)) combo->SetOwner(this);
    // The row's index is what Pick receives, so these texts must stand in the order of Pick's
    // cases, and their message numbers must follow one another.
    for (int i = 0; i < kProhibitPicks; ++i)
        popup->SendText(nullptr, kCtlAddRow, GetMsgStr(msg_texts::kProhibitFirstPickMsg + i), 0, 0, 0);
    popup->SendMsg(nullptr, kCtlSelectRow, 0, 0, 0, 0);
    popup->Resize(kProhibitPopupW, kProhibitPopupH);
    popup->SendMsg(nullptr, kCtlSetTarget, window_ids::kProhibitListWnd, 0, 0, 0);
    // Starts as a point in this window and is turned into screen coordinates for Move. At 130 wide
    // the popup covers x 160 to 290, level with the command button's top at 44.
    int x = 160, y = 44;
    ClientToScreen(&x, &y);
    popup->Move(x, y);
}

// Each pick only for the player's own account on the operator list it needs.
void UIProhibitListWnd::Pick(int pick) {
    // The lists are asked at the moment of the pick, not when the popup opens. A pick that fails
    // its check, or a number outside 0 to 2, does nothing.
    const CContextOwners& owners = g_clientContext.Owners();
    switch (pick) {
        case 0:
            if (OwnAccountIs(owners.isYellowAid)) OpenChatBanCount(mode_msgs::kLengthenChatBan);
            break;
        case 1:
            // Sends the same mode message as the last pick, but at once and with the fixed 30000
            // in place of a number typed into a count window.
            if (OwnAccountIs(owners.isAdminAid))
                g_uiMode.SendModeMsg(mode_msgs::kShortenChatBan, kProhibitShortenAll, 0, 0, 0);
            break;
        case 2:
            if (OwnAccountIs(owners.isAdminAid)) OpenChatBanCount(mode_msgs::kShortenChatBan);
            break;
        default: break;
    }
}
