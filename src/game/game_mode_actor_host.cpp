// CGameMode as the actors' host: its camera, ground, actors, path finder, effect makers and the
// effects it launches for them.
#include <algorithm>

#include "actor/ground_objects.h"
#include "actor/input_keys.h"
#include "actor/player.h"
#include "context/state_timers.h"
#include "data/skill_queries.h"
#include "effect/classes/energy_orb_effect.h"
#include "effect/framework/effect.h"
#include "effect/framework/effect_mgr.h"
#include "effect/qel_effect.h"
#include "effect/screen_tint.h"
#include "effect/scripts/effect_durations.h"
#include "effect/weather_mgr.h"
#include "game/camera_limits.h"
#include "game/drag_records_and_switches.h"
#include "game/effect_makers.h"
#include "game/game_mode.h"
#include "game/mode_actors_in_view.h"
#include "game/mode_item_requests.h"
#include "game/mode_state_tables.h"
#include "game/mode_targeting.h"
#include "game/skill_attack_range.h"
#include "replay/replay_mgr.h"
#include "res/altitude_res.h"
#include "world/actor_pick_node.h"
#include "world/camera_settings.h"
#include "world/frame_markers.h"
#include "world/ground15.h"
#include "world/view.h"
#include "world/world.h"
#include "world/world_static_objects.h"

// The view exists apart from the mode, so each camera getter answers 0 while m_view is null. A
// caller cannot tell that 0 from a real angle or distance.
float CGameMode::GetCameraLongitude() const { return m_view ? m_view->m_longitude : 0; }
float CGameMode::GetCameraLatitude() const { return m_view ? m_view->m_latitude : 0; }
float CGameMode::GetCameraDistance() const { return m_view ? m_view->m_distance : 0; }
// Both sprite scales come from the global camera settings, not from m_view, so they hold even when
// there is no view.
float CGameMode::GetSpriteDepthScale() const { return g_cameraSettingsObject.Object().spriteDepthScale; }
float CGameMode::GetSpriteSizeScale() const { return g_cameraSettingsObject.Object().spriteSizeScale; }

// The condition groups as (m_world && m_attr) ? height : 0, so a missing world or attribute map
// reads as ground at height 0.
float CGameMode::GetGroundHeight(float x, float z) const {
    return m_world && m_world->m_attr ? m_world->m_attr->GetHeight(x, z) : 0;
}

// The attribute cell's share of the ground's light; a ground without lighting leaves the colour alone.
bool CGameMode::GetGroundLight(int32_t cellX, int32_t cellY, float& r, float& g, float& b) const {
    // The chain stops at the first null, so r, g and b keep the caller's values when there is no
    // world or ground. Callers should set them beforehand.
    return m_world && m_world->m_ground && m_world->m_ground->GetHalfCellValue(cellX, cellY, r, g, b) != 0;
}

CGameActor* CGameMode::GetPlayer() const { return m_world ? m_world->m_player : nullptr; }
CGameActor* CGameMode::FindActor(uint32_t id) const { return m_world ? m_world->FindActor(id) : nullptr; }
CGameActor* CGameMode::FindSkillObject(uint32_t id) const {
    return m_world ? m_world->FindSkillObject(id) : nullptr;
}
// Asks the replay manager whether or not g_replayFlag is set, unlike the two replay factors below,
// which answer a neutral 1.0 outside playback.
bool CGameMode::IsReplayPlaybackHeld() const { return GetReplayMgr()->IsPlaybackHeld(); }

// The world owns the effect from here on, as it owns every scene object it steps.
AttachedEffect CGameMode::MakeQelEffect(CGameObject* owner, int32_t effectId, const Vector3d& offset) {
    // Without a world nothing could own the effect, so none is made and the caller gets an empty
    // AttachedEffect.
    if (!m_world) return {};
    auto* effect = new CQelEffect;
    effect->InitStrEffect(owner, effectId, offset);
    // From here the list holds the only owning pointer. The returned record merely borrows it, and
    // an early end goes through DeleteOwnedObject, which looks the pointer up in this same list.
    m_world->m_ownedObjects.push_back(effect);
    return {effect, effect, effectId};
}

bool CGameMode::FindPath(uint32_t startTime, int32_t srcX, int32_t srcY, int32_t subX, int32_t subY,
                         int32_t dstX, int32_t dstY, int32_t msPerCell, CPathInfo& path) {
    return g_pathFinderObject.Object().FindPath(startTime, srcX, srcY, subX, subY, dstX, dstY, msPerCell,
                                                path);
}

// Played back, actors walk by the replay's speed.
float CGameMode::GetReplayTimeScale() const { return g_replayFlag ? GetReplayMgr()->GetTimeScale() : 1.0f; }
float CGameMode::GetReplayMotionFactor() const {
    return g_replayFlag ? GetReplayMgr()->GetMotionSpeedFactor() : 1.0f;
}

// The game mode holds no repeated walk request to clear: a held button repeats the walk from the
// last click's time and m_walkRepeatAllowed alone.
void CGameMode::ClearRepeatRequests() {}
// The leading :: in the body is needed: inside the class the plain name finds this member, which
// hides the free function of the same name.
void CGameMode::PlaceCorpse(const Vector3d& position, const char* actName, const char* sprName,
                            int32_t action, int32_t motion, float angle) {
    ::PlaceCorpse(*this, position.x, position.y, position.z, actName, sprName, action, motion, angle);
}

bool CGameMode::IsEffectRegistered(int32_t effectType) const {
    const CEffectMgr* effects = CEffectMgr::GetInstance();
    return effects && effects->IsRegistered(effectType);
}

void CGameMode::ReleaseEffect(uint32_t ownerId, int32_t effectType) {
    if (CEffectMgr* effects = CEffectMgr::GetInstance()) effects->ReleaseEffect(ownerId, effectType);
}

bool CGameMode::IsEffectRunning(uint32_t ownerId, int32_t effectType) const {
    const CEffectMgr* effects = CEffectMgr::GetInstance();
    return effects && effects->HasEffect(ownerId, effectType);
}

bool CGameMode::CreateManagedEffect(uint32_t ownerId, int32_t effectType, const Vector3d& position,
                                    int32_t count) {
    // Without a manager the effect stays null, the dynamic_cast below then yields null too, and
    // the result is false. A negative count leaves the orbs' own count alone, while 0 is passed
    // on.
    CEffectMgr* effects = CEffectMgr::GetInstance();
    CEffect* effect =
        effects ? effects->CreateEffect(ownerId, effectType, position.x, position.y, position.z, 0) : nullptr;
    // Only the orbs are counted: the count makes their particles.
    if (auto* orbs = dynamic_cast<CEnergyOrbEffect*>(effect); orbs && count >= 0) orbs->SetOrbCount(count);
    return effect != nullptr;
}

void CGameMode::SetHitEffect(uint32_t ownerId, bool on, int32_t value) {
    // The aura takes the owner object rather than its id, hence the lookup. The value counts only
    // as zero or not: 1 and 5 give the same result.
    if (CEffectMgr* effects = CEffectMgr::GetInstance())
        effects->SetLevelAura(CEffectMgr::FindOwner(ownerId), on, value != 0);
}

void CGameMode::SetScreenDarken(bool on) { g_weatherMgr.SetDarken(on); }

void CGameMode::GetLightHeading(Vector3d& out) const { out = CScreenTint::HeadingVector(); }

int32_t CGameMode::GetFrameTickCount() const { return g_frameMarkers.tickCount; }

void CGameMode::DeleteOwnedObject(CGameObject* object) {
    if (!m_world) return;
    auto& owned = m_world->m_ownedObjects;
    // Only the address is compared, so a pointer the list does not hold is never dereferenced or
    // deleted, and a second call for the same object does nothing.
    const auto it = std::find(owned.begin(), owned.end(), object);
    if (it == owned.end()) return;
    // Taken out before the delete, so the list holds no dangling pointer while the destructor
    // runs. Code walking the list must allow for an entry vanishing here.
    owned.erase(it);
    delete object;
}

int CGameMode::GetEffectDuration(int effectId) const { return EffectDuration(effectId); }

// ItemUse is kept with the item requests; any other flag's enum number is its index into
// m_actorFlags, so the enumerators and that array must change together.
int32_t CGameMode::GetModeFlag(ActorModeFlag flag) const {
    return flag == ActorModeFlag::ItemUse ? Items().m_useItemPending
                                          : InView().m_actorFlags[static_cast<int>(flag)];
}
// The conditional yields the chosen field itself, not a copy, so the assignment lands in it. This
// works only while both fields have the same type. GetModeFlag must pick by the same rule.
void CGameMode::SetModeFlag(ActorModeFlag flag, int32_t value) {
    (flag == ActorModeFlag::ItemUse ? Items().m_useItemPending
                                    : InView().m_actorFlags[static_cast<int>(flag)]) = value;
}

bool CGameMode::GetMonsterWish() const {
    const bool aimingSpecial = (Targeting().m_targetMode == 2 || Targeting().m_targetMode == 4) &&
                               IsSkillInSpecialSet(static_cast<int32_t>(Targeting().m_targetSkillId));
    // True when both hold or neither does. With target mode 2 and a skill of the set, shift must
    // be held; in mode 0, shift must be up.
    return g_isShiftHeld == aimingSpecial;
}

void CGameMode::AddPickInfo(const PickInfo& record) { g_actorPickRootObject.Object().AddObject(record); }

bool CGameMode::FindQuestMark(uint32_t npcId, int16_t& markKind, int16_t& iconNumber) {
    // When there is no mark, both output arguments are left as they were, so read them only after
    // true.
    const QuestIconMark* mark = FindQuestIcon(*this, npcId);
    if (!mark) return false;
    markKind = mark->markKind;
    iconNumber = mark->iconNumber;
    return true;
}

int32_t CGameMode::QuerySkillAttackRange(int32_t skillId, int32_t level) const {
    // Without the :: this would call itself without end, as the member takes the same arguments.
    return ::QuerySkillAttackRange(skillId, level);
}

std::vector<uint32_t> CGameMode::GetActorIds() const {
    // The ids are copied out, so the caller may add or remove actors while going through them. An
    // id may therefore no longer have an actor by the time it is used.
    std::vector<uint32_t> ids;
    if (!m_world) return ids;
    ids.reserve(m_world->m_actors.size());
    for (const CGameActor* actor : m_world->m_actors) ids.push_back(actor->m_gid);
    return ids;
}

bool CGameMode::IsFreeFightMap() const {
    return MapFlagOf(m_world.get(), kBattleFlag) || MapFlagOf(m_world.get(), kSecondBattleFlag);
}

bool CGameMode::NotePickRequest(uint32_t itemId) {
    // An id still in the list is refused and not added again: noting 7 twice in a row gives true,
    // then false.
    if (std::find(Items().m_pickRequests.begin(), Items().m_pickRequests.end(), itemId) !=
        Items().m_pickRequests.end())
        return false;
    AddPickRequest(*this, itemId);
    return true;
}

void CGameMode::LimitCameraDistance() {
    const float farthest = MaxCameraDistance(*this);
    if (!m_view) return;
    // Both the present and the target distance are capped, and neither is ever raised. With a
    // limit of 300, a distance of 400 becomes 300 and a target of 250 stays.
    m_view->m_distance = std::min(m_view->m_distance, farthest);
    m_view->m_targetDistance = std::min(m_view->m_targetDistance, farthest);
}

CRenderObject* CGameMode::FindGroundItem(uint32_t id) const {
    return m_world ? m_world->FindItem(id) : nullptr;
}
