// The notice confirmation (window 20) shown before the server list.
#pragma once
#include <cstdint>

#include "ui/placeholder_wnd.h"

// Least stand-in until the window is built: a titled frame that answers Enter with the mode
// message it was given by message 80, so the login can go on past it.
class UINoticeConfirmWnd : public UIPlaceholderWnd {
public:
    UINoticeConfirmWnd() : UIPlaceholderWnd("UINoticeConfirmWnd", 0) {}
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    int m_replyMsg = 0;  // the mode message Enter sends; 0 until given
};
