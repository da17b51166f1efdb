// The world map window (window id 140): the world or monster map picture over the whole screen, the
// maps the player and the party stand on, the area names, a preview of the area under the mouse and
// the warp-service routes.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "context/text_tables.h"
#include "ui/frame_wnd.h"
#include "ui/windows/community/warp_service_overlay.h"

class CTexture;

// A marked map (or, with no names, the hovered area): rectangle in window pixels.
struct MapMark {
    std::string m_name;
    MapPosRect m_rect;
    std::vector<std::string> m_names;
};

// A box in window pixels.
struct MapBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// The game mode's current map file name (its request 9); empty outside the game mode.
std::string CurrentWorldMapName();

class UIQlMapWnd : public UIFrameWnd {
public:
    UIQlMapWnd() = default;
    ~UIQlMapWnd() override = default;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // The map is not dragged.
    void OnLBtnDown(int, int) override {}
    void OnMouseMove(int x, int y) override;
    void OnLBtnUp(int, int) override {}
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    // The pictures, fills and routes through the renderer, once a frame after the surface.
    void DrawTextured();

    // The player's map alone outside a party, else one mark per map of the online members.
    void RebuildMarks();
    void HitTestMarks(int x, int y);
    void UpdateHoveredArea(int x, int y);

    const std::vector<MapMark>& Marks() const { return m_marks; }
    const MapMark* HoveredMark() const {
        return m_hoveredMark < 0 ? nullptr : &m_marks[size_t(m_hoveredMark)];
    }
    const MapMark* HoveredArea() const { return m_hoveredArea ? &*m_hoveredArea : nullptr; }
    const std::optional<MapBox>& NameBox() const { return m_nameBox; }
    // As left, top, right, bottom.
    const std::optional<MapPosRect>& PreviewBox() const { return m_previewBox; }
    bool IsViewOn() const { return m_viewFlag; }
    bool IsMonsterMapOn() const { return m_monsterFlag; }
    const CDavudMoveMapServiceInfo& RouteOverlay() const { return m_routes; }

private:
    void DrawMarks();
    void DrawMarkNameBox();
    void DrawAllAreas();
    void DrawHoveredArea();
    // The text centred as the map draws its labels: |(width - left - right) / 2|.
    int LabelX(const std::string& text, const MapPosRect& rect, int height, int weight);
    void ForgetHover();

    CTexture* m_titleTexture = nullptr;
    CTexture* m_mapTexture = nullptr;
    std::vector<MapMark> m_marks;
    int m_hoveredMark = -1;
    std::optional<MapMark> m_hoveredArea;
    std::optional<MapBox> m_nameBox;
    std::optional<MapPosRect> m_previewBox;
    bool m_viewFlag = false;
    CTexture* m_previewTexture = nullptr;
    CTexture* m_monsterTexture = nullptr;
    bool m_monsterFlag = false;
    uint32_t m_lastTick = 0;
    bool m_firstTick = true;
    CDavudMoveMapServiceInfo m_routes;
};
