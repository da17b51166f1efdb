// The chat room creation and settings windows: their controls, checks, drop-down lists and the
// record they send.
#include "ui/windows/community/chat_room_make_wnd.h"

#include <algorithm>
#include <cstring>

#include "context/client_context.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/chat_room_record.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_text_port.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/community/chat_room_msgs.h"
#include "ui/windows/dialogs/combo_box_wnd.h"

namespace {

// Runs the form for creating a chat room and the variant that changes an existing one. OnCreate
// builds the controls, and the members m_limit, m_type and m_privacy hold the choices that are not
// read from an edit. A list button opens a popup through OpenDropDown, which notes the list in
// m_openList so that Pick can tell which choice the answer belongs to. Submit checks the input,
// sends a room record and closes the window. The changing window shares all this and adds a
// message that fills the form from a room's record.
constexpr int kRoomFormPrivateMsg = 200, kRoomFormPublicMsg = 201;
constexpr int kRoomFormNoTitleMsg = 13, kRoomFormBadWordMsg = 14, kRoomFormNoPasswordMsg = 15,
              kRoomFormShortPasswordMsg = 16, kRoomFormEnglishOnlyMsg = 190;
constexpr int kRoomFormNoRoomState = 29;
constexpr int kRoomFormIdLimitList = 187, kRoomFormIdTypeList = 188;
constexpr int kRoomFormTitleBytes = 36, kRoomFormPasswordBytes = 8, kRoomFormShortPassword = 3;
constexpr int kRoomFormPopupWidth = 74, kRoomFormPopupRow = 16, kRoomFormPopupMaxHeight = 48;
constexpr int kRoomFormStartLimit = 20;
constexpr uint32_t kRoomFormRedLineColour = 0x0000FF;
constexpr char kButtonFolder[] = "유저인터페이스\\";
constexpr char kBasicFolder[] = "유저인터페이스\\basic_interface\\";

// True when the player's active statuses include the id.
bool RoomFormHasState(int32_t id) {
    const auto& statuses = g_clientContext.PlayerStatus().m_activeStatuses;
    return std::any_of(statuses.begin(), statuses.end(), [id](const ActiveStatus& s) { return s.id == id; });
}

UIEditCtrl* RoomFormAddEdit(UIWindow* window, int w, int x, int y, int maxBytes) {
    auto* edit = new UIEditCtrl;
    edit->Create(w, 16);
    edit->Move(x, y);
    edit->SetMaxLength(maxBytes);
    edit->SetBackColor(242, 242, 242);
    window->AddChild(edit);
    return edit;
}

UIStaticText* RoomFormAddLabel(UIWindow* window, int x, int y, const std::string& text) {
    auto* label = new UIStaticText;
    label->Create(68, 14);
    label->Move(x, y);
    label->m_isOpaque = 1;
    label->m_backRed = label->m_backGreen = label->m_backBlue = 242;
    window->AddChild(label);
    label->SetText(text, 0);
    return label;
}

// The three pictures are set before Create because the button takes its size from the bitmap width
// and height.
void RoomFormAddListButton(UIWindow* window, int id, int x, int y) {
    const std::string folder = kBasicFolder;
    auto* button = new UIBitmapButton;
    button->SetBitmapName(folder + "txtbox_btn_a.bmp", UIBitmapButton::kNormalBitmap);
    button->SetBitmapName(folder + "txtbox_btn_b.bmp", UIBitmapButton::kHoverBitmap);
    button->SetBitmapName(folder + "txtbox_btn_c.bmp", UIBitmapButton::kPressedBitmap);
    button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
    button->Move(x, y);
    button->m_id = id;
    window->AddChild(button);
}

// The refusals of Submit all go through this one box, whose size and caption are fixed here.
void RoomFormShowBox(int msgId) { g_windowMgr.ErrorMsg(GetMsgStr(msgId), 0, 1, 0, 0, "메시지", 280, 120); }

}  // namespace

// Labels and values are filled side by side and must stay equally long and in the same order, as
// Pick and Fill use one index for both.
UIChatRoomMakeWnd::UIChatRoomMakeWnd() : m_caption(GetMsgStr(msg_texts::kRoomFormMakeCaptionMsg)) {
    m_typeLabels.emplace_back(GetMsgStr(msg_texts::kRoomFormTypeMsg));
    m_typeValues.push_back(0);
    for (int n : {2, 3, 5, 10, 15, 20}) {
        m_limitLabels.push_back(std::to_string(n) + " " + GetMsgStr(msg_texts::kRoomFormPlacesMsg));
        m_limitValues.push_back(n);
    }
}

// The base constructor has already run and filled the lists, so only the caption is replaced.
UIChatRoomChangeWnd::UIChatRoomChangeWnd() { m_caption = GetMsgStr(msg_texts::kRoomFormChangeCaptionMsg); }

void UIChatRoomMakeWnd::OnCreate(int w, int) {
    m_limit = kRoomFormStartLimit;
    m_type = 0;
    // With this status the player gets a red chat line instead of a form. The window is deleted
    // before any control is made, and the return must follow at once because nothing may touch the
    // window afterwards.
    if (RoomFormHasState(kRoomFormNoRoomState)) {
        g_windowMgr.SendMsg(window_mgr_msgs::kMgrChatLine,
                            reinterpret_cast<intptr_t>(GetMsgStr(msg_texts::kRoomFormRefusedMsg)),
                            kRoomFormRedLineColour, 0, 0);
        g_windowMgr.DeleteWindow(OwnId());
        return;
    }
    m_closeButton = MakeCloseButton("Alt+C", w);
    const std::string folder = kButtonFolder;
    AddBitmapButton(this, folder + "btn_ok", kIdOk, 189, 96);
    AddBitmapButton(this, folder + "btn_cancel", kIdCancel, 234, 96);
    m_okId = kIdOk;
    RoomFormAddListButton(this, kRoomFormIdLimitList, 119, 46);
    RoomFormAddListButton(this, kRoomFormIdTypeList, 256, 46);
    m_titleEdit = RoomFormAddEdit(this, 228, 45, 24, kRoomFormTitleBytes);
    g_windowMgr.SetFocusEdit(m_titleEdit);
    m_passwordEdit = RoomFormAddEdit(this, 90, 182, 70, kRoomFormPasswordBytes);
    // Typed characters are shown as asterisks; GetText in Submit supplies the password that is
    // sent.
    m_passwordEdit->m_passwordChar = '*';
    // The order matters: position 0 is public and 1 is private, the same numbers that m_privacy
    // holds.
    const struct {
        int w, x, captionMsg;
    } radios[2] = {{40, 44, kRoomFormPublicMsg}, {52, 84, kRoomFormPrivateMsg}};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new UIRadioBtn;
        radio->Create(radios[i].w, 12);
        radio->Move(radios[i].x, 70);
        radio->SetCaption(GetMsgStr(radios[i].captionMsg));
        AddChild(radio);
        m_radios[i] = radio;
    }
    // Called after the loop, since it sends a state to both radio buttons.
    SelectRadio(0);
    // The last limit label belongs to 20, which matches the starting limit set above. A new entry
    // at the end of the list would need both changed.
    m_limitLabel = RoomFormAddLabel(this, 48, 49, m_limitLabels.back());
    m_typeLabel = RoomFormAddLabel(this, 187, 49, m_typeLabels.front());
}

void UIChatRoomMakeWnd::OnDraw() {
    if (CBitmapRes* bar = LoadUIBitmap((std::string(kBasicFolder) + "titlebar_fix.bmp").c_str()))
        DrawBitmap(0, 0, bar, 0);
    if (CBitmapRes* body = LoadUIBitmap((std::string(kBasicFolder) + "chatwin0_bg.bmp").c_str()))
        DrawBitmap(0, 17, body, 0);
    // The white caption lies one pixel right of and below the black one, so it has to be drawn
    // first to show as an edge.
    TextOut(9, 4, m_caption.c_str(), 0, 0, 12, 0xFFFFFF);
    TextOut(8, 3, m_caption.c_str(), 0, 0, 12, 0);
}

int UIChatRoomMakeWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                               intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            switch (val1) {
                case kIdOk: Submit(); return 0;
                case kIdCancel:
                case kIdCloseButton: g_windowMgr.DeleteWindow(OwnId()); return 0;
                case kIdRadioButton:
                    // The position of the sending button becomes the choice; a sender that is
                    // neither button changes nothing.
                    for (int i = 0; i < 2; ++i)
                        if (sender && sender == m_radios[i]) SelectRadio(i);
                    return 0;
                case kRoomFormIdLimitList: OpenDropDown(0); return 0;
                case kRoomFormIdTypeList: OpenDropDown(1); return 0;
                default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
            }
        // The popup's answer carries only a row position; m_openList says which list it belongs
        // to.
        case kCtlComboPick: Pick(int(val1)); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

int UIChatRoomChangeWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                 intptr_t val4) {
    if (msg == MsgNo(ChatRoomFormMsg::kRoom)) {
        // A null record leaves the form as it is, and the message still counts as handled.
        if (val1) Fill(*reinterpret_cast<const ChatRoomRecord*>(val1));
        return 0;
    }
    return UIChatRoomMakeWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}

// Records the choice and sends each button its state, so that exactly one of the two is told to be
// on.
void UIChatRoomMakeWnd::SelectRadio(int position) {
    m_privacy = position;
    for (int i = 0; i < 2; ++i)
        if (m_radios[i]) m_radios[i]->SendMsg(this, kCtlSetState, i == position ? 1 : 0, 0, 0, 0);
}

// The checks stop at the first failure, show its message and leave the form open with its text.
// The order is empty title, filtered words, characters outside ASCII when the service type is 1,
// then the password.
void UIChatRoomMakeWnd::Submit() {
    if (!m_titleEdit || !m_passwordEdit) return;
    const std::string title = m_titleEdit->GetText();
    const std::string password = m_passwordEdit->GetText();
    if (title.empty()) return RoomFormShowBox(kRoomFormNoTitleMsg);
    if (!g_uiText.IsTextClean(title)) return RoomFormShowBox(kRoomFormBadWordMsg);
    if (g_serviceSettings.serviceType == 1 && !CPartyFriends::IsAsciiOnly(title.c_str()))
        return RoomFormShowBox(kRoomFormEnglishOnlyMsg);
    // Only a private room needs a password, and it must have at least 4 characters: "abc" has 3
    // and is refused as too short, while an empty one gets its own message.
    if (m_privacy == 1 && password.size() <= size_t(kRoomFormShortPassword))
        return RoomFormShowBox(password.empty() ? kRoomFormNoPasswordMsg : kRoomFormShortPasswordMsg);
    // The record's kind is the reverse of m_privacy: public (0) is sent as 1 and private (1) as 0.
    // Fill turns it back.
    const ChatRoomRecord room{title, password, m_privacy == 0 ? 1 : 0, 0, m_limit, -1};
    // The record is a local variable, so the pointer is good only until this function returns; a
    // receiver that needs the data longer has to copy it.
    g_uiMode.SendModeMsg(Request(), reinterpret_cast<intptr_t>(&room), 0, 0, 0);
    g_windowMgr.DeleteWindow(OwnId());
}

// Any combo popup still open is deleted first, so this list starts with no rows left from another
// one.
void UIChatRoomMakeWnd::OpenDropDown(int list) {
    g_windowMgr.DeleteWindow(window_ids::kComboBoxWnd);
    UIWindow* popup = g_windowMgr.MakeWindow(window_ids::kComboBoxWnd);
    if (!popup) return;
    if (auto* combo = dynamic_cast<UIComboBoxWnd*>(popup)) combo->SetOwner(this);
    // Must be set before an answer can arrive, as Pick relies on it to choose between limit and
    // type.
    m_openList = list;
    const std::vector<std::string>& texts = list == 0 ? m_limitLabels : m_typeLabels;
    // Rows are added in list order, so the row number that comes back is the index into labels and
    // values.
    for (const std::string& text : texts) popup->SendText(nullptr, kCtlAddRow, text.c_str(), 0, 0, 0);
    popup->SendMsg(nullptr, kCtlSelectRow, 0, 0, 0, 0);
    // The height follows the row count up to 48 pixels, which is three rows: six limits would need
    // 96 and get 48, while the single type gets 16.
    popup->Resize(kRoomFormPopupWidth,
                  std::min(kRoomFormPopupRow * int(texts.size()), kRoomFormPopupMaxHeight));
    popup->SendMsg(nullptr, kCtlSetTarget, OwnId(), 0, 0, 0);
    // List 0 opens at x 44 and list 1 at 44 + 137 = 181, just below their fields. ClientToScreen
    // changes both numbers in place from window to screen coordinates before the move.
    int x = 44 + 137 * list, y = 64;
    ClientToScreen(&x, &y);
    popup->Move(x + 1, y);
}

void UIChatRoomMakeWnd::Pick(int position) {
    const bool limits = m_openList == 0;
    const std::vector<std::string>& texts = limits ? m_limitLabels : m_typeLabels;
    const std::vector<int32_t>& values = limits ? m_limitValues : m_typeValues;
    // A position outside the list, such as -1, changes neither the label nor the value.
    if (position < 0 || position >= int(texts.size())) return;
    if (UIStaticText* label = limits ? m_limitLabel : m_typeLabel) label->SetText(texts[size_t(position)], 0);
    (limits ? m_limit : m_type) = values[size_t(position)];
}

// A limit outside the list keeps the label it showed and still goes out as the room's limit.
void UIChatRoomMakeWnd::Fill(const ChatRoomRecord& room) {
    m_limit = room.maximum;
    // The index found among the values picks the label: a maximum of 10 is at index 3 and shows
    // the fourth label, while 8 is not found.
    const auto it = std::find(m_limitValues.begin(), m_limitValues.end(), room.maximum);
    if (it != m_limitValues.end() && m_limitLabel)
        m_limitLabel->SetText(m_limitLabels[size_t(it - m_limitValues.begin())], 0);
    if (m_passwordEdit) m_passwordEdit->SetText(room.secondText.c_str());
    if (m_titleEdit) {
        m_titleEdit->SetText(room.title.c_str());
        g_windowMgr.SetFocusEdit(m_titleEdit);
        // With the old title selected and the focus on it, typing replaces it at once.
        m_titleEdit->SelectAll();
    }
    // Kind 0 is a private room and selects the second button; any other kind selects the public
    // one.
    SelectRadio(room.kind == 0 ? 1 : 0);
    if (m_closeButton) m_closeButton->SetToolTip("");
    Invalidate();
}
