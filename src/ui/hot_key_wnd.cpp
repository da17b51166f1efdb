// The key-binding editor: its controls, messages, row choice and what a captured key does.
#include "ui/hot_key_wnd.h"
#include "core/msg_text_ids.h"
#include "ui/window_mgr_msgs.h"

#include <string>

#include "context/chat_macros.h"
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/shown_path.h"
#include "core/window_scripts.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/tab_control.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/new_chat_wnd.h"

namespace {

// Lets the player change key bindings, holding each change in m_pending until OK hands it to Lua.
// A click picks a row and shows the prompt; OnKeyCaptured then takes the key and modifier from
// g_windowMgr, applies the refusals and conflict check, and stores the result. GetEntry lays
// pending bindings over those in force, so the list and the conflict check see unsaved changes.
// m_curPage and m_selected together give the entry index within m_curTab. OnCreate has to run
// before messages and clicks, whose handlers use the balloon and arrows without a null check.
constexpr int kResetId = 322, kChatModeCheckId = 172, kPrevPageId = 275, kNextPageId = 276;
constexpr int kAloneMsg = 1487, kRefusedMsg = 1488, kPrevMsg = 1053, kNextMsg = 1054;
constexpr int kPromptWrap = 60;
constexpr int kInterfaceTab = 1, kChatModeId = 31;
constexpr uint32_t kPromptColour = 0xFFFFFF, kRefusalColour = 0x00FFFF, kSavedLineColour = 0x00FFFF;
constexpr int kSavedLineKind = 1;
// The key file under the game folder, named so in the line that tells where it went.
constexpr char kKeyFolder[] = "SaveData";
constexpr char kKeyFileName[] = "UserKeys.lua";
constexpr char kHotKeyUi[] = "유저인터페이스\\";
// Key classes as the manager sorts the keys.
enum : int { kClassClear = 0, kClassIgnored = 1, kClassAlone = 2, kClassRefused = 3, kClassKey = 4 };
constexpr uint32_t kVkShift = 16, kVkControl = 17, kVkAlt = 18, kVkEscape = 27, kVkSpace = 32,
                   kVkNumLock = 144;

CLuaHost* HotKeyLua() { return g_clientContext.LuaDataFiles().m_luaHost.get(); }

// A binding as one of the "dd>ddss" functions gives it; the texts empty when the call fails.
HotKeyInfo AskHotKeyBinding(const WindowScript& script, int page, int id) {
    int key = 0, modifier = 0;
    const char *keyText = nullptr, *name = nullptr;
    HotKeyInfo binding;
    // A failed call returns the default binding, whose empty secondText tells ResetToDefaults to
    // pass the entry over.
    if (!CallWindowScript(HotKeyLua(), &script, page, id, &key, &modifier, &keyText, &name)) return binding;
    binding.first = key;
    binding.second = modifier;
    // The script may leave a text null, and a std::string must not be built from a null pointer.
    binding.firstText = keyText ? keyText : "";
    binding.secondText = name ? name : "";
    return binding;
}

UIBitmapButton* HotKeyPageArrow(UIWindow* parent, const char* name, int id, int x, int toolTip) {
    UIBitmapButton* button =
        AddOnePictureButton(parent, std::string(kHotKeyUi) + "basic_interface\\" + name, id, x, 25);
    button->SetToolTip(GetMsgStr(toolTip));
    // Both arrows start disabled; choosing a tab with more than one page enables the next arrow.
    button->SetDisabled(1);
    return button;
}

}  // namespace

UIHotKeyWnd::~UIHotKeyWnd() {
    // The balloon was added to g_windowMgr and not as a child, so it must be removed there. The
    // pointer is still null if OnCreate never ran.
    if (m_balloon) g_windowMgr.RemoveWindow(m_balloon);
}

int UIHotKeyWnd::EntryCount(int tab) { return g_clientContext.ChatMacros().GetOriginalHotKeyListSize(tab); }

void UIHotKeyWnd::OnCreate(int w, int h) {
    MakeBaseButton();
    MakeCloseButton(nullptr, 0);
    m_balloon = new UITransBalloonText;
    m_balloon->Create(w, kRowHeight);
    m_balloon->SetText(GetMsgStr(msg_texts::kPromptMsg), kPromptWrap);
    // Stays hidden until a row is selected.
    m_balloon->SetShow(0);
    g_windowMgr.AddWindow(m_balloon);

    m_tabControl = new UITabControl;
    m_tabControl->Create(1, 1);
    m_tabControl->Move(kMargin, kTabRow);
    AddChild(m_tabControl);
    m_tabControl->Setup(1, 17, 20, false, false, false, 0, 0, 0, 0, 0, 0);
    // The captions are consecutive message ids from kFirstTabMsg on, so kTabs and those texts have
    // to stay in step.
    for (int tab = 0; tab < kTabs; ++tab) m_tabControl->AddTab(GetMsgStr(msg_texts::kFirstTabMsg + tab));

    const std::string ui = kHotKeyUi;
    m_okButton = AddBitmapButton(this, ui + "btn_ok", kIdOk, w - 139, h - 25);
    m_cancelButton = AddBitmapButton(this, ui + "btn_cancel", kIdCancel, w - 92, h - 25);
    m_resetButton = AddBitmapButton(this, ui + "btn_reset", kResetId, 5, h - 25);
    m_closeButton = AddBitmapButton(this, ui + "btn_close", kIdCloseButton, w - 46, h - 25);

    m_chatModeCheck = new UICheckBox;
    m_chatModeCheck->Create(150, 12);
    m_chatModeCheck->SetBitmapsAndCaption(ui + "checkbox_1.bmp", ui + "checkbox_0.bmp",
                                          GetMsgStr(msg_texts::kChatModeMsg));
    m_chatModeCheck->m_id = kChatModeCheckId;
    m_chatModeCheck->Move(80, h - 22);
    // The box mirrors the manager's flag. OnChatModeChecked writes a change back at once, so
    // Cancel and Reset do not undo it.
    m_chatModeCheck->m_state = g_windowMgr.m_bCanSetChatMode;
    AddChild(m_chatModeCheck);

    m_prevButton = HotKeyPageArrow(this, "arw_left.bmp", kPrevPageId, w - 80, kPrevMsg);
    m_nextButton = HotKeyPageArrow(this, "arw_right.bmp", kNextPageId, w - 20, kNextMsg);
}

int UIHotKeyWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                         intptr_t val4) {
    if (msg == kCtlTabChosen) {
        m_prevButton->SetDisabled(1);
        m_nextButton->SetDisabled(1);
        if (val1 == m_curTab) return 0;
        // The selection is a row of the visible page; kept over a tab change, it would point at an
        // unrelated entry.
        DropSelection();
        m_curTab = int32_t(val1);
        m_curPage = 1;
        m_multiPage = 0;
        const int count = EntryCount(m_curTab);
        // 36 entries still fit one page and leave m_multiPage at 0; 37 give (37 + 35) / 36 = 2
        // pages.
        if (count > kRowsPerPage) {
            m_multiPage = 1;
            m_pageCount = (count + kRowsPerPage - 1) / kRowsPerPage;
            m_nextButton->SetDisabled(0);
        }
        Invalidate();
        return 0;
    }
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    switch (val1) {
        case kIdOk:
            // Saving comes before the window is deleted, because the changes live in its
            // m_pending.
            SaveHotKeys();
            g_windowMgr.DeleteWindow(window_ids::kHotKeyWnd);
            break;
        // Closing this way leaves the pending changes unsaved.
        case kIdCloseButton: g_windowMgr.DeleteWindow(window_ids::kHotKeyWnd); break;
        case kIdCancel:
            // Cancel keeps the window open: it forgets the pending changes, and the rows show the
            // bindings in force again.
            DropSelection();
            for (auto& pending : m_pending) pending.clear();
            Invalidate();
            break;
        case kChatModeCheckId: OnChatModeChecked(int(val2)); break;
        // Paging keeps m_selected, so the selection moves to the entry at the same place on the
        // new page: row 5 is entry 5 on page 1 and entry 41 on page 2.
        case kPrevPageId:
            if (m_curPage > 1) --m_curPage;
            UpdatePageArrows();
            break;
        case kNextPageId:
            if (m_curPage < m_pageCount) ++m_curPage;
            UpdatePageArrows();
            break;
        case kResetId: ResetToDefaults(); break;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
    return 0;
}

void UIHotKeyWnd::OnChatModeChecked(int state) {
    g_windowMgr.m_bCanSetChatMode = uint8_t(state != 0);
    // With no chat window, or one of another class, the cast gives null and only the flag has
    // changed.
    auto* chat = dynamic_cast<UINewChatWnd*>(g_windowMgr.GetWindow(window_ids::kChatWnd));
    if (!chat) return;
    if (state)
        chat->Invalidate();
    else
        chat->ToggleChatInput();
}

int UIHotKeyWnd::GetRowAt(int x, int y) const {
    // The list's top must agree with DrawEntries. With a title of 17 it is 17 + 20 + 3 = 40, so y
    // 85 gives row 45 / 20 = 2 in the left column and 2 + 18 = 20 in the right one.
    const int top = m_titleHeight + kTabRow + kMargin;
    if (x < kMargin || x > m_w - kMargin || y < top || y > m_h - m_bottomHeight - kMargin) return -1;
    int row = (y - top) / kRowHeight;
    if (x > m_w / 2) row += kRowsPerColumn;
    // The test is against the whole tab's count, not the entries on this page. An empty row on a
    // part-filled last page therefore passes here and is stopped in OnKeyCaptured by its negative
    // id.
    return row < EntryCount(m_curTab) ? row : -1;
}

// Does not redraw; the callers invalidate the window themselves.
void UIHotKeyWnd::DropSelection() {
    m_selected = -1;
    m_balloon->SetShow(0);
}

void UIHotKeyWnd::ShowBalloon(int message, uint32_t colour) {
    m_balloon->SetText(GetMsgStr(message), kPromptWrap);
    m_balloon->m_fontColor = colour;
    m_balloon->m_fontColor2 = 0;
    const int row = m_selected % kRowsPerColumn;
    m_balloon->Move(m_x + (m_w - m_balloon->GetWidth()) / 2,
                    m_y + m_titleHeight + (row - 1) * kRowHeight + kMargin + kTabRow);
    m_balloon->SetShow(1);
    g_windowMgr.BringToFront(m_balloon);
}

void UIHotKeyWnd::OnLBtnDown(int x, int y) {
    // A press on the title bar goes to the base for dragging and then carries on: it lies above
    // the list, so GetRowAt gives -1 and the selection is cleared.
    if (y < m_titleHeight) UIFrameWnd::OnLBtnDown(x, y);
    const int row = GetRowAt(x, y);
    const bool changed = row != m_selected;
    m_selected = row;
    // The prompt is set even when the same row is clicked again, which replaces a refusal still
    // standing there.
    if (row < 0)
        m_balloon->SetShow(0);
    else
        ShowBalloon(msg_texts::kPromptMsg, kPromptColour);
    if (changed) Invalidate();
}

int UIHotKeyWnd::GetEntry(int tab, int index, HotKeyInfo* binding) const {
    // With a negative id the binding is left untouched, so callers must test the id before using
    // it.
    const int id = g_clientContext.ChatMacros().GetOriginalHotKeyListSize2(tab, index);
    if (id < 0) return id;
    const auto pending = m_pending[tab].find(id);
    // A pending binding counts only with a name. One whose key was cleared keeps its name and so
    // still hides the binding in force.
    if (pending != m_pending[tab].end() && !pending->second.secondText.empty())
        *binding = pending->second;
    else
        *binding = g_clientContext.ChatMacros().GetHotKey(tab, id);
    return id;
}

void UIHotKeyWnd::SetPending(int tab, int id, const HotKeyInfo& binding) { m_pending[tab][id] = binding; }

void UIHotKeyWnd::OnKeyCaptured(int keyClass) {
    if (m_selected < 0) return;
    // Puts the plain prompt back first, so a refusal of the previous key does not linger.
    ShowBalloon(msg_texts::kPromptMsg, kPromptColour);
    Invalidate();
    // Keys while a box is open are the box's: none of them may ask another.
    if (keyClass == kClassIgnored) return;
    // The chat-mode entry's own rules come before the conflict check, so a key they refuse never
    // asks the player about another entry.
    keyClass = ClassifyChatModeKey(keyClass);
    // The classes are reused as answers here: kClassClear means go on and store the key,
    // kClassIgnored means stop. Esc arrives as kClassClear already and skips the conflict check.
    if (keyClass == kClassKey) keyClass = ResolveConflict() == 0 ? kClassClear : kClassIgnored;
    switch (keyClass) {
        case kClassAlone: ShowBalloon(kAloneMsg, kRefusalColour); return;
        case kClassRefused: ShowBalloon(kRefusedMsg, kRefusalColour); return;
        case kClassClear: break;
        default: return;
    }
    // The current binding is loaded first to keep its name in secondText; without a name GetEntry
    // would pass over the pending change.
    HotKeyInfo binding;
    const int id = GetEntry(m_curTab, SelectedEntry(), &binding);
    // A row past the last entry of the last page has no binding to change.
    if (id < 0) return;
    const int key = g_windowMgr.m_pendingKey, modifier = g_windowMgr.m_pendingModifier;
    if (uint32_t(key) == kVkEscape) {
        // Esc stores key 0 with no text, which the list shows as not assigned.
        binding.first = binding.second = 0;
        binding.firstText.clear();
    } else {
        binding.first = key;
        binding.second = modifier;
        const char* keyText = nullptr;
        if (CallWindowScript(HotKeyLua(), &window_scripts::kGetKeyDes, key, modifier, &keyText) && keyText)
            binding.firstText = keyText;
    }
    SetPending(m_curTab, id, binding);
    Invalidate();
}

int UIHotKeyWnd::ClassifyChatModeKey(int keyClass) const {
    HotKeyInfo binding;
    // The stricter rules hold for entry kChatModeId on the interface tab alone; any other entry
    // keeps the class it came with.
    if (m_curTab != kInterfaceTab || GetEntry(m_curTab, SelectedEntry(), &binding) != kChatModeId)
        return keyClass;
    const uint32_t key = uint32_t(g_windowMgr.m_pendingKey),
                   modifier = uint32_t(g_windowMgr.m_pendingModifier);
    if (key == kVkAlt) return kClassRefused;
    if (modifier == kVkAlt || modifier == kVkControl || modifier == kVkShift || key == kVkControl ||
        key == kVkShift)
        return kClassRefused;
    // Alt, Ctrl and Shift as modifiers were refused above, so a bare Space or Num Lock ends here
    // as not usable alone.
    if (key == kVkSpace || key == kVkNumLock) return modifier ? kClassKey : kClassAlone;
    // An ordinary key without a modifier passes only if IsReservedKey accepts it. Esc comes with
    // kClassClear, so it falls through and can still clear the entry.
    if (keyClass == kClassKey && modifier == 0 && !UIWindowMgr::IsReservedKey(key)) return kClassRefused;
    return keyClass;
}

int UIHotKeyWnd::ResolveConflict() {
    const int key = g_windowMgr.m_pendingKey, modifier = g_windowMgr.m_pendingModifier;
    // Searches all tabs, not just the visible one, and through GetEntry, so a key given out
    // earlier but not yet saved counts as taken.
    for (int tab = 0; tab < kTabs; ++tab) {
        const int count = EntryCount(tab);
        for (int index = 0; index < count; ++index) {
            HotKeyInfo binding;
            const int id = GetEntry(tab, index, &binding);
            if (id < 0 || binding.first != key || binding.second != modifier) continue;
            // The entry already has this key, so there is nothing to ask or store.
            if (tab == m_curTab && index == SelectedEntry()) return 1;
            const std::string text = FormatMsgText(GetMsgStr(msg_texts::kConflictMsg), {binding.secondText});
            // Any answer but kIdAnswerA leaves both entries as they were.
            if (g_windowMgr.ErrorMsg(text.c_str(), 2, 1, 0, 0, "메시지", 280, 120) != kIdAnswerA) return 1;
            // The other entry loses its key but keeps its name; with an empty name GetEntry would
            // show its old binding again.
            SetPending(tab, id, HotKeyInfo{0, 0, std::string(), binding.secondText});
            return 0;
        }
    }
    return 0;
}

void UIHotKeyWnd::SaveHotKeys() {
    for (int tab = 0; tab < kTabs; ++tab)
        for (const auto& [id, binding] : m_pending[tab])
            CallWindowScript(HotKeyLua(), &window_scripts::kChangeUserHotKey, tab + 1, id,
                             binding.secondText.c_str(), binding.first, binding.second);
    const std::string file = std::string(kKeyFolder) + "\\" + kKeyFileName;
    // A failed write must not read as done: the line only follows a save the script finished.
    if (!CallWindowScript(HotKeyLua(), &window_scripts::kSaveUserHotKeys, file.c_str())) return;
    // The text joins the folder and the file with a backslash; the player reads the file's place.
    std::string line = FormatMsgText(GetMsgStr(msg_texts::kSavedMsg), {kKeyFolder, kKeyFileName});
    // Only the exact joined path is replaced; if the message text puts folder and file together in
    // another way, the line goes out unchanged.
    if (const size_t at = line.find(file); at != std::string::npos)
        line.replace(at, file.size(), ShownPath(file, ""));
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, line.c_str(), kSavedLineColour, kSavedLineKind, 0);
}

void UIHotKeyWnd::ResetToDefaults() {
    DropSelection();
    Invalidate();
    for (int tab = 0; tab < kTabs; ++tab) {
        // Earlier changes are dropped first, then the defaults go in as pending bindings: nothing
        // reaches Lua until OK, and Cancel can still take the reset back.
        m_pending[tab].clear();
        const int count = EntryCount(tab);
        for (int index = 0; index < count; ++index) {
            const int id = g_clientContext.ChatMacros().GetOriginalHotKeyListSize2(tab, index);
            if (id < 0) continue;
            // An entry with no name among the user's bindings is passed over and gets no default.
            if (AskHotKeyBinding(window_scripts::kGetUserHotKeyInfo, tab + 1, id).secondText.empty())
                continue;
            const HotKeyInfo original = AskHotKeyBinding(window_scripts::kGetOriginalHotKeyInfo, tab + 1, id);
            if (!original.secondText.empty()) SetPending(tab, id, original);
        }
    }
    Invalidate();
}

void UIHotKeyWnd::UpdatePageArrows() {
    // On page 1 of 2 only the next arrow works, on page 2 only the previous one. The redraw is
    // needed because the rows change with the page.
    m_prevButton->SetDisabled(m_curPage > 1 ? 0 : 1);
    m_nextButton->SetDisabled(m_curPage < m_pageCount ? 0 : 1);
    Invalidate();
}
