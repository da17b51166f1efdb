// The game floor's side of the client context's skill-effect hooks: the actors, the effect
// manager, the scripted effects and the current game mode with its world.
#include "game/skill_effect_services.h"

#include "actor/player.h"
#include "context/client_context.h"
#include "context/skill_effects.h"
#include "effect/framework/effect_mgr.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_durations.h"
#include "game/effect_makers.h"
#include "game/game_mode.h"
#include "world/world.h"

namespace {

// The value sent with this message is the address of a point, while the one sent with message 44
// is a plain number.
constexpr int kEffectTargetMessage = 14;
constexpr int kEffectCountMessage = 44;

// Null when no game mode is current and also when the mode holds no world, so callers need to test
// one pointer only. The mode keeps ownership of the world.
CWorld* CurrentWorld() {
    CGameMode* game = CurrentGameMode();
    return game ? game->m_world.get() : nullptr;
}

// The point travels as its address packed into an integer, so the effect reads the caller's own
// object, which must stay alive as long as the receiver uses it.
void SendEffectTarget(CQelEffect* effect, const Vector3d& point) {
    effect->SendMsg(nullptr, kEffectTargetMessage, reinterpret_cast<intptr_t>(&point), 0, 0, 0);
}

void SendEffectCount(CQelEffect* effect, int count) {
    effect->SendMsg(nullptr, kEffectCountMessage, count, 0, 0, 0);
}

// A missing effect manager counts as not registered.
bool IsRegistered(int effectId) {
    const CEffectMgr* effects = CEffectMgr::GetInstance();
    return effects && effects->IsRegistered(effectId);
}

// Dropped without a word when there is no effect manager.
void CreateEffect(uint32_t ownerId, int effectId, const Vector3d& position, uint32_t targetId) {
    if (CEffectMgr* effects = CEffectMgr::GetInstance())
        effects->CreateEffect(ownerId, effectId, position.x, position.y, position.z, targetId);
}

CGameActor* PlayerActor() {
    CWorld* world = CurrentWorld();
    return world ? world->m_player : nullptr;
}

const C3dAttr* AltitudeMap() {
    CWorld* world = CurrentWorld();
    return world ? world->m_attr : nullptr;
}

void SpawnDummyEffectLauncher(const Vector3d& position, int effectId, int lifetime) {
    if (CGameMode* game = CurrentGameMode()) game->SpawnDummyEffectLauncher(&position, effectId, lifetime, 0);
}

// This name hides the global overload from ordinary lookup inside the namespace; the inner call
// still reaches it through the type of its mode argument, so that argument must stay.
void MakeSkillArrowEffect(const Vector3d& from, const Vector3d& to, float value) {
    if (CGameMode* game = CurrentGameMode()) MakeSkillArrowEffect(*game, &from, &to, value);
}

// Both outputs are zeroed first, so without a game mode the caller reads cell 0, 0 and not an
// unset value.
void WorldToCell(float x, float z, int& cellX, int& cellY) {
    cellX = cellY = 0;
    if (CGameMode* game = CurrentGameMode()) game->WorldToCell(x, z, &cellX, &cellY);
}

void CellToWorld(int cellX, int cellY, float& x, float& z) {
    x = z = 0.0f;
    if (CGameMode* game = CurrentGameMode()) game->CellToWorld(cellX, cellY, x, z);
}

}  // namespace

// The functions behind the hooks look up the game mode and the effect manager at each call, so
// registering needs neither to exist yet and a later change of mode needs no second registration.
void RegisterSkillEffectServices() {
    SkillEffectHooks& hooks = g_clientContext.SkillEffects().m_skillEffectHooks;
    // The actor lambdas read through the pointer untested, so callers must pass a live actor.
    hooks.actorId = [](const CGameActor* actor) { return actor->m_gid; };
    hooks.actorPosition = [](const CGameActor* actor) { return actor->m_pos; };
    hooks.hasAttachedEffect = [](const CGameActor* actor, int effectId) {
        return actor->HasAttachedEffect(effectId);
    };
    hooks.launchEffect = [](CGameActor* object, int effectId) {
        return object->LaunchEffect(effectId, {}, 0.0f);
    };
    hooks.sendEffectTarget = &SendEffectTarget;
    hooks.sendEffectCount = &SendEffectCount;
    hooks.isRegistered = &IsRegistered;
    hooks.createEffect = &CreateEffect;
    hooks.effectDuration = &EffectDuration;
    hooks.playerActor = &PlayerActor;
    hooks.altitudeMap = &AltitudeMap;
    hooks.spawnDummyEffectLauncher = &SpawnDummyEffectLauncher;
    hooks.launchSkillEffectAt = &LaunchSkillEffectAt;
    hooks.makeSkillArrowEffect = &MakeSkillArrowEffect;
    hooks.worldToCell = &WorldToCell;
    hooks.cellToWorld = &CellToWorld;
}
