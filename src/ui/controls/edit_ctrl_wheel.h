// The edit control that hands the mouse wheel to its parent, so a list of edits scrolls under them.
#pragma once
#include "ui/controls/edit_ctrl.h"

class UIEditCtrlWheel : public UIEditCtrl {
public:
    void OnWheel(int delta) override {
        if (m_parent) m_parent->OnWheel(delta);
    }
};
