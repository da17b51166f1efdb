// The graffiti's text (window 101): the talk-box trap's prompt without its caption.
#pragma once

#include "ui/windows/dialogs/talkbox_trap_input_wnd.h"

class UIGraffiStrboxWnd : public UITalkboxTrapInputWnd {
public:
    void OnDraw() override { DrawPromptFrame(); }
};
