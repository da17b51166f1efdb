// The Esc menu (155) and the restart choice box (129): buttons that become game-mode requests.
#pragma once
#include <array>
#include <cstdint>

#include "ui/frame_wnd.h"

class UIBitmapButton;

class UIEscOptionWnd : public UIFrameWnd {
public:
    static constexpr int kButtons = 8;

    // The mode is read from the game state once, here: reopening the menu reads it again.
    UIEscOptionWnd();
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    void LayoutButtons();

    std::array<UIBitmapButton*, kButtons> m_buttons{};
    int32_t m_mode = 0;  // 0 all options, 1 move and close, 2 with the save-point return
    int32_t m_titleHeight = 17;

private:
    void RunButton(int id);
};

class UIRebirthWnd : public UIFrameWnd {
public:
    UIRebirthWnd();
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
};

// The menu's mode for the current game state: 0 unless the player's own character is down; then
// 2 where a return item may be used here or the return state holds, else 1.
int EscMenuMode();
