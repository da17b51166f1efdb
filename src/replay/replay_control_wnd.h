// The replay control (window 187): play, pause, stop, end and speed buttons, the progress bar and the
// elapsed time, speed and location lines while a replay is shown.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UIBarGraph4;
class UIBitmapButton;
class UIStaticText;

class UIReplayControlWnd : public UIFrameWnd {
public:
    static constexpr int kLines = 4;

    bool IsRefreshTarget() override { return true; }
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    void UpdateInfo();

    uint8_t m_isPauseShown = 0;
    UIBitmapButton* m_playButton = nullptr;
    UIBitmapButton* m_pauseButton = nullptr;
    UIBarGraph4* m_progress = nullptr;
    UIStaticText* m_lines[kLines] = {};

private:
    // Pause while the replay runs, play otherwise: a window made again in the middle of a playback
    // (a zone entry re-enters the game mode) would show play where a swap assumed a fresh start.
    void ShowPlayOrPause();
};
