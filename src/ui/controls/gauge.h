// The gauges under characters in the 3D view: timed, other characters', monsters' and the
// player's own.
#pragma once
#include <cstdint>

#include "ui/window.h"

// Holds the gauge colours (colour references); gauges never take the mouse.
class UIGage : public UIWindow {
public:
    UIGage();
    ~UIGage() override = default;
    bool IsHitTarget() override { return false; }

    uint32_t m_frameColor;
    uint32_t m_bgColor;
    uint32_t m_bar1Color;
    uint32_t m_bar2Color;
    uint32_t m_bar1LowColor;
    uint32_t m_bar3Color;
    uint32_t m_bar3LowColor;

protected:
    // Frame colour over the surface, then the background inside a one-pixel frame.
    void DrawFrameAndBackground();
    // A bar of the integer percentage at (1, y), r high, in the colour; nothing at 0 %.
    void DrawPercentBar(int percent, int y, int r, uint32_t colour);
};

class UIRechargeGage : public UIGage {
public:
    ~UIRechargeGage() override = default;
    void OnDraw() override;
    void SetValues(int value, int max) {
        m_value = value;
        m_max = max;
        Invalidate();
    }

    int32_t m_value = 0, m_max = 100;
};

class UIPcGage : public UIGage {
public:
    ~UIPcGage() override = default;
    void OnDraw() override;
    void SetFirstPair(int cur, int max) {
        m_cur1 = cur;
        m_max1 = max;
        Invalidate();
    }
    void SetSecondPair(int cur, int max) {
        m_cur2 = cur;
        m_max2 = max;
        Invalidate();
    }

    int32_t m_twoBars = 0;
    int32_t m_cur1 = 0, m_max1 = 0, m_cur2 = 0, m_max2 = 0;
};

class UIMonsterGage : public UIPcGage {
public:
    UIMonsterGage();
    ~UIMonsterGage() override = default;
    void OnDraw() override;
    void SetTwoBars(int flag) { m_twoBars = flag; }

    int32_t m_lowThreshold = 25;
};

// Redrawn every frame from the values its pointers reach.
class UIPlayerGage : public UIGage {
public:
    ~UIPlayerGage() override = default;
    bool IsRefreshTarget() override { return true; }
    void OnDraw() override;
    void SetFirstPair(const int32_t* cur, const int32_t* max) { m_pCur1 = cur, m_pMax1 = max; }
    void SetSecondPair(const int32_t* cur, const int32_t* max) { m_pCur2 = cur, m_pMax2 = max; }
    void SetThirdPair(const int32_t* cur, const int32_t* max) { m_pCur3 = cur, m_pMax3 = max; }

    int32_t m_kind = 0;  // 0 two rows; 7 one full-height bar of the third pair; 8 three rows
    const int32_t *m_pCur1 = nullptr, *m_pMax1 = nullptr;
    const int32_t *m_pCur2 = nullptr, *m_pMax2 = nullptr;
    const int32_t *m_pCur3 = nullptr, *m_pMax3 = nullptr;
};
