// The two settings windows: sound (id 13) and graphics detail (id 57). Both write straight into the
// options the client keeps.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UICheckBox;
class UIScrollBar;
class UINoneVisibleButton;
struct WndInfo;

// What the sound window asks of the sound system, which sits above the windows; the shell registers
// it, and without it the volumes only change in the options.
struct UISoundVolumes {
    int (*getEffectVolume)() = nullptr;
    void (*setBgmVolume)(int volume) = nullptr;
    void (*setEffectVolume)(int volume) = nullptr;
    void (*set3dEffectVolume)(int volume) = nullptr;
};
extern UISoundVolumes g_uiSoundVolumes;

// Moves a level by a bar's message (8: by val1, 11: down a page, 12: up a page), clamped to 0-top,
// puts the bar's thumb there and redraws the bar and the window; the change applied.
int StepLevel(UIWindow& window, UIScrollBar& bar, int32_t& level, int msg, intptr_t delta, int page, int top);

class UIOptionWnd : public UIFrameWnd {
public:
    static constexpr int kMaxVolume = 127;

    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    // 6: close and the switches; 8, 11, 12: a bar, returning the change; 34: the saved layout;
    // 60: every control re-read.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    WndInfo* m_layout = nullptr;
    int32_t m_fullHeight = 0;
    UIScrollBar* m_bgmBar = nullptr;
    UIScrollBar* m_effectBar = nullptr;
    int32_t m_bgmVolume = 0, m_effectVolume = 0;
    UICheckBox* m_effectCheck = nullptr;
    UICheckBox* m_bgmCheck = nullptr;

private:
    void ReadValues();
};

class UIDetailLevelWnd : public UIFrameWnd {
public:
    static constexpr int kSkinCommand = 227, kSkinRowHeight = 16;

    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: close and apply, the switches, the skin list; 8, 11, 12: a bar; 34: the saved layout;
    // 39: a skin picked; 60: the switches re-read.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    int32_t m_textureLevel = 2, m_spriteLevel = 2;
    int32_t m_trilinear = 0;
    UIScrollBar* m_spriteBar = nullptr;
    UIScrollBar* m_textureBar = nullptr;
    WndInfo* m_layout = nullptr;
    UICheckBox* m_trilinearCheck = nullptr;
    UICheckBox* m_attackSnapCheck = nullptr;
    UICheckBox* m_skillSnapCheck = nullptr;
    UICheckBox* m_itemSnapCheck = nullptr;
    UICheckBox* m_noCtrlCheck = nullptr;
    UICheckBox* m_battleFieldCheck = nullptr;
    UINoneVisibleButton* m_skinBox = nullptr;

private:
    void CloseAndApply();
    void OnSwitch(UIWindow* sender, int state);
    void OpenSkinList();
    void PickSkin(int row);
    void ReadSwitches();
};

// Makes a check box of the settings windows' look: ticked from state, at (x, y).
UICheckBox* MakeSettingsCheckBox(UIWindow* parent, int w, int x, int y, const char* caption, int state);
// A horizontal bar of range 0-top at (x, y), positioned at pos.
UIScrollBar* MakeSettingsBar(UIWindow* parent, int x, int y, int length, int top, int pos);
// Applies a saved layout record: stored, reset when invalid, the window moved to it.
WndInfo* ApplySettingsLayout(UIWindow* window, intptr_t record);
