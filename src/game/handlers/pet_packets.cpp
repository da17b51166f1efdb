// The pet's information, state changes, feeding, egg list and talk, and the monster information
// window.
#include <string>

#include "actor/actor_msgs.h"
#include "actor/actor_states.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/item_lists.h"
#include "context/talk_lines.h"
#include "context/talk_tables.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/inventory_item.h"
#include "game/game_mode.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/monster_info_msgs.h"
#include "ui/windows/items/item_collection_msgs.h"
#include "ui/windows/items/item_pick_list_msgs.h"

namespace hc = handler_chat;

namespace {

// Applies pet packets to the shared CCompanions record and to the pet's actor, and passes the egg
// list and monster records on to their windows. The information and state packets store job,
// hunger, intimacy and accessory; a successful feeding answer reads them back to choose the pet's
// talk and emotion, so its result depends on what those packets left behind. Actors and windows
// are looked up anew for each packet, and the handlers allow for either being absent.
constexpr int kPetDescribedLevelBase = 10000;
constexpr uint32_t kPetHungryColour = 0x3232FF, kPetNoFoodColour = 0x1E1EF5, kPetTalkColour = 0xFAFAFA;
constexpr int kPetFeedSituation = 0, kPetHomunFeedPerformance = 29, kPetHomunNoFoodEmotion = 4;

void PetSendTo(UIWindow* window, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0) {
    if (window) window->SendMsg(nullptr, msg, a, b, c, d);
}

// Looks the window up without making it, so a change in the pet's values redraws an open window
// but never opens a closed one.
void PetRefreshPetWindow(HandlerContext& ctx) {
    if (UIWindow* window = ctx.windows.GetWindow(window_ids::kPetInfoWnd)) window->Invalidate();
}

bool PetIsHungerGrudgeJob(int32_t job) { return job >= 4050 && job <= 4052; }

// The monsters whose information window never opens.
bool PetIsHiddenMonster(int job) {
    return job == 1285 || job == 1286 || job == 1287 || job == 1829 || job == 1830;
}

}  // namespace

// The pet and the monster information window (handlers/pet_packets.cpp); the homunculus, the
// mercenary and the summoned companion (handlers/homunculus_and_mercenary_packets.cpp).
void OnPetInfo(HandlerContext& ctx, Packet p) {
    CCompanions& pet = ctx.client.Companions();
    pet.m_petJob = S16At(p, 35);
    // The level field also marks which kind of pet is meant: 10000 is added for a described one,
    // so 10025 is a described pet of level 25, while 25 is the player's own.
    const int level = S16At(p, 27);
    if (level > 9999) {
        // A pet described in an item's description, not the player's own.
        PetDescription described{TextAt(p, 2, 24), level - kPetDescribedLevelBase,
                                 S16At(p, 29),     S16At(p, 31),
                                 U16At(p, 33),     U8At(p, 26)};
        if (UIWindow* info = ctx.windows.MakeWindow(window_ids::kItemCollectionWnd))
            SendPetLines(*info, described);
        // Leaving here keeps the stored name, hunger, intimacy, accessory and level of the
        // player's own pet as they were.
        return;
    }
    pet.m_petName = TextAt(p, 2, 24);
    // The old hunger has to be moved before the next line overwrites it, because OnFeedResult
    // chooses its talk from the previous value.
    pet.m_petPrevHunger = pet.m_petHunger;
    pet.m_petHunger = S16At(p, 29);
    pet.m_petIntimacy = S16At(p, 31);
    pet.m_petAccessory = U16At(p, 33);
    PetRefreshPetWindow(ctx);
    pet.m_petNameChanged = U8At(p, 26);
    pet.m_petLevel = level;
}

// What the value means depends on the kind: 1 stores it as intimacy, 2 as hunger, 3 as the
// accessory and 4 as the actor's state value, while 0 and 5 do not use it. Unknown kinds change
// nothing.
void OnPetStateChange(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    CCompanions& pet = ctx.client.Companions();
    const uint8_t kind = U8At(p, 2);
    const uint32_t id = U32At(p, 3);
    const int32_t value = S32At(p, 7);
    CGameActor* actor = LookupActor(ctx, id);
    switch (kind) {
        case 0:
            // The id is kept even when the actor is not found. Kind 3 compares against it, and
            // PetReacts uses it to look for the actor again later.
            pet.m_petActorId = static_cast<int>(id);
            if (actor) {
                // The job is taken from the actor, so when there is none the earlier job stays.
                pet.m_petJob = actor->GetEffectiveJob();
                actor->SendMsg(nullptr, actor_msgs::kNpcGauge, 0, 0, 0, 0);
            }
            break;
        case 1: {
            pet.m_petIntimacy = value;
            if (actor) pet.m_petJob = actor->GetEffectiveJob();
            PetRefreshPetWindow(ctx);
            CGameActor* player = mode.GetPlayer();
            // Only a player of jobs 4050 to 4052 gets the warning, and only when the new intimacy
            // is below 100 and the stored hunger below 30. The hunger is the one an earlier packet
            // left, since this kind does not carry it.
            if (player && PetIsHungerGrudgeJob(player->GetEffectiveJob()) && value < 100 &&
                pet.m_petHunger < 30)
                hc::Line(ctx, GetMsgStr(msg_texts::kPetHungryMsg), kPetHungryColour, 0);
            break;
        }
        case 2:
            // With a hunger of 20 stored and 60 arriving, 20 becomes the previous value, and the
            // feeding answer then reacts to a pet that was at 20.
            pet.m_petPrevHunger = pet.m_petHunger;
            pet.m_petHunger = value;
            if (actor) {
                pet.m_petJob = actor->GetEffectiveJob();
                actor->SendMsg(nullptr, actor_msgs::kNpcGauge, 0, 0, 0, 0);
            }
            PetRefreshPetWindow(ctx);
            break;
        case 3:
            // Without an actor the accessory is not stored either, unlike intimacy and hunger,
            // which are kept regardless.
            if (!actor) break;
            if (value != 0) {
                actor->SetAct(ctx.client.TalkTables().GetPetAccActName(value).c_str());
                pet.m_petAccessory = value;
            } else {
                pet.m_petAccessory = 0;
                // No accessory means no act name to look up, so the actor is given its own
                // effective job again instead.
                actor->SetJob(actor->GetEffectiveJob());
            }
            // The window shows the player's own pet, so an accessory on another actor does not
            // redraw it.
            if (static_cast<int>(id) == pet.m_petActorId) PetRefreshPetWindow(ctx);
            break;
        case 4:
            if (!actor) break;
            // Written before SetState so that the value is already in place when the state change
            // runs.
            actor->m_stateValue = value;
            actor->SetState(0, 1);
            break;
        case 5:
            // Picking and the standing state treat the actor as a pet from now on.
            if (actor) actor->m_objectType = kPetObjectType;
            break;
        default: break;
    }
}

void OnFeedResult(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // One handler serves two opcodes, and the one at the packet's start tells the homunculus
    // (0x22f) from the pet (0x1a3).
    const bool homunculus = U16At(p, 0) == 0x22f;
    CCompanions& pets = ctx.client.Companions();
    if (U8At(p, 2) == 0) {
        // A blank item that is given only the id is enough to obtain the display name; the food
        // need not be in the inventory, which suits a message about having none.
        InventoryItem food;
        food.SetItemId(U16At(p, 3));
        const std::string line = FormatMsgText(GetMsgStr(msg_texts::kPetNoFoodMsg), {food.GetDisplayName()});
        hc::Line(ctx, line, kPetNoFoodColour);
        hc::SecondLine(ctx, line, kPetNoFoodColour);
        if (homunculus)
            if (CGameActor* actor = LookupActor(ctx, static_cast<uint32_t>(pets.m_homunId)))
                actor->SendMsg(nullptr, actor_msgs::kEmotion, kPetHomunNoFoodEmotion, 0, 0, 0);
        return;
    }
    if (homunculus) {
        // A fed homunculus only has its performance number recorded; the talk and emotion below
        // are for the pet.
        pets.m_homunPerformance = kPetHomunFeedPerformance;
        return;
    }
    CTalkTables& tables = ctx.client.TalkTables();
    // The level comes from the hunger before the meal, while the intimacy used below is the
    // current one.
    const int hunger = CTalkTables::GetPetHungerLevel(static_cast<unsigned>(pets.m_petPrevHunger));
    // The same message is sent twice, first with a talk id made from job, situation and hunger
    // level, then with an emotion number.
    mode.SendMsg(mode_msgs::kPetTalk, tables.MakePetTalkId(pets.m_petJob, kPetFeedSituation, hunger), 0, 0,
                 0);
    mode.SendMsg(
        mode_msgs::kPetTalk,
        tables.GetPetEmotion(hunger, CTalkTables::GetPetIntimacyLevel(pets.m_petIntimacy), kPetFeedSituation),
        0, 0, 0);
}

void OnPetEggList(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    UIWindow* window = ctx.windows.MakeWindow(window_ids::kPetEggListWnd);
    if (!window) return;
    // The list is emptied before it is filled, so rows from an earlier packet cannot remain beside
    // the new ones.
    PetSendTo(window, MsgNo(ItemPickListMsg::kClear));
    // Each record is a single 16-bit inventory index after the header, so the third one lies at
    // kItemListHeader + 4.
    const size_t count = RecordCount(p, mode.kItemListHeader, 2);
    for (size_t i = 0; i < count; ++i) {
        const InventoryItem item =
            ctx.client.ItemLists().GetInventoryItem(U16At(p, mode.kItemListHeader + 2 * i));
        // An index that yields an item without a name is passed over and leaves no blank row.
        if (item.m_itemName.empty()) continue;
        SendPickListName(*window, item.m_itemName.c_str(), item.m_itemIndex);
    }
    PetSendTo(window, kMsgRefresh);
}

void OnPetTalk(HandlerContext& ctx, Packet p) {
    const uint32_t id = U32At(p, 2);
    const int32_t code = S32At(p, 6);
    CGameActor* actor = LookupActor(ctx, id);
    // Negative codes must go before the digits are taken apart, since their remainders would be
    // negative too.
    if (!actor || code < 0) return;
    // A last digit of 2 means an emotion whose number is the rest of the code: 52 shows emotion 5.
    if (code % 10 == 2) {
        actor->SendMsg(nullptr, actor_msgs::kEmotion, code / 10, 0, 0, 0);
        return;
    }
    std::string talk;
    // The code is split by decimal digits, with the tens passed before the hundreds: 1002130 asks
    // for job 1002 with 3 and 1. Its last digit, 0, becomes 1 in the FormatTalkLine call below,
    // and a last digit of 1 becomes 0.
    ctx.client.TalkLines().GetPetTalkText(code / 1000, (code / 10) % 10, (code / 100) % 10, talk);
    if (talk.empty()) return;
    std::string line;
    ctx.client.TalkLines().FormatTalkLine(talk.c_str(), line, id, 1 - code % 10);
    if (line.empty()) return;
    // The message carries a bare pointer into a local string that ends with this handler, so a
    // receiver that keeps the text needs its own copy. The actor speaks even when chat is hidden;
    // only the chat line depends on that setting.
    actor->SendMsg(nullptr, actor_msgs::kSay, reinterpret_cast<intptr_t>(line.c_str()), 0, 0, 0);
    if (!hc::IsChatHidden(ctx)) hc::Line(ctx, line, kPetTalkColour, 0);
}

void OnMonsterInfo(HandlerContext& ctx, Packet p) {
    // Tested before MakeWindow, so a hidden monster does not bring up an empty window.
    if (PetIsHiddenMonster(U16At(p, 2))) return;
    if (UIWindow* info = ctx.windows.MakeWindow(window_ids::kMonsterInfoWnd)) SendMonsterRecord(*info, p);
}

PacketRows PetPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x18c, OnMonsterInfo}, {0x1a2, OnPetInfo}, {0x1a3, OnFeedResult}, {0x1a4, OnPetStateChange},
        {0x1a6, OnPetEggList},  {0x1aa, OnPetTalk}, {0x22f, OnFeedResult},
    };
    return kRows;
}
