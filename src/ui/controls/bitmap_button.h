// The button drawn with one bitmap for each of its states.
#pragma once
#include <algorithm>
#include <string>

#include "ui/ui_bitmaps.h"
#include "ui/window.h"

// Least stand-in until the buttons are built: keeps its state bitmaps and tooltip, takes the size of
// its largest bitmap and draws the bitmap of its state.
class UIBitmapButton : public UIWindow {
public:
    // Kind 0 normal, 1 hover, 2 pressed, 3 disabled.
    void SetBitmapName(const char* name, int kind) {
        if (kind < 0 || kind > 3) return;
        m_bitmapNames[kind] = name;
        if (const CBitmapRes* bitmap = LoadUIBitmap(name))
            Resize(std::max(m_w, BitmapWidth(bitmap)), std::max(m_h, BitmapHeight(bitmap)));
    }
    void SetToolTip(const char* text) { m_toolTip = text; }
    void OnDraw() override { DrawBitmap(0, 0, LoadUIBitmap(m_bitmapNames[m_state & 3].c_str()), 1); }

    std::string m_bitmapNames[4];
    std::string m_toolTip;
};
