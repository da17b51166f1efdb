// Changes to one actor in view: its emotion, one part of its look, its states, its battlefield side
// and balloon style, the out-of-range correction of the player's attack and the progress gauge.
#include <algorithm>
#include <cstdint>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "actor/mode_port.h"
#include "actor/skill_unit_msgs.h"
#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/handlers/player_look_fields.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

// Applies a packet's change to one actor and, where the id is the player's account id, to the
// player status as well. Look changes pass through ChangeLook, where a new job or head calls
// LoadImf before the palettes are updated and unknown types do nothing. The two state packets
// differ only in field widths and meet in ChangeActorStates, which writes the status first and
// then messages the actor. Battle side and balloon style treat the player apart: only the status
// is written.
void ChangeLook(CGameActor& actor, uint8_t type, int32_t value) {
    switch (type) {
        case 0:
            actor.SetJobId(value);
            actor.LoadImf();
            actor.UpdateHeadPalette();
            actor.UpdateBodyPalette();
            break;
        case 1:
            actor.SetHead(value);
            actor.LoadImf();
            actor.UpdateHeadPalette();
            break;
        case 2: actor.SetWeapon(value); break;
        case 3: actor.SetAccessory1(value); break;
        case 4: actor.SetAccessory2(value); break;
        case 5: actor.SetAccessory3(value); break;
        case 6: actor.SetHeadPalette(value); break;
        case 7: actor.SetBodyPalette(value); break;
        case 8: actor.SetShield(value); break;
        default: break;
    }
}

}  // namespace

void ChangeActorStates(HandlerContext& ctx, uint32_t id, int32_t body, int32_t health, int32_t effect,
                       uint8_t stance);

void OnActorEmotion(HandlerContext& ctx, Packet p) {
    const uint32_t id = U32At(p, 2);
    // A blocked sender's emotions are hidden along with the chat.
    if (ctx.client.PartyFriends().IsChatBlocked(id)) return;
    if (CGameActor* actor = LookupActor(ctx, id))
        actor->SendMsg(nullptr, actor_msgs::kEmotion, U8At(p, 6), 0, 0, 0);
}

void OnActorLookChange(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t id = U32At(p, 2);
    // One byte, so this packet can carry only values from 0 to 255, a job included.
    const uint8_t type = U8At(p, 6), value = U8At(p, 7);
    const bool isPlayer = id == ctx.client.PlayerStatus().m_accountId;
    if (isPlayer) {
        CPlayerStatus& status = ctx.client.PlayerStatus();
        if (type == 0) {
            // A palette below 2 goes back to 0 with a job change, while 2 and above are kept.
            if (status.m_bodyPalette < 2) status.m_bodyPalette = 0;
            status.SetPlayerJob(value);
        } else if (int* copy = PlayerLookField(status, type)) {
            *copy = value;
        }
    }
    if (CGameActor* actor = LookupActor(ctx, id)) return ChangeLook(*actor, type, value);
    // An id with no actor may belong to a skill object, which takes a type 0 value as its kind.
    // Other look types mean nothing to it, and the player's own id is not tried there.
    if (isPlayer || type != 0) return;
    if (CGameActor* skill = mode.FindSkillObject(id))
        skill->SendMsg(nullptr, MsgNo(SkillUnitMsg::kKind), value, 0, 0, 0);
}

void OnActorStateChange(HandlerContext& ctx, Packet p) {
    ChangeActorStates(ctx, U32At(p, 2), S16At(p, 6), S16At(p, 8), S16At(p, 10), U8At(p, 12));
}

// The effect state takes four bytes here instead of two, which moves the stance from offset 12 to
// 14.
void OnActorStateChange229(HandlerContext& ctx, Packet p) {
    ChangeActorStates(ctx, U32At(p, 2), S16At(p, 6), S16At(p, 8), S32At(p, 10), U8At(p, 14));
}

void ChangeActorStates(HandlerContext& ctx, uint32_t id, int32_t body, int32_t health, int32_t effect,
                       uint8_t stance) {
    CGameMode& mode = ctx.mode;
    CGameActor* actor = nullptr;
    if (id == ctx.client.PlayerStatus().m_accountId) {
        CPlayerStatus& status = ctx.client.PlayerStatus();
        status.m_bodyState = body;
        status.m_healthState = health;
        status.m_effectState = static_cast<uint32_t>(effect);
        // The status has to be written before this, so that the refresh finds the new states.
        if (UIWindow* equipment = ctx.windows.GetWindow(window_ids::kEquipWnd))
            equipment->SendMsg(nullptr, kMsgRefresh, 0, 0, 0, 0);
        // Without a cart the merchant item list and its window go together, so that no window
        // stays open over an emptied list.
        if (status.GetCartKind() <= 0) {
            ctx.client.ItemLists().ClearMerchantItemList();
            ctx.windows.DeleteWindow(window_ids::kMerchantItemWnd);
        }
        actor = mode.GetPlayer();
    } else {
        actor = mode.FindActor(id);
    }
    // The order is body, effect, health, stance, not that of the parameters. The array is a local
    // passed by address, so it is valid only until SendMsg returns.
    const int32_t record[4] = {body, effect, health, stance};
    if (actor) actor->SendMsg(nullptr, actor_msgs::kStateChange, reinterpret_cast<intptr_t>(record), 0, 0, 0);
}

void OnAttackOutOfRange(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t target = U32At(p, 2);
    // Stored before either actor is looked for, so the range is kept even when neither is found. A
    // missing target does not stop the player's own correction.
    ctx.client.PlayerStatus().m_attackRange = S16At(p, 14);
    if (CGameActor* actor = mode.FindActor(target))
        actor->SendMsg(nullptr, actor_msgs::kPlaceAtCell, S16At(p, 6), S16At(p, 8), 0, 0);
    if (CGameActor* player = mode.GetPlayer()) {
        player->SendMsg(nullptr, actor_msgs::kPlaceAtCell, S16At(p, 10), S16At(p, 12), 0, 0);
        // Sent last, so that the attack is ordered again only after the target and the player have
        // been put on their corrected cells.
        player->SendMsg(nullptr, actor_msgs::kReattackOrder, static_cast<intptr_t>(target), 0, 0, 0);
    }
}

void OnActorBattleSide(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t id = U32At(p, 2);
    const uint8_t side = U8At(p, 30);
    CPlayerStatus& status = ctx.client.PlayerStatus();
    if (id == status.m_accountId) {
        // Only the status changes here. Word windows of actors already in view stay as they are
        // until a packet arrives for each of them.
        status.m_battleSide = side;
        return;
    }
    CGameActor* actor = mode.FindActor(id);
    if (!actor) return;
    actor->m_camp = side;
    // An actor on another side than the player gets a word window; one on the same side loses the
    // window it had.
    if (side != status.m_battleSide) return mode.AttachWordDisplayWnd(actor);
    if (actor->m_wordWnd) ctx.windows.RemoveWindow(actor->m_wordWnd);
    // Cleared so that the actor does not go on pointing at the removed window.
    actor->m_wordWnd = nullptr;
}

void OnActorBalloonStyle(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t id = U32At(p, 2);
    if (id == ctx.client.PlayerStatus().m_accountId) {
        // The player's style is read as one signed byte, so 0xFF gives -1, while another actor's
        // takes all 16 bits.
        ctx.client.PlayerStatus().m_fontKind = static_cast<int8_t>(U8At(p, 6));
        return;
    }
    if (CGameActor* actor = mode.FindActor(id)) actor->m_fontKind = S16At(p, 6);
}

void OnProgressBarStart(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    CGameActor* player = mode.GetPlayer();
    if (!player) return;
    // Seconds from the server: the milliseconds are held to what the gauge's 32-bit end time can take.
    const int64_t ms = std::clamp<int64_t>(int64_t{S32At(p, 6)} * 1000, 0, INT32_MAX);
    // 3 seconds arrive here as 3000 and a negative time as 0; 3000000 seconds are held at
    // 2147483647. The product is formed in 64 bits, so it cannot wrap before the clamp.
    player->SendMsg(nullptr, actor_msgs::kCastBar, static_cast<intptr_t>(ms), 0, 0, 0);
    mode.SetModeFlag(ActorModeFlag::CastRequest, 1);
}

void OnProgressBarStop(HandlerContext& ctx, Packet) {
    CGameMode& mode = ctx.mode;
    if (CGameActor* player = mode.GetPlayer()) player->SendMsg(nullptr, actor_msgs::kDropCastBar, 0, 0, 0, 0);
}

PacketRows ActorLookEmotionAndStatePacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x0c0, OnActorEmotion},      {0x0c3, OnActorLookChange},     {0x119, OnActorStateChange},
        {0x139, OnAttackOutOfRange},  {0x229, OnActorStateChange229}, {0x2dd, OnActorBattleSide},
        {0x2ef, OnActorBalloonStyle}, {0x2f2, OnProgressBarStop},     {0x2f0, OnProgressBarStart},
    };
    return kRows;
}
