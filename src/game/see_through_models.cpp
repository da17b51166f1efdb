// Scene models between the camera and the player hidden for the frame: a ray from the camera to a
// point just above the player's feet on screen, through the quadtree's leaves.
#include "game/see_through.h"

#include "actor/player.h"
#include "game/game_mode.h"
#include "math/picking.h"
#include "render/scene_renderer.h"
#include "world/model_instance.h"
#include "world/quad_tree.h"
#include "world/quad_tree_query.h"
#include "world/view.h"
#include "world/world.h"

namespace {

constexpr float kFeetRise = 23, kBaseHeight = 480, kBehindPlayer = 16;

}  // namespace

int32_t SeeThroughScreenY(int32_t playerScreenY, int32_t screenHeight) {
    return static_cast<int32_t>(static_cast<float>(playerScreenY) -
                                kFeetRise * (static_cast<float>(screenHeight) / kBaseHeight));
}

void HideModelsOnRay(CQuadTreeNode& root, const Ray& ray) {
    CQuadTreeRayQuery query;
    query.FromRay(ray, &root);
    for (CQuadTreeNode* leaf : query.m_leaves)
        for (C3dModelInstance* instance : leaf->m_instances)
            if (instance) instance->MarkSeeThroughIfHit(ray);
}

void HideModelsOverPlayer(const CGameMode& mode) {
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    const CGameActor* player = mode.GetPlayer();
    if (!mode.m_world || !mode.m_view || !player || !renderer || renderer->GetHeight() < 2 ||
        renderer->GetWidth() < 2)
        return;
    Ray ray;
    renderer->ScreenPointToRay(player->m_screenX, SeeThroughScreenY(player->m_screenY, renderer->GetHeight()),
                               mode.m_view->m_eye, mode.m_view->m_inverseViewMatrix, ray);
    ray.length = mode.m_view->m_distance + player->m_pos.y - kBehindPlayer;
    HideModelsOnRay(mode.m_world->m_rootNode, ray);
}
