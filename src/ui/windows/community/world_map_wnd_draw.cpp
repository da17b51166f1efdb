// The world map's two layers: marks, names and the preview frame in its surface, pictures, fills and
// routes through the renderer.
#include <algorithm>
#include <cstdlib>

#include "context/client_context.h"
#include "context/player_name.h"
#include "context/resource_names.h"
#include "platform/display.h"
#include "render/dc.h"
#include "render/primitives_2d.h"
#include "render/texture.h"
#include "render/texture_cache.h"
#include "ui/controls/control_support.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/world_map_wnd.h"

namespace {

// Draws the world map window in two passes that hand results to each other. OnDraw clears the
// window's surface and writes frames, labels and names into it, choosing between the area view and
// the marks by m_viewFlag and m_monsterFlag. On the way it works out where the preview and the
// name box go and stores them in m_previewBox, m_nameBox and m_previewTexture. DrawTextured then
// reads those members to place pictures and translucent fills, so what it shows for them is as
// recent as the last OnDraw. It also moves the routes on by the time since its own previous call.
constexpr int kMapTitleHeight = 17, kPreviewSize = 130, kPreviewGap = 10;
constexpr int kMapFontHeight = 12, kAreaFontHeight = 10;
// Surface colours are colour references (0x00BBGGRR).
constexpr uint32_t kMapWhite = 0xFFFFFF, kMapBlack = 0, kMapOwnName = 0x8080F0, kMapAreaFrame = 0x8F8FBC,
                   kMapPreviewOutline = 0x5C5C5C, kMapDisplayName = 0xD2FF;
constexpr char kMapStar[] = "★";
// Screen colours are ARGB.
constexpr uint32_t kMarkFills[12] = {0x66DC143C, 0x66FFA500, 0x66FFFF00, 0x66ADFF2F, 0x6600BFFF, 0x66483D8B,
                                     0x669400D3, 0x66FF1493, 0x66FFF5EE, 0x66F5FFFA, 0x66F0F8FF, 0x66778899};
// The top byte is the alpha: 0x88 is 136 of 255, a little over half opaque, and 0x66 is 102 of
// 255, or 40 percent.
constexpr uint32_t kPreviewBack = 0x88000000, kShade = 0x66000000;

// The map file name without its extension.
std::string ShortMapName(const std::string& name) {
    // No dot is searched for: the last four characters go, so "field.rsw" becomes "field". The
    // length test keeps a name of four characters or fewer whole and stops the unsigned size() - 4
    // from wrapping round.
    return name.size() > 4 ? name.substr(0, name.size() - 4) : name;
}

// The whole picture stretched over the box.
void DrawTexturedBox(int x, int y, int w, int h, CTexture* texture) {
    if (texture) texture->DrawSurfaceStretch(x, y, w, h);
}

}  // namespace

int UIQlMapWnd::LabelX(const std::string& text, const MapPosRect& rect, int height, int weight) {
    const int width = GetTextWidth(text.c_str(), 0, 0, height, weight);
    // Centres the text between left and right. With left 100, right 200 and a width of 40 the sum
    // is (40 - 300) / 2 = -130, and abs turns it into x = 130, so the text runs to 170 around the
    // middle at 150.
    return std::abs((width - rect.left - rect.right) / 2);
}

void UIQlMapWnd::OnDraw() {
    // The key colour wipes what the previous draw left, as the steps below draw only what applies
    // now.
    ClearDC(kKeyColor);
    if (m_viewFlag) {
        DrawAllAreas();
    } else if (!m_monsterFlag) {
        DrawMarks();
        DrawMarkNameBox();
    }
    // Comes last because it clears the preview's square in the surface, which removes any mark
    // text lying under it. DrawMarkNameBox above therefore works with the preview box set by an
    // earlier draw.
    if (m_hoveredArea) DrawHoveredArea();
}

void UIQlMapWnd::DrawMarks() {
    const std::string current = CurrentWorldMapName();
    for (const MapMark& mark : m_marks) {
        const MapPosRect& r = mark.m_rect;
        DrawRoundFrame(r.left, r.top, r.right - r.left, r.bottom - r.top, ColourRefToArgb(kMapWhite));
        const std::string label = ShortMapName(mark.m_name);
        TextOutWithOutline(LabelX(label, r, kMapFontHeight, 1), r.top + 2, label.c_str(), 0, kMapWhite,
                           kMapBlack, 0, kMapFontHeight, 1);
        // Compared with the full name including the extension, not with the shortened label. The
        // star goes at top + 16, just under the label, which starts at top + 2 and is 12 high.
        if (mark.m_name == current)
            TextOutWithOutline(LabelX(kMapStar, r, kMapFontHeight, 1), r.top + 16, kMapStar, 0, kMapOwnName,
                               kMapWhite, 0, kMapFontHeight, 1);
    }
}

void UIQlMapWnd::DrawMarkNameBox() {
    // Emptied before the early return, so that DrawTextured has no old box to fill once no mark is
    // hovered.
    m_nameBox.reset();
    const MapMark* mark = HoveredMark();
    if (!mark || !m_previewBox) return;
    const MapPosRect& anchor = *m_previewBox;
    const int lineHeight = GetTextHeight(" ", 0, 0, kMapFontHeight, 1) + 3;
    int widest = 0;
    for (const std::string& name : mark->m_names)
        widest = std::max(widest, GetTextWidth(name.c_str(), 0, 0, kMapFontHeight, 1));
    // The text starts 5 in from the left and top. Three names at a line height of 15 give a height
    // of 3 * 15 + 7 = 52.
    const int boxW = widest + 10, boxH = int(mark->m_names.size()) * lineHeight + 7;
    // A preview that ends left of the mark's right edge was itself moved to the left, so the name
    // box goes to its left too instead of covering the mark.
    const bool flipped = anchor.right < mark->m_rect.right;
    int x = flipped ? anchor.left - 10 - boxW : anchor.right + 10;
    int y = anchor.top;
    const int screenW = g_windowMgr.GetScreenWidth(), screenH = g_windowMgr.GetScreenHeight();
    // A box that would leave the screen on the right moves to the left of the mark: at x 900 and
    // 150 wide it would end at 1050 on a 1024 screen. Otherwise an unflipped box is lowered by the
    // title's height.
    if (x + boxW > screenW)
        x = mark->m_rect.left - boxW - 10;
    else if (!flipped)
        y += kMapTitleHeight;
    if (y + boxH > screenH) y = screenH - boxH + 10;
    const std::string own = g_clientContext.PlayerName().GetPlayerName();
    for (size_t k = 0; k < mark->m_names.size(); ++k)
        TextOutWithOutline(x + 5, y + 5 + int(k) * lineHeight, mark->m_names[k].c_str(), 0,
                           mark->m_names[k] == own ? kMapOwnName : kMapWhite, kMapBlack, 0, kMapFontHeight,
                           1);
    // Kept for DrawTextured, which shades the same rectangle through the renderer.
    m_nameBox = MapBox{x, y, boxW, boxH};
    DrawRoundFrame(x, y, boxW, boxH, ColourRefToArgb(kMapWhite));
}

void UIQlMapWnd::DrawAllAreas() {
    const CTextTables& tables = g_clientContext.TextTables();
    // The two tables may differ in length, and the shorter one sets the limit so that neither is
    // read past its end.
    const size_t groups = std::min(tables.m_mapPosGroupBounds.size(), tables.m_mapPosGroups.size());
    for (size_t g = 0; g < groups; ++g) {
        int k = 0;
        for (const auto& [name, r] : tables.m_mapPosGroups[g]) {
            DrawRoundFrame(r.left, r.top, r.right - r.left, r.bottom - r.top, ColourRefToArgb(kMapAreaFrame));
            const std::string label = ShortMapName(name);
            // Labels alternate between the top and the bottom edge of their areas, so that long
            // names of neighbours are less likely to run into each other. The count starts again
            // with each group.
            TextOut(LabelX(label, r, kAreaFontHeight, 0), k % 2 == 0 ? r.top + 2 : r.bottom - 12,
                    label.c_str(), 0, 0, kAreaFontHeight, kMapWhite);
            ++k;
        }
    }
}

// Needs m_hoveredArea to be set, which OnDraw checks. It marks the area, places the preview square
// beside it and leaves the box and the picture for DrawTextured.
void UIQlMapWnd::DrawHoveredArea() {
    const MapPosRect& r = m_hoveredArea->m_rect;
    DrawRoundFrame(r.left, r.top, r.right - r.left, r.bottom - r.top, ColourRefToArgb(kMapWhite));
    const int screenW = g_windowMgr.GetScreenWidth(), screenH = g_windowMgr.GetScreenHeight();
    // The preview goes right of the area unless it would cross the screen's edge. On a 1024 screen
    // a right edge of 900 gives 900 + 10 + 130 = 1040, so it goes to left - 140 instead.
    const int px = r.right + kPreviewGap + kPreviewSize > screenW ? r.left - kPreviewSize - kPreviewGap
                                                                  : r.right + kPreviewGap;
    // On a screen 768 high a top of 600 gives y 610, while a top of 700 would end at 840 and is
    // pulled up to 768 - 130 = 638.
    const int py =
        r.top + kPreviewGap + kPreviewSize > screenH ? screenH - kPreviewSize : r.top + kPreviewGap;
    m_previewBox = MapPosRect{px, py, px + kPreviewSize, py + kPreviewSize, 1};
    // Clears the square before the two names are written, or labels already drawn there would mix
    // with them.
    ClearDCRect(kKeyColor, platform::Rect{px, py, px + kPreviewSize, py + kPreviewSize});
    const std::string label = ShortMapName(m_hoveredArea->m_name);
    TextOutWithOutline(px + 3, py + 115, label.c_str(), 0, kMapWhite, kMapPreviewOutline, 0, kMapFontHeight,
                       1);
    m_previewTexture = g_textureCache.GetTexture(("유저인터페이스\\map\\" + label + ".bmp").c_str());
    const char* shown = g_clientContext.ResourceNames().GetMapDisplayName(m_hoveredArea->m_name.c_str());
    TextOutWithOutline(px + 3, py + 3, shown, 0, kMapDisplayName, kMapBlack, 0, kMapFontHeight, 1);
}

void UIQlMapWnd::DrawTextured() {
    DrawTexturedBox(0, 0, m_w, kMapTitleHeight, m_titleTexture);
    // Without a monster picture the map picture is drawn instead, even when the monster flag is
    // set.
    if (m_monsterFlag && m_monsterTexture) {
        DrawTexturedBox(0, kMapTitleHeight, m_w, m_h - kMapTitleHeight, m_monsterTexture);
    } else if (m_mapTexture) {
        DrawTexturedBox(0, kMapTitleHeight, m_w, m_h - kMapTitleHeight, m_mapTexture);
        if (!m_viewFlag)
            for (size_t i = 0; i < m_marks.size(); ++i) {
                const MapPosRect& r = m_marks[i].m_rect;
                // The twelve colours repeat, so the thirteenth mark (index 12) takes the first one
                // again. The divisor must stay equal to the table's size.
                DrawFilledRect(r.left, r.top, r.right - r.left, r.bottom - r.top, kMarkFills[i % 12]);
            }
    }
    // Both are tested because the hovered area can be set before a surface draw has worked out the
    // preview's box.
    if (m_hoveredArea && m_previewBox) {
        const MapPosRect& p = *m_previewBox;
        if (m_previewTexture) {
            DrawFilledRect(p.left, p.top, kPreviewSize, kPreviewSize, kPreviewBack);
            DrawTexturedBox(p.left, p.top, kPreviewSize, kPreviewSize, m_previewTexture);
        }
        const MapPosRect& r = m_hoveredArea->m_rect;
        if (!m_monsterFlag) DrawFilledRect(r.left, r.top, r.right - r.left, r.bottom - r.top, kShade);
    }
    if (m_nameBox) DrawFilledRect(m_nameBox->x, m_nameBox->y, m_nameBox->w, m_nameBox->h, kShade);
    const uint32_t now = g_uiInput.Now();
    // The first call only sets the clock, so elapsed is 0 and the routes don't leap by the whole
    // time counted before the window was drawn.
    if (m_firstTick) {
        m_lastTick = now;
        m_firstTick = false;
    }
    const float elapsed = float(now - m_lastTick) / 1000.0f;
    m_lastTick = now;
    // Update takes seconds, so 16 ms arrive as 0.016, and it runs before Draw so that the routes
    // appear at their new positions.
    m_routes.Update(*this, elapsed);
    m_routes.Draw(*this);
}
