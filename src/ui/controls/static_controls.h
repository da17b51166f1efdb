// The static controls: a one-line label, a bitmap, and a bitmap slot that reports presses.
#pragma once
#include <cstdint>
#include <string>

#include "ui/window.h"

class UIStaticText : public UIWindow {
public:
    ~UIStaticText() override = default;
    void OnDraw() override;
    // Mouse events go on to the parent at the point in its coordinates, so a label never takes a
    // click from the window under it.
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnMouseShape(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnWheel(int delta) override;

    void SetText(const std::string& text, int outline);
    void SetTextColor(int red, int green, int blue);
    void SetFont(int face, int height);
    void SetTextAutoSize(const std::string& text);
    // Cuts the text with "..." to the control's width.
    void SetTextEllipsis(const std::string& text);
    void SetTextFit(const std::string& text, int outline);
    const std::string& GetText() const { return m_fullText; }
    void SetNumber(int number);

    int32_t m_isOpaque = 0;
    int32_t m_backRed = 255, m_backGreen = 255, m_backBlue = 255;
    int32_t m_textRed = 0, m_textGreen = 0, m_textBlue = 0;
    int32_t m_hasShadow = 0;
    int32_t m_hasOutline = 0;
    int32_t m_fontHeight = 12;
    int32_t m_fontType = 0;
    int32_t m_isCut = 0;
    std::string m_shownText;
    std::string m_fullText;

private:
    int MeasureShown(const std::string& text);
};

class UIStaticBitmap : public UIWindow {
public:
    ~UIStaticBitmap() override = default;
    void OnDraw() override;
    void OnLBtnDown(int, int) override {}
    void OnMouseMove(int, int) override {}
    void OnMouseHover(int x, int y) override;
    void OnLBtnUp(int, int) override {}

    void SetBitmap(const std::string& name);
    void SetToolTip(const char* text);

    std::string m_bitmapName;
    std::string m_toolTip;
    int32_t m_forwardHover = 0;
};

class UISlotBitmap : public UIStaticBitmap {
public:
    explicit UISlotBitmap(int slot) : m_slot(slot) {}
    ~UISlotBitmap() override = default;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    int32_t m_slot;
};
