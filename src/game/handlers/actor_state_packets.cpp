// Single changes of actors in view: revival, skill objects' talk and triggers, state values, job
// changes, cast cancels, item use, protection links, timed states, sounds at actors, NPC text input
// and the screen timer.
#include <algorithm>

#include "actor/actor_msgs.h"
#include "actor/effect_ids.h"
#include "actor/game_actor.h"
#include "actor/qel_effect_msgs.h"
#include "actor/skill_unit_msgs.h"
#include "context/actor_id_param.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/item_lists.h"
#include "context/play_wave.h"
#include "context/player_status.h"
#include "context/small_queries.h"
#include "context/window_ids.h"
#include "core/text_utils.h"
#include "data/inventory_item.h"
#include "game/game_frame_state.h"
#include "game/game_mode.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/item_use_effect.h"
#include "game/mode_item_requests.h"
#include "game/mode_map_marks.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_music.h"
#include "math/vector3d.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/npc_window_msgs.h"

namespace {

// Applies small, separate changes to actors and skill objects, with a few that reach past them to
// the inventory, the screen timer, sounds and windows. Each handler reads its packet at fixed
// offsets, finds its target by id and skips the actor's part when there is none. Some also keep
// state for later: the timer fields, the actor delays and the list of repeating sounds. For the
// account's own id, revival clears the busy flags set at death, and an item answer ends the
// pending use.
constexpr int kCastCancelMsgs[] = {actor_msgs::kStopKeyedEffect, actor_msgs::kStopHeldEffect,
                                   actor_msgs::kDropCastBar};
constexpr int kStateValueKind = 4;
constexpr int kLinkTargets = 5;
// A repeating sound never repeats faster than this, whatever period the server gives.
constexpr int32_t kSoundPeriodFloorMs = 100;

bool IsOwnId(HandlerContext& ctx, uint32_t id) { return id == ctx.client.PlayerStatus().m_accountId; }

}  // namespace

// (handlers/actor_state_packets.cpp)
void OnActorRevived(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t id = U32At(p, 2);
    if (CGameActor* actor = LookupActor(ctx, id)) actor->SendMsg(nullptr, actor_msgs::kRevive, 0, 0, 0, 0);
    // The death of the player raised both flags; standing again frees items, aims and shops.
    if (IsOwnId(ctx, id)) mode.Menus().m_uiBusyA = mode.Menus().m_uiBusyB = 0;
}

void OnSkillObjectTalk(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const std::string text = TextAt(p, 6, 80);
    // The message carries a pointer into the local string, which is valid only until the handler
    // returns.
    if (CGameActor* object = mode.FindSkillObject(U32At(p, 2)))
        object->SendMsg(nullptr, actor_msgs::kSay, reinterpret_cast<intptr_t>(text.c_str()), 0, 0, 0);
}

void OnActorStateValue(HandlerContext& ctx, Packet p) {
    // Other kinds of state value are ignored before the actor is even looked up.
    if (U16At(p, 6) != kStateValueKind) return;
    if (CGameActor* actor = LookupActor(ctx, U32At(p, 2))) actor->SetStateValue(S32At(p, 8));
}

void OnSkillObjectTriggered(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    CGameActor* object = mode.FindSkillObject(U32At(p, 2));
    if (!object) return;
    const int32_t job = object->GetEffectiveJob();
    // Only objects whose job lies from 139 to 153 react; for the rest the packet does nothing.
    if (job >= 139 && job <= 153) object->SendMsg(nullptr, MsgNo(SkillUnitMsg::kShown), 0, 0, 0, 0);
}

void OnActorJobChange(HandlerContext& ctx, Packet p) {
    // The job starts at byte 7; byte 6 before it is not read.
    if (CGameActor* actor = LookupActor(ctx, U32At(p, 2))) actor->SetJobAndSex(S32At(p, 7), 0, 0);
}

void OnScreenTimer(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    GameFrameState& frame = g_gameFrameStateObject.Object();
    const uint8_t kind = U8At(p, 2);
    // In 64 bits, then wrapped onto the 32-bit millisecond clock as the clock itself wraps.
    const int64_t seconds = S32At(p, 3), now = mode.m_clock();
    // Kind 0 stores a plain span in milliseconds, kinds 1 and 2 a clock time ahead of or behind
    // now. With the clock at 5000 and 10 seconds given, they store 10000, 15000 and 4294962296,
    // the last being -5000 wrapped.
    switch (kind) {
        case 0: frame.timerValue = uint32_t(seconds * 1000); break;
        case 1: frame.timerValue = uint32_t(now + seconds * 1000); break;
        case 2: frame.timerValue = uint32_t(now - seconds * 1000); break;
        // Thirty units to the second plus 29: 10 seconds give 329.
        case 3: frame.timerValue = uint32_t(seconds * 30 + 29); break;
        // An unknown kind returns before the kind and shown fields are written, so a running timer
        // goes on unchanged.
        default: return;
    }
    frame.timerKind = kind;
    frame.timerShown = 1;
}

void OnActorCastCancel(HandlerContext& ctx, Packet p) {
    if (CGameActor* actor = LookupActor(ctx, U32At(p, 2)))
        for (int message : kCastCancelMsgs) actor->SendMsg(nullptr, message, 0, 0, 0, 0);
}

void OnItemUsedBy(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const int index = U16At(p, 2), itemId = U16At(p, 4), countLeft = U16At(p, 10);
    const uint32_t id = U32At(p, 6);
    const bool succeeded = U8At(p, 12) != 0;
    if (IsOwnId(ctx, id)) {
        // Cleared for a failed use too; otherwise the pending mark would outlast the server's
        // answer.
        mode.Items().m_useItemPending = 0;
        CItemLists& items = ctx.client.ItemLists();
        const InventoryItem entry = items.GetInventoryItem(index);
        // Only a count that fell lowers the entry: a larger count left is not a negative use.
        if (succeeded && entry.m_itemIndex == index && countLeft < entry.m_num)
            items.DecreaseInventoryItem(index, entry.m_num - countLeft);
    }
    // Plays for anyone's successful use, not just the player's own.
    if (succeeded) PlayItemUseEffect(mode, itemId, int32_t(id));
}

void OnDevotionLinks(HandlerContext& ctx, Packet p) {
    // With effects switched off the packet is dropped whole, so links already shown are not
    // removed either.
    if (ctx.client.GameOptionFlags().m_isEffectOn == 0) return;
    const uint32_t sourceId = U32At(p, 2);
    CGameActor* source = LookupActor(ctx, sourceId);
    if (!source) return;
    // Old links are told to go before new ones are launched, because the packet carries the full
    // set of targets and replaces the last one.
    for (int i = 0; i < kLinkTargets; ++i)
        source->SendMsg(nullptr, actor_msgs::kRemoveEffect, effect_ids::kLink, 0, 0, 0);
    for (int i = 0; i < kLinkTargets; ++i) {
        // Five target ids follow the source at offsets 6, 10, 14, 18 and 22. A zero is an empty
        // slot and may stand between used ones, so the loop goes on past it.
        const uint32_t targetId = U32At(p, 6 + 4 * i);
        if (targetId == 0) continue;
        CGameObject* link = source->LaunchEffectObject(effect_ids::kLink);
        // The ends ride in the effect's float target vector bit for bit: an id above 2^24 would
        // lose its low bits as a float number, and the link would find no actor.
        const Vector3d ends{ActorIdAsLaunchParam(sourceId), ActorIdAsLaunchParam(targetId), 0};
        if (link) SendEffectTarget(*link, nullptr, &ends);
    }
}

void OnActorTimedState(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t id = U32At(p, 2);
    const int32_t duration = S32At(p, 6);
    // The delay is kept by id even if the actor is not in view.
    ctx.client.SmallQueries().SetActorDelay(id, duration);
    // Wraps with the clock, as every tick does.
    if (CGameActor* actor = LookupActor(ctx, id))
        actor->SetTimedStateEnd(mode.m_clock() + uint32_t(duration));
}

void OnSoundEffect(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const std::string name = TextAt(p, 2, 24);
    // The name comes from the packet and is used to pick a sound, so one that leads out of the
    // folder stops the handler before any action.
    if (!StaysBelowFolder(name)) return;
    const uint8_t action = U8At(p, 26);
    const int32_t period = S32At(p, 27);
    const uint32_t actorId = U32At(p, 31);
    if (action == 0) {
        const CGameActor* actor = LookupActor(ctx, actorId);
        const CGameActor* player = mode.GetPlayer();
        Vector3d at{};
        // The sound is placed relative to the player, with height left out. If either actor is
        // missing it plays at the zero offset.
        if (actor && player) at = {actor->m_pos.x - player->m_pos.x, 0, actor->m_pos.z - player->m_pos.z};
        PlayWave(name.c_str(), at, 250, 40, 1.0f);
    } else if (action == 1) {
        const int32_t floored = std::max(period, kSoundPeriodFloorMs);
        // The first repeat is due one period from now, because the sound is also played at once
        // below. A period of 20 is raised to 100 before both uses.
        mode.Music().m_repeatingSounds.push_back(
            {name, int32_t(actorId), floored, mode.m_clock() + uint32_t(floored)});
        PlayWave(name.c_str(), Vector3d{}, 250, 40, 1.0f);
    } else if (action == 2) {
        // Stopping goes by name alone and ignores the actor id. Just the first entry of that name
        // is removed, so a sound started twice needs two stops.
        const auto it =
            std::find_if(mode.Music().m_repeatingSounds.begin(), mode.Music().m_repeatingSounds.end(),
                         [&name](const RepeatingSound& s) { return s.name == name; });
        if (it != mode.Music().m_repeatingSounds.end()) mode.Music().m_repeatingSounds.erase(it);
    }
}

void OnNpcTextInput(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t npcId = U32At(p, 2);
    // Id 0 opens the dialog without an actor; any other id must be in the world.
    if (npcId != 0 && !mode.FindActor(npcId)) return;
    if (UIWindow* window = ctx.windows.MakeWindow(window_ids::kNpcTextEditDialogWnd))
        window->SendMsg(nullptr, MsgNo(NpcWindowMsg::kSetNpc), intptr_t(npcId), 0, 0, 0);
}

PacketRows ActorStatePacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x148, OnActorRevived},         {0x191, OnSkillObjectTalk}, {0x1ab, OnActorStateValue},
        {0x1ac, OnSkillObjectTriggered}, {0x1b0, OnActorJobChange},  {0x1b1, OnScreenTimer},
        {0x1b9, OnActorCastCancel},      {0x1c8, OnItemUsedBy},      {0x1cf, OnDevotionLinks},
        {0x1d2, OnActorTimedState},      {0x1d3, OnSoundEffect},     {0x1d4, OnNpcTextInput},
    };
    return kRows;
}
