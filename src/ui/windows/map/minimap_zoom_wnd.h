// The minimap's zoom window (id 14) in the upper right corner: the zoom, town-icon and big-map
// buttons over the minimap, and one button per town mark that starts the route to its NPC. Only its
// buttons show, and the mouse never moves it.
#pragma once
#include <cstdint>
#include <map>

#include "context/window_ids.h"
#include "ui/frame_wnd.h"

class UIBitmapButton;

class UIMinimapZoomWnd : public UIFrameWnd {
public:
    static constexpr int kWndId = window_ids::kMinimapZoomWnd;
    static constexpr int kZoomInId = 175, kZoomOutId = 176, kTownMarksId = 410, kShowMarkId = 411,
                         kBigMapId = 412, kHideMarkId = 413, kFirstMarkId = 1000;
    static constexpr float kMinZoom = 1.0f, kMaxZoom = 4.0f;

    void OnCreate(int w, int h) override;
    // The colour key over the whole surface, so that only the child buttons show.
    void OnDraw() override;
    // A press never starts a drag.
    void OnLBtnDown(int, int) override {}
    // 6: a button, or from the minimap's drawing 411 (val2 the mark, val3 its screen square) and 413.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The town marks' buttons by their entry number in the map's town list.
    std::map<int32_t, UIBitmapButton*> m_map;

private:
    void OnCommand(int id, intptr_t val2, intptr_t val3);
    void ShowMarks(bool shown);
    void GuideTo(int entry);
};
