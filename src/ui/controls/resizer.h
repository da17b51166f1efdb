// The grip with which the player drags an edge or a corner of its window to resize it.
#pragma once
#include <cstdint>
#include <string>

#include "ui/window.h"

class UIResizer : public UIWindow {
public:
    UIResizer();
    ~UIResizer() override = default;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int, int) override {}
    void OnMouseShape(int x, int y) override;
    void OnLBtnUp(int x, int y) override;

    // 0 left, 1 right, 2 top, 3 bottom, 4 top-left, 5 top-right, 6 bottom-left, 7 bottom-right.
    void SetDirection(int edge) { m_edge = edge; }
    void SetBitmap(const std::string& name);
    void SetColors(uint32_t line, uint32_t fill);

    std::string m_bitmapName;
    int32_t m_startX = 0, m_startY = 0;
    int32_t m_edge = 0;
    int32_t m_startW = 0, m_startH = 0;
    uint32_t m_lineColor;  // ARGB
    uint32_t m_fillColor;  // ARGB

private:
    bool HoldsCapture() const;
};
