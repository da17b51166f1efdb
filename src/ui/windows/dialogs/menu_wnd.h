// The pop-up menu (id 18): text items and separators; the pick goes back to the window that opened
// it, or to the game mode.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/frame_wnd.h"

class UIMenuWnd : public UIFrameWnd {
public:
    // The owner id that stands for the game mode rather than a window.
    static constexpr int32_t kGameModeOwner = 274;
    // Every stored string is a half row: a text is stored twice, a separator once as "-".
    static constexpr int kHalfRow = 7;

    void Move(int x, int y) override;
    void OnCreate(int, int) override {}
    void OnDraw() override;
    void OnMouseMove(int x, int y) override { OnMouseHover(x, y); }
    void OnMouseHover(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    // 30: finish (size to the entries); 31: add a text; 72: add a separator; 83: the owner's id.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The stored string under a point in window coordinates, or -1 outside the window.
    int RowAt(int x, int y) const;

    int32_t m_ownerId = kGameModeOwner;
    int32_t m_hoveredRow = -1;
    int32_t m_rowHeight = 2 * kHalfRow;
    std::vector<std::string> m_entries;
};
