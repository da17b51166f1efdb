// An actor's level and option flags turned into attached effects, and the server taking an actor
// out of view (0x80), with the player's own death.
#include <span>

#include "actor/actor_msgs.h"
#include "actor/actor_status_steps.h"
#include "actor/game_actor.h"
#include "actor/player.h"
#include "actor/qel_effect_msgs.h"
#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/job_rules.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/actor_steps.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/handlers/player_param_steps.h"
#include "game/mode_actor_names.h"
#include "game/mode_menus_and_talk.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/merchant_purchase_wnds.h"
#include "world/world.h"

namespace {

// Keeps an actor's attached effects in step with its option flags, and handles the server's vanish
// packet. Flags are applied along one of two paths, for player characters or for other actors, and
// a hidden actor only has effects removed. A vanish packet is split by its reason: most reasons
// take the actor out of the world, while death leaves it there and, for the account's own id, also
// closes windows and raises the busy flags.
constexpr int kDeathWindows[] = {48, 16, 17, 25, 22, 23, 24};
constexpr int kDeathSituation = 3;
constexpr int32_t kDarkShade = 64;

// A flag and the effect it keeps on a player character.
struct FlagEffect {
    int32_t flag, effect;
};
constexpr FlagEffect kPlayerFlags[] = {{0x8, 203},     {0x10, 254},    {0x2000, 419}, {0x8000, 424},
                                       {0x20000, 586}, {0x10000, 655}, {0x40, 474},   {0x100, 382},
                                       {0x80, 368},    {0x200, 394},   {0x400, 396}};
// A flag, the effect it keeps on another actor, and what comes when the flag clears (-1: nothing).
struct FlagPair {
    int32_t flag, effect, followUp;
};
constexpr FlagPair kOtherFlags[] = {
    {0x2, 420, 540}, {0x4, 427, -1}, {0x10, 254, -1}, {0x10000, 655, 656}, {0x8000, 667, -1}};
constexpr int32_t kPlayerHidden[] = {203, 254, 418, 586}, kOtherHidden[] = {203, 254, 418};

// Returns true only when the effect was not yet attached, so repeated option packets do not stack
// copies and a caller can tie a one-time extra to the first launch.
bool LaunchIfAbsent(CGameActor& actor, int32_t effect) {
    if (actor.HasAttachedEffect(effect)) return false;
    actor.LaunchEffectObject(effect);
    return true;
}

void RemoveOnce(CGameActor& actor, std::span<const int32_t> effects) {
    for (int32_t effect : effects) actor.SendMsg(nullptr, actor_msgs::kRemoveEffect, effect, 0, 0, 0);
}

// The colour is locked along with being set to the dark shade.
void Darken(CGameActor& actor) {
    actor.m_colorLocked = 1;
    actor.SetArgb(-1, kDarkShade, kDarkShade, kDarkShade);
}

bool IsAttackPoseJob(int32_t job) {
    return job == 15 || job == 4016 || job == 4038 || job == 4070 || job == 4077;
}

// Only adds to the actor: a flag that is clear is passed over, unlike in ApplyOtherFlags, where it
// removes its effect.
void ApplyPlayerFlags(CGameActor& actor, int32_t job, uint32_t options) {
    constexpr std::pair<uint32_t, int32_t> kAuraColours[] = {{0x1, 130}, {0x2, 128}, {0x4, 169}};
    bool aura = false;
    for (auto [flag, colour] : kAuraColours) {
        if (!(options & flag)) continue;
        aura = true;
        // If effect 166 is already attached it keeps the colour it was launched with; the new
        // colour is sent only to a fresh one.
        if (!actor.HasAttachedEffect(166))
            if (CGameObject* effect = actor.LaunchEffectObject(166))
                effect->SendMsg(nullptr, MsgNo(QelEffectMsg::kValue), 0xFFFF, colour, 0, 0);
        // The first matching flag wins, so options 0x3 give colour 130 and never reach 128.
        break;
    }
    // Effect 617 gives way to the aura: it is launched only when none of the three aura flags is
    // set.
    if (!aura && (options & 0x4000)) LaunchIfAbsent(actor, 617);
    for (const FlagEffect& f : kPlayerFlags)
        if (options & static_cast<uint32_t>(f.flag)) LaunchIfAbsent(actor, f.effect);
    // Effect 544 comes once, together with a fresh 418, and is not repeated while 418 stays
    // attached.
    if ((options & 0x1000) && LaunchIfAbsent(actor, 418)) actor.LaunchEffectObject(544);
    if (options & 0x20) {
        // These jobs are held in an attack pose with a very long time; the others have their
        // current motion frozen.
        if (IsAttackPoseJob(job))
            actor.SetAttackInfo(96, 4, 4, 96, 4, 1, 99999999, 0);
        else
            actor.m_motionFrozen = 1;
        Darken(actor);
    }
    if (options & 0x800) LaunchIfAbsent(actor, 375);
}

void ApplyOtherFlags(CGameActor& actor, uint32_t options) {
    if (options & 0x20) {
        actor.m_motionFrozen = 1;
        Darken(actor);
    }
    for (const FlagPair& f : kOtherFlags) {
        if (options & static_cast<uint32_t>(f.flag)) {
            LaunchIfAbsent(actor, f.effect);
            continue;
        }
        // One follow-up comes for each effect really removed: if flag 0x2 clears with one 420
        // attached, one 540 is launched, and with none attached nothing is. Repeated packets with
        // the flag clear therefore stay quiet.
        const int32_t removed = RemoveAttachedEffects(actor, f.effect);
        if (f.followUp >= 0)
            for (int32_t i = 0; i < removed; ++i) actor.LaunchEffectObject(f.followUp);
    }
}

}  // namespace

void OnActorDied(HandlerContext& ctx, CGameActor* actor, uint32_t id);

// Sets the level and, unless state bit 6 is given, the idle action, before looking at the flags.
// These two steps happen for hidden actors as well.
void ApplyActorOptions(HandlerContext& ctx, uint32_t actorId, int32_t effectState, int32_t level,
                       int32_t options) {
    CGameActor* actor = LookupActor(ctx, actorId);
    if (!actor) return;
    actor->m_level = static_cast<uint16_t>(level);
    if (!CJobRules::IsStateBit6(static_cast<uint32_t>(effectState))) actor->ChooseIdleAction();
    // Hiding is judged by the state stored on the actor, not by the effectState argument. A caller
    // with a new state must store it on the actor before calling for it to count here.
    const auto own = static_cast<uint32_t>(actor->m_effectState);
    const bool hidden = CJobRules::IsStateBit1(own) || CJobRules::IsStateBit2(own);
    const int32_t job = actor->GetEffectiveJob();
    if (CGameActor::IsPcJob(job)) {
        // A hidden actor loses the listed effects and its options are not applied, so nothing is
        // launched that would show where it stands.
        if (hidden) return RemoveOnce(*actor, kPlayerHidden);
        ApplyPlayerFlags(*actor, job, static_cast<uint32_t>(options));
    } else {
        if (hidden) return RemoveOnce(*actor, kOtherHidden);
        ApplyOtherFlags(*actor, static_cast<uint32_t>(options));
    }
}

void OnActorVanish(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t id = U32At(p, 2);
    const uint8_t reason = U8At(p, 6);
    // The four-text record goes for every reason, death included; the plain name in m_actorNames
    // is not touched.
    mode.Names().m_nameRecords.erase(id);
    CGameActor* actor = mode.m_world ? mode.m_world->FindActor(id) : nullptr;
    // The cell message is sent only if RemoveActor reports that it removed something.
    auto leave = [&mode, id] {
        if (mode.m_world && mode.m_world->RemoveActor(id))
            mode.SendMsg(mode_msgs::kRemoveActorCell, static_cast<intptr_t>(id), 0, 0, 0);
    };
    auto tellFriends = [&ctx, id] {
        if (UIWindow* friends = ctx.windows.GetWindow(window_ids::kMessengerGroupWnd))
            friends->SendMsg(nullptr, kMsgCommand, window_ids::kMessengerGroupWnd, static_cast<intptr_t>(id),
                             0, 0);
    };
    switch (reason) {
        case 0:
            if (actor) {
                actor->SendMsg(nullptr, actor_msgs::kFadeOut, 0, 0, 0, 0);
                // Sent for an actor in view whatever the removal in leave() then reports.
                mode.SendMsg(mode_msgs::kRemoveActorCell, static_cast<intptr_t>(id), 0, 0, 0);
            }
            leave();
            tellFriends();
            break;
        case 1: OnActorDied(ctx, actor, id); break;
        case 2:
            // The effect needs the actor's position, so it has to be launched before leave()
            // removes the actor. Reason 3 depends on the same order.
            if (actor) mode.SpawnDummyEffectLauncher(&actor->m_pos, 314, 600, 0);
            if (const auto* shop = dynamic_cast<UIMerchantItemShopWnd*>(
                    ctx.windows.GetWindow(window_ids::kMerchantItemShopWnd));
                shop && shop->m_ownerId == id) {
                // The player was browsing the shop of the actor who left, so the shop is closed
                // and its purchase lists are emptied.
                mode.SendMsg(mode_msgs::kLeaveVendingShops, 0, 0, 0, 0);
                ctx.client.ItemLists().ClearMerchantPurchaseLists();
            }
            leave();
            break;
        case 3:
            // An actor with state bit 6 leaves without the effect.
            if (actor && !CJobRules::IsStateBit6(static_cast<uint32_t>(actor->m_effectState)))
                mode.SpawnDummyEffectLauncher(&actor->m_pos, 304, 300, 0);
            leave();
            tellFriends();
            break;
        default: leave(); break;
    }
}

// Reason 1 of 0x80: the actor (null when not in view) dies; for the player's id, the player.
void OnActorDied(HandlerContext& ctx, CGameActor* actor, uint32_t id) {
    CGameMode& mode = ctx.mode;
    if (actor) {
        // The player no longer walks up to, strikes or casts at the dead.
        if (CPlayer* player = mode.m_world ? mode.m_world->m_player : nullptr;
            player && uint32_t(player->m_actionTargetId) == id)
            player->m_actionTargetId = 0;
        actor->SendMsg(nullptr, actor_msgs::kRemoval, 0, 0, 0, 0);
        const int32_t job = actor->GetEffectiveJob();
        // For these jobs and kinds the cell is given up at death already; the actor itself stays
        // in the world until a later removal.
        if ((job >= 1001 && job <= 3998) || actor->m_actorKind == 9 ||
            (actor->m_job >= 6001 && actor->m_job <= 6052) || actor->m_job == 565)
            mode.SendMsg(mode_msgs::kRemoveActorCell, static_cast<intptr_t>(id), 0, 0, 0);
    }
    if (id != ctx.client.PlayerStatus().m_accountId) return;
    // The rest runs even when actor is null, which is why the player is fetched anew from the
    // mode.
    if (CGameActor* player = mode.GetPlayer()) {
        player->SendMsg(nullptr, actor_msgs::kCancelOrder, 0, 0, 0, 0);
        player->SendMsg(nullptr, actor_msgs::kRemoval, 0, 0, 0, 0);
    }
    // Both flags stay raised until OnActorRevived clears them for the own id.
    mode.Menus().m_uiBusyA = mode.Menus().m_uiBusyB = 1;
    for (int window : kDeathWindows) ctx.windows.DeleteWindow(window);
    PetReacts(ctx, kDeathSituation);
    // This service type shows a death message in place of the option window.
    if (g_serviceSettings.serviceType == 4) {
        ctx.windows.ErrorMsg(GetMsgStr(msg_texts::kDeathMsg), 0, 1, 0, 0, "메시지", 280, 120);
        return;
    }
    // The window is made only when DeleteWindow returns false; a true result ends the handler.
    if (!ctx.windows.DeleteWindow(window_ids::kEscOptionWnd))
        ctx.windows.MakeWindow(window_ids::kEscOptionWnd);
}

PacketRows ActorOptionsAndVanishPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x080, OnActorVanish},
    };
    return kRows;
}
