// The character rename window: the checks a new name goes through, the question and the request.
#include "ui/windows/community/change_name_wnd.h"

#include <cstring>
#include <vector>

#include "context/client_context.h"
#include "context/login_values.h"
#include "context/party_friends.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_text_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/login_ui_names.h"
#include "ui/windows/login/make_char_name.h"

namespace {

// Takes a new name for a character, checks it and sends the rename request. The layout message
// delivers the character's record and fills the edit; OK or Enter then runs CheckAndSend. That
// collects refusals from NameRefusals, tests for reserved names, asks for confirmation and calls
// SendRename, which stores the request in the login values, sends it and removes the window. Until
// the record has arrived, OK does nothing.
constexpr int kChangeNameMinBytes = 4;
constexpr int kChangeNameTooShortMsg = 21, kChangeNameFilteredMsg = 20, kChangeNameEdgeSpaceMsg = 199,
              kChangeNameTooLongMsg = 531;

bool ChangeNameIsLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// A trail byte may be an ASCII letter, which is why IsNameShorter has to skip it together with its
// lead byte instead of counting it again.
bool ChangeNameIsTrail(unsigned char c) {
    return (c >= 0x41 && c <= 0x5A) || (c >= 0x61 && c <= 0x7A) || (c >= 0x81 && c <= 0xFE);
}

int ChangeNameBox(const std::string& text, int kind) {
    return g_windowMgr.ErrorMsg(text.c_str(), kind, 1, 0, 0, kLoginMessageCaption, kLoginBoxWidth,
                                kLoginBoxHeight);
}

}  // namespace

// Two letters and one double-byte character have width 4, which is below 5 but not below 4. A lead
// byte without a valid trail adds nothing, and the byte after it is then judged on its own.
bool UIChangeNameWnd::IsNameShorter(std::string_view name, int limit) {
    int width = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x80) {
            ++width;
        } else if (ChangeNameIsLead(c) && i + 1 < name.size() &&
                   ChangeNameIsTrail(static_cast<unsigned char>(name[i + 1]))) {
            width += 2;  // counted at the trail byte; the lead byte counts nothing
            ++i;
        }
    }
    return width < limit;
}

void UIChangeNameWnd::OnCreate(int w, int h) {
    const std::string folder = kLoginUIFolder;
    m_okButton = AddBitmapButton(this, folder + "btn_ok", kIdOk, w - 93, h - 24);
    m_cancelButton = AddBitmapButton(this, folder + "btn_cancel", kIdCancel, w - 46, h - 24);
    m_nameEdit = new UIBitmapEditCtrl;
    // The bitmap comes first because Create takes its size from the edit's own width and height.
    m_nameEdit->SetBitmap(std::string(kLoginInterfaceFolder) + "name-edit.bmp");
    m_nameEdit->Create(m_nameEdit->m_w, m_nameEdit->m_h);
    m_nameEdit->Move(60, 44);
    m_nameEdit->SetMaxLength(kNameBytes);
    m_nameEdit->m_id = kIdOk;
    AddChild(m_nameEdit);
    g_windowMgr.SetFocusEdit(m_nameEdit);
    m_okId = kIdOk;
}

void UIChangeNameWnd::OnDraw() {
    DrawBitmap(0, 0, LoadUIBitmap((std::string(kLoginInterfaceFolder) + "change_name.bmp").c_str()), 0);
}

int UIChangeNameWnd::SendMsg(UIWindow*, int msg, intptr_t val1, intptr_t, intptr_t, intptr_t) {
    switch (msg) {
        case kMsgEnter: CheckAndSend(); break;
        case kMsgCommand:
            if (val1 == kIdOk) CheckAndSend();
            if (val1 == kIdCancel) g_windowMgr.RemoveWindow(this);
            break;
        case kMsgApplyLayout:
            // Only the pointer is kept, so the record has to outlive this window's use of it.
            m_character = reinterpret_cast<CHARACTER_INFO*>(val1);
            // strnlen stops at the end of the array, so a name that fills it without a terminating
            // zero is not read past its end.
            if (m_character)
                m_nameEdit->SetText(
                    std::string(m_character->name, strnlen(m_character->name, sizeof m_character->name))
                        .c_str());
            break;
        default: break;
    }
    return 0;
}

// The tests run in a fixed order and the first failure decides, except that a filtered name with a
// space at its edge gets both messages. The minimum counts bytes, so two double-byte characters
// are enough.
std::vector<int> UIChangeNameWnd::NameRefusals(const std::string& name) {
    if (name.size() < size_t(kChangeNameMinBytes)) return {kChangeNameTooShortMsg};
    const bool edge = CPartyFriends::HasEdgeSpace(name.c_str());
    if (!g_uiText.IsTextClean(name)) {
        if (edge) return {kChangeNameFilteredMsg, kChangeNameEdgeSpaceMsg};
        return {kChangeNameFilteredMsg};
    }
    if (edge) return {kChangeNameEdgeSpaceMsg};
    // At most 23 bytes pass, which leaves room for the terminating zero in the 24-byte buffer of
    // CheckAndSend.
    if (name.size() >= size_t(kNameBytes) || !IsNameShorter(name, kNameBytes)) return {kChangeNameTooLongMsg};
    return {};
}

void UIChangeNameWnd::CheckAndSend() {
    // Without the character's record there is nobody to rename.
    if (!m_character) return;
    const std::string text = m_nameEdit->GetText();
    const std::vector<int> refusals = NameRefusals(text);
    for (int msg : refusals) ChangeNameBox(GetMsgStr(msg), 0);
    if (!refusals.empty()) {
        // Only a name that is too long empties the edit; after the other refusals the text stays
        // there to be corrected.
        if (refusals.front() == kChangeNameTooLongMsg) m_nameEdit->SetText("");
        return;
    }
    // The array starts as zeros and NameRefusals has limited the text to 23 bytes, so the copy
    // fits and stays terminated.
    char name[kNameBytes] = {};
    std::memcpy(name, text.data(), text.size());
    // The new name goes into a copy, so the character's own record keeps the old one here.
    m_recordCopy = *m_character;
    std::memcpy(m_recordCopy.name, name, sizeof name);
    // A reserved name ends the attempt before the question; the window stays open and nothing is
    // sent.
    if (IsReservedCharName(name)) return;
    if (ChangeNameBox(FormatCheckedMsg(GetMsgStr(msg_texts::kChangeNameAskMsg), {name}), 2) != kIdAnswerA)
        return;
    SendRename(name);
}

// Taking the array by reference keeps its 24 bytes part of the type, so a shorter buffer does not
// compile.
void UIChangeNameWnd::SendRename(const char (&name)[kNameBytes]) {
    CLoginValues& login = g_clientContext.LoginValues();
    login.m_renameCharId = m_character->charId;
    std::memcpy(login.m_renameNewName, name, sizeof login.m_renameNewName);
    g_uiMode.SendModeText(mode_msgs::kLoginRename, intptr_t(m_character->charId), name);
    // Removal comes last because the steps before it still read m_character.
    g_windowMgr.RemoveWindow(this);
}
