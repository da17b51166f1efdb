// The key script's questions answered from the running game mode: its camera, its actors and the
// screen rectangles its last frame left for picking.
#include "main/key_script_world.h"

#include <cmath>
#include <cstring>

#include "actor/actor_states.h"
#include "actor/game_actor.h"
#include "app/key_script_world.h"
#include "effect/framework/effect_mgr.h"
#include "game/cell_coordinates.h"
#include "game/game_mode.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/handler_context.h"
#include "render/scene_renderer.h"
#include "world/actor_pick_node.h"
#include "world/view.h"
#include "world/world_static_objects.h"

namespace {

bool RoundToScreen(float x, float y, int& screenX, int& screenY) {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    screenX = static_cast<int>(std::lround(x));
    screenY = static_cast<int>(std::lround(y));
    return true;
}

bool ScriptCellOnScreen(int32_t cellX, int32_t cellY, int& screenX, int& screenY) {
    const CGameMode* game = CurrentGameMode();
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!game || !game->m_view || !renderer) return false;
    Vector3d at{};
    game->CellToWorld(cellX, cellY, at.x, at.z);
    at.y = game->GetGroundHeight(at.x, at.z);
    float x = 0, y = 0, rhw = 0;
    renderer->ProjectVertex(at, game->m_view->m_viewMatrix, x, y, rhw);
    return rhw > 0 && RoundToScreen(x, y, screenX, screenY);
}

const PickInfo* FindPickRecord(const CActorPickNode& node, uint32_t id) {
    for (const PickInfo& record : node.GetRecords())
        if (record.id == id && record.kind == 0) return &record;
    for (int32_t quarter = 0; quarter < 4; ++quarter)
        if (const CActorPickNode* child = node.GetChild(quarter))
            if (const PickInfo* found = FindPickRecord(*child, id)) return found;
    return nullptr;
}

bool ScriptActorOnScreen(uint32_t id, int& screenX, int& screenY) {
    if (!CurrentGameMode()) return false;
    const PickInfo* record = FindPickRecord(g_actorPickRootObject.Object(), id);
    return record && RoundToScreen((record->left + record->right) / 2, (record->top + record->bottom) / 2,
                                   screenX, screenY);
}

bool ScriptHoldsActor(uint32_t id) {
    const CGameMode* game = CurrentGameMode();
    return game && game->FindActor(id) != nullptr;
}

// Either a clip attached to the actor or a framework effect it owns, as a skill's scripted effect is.
bool ScriptCarriesEffect(uint32_t id, int32_t effectId) {
    CGameMode* game = CurrentGameMode();
    const CGameActor* actor = game ? LookupActor(MakeHandlerContext(*game), id) : nullptr;
    if (!actor) return false;
    const CEffectMgr* effects = CEffectMgr::GetInstance();
    return actor->HasAttachedEffect(effectId) || (effects && effects->HasEffect(id, effectId));
}

bool ScriptPlayerCell(int32_t& cellX, int32_t& cellY) {
    CGameMode* game = CurrentGameMode();
    if (!game || !game->GetPlayer()) return false;
    GetPlayerCell(*game, cellX, cellY);
    return true;
}

// A camera easing after the player moves a little less each frame, so one unchanged frame could be a
// pause between two steps of it: a few in a row say it has arrived.
bool ScriptSceneStill() {
    constexpr int kStillFrames = 3;
    static Matrix lastView{};
    static int unchangedFrames = 0;
    const CGameMode* game = CurrentGameMode();
    const CGameActor* player = game ? game->GetPlayer() : nullptr;
    if (!player || !game->m_view) return false;
    const Matrix& view = game->m_view->m_viewMatrix;
    unchangedFrames = std::memcmp(view.m, lastView.m, sizeof view.m) == 0 ? unchangedFrames + 1 : 0;
    lastView = view;
    return player->m_state != kStateWalk && unchangedFrames >= kStillFrames;
}

}  // namespace

void RegisterKeyScriptWorld() {
    SetKeyScriptWorldHooks({.cellOnScreen = &ScriptCellOnScreen,
                            .actorOnScreen = &ScriptActorOnScreen,
                            .holdsActor = &ScriptHoldsActor,
                            .carriesEffect = &ScriptCarriesEffect,
                            .playerCell = &ScriptPlayerCell,
                            .sceneStill = &ScriptSceneStill});
}
