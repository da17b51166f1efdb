// The list boxes: rows of text with a selection bar and two scroll bars, the navigation list that
// marks rows, and the list whose rows each start in their own colour.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/window.h"

class UIScrollBar;

class UIListBox : public UIWindow {
public:
    UIListBox() = default;
    ~UIListBox() override = default;
    void Resize(int w, int h) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnWheel(int delta) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    virtual void Create(int x, int y, int w, int h, int transparent);
    virtual void AddItem(const std::string& text);
    virtual void ClearItems();
    virtual void UpdateScrollBar();

    int GetTotalTextLength() const;
    // Copies the joined rows (without separators or a terminating zero): length bytes, all of them
    // when length is 0, and never more than the text or the destination holds; the bytes copied, or
    // -1 without a destination.
    int CopyTextTo(char* destination, size_t capacity, size_t length) const;
    // One row a line; 1 on success, 0 when the file cannot be written, with the reason in error when
    // one is given.
    int SaveToFile(const char* path, std::string* error = nullptr) const;
    // The rows as a file holds them: each followed by a newline.
    std::string RowsText() const;
    // The row under a point in box coordinates, or -1.
    int GetRowAt(int x, int y) const;
    int VisibleRows() const { return m_rowHeight > 0 ? m_h / m_rowHeight : 0; }
    int RowCount() const { return int(m_rows.size()); }

    int32_t m_bgRed = 255, m_bgGreen = 255, m_bgBlue = 255;
    std::vector<std::string> m_rows;
    int32_t m_selected = 0;
    int32_t m_firstRow = 0;
    int32_t m_hOffset = 0;
    int32_t m_widestText = 0;
    int32_t m_barShown = 0;
    int32_t m_reservedRows = 0;
    UIScrollBar* m_vScroll = nullptr;
    UIScrollBar* m_hScroll = nullptr;
    uint8_t m_transparent = 0;
    int32_t m_rowHeight = 16;
    uint32_t m_selectionColour = 0xFBDFCA;

protected:
    // Transparent (the parent shows through) or in the background colour.
    void ClearBackground();
    // The colour a row's text starts in, given the colour running on from the rows above.
    virtual int RowStartColour(int row, int running);
    // What a vertical scroll marks for redrawing beyond the box and its bar.
    virtual void MarkScrolled();
    // Whether a resize shows the top row again.
    virtual bool ResetsFirstRowOnResize() const { return true; }
    // Places and adds the two bars, thickness pixels in from the right and bottom edges.
    void MakeScrollBars(UIScrollBar* vertical, UIScrollBar* horizontal, int w, int h, int thickness);
    int ScrollRows(int first);
    int ScrollPixels(int offset);
    // Up and down keys and the select message.
    void MoveSelection(int msg, int index);
};

// Rows marked by the navigation window start in the mark colour; a press reports the row at once.
class UIListBoxNavi : public UIListBox {
public:
    ~UIListBoxNavi() override = default;
    void OnLBtnDown(int x, int y) override;
    void AddItem(const std::string& text) override;
    void ClearItems() override;

    void SetMarkColor(uint32_t colour);
    void SetBaseIndex(int index) { m_baseIndex = index; }
    int GetBaseIndex() const { return m_baseIndex; }
    void ClearRowMarks();
    // The row is index + base index; rows outside the list are ignored.
    void SetRowMark(int index, int value);

    uint32_t m_markColour = 0xD2D2D2;
    std::vector<int32_t> m_marks;
    int32_t m_baseIndex = -1;

protected:
    int RowStartColour(int row, int running) override;
};

// Each row starts in its own colour; a resize keeps the rows in view.
class UIListBoxEx : public UIListBox {
public:
    ~UIListBoxEx() override = default;
    void AddItem(const std::string& text) override { AddItem(text, 0); }
    void AddItem(const std::string& text, uint32_t colour);
    void ClearItems() override;

    std::vector<uint32_t> m_rowColours;

protected:
    int RowStartColour(int row, int running) override;
    void MarkScrolled() override;
    bool ResetsFirstRowOnResize() const override { return false; }
};
