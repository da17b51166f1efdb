// CNpc::Render by job: the portal's shadow and pick area, the invisible NPCs, sprites, and the
// layered mercenaries.
#include <algorithm>
#include <string>

#include "actor/npc.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/map_properties.h"
#include "render/scene_renderer.h"
#include "res/action_res.h"
#include "res/palette_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"

namespace {

// The map property under which hidden monsters still show as black shapes.
constexpr int kSilhouetteProperty = 184;
constexpr float kPortalPickHalfSize = 50;
constexpr float kPortalShadowFactor = 3;

bool IsDisguiseJob(int32_t job) { return job >= 1000 && job <= 3998; }

// Falls back to 1, leaving sizes unscaled, when there is no renderer.
float RendererScaleX() {
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    return renderer ? renderer->GetScaleX() : 1;
}
float RendererScaleY() {
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    return renderer ? renderer->GetScaleY() : 1;
}

}  // namespace

void CNpc::Render(const Matrix& view) {
    const int32_t job = GetEffectiveJob();
    switch (job) {
        case 45: RenderPortal(view); return;
        case 104:
        case 139: return;
        case 111: RenderAreaPick(view); return;
        default: break;
    }
    const bool mercenary = IsMercenaryJob(job);
    // Must come before the visibility test below, which would drop these hidden actors. It applies
    // to kind 5 only, and only while the actor or its body is hidden; a fully shown one is drawn
    // normally.
    if (!mercenary && g_clientContext.MapProperties().GetCurrentMapProperty(kSilhouetteProperty) &&
        m_actorKind == 5 && !(m_isVisible && m_showBody)) {
        SetArgb(-1, 0, 0, 0);
        RenderBody(view, IsDisguiseJob(job));
        return;
    }
    if (!m_isVisible) return;
    // An actor with any transparency casts no shadow, so the shadow goes as soon as a fade begins.
    if ((m_color >> 24) == 255) RenderShadow(view, m_scale);
    // A visible actor without a body still needs its screen position kept current.
    if (!m_showBody)
        UpdateScreenPos(view);
    else if (mercenary)
        RenderMercenary(view, job);
    else
        RenderBody(view, IsDisguiseJob(job));
}

void CNpc::RenderPortal(const Matrix& view) {
    if (!m_showBody) {
        UpdateScreenPos(view);
        return;
    }
    BodyProjection at;
    if (!ProjectBody(view, at)) return;
    // The pick box is centred on the anchor: with all scales at 1 it reaches 50 to each side and
    // is 100 by 100.
    const float hx = kPortalPickHalfSize * m_screenScale * RendererScaleX();
    const float hy = kPortalPickHalfSize * m_screenScale * RendererScaleY();
    AddPickInfo({at.ax - hx, at.ay - hy, at.ax + hx, at.ay + hy}, at.ax, at.ay);
    // Only the shadow depends on the effect option. The pick area is added first, so the portal
    // can still be picked with effects off.
    if (g_clientContext.GameOptionFlags().m_isEffectOn) RenderShadow(view, kPortalShadowFactor * m_scale);
}

// Only the top half of the area picks: the bottom edge is the anchor.
void CNpc::RenderAreaPick(const Matrix& view) {
    BodyProjection at;
    if (!ProjectBody(view, at)) return;
    // SetState doubles the stored width and height for this job, so a width first set to 10 is 20
    // after one call and reaches 10 to each side here at scale 1.
    const float hx = float(m_areaWidth) / 2 * RendererScaleX() * m_screenScale;
    const float hy = float(m_areaHeight) / 2 * RendererScaleY() * m_screenScale;
    AddPickInfo({at.ax - hx, at.ay - hy, at.ax + hx, at.ay}, at.ax, at.ay);
}
