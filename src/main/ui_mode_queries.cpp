// The window framework's questions and requests to the modes: they sit above the shell, so this file
// is part of the program's composition root.
#include "main/ui_mode_queries.h"

#include "actor/actor_msgs.h"
#include "actor/effect_ids.h"
#include "actor/npc.h"
#include "actor/player.h"
#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "game/cell_coordinates.h"
#include "game/chat_room_state.h"
#include "game/drag_records_and_switches.h"
#include "game/game_frame_state.h"
#include "game/game_mode.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_item_requests.h"
#include "game/mode_map_marks.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_trade_and_shop.h"
#include "game/player_actions.h"
#include "login/login_mode.h"
#include "quest/entryqueue/entry_queue_mgr.h"
#include "ui/controls/chat_room_record.h"
#include "ui/controls/gauge.h"
#include "ui/ui_chat_room_port.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_map_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/ui_world_port.h"
#include "world/world.h"

namespace {

// Drags out of the equipment: the record's value names the slot whose item is meant.
constexpr int32_t kEquipDragKinds[] = {2, 22};

// The player's marker goes with the interface and comes back with it.
void ActOnWorldForInterface(int action) {
    // Without a game mode, a world or a player the request is dropped, and so is an action other
    // than hide or show.
    const CGameMode* game = CurrentGameMode();
    CPlayer* player = game && game->m_world ? game->m_world->m_player : nullptr;
    if (!player) return;
    if (action == kWorldHideInterface)
        player->SendMsg(nullptr, actor_msgs::kRemoveEffect, effect_ids::kMarker, 0, 0, 0);
    else if (action == kWorldShowInterface)
        player->AttachMarkerEffect();
}

// An actor keeps the HP pair it was last told in the gauge under it; none told yet reads 0 of 0.
bool ActorHp(uint32_t id, int* hp, int* maxHp) {
    // The gauge is found by the actor's class. A CPc's gauge needs a second cast, so a gauge that
    // is not a UIPcGage counts as none; a CNpc's gauge is used as it is. An actor of neither class
    // also reads 0 of 0.
    const CGameMode* game = CurrentGameMode();
    CGameActor* actor = game && game->m_world ? game->m_world->FindActor(id) : nullptr;
    if (!actor) return false;
    const UIPcGage* gauge = nullptr;
    if (const auto* pc = dynamic_cast<const CPc*>(actor))
        gauge = dynamic_cast<const UIPcGage*>(pc->m_hpGauge);
    else if (const auto* npc = dynamic_cast<const CNpc*>(actor))
        gauge = npc->m_hpGauge;
    *hp = gauge ? gauge->m_cur1 : 0;
    *maxHp = gauge ? gauge->m_max1 : 0;
    // True means that the actor was found, not that its HP is known: a gauge holding 120 and 300
    // gives those numbers, no gauge gives 0 and 0. On false, neither output is written.
    return true;
}

// The markers over actors follow the point where the actor was last drawn; the player's own id finds
// the world's player actor only where the marker asks for it.
bool ActorScreenPoint(uint32_t id, bool ownIsPlayer, int* sx, int* sy, float* scale) {
    const CGameMode* game = CurrentGameMode();
    CWorld* world = game ? game->m_world.get() : nullptr;
    if (!world) return false;
    // With a player whose m_gid is 2000, asking for 2000 gives the player actor when ownIsPlayer
    // is true; when it is false the id goes through FindActor like any other. The outputs stay
    // unwritten if no actor is found.
    const bool own = ownIsPlayer && world->m_player && world->m_player->m_gid == id;
    CGameActor* actor = own ? world->m_player : world->FindActor(id);
    if (!actor) return false;
    *sx = actor->m_screenX;
    *sy = actor->m_screenY;
    *scale = actor->m_screenScale;
    return true;
}

// True says that the request was made, not that an answer has come. It is false when the manager
// could not be created or m_applied is not set.
bool RequestAppliedQueue() {
    CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance();
    if (!queue || !queue->m_applied) return false;
    queue->RequestStandByInfo();
    return true;
}

// For kinds 2 and 22 the name comes from the equipment, not from the record: m_source 22 with
// m_value2 5 gives the item name in equipment slot 5. With another source, m_name of the record is
// returned. Outside the game mode the text is empty.
std::string PendingItemIdText() {
    const CGameMode* game = CurrentGameMode();
    if (!game) return {};
    const DragInfo& drag = game->Items().m_drag;
    for (const int32_t kind : kEquipDragKinds)
        if (drag.m_source == kind)
            return g_clientContext.EquipmentSets().GetEquippedItem(drag.m_value2).m_itemName;
    return drag.m_name;
}

}  // namespace

// Fills the ports with plain functions and lambdas that capture nothing. Those that need a mode
// look it up at each call, so one registration lasts through mode changes, and a hook called in
// the wrong mode does nothing or gives an empty, null or false answer.
void RegisterUIModeQueries() {
    // The pointer leads into the current game mode's own record, so it is good only while that
    // mode lives; callers should ask again rather than keep it.
    g_uiDrag.pendingItem = []() -> DragInfo* {
        CGameMode* game = CurrentGameMode();
        return game ? &game->Items().m_drag : nullptr;
    };
    g_uiDrag.pendingItemIdText = &PendingItemIdText;
    g_uiDrag.beginDragItem = [](int kind, const InventoryItem& item, int count, int value) {
        if (CGameMode* game = CurrentGameMode()) BeginDragItem(*game, kind, item, count, value);
    };
    g_uiDrag.beginDragSkill = [](int source, int skillId, const std::string& name, int level, int slot) {
        if (CGameMode* game = CurrentGameMode()) BeginDragSkill(*game, source, skillId, name, level, slot);
    };
    g_uiReplay.clearReplayHold = [] {
        if (CGameMode* game = CurrentGameMode()) game->Items().m_dropAllowed = 0;
    };
    g_uiDrag.askConfirmPendingItem = [] {
        CGameMode* game = CurrentGameMode();
        return game && AskConfirmPendingItem(*game);
    };
    // Reading consumes the flag: the first call after it is set returns true and clears it, and
    // the next returns false until it is set again.
    g_uiDrag.takeItemMoveReady = [] {
        CGameMode* game = CurrentGameMode();
        if (!game || !game->Items().m_itemMoveReady) return false;
        game->Items().m_itemMoveReady = 0;
        return true;
    };
    g_uiWorld.actorName = [](uint32_t id) {
        const CGameMode* game = CurrentGameMode();
        return game ? game->GetActorName(id) : std::string();
    };
    g_uiMode.setTradePartnerName = [](const std::string& name) {
        if (CGameMode* game = CurrentGameMode()) game->Trade().m_tradePartnerName = name;
    };
    // This hook only raises m_uiBusyA; no hook registered here lowers it.
    g_uiMode.beginNpcTalk = [] {
        if (CGameMode* game = CurrentGameMode()) game->Menus().m_uiBusyA = 1;
    };
    // Sends the bytes through the game's own packet table, so a replayed packet gets the same
    // treatment as that table gives its id.
    g_uiMode.replayServerPacket = [](std::span<const uint8_t> packet) {
        CGameMode* game = CurrentGameMode();
        // The id takes two bytes, so a shorter packet is dropped before packet[1] is read.
        if (!game || packet.size() < 2) return;
        // The low byte comes first: 0x34 0x12 gives id 0x1234. An id without a row is ignored, and
        // the treatment gets the whole packet, id bytes included.
        const PacketTreatment treatment = GamePacketTable().Find(uint16_t(packet[0] | packet[1] << 8));
        if (!treatment) return;
        HandlerContext context = MakeHandlerContext(*game);
        treatment(context, packet);
    };
    g_uiMode.locationText = [] {
        CGameMode* game = CurrentGameMode();
        return game ? FormatLocation(*game) : std::string();
    };
    g_uiMap.isMinimapZoomOn = [] {
        const CGameMode* game = CurrentGameMode();
        return game && game->Marks().m_isMinimapZoomOn != 0;
    };
    // Outside the game mode the caller's room is left as it was, so the caller should preset it.
    g_uiChatRoom.readGameChatRoom = [](ChatRoomRecord& room) {
        if (const CGameMode* game = CurrentGameMode()) room = ReadChatRoom(*game);
    };
    g_uiChatRoom.writeGameChatRoom = [](const ChatRoomRecord& room) {
        if (CGameMode* game = CurrentGameMode()) StoreChatRoom(*game, room);
    };
    g_uiWorld.worldAction = &ActOnWorldForInterface;
    // The flag lives in the program-wide frame state, not in the mode, so the mode is tested too;
    // otherwise a value left set would count outside the game.
    g_uiMap.isMiniMapShown = [] {
        return CurrentGameMode() && g_gameFrameStateObject.Object().miniMapShown != 0;
    };
    // Changes the stored flag through the reference and returns the new state: 0 becomes 1 and
    // gives true, any other value becomes 0 and gives false. It does not test for a game mode.
    g_uiMap.toggleTownMarks = [] {
        uint8_t& shown = g_gameFrameStateObject.Object().townMarksShown;
        shown = shown ? 0 : 1;
        return shown != 0;
    };
    g_uiWorld.isOwnCharacterDown = [] {
        const CGameMode* game = CurrentGameMode();
        return game && game->Menus().m_uiBusyB != 0;
    };
    g_uiWorld.actorHp = &ActorHp;
    g_uiWorld.actorScreenPoint = &ActorScreenPoint;
    g_uiMode.requestAppliedQueue = &RequestAppliedQueue;
    g_uiMode.listClick = [](uint32_t accountId) {
        if (CGameMode* game = CurrentGameMode()) ActOnListedMember(*game, accountId);
    };
    // Unlike the hooks above, this one asks for the login mode, so it answers false during the
    // game.
    g_uiMode.addCharacterMenuItem = [](int command, bool append) {
        CLoginMode* login = CurrentLoginMode();
        return login && login->AddCharacterMenuItem(command, append);
    };
}
