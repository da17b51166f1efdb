// The basic information window (id 0): the player's summary as a compact strip or a full panel, the
// launcher of the main windows and the anchor the other frame windows dock to.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UIStaticText;
class UIBarGraphPlayerHp;
class UIBarGraphPlayerSp;
class UIBarGraph4;
struct WndInfo;

class UIBasicInfoWnd : public UIFrameWnd {
public:
    static constexpr int kWidth = 220, kCompactHeight = 55, kFullHeight = 134, kLowerOffset = 13;

    bool IsRefreshTarget() override { return true; }
    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    // 6: a command; 34: the saved layout; 60: the button strip follows the buttons-shown flag.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // Lays the window out for the compact or the full height; any other height changes nothing.
    void ApplyHeight(int height);

    // The level limits of an effective job, and the base experience percentage the faces show.
    static int HighestBaseLevel(int job);
    static int HighestJobLevel(int job);
    static float ExperiencePercent(int32_t exp, int32_t next, bool atHighestLevel);
    // The current player's percentage, from the client context.
    static float PlayerExperiencePercent();
    // The colour of an HP or SP text: red below a quarter of the maximum (not 0), else black.
    static uint32_t PointsColour(int64_t value, int64_t maximum);

    UIStaticText* m_nameText = nullptr;
    bool m_buttonsShown = false;
    WndInfo* m_layout = nullptr;
    UIBarGraphPlayerHp* m_hpBar = nullptr;
    UIBarGraphPlayerSp* m_spBar = nullptr;
    UIBarGraph4* m_baseExpBar = nullptr;
    UIBarGraph4* m_jobExpBar = nullptr;

private:
    void OnCommand(int command);
    void ToggleHeight();
    void CloseMainWindows();
    void ShowButtonStrip(bool show);
    void SetName(int width, int x, int y);
    void DrawCompactFace();
    void DrawFullFace();
    // The compact face's HP and SP line from x.
    void DrawPointsLine(int x, bool longForm);
};
