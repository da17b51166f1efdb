// The message boxes the window manager shows: the general box with its picture buttons, text viewer
// and count-down, and the self-closing box with its progress bar.
#pragma once
#include <cstdint>
#include <string>

#include "ui/frame_wnd.h"

class UIBarGraph2;
class UITextViewer;

// A count-down over a text format holding one "%d", the seconds left.
struct UICountDown {
    // Starts counting when ms is not 0; the shown text is the format with the seconds filled in.
    void Start(const std::string& format, int ms, uint32_t now);
    // One frame: true when the seconds left changed (the shown text was refreshed).
    bool Tick(uint32_t now);
    bool IsExpired(uint32_t now) const { return m_isCounting && int32_t(now - m_endTime) > 0; }

    std::string m_format, m_shown;
    int32_t m_isCounting = 0;
    uint32_t m_startTime = 0, m_endTime = 0;
    int32_t m_secondsLeft = 0;
};

class UIMessageBox : public UIFrameWnd {
public:
    // kind 0: OK (143); 2: 146 and 147, Enter answering 146 when enterIsYes, Esc 147; 1 and 4:
    // Cancel (144); any other: no button. icon may be null.
    void SetMessage(const char* text, int kind, int enterIsYes, int autoCloseMs, const char* caption, int w,
                    int h, int modal, const char* icon);
    void OnProcess() override;
    void OnDraw() override;
    void OnDestroy() override {}
    // 6: a button (modal: the manager's modal result; else 143, 146 and 147 close the box);
    // 57: a new shown text; 67: a new count-down format.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    std::string m_caption;
    UICountDown m_countDown;
    UITextViewer* m_textViewer = nullptr;
    int32_t m_isModal = 0;
};

// Always modal, 280 x 120: a text, a bar of the elapsed time and one Cancel button.
class UIMessageBoxAutoreturn : public UIFrameWnd {
public:
    void SetMessage(const char* text, int ms);
    void OnProcess() override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UICountDown m_countDown;
    UITextViewer* m_textViewer = nullptr;
    UIBarGraph2* m_bar = nullptr;
    int32_t m_totalSeconds = 0;
};

// One frame of a box's count-down. Run out, a modal box answers 146 and any other box removes
// itself; else the text viewer follows the seconds left. True when it ran out.
bool RunCountDown(UIWindow* box, UICountDown& countDown, UITextViewer* viewer, bool modal);
// Places a box at cx(185), cy(180) of the 640 x 480 design.
void PlaceMessageBox(UIWindow* box);
