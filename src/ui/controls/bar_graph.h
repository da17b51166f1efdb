// The bar graphs inside windows: the percentage bar, the player's HP and SP bitmap bars and the
// thin value bars.
#pragma once
#include <cstdint>

#include "ui/window.h"

// Holds the filled percentage; never made on its own.
class UIBarGraph : public UIWindow {
public:
    ~UIBarGraph() override = default;
    void SetRatio(float percentage) {
        m_ratio = percentage;
        Invalidate();
    }

    float m_ratio = 0;

protected:
    UIBarGraph() = default;
};

// A filled bar with its percentage written on it, or a plain vertical bar.
class UIBarGraph2 : public UIBarGraph {
public:
    ~UIBarGraph2() override = default;
    void OnDraw() override;

    int32_t m_isVertical = 0;
    int32_t m_bgR = 142, m_bgG = 142, m_bgB = 142;
    int32_t m_barR = 42, m_barG = 75, m_barB = 143;
};

// A bar of a value and its maximum, read through pointers the owner keeps alive.
class UIBarGraph3 : public UIWindow {
public:
    ~UIBarGraph3() override = default;
    void OnDraw() override = 0;

    const int32_t* m_pCur = nullptr;
    const int32_t* m_pMax = nullptr;
    uint8_t m_noLowColor = 0;  // when 0 the bar turns red below 25 %
};

class UIBarGraph4 : public UIBarGraph3 {
public:
    ~UIBarGraph4() override = default;
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    void SetValues(const int32_t* cur, const int32_t* max) {
        m_pCur = cur;
        m_pMax = max;
    }
};

// The HP bar of bitmaps with "current / maximum" written over it; the SP bar looks the same.
class UIBarGraphPlayerHp : public UIWindow {
public:
    ~UIBarGraphPlayerHp() override = default;
    void OnDraw() override;
    void SetValues(const int32_t* cur, const int32_t* max) {
        m_pCur = cur;
        m_pMax = max;
    }

    const int32_t* m_pCur = nullptr;
    const int32_t* m_pMax = nullptr;
};

class UIBarGraphPlayerSp : public UIBarGraphPlayerHp {
public:
    ~UIBarGraphPlayerSp() override = default;
};

// current * 100 / maximum as integers, in 64 bits and held to the 32-bit range, since the values
// come from packets; the maximum must not be 0.
int32_t IntegerPercent(int64_t current, int64_t maximum);
// A computed bar length as whole pixels, held to a range no surface exceeds so that values from
// packets cannot overflow the conversion (drawing clips to the surface anyway).
int BarPixels(double length);
