// The party windows: the three options, the founding form with its name and the invitation.
#include "ui/windows/dialogs/party_setting_wnd.h"

#include <string>

#include "context/client_context.h"
#include "context/party_friends.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/rect_info.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"

namespace {

constexpr int kPartyTitleMsg = 291, kPartyShareMsg = 292, kPartyLeaderOnlyMsg = 294,
              kPartyCreateTitleMsg = 2054, kPartyInviteTitleMsg = 2056, kPartyNameMsg = 2057,
              kPartyInviteNameMsg = 2058, kPartyNoCharacterMsg = 2072, kPartyNoNameMsg = 2073;
constexpr int kPartyRadioCaptions[3][2] = {{287, 288}, {289, 290}, {739, 740}};
constexpr int kPartyNameBytes = 23, kPartyEditHeight = 20, kPartyTitleHeight = 17;
constexpr int kPartyWideRadioService = 12;
constexpr uint32_t kPartyRedColour = 0x0000FF, kPartyLeaderOnlyColour = 0xFFFF64;
constexpr int kPartyLeaderOnlyKind = 9;
constexpr char kPartyButtonFolder[] = "유저인터페이스\\";

// The height the window is created with decides which form it is, so these numbers must match the
// sizes the window is opened with. Any other height gives offset 0.
int PartyOffsetForHeight(int h) {
    switch (h) {
        case 245: return UIPartySettingWnd::kInPartyOffset;
        case 180: return UIPartySettingWnd::kNoPartyOffset;
        case 220: return UIPartySettingWnd::kCreateOffset;
        default: return 0;
    }
}

bool InParty() { return g_clientContext.PartyFriends().GetPartyMemberCount() != 0; }

// The options may be changed by a player in no party or by the party's leader.
bool MayChooseOptions() { return !InParty() || g_clientContext.PartyFriends().m_isPartyLeader; }

void PartyChatLine(int msgId, uint32_t colour, int kind = 0) {
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, GetMsgStr(msgId), colour, kind, 0);
}

// The window gets the edit as a child and the caller keeps the returned pointer to read the name
// later. Focus is set here, so the player can type at once.
UIEditCtrl* AddPartyNameEdit(UIWindow* window, int w, int x, int y) {
    auto* edit = new UIEditCtrl;
    edit->Create(w, kPartyEditHeight);
    edit->Move(x, y);
    edit->SetMaxLength(kPartyNameBytes);
    edit->SetBackColor(230, 230, 230);
    window->AddChild(edit);
    g_windowMgr.SetFocusEdit(edit);
    return edit;
}

// The buttons are placed from the right and bottom edges, so they follow the window's size: a
// width of 280 puts OK at 188 and Cancel at 234.
void AddOkAndCancel(UIWindow* window, int w, int h) {
    const std::string folder = kPartyButtonFolder;
    AddBitmapButton(window, folder + "btn_ok", kIdOk, w - 92, h - 24);
    AddBitmapButton(window, folder + "btn_cancel", kIdCancel, w - 46, h - 24);
}

}  // namespace

void UIPartySettingWnd::OnCreate(int w, int h) {
    // Set before anything else, because the layout below and later the drawing, refresh and
    // confirmation all tell the forms apart by this offset.
    m_layoutOffset = PartyOffsetForHeight(h);
    const int b = m_layoutOffset;
    const int radioH = g_serviceSettings.serviceType == kPartyWideRadioService ? 17 : 12;
    // The first row subtracts the offset that the loop adds back, so the experience share stays at
    // y 42 and 62 in its form. The other two pairs move with the offset, starting at b + 37 and b
    // + 102.
    const int radioY[3] = {42 - b, 37, 102};
    for (int option = 0; option < 3; ++option) {
        // The experience share belongs to the form of a party that exists.
        if (option == 0 && b != kInPartyOffset) continue;
        for (int i = 0; i < 2; ++i) {
            auto* radio = new UIRadioBtn;
            radio->Create(160, radioH);
            radio->Move(20, b + radioY[option] + 20 * i);
            radio->SetCaption(GetMsgStr(kPartyRadioCaptions[option][i]));
            AddChild(radio);
            m_radios[option][i] = radio;
        }
    }
    if (b == kCreateOffset) m_nameEdit = AddPartyNameEdit(this, 100, 20, 38);
    AddOkAndCancel(this, w, h);
    MakeCloseButton("Alt+P", w);
    // The radios must exist by now, since the loaded options are shown by messages to them and
    // empty slots are skipped.
    LoadOptions();
    // The experience share needs the leader flag itself, while the two item options are also open
    // to a player in no party, who may set them before founding one.
    const bool leader = g_clientContext.PartyFriends().m_isPartyLeader != 0;
    for (int option = 0; option < 3; ++option)
        for (UIRadioBtn* radio : m_radios[option])
            if (radio) radio->m_isEnabled = option == 0 ? leader : MayChooseOptions();
}

// Copies the stored party options over m_options, so picks not yet confirmed are lost. A refresh
// comes through here as well.
void UIPartySettingWnd::LoadOptions() {
    const CPartyFriends& party = g_clientContext.PartyFriends();
    // The share the server reports as 2 shows as the first choice.
    m_options[0] = party.m_partyOption == 2 ? 0 : party.m_partyOption;
    m_options[1] = party.m_itemPickupRule;
    m_options[2] = party.m_itemDivisionRule;
    SwitchRadios();
}

// Both radios of a pair are told their state, so choosing one also switches the other off. An
// option value other than 0 or 1 leaves the pair with neither set.
void UIPartySettingWnd::SwitchRadios() {
    for (int option = 0; option < 3; ++option)
        for (int i = 0; i < 2; ++i)
            if (m_radios[option][i])
                m_radios[option][i]->SendMsg(this, kCtlSetState, m_options[option] == i, 0, 0, 0);
}

// Writes into the record received with kMsgApplyLayout; without one the place is not saved.
void UIPartySettingWnd::StoreInfo() {
    if (m_savedRect) m_savedRect->x = m_x, m_savedRect->y = m_y, m_savedRect->w = m_w, m_savedRect->h = m_h;
}

// Presses below the top 17 pixels stop here, so the frame's own press handling works from the
// title strip only.
void UIPartySettingWnd::OnLBtnDown(int x, int y) {
    if (y < kPartyTitleHeight) UIFrameWnd::OnLBtnDown(x, y);
}

// A topMsg of 0 leaves out the line under the title, as in the form for a player in no party.
void UIPartySettingWnd::DrawForm(int titleMsg, int topMsg) {
    const int top = DrawTitleBar(0, GetMsgStr(titleMsg), 0);
    DrawBody(top, 0, nullptr);
    DrawButtonBar(0, 0, 1);
    if (topMsg) TextOut(10, 22, GetMsgStr(topMsg), 0, 0, 12, 0);
}

void UIPartySettingWnd::OnDraw() {
    const int b = m_layoutOffset;
    const bool create = b == kCreateOffset;
    DrawForm(create ? kPartyCreateTitleMsg : kPartyTitleMsg, create                ? kPartyNameMsg
                                                             : b == kInPartyOffset ? kPartyShareMsg
                                                                                   : 0);
    // Each heading stands 20 pixels above its first radio: b + 17 over b + 37, and b + 82 over b +
    // 102.
    TextOut(10, b + 17, GetMsgStr(msg_texts::kPartyPickupMsg), 0, 0, 12, 0);
    TextOut(10, b + 82, GetMsgStr(msg_texts::kPartyDivisionMsg), 0, 0, 12, 0);
}

int UIPartySettingWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                               intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            switch (val1) {
                case kIdOk: Confirm(); return 0;
                case kIdCancel:
                case kIdCloseButton:
                    // Cancel and the close button take down both party setting windows, whichever
                    // of them got the command.
                    g_windowMgr.DeleteWindow(window_ids::kPartySettingWnd);
                    g_windowMgr.DeleteWindow(window_ids::kPartySettingWnd2);
                    return 0;
                case kIdRadioButton: Choose(sender); return 0;
                default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
            }
        case kMsgApplyLayout:
            // The pointer itself is kept, not a copy, because StoreInfo later writes the place
            // back through it. The record must therefore stay alive as long as the window may
            // store into it.
            m_savedRect = reinterpret_cast<WndInfo*>(val1);
            if (!m_savedRect) return 0;
            if (!m_savedRect->IsValid()) m_savedRect->Reset();
            Move(m_savedRect->x, m_savedRect->y);
            return 0;
        case kMsgRefresh:
            // The form for a player in no party is closed by a refresh instead of being reloaded;
            // the others reread the options and stay open.
            if (m_layoutOffset == kNoPartyOffset)
                g_windowMgr.DeleteWindow(window_ids::kPartySettingWnd);
            else
                LoadOptions();
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIPartySettingWnd::Choose(UIWindow* radio) {
    // A refused choice leaves m_options as it was. The chat is asked to show itself before the
    // line explaining the refusal is sent.
    if (!MayChooseOptions()) {
        g_windowMgr.SendMsg(window_mgr_msgs::kMgrShowChat, 0, 0, 0, 0);
        PartyChatLine(kPartyLeaderOnlyMsg, kPartyLeaderOnlyColour, kPartyLeaderOnlyKind);
        return;
    }
    // The pick is found by comparing the sender with the stored pointers. The null test matters
    // because the slots of a form without the share are empty and would match a null sender.
    for (int option = 0; option < 3; ++option)
        for (int i = 0; i < 2; ++i)
            if (radio && m_radios[option][i] == radio) {
                m_options[option] = i;
                SwitchRadios();
                return;
            }
}

void UIPartySettingWnd::Confirm() {
    const bool create = m_layoutOffset == kCreateOffset;
    if (!create) g_windowMgr.DeleteWindow(window_ids::kPartySettingWnd);
    if (!InParty()) {
        if (create) {
            const std::string name = m_nameEdit ? m_nameEdit->GetText() : std::string();
            // An empty name only puts a red line in the chat; the founding form stays open and no
            // party message goes out.
            if (name.empty()) return PartyChatLine(kPartyNoNameMsg, kPartyRedColour);
            // The name travels in its own message ahead of kMakeParty, which carries only the two
            // item options. The pointer is to a local string, so it is valid only until this block
            // ends.
            g_uiMode.SendModeMsg(mode_msgs::kNameNewParty, reinterpret_cast<intptr_t>(name.c_str()), 0, 0, 0);
            g_windowMgr.DeleteWindow(window_ids::kPartySettingWnd);
            g_windowMgr.DeleteWindow(window_ids::kPartySettingWnd2);
        }
        g_uiMode.SendModeMsg(mode_msgs::kMakeParty, 0, m_options[1], m_options[2], 0);
        return;
    }
    const CPartyFriends& party = g_clientContext.PartyFriends();
    // All three values go out together when at least one differs from the stored options. A member
    // who is not the leader sends nothing.
    const bool changed = m_options[0] != party.m_partyOption || m_options[1] != party.m_itemPickupRule ||
                         m_options[2] != party.m_itemDivisionRule;
    if (party.m_isPartyLeader && changed)
        g_uiMode.SendModeMsg(mode_msgs::kPartyOptions, m_options[0], m_options[1], m_options[2], 0);
}

void UIPartyInvitationToWnd::OnCreate(int w, int h) {
    m_inviteEdit = AddPartyNameEdit(this, 120, 20, 42);
    AddOkAndCancel(this, w, h);
}

void UIPartyInvitationToWnd::OnDraw() { DrawForm(kPartyInviteTitleMsg, kPartyInviteNameMsg); }

int UIPartyInvitationToWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                    intptr_t val4) {
    // Only OK and Cancel are handled here; every other message and command goes to the frame.
    if (msg != kMsgCommand || (val1 != kIdOk && val1 != kIdCancel))
        return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    if (val1 == kIdCancel) {
        g_windowMgr.DeleteWindow(window_ids::kPartyInvitationToWnd);
        return 0;
    }
    if (!m_inviteEdit) return 0;
    // The name is copied before the text is selected. OK does not close this window, so with the
    // old name selected the next one can be typed straight over it for another invitation.
    const std::string name = m_inviteEdit->GetText();
    m_inviteEdit->SelectAll();
    // An empty name is reported in the chat in red and no invitation is sent.
    if (name.empty())
        PartyChatLine(kPartyNoCharacterMsg, kPartyRedColour);
    else
        g_uiMode.SendModeMsg(mode_msgs::kPartyInvite, reinterpret_cast<intptr_t>(name.c_str()), 0, 0, 0);
    return 0;
}
