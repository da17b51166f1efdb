// The effects that packets put on one actor: the player's recovery numbers, effects by type, by id
// and with a coloured number, and the energy orbs counted per actor.
#include <algorithm>
#include <climits>

#include "actor/actor_msgs.h"
#include "actor/effect_ids.h"
#include "actor/game_actor.h"
#include "actor/qel_effect_msgs.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/id_classes.h"
#include "context/player_status.h"
#include "effect/classes/emitter_effect.h"
#include "effect/framework/effect_mgr.h"
#include "game/game_mode.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "math/vector3d.h"
#include "net/packet_fields.h"

namespace {

// Shows effects, numbers and orbs on the actor a packet names, and keeps the player's own points
// in step with the recoveries shown. The recovery handlers add to the player status through a
// saturating sum, then draw a coloured number and launch the effect. The three orb count handlers
// share the same helpers but differ in when they remove, keep or relaunch the orbs. Those three
// and OnActorEffect1EA do nothing while the effect option is off; the other handlers do not ask
// for it.
constexpr int kRecoveryNumberKind = 114;
constexpr uint32_t kHpColour = 0xFF00FF00, kSpColour = 0xFF0000FF;
// The values of the recovery packet's type field; a packet with any other type is dropped.
constexpr int16_t kRecoverHp = 5, kRecoverSp = 7;

bool EffectsOn(HandlerContext& ctx) { return ctx.client.GameOptionFlags().m_isEffectOn != 0; }
// Either of the bits 2 and 4 is enough: an effect state of 4 suppresses the orbs, a state of 1
// does not.
bool IsSuppressed(const CGameActor& actor) { return (actor.m_effectState & 6) != 0; }

void Launch(CGameActor& actor, int32_t effectId) { actor.LaunchEffect(effectId, Vector3d{}, 0); }
void RemoveOne(CGameActor& actor, int32_t effectId) {
    actor.SendMsg(nullptr, actor_msgs::kRemoveEffect, effectId, 0, 0, 0);
}

// A recovery added in 64 bits and held to the signed 32-bit range, so that no amount wraps the value.
int32_t AddSaturated(int32_t value, int32_t amount) {
    // The value is widened before the addition, since a 32-bit sum would overflow before the clamp
    // saw it. 2147483640 plus 100 gives 2147483647.
    return int32_t(std::clamp<int64_t>(int64_t(value) + amount, INT32_MIN, INT32_MAX));
}

void RecoverHp(HandlerContext& ctx, int32_t amount) {
    CPlayerStatus& status = ctx.client.PlayerStatus();
    status.SetHp(uint32_t(AddSaturated(int32_t(status.GetHp()), amount)));
    status.RefreshHpSpDisplay();
}
void RecoverSp(HandlerContext& ctx, int32_t amount) {
    CPlayerStatus& status = ctx.client.PlayerStatus();
    status.SetSp(AddSaturated(status.GetSp(), amount));
    status.RefreshHpSpDisplay();
}

void ShowNumber(CGameActor& actor, int32_t value, uint32_t colour) {
    actor.SendMsg(nullptr, actor_msgs::kNumber, value, static_cast<intptr_t>(colour), kRecoveryNumberKind, 0);
}

// An emitter of no owner, so it stays where it was made, ended by its own end frame.
void RaiseSmokeColumn(const Vector3d& at) {
    CEffectMgr* effects = CEffectMgr::GetInstance();
    CEffect* made =
        effects ? effects->CreateEffect(0, effect_ids::kSmokeEmitter, at.x, at.y, at.z, 0) : nullptr;
    // A dynamic_cast of null gives null, so a missing manager, a failed creation and an effect of
    // another class all end here quietly.
    if (auto* emitter = dynamic_cast<CEmitterEffect*>(made)) emitter->SetupSmokeColumn();
}

// The orb effect of the actor's job.
int32_t OrbEffectOf(const CGameActor& actor) {
    // Callers keep the result in a local, so that the removal, the attached test and the launch
    // all name the same effect.
    const int32_t job = actor.GetEffectiveJob();
    return job == 4038 ? 504 : job == 24 ? 629 : effect_ids::kSpiritOrb;
}

void LaunchOrbs(CGameActor& actor, int32_t effectId, int16_t count) {
    // The count travels as the x part of a target vector. If the launch gives no object, nothing
    // is sent.
    if (CGameObject* effect = actor.LaunchEffectObject(effectId)) {
        const Vector3d orbs{float(count), 0, 0};
        SendEffectTarget(*effect, nullptr, &orbs);
    }
}

// The number colour of an effect with a number; 0 for an effect that shows none.
uint32_t NumberColour(int32_t effectId) {
    // Indexed by the effect id less 657, so the eight entries must match the range 657 to 664
    // below: 659 takes index 2, 0xFFFF0000. Each entry has a full alpha byte, which leaves 0 free
    // to mean no number.
    static constexpr uint32_t kColours[] = {0xFF00FF00, 0xFF0000FF, 0xFFFF0000, 0xFFFF00FF,
                                            0xFF000000, 0xFFFFFFFF, 0xFFFFFF00, 0xFFFF55B1};
    if (effectId == effect_ids::kHpRecovery) return kHpColour;
    if (effectId == effect_ids::kSpRecovery) return kSpColour;
    return effectId >= 657 && effectId <= 664 ? kColours[effectId - 657] : 0;
}

}  // namespace

// (handlers/actor_effect_and_orb_packets.cpp, actor_pair_and_gauge_packets.cpp)
void OnPlayerRecovery(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const int16_t type = S16At(p, 2), amount = S16At(p, 4);
    CGameActor* player = mode.GetPlayer();
    if (type != kRecoverHp && type != kRecoverSp) return;
    const bool hp = type == kRecoverHp;
    // Done before the player actor is tested, so the points are added even when there is no actor
    // to show them on. An amount of 0 leaves the status alone but still shows its number and
    // effect.
    if (amount != 0) hp ? RecoverHp(ctx, amount) : RecoverSp(ctx, amount);
    if (!player) return;
    ShowNumber(*player, amount, hp ? kHpColour : kSpColour);
    Launch(*player, hp ? effect_ids::kHpRecovery : effect_ids::kSpRecovery);
}

void OnActorEffectByType(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // Indexed by the packet's type: type 3 launches 154, and the 0 at type 4 means no effect. The
    // type is unsigned, so the single bound check below also stops what would be a negative index.
    static constexpr int32_t kByType[] = {371, 158, 155, 154, 0, 305, 306, 338, 337, 582};
    CGameActor* actor = mode.FindActor(U32At(p, 2));
    const uint32_t type = U32At(p, 6);
    if (actor && type < std::size(kByType) && kByType[type]) Launch(*actor, kByType[type]);
}

void OnActorEffectWithNumber(HandlerContext& ctx, Packet p) {
    const uint32_t id = U32At(p, 2);
    const int32_t effectId = S32At(p, 6), value = S32At(p, 10);
    CGameActor* actor = LookupActor(ctx, id);
    if (!actor) return;
    // Only a packet naming the player's own account id changes the status; for another actor the
    // number and effect are display alone.
    const bool own = id == ctx.client.PlayerStatus().m_accountId && value != 0;
    if (own && effectId == effect_ids::kHpRecovery) RecoverHp(ctx, value);
    if (own && effectId == effect_ids::kSpRecovery) RecoverSp(ctx, value);
    if (const uint32_t colour = NumberColour(effectId)) ShowNumber(*actor, value, colour);
    Launch(*actor, effectId);
}

void OnActorEffect1EA(HandlerContext& ctx, Packet p) {
    const uint32_t id = U32At(p, 2);
    CGameActor* actor = LookupActor(ctx, id);
    if (EffectsOn(ctx) && actor && id != 0) Launch(*actor, 347);
}

void OnActorEffect(HandlerContext& ctx, Packet p) {
    const int32_t effectId = S32At(p, 6);
    CGameActor* actor = LookupActor(ctx, U32At(p, 2));
    if (!actor) return;
    // The column is an extra, raised at the actor's present position and left there; the smoke
    // effect itself is still launched on the actor.
    if (effectId == effect_ids::kSmoke) RaiseSmokeColumn(actor->m_pos);
    Launch(*actor, effectId);
    // The packet brings no level, so a homunculus has its own raised by one here, then loses its
    // buff effects and picks its idle action anew.
    if (effectId == effect_ids::kHomunLevelUp && CIdClasses::IsHomunJob(actor->GetEffectiveJob())) {
        ++actor->m_level;
        actor->ClearBuffEffects();
        actor->ChooseIdleAction();
    }
}

void OnEnergyOrbCount440(HandlerContext& ctx, Packet p) {
    const uint32_t id = U32At(p, 2);
    const int16_t count = S16At(p, 6), keep = S16At(p, 8);
    // With effects off the lookup is skipped and the null actor ends the handler, so orbs already
    // shown are not removed either.
    CGameActor* actor = EffectsOn(ctx) ? LookupActor(ctx, id) : nullptr;
    if (!actor) return;
    RemoveOne(*actor, effect_ids::kSpiritOrb);
    if (id == 0) return;
    if (IsSuppressed(*actor)) return RemoveOne(*actor, effect_ids::kSpiritOrb);
    // A keep of 0 launches orbs whatever is attached. Any other value launches them only if none
    // is attached after the removal above.
    if (keep == 0 || !actor->HasAttachedEffect(effect_ids::kSpiritOrb))
        LaunchOrbs(*actor, effect_ids::kSpiritOrb, count);
}

void OnEnergyOrbCount1D0(HandlerContext& ctx, Packet p) {
    const uint32_t id = U32At(p, 2);
    CGameActor* actor = EffectsOn(ctx) ? LookupActor(ctx, id) : nullptr;
    if (!actor) return;
    const int32_t effect = OrbEffectOf(*actor);
    RemoveOne(*actor, effect);
    // For id 0 the packet removes the orbs and launches none.
    if (id == 0) return;
    if (IsSuppressed(*actor))
        RemoveOne(*actor, effect);
    else
        LaunchOrbs(*actor, effect, S16At(p, 6));
}

void OnEnergyOrbCount1E1(HandlerContext& ctx, Packet p) {
    const uint32_t id = U32At(p, 2);
    CGameActor* actor = EffectsOn(ctx) ? LookupActor(ctx, id) : nullptr;
    if (!actor) return;
    const int32_t effect = OrbEffectOf(*actor);
    if (IsSuppressed(*actor)) return RemoveOne(*actor, effect);
    // Unlike the other two counts this one does not remove first: orbs already attached stay as
    // they are, and the packet's count is then not applied.
    if (!actor->HasAttachedEffect(effect) && id != 0) LaunchOrbs(*actor, effect, S16At(p, 6));
}

void OnEnergyOrbs(HandlerContext& ctx, Packet p) {
    // Passes both values on without asking the effect option or the actor's state.
    if (CGameActor* actor = LookupActor(ctx, U32At(p, 2))) actor->SetEnergyOrbs(S16At(p, 6), S16At(p, 8));
}

PacketRows ActorEffectAndOrbPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x13d, OnPlayerRecovery},        {0x19b, OnActorEffectByType}, {0x1d0, OnEnergyOrbCount1D0},
        {0x1e1, OnEnergyOrbCount1E1},     {0x1ea, OnActorEffect1EA},    {0x1f3, OnActorEffect},
        {0x284, OnActorEffectWithNumber}, {0x440, OnEnergyOrbCount440}, {0x8cf, OnEnergyOrbs},
    };
    return kRows;
}
