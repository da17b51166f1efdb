// The quest list by packet: the whole list, the listed quests' details, a quest given or deleted,
// a quest switched on or off, and the hunting progress after each kill.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/player_name.h"
#include "context/small_queries.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/item_tables.h"
#include "game/game_mode.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/overlays_and_minimap_marks.h"
#include "net/packet_fields.h"
#include "quest/new_quest_wnd.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

// Keeps the client's quest list in step with the server. The list packet rebuilds it with ids and
// active flags, and the detail packet then fills in end dates and hunts, so it has an effect only
// on quests already listed. Later packets add, delete, switch or count single quests, found by
// quest id in the one list held by SmallQueries. Handlers change the list first and refresh the
// quest windows afterwards, so that the windows are asked to redraw from the new state.
constexpr size_t kQuestPacketListHeader = 8, kQuestPacketListRecord = 5;
// A detail record is 12 bytes of quest fields, a 2-byte hunt count and room for three hunts: 12 +
// 2 + 3 * 30 = 104.
constexpr size_t kQuestPacketDetailHeader = 8, kQuestPacketDetailRecord = 104;
// Both count packets use the same 12-byte record and differ in where the first one starts, at 6 or
// at 4.
constexpr size_t kQuestPacketProgressHeader = 6, kQuestPacketCountsHeader = 4, kQuestPacketCountRecord = 12;
// One hunt is a 4-byte monster id, a 2-byte count and a 24-byte name, 30 in all.
constexpr size_t kQuestPacketHuntSize = 30, kQuestPacketHuntNameBytes = 24;
constexpr uint32_t kQuestPacketLineColour = 0xFFFF;
constexpr intptr_t kQuestPacketLineKind = 18;
// The texts the two formatted lines were written into; a longer line is cut to fit.
constexpr size_t kQuestPacketProgressTextBytes = 500, kQuestPacketDeletedTextBytes = 256;

// This is the live list, not a copy, so changes through the reference take effect at once.
std::vector<QuestListEntry>& ListedQuests(HandlerContext& ctx) {
    return ctx.client.SmallQueries().m_questList;
}

// Gives null for an unlisted quest. The pointer goes into the vector's storage, so it must not be
// used after a quest is added or erased.
QuestListEntry* FindListedQuest(HandlerContext& ctx, int32_t questId) {
    std::vector<QuestListEntry>& quests = ListedQuests(ctx);
    const auto found = std::find_if(quests.begin(), quests.end(),
                                    [questId](const QuestListEntry& q) { return q.questId == questId; });
    return found != quests.end() ? &*found : nullptr;
}

// The hunt entry count at `at`, then the entries. The packet carries room for three entries only,
// so a larger count keeps three and a negative one none.
void ReadQuestHuntEntries(CGameMode::Packet p, size_t at, QuestListEntry& quest) {
    const int16_t n = S16At(p, at);
    const size_t count = std::clamp<int>(n, 0, QuestListEntry::kMaxHunts);
    quest.huntCount = static_cast<uint8_t>(count);
    for (size_t i = 0; i < count; ++i) {
        // The 2 skips the count itself. With the count at 15, the second hunt starts at 15 + 2 +
        // 30 = 47.
        const size_t entry = at + 2 + i * kQuestPacketHuntSize;
        quest.huntMonsterIds[i] = U32At(p, entry);
        quest.huntCounts[i] = S16At(p, entry + 4);
        quest.huntNames[i] = TextAt(p, entry + 6, kQuestPacketHuntNameBytes);
    }
}

// A quest's title comes from game data of any length, so the line is cut to the text it had.
void QuestChatLine(HandlerContext& ctx, int msg, std::initializer_list<MsgArg> args, size_t textBytes) {
    std::string text = FormatCheckedMsg(GetMsgStr(msg), args);
    // The limit includes one byte that is left free: with a limit of 256, a line of 300 bytes is
    // cut to 255, and one of exactly 256 loses its last byte.
    if (text.size() >= textBytes) text.resize(textBytes - 1);
    handler_chat::Line(ctx, text, kQuestPacketLineColour, kQuestPacketLineKind);
}

const char* QuestDisplayTitle(int32_t questId) { return LookupQuestDisplay(questId).m_title; }

struct QuestHuntCount {
    int32_t questId;
    uint32_t monsterId;
    int16_t required, soFar;
};

// Reads the quest id at 0, the monster id at 4, the required count at 8 and the count so far at
// 10. The required count comes first, the reverse of the order in which the chat line shows them.
QuestHuntCount QuestHuntCountAt(CGameMode::Packet p, size_t at) {
    return {static_cast<int32_t>(U32At(p, at)), U32At(p, at + 4), S16At(p, at + 8), S16At(p, at + 10)};
}

void SetQuestHuntCounts(QuestListEntry& quest, size_t slot, const QuestHuntCount& record) {
    quest.huntCounts[slot] = record.soFar;
    quest.huntRequired[slot] = record.required;
}

}  // namespace

void OnQuestList(HandlerContext& ctx, Packet p) {
    CSmallQueries& queries = ctx.client.SmallQueries();
    // The packet is the whole list, so the old one goes first; quests missing from the packet
    // disappear, and hunts read earlier are lost until details come again.
    queries.ClearQuestList();
    // The number of records comes from the packet's length, not from a count field. With an 8-byte
    // header and 5-byte records, 23 bytes hold three quests.
    for (size_t i = 0, count = RecordCount(p, kQuestPacketListHeader, kQuestPacketListRecord); i < count;
         ++i) {
        const size_t at = kQuestPacketListHeader + i * kQuestPacketListRecord;
        QuestListEntry quest;
        quest.questId = static_cast<int32_t>(U32At(p, at));
        quest.active = U8At(p, at + 4);
        queries.AddQuest(quest);
    }
    ctx.client.PlayerName().RefreshQuestWnds();
}

void OnQuestDetailList(HandlerContext& ctx, Packet p) {
    for (size_t i = 0, count = RecordCount(p, kQuestPacketDetailHeader, kQuestPacketDetailRecord); i < count;
         ++i) {
        const size_t at = kQuestPacketDetailHeader + i * kQuestPacketDetailRecord;
        QuestListEntry* quest = FindListedQuest(ctx, static_cast<int32_t>(U32At(p, at)));
        // Details never create a quest; a record for an unlisted id is skipped and the loop goes
        // on with the next.
        if (!quest) continue;
        quest->SetEndDate(S32At(p, at + 8));
        ReadQuestHuntEntries(p, at + 12, *quest);
    }
}

void OnQuestAdded(HandlerContext& ctx, Packet p) {
    QuestListEntry quest;
    quest.questId = static_cast<int32_t>(U32At(p, 2));
    // A quest that is already listed is left as it is, with no second entry, window or chat line.
    if (FindListedQuest(ctx, quest.questId)) return;
    quest.active = U8At(p, 6);
    quest.SetEndDate(S32At(p, 11));
    // The hunts follow the 4-byte end date at 11. The entry is filled completely before it joins
    // the list, so the refresh below finds its hunts in place.
    ReadQuestHuntEntries(p, 15, quest);
    ctx.client.SmallQueries().AddQuest(quest);
    ctx.client.PlayerName().RefreshQuestWnds();
    ctx.windows.MakeWindow(window_ids::kNotifyQuestWnd);
    handler_chat::Line(ctx, GetMsgStr(msg_texts::kQuestPacketAddedMsg), kQuestPacketLineColour,
                       kQuestPacketLineKind);
}

void OnQuestDeleted(HandlerContext& ctx, Packet p) {
    const auto questId = static_cast<int32_t>(U32At(p, 2));
    if (QuestListEntry* quest = FindListedQuest(ctx, questId)) {
        // The pointer's distance from the start of the data gives the index to erase. After this
        // line the pointer is no longer valid, which is why the title is looked up by the local
        // id.
        ListedQuests(ctx).erase(ListedQuests(ctx).begin() + (quest - ListedQuests(ctx).data()));
        QuestChatLine(ctx, msg_texts::kQuestPacketDeletedMsg, {QuestDisplayTitle(questId)},
                      kQuestPacketDeletedTextBytes);
    }
    // Runs for an unlisted quest too, where it redraws an unchanged list.
    ctx.client.PlayerName().RefreshQuestWnds();
}

void OnQuestHuntProgress(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    for (size_t i = 0, count = RecordCount(p, kQuestPacketProgressHeader, kQuestPacketCountRecord); i < count;
         ++i) {
        const QuestHuntCount record =
            QuestHuntCountAt(p, kQuestPacketProgressHeader + i * kQuestPacketCountRecord);
        for (QuestListEntry& quest : ListedQuests(ctx)) {
            if (quest.questId != record.questId) continue;
            const uint32_t* slots = quest.huntMonsterIds;
            // Looks through all the slots, not just the first huntCount, and takes the first with
            // this monster. A record whose monster is in no slot changes nothing and prints
            // nothing.
            const auto hunted = std::find(slots, slots + QuestListEntry::kMaxHunts, record.monsterId);
            if (hunted == slots + QuestListEntry::kMaxHunts) continue;
            const auto slot = static_cast<size_t>(hunted - slots);
            // The counts are stored before the progress display is called, since that is handed
            // the quest and not the record.
            SetQuestHuntCounts(quest, slot, record);
            ShowQuestHuntProgress(mode, quest, static_cast<int>(slot));
            QuestChatLine(
                ctx, msg_texts::kQuestPacketProgressMsg,
                {QuestDisplayTitle(quest.questId), quest.huntNames[slot], record.soFar, record.required},
                kQuestPacketProgressTextBytes);
        }
    }
    // One refresh after the loop serves all the records of the packet.
    ctx.client.PlayerName().RefreshQuestWnds();
    ctx.client.PlayerName().RefreshQuestDetailWnd();
}

void OnQuestActive(HandlerContext& ctx, Packet p) {
    if (QuestListEntry* quest = FindListedQuest(ctx, static_cast<int32_t>(U32At(p, 2))))
        quest->active = U8At(p, 6);
    // A missing window is simply skipped; the new flag is already in the list.
    if (UIWindow* display = ctx.windows.GetWindow(window_ids::kQuestDisplayWnd)) display->Invalidate();
    if (UIWindow* quests = ctx.windows.GetWindow(window_ids::kNewQuestWnd)) {
        // The refill is sent once with 0 and once with 1, so both are rebuilt after the flag
        // changes.
        quests->SendMsg(nullptr, UINewQuestWnd::kMsgRefillList, 0, 0, 0, 0);
        quests->SendMsg(nullptr, UINewQuestWnd::kMsgRefillList, 1, 0, 0, 0);
    }
}

// The quiet counterpart of OnQuestHuntProgress: it stores the same records but shows no progress
// and writes no chat line. It also fills every slot with the monster, where the other stops at the
// first.
void OnQuestHuntCounts(HandlerContext& ctx, Packet p) {
    for (size_t i = 0, count = RecordCount(p, kQuestPacketCountsHeader, kQuestPacketCountRecord); i < count;
         ++i) {
        const QuestHuntCount record =
            QuestHuntCountAt(p, kQuestPacketCountsHeader + i * kQuestPacketCountRecord);
        for (QuestListEntry& quest : ListedQuests(ctx)) {
            if (quest.questId != record.questId) continue;
            for (size_t slot = 0; slot < QuestListEntry::kMaxHunts; ++slot)
                if (quest.huntMonsterIds[slot] == record.monsterId) SetQuestHuntCounts(quest, slot, record);
        }
    }
    ctx.client.PlayerName().RefreshQuestWnds();
}

PacketRows QuestPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x2b1, OnQuestList},       {0x2b2, OnQuestDetailList},   {0x2b3, OnQuestAdded},
        {0x2b4, OnQuestDeleted},    {0x2b5, OnQuestHuntProgress}, {0x2b7, OnQuestActive},
        {0x8fe, OnQuestHuntCounts},
    };
    return kRows;
}
