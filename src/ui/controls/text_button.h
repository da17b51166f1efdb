// Buttons that report their clicks by their own messages: the text-only button and the bitmap
// button that hands item drops to its window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls/button.h"

// The release of a press that took the capture: inside, the parent gets msg with the two values.
void ReleaseReportingButton(UIButton& button, int x, int y, int msg, intptr_t value1, intptr_t value2);
// A right press reports msg with the two values at once.
void ReportRightPress(UIButton& button, int msg, intptr_t value1, intptr_t value2);

class UITextButton : public UIButton {
public:
    ~UITextButton() override = default;
    void OnDraw() override;
    void OnMouseMove(int x, int y) override;
    // The parent hears of the hover first, in its own coordinates.
    void OnMouseHover(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;

    // Sizes the button by byte count, a rough fit that FitToText and FitToWidth refine.
    void SetTextAndStyle(const std::string& text, uint32_t colour, int fontType, int fontHeight, int outlined,
                         int underlined);
    void AssignText(const std::string& text) { m_caption = text; }
    void FitToText();
    // Never wider than width: a longer caption is cut with "...".
    void FitToWidth(int width, int height);
    void AddParam(const std::string& text) { m_params.push_back(text); }

    uint32_t m_curColor = 0;
    uint32_t m_normalColor = 0;
    uint32_t m_hoverColor = 0;
    uint32_t m_outlineColor = 0xFFFFFF;
    uint8_t m_isOutlined = 0;
    uint8_t m_isUnderlined = 0;
    int32_t m_fontHeight = 12;
    int32_t m_fontType = 0;
    int32_t m_userValue = 0;
    std::string m_shownText;
    std::vector<std::string> m_params;
};

class UIBitmapButton2 : public UIBitmapButton {
public:
    ~UIBitmapButton2() override = default;
    // While the trade window is open the drag just ends.
    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
};
