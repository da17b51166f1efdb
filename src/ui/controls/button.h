// Push buttons: the common base with its states and mouse handling, and the invisible and bitmap looks.
#pragma once
#include <cstdint>
#include <string>

#include "ui/window.h"

class UIButton : public UIWindow {
public:
    enum State { kNormal = 0, kHover = 1, kPressed = 2 };

    ~UIButton() override = default;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    // (x, y) in the parent's coordinates; the right and bottom edges count as inside.
    void OnMouseLeave(int x, int y) override;
    void OnMouseShape(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    // Disabling this way also hides the button, enabling shows it.
    virtual void SetEnable(int flag);

    void SetState(int state);
    void SetDisabled(int flag);
    void SetToolTip(const char* text);

    std::string m_caption;
    std::string m_toolTip;
    uint8_t m_isDisabled = 0;
    uint32_t m_valueWord = 0;  // value 2 of the click message

protected:
    bool Contains(int x, int y) const { return x >= 0 && x < m_w && y >= 0 && y < m_h; }
    void Press();

private:
    // Buttons 160 and 161 take their tooltip from the script for their window's id.
    void RefreshScriptToolTip();
    void ReportClick();
};

// A click area that draws nothing.
class UINoneVisibleButton : public UIButton {
public:
    void OnDraw() override;
};

// A flat button in the skin's colour-chip colours with its caption centred.
class UIColorButton : public UIButton {
public:
    UIColorButton();
    void OnDraw() override;

    uint32_t m_lightColour;  // hovered and pressed
    uint32_t m_normalColour;
};

class UIBitmapButton : public UIButton {
public:
    enum Kind { kNormalBitmap = 0, kHoverBitmap = 1, kPressedBitmap = 2, kDisabledBitmap = 3 };

    void OnDraw() override;
    // A bitmap that cannot be loaded changes nothing; the button grows to the largest bitmap.
    void SetBitmapName(const std::string& name, int kind);

    std::string m_bitmapNames[4];
    int32_t m_bitmapWidth = 0, m_bitmapHeight = 0;
};
