// The minimap's zoom window (id 14) in the upper right corner: only its buttons show, and the mouse
// never moves it.
#pragma once
#include <cstdint>
#include <map>

#include "ui/frame_wnd.h"

class UIMinimapZoomWnd : public UIFrameWnd {
public:
    // Stand-in until the dialog windows come: they bring the zoom buttons and their commands.
    void OnCreate(int, int) override {}
    // The colour key over the whole surface, so that only the child buttons show.
    void OnDraw() override;
    // A press never starts a drag.
    void OnLBtnDown(int, int) override {}

    // Stand-in types until the dialog windows' code gives the map its own.
    std::map<int32_t, int32_t> m_map;
};
