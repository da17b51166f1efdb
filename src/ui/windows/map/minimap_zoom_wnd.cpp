// The minimap zoom window's buttons, town marks and drawing.
#include "ui/windows/map/minimap_zoom_wnd.h"

#include <algorithm>
#include <string>
#include <utility>

#include "context/navigation.h"
#include "data/town_info_mgr.h"
#include "platform/display.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/ui_map_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/world_map_wnd.h"

namespace {

// Lays small buttons over the minimap: fixed ones for zoom, marks and the big map, and one per
// town entry that starts a route. The marks are built hidden, and commands carrying an entry
// number later show, place or hide them. A mark's button id is its entry number plus kFirstMarkId,
// which is how a press finds its town again. Zoom is written straight into the window manager's
// saved rectangle info.
constexpr uint32_t kMinimapZoomColourKey = 0xFFFF00FF;
constexpr int kZoomButtonInset = 12, kBigMapWnd = 140, kZoomGuideKind = 1002;

struct ZoomButtonLook {
    const char* name;
    int y, id;
};
constexpr ZoomButtonLook kZoomButtonLooks[] = {{"plus", 0, UIMinimapZoomWnd::kZoomInId},
                                               {"minus", 12, UIMinimapZoomWnd::kZoomOutId},
                                               {"info", 24, UIMinimapZoomWnd::kTownMarksId},
                                               {"viewon", 40, UIMinimapZoomWnd::kBigMapId}};

TownInfo ZoomTownMark(int entry) {
    const CTownInfoMgr* towns = CTownInfoMgr::GetInstance();
    // Without a manager the blank entry has no icon path, which ends the loop in OnCreate and
    // stops GuideTo.
    return towns ? towns->GetTownInfoList(CurrentWorldMapName(), entry) : TownInfo{};
}

void ShowZoomMark(UIBitmapButton* mark, bool shown) {
    // Shown and enabled change together, so a hidden mark is disabled as well.
    mark->SetShow(shown ? 1 : 0);
    mark->SetEnable(shown ? 1 : 0);
}

}  // namespace

void UIMinimapZoomWnd::OnCreate(int w, int) {
    for (const ZoomButtonLook& button : kZoomButtonLooks) {
        const std::string base = std::string("유저인터페이스\\map\\map_") + button.name;
        AddButtonWithLooks(this, {base + "0.bmp", base + "1.bmp", base + "1.bmp", ""}, button.id,
                           w - kZoomButtonInset, button.y);
    }
    // An entry without an icon ends the marks.
    for (int entry = 0;; ++entry) {
        const TownInfo town = ZoomTownMark(entry);
        if (town.m_iconPath.empty()) break;
        UIBitmapButton* mark = AddOnePictureButton(this, town.m_iconPath, kFirstMarkId + entry, 0, 0);
        mark->SetToolTip(town.m_npcName.c_str());
        ShowZoomMark(mark, false);
        m_map[entry] = mark;
    }
}

void UIMinimapZoomWnd::OnDraw() { ClearDC(kMinimapZoomColourKey); }

void UIMinimapZoomWnd::ShowMarks(bool shown) {
    for (auto& [entry, mark] : m_map) ShowZoomMark(mark, shown);
    Invalidate();
}

void UIMinimapZoomWnd::GuideTo(int entry) {
    const TownInfo town = ZoomTownMark(entry);
    CNavigation* navigation = GetNavigation();
    // Covers an entry that is not in the town list as well as a missing navigation object; the
    // press then does nothing.
    if (town.m_iconPath.empty() || !navigation) return;
    const std::string map = CurrentWorldMapName();
    NaviStartInfo info;
    // Cuts the extension: "abc.rsw" becomes "abc". A name without a dot is kept whole, since
    // substr takes npos as the full length.
    info.m_mapName = map.substr(0, map.find('.'));
    info.m_options = 5;
    info.m_noWindow = 1;
    info.m_x = town.m_x;
    info.m_y = town.m_y;
    info.m_id = kZoomGuideKind;
    navigation->StartNavigation(std::move(info));
}

void UIMinimapZoomWnd::OnCommand(int id, intptr_t val2, intptr_t val3) {
    float& zoom = g_windowMgr.m_rectInfo.m_miniMapZoom;
    // val2 is an entry number only for the show and hide commands; the other cases leave this
    // lookup unused.
    const auto mark = m_map.find(int32_t(val2));
    switch (id) {
        // The step works out to a third of the zoom, and zooming out takes a quarter, so the two
        // undo each other inside the limits: 1 goes to 1.33 and back to 1. From 3.16 the next step
        // would be 4.21 and is held at 4, from where one step out gives 3.
        case kZoomInId: zoom = std::min(kMaxZoom, zoom + (zoom + zoom / 3) * 0.25f); break;
        case kZoomOutId: zoom = std::max(kMinZoom, zoom - zoom * 0.25f); break;
        case kTownMarksId: ShowMarks(g_uiMap.ToggleTownMarks()); break;
        case kShowMarkId:
            // The mark's square on the screen, from the minimap's drawing.
            if (const auto* square = reinterpret_cast<const platform::Rect*>(val3);
                square && mark != m_map.end()) {
                ShowZoomMark(mark->second, true);
                // The square is in screen coordinates and a child button's place is relative to
                // its window: left 900 with the window at 850 gives 50.
                mark->second->Move(square->left - m_x, square->top - m_y);
            }
            Invalidate();
            break;
        case kBigMapId:
            // Acts as a toggle: the window is made only when there was none to delete.
            if (!g_windowMgr.DeleteWindow(kBigMapWnd)) g_windowMgr.MakeWindow(kBigMapWnd);
            break;
        case kHideMarkId:
            if (mark != m_map.end()) ShowZoomMark(mark->second, false);
            Invalidate();
            break;
        // Takes the entry number back out of the button id, so 1003 is entry 3.
        default: GuideTo(id - kFirstMarkId); break;
    }
}

int UIMinimapZoomWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    if (msg != kMsgCommand) return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
    OnCommand(int(val1), val2, val3);
    return 0;
}
