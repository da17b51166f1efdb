// The notice confirmation (window 20) shown before the server list.
#pragma once
#include <cstdint>

#include "core/mode_msgs.h"
#include "ui/frame_wnd.h"

class UITextViewer;

// The question of message 0 with OK and Cancel: OK sends the mode the message it was given by
// message 80, Cancel quits the program.
class UINoticeConfirmWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UITextViewer* m_textViewer = nullptr;
    int m_replyMsg = mode_msgs::kLoginRefused;  // the mode message OK sends
};
