// Packets that hold, move or label one actor: two actors locked in a dark pose, a speech balloon, a
// quick move to a cell and the small hit-point gauge.
#include <algorithm>
#include <cstring>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "game/game_mode.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "net/packet_fields.h"

namespace {

constexpr size_t kBalloonHeader = 8, kBalloonTextSize = 256;
constexpr uint32_t kLockedPoseMs = 99999999;

void Darken(CGameActor& actor, bool on) {
    const int32_t shade = on ? 64 : 255;
    actor.m_isDark = on;
    actor.SetArgb(-1, shade, shade, shade);
}

}  // namespace

void OnActorPairLock(HandlerContext& ctx, Packet p) {
    CGameActor* holder = LookupActor(ctx, U32At(p, 2));
    CGameActor* held = LookupActor(ctx, U32At(p, 6));
    const bool on = U32At(p, 10) != 0;
    if (on && (!holder || !held)) return;
    if (holder) {
        holder->SetAttackInfo(96, 4, 4, 96, 4, 1, on ? kLockedPoseMs : 1, 0);
        Darken(*holder, on);
    }
    if (held) {
        held->m_motionFrozen = on;
        Darken(*held, on);
    }
}

void OnActorBalloonText(HandlerContext& ctx, Packet p) {
    const size_t length = std::min<size_t>(U16At(p, 2), p.size());
    if (length <= kBalloonHeader) return;
    CGameActor* actor = LookupActor(ctx, U32At(p, 4));
    if (!actor) return;
    // The text's own zero is not trusted: a long or unended text is cut and ended here.
    char text[kBalloonTextSize] = {};
    std::memcpy(text, p.data() + kBalloonHeader, std::min(length - kBalloonHeader, kBalloonTextSize - 1));
    actor->SendMsg(nullptr, actor_msgs::kSay, reinterpret_cast<intptr_t>(text), 0, 0, 0);
}

void OnActorQuickMove(HandlerContext& ctx, Packet p) {
    if (CGameActor* actor = LookupActor(ctx, U32At(p, 2)))
        actor->SendMsg(nullptr, actor_msgs::kKnockedAway, S16At(p, 6), S16At(p, 8), 0, 0);
}

void OnActorHpGauge(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    if (CGameActor* actor = mode.FindActor(U32At(p, 2)))
        actor->SendMsg(nullptr, actor_msgs::kMonsterGauge, S32At(p, 6), S32At(p, 10), 0, 0);
}

PacketRows ActorPairAndGaugePacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x1d1, OnActorPairLock},
        {0x8b3, OnActorBalloonText},
        {0x8d2, OnActorQuickMove},
        {0x977, OnActorHpGauge},
    };
    return kRows;
}
