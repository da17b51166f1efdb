// The multi-line edit: a text with line breaks wrapped into 14-pixel display rows, a scroll bar
// when they overflow, Up and Down by pixel column and a view that keeps the caret in sight.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls/edit_ctrl.h"

class UIScrollBar3;

class UIEditCtrl3 : public UIEditCtrl2 {
public:
    ~UIEditCtrl3() override = default;
    void Resize(int w, int h) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnWheel(int delta) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    void DrawText() override;
    // As the one-line edit; a cut text is handed back to the text input as well.
    void ClampLength() override;
    virtual void UpdateScrollBar();

    // Rebuilds the display rows from the text and finds the caret's row, column and pixel.
    void LayOut();
    int VisibleRows() const { return m_rowHeight > 0 ? m_h / m_rowHeight : 0; }

    UIScrollBar3* m_scrollBar = nullptr;
    int32_t m_barShown = 0;
    int32_t m_rowHeight = 14;
    int32_t m_rowCount = 0;
    // The caret's display row as the text counts it, and the row it is shown on (the next one
    // when it sits after a line break).
    int32_t m_caretRow = 0, m_shownRow = 0;
    int32_t m_rowLength = 0, m_caretColumn = 0, m_rowRest = 0;
    int32_t m_caretX = 0;
    int32_t m_moveTarget = 0, m_moveCaret = -1;
    int32_t m_firstRow = 0;
    uint8_t m_scrolled = 0;
    uint8_t m_movedUp = 0, m_movedDown = 0;
    std::string m_prevRow, m_nextRow;
    std::vector<std::string> m_rows;
    std::vector<bool> m_hardBreaks;
    uint8_t m_caretMoved = 0;
    uint8_t m_shiftEnterMode = 0;

private:
    int32_t m_tagLength = 0;  // the charset tag's bytes in front of the first row
    // Where a composition in progress starts and ends in the caret's row, in pixels.
    int32_t m_compositionStart = 0, m_compositionEnd = 0;

    // The tag and text being shown, and the caret's byte in it.
    std::string ShownText(int* caret);
    int RowStart(int row) const;
    // The display rows, with the empty row after a final line break.
    int RowsWithTail() const;
    void DrawSelection(int x0);
    void FollowCaret();
    int ScrollTo(int first);
    void MoveVertically(bool up);
    void KeyStep(uint32_t key);
};
