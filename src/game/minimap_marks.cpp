// One mark of the mini-map: its place on the square, kept on the border or dropped there, and its
// drawing by kind.
#include <cstdio>
#include <string>

#include "actor/game_actor.h"
#include "app/mode_screen.h"
#include "context/window_ids.h"
#include "game/game_mode.h"
#include "game/minimap_mark_place.h"
#include "game/screen_counters.h"
#include "render/display_device.h"
#include "render/texture_cache.h"
#include "res/altitude_res.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "world/world.h"

namespace minimap_marks {

// Places and draws a single mark on the mini-map in the top right corner of the screen.
// DrawMiniMapMark passes the map's size and the mark's cell to PlaceMiniMapMark, which returns a
// screen centre, whether to draw, and the border side the mark was held at. The kind then selects
// a triangle, square, cross, turned arrow or picture. The mark comes in by value, so its picture
// can be swapped without touching the caller's.
constexpr float kSquare = 128, kTop = 16, kBottom = 144, kLeftFromRight = 144, kRightFromRight = 16;
constexpr float kMarkDepth = 0.0999f;
constexpr uint32_t kMarkWhite = 0xFFFFFFFF, kMarkerRim = 0xAAFFFFFF, kSquareRim = 0x99FFFFFF,
                   kArrowShadow = 0x77333333;
constexpr int kZoomMarkCommand = 6, kZoomMarkNoBitmap = 411, kZoomMarkBitmap = 413;

void Quad(const platform::Rect& rect, uint32_t colour, CTexture* texture = nullptr, int angle = 0) {
    DrawTexturedQuad(rect, angle, kMarkDepth, colour, texture, 0, 0, 1, 1);
}

CTexture* Picture(const std::string& name) { return g_textureCache.GetTexture(name.c_str()); }

}  // namespace minimap_marks

MiniMapMarkPlace PlaceMiniMapMark(int32_t gridWidth, int32_t gridHeight, int32_t x, int32_t y, int32_t size,
                                  const float* view, int screenWidth, bool clamp) {
    using namespace minimap_marks;
    MiniMapMarkPlace place;
    // A refused mark keeps shown false. The size test also guards the divisions below against
    // zero.
    if (x < 0 || y < 0 || gridWidth <= 0 || gridHeight <= 0 || !view) return place;
    // The longer side fills the square and the shorter one is centred: a 200 x 100 map gives w 128
    // and h 64, with 32 free above and below.
    const float m = float(gridWidth > gridHeight ? gridWidth : gridHeight);
    const float w = float(gridWidth) * kSquare / m, h = float(gridHeight) * kSquare / m;
    const float mx = (kSquare - w) * 0.5f + float(x) * w / float(gridWidth);
    // Map y grows upward and screen y downward, so it is subtracted: on that 200 x 100 map cell y
    // 0 lands at 96 and y 100 at 32.
    const float my = (kSquare - h) * 0.5f + h - float(y) * h / float(gridHeight);
    const float left = float(screenWidth) - kLeftFromRight, right = float(screenWidth) - kRightFromRight;
    // The visible part is stretched over the square, so the two ends of the view must differ. With
    // a screen width of 1024 left is 880; for a view from 0.25 to 0.75, mx 64 gives 880 + (64 -
    // 32) / 0.5 = 944, the middle.
    place.x = left + (mx - view[0] * kSquare) / (view[2] - view[0]);
    place.y = kTop + (my - view[1] * kSquare) / (view[3] - view[1]);
    const float s = float(size);
    if (!clamp) {
        // Without clamping the mark must fit whole; one that would cross the border is dropped,
        // not cut.
        place.shown =
            place.x - s >= left && place.x + s <= right && place.y - s >= kTop && place.y + s <= kBottom;
        return place;
    }
    // Both axes are held inside, but in a corner the left or right side is the one reported.
    if (place.x - s < left)
        place.x = left + s, place.side = 1;
    else if (place.x + s > right)
        place.x = right - s, place.side = 2;
    if (place.y - s < kTop) {
        place.y = kTop + s;
        if (!place.side) place.side = 3;
    } else if (place.y + s > kBottom) {
        place.y = kBottom - s;
        if (!place.side) place.side = 4;
    }
    place.shown = true;
    return place;
}

void CGameMode::DrawMiniMapMark(MiniMapMark mark) {
    using namespace minimap_marks;
    if (!m_world || !m_world->m_attr) return;
    const MiniMapMarkPlace place =
        PlaceMiniMapMark(m_world->m_attr->m_width, m_world->m_attr->m_height, mark.x, mark.y, mark.size,
                         mark.view, g_windowMgr.GetScreenWidth(), mark.clamp != 0);
    if (!place.shown) return;
    // A mark held at the border shows an arrow numbered by its side. Kind 5 keeps its own picture,
    // and kinds 1 to 3 are drawn from colour alone, so the swap does not show on them.
    if (place.side && mark.kind != 5) {
        char name[80];
        std::snprintf(name, sizeof name, "유저인터페이스\\basic_interface\\quest_arrow%d.bmp", place.side);
        mark.bitmap = name;
    }
    const int sx = int(place.x), sy = int(place.y), s = mark.size;
    const platform::Rect q{sx - s, sy - s, sx + s, sy + s};
    switch (mark.kind) {
        case 1:
            // The rim is drawn first and one pixel larger, so it shows around the coloured
            // triangle.
            DrawMarkerTriangle(place.x, place.y, float(s + 1), kMarkerRim);
            DrawMarkerTriangle(place.x, place.y, float(s), mark.colour);
            break;
        case 2:
            Quad({q.left - 1, q.top - 1, q.right + 1, q.bottom + 1}, kSquareRim);
            Quad(q, mark.colour);
            break;
        case 3:
            // Two crossing bars: with s at 1 they measure 8 x 2 and 2 x 8 pixels.
            Quad({sx - 4 * s, sy - s, sx + 4 * s, sy + s}, mark.colour);
            Quad({sx - s, sy - 4 * s, sx + s, sy + 4 * s}, mark.colour);
            break;
        case 4: {
            const CGameActor* player = GetPlayer();
            // The arrow turns against the player's angle; without a player it stands at 180.
            const int angle = int(180 - (player ? player->m_angle : 0));
            CTexture* arrow = Picture(mark.bitmap);
            // The shadow uses the same picture and angle, reaches further down than to the other
            // sides, and must be drawn before the arrow.
            Quad({q.left - 2, q.top - 2, q.right + 2, q.bottom + 4}, kArrowShadow, arrow, angle);
            Quad(q, mark.colour, arrow, angle);
            break;
        }
        case 6:
            // An open zoom window gets the mark too. It receives the address of the local
            // rectangle, which is valid only during the call. The mark is then drawn here as a
            // picture as well.
            if (UIWindow* zoom = g_windowMgr.GetWindow(window_ids::kMinimapZoomWnd))
                zoom->SendMsg(nullptr, kZoomMarkCommand,
                              mark.bitmap.empty() ? kZoomMarkNoBitmap : kZoomMarkBitmap, mark.colour,
                              reinterpret_cast<intptr_t>(&q), 0);
            [[fallthrough]];
        case 0:
        case 5: Quad(q, kMarkWhite, Picture(mark.bitmap)); break;
        default: break;
    }
}
