// The world map's warp-service overlay: arrows growing from the hovered origin area to each map its
// warp service serves, and a named frame on each destination.
#pragma once
#include <string>
#include <vector>

#include "context/text_tables.h"
#include "render/primitives_2d.h"

class CTexture;
class UIQlMapWnd;

// One map area of a route, in window pixels.
struct RouteRecord {
    std::string m_name;
    MapPosRect m_rect;
    float m_centerX = 0, m_centerY = 0, m_width = 0, m_height = 0;

    RouteRecord() = default;
    RouteRecord(std::string name, const MapPosRect& rect);
};

// The one arrow's look.
struct MapArrowStyle {
    int bodyWidth;
    CTexture* bodyTexture;
    int headSize;
    CTexture* headTexture;
    float growth;
    uint32_t color;  // ARGB
};

class CDavudMoveMapServiceInfo {
public:
    // Runs the two warp-service scripts, which append to the process-wide lists.
    CDavudMoveMapServiceInfo();
    virtual ~CDavudMoveMapServiceInfo() = default;
    CDavudMoveMapServiceInfo(const CDavudMoveMapServiceInfo&) = delete;
    CDavudMoveMapServiceInfo& operator=(const CDavudMoveMapServiceInfo&) = delete;

    void Update(const UIQlMapWnd& window, float elapsedSeconds);
    void Draw(UIQlMapWnd& window);

    const std::vector<RouteRecord>& Routes() const { return m_routes; }
    float Growth() const { return m_growth; }

private:
    // Each destination of the current origin that an area group 0 to 11 holds.
    void BuildRoutes();
    void DrawRouteLabel(UIQlMapWnd& window, const RouteRecord& route);

    std::vector<RouteRecord> m_routes;
    RouteRecord m_origin;
    std::string m_originName;
    float m_growth = 0;
};

// The arrow from start to end, leaving the origin's rectangle and stopping at the destination's;
// nothing for a zero length.
void DrawMapArrow(Vector2d start, Vector2d end, const MapPosRect& origin, const MapPosRect& destination,
                  const MapArrowStyle& style);
// Steps the four body corners one unit at a time out of the rectangles they start in.
void ClipArrowEnds(Vector2d (&corners)[4], const Vector2d& unit, const MapPosRect& origin,
                   const MapPosRect& destination);
// The head before the body's end, pointing along unit.
void DrawArrowHead(const Vector2d& bodyEnd, const Vector2d& unit, const Vector2d& side,
                   const MapArrowStyle& style);
// The map has a warp-service entry.
bool IsWarpServiceMap(const std::string& mapName);
