// The world map's buttons, messages, marks and hover tests.
#include "ui/windows/community/world_map_wnd.h"

#include <algorithm>

#include "context/client_context.h"
#include "context/party_friends.h"
#include "context/player_name.h"
#include "context/resource_names.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "render/texture_cache.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"

namespace {

// Runs the world map's buttons and works out what the mouse is over. RebuildMarks turns the
// player's or the party's maps into marks with screen rectangles, and each mouse move tests the
// pointer against those marks and then against the area groups. The results stay in m_hoveredMark
// and m_hoveredArea, where the drawing and the warp-service overlay read them. A refresh message
// drops marks and hover together before rebuilding.
constexpr int kWorldMapMobButton = 151, kWorldMapViewButton = 178;
constexpr char kWorldMapButtonPrefix[] = "유저인터페이스\\basic_interface\\world_";

struct WorldMapButton {
    const char* name;
    int id, fromRight, fromBottom;  // fromBottom < 0: on the top edge
    const char* hint;
};
constexpr WorldMapButton kWorldMapButtons[] = {
    {"view", kWorldMapViewButton, 30, -1, "Alt"},
    {"close", kIdCloseButton, 15, -1, "ctrl+`"},
    {"mob", kWorldMapMobButton, 48, 50, "Tab"},
};

// The map's rectangle from the name table, scaled to the screen; false for a map without one.
bool LookUpMapRect(const std::string& name, MapPosRect& rect) {
    const auto& table = g_clientContext.TextTables().m_mapPosAll;
    const auto it = table.find(name);
    if (it == table.end()) return false;
    // The rectangle is copied before scaling, so the table keeps its unscaled values for the next
    // lookup.
    rect = it->second;
    CResourceNames::ScaleRectToScreen(rect);
    return true;
}

}  // namespace

std::string CurrentWorldMapName() {
    const auto* name = reinterpret_cast<const char*>(g_uiMode.SendModeMsg(mode_msgs::kMapName, 0, 0, 0, 0));
    // A null answer becomes an empty string, since std::string must not be built from null.
    return name ? name : "";
}

void UIQlMapWnd::OnCreate(int w, int h) {
    m_titleTexture = g_textureCache.GetTexture("유저인터페이스\\titlebarmap.bmp");
    m_mapTexture = g_textureCache.GetTexture("유저인터페이스\\worldmap.bmp");
    m_monsterTexture = g_textureCache.GetTexture("유저인터페이스\\worldmap_mob.bmp");
    for (const WorldMapButton& b : kWorldMapButtons) {
        const std::string base = std::string(kWorldMapButtonPrefix) + b.name;
        const std::string on = base + "_on.bmp";
        // In a window of 1024 by 768 the "mob" button lands at (976, 718) and "view" at (994, 0).
        UIBitmapButton* button = AddButtonWithLooks(this, {base + "_off.bmp", on, on, ""}, b.id,
                                                    w - b.fromRight, b.fromBottom < 0 ? 0 : h - b.fromBottom);
        button->SetToolTip(b.hint);
    }
    RebuildMarks();
}

int UIQlMapWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                        intptr_t val4) {
    if (msg == kMsgCommand) {
        if (val1 == kWorldMapMobButton) {
            // The monster map and the view mode exclude each other: switching either one clears
            // the other's flag.
            m_viewFlag = false;
            m_monsterFlag = !m_monsterFlag;
            Invalidate();
        } else if (val1 == kIdCloseButton) {
            // The window may be gone after this call, so the code goes straight to the return.
            g_windowMgr.DeleteWindow(window_ids::kWorldMapWnd);
        } else if (val1 == kWorldMapViewButton) {
            m_monsterFlag = false;
            m_viewFlag = !m_viewFlag;
            Invalidate();
        }
        return 0;
    }
    if (msg == kMsgRefresh) {
        m_marks.clear();
        // m_hoveredMark is an index into m_marks; kept after the clear, it would make HoveredMark
        // read past the end.
        ForgetHover();
        m_previewTexture = nullptr;
        m_viewFlag = false;
        RebuildMarks();
        Invalidate();
        return 0;
    }
    // The base class's answer is dropped; this window returns 0 for every message.
    UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    return 0;
}

void UIQlMapWnd::ForgetHover() {
    m_hoveredMark = -1;
    m_hoveredArea.reset();
    m_nameBox.reset();
    m_previewBox.reset();
}

void UIQlMapWnd::OnMouseMove(int x, int y) {
    // While this window holds the mouse capture, the hover stays as it was.
    if (g_windowMgr.GetCapture() == this) return;
    HitTestMarks(x, y);
    UpdateHoveredArea(x, y);
}

void UIQlMapWnd::RebuildMarks() {
    const CPartyFriends& party = g_clientContext.PartyFriends();
    auto addMark = [this](const std::string& map, const std::string& who) {
        MapMark mark{map, {}, {who}};
        // A map without a rectangle gets no mark, so the members on it are not shown.
        if (LookUpMapRect(map, mark.m_rect)) m_marks.push_back(std::move(mark));
    };
    // Marks are added to whatever m_marks holds, so it must be cleared before a rebuild, or names
    // appear twice.
    if (party.GetPartyMemberCount() < 1) {
        addMark(CurrentWorldMapName(), g_clientContext.PlayerName().GetPlayerName());
        return;
    }
    for (int i = 0; i < party.GetPartyMemberCount(); ++i) {
        const CPartyFriends::PartyMemberInfo member = party.GetPartyMemberAt(i);
        if (member.accountId == 0 || member.offline) continue;
        // Members on one map share a mark: two on the same map and a third elsewhere give two
        // marks, the first with two names.
        auto same = std::find_if(m_marks.begin(), m_marks.end(),
                                 [&](const MapMark& mark) { return mark.m_name == member.mapName; });
        if (same != m_marks.end())
            same->m_names.push_back(member.name);
        else
            addMark(member.mapName, member.name);
    }
}

void UIQlMapWnd::HitTestMarks(int x, int y) {
    m_hoveredMark = -1;
    for (size_t i = 0; i < m_marks.size(); ++i)
        if (m_marks[i].m_rect.Contains(x, y)) {
            // Where marks overlap, the earliest one in the list wins.
            m_hoveredMark = int(i);
            break;
        }
    // This runs on every test, hit or not, and so also covers the redraw when the mouse leaves an
    // area, which UpdateHoveredArea does not request.
    Invalidate();
}

void UIQlMapWnd::UpdateHoveredArea(int x, int y) {
    m_hoveredArea.reset();
    const CTextTables& tables = g_clientContext.TextTables();
    for (const auto& [group, bounds] : tables.m_mapPosGroupBounds) {
        if (!bounds.Contains(x, y)) continue;
        // The group number indexes m_mapPosGroups, so one outside it ends the search with no area.
        if (group < 0 || size_t(group) >= tables.m_mapPosGroups.size()) return;
        for (const auto& [name, rect] : tables.m_mapPosGroups[size_t(group)])
            if (rect.Contains(x, y)) {
                // The rectangle is taken without scaling, so the groups must already hold window
                // pixels.
                m_hoveredArea = MapMark{name, rect, {}};
                Invalidate();
                return;
            }
        // The first group whose bounds contain the point decides; later groups are not tried even
        // if none of its areas is hit.
        return;
    }
}
