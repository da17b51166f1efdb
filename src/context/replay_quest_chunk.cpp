// The quest chunk of a recording (chunk 6): one 204-byte record per quest of the list, in order.
#include <algorithm>
#include <array>
#include <cstring>

#include "context/client_context.h"
#include "context/replay_state_chunks.h"
#include "context/small_queries.h"
#include "core/byte_reader.h"
#include "core/tagged_records.h"

namespace {

// Stores the quest list as fixed-size records between a begin and an end tag, and rebuilds it from
// them. EncodeQuest and DecodeQuest share the offsets below, with numbers low byte first, so a
// layout change must be made in both. Reading replaces the list: it checks the begin tag, clears
// the list, then appends one quest per accepted record.
constexpr uint16_t kQuestChunkBegin = 3500, kQuestChunkEnd = 3501, kQuestRecordTag = 3510;
constexpr size_t kQuestRecordBytes = 204;
using QuestRecord = std::array<uint8_t, kQuestRecordBytes>;
// The record's layout.
constexpr size_t kActiveAt = 4, kDateAt = 6, kHuntCountAt = 20, kHuntIdsAt = 24, kHuntCountsAt = 36;
// The layout has room for three hunts: ids at 24, 28 and 32, counts from 36, name entries at 42,
// 93 and 144, required counts from 196. With a fourth hunt the ids would run into the counts.
constexpr size_t kHuntEntriesAt = 42, kHuntEntryBytes = 51, kHuntNameBytes = 48, kHuntRequiredAt = 196;
// The most quests a quest-list packet can name (a 16-bit length, an 8-byte head, 5-byte records):
// a file claiming more is damaged.
constexpr size_t kMostQuests = (0xFFFF - 8) / 5;

QuestRecord EncodeQuest(const QuestListEntry& quest) {
    // Zeroed first, so the gaps between fields and the tail of each name are zero; DecodeQuest
    // finds a name's end by that zero.
    QuestRecord r{};
    PutU32At(&r[0], uint32_t(quest.questId));
    r[kActiveAt] = uint8_t(quest.active);
    const uint16_t date[] = {quest.endYear, quest.endMonth, quest.endDay, quest.endHour, quest.endMinute};
    for (size_t i = 0; i < 5; ++i) PutU16At(&r[kDateAt + 2 * i], date[i]);
    r[kHuntCountAt] = quest.huntCount;
    for (size_t i = 0; i < QuestListEntry::kMaxHunts; ++i) {
        PutU32At(&r[kHuntIdsAt + 4 * i], quest.huntMonsterIds[i]);
        PutU16At(&r[kHuntCountsAt + 2 * i], uint16_t(quest.huntCounts[i]));
        const std::string& name = quest.huntNames[i];
        // Copies at most 47 bytes, which leaves a closing zero in the 48-byte name; a 60-byte name
        // keeps its first 47.
        std::memcpy(&r[kHuntEntriesAt + kHuntEntryBytes * i], name.data(),
                    std::min(name.size(), kHuntNameBytes - 1));
        PutU16At(&r[kHuntRequiredAt + 2 * i], uint16_t(quest.huntRequired[i]));
    }
    return r;
}

QuestListEntry DecodeQuest(const QuestRecord& r) {
    QuestListEntry quest;
    ByteReader in(r.data(), r.size());
    quest.questId = in.I32();
    quest.active = r[kActiveAt];
    uint16_t* date[] = {&quest.endYear, &quest.endMonth, &quest.endDay, &quest.endHour, &quest.endMinute};
    for (size_t i = 0; i < 5; ++i) *date[i] = uint16_t(r[kDateAt + 2 * i] | r[kDateAt + 2 * i + 1] << 8);
    // Held to kMaxHunts so that the count never exceeds the hunt arrays, whatever the byte says.
    quest.huntCount = std::min<uint8_t>(r[kHuntCountAt], QuestListEntry::kMaxHunts);
    for (size_t i = 0; i < QuestListEntry::kMaxHunts; ++i) {
        ByteReader ids(&r[kHuntIdsAt + 4 * i], 4), counts(&r[kHuntCountsAt + 2 * i], 2),
            required(&r[kHuntRequiredAt + 2 * i], 2);
        quest.huntMonsterIds[i] = ids.U32();
        quest.huntCounts[i] = counts.I16();
        quest.huntRequired[i] = required.I16();
        const auto* name = reinterpret_cast<const char*>(&r[kHuntEntriesAt + kHuntEntryBytes * i]);
        // The search stops at 48 bytes, so a name without a zero does not run on into the next
        // entry.
        quest.huntNames[i].assign(name, strnlen(name, kHuntNameBytes));
    }
    return quest;
}

}  // namespace

std::vector<uint8_t>& WriteReplayQuests(CClientContext& context, std::vector<uint8_t>& out) {
    out.clear();
    AppendTagged(out, kQuestChunkBegin);
    for (const QuestListEntry& quest : context.SmallQueries().m_questList)
        AppendTagged(out, kQuestRecordTag, EncodeQuest(quest));
    AppendTagged(out, kQuestChunkEnd);
    return out;
}

int32_t ReadReplayQuests(CClientContext& context, std::span<const uint8_t> bytes) {
    // Tested before the list is cleared, so a refused chunk leaves the present quests alone.
    if (bytes.size() < 6 || uint16_t(bytes[0] | bytes[1] << 8) != kQuestChunkBegin) return -1;
    std::vector<QuestListEntry>& list = context.SmallQueries().m_questList;
    context.SmallQueries().ClearQuestList();
    return WalkTaggedBlock(bytes, kQuestChunkBegin, kQuestChunkEnd, [&list](const TaggedRecord& record) {
        // Other tags are passed over, and so are quest records once the list holds 13105, while
        // the walk goes on to the end tag.
        if (record.tag != kQuestRecordTag || list.size() >= kMostQuests) return;
        // A record of another length takes at most the record's bytes; the rest stay zero.
        QuestRecord r{};
        std::copy_n(record.payload.begin(), std::min(record.payload.size(), r.size()), r.begin());
        list.push_back(DecodeQuest(r));
    });
}
