// The quest packets for tests and seeds.
#include "writers/quest_packet_writer.h"

#include "writers/byte_writer.h"

namespace quest_packets {

namespace {

constexpr size_t kQuestWriterHunts = 3, kQuestWriterNameBytes = 24;

// Writes 100 bytes, or 104 with the id. QuestAdded leaves the id out because it has already
// written it ahead of the active flag, which gives 7 + 100 = 107 bytes.
void WriteDetail(ByteWriter& w, const QuestDetail& q, bool withId) {
    if (withId) w.U32(q.id);
    w.U32(0);  // start time
    w.I32(q.endTime);
    // The count may differ from what follows: with five hunts and no huntCount it says 5, though
    // three are written.
    w.U16(static_cast<uint16_t>(q.huntCount.value_or(static_cast<int16_t>(q.hunts.size()))));
    for (size_t i = 0; i < kQuestWriterHunts; ++i) {
        // Missing hunts are written as empty entries, which keeps each record the same size.
        const Hunt hunt = i < q.hunts.size() ? q.hunts[i] : Hunt{};
        w.U32(hunt.monsterId);
        w.U16(static_cast<uint16_t>(hunt.count));
        w.FixedText(hunt.name, kQuestWriterNameBytes);
    }
}

std::string WithLength(uint16_t id, const ByteWriter& body) {
    ByteWriter w;
    w.U16(id);
    // The 4 stands for the id and this length field, so the length covers the whole packet.
    w.U16(static_cast<uint16_t>(body.Size() + 4));
    w.Bytes(body.Data());
    return w.Str();
}

}  // namespace

std::string QuestList(const std::vector<std::pair<uint32_t, uint8_t>>& quests) {
    ByteWriter body;
    body.I32(static_cast<int32_t>(quests.size()));
    for (const auto& [id, active] : quests) {
        body.U32(id);
        body.U8(active);
    }
    return WithLength(0x2b1, body);
}

std::string QuestDetails(const std::vector<QuestDetail>& quests) {
    ByteWriter body;
    body.I32(static_cast<int32_t>(quests.size()));
    for (const QuestDetail& q : quests) WriteDetail(body, q, true);
    return WithLength(0x2b2, body);
}

// This packet has a fixed size and carries no length field, so it doesn't go through WithLength.
std::string QuestAdded(const QuestDetail& quest, uint8_t active) {
    ByteWriter w;
    w.U16(0x2b3);
    w.U32(quest.id);
    w.U8(active);
    WriteDetail(w, quest, false);
    return w.Str();
}

std::string HuntCounts(uint16_t id, const std::vector<HuntCountRecord>& records) {
    ByteWriter body;
    // Only 0x2b5 carries the count; for another id the reader must take it from the length,
    // (length - 4) / 12.
    if (id == 0x2b5) body.U16(static_cast<uint16_t>(records.size()));
    for (const HuntCountRecord& r : records) {
        body.U32(r.questId);
        body.U32(r.monsterId);
        body.U16(static_cast<uint16_t>(r.required));
        body.U16(static_cast<uint16_t>(r.soFar));
    }
    return WithLength(id, body);
}

}  // namespace quest_packets
