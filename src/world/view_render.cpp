// CView::Render: the scene's drawing pass over the culled quadtree leaves, markers, objects and effects.
#include "actor/game_object.h"
#include "context/navigation.h"
#include "effect/framework/effect_mgr.h"
#include "render/scene_renderer.h"
#include "world/frame_markers.h"
#include "world/ground15.h"
#include "world/model_instance.h"
#include "world/view.h"
#include "world/world.h"

namespace {

// Draws one frame with the view matrix that the last Update left. The frustum setup fills two leaf
// lists, RenderLeaves draws their models and water, and then ground marks, cell markers, objects
// and effects follow. Instances are stamped with the frame number, because the same one can be
// listed in several leaves.
constexpr uint32_t kTargetMarkerColour = 0xFEFF0000;

}  // namespace

void CView::Render() {
    // Set before the early return, so the shake also advances when there is nothing to draw with.
    m_shakeAllowed = true;
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer || !m_world) return;
    m_frustum.Setup(renderer->FrustumSlopeX(), renderer->FrustumSlopeY(), m_viewMatrix, &m_world->m_rootNode);
    RenderLeaves();
    if (CNavigation* navigation = GetNavigation()) navigation->DrawGroundMarks(m_viewMatrix);
    RenderMarkers();
    // By index: a draw may launch an effect into the list.
    auto& owned = m_world->m_ownedObjects;
    // The size is read again on each pass, so an object appended during the loop is drawn in the
    // same frame.
    for (size_t i = 0; i < owned.size(); ++i) owned[i]->Render(m_viewMatrix);
    if (CEffectMgr* effects = CEffectMgr::GetInstance()) effects->Render();
    const Vector3d direction = GetViewDirection();
    renderer->m_viewDirection[0] = direction.x;
    renderer->m_viewDirection[1] = direction.y;
    renderer->m_viewDirection[2] = direction.z;
    // The lists hold plain pointers to tree nodes, which a rebuild or clearing of the world
    // deletes, so they are not kept between frames.
    m_frustum.m_whollyVisible.clear();
    m_frustum.m_partlyVisible.clear();
}

// The frame stamp draws an instance that lies in several leaves once, also when it was found outside.
void CView::RenderLeaves() {
    const int32_t frame = g_sceneRendererState.renderer->TotalFrames();
    C3dGround15* ground = m_world->m_ground.get();
    // Partly visible leaves go first, so an instance that also lies in a wholly visible leaf gets
    // its own box test here. The stamp then makes the second loop skip it.
    for (CQuadTreeNode* leaf : m_frustum.m_partlyVisible) {
        for (C3dModelInstance* instance : leaf->m_instances) {
            if (instance->m_lastDrawnFrame == frame) continue;
            const CFrustumCull::Side side = m_frustum.ClassifyOrientedBox(instance->m_bounds);
            if (g_frameMarkers.tickCount > 0) instance->UpdateFrame();
            // The last argument tells Render whether the instance's box crosses the edge of the
            // view volume.
            if (side != CFrustumCull::kOutside) instance->Render(m_viewMatrix, side == CFrustumCull::kPartly);
            instance->m_lastDrawnFrame = frame;
        }
        const int32_t* r = leaf->m_groundRect;
        if (ground) ground->RenderWater(m_viewMatrix, r[0], r[1], r[2], r[3], true);
    }
    for (CQuadTreeNode* leaf : m_frustum.m_whollyVisible) {
        for (C3dModelInstance* instance : leaf->m_instances) {
            if (instance->m_lastDrawnFrame == frame) continue;
            // A wholly visible leaf needs no box test per instance, so its models are drawn as not
            // crossing the edge.
            instance->Render(m_viewMatrix, false);
            instance->m_lastDrawnFrame = frame;
        }
        const int32_t* r = leaf->m_groundRect;
        if (ground) ground->RenderWater(m_viewMatrix, r[0], r[1], r[2], r[3], false);
    }
}

void CView::RenderMarkers() {
    C3dGround15* ground = m_world->m_ground.get();
    if (!ground) return;
    if (!g_frameMarkers.hoveredCell.hidden)
        ground->DrawGrid(m_viewMatrix, g_frameMarkers.hoveredCell.cellX, g_frameMarkers.hoveredCell.cellY,
                         g_frameMarkers.hoveredCell.colour);
    // A target cell with either coordinate 0 is treated as unset, so cells in the first row or
    // column get no target marker.
    if (g_frameMarkers.targetCell.on && g_frameMarkers.targetCell.cellX != 0 &&
        g_frameMarkers.targetCell.cellY != 0)
        ground->DrawGrid(m_viewMatrix, g_frameMarkers.targetCell.cellX, g_frameMarkers.targetCell.cellY,
                         kTargetMarkerColour);
}
