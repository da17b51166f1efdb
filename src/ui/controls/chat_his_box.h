// The chat history boxes: coloured, tagged lines that follow the newest one while the view is at the
// bottom, kept to a limit, and rebuilt from their raw records after a width change.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls/list_box.h"

// The transparent box of the main chat window.
class UIChatHisBox : public UIListBox {
public:
    UIChatHisBox();
    ~UIChatHisBox() override = default;
    void Resize(int w, int h) override;
    bool IsClickThrough() override { return true; }
    void SetShow(int flag) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnLBtnUp(int, int) override {}
    void Create(int x, int y, int w, int h, int transparent) override;
    void ClearItems() override;
    virtual void AddLine(const std::string& text, uint32_t colour, const std::string& tag);

    void AddWrappedText(const std::string& text, uint32_t colour, const std::string& tag);
    void AddRecord(const std::string& text, uint32_t colour, const std::string& tag);
    void Rewrap();
    // Rebuilds from the records when the width changed and the low byte of rewrap is set.
    void Resize(int w, int h, int rewrap);
    void CopyRecordsFrom(const UIChatHisBox& other);
    // Empty for a line that does not exist.
    std::string GetLineTag(int index) const;

    std::vector<uint32_t> m_lineColours;
    std::vector<std::string> m_lineTags;
    int32_t m_lineLimit = 240;
    std::vector<std::string> m_recordTexts;
    std::vector<uint32_t> m_recordColours;
    std::vector<std::string> m_recordTags;

protected:
    // One past the last row drawn.
    int EndRow() const { return std::min(m_firstRow + VisibleRows() - m_reservedRows, RowCount()); }
    // The first row that shows the last line.
    int BottomRow() const { return RowCount() + m_reservedRows - VisibleRows(); }
    // Puts the view on the last line when the bar is in use.
    void FollowToBottom();
    // Appends a shown line; it scrolls the view to the bottom only with follow and while the last line
    // was in view.
    void AppendLine(const std::string& text, uint32_t colour, const std::string& tag, bool follow);
    // Where a line starts: 2, or right-aligned on service 19 while the interface reads right to left.
    int LineLeft(const std::string& text);
    // Black for a row added around AddLine.
    uint32_t LineColour(int row) const {
        return row < int(m_lineColours.size()) ? m_lineColours[size_t(row)] : 0;
    }

private:
    void DropOlderLines();
};

// The opaque box of the chat-room and whisper windows.
class UIChatHisBox2 : public UIChatHisBox {
public:
    ~UIChatHisBox2() override = default;
    bool IsClickThrough() override { return false; }
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnRBtnUp(int x, int y) override;
    void Create(int x, int y, int w, int h, int transparent) override;

    int32_t m_bgRed = 255, m_bgGreen = 255, m_bgBlue = 255;
};
