// The queue's help (216), stand-by (214) and ready-question (215) windows.
#pragma once
#include <cstdint>
#include <string>

#include "ui/frame_wnd.h"

// Declares the queue's three small frame windows, which draw themselves in OnDraw and take their
// button commands in SendMsg. Their control pointers are null until the window is built, by
// OnCreate for the help window and by Init for the other two.
class UIStaticText;
class UITextViewer;

class UIEntryQueueHelpWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UITextViewer* m_textViewer = nullptr;
};

class UIEntryQueueStandByWnd : public UIFrameWnd {
public:
    // Size, place and controls, right after the window is made.
    void Init();
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    void SetInfo(const char* name, int32_t players, int32_t count);

    std::string m_name;
    int32_t m_players = 0, m_count = 0;
    std::string m_lines[3];
    UITextViewer* m_textViewer = nullptr;
};

class UIEntryQueueRequestWnd : public UIFrameWnd {
public:
    static constexpr uint32_t kTickMs = 1000;
    // Reaching this many counted seconds answers the question as a refusal.
    static constexpr int32_t kLimitSeconds = 20;

    void Init();
    void OnProcess() override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UITextViewer* m_textViewer = nullptr;
    UIStaticText* m_countdown = nullptr;
    // Grows by kTickMs for each counted tick, not by the time that really passed.
    uint32_t m_countedMs = 0;
    // The clock at the last counted tick, 0 before the first.
    uint32_t m_lastTick = 0;
};

// The windows' makers and set-up steps for the factory's maker port.
void RegisterEntryQueueWindows();
