// The chat line's and the whisper name's histories.
#include "ui/controls/chat_edit_ctrl.h"

#include <algorithm>

#include "ui/window_mgr.h"

namespace {

// The entry at index, or empty past the newest.
const char* EntryOrEmpty(const std::vector<std::string>& history, int index) {
    return size_t(index) < history.size() ? history[size_t(index)].c_str() : "";
}

// Up and Down through a history: Up stops at the oldest entry, Down past the newest shows the
// line given; the whole text is selected again. False for any other message.
bool WalkHistory(UIEditCtrl& edit, int msg, const std::vector<std::string>& history, int32_t& index,
                 const std::string& pastNewest) {
    if (msg != kMsgArrowUp && msg != kMsgArrowDown) return false;
    if (history.empty()) return true;
    if (msg == kMsgArrowUp) {
        if (index > 0) --index;
    } else {
        if (size_t(index) >= history.size()) return true;
        ++index;
    }
    edit.SetText(size_t(index) < history.size() ? history[size_t(index)].c_str() : pastNewest.c_str());
    edit.OnSetFocus();
    return true;
}

}  // namespace

void UIChatEditCtrl::OnLBtnDown(int x, int y) {
    if (!m_isDisabled) g_windowMgr.SetFocusEdit(this);
    if (m_parent) m_parent->OnLBtnDown(x + m_x, y + m_y);
}

void UIChatEditCtrl::PushHistory() {
    if (GetTextLength() == 0) return;
    const std::string line = GetText();
    if (size_t(m_historyIndex) == m_history.size()) {
        if (m_history.size() >= kHistorySize) {
            --m_historyIndex;
            m_history.erase(m_history.begin());
        }
        m_history.push_back(line);
    } else {
        // A recalled line, maybe changed, takes the place of the entry it came from.
        m_history[size_t(m_historyIndex)] = line;
    }
    ++m_historyIndex;
    SetText(EntryOrEmpty(m_history, m_historyIndex));
}

int UIChatEditCtrl::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                            intptr_t val4) {
    if (msg == kMsgArrowUp && !m_history.empty() && size_t(m_historyIndex) == m_history.size())
        m_savedLine = GetText();
    if (WalkHistory(*this, msg, m_history, m_historyIndex, m_savedLine)) return 0;
    return UIEditCtrl::SendMsg(sender, msg, val1, val2, val3, val4);
}

void UIWhisperEditCtrl::SetText(const char* text) {
    UIEditCtrl::SetText(text);
    if (!text || !*text) m_historyIndex = int32_t(m_history.size());
}

void UIWhisperEditCtrl::AddToHistory() {
    const std::string name = GetText();
    if (name.empty()) {
        m_historyIndex = int32_t(m_history.size());
        return;
    }
    if (std::find(m_history.begin(), m_history.end(), name) != m_history.end()) return;
    // Both roads keep at most 30 names: an edited older entry adds a name as well.
    if (m_history.size() >= kHistorySize) {
        m_history.erase(m_history.begin());
        m_historyIndex = std::max(m_historyIndex - 1, 0);
    }
    m_history.push_back(name);
    m_historyIndex = int32_t(m_history.size()) - 1;
    SetText(EntryOrEmpty(m_history, m_historyIndex));
}

void UIWhisperEditCtrl::OnSetFocus() {
    UIEditCtrl::OnSetFocus();
    SelectAll();
}

void UIWhisperEditCtrl::OnKillFocus() {
    AddToHistory();
    SyncFromInputMethod();
    Invalidate();
}

int UIWhisperEditCtrl::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                               intptr_t val4) {
    if (WalkHistory(*this, msg, m_history, m_historyIndex, std::string())) return 0;
    return UIEditCtrl::SendMsg(sender, msg, val1, val2, val3, val4);
}
