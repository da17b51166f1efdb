// The translucent balloon text shown under the mouse.
#pragma once
#include <cstdint>
#include <string>

#include "ui/window.h"

// Least stand-in until the controls are built: keeps its text, colours and style.
class UITransBalloonText : public UIWindow {
public:
    void SetText(const std::string& text, int wrapWidth) {
        m_text = text;
        m_wrapWidth = wrapWidth;
    }
    void SetStyle(uint32_t style) { m_style = style; }

    std::string m_text;
    int m_wrapWidth = 0;
    uint32_t m_fontColor = 0;
    uint32_t m_fontColor2 = 0;
    uint32_t m_style = 0;
};

// Least stand-in until the balloon texts are built: the coloured balloon of the server list.
class UIColorTransBalloonText : public UITransBalloonText {};
