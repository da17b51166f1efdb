// The queue window's list box.
#include "quest/entryqueue/entry_queue_list_box.h"

// Keeps queue ids in a map keyed by line text, so a repeated text adds nothing, GetItemValue finds
// the id through the row's text, and a mouse release reports a valid selection to the parent.
void UIEntryQueueListBox::AddItem(const std::string& text, int32_t id) {
    if (m_ids.try_emplace(text, id).second) UIListBox::AddItem(text);
}

int32_t UIEntryQueueListBox::GetItemValue(int32_t line) const {
    if (line < 0 || line >= RowCount()) return -1;
    const auto it = m_ids.find(m_rows[static_cast<size_t>(line)]);
    return it == m_ids.end() ? -1 : it->second;
}

void UIEntryQueueListBox::OnLBtnUp(int, int) {
    if (m_parent && m_selected >= 0 && m_selected < RowCount())
        m_parent->SendMsg(this, kMsgLinePicked, m_id, m_selected, 0, 0);
}
