// Drag records and the small members other subsystems call: the drag of an item or a skill, the
// repeated-chat guard, the chat penalty, the input test, the recording's stop, the player-status
// notice and the item-id ranges.
#include "game/drag_records_and_switches.h"

#include "actor/effect_ids.h"
#include "actor/game_actor.h"
#include "actor/qel_effect_msgs.h"
#include "app/client_info.h"
#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "context/resource_names.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "data/inventory_item.h"
#include "effect/qel_effect.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/mode_chat.h"
#include "game/mode_item_requests.h"
#include "game/mode_map_marks.h"
#include "game/mode_menus_and_talk.h"
#include "game/request_sender.h"
#include "game/screen_counters.h"
#include "replay/replay_mgr.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"

namespace {

using window_mgr_msgs::kMgrChatLine, window_mgr_msgs::kMgrShowChat;
// The first two turn off the repeated-chat guard by server type and by service type; the third
// turns off the chat penalty by server type.
constexpr int kNoRepeatServer = 3, kNoRepeatService = 10, kNoPenaltyServer = 3;
constexpr uint16_t kMannerRequest = 0x0149;
constexpr uint8_t kPenaltyType = 2;
constexpr uint16_t kPenaltyMinutes = 10;
constexpr int kInputBlockingWnds[] = {window_ids::kEquipWnd,     window_ids::kExchangeWnd,
                                      window_ids::kItemStoreWnd, window_ids::kMailListWnd,
                                      window_ids::kMailViewWnd,  window_ids::kAuctionWnd};

void HideAmountWindow() {
    // The window may not exist; it is hidden, not closed.
    if (UIWindow* amount = g_windowMgr.GetWindow(window_ids::kItemDropCntWnd)) amount->SetShow(0);
}

}  // namespace

void BeginDragItem(CGameMode& mode, int source, const InventoryItem& item, int value, int value2) {
    HideAmountWindow();
    // Emptied before the index is tested, so dragging an item with index 0 ends with an empty
    // record and not with the previous drag.
    ResetDragRecord(mode);
    if (item.m_itemIndex == 0) return;
    mode.Items().m_drag.m_kind = kDragItem;
    mode.Items().m_drag.m_source = source;
    mode.Items().m_drag.m_id = item.m_itemIndex;
    mode.Items().m_drag.m_value = value;
    mode.Items().m_drag.m_value2 = value2;
    mode.Items().m_drag.m_itemWords[0] = item.m_price;
    mode.Items().m_drag.m_itemWords[1] = item.m_realPrice;
    mode.Items().m_drag.m_itemType = static_cast<int32_t>(item.m_type);
    mode.Items().m_drag.m_refine = item.m_refiningLevel;
    mode.Items().m_drag.m_isIdentified = item.m_isIdentified;
    for (int i = 0; i < 4; ++i) mode.Items().m_drag.m_cards[i] = item.m_slot[i];
    // The picture path depends on whether the item is identified, so the same item name can be
    // asked for in two ways.
    mode.Items().m_drag.m_picture =
        g_clientContext.ResourceNames().GetItemSpritePath(item.m_itemName.c_str(), item.m_isIdentified != 0);
    mode.Items().m_drag.m_name = item.m_itemName;
}

// The client context keeps no skill pictures yet: the drag carries none.
void BeginDragSkill(CGameMode& mode, int source, int skillId, const std::string& name, int level,
                    int value2) {
    HideAmountWindow();
    // Clears what an earlier item drag left, such as its cards and picture, since only the skill's
    // own members are set below.
    ResetDragRecord(mode);
    mode.Items().m_drag.m_id = skillId;
    mode.Items().m_drag.m_source = source;
    mode.Items().m_drag.m_isIdentified = 0;
    mode.Items().m_drag.m_name = mode.Items().m_drag.m_secondName = name;
    mode.Items().m_drag.m_level = level;
    mode.Items().m_drag.m_kind = kDragSkill;
    mode.Items().m_drag.m_value2 = value2;
}

// The equipped ammunition is never dragged away: its drag ends and a box says so.
bool AskConfirmPendingItem(CGameMode& mode) {
    const int index = g_clientContext.EquipmentSets().m_arrowIndex;
    // Both must hold: the dragged id is the equipped ammunition's index and the inventory still
    // has that index. Otherwise the caller gets false and the drag is left alone.
    if (mode.Items().m_drag.m_id != index || !g_clientContext.ItemLists().HasInventoryIndex(index))
        return false;
    if (GetReplayMgr()->IsPlayingBack()) mode.Items().m_dropAllowed = 0;
    // The drag is ended before the box is put up, so the item is no longer held when the message
    // appears.
    mode.SendMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
    g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kAmmunitionHeldMsg), 0, 1, 0, 0, "메시지", 280, 120);
    return true;
}

// The caller keeps the count: 0 and 1 pass as no repeat, and from 2 on the notice is given and
// true returned, unless the server type or service type is exempt.
bool IsRepeatedChat(CGameMode& mode, int count) {
    if (g_serviceSettings.serverType == kNoRepeatServer ||
        g_serviceSettings.serviceType == kNoRepeatService || count < 2)
        return false;
    g_windowMgr.SendMsg(kMgrShowChat, 0, 0, 0, 0);
    g_windowMgr.SendText(kMgrChatLine, GetMsgStr(msg_texts::kRepeatedChatMsg), 0x0000FF, 0, 0);
    // The remembered text is dropped with the notice, so the next line is not compared with the
    // one just reported.
    mode.Chat().m_lastChatText.clear();
    return true;
}

void SendChatPenalty() {
    const uint32_t account = g_clientContext.PlayerStatus().m_accountId;
    // Admin accounts and the exempt server type send nothing.
    if (IsAdminAid(account) || g_serviceSettings.serverType == kNoPenaltyServer) return;
    // Nine bytes: the packet number (2), the account at 2 (4), the type at 6 (1) and the minutes
    // at 7 (2).
    PacketBuilder packet(kMannerRequest, 9);
    packet.U32(2, account);
    packet.U8(6, kPenaltyType);
    packet.U16(7, kPenaltyMinutes);
    SendRequest(packet);
}

bool IsInputFree(const CGameMode& mode) {
    if (mode.Menus().m_uiBusyA) return false;
    // A window blocks input by existing; whether it is shown is not asked.
    for (int id : kInputBlockingWnds)
        if (g_windowMgr.GetWindow(id)) return false;
    return true;
}

// Finishes the file with its total time; the play time packed as hours, minutes and seconds.
uint32_t StopReplayRecording() {
    CReplayMgr* replay = GetReplayMgr();
    // Returns 0 without touching the file, so a caller can stop a recording without knowing if one
    // runs.
    if (!replay->IsRecording()) return 0;
    replay->SetMode(CReplayMgr::kIdle);
    // The order matters: the elapsed time is brought up to date before the play time is read, and
    // the play time is read before the recording is closed.
    replay->UpdateElapsed();
    const uint32_t playTime = replay->GetPlayTimeHMS();
    replay->Close();
    return playTime;
}

// The player's status icons are redrawn unless the windows are hidden.
void NotifyPlayerStatus(CGameMode& mode, uint32_t id) {
    constexpr int kHiddenMarkerState = 2;
    // Only the player's own account id counts; a notice about another id changes nothing.
    if (id != g_clientContext.PlayerStatus().m_accountId || g_windowMgr.m_displayState == kHiddenMarkerState)
        return;
    // The player or the marker effect may be absent, and then the notice is dropped.
    if (CGameActor* player = mode.GetPlayer())
        if (CQelEffect* marker = player->FindAttachedEffect(effect_ids::kMarker))
            marker->SendMsg(nullptr, MsgNo(QelEffectMsg::kValue), 1, 0, 0, 0);
}

// Both ends are included, and this range meets the next without overlapping: 994 belongs here, 993
// to the other.
bool IsItemId994To997(int itemId) { return itemId >= 994 && itemId <= 997; }
bool IsItemId990To993(int itemId) { return itemId >= 990 && itemId <= 993; }

QuestIconMark* FindQuestIcon(CGameMode& mode, uint32_t npcId) {
    // The lookup adds no entry for an unknown id. A found mark is the stored one, not a copy, so
    // changes through the pointer stay, and the pointer must not be used after the entry is
    // removed.
    const auto found = mode.Marks().m_questIcons.find(npcId);
    return found == mode.Marks().m_questIcons.end() ? nullptr : &found->second;
}
