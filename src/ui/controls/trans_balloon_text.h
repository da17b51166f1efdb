// The balloon texts: the line holder, the translucent balloon and its colour-coded variant.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/window.h"

// Floats over the scene and never takes the mouse; counts the frames it lived so its owner can
// time it out.
class UIBalloonText : public UIWindow {
public:
    ~UIBalloonText() override = default;
    bool IsHitTarget() override { return false; }
    void OnProcess() override { ++m_frameCount; }
    void OnDraw() override;

    int32_t m_frameCount = 0;
    int32_t m_fontHeight = 12;
    std::vector<std::string> m_lines;
    uint32_t m_fontColor = 0xFFFFFF;  // colour reference
    uint32_t m_fontColor2 = 0;        // shadow or outline colour reference

protected:
    UIBalloonText() = default;
};

// Lines over a dark translucent backdrop that the manager fills before drawing the surface.
class UITransBalloonText : public UIBalloonText {
public:
    UITransBalloonText();
    ~UITransBalloonText() override = default;
    void Resize(int w, int h) override;
    void Move(int x, int y) override;
    bool GetBackdrop(UIBackdrop* backdrop) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;

    void SetBackdropColor(uint32_t argb) { m_backdrop.color = argb; }
    // Wrapped at spaces into lines of at most wrapBytes; an empty text keeps the lines shown.
    void SetText(const std::string& text, int wrapBytes);
    void AddLine(const std::string& text);
    void SetColoredText(const std::string& text, uint32_t colour);
    void AddColoredText(const std::string& text, uint32_t colour);
    // Index -1 is the last line; an empty line keeps its place and is not replaced.
    void SetLineText(const std::string& text, int index);
    void SetFontHeight(int height);
    void Layout();
    // The font type the style selects; with a style other than 0 lines are drawn at height 12.
    int GetFontType() const;

    int16_t m_style = 0;
    UIBackdrop m_backdrop;
    std::vector<uint32_t> m_lineColors;
    uint32_t m_frameColor;

protected:
    int DrawHeight() const { return m_style != 0 ? 12 : m_fontHeight; }
    // The line's height in the drawing font plus the gap to the next line.
    int LineStep(const std::string& line);
};

// Lines with caret colour codes, the colour running on from line to line.
class UIColorTransBalloonText : public UITransBalloonText {
public:
    ~UIColorTransBalloonText() override = default;
    void OnDraw() override;
};

// The font type of the translucent balloons' and titles' style numbers.
int BalloonStyleFontType(int style);
