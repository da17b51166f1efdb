// The image menu: one picture cut into equal cells, each with a highlight picture; a click tells a
// target window which cell was chosen and closes the menu's pop-up.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/window.h"

class UIImgMenu : public UIWindow {
public:
    ~UIImgMenu() override = default;
    void OnDraw() override;
    void OnMouseMove(int x, int y) override { OnMouseHover(x, y); }
    void OnMouseHover(int x, int y) override;
    void OnMouseShape(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    void Setup(int w, int h, int horizontal, int count, const std::string& picture);
    // The cell under a point, -1 for none; a menu too small for its cells has none.
    int HitTest(int x, int y);

    int32_t m_hover = -1;
    int32_t m_count = 0;
    int32_t m_cellWidth = 0, m_cellHeight = 0;
    int32_t m_isHorizontal = 0;
    std::vector<uint8_t> m_shifted;
    std::vector<uint8_t> m_disabled;
    std::string m_picture;
    std::string m_pictureBase;
    int32_t m_targetId = 274;

private:
    void SetLayout(int horizontal, int count, const std::string& picture);
    bool IsCellDisabled(int cell) const {
        return cell >= 0 && cell < int(m_disabled.size()) && m_disabled[size_t(cell)];
    }
};
