// The edit control: a line of text the player types into.
#pragma once
#include <string>

#include "ui/window.h"

// Least stand-in until the controls are built: holds its text and takes the focus.
class UIEditCtrl : public UIWindow {
public:
    bool CanTakeFocus() override { return true; }
    int GetKind() override { return 2; }
    // The first operation behind the base's 43.
    virtual void SetText(const char* text) {
        m_text = text;
        Invalidate();
    }
    const char* GetText() const { return m_text.c_str(); }
    int GetTextLength() const { return int(m_text.size()); }

private:
    std::string m_text;
};
