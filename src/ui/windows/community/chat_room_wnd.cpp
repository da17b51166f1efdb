// The chat room window's layout, drawing, room record, lines, members and size.
#include "ui/windows/community/chat_room_wnd.h"
#include "core/mode_msgs.h"
#include "ui/windows/community/chat_room_msgs.h"

#include <algorithm>
#include <cstring>

#include "context/client_context.h"
#include "context/play_wave.h"
#include "context/player_name.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "platform/fs.h"
#include "ui/controls/button.h"
#include "ui/controls/chat_edit_ctrl.h"
#include "ui/controls/chat_his_box.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/member_list_box.h"
#include "ui/controls/resizer.h"
#include "ui/controls/static_controls.h"
#include "ui/rect_info.h"
#include "ui/text_markup.h"
#include "ui/text_wrap.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"

namespace {

// Builds the chat room window's controls, places them, draws the frame and answers the messages
// that fill it. Room records, lines, member changes and sizes arrive in SendMsg and go on to the
// private methods. m_members holds the roles by name, and the list box shows them, so a removal or
// role change rebuilds the rows from the map. Grip drags and saved layouts share ResizeByGrip,
// which ends in Layout when the size changes. The controls are null until OnCreate has run, hence
// the tests before their use.
constexpr int kRoomIdLeave = 160, kRoomIdSelectName = 306;
constexpr int kRoomGripEdge = 7, kRoomGripSize = 16, kRoomInputBytes = 70, kRoomInputHeight = 16,
              kRoomTitleLineHeight = 15;
constexpr int kRoomTitleLineResizedHeight = 12, kRoomBodyTop = 17, kRoomListsBottom = 38;
constexpr uint32_t kRoomOwnerColour = 0x808000, kRoomMemberColour = 0;
constexpr int kRoomArabicService = 19;

int RoomMemberListWidth(int w) { return w * 56 / 280; }

const char* RoomTextArg(intptr_t value) {
    const char* text = reinterpret_cast<const char*>(value);
    return text ? text : "";
}

// Counts whole steps from min, not from 0, so the last step can fall short of max: a width of 512
// gives 280 + 7 * 32 = 504, and a height of 384 gives 376. Clamping first keeps the difference
// from going negative.
int RoomSnapSide(int value, int min, int max) {
    value = std::clamp(value, min, max);
    return min + (value - min) / UIChatRoomWnd::kSizeStep * UIChatRoomWnd::kSizeStep;
}

}  // namespace

// Plain char may be signed, so the bytes are compared as uint8_t: 0xB0 counts as 176 and sorts
// after 'z' (122). RelistMembers shows its rows in this order.
bool ChatRoomNameOrder::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return uint8_t(x) < uint8_t(y); });
}

UIChatRoomWnd::UIChatRoomWnd() : m_logFolder(platform::fs::CurrentDirectory()) {}

// Sizes the children from w and h, but Layout places them from m_w and m_h, so the two pairs have
// to agree by the time this runs.
void UIChatRoomWnd::OnCreate(int w, int h) {
    m_okId = kIdOk;
    m_grip = new UIResizer;
    m_grip->Create(kRoomGripSize, kRoomGripSize);
    m_grip->SetDirection(kRoomGripEdge);
    m_grip->SetBitmap("유저인터페이스\\btn_resize.bmp");
    m_grip->SetColors(kKeyColour, kKeyColour);
    AddChild(m_grip);

    m_edit = new UIChatEditCtrl;
    m_edit->Create(w - 30, kRoomInputHeight);
    m_edit->SetMaxLength(kRoomInputBytes);
    m_edit->SetBackColor(242, 242, 242);
    AddChild(m_edit);
    g_windowMgr.SetFocusEdit(m_edit);

    // The 3 pixels taken off are the two borders and the divider: at width 280 the history spans 1
    // to 221, the divider that OnDraw fills is at 222, and the list spans 223 to 278.
    const int listW = RoomMemberListWidth(w);
    m_history = new UIChatHisBox2;
    m_history->Create(0, 0, w - listW - 3, h - kRoomListsBottom, 0);
    m_history->m_id = kIdOk;
    AddChild(m_history);

    m_memberList = new UIMemberListBox;
    m_memberList->Create(0, 0, listW, h - kRoomListsBottom, 0);
    m_memberList->m_id = kIdOk;
    AddChild(m_memberList);
    m_memberList->ClearItems();

    m_closeButton = MakeCloseButton("/q", w);

    m_titleLine = new UIStaticText;
    m_titleLine->Create(w - 30, kRoomTitleLineHeight);
    m_titleLine->SetFont(0, 12);
    AddChild(m_titleLine);
    Layout();
}

// Every child where the window's size puts it.
void UIChatRoomWnd::Layout() {
    const int w = m_w, h = m_h, listW = RoomMemberListWidth(w);
    if (m_grip) m_grip->Move(w - 15, h - 15);
    if (m_edit) m_edit->Move(3, h - 18);
    if (m_history) m_history->Move(1, kRoomBodyTop);
    if (m_memberList) m_memberList->Move(w - listW - 1, kRoomBodyTop);
    if (m_closeButton) m_closeButton->Move(w - 14, 3);
    if (m_titleLine) m_titleLine->Move(9, 2);
}

void UIChatRoomWnd::OnDraw() {
    DrawTitleBar(0, "", 0);
    DrawBody(kRoomBodyTop, 0, nullptr);
    FillRect(m_w - RoomMemberListWidth(m_w) - 2, kRoomBodyTop, 1, m_h - kRoomListsBottom,
             ColorChipArgb(20, 6));
    DrawButtonBar(0, 0, 1);
}

// The inner max matters when the window is larger than the screen, since std::clamp needs its
// upper bound to be no less than the lower. On a screen 1024 wide, a window of 280 stops at x =
// 744.
void UIChatRoomWnd::Move(int x, int y) {
    UIFrameWnd::Move(x, y);
    m_x = std::clamp(m_x, 0, std::max(0, g_windowMgr.GetScreenWidth() - m_w));
    m_y = std::clamp(m_y, 0, std::max(0, g_windowMgr.GetScreenHeight() - m_h));
}

// Writes the current rectangle to the record TakeLayout was given. The window keeps a pointer to
// it, not a copy, so the record has to outlive its use here.
void UIChatRoomWnd::StoreInfo() {
    if (!m_info) return;
    m_info->x = m_x, m_info->y = m_y, m_info->w = m_w, m_info->h = m_h;
}

int UIChatRoomWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                           intptr_t val4) {
    switch (msg) {
        case kMsgEnter: return SendMsg(sender, kMsgCommand, kIdOk, 0, 0, 0);
        case kMsgPageUp:
        case kMsgPageDown:
            if (m_history && m_history->RowCount() > m_history->VisibleRows())
                m_history->SendMsg(this, msg == kMsgPageUp ? kCtlPageUpV : kCtlPageDownV, 0, 0, 0, 0);
            return 0;
        case kMsgCommand:
            switch (val1) {
                case kIdOk: SendTypedLine(); return 0;
                case kRoomIdLeave: g_uiMode.SendModeMsg(mode_msgs::kLeaveChatRoom, 0, 0, 0, 0); return 0;
                case kRoomIdSelectName: g_windowMgr.SelectOrAddListText(RoomTextArg(val2)); return 0;
                default: return 0;
            }
        case kCtlResizing:
            if (val1 == kRoomGripEdge) ResizeByGrip(int(val2), int(val3));
            return 0;
        case MsgNo(ChatRoomMsg::kRoom):
            if (val1) SetRoom(*reinterpret_cast<const ChatRoomRecord*>(val1));
            return 0;
        case MsgNo(ChatRoomMsg::kLine):
            ShowLine(reinterpret_cast<const char*>(val1), uint32_t(val2));
            return 0;
        case MsgNo(ChatRoomMsg::kClearMembers):
            m_members.clear();
            if (m_memberList) m_memberList->ClearItems();
            return 0;
        case MsgNo(ChatRoomMsg::kAddMember): AddMember(RoomTextArg(val1), int32_t(val2)); return 0;
        case MsgNo(ChatRoomMsg::kRemoveMember):
            if (m_members.erase(RoomTextArg(val1))) RelistMembers();
            return 0;
        case MsgNo(ChatRoomMsg::kSetRole):
            // Uses find rather than operator[], so a role for an unknown name doesn't create a
            // member.
            if (auto it = m_members.find(RoomTextArg(val1)); it != m_members.end())
                it->second = int32_t(val2);
            RelistMembers();
            return 0;
        case kCtlImageMenuPick: PickMenu(int(val1)); return 0;
        case kCtlMemberListRight: OpenMenu(); return 0;
        case MsgNo(ChatRoomMsg::kLayout): TakeLayout(reinterpret_cast<WndInfo*>(val1)); return 0;
        case kMsgApplyReplayState:
            if (val1 && val2 > 0) Restore(reinterpret_cast<const uint8_t*>(val1), size_t(val2));
            return 0;
        default: return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

// Stores the record before testing the title line, so m_room is current even without the control.
// The line ends in the head count, such as "(3/20)".
void UIChatRoomWnd::SetRoom(const ChatRoomRecord& room) {
    m_room = room;
    if (!m_titleLine) return;
    const std::string line = FormatMsgText(
        "%s%s (%d/%d)",
        {GetMsgStr(m_room.kind == 0 ? msg_texts::kRoomPrivateRoomMsg : msg_texts::kRoomPublicRoomMsg),
         m_room.title, m_room.current, m_room.maximum});
    m_titleLine->SetTextEllipsis(line);
    Invalidate();
}

// The markers are tried in array order and the first one found decides, wherever it stands in the
// line. The first two close a bracketed name: "(Ann)님이 입장 하였습니다." has p = 4 and gives substr(1,
// 3), "Ann". "Ann : hi" has p = 3 and gives its first three bytes. A line without a marker, or
// starting with the one found, names nobody.
std::string UIChatRoomWnd::SpeakerName(const std::string& text) {
    static const char* const kMarkers[] = {")님이 입장 하였습니다.", ")님이 퇴장 하였습니다.", " :"};
    const bool arabic = g_serviceSettings.serviceType == kRoomArabicService && g_windowMgr.IsRightToLeft();
    std::string name;
    for (size_t m = 0; m < std::size(kMarkers); ++m) {
        const size_t p = text.find(kMarkers[m]);
        if (p == std::string::npos) continue;
        if (p == 0 || p >= text.size()) break;
        const bool paren = m < 2;
        if (arabic)
            name = text.substr(paren ? p + 1 : p);
        else
            name = paren ? text.substr(1, p - 1) : text.substr(0, p);
        break;
    }
    name = std::string(ShortenText(name, kSpeakerNameBytes));
    if (name.size() > kSpeakerNameBytes) name.clear();  // one character wider than the whole field
    if (name == g_clientContext.PlayerName().GetPlayerName()) name.clear();
    return name;
}

// The name is read from the whole line before wrapping, because the marker may sit in just one
// piece while the rows all carry the name.
void UIChatRoomWnd::ShowLine(const char* text, uint32_t colour) {
    if (!text || !m_history) return;
    const std::string name = SpeakerName(text);
    std::vector<std::string> pieces;
    // The limit is an eighth of the window's width: 35 at 280, 63 at 504.
    WrapText(text, pieces, m_w * 80 / 640);
    for (const std::string& piece : pieces) m_history->AddLine(piece, colour, name);
}

// The row goes to the end of the list, while RelistMembers writes name order, so rows can change
// places at the next rebuild. Role 0, the owner, is added without the sound.
void UIChatRoomWnd::AddMember(const std::string& name, int32_t role) {
    m_members[name] = role;
    if (role != 0) PlayWave("버튼소리.wav", {0, 0, 0}, 250, 40, 1.0f);
    if (m_memberList) m_memberList->AddLine(name, role == 0 ? kRoomOwnerColour : kRoomMemberColour, "");
}

void UIChatRoomWnd::RelistMembers() {
    if (!m_memberList) return;
    m_memberList->ClearItems();
    for (const auto& [name, role] : m_members)
        m_memberList->AddLine(name, role == 0 ? kRoomOwnerColour : kRoomMemberColour, "");
}

// Snapping comes before the comparison, so a drag within one step, such as from 280 to 300,
// resizes nothing. Layout has to follow Resize because it reads m_w and m_h.
void UIChatRoomWnd::ResizeByGrip(int w, int h) {
    w = RoomSnapSide(w, kMinW, kMaxW);
    h = RoomSnapSide(h, kMinH, kMaxH);
    if (w != m_w || h != m_h) {
        Resize(w, h);
        const int listW = RoomMemberListWidth(w);
        if (m_edit) m_edit->Resize(w - 30, kRoomInputHeight);
        if (m_history) m_history->Resize(w - listW - 3, h - kRoomListsBottom);
        if (m_memberList) m_memberList->Resize(listW, h - kRoomListsBottom, 1);
        if (m_titleLine) {
            m_titleLine->Resize(w - 30, kRoomTitleLineResizedHeight);
            const std::string title = m_titleLine->GetText();
            m_titleLine->SetTextEllipsis(title);
        }
        Layout();
        Invalidate();
    }
    g_windowMgr.UpdateWindowRect(this);
}

// The index is checked against the present row count, so a negative or outdated selection gives an
// empty name.
std::string UIChatRoomWnd::SelectedName() const {
    if (!m_memberList) return {};
    const int row = m_memberList->m_selected;
    return row >= 0 && row < m_memberList->RowCount() ? m_memberList->m_rows[size_t(row)] : std::string();
}

// Passes the saved size through the grip's message so that it is limited and snapped alike: 500 by
// 200 becomes 472 by 184. Move follows, since its clamping depends on the window's size. A null
// record detaches the old one, after which StoreInfo does nothing.
void UIChatRoomWnd::TakeLayout(WndInfo* info) {
    m_info = info;
    if (!info) return;
    if (!info->IsValid()) info->Reset();
    SendMsg(nullptr, kCtlResizing, kRoomGripEdge, info->w, info->h, 0);
    Move(info->x, info->y);
}
