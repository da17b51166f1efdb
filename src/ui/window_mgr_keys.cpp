// The window manager's key helpers: key translation for the hot-key router, the service hot keys, the
// shortcut grid keys, the edit focus and its Tab order, the chat input, and a few small requests.
#include <algorithm>

#include "context/client_context.h"
#include "context/party_friends.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/service_settings.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/shortcut_msgs.h"

namespace {

using namespace platform;

// The kinds of key that TranslateImeKey returns. The key and its modifier themselves are left in
// m_pendingKey and m_pendingModifier.
constexpr int kTranslateEsc = 0, kTranslateSwallowed = 1, kTranslateModifier = 2, kTranslateTab = 3,
              kTranslateKey = 4;

// The letters of the three keyboard rows by set-1 scan code: Q row 16-24, A row 30-38, Z row 44-50.
uint32_t KeysLetterOfScanCode(uint32_t scan) {
    // Each string is as long as its range, so the index stays inside it: scan code 18 gives
    // kQRow[2], 'E'. Capital letters have the same values as their virtual key codes, so the
    // result can stand in for a vkey.
    static constexpr char kQRow[] = "QWERTYUIO", kARow[] = "ASDFGHJKL", kZRow[] = "ZXCVBNM";
    if (scan >= 16 && scan <= 24) return uint32_t(kQRow[scan - 16]);
    if (scan >= 30 && scan <= 38) return uint32_t(kARow[scan - 30]);
    if (scan >= 44 && scan <= 50) return uint32_t(kZRow[scan - 44]);
    if (scan == 51) return VK_OEM_COMMA;
    if (scan == 52) return VK_OEM_PERIOD;
    return 0;
}

// The scan code of a single first press, or 0 for repeats and other key data.
uint32_t KeysFirstPressScanCode(LParam keyData) {
    const uint32_t data = uint32_t(keyData);
    // The mask drops the scan code in bits 16-23 and keeps the rest, which must be exactly a
    // repeat count of 1. 0x00120001 gives 0x12, or 18. 0x40120001 gives 0, as bit 30 says the key
    // was already down; extended keys and keys pressed with Alt held give 0 too.
    return (data & 0xFF00FFFFu) == 1 ? data >> 16 & 0xFF : 0;
}

// clang-format off
struct KeysServiceHotKey { int hotKey, serviceType, number; };
// One row for each pair of hot key and service type. Hot key 210 sends 13 under type 0 but 64
// under type 11; a pair without a row sends nothing. Keep the pairs unique, as OnServiceHotKey
// sends every row that matches.
constexpr KeysServiceHotKey kServiceHotKeys[] = {
    {210, 0, 13}, {210, 6, 13}, {210, 11, 64}, {210, 12, 51}, {210, 14, 66},
    {211, 0, 35}, {211, 6, 35}, {211, 14, 67},
    {212, 0, 48}, {212, 7, 48}, {212, 14, 13},
    {213, 0, 49}, {213, 8, 49}, {213, 14, 35},
    {214, 0, 50}, {214, 8, 50}, {214, 14, 48},
    {215, 0, 51}, {215, 14, 49},
    {216, 0, 64}, {216, 4, 64}, {216, 14, 50},
    {217, 0, 66}, {217, 14, 51},
    {218, 0, 67}, {218, 14, 64},
};
// The order matters to RefreshGuildWindows, which returns the answer of the last open window in
// it.
constexpr int kGuildWndIds[] = {60, 61, 62, 63, 64, 65, 66};
// clang-format on

// The focusable children of the chat window, in child order: its input line and its second line.
std::vector<UIWindow*> KeysChatEdits(UIWindow* chat) {
    // A missing chat window gives an empty list, so callers need no null test of their own.
    std::vector<UIWindow*> edits;
    if (chat)
        for (UIWindow* child : chat->m_children)
            if (child->CanTakeFocus()) edits.push_back(child);
    return edits;
}

// Reverse iterators make this find the last focusable child. The result is null when there is
// none.
template <class Iterator>
UIWindow* KeysFirstFocusable(Iterator first, Iterator last) {
    const auto it = std::find_if(first, last, [](UIWindow* w) { return w->CanTakeFocus(); });
    return it == last ? nullptr : *it;
}

// The window is a focusable child in [first, last) and no focusable child comes before it there.
template <class Iterator>
bool KeysIsEndFocusable(UIWindow* window, Iterator first, Iterator last) {
    // The second search stops just before the window itself. Given reverse iterators, the same
    // test asks whether the window is the last focusable child.
    const auto it = std::find(first, last, window);
    return it != last && window->CanTakeFocus() && KeysFirstFocusable(first, it) == nullptr;
}

}  // namespace

// Splits a key press into key and modifier for the hot key lookup and tells which kind it was.
// IsHotKeyEligible and ProcessHotKey run after it in OnKeyDown.
int UIWindowMgr::TranslateImeKey(uint32_t vkey, LParam keyData) {
    // This leaves before the pending key and modifier are set, so they still hold the values of an
    // earlier key.
    if (m_modalWnd && GetWindow(window_ids::kHotKeyWnd)) return kTranslateSwallowed;
    // An input method reports its keys as VK_PROCESSKEY, so the letter is recovered from the scan
    // code. If that yields 0, the vkey stays as it came.
    if (vkey == VK_PROCESSKEY)
        if (const uint32_t letter = KeysLetterOfScanCode(KeysFirstPressScanCode(keyData))) vkey = letter;
    m_pendingKey = int32_t(vkey);
    m_pendingModifier = 0;
    // Esc leaves before the modifiers are looked at, so it has the same meaning with Shift or Ctrl
    // held.
    if (vkey == VK_ESCAPE) return kTranslateEsc;
    // Just one modifier is kept and the order decides which: A with Ctrl and Shift held gets
    // Shift. The pressed key is skipped, since it is held as well and would become its own
    // modifier.
    for (uint32_t modifier : {VK_MENU, VK_SHIFT, VK_CONTROL, VK_TAB}) {
        if (modifier != vkey && g_uiInput.IsKeyHeld(modifier)) {
            m_pendingModifier = int32_t(modifier);
            break;
        }
    }
    const uint32_t mod = uint32_t(m_pendingModifier);
    if (mod == 0) {
        // A modifier or Tab pressed alone is reported apart from ordinary keys, as it may be the
        // start of a combination.
        const bool lone = vkey == VK_TAB || vkey == VK_MENU || vkey == VK_CONTROL || vkey == VK_SHIFT;
        return lone ? kTranslateModifier : kTranslateKey;
    }
    // Tab together with Alt or Shift is set apart in either order of pressing. Ctrl with Tab goes
    // on and can be a binding.
    if ((vkey == VK_TAB && mod != VK_CONTROL) || (vkey == VK_MENU && mod == VK_TAB) ||
        (vkey == VK_SHIFT && mod == VK_TAB))
        return kTranslateTab;
    // One order for each pair, so that Alt+Ctrl and Ctrl+Alt find the same binding.
    if ((vkey == VK_MENU && (mod == VK_CONTROL || mod == VK_SHIFT)) ||
        (vkey == VK_CONTROL && (mod == VK_TAB || mod == VK_SHIFT)))
        std::swap(m_pendingKey, m_pendingModifier);
    // Alt pressed while Shift is held was swapped above to key Shift, modifier Alt, which is what
    // Shift pressed while Alt is held gives without a swap.
    return kTranslateKey;
}

// These keys type no characters, so IsHotKeyEligible lets them work as hot keys even while an edit
// is being typed in.
bool UIWindowMgr::IsReservedKey(uint32_t vkey) {
    switch (vkey) {
        case VK_TAB:
        case VK_RETURN:
        case VK_SHIFT:
        case VK_CONTROL:
        case VK_MENU:
        case VK_CAPITAL:
        case VK_INSERT: return true;
        // The function key codes are consecutive, so this covers F1 to F12.
        default: return vkey >= VK_F1 && vkey <= VK_F1 + 11;
    }
}

void UIWindowMgr::OnServiceHotKey(int hotKeyId) {
    for (const KeysServiceHotKey& entry : kServiceHotKeys)
        if (entry.hotKey == hotKeyId && entry.serviceType == g_serviceSettings.serviceType)
            g_uiMode.SendModeMsg(mode_msgs::kEmotion, entry.number, 0, 0, 0);
}

// The result is false even after a slot was used, so the caller cannot tell from it whether the
// key was taken.
bool UIWindowMgr::SendShortcutGridKey(uint32_t, LParam keyData) {
    const UIKeyContext& context = m_keyContext;
    UIWindow* bar = GetWindow(window_ids::kShortCutWnd);
    if (!context.shortcutKeyMode || context.shortcutKeySuspended || !bar) return false;
    const int scan = int(KeysFirstPressScanCode(keyData));
    // Each pair is a keyboard row's first scan code and its grid row, nine slots wide. Scan code
    // 32 is slot 2 of row 2, and 44 is slot 0 of row 0. The ranges do not overlap, so one key uses
    // one slot at most, and the 0 of a repeated press matches none.
    for (const auto& [first, row] : {std::pair{16, 1}, std::pair{30, 2}, std::pair{44, 0}})
        if (scan >= first && scan < first + 9)
            bar->SendMsg(nullptr, MsgNo(ShortcutMsg::kUse), scan - first, row, 0, 0);
    return false;
}

// An only focusable child is both first and last, so Tab and Shift+Tab lead back to it.
bool UIWindowMgr::IsFirstFocusable(UIWindow* window) const {
    return window && window->m_parent &&
           KeysIsEndFocusable(window, window->m_parent->m_children.begin(),
                              window->m_parent->m_children.end());
}

// Walks the children backwards, so the first focusable one met is the last in child order.
bool UIWindowMgr::IsLastFocusable(UIWindow* window) const {
    return window && window->m_parent &&
           KeysIsEndFocusable(window, window->m_parent->m_children.rbegin(),
                              window->m_parent->m_children.rend());
}

// The chat window's focusable children are its two edit boxes.
bool UIWindowMgr::IsChatEditFocused() const {
    const std::vector<UIWindow*> edits = KeysChatEdits(GetWindow(window_ids::kChatWnd));
    return m_focusEdit && std::find(edits.begin(), edits.end(), m_focusEdit) != edits.end();
}

bool UIWindowMgr::IsEditFocusedOutsideChat() const {
    // Looks at the direct parent only. An edit whose parent is hidden does not count, so plain
    // keys become hot keys again.
    UIWindow* parent = m_focusEdit ? m_focusEdit->m_parent : nullptr;
    return parent && parent != GetWindow(window_ids::kChatWnd) && parent->m_show;
}

void UIWindowMgr::ResetChatInput() {
    const std::vector<UIWindow*> edits = KeysChatEdits(GetWindow(window_ids::kChatWnd));
    for (size_t i = 0; i < edits.size() && i < 2; ++i) {
        auto* edit = dynamic_cast<UIEditCtrl*>(edits[i]);
        if (!edit || edit != m_focusEdit) continue;
        // The first edit is emptied, while the second gets its own text set again. The text is
        // copied beforehand because SetText replaces what GetText gave.
        const std::string text = i == 0 ? std::string() : std::string(edit->GetText());
        edit->SetText(text.c_str());
    }
}

void UIWindowMgr::HideChatWindow() {
    if (UIWindow* chat = GetWindow(window_ids::kChatWnd)) chat->SetShow(0);
}

// Returns what the last open guild window answered, or 0 when none is open.
int UIWindowMgr::RefreshGuildWindows() {
    int answer = 0;
    for (int id : kGuildWndIds)
        if (UIWindow* window = GetWindow(id)) answer = window->SendMsg(nullptr, kMsgRefresh, 0, 0, 0, 0);
    return answer;
}

bool UIWindowMgr::IsNameListed(const std::string& name) {
    return g_clientContext.PartyFriends().HasFriendName(name);
}

void UIWindowMgr::Send0x875Request(const std::string& name) {
    // The text is lent from the caller's string, so the pointer must not be kept after the string
    // is gone.
    g_uiMode.SendModeText(mode_msgs::kAskNameOnServer, name.c_str());
}

void UIWindowMgr::FocusChatEdit() {
    const std::vector<UIWindow*> edits = KeysChatEdits(GetWindow(window_ids::kChatWnd));
    if (!edits.empty()) SetFocusEdit(edits.front());
}

// Takes the first fitting child in draw list order, not the frontmost window's. A child at 0 or
// less on either axis is passed over, and the focus stays as it was when nothing fits.
void UIWindowMgr::RestoreFocus() {
    for (UIWindow* window : m_drawList) {
        if (!window->m_show) continue;
        for (UIWindow* child : window->m_children) {
            if (child->CanTakeFocus() && child->m_x > 0 && child->m_y > 0) {
                SetFocusEdit(child);
                return;
            }
        }
    }
}

// Does not handle the wrap: ProcessKeyDown calls FocusFirstEdit instead when the focus is on the
// last child.
void UIWindowMgr::FocusNextEdit() {
    if (!m_focusEdit || !m_focusEdit->m_parent) return;
    SetFocusEdit(m_focusEdit->m_parent->FindNextFocus(m_focusEdit));
}

void UIWindowMgr::FocusPrevEdit() {
    if (!m_focusEdit || !m_focusEdit->m_parent) return;
    SetFocusEdit(m_focusEdit->m_parent->FindPrevFocus(m_focusEdit));
}

void UIWindowMgr::FocusFirstEdit() {
    if (!m_focusEdit || !m_focusEdit->m_parent) return;
    const auto& children = m_focusEdit->m_parent->m_children;
    // The search includes the focused edit itself, and SetFocusEdit gets null if no sibling can
    // take the focus.
    SetFocusEdit(KeysFirstFocusable(children.begin(), children.end()));
}

void UIWindowMgr::FocusLastEdit() {
    if (!m_focusEdit || !m_focusEdit->m_parent) return;
    const auto& children = m_focusEdit->m_parent->m_children;
    // Reverse iterators turn the search for the first focusable child into one for the last.
    SetFocusEdit(KeysFirstFocusable(children.rbegin(), children.rend()));
}
