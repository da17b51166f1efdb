// The tab control: a strip of named tabs drawn with lines and fills, horizontal or vertical, whose
// horizontal captions the player may rename in place.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/window.h"

class UIEditCtrl2;

class UITabControl : public UIWindow {
public:
    ~UITabControl() override = default;
    // A drop goes on to the window with the same coordinates.
    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    // Only Enter is handled: from the caption edit in place it ends the rename, from anything
    // else it goes up to the window.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // Colours are colour references; a fill given as 0 is white, a frame given as 0 is grey.
    void Setup(int style, int thickness, int margin, bool equalLengths, bool unfilled, bool editable,
               uint32_t currentFill, uint32_t otherFill, uint32_t currentFrame, uint32_t otherFrame,
               uint32_t currentText, uint32_t otherText);
    void AddTab(const std::string& caption);
    void RemoveTab(int index);
    void ClearTabs();
    int GetTabCount() const { return int(m_captions.size()); }
    // Where tab n starts along the strip: tabs overlap by one pixel.
    int GetTabOffset(int n) const;
    // The tab under the point, -1 for none.
    int GetTabAt(int x, int y) const;
    void SelectTab(int index);
    void CancelEdit();
    void RecalcLengths();
    void Layout();

    int32_t m_curTab = -1;
    int32_t m_style = 0;  // 0 vertical, opens right; 1 horizontal, down; 2 vertical, left; 3 horizontal, up
    int32_t m_thickness = 0;
    int32_t m_margin = 0;
    uint8_t m_equalLengths = 0;
    uint32_t m_curFill = 0xFFFFFF, m_otherFill = 0xFFFFFF;
    uint32_t m_curFrame = 0xC3C3C3, m_otherFrame = 0xC3C3C3;
    uint32_t m_curText = 0, m_otherText = 0;
    uint8_t m_editable = 0;
    uint8_t m_unfilled = 0;
    int32_t m_dragX = 0, m_dragY = 0;
    std::vector<std::string> m_captions;
    std::vector<int32_t> m_tabColors;  // -1 uses the fill colour
    std::vector<int32_t> m_lengths;
    UIEditCtrl2* m_edit = nullptr;

private:
    bool IsHorizontal() const { return m_style == 1 || m_style == 3; }
    bool IsEditing() const;
    // The caption's length along the strip, without the margin.
    int MeasureCaption(const std::string& caption);
    void FinishEdit(bool cancelOnly);
    // Drawing (tab_control_draw.cpp).
    void DrawHorizontalTab(int i);
    void DrawVerticalTab(int i);
    void DrawTabBackground(int i, int x, int y, int w, int h, uint32_t fill);
    void DrawTabOutline(int x, int y, int w, int h, uint32_t colour);
};
