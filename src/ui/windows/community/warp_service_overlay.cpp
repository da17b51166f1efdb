// The warp-service overlay: routes of the hovered origin, their growth, arrows and labels.
#include "ui/windows/community/warp_service_overlay.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/resource_names.h"
#include "core/window_scripts.h"
#include "render/texture_cache.h"
#include "ui/windows/community/community_load_objects.h"
#include "ui/windows/community/world_map_wnd.h"

namespace {

// Shows where the warp service of the hovered map leads. Update reads the window's hovered area,
// rebuilds the routes when that area changes and moves the growth towards 1; Draw then turns the
// stored routes into arrows and named boxes. An arrow starts as a four-corner body, has its ends
// walked out of both rectangles, is shortened by the growth and carries a head while still
// growing. Draw works from what the last Update left.
constexpr size_t kRoutedGroups = 12;
constexpr int kArrowBodyWidth = 10, kArrowHeadSize = 20;
constexpr uint32_t kArrowColor = 0xAAFFFFFF, kLabelFill = 0x66000000;
constexpr uint32_t kLabelFrame = 0xFFFFFFFF, kLabelText = 0xD2FF, kLabelOutline = 0;
constexpr float kQuarterTurn = 1.570796f;
// The one destination whose arrow runs from the origin's right edge to a point on its top edge.
constexpr char kSideArrowDestination[] = "osmare.rsw";
constexpr float kSideArrowAlong = 0.8f;

const std::map<std::string, std::vector<std::string>>* WarpLists() {
    // Null until the load objects are built. IsWarpServiceMap turns that into false, so Update
    // does not go on to BuildRoutes, which needs a real pointer.
    return g_communityLoadObjectsObject.IsBuilt() ? &g_communityLoadObjectsObject.Get().m_warpServiceMapList
                                                  : nullptr;
}

bool Inside(const MapPosRect& rect, const Vector2d& p) {
    // The comparisons are strict, so a point on an edge is outside and StepOut stops on touching a
    // border.
    return float(rect.left) < p.x && p.x < float(rect.right) && float(rect.top) < p.y &&
           p.y < float(rect.bottom);
}

// Steps p along step while it lies inside rect; a step too small to move p ends the walk.
void StepOut(Vector2d& p, const Vector2d& step, const MapPosRect& rect) {
    // In a rectangle with x from 0 to 100, a point at x 50 stepping by (1, 0) moves 50 times and
    // stops at 100.
    while (Inside(rect, p)) {
        Vector2d next;
        Vector2dAdd(next, p, step);
        if (next.x == p.x && next.y == p.y) return;
        p = next;
    }
}

Vector2d Scaled(const Vector2d& v, float s) {
    Vector2d out;
    v.Scale(out, s);
    return out;
}

Vector2d Sum(const Vector2d& a, const Vector2d& b) {
    Vector2d out;
    Vector2dAdd(out, a, b);
    return out;
}

Vector2d Difference(const Vector2d& a, const Vector2d& b) {
    Vector2d out;
    Vector2dSubtract(out, a, b);
    return out;
}

void DrawQuadOf(const Vector2d (&c)[4], CTexture* texture, uint32_t color) {
    DrawQuad(c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y, texture, color);
}

}  // namespace

// Edges are subtracted without adding one: left 100 and right 140 give width 40 and centre 120.
RouteRecord::RouteRecord(std::string name, const MapPosRect& rect)
    : m_name(std::move(name)),
      m_rect(rect),
      m_centerX(float(rect.left) + float(rect.right - rect.left) * 0.5f),
      m_centerY(float(rect.top) + float(rect.bottom - rect.top) * 0.5f),
      m_width(float(rect.right - rect.left)),
      m_height(float(rect.bottom - rect.top)) {}

CDavudMoveMapServiceInfo::CDavudMoveMapServiceInfo() {
    CLuaHost* host = g_clientContext.LuaDataFiles().GetLuaHost();
    CallWindowScript(host, &window_scripts::kReadDavudMoveMapServiceInfo);
    CallWindowScript(host, &window_scripts::kReadDavudMiniMapPosInfo);
}

void CDavudMoveMapServiceInfo::Update(const UIQlMapWnd& window, float elapsedSeconds) {
    const MapMark* area = window.HoveredArea();
    if (!area || !IsWarpServiceMap(area->m_name)) {
        // With the name cleared too, coming back to the same map counts as a change and the arrows
        // grow afresh.
        m_originName.clear();
        m_routes.clear();
        return;
    }
    if (area->m_name != m_originName) {
        // BuildRoutes looks up m_originName, so the name must be set before the call.
        m_originName = area->m_name;
        BuildRoutes();
        m_origin = RouteRecord(area->m_name, area->m_rect);
        m_growth = 0;
    }
    m_growth += elapsedSeconds;
    if (m_growth > 1) m_growth = 1;
}

void CDavudMoveMapServiceInfo::BuildRoutes() {
    // at() throws for a missing key, so the name must have passed IsWarpServiceMap first, as it
    // has in Update.
    const std::vector<std::string> destinations = WarpLists()->at(m_originName);
    m_routes.clear();
    const auto& groups = g_clientContext.TextTables().m_mapPosGroups;
    const size_t searched = std::min(groups.size(), kRoutedGroups);
    for (const std::string& destination : destinations)
        for (size_t g = 0; g < searched; ++g)
            if (auto it = groups[g].find(destination); it != groups[g].end()) {
                // The first group holding the name wins, since the break ends just the group loop.
                // A destination found in none of the searched groups gets no route.
                m_routes.emplace_back(destination, it->second);
                break;
            }
}

void CDavudMoveMapServiceInfo::Draw(UIQlMapWnd& window) {
    if (m_routes.empty()) return;
    CTexture* body = g_textureCache.GetTexture("mapArrow_body.bmp", true);
    CTexture* head = g_textureCache.GetTexture("mapArrow_head.bmp", false);
    const MapArrowStyle style{kArrowBodyWidth, body, kArrowHeadSize, head, m_growth, kArrowColor};
    // Keyed by name, so a destination listed twice gets one label; a second translucent fill would
    // darken the box.
    std::map<std::string, const RouteRecord*> labelled;
    for (const RouteRecord& route : m_routes) {
        Vector2d start{m_origin.m_centerX, m_origin.m_centerY}, end{route.m_centerX, route.m_centerY};
        if (route.m_name == kSideArrowDestination) {
            start = {float(m_origin.m_rect.right), m_origin.m_centerY};
            // A destination with left 200 and width 50 is met at x 240 on its top edge. Both
            // points lie on borders, so clipping leaves those two corners alone.
            end = {float(route.m_rect.left) + kSideArrowAlong * route.m_width, float(route.m_rect.top)};
        }
        DrawMapArrow(start, end, m_origin.m_rect, route.m_rect, style);
        labelled.emplace(route.m_name, &route);
    }
    // Labels wait until the arrows are done, so that no arrow covers a name.
    for (const auto& [name, route] : labelled) DrawRouteLabel(window, *route);
}

void CDavudMoveMapServiceInfo::DrawRouteLabel(UIQlMapWnd& window, const RouteRecord& route) {
    const int left = route.m_rect.left, top = route.m_rect.top;
    const int w = int(route.m_width), h = int(route.m_height);
    window.DrawRoundFrame(left, top, w, h, kLabelFrame);
    DrawFilledRect(left, top, w, h, kLabelFill);
    const char* shown = g_clientContext.ResourceNames().GetMapDisplayName(route.m_name.c_str());
    window.TextOutWithOutline(left + 2, top + 5, shown, 0, kLabelText, kLabelOutline, 0, 12, 1);
}

void DrawMapArrow(Vector2d start, Vector2d end, const MapPosRect& origin, const MapPosRect& destination,
                  const MapArrowStyle& style) {
    Vector2d unit = Difference(end, start);
    const float length = unit.Length();
    // A destination centred on its origin has no direction.
    if (!(length > 0)) return;
    unit = Scaled(unit, 1 / length);
    Vector2d side;
    // Rounding may leave the cosine a hair outside its range.
    const float angle = AngleFromCos(std::clamp(unit.x, -1.0f, 1.0f), unit.y) + kQuarterTurn;
    side = {std::cos(angle), std::sin(angle)};
    side.Normalize();
    const Vector2d width = Scaled(side, float(style.bodyWidth));
    // The body lies on one side of the start-to-end line. Corners 0 and 1 are the start pair, 2
    // and 3 the end pair, an order that clipping and growth rely on.
    Vector2d corners[4] = {start, Sum(start, width), end, Sum(end, width)};
    ClipArrowEnds(corners, unit, origin, destination);
    // With corner 0 at (100, 50), corner 2 at (300, 50) and growth 0.5, corner 2 becomes (200,
    // 50). Clipping comes first so that growth scales the clipped length.
    corners[2] = Sum(corners[0], Scaled(Difference(corners[2], corners[0]), style.growth));
    // A partly grown end is cut square; at full growth corner 3 keeps the place clipping gave it.
    if (style.growth != 1) corners[3] = Sum(corners[2], width);
    DrawQuadOf(corners, style.bodyTexture, style.color);
    if (style.growth < 1) DrawArrowHead(corners[2], unit, side, style);
}

void ClipArrowEnds(Vector2d (&corners)[4], const Vector2d& unit, const MapPosRect& origin,
                   const MapPosRect& destination) {
    const Vector2d back = Scaled(unit, -1);
    // Corners walk separately, so those of one pair can travel different distances on a slanted
    // arrow.
    StepOut(corners[0], unit, origin);
    StepOut(corners[2], back, destination);
    StepOut(corners[1], unit, origin);
    StepOut(corners[3], back, destination);
}

void DrawArrowHead(const Vector2d& bodyEnd, const Vector2d& unit, const Vector2d& side,
                   const MapArrowStyle& style) {
    // Half the body width brings the head onto the body's middle line. For a body end at (200,
    // 50), unit (1, 0), side (0, 1), width 10 and head size 20, the base is (190, 55) and the tip
    // (210, 55).
    const Vector2d base = Difference(Sum(bodyEnd, Scaled(side, float(style.bodyWidth) / 2)),
                                     Scaled(unit, float(style.bodyWidth)));
    const Vector2d half = Scaled(side, float(style.headSize) / 2);
    const Vector2d corners[4] = {base, Difference(base, half), Sum(base, half),
                                 Sum(base, Scaled(unit, float(style.headSize)))};
    DrawQuadOf(corners, style.headTexture, style.color);
}

bool IsWarpServiceMap(const std::string& mapName) {
    const auto* lists = WarpLists();
    return lists && lists->contains(mapName);
}
