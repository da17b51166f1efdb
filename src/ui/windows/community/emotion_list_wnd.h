// The emotion list (id 87): the Lua emotion table as sprite icons, thirty to a page; a click copies
// an emotion's command into the focused chat-macro row or the chat line, a double click performs it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/frame_wnd.h"

class UISpriteButton;
class UITextButton;
struct WndInfo;

class UIEmotionListWnd : public UIFrameWnd {
public:
    static constexpr int kPerPage = 30;

    // The emotion count and the page count come from the script before the window is made.
    UIEmotionListWnd();
    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnProcess() override;
    void OnDraw() override;
    // Below the title bar: the hovered emotion's command into a macro row or the chat line.
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    // 6: close (160); 34: the layout record; 98: the page buttons (275, 276).
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    void LayoutPage();
    // The cell of the current page under the point, -1 where no emotion is.
    int HitTest(int x, int y) const;

    int32_t m_lastDrawnCell = -1;
    int32_t m_hoveredCell = -1;
    WndInfo* m_info = nullptr;
    int32_t m_count = 0;
    std::vector<UISpriteButton*> m_buttons;
    UITextButton* m_prevButton = nullptr;
    UITextButton* m_nextButton = nullptr;
    int32_t m_curPage = 1;
    int32_t m_pageCount = 0;

private:
    int ListIndex(int cell) const { return (m_curPage - 1) * kPerPage + cell; }
    int Columns() const { return (m_w - 11) / 47; }
    // The hovered cell's frame, drawn by its icon, which lies over the window's own drawing.
    void MarkHoveredIcon();
    // A hovered cell that names an emotion.
    bool HasHoveredEmotion() const { return m_hoveredCell >= 0 && m_hoveredCell < m_count; }
    // The hovered emotion's chat command; empty when the script gives none.
    std::string HoveredCommand() const;
};
