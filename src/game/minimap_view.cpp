// The mini-map view: the overview picture's window around the player in the upper right corner,
// then its marks.
#include "game/minimap_view.h"

#include <cmath>
#include <string>

#include "actor/player.h"
#include "app/mode_screen.h"
#include "data/town_info_mgr.h"
#include "game/cell_coordinates.h"
#include "game/game_frame_state.h"
#include "game/game_mode.h"
#include "game/mode_map_marks.h"
#include "game/mode_state_tables.h"
#include "render/display_device.h"
#include "render/texture_cache.h"
#include "res/altitude_res.h"
#include "ui/window_mgr.h"
#include "world/world.h"

namespace minimap_view {

// Draws a square piece of the map's overview picture around the player's cell and lays the marks
// over it. A centre and a zoom become a window in picture fractions, and the same fractions place
// both the picture and the marks, so the two agree. The picture goes first because the marks are
// drawn on top of it.
constexpr int kSquare = 128, kSquareRight = 16, kSquareTop = 16;
constexpr float kSquareDepth = 0.0998f;
constexpr int kArrowKind = 4, kBossKind = 5, kTownKind = 6;

// One side of the window kept inside 0..1 with its size 2e.
void KeepInside(float& low, float& high, float e) {
    // With e = 0.25 and a centre of 0.1, the side -0.15..0.35 moves to 0..0.5 and keeps its
    // length.
    if (low < 0) {
        low = 0;
        high = 2 * e > 1 ? 1 : 2 * e;
    }
    // At the far end a centre of 0.9 gives 0.65..1.15, which becomes 0.5..1. When 2e is above 1
    // the caps leave the whole 0..1.
    if (high > 1) {
        high = 1;
        low = 1 - 2 * e < 0 ? 0 : 1 - 2 * e;
    }
}

}  // namespace minimap_view

MiniMapWindow MiniMapWindowAround(float u, float v, float zoom) {
    // Half the window's side, so zoom must be above 0: a zoom of 4 gives 0.125 and shows a quarter
    // of the picture each way.
    const float e = 1 / (2 * zoom);
    MiniMapWindow w{u - e, v - e, u + e, v + e};
    minimap_view::KeepInside(w.left, w.right, e);
    minimap_view::KeepInside(w.top, w.bottom, e);
    return w;
}

void DrawMiniMapMarks(CGameMode& mode) {
    using namespace minimap_view;
    if (!g_gameFrameStateObject.Object().miniMapShown || !mode.m_world || !mode.m_world->m_attr) return;
    const int32_t width = mode.m_world->m_attr->m_width, height = mode.m_world->m_attr->m_height;
    // Both sizes are divisors below.
    if (width <= 0 || height <= 0) return;
    int32_t cx = 0, cy = 0;
    GetPlayerCell(mode, cx, cy);
    // Cell rows count upwards and the picture's fractions downwards, hence height - cy: row 50 of
    // 200 lies at 0.75.
    const MiniMapWindow w = MiniMapWindowAround(float(cx) / float(width), float(height - cy) / float(height),
                                                g_windowMgr.m_rectInfo.m_miniMapZoom);
    const float view[4] = {w.left, w.top, w.right, w.bottom};
    // On a screen 1024 wide the centre is 944 and the square spans 880 to 1008.
    const int centreX = g_windowMgr.GetScreenWidth() - kSquareRight - kSquare / 2;
    DrawTexturedQuad({centreX - kSquare / 2, kSquareTop, centreX + kSquare / 2, kSquareTop + kSquare}, 0,
                     kSquareDepth, g_windowMgr.m_rectInfo.m_miniMapColor,
                     g_textureCache.GetTexture(mode.m_miniMapPath), w.left, w.top, w.right, w.bottom);

    mode.DrawMiniMapMark({view, cx, cy, 5, "유저인터페이스\\map\\map_arrow.bmp", kArrowKind, 0xFFFFFFFF, 0});
    if (mode.Marks().m_bossMarkShown)
        mode.DrawMiniMapMark({view, mode.Marks().m_bossMarkX, mode.Marks().m_bossMarkY, 6,
                              "유저인터페이스\\map\\bossmonster.bmp", kBossKind, 0, 1});
    if (g_gameFrameStateObject.Object().townMarksShown)
        if (CTownInfoMgr* towns = CTownInfoMgr::GetInstance())
            for (int32_t i = 0;; ++i) {
                // The list has no count; the first entry without an icon path ends it.
                const TownInfo town = towns->GetTownInfoList(mode.m_mapName, i);
                if (town.m_iconPath.empty()) break;
                mode.DrawMiniMapMark({view, town.m_x, town.m_y, 6, {}, kTownKind, uint32_t(i), 1});
            }
    DrawMiniMapIcons(mode, view);
    DrawTrackedMarks(mode, view);
}
