// The camera's start and limits on a new map, and the map's fog.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/resource_names.h"
#include "context/view_fog_tables.h"
#include "game/fixed_view.h"
#include "game/game_mode.h"
#include "game/mode_walk_and_camera.h"
#include "render/projection.h"
#include "render/scene_renderer.h"
#include "world/camera_settings.h"
#include "world/view.h"
#include "world/world.h"

namespace {

// Sets where the camera starts on a new map and whether fog is drawn. InitViewForMap takes angle
// and distance from the indoor or outdoor camera settings, limits them, lets a fixed view from the
// map's table row replace them, and copies the result into the view. ApplyMapFog looks up the same
// map name for its fog row.
constexpr float kIndoorLongitude = 45.0f;
constexpr float kIndoorLatitudeHalfWidth = 10.0f, kOutdoorLatitudeHalfWidth = 20.0f;
// Latitudes lie around this centre: -65 to -25 outdoors and -55 to -35 indoors.
constexpr float kLatitudeCentre = -45.0f;

// A table text as a number truncated to 16 bits; past the int range it is held at its ends first.
int16_t FixedViewValue(const std::string& text) {
    // Text that is no number reads as 0. The value is held in the int range first, because
    // converting a double outside it is undefined; the narrowing then keeps the low 16 bits, so
    // "70000" becomes 4464.
    const double v = std::atof(text.c_str());
    const double held = std::isnan(v) ? 0.0 : std::clamp(v, -2147483648.0, 2147483647.0);
    return static_cast<int16_t>(static_cast<int32_t>(held));
}

}  // namespace

void CGameMode::InitViewForMap() {
    CView& view = *m_view;
    // Target and current point are set together, so the camera starts on the player with no
    // distance left to glide.
    if (const CGameActor* player = GetPlayer()) view.m_targetLookAt = view.m_lookAt = player->m_pos;
    int found = 0;
    const std::vector<std::string> row = g_clientContext.ViewFogTables().GetViewPointRow(m_mapName, found);
    // The row must also be long enough, or the copy loop would read past its end.
    Walk().m_hasFixedView = found != 0 && row.size() >= kFixedViewValues;
    if (Walk().m_hasFixedView)
        for (size_t i = 0; i < kFixedViewValues; ++i) Walk().m_fixedView[i] = FixedViewValue(row[i]);

    CameraSettings& camera = g_cameraSettingsObject.Object();
    Walk().m_isOutdoor = !g_clientContext.ResourceNames().IsIndoorMap(m_mapName);
    float halfWidth = kOutdoorLatitudeHalfWidth, maxDistance = camera.m_outdoorMaxDistance;
    if (Walk().m_isOutdoor) {
        camera.currentLatitude = camera.m_outdoorLatitude;
        camera.currentDistance = camera.m_outdoorDistance;
    } else {
        // Only indoor maps force the longitude; outdoors the player's last one stays unless a
        // fixed view sets it.
        view.m_targetLongitude = view.m_longitude = Walk().m_indoorLongitude = kIndoorLongitude;
        camera.currentLatitude = camera.m_indoorLatitude;
        camera.currentDistance = camera.m_indoorDistance;
        halfWidth = kIndoorLatitudeHalfWidth;
        maxDistance = camera.m_indoorMaxDistance;
    }
    camera.currentLatitude =
        std::clamp(camera.currentLatitude, kLatitudeCentre - halfWidth, halfWidth + kLatitudeCentre);
    camera.currentDistance = std::clamp(camera.currentDistance, camera.m_minDistance, maxDistance);
    // Applied after the clamps, so a fixed view may lie outside the usual limits.
    if (Walk().m_hasFixedView) {
        camera.currentDistance = Walk().m_fixedView[kStartDistance];
        view.m_targetLongitude = view.m_longitude = Walk().m_fixedView[kStartLongitude];
        camera.currentLatitude = Walk().m_fixedView[kStartLatitude];
    }
    view.m_targetLatitude = view.m_latitude = camera.currentLatitude;
    view.m_targetDistance = view.m_distance = camera.currentDistance;
}

void CGameMode::ApplyMapFog(bool enabled) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    int found = 0;
    const std::vector<std::string> row =
        enabled ? g_clientContext.ViewFogTables().GetFogRow(m_mapName, found) : std::vector<std::string>{};
    // With fog disabled no row is looked up and found stays 0: the stored fog values are left as
    // they were and fog is switched off. The values are read even when there is no renderer yet.
    if (found) CViewFogTables::ReadFogRow(row, g_projectionValues.fog);
    if (renderer) renderer->EnableFog(found != 0);
}
