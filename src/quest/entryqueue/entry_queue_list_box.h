// The queue window's list: one line per display name, each line turned back into its queue id.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "ui/controls/list_box.h"

class UIEntryQueueListBox : public UIListBox {
public:
    // Sent to the parent when a line is picked: val1 the list's id, val2 the line.
    static constexpr int kMsgLinePicked = 135;

    using UIListBox::AddItem;
    // Only the first id of a text gets a line.
    void AddItem(const std::string& text, int32_t id);
    // The id of a line's text; -1 outside the list.
    int32_t GetItemValue(int32_t line) const;
    void OnLBtnUp(int x, int y) override;

    std::map<std::string, int32_t> m_ids;
};
