// The chat kind filter: which of the 20 kinds of chat lines one tab or chat sub-window shows,
// written straight into the chat layout.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/frame_wnd.h"

class UICheckBox;
struct ChatTabInfo;
class UIScrollBar;

class UIBattleMsgOptionWnd : public UIFrameWnd {
public:
    static constexpr int kRowHeight = 20, kListTop = 17;

    UIBattleMsgOptionWnd();
    void OnCreate(int w, int h) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnWheel(int delta) override;
    virtual void UpdateScroll();

    // The label under a point, -1 for none.
    int HitRow(int x, int y) const;

    UIScrollBar* m_scrollBar = nullptr;
    int32_t m_hoverRow = -1;
    int32_t m_visibleRows = 0;
    int32_t m_firstLabel = 0;
    uint8_t m_canScroll = 0;
    std::vector<std::string> m_labels;
    std::string m_title;
    std::array<uint8_t, 20> m_flags{};
    int32_t m_key = -1;
    int32_t m_allOn = 0;
    int32_t m_isTabMap = 1;  // 1 the tab map, 0 the sub-window map
    UICheckBox* m_allOnBox = nullptr;

private:
    void SelectEntry(int key, int map, int reason);
    void SetAllOnShown();
    // The edited entry in its map, or null.
    ChatTabInfo* EditedEntry() const;
    // Moves the first label by delta; the change.
    int ScrollBy(int delta);
};
