// The client context's state chunks of a recording: the player (3), character (4), quest (6) and
// empty (11) chunks written from one context and read into another.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/context_owners.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "context/replay_state_chunks.h"
#include "context/small_queries.h"
#include "core/tagged_records.h"

namespace replay_chunks_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Chunk 3 as another client would write it: every field of its table, each a value of its own.
Bytes PlayerChunkOfAll() {
    // Starts with the begin tag 1000 and closes with the end tag 1001, with one record for each
    // tag from 1010 to 1099 between them. A field's value is its tag less 1000 unless a branch
    // below says otherwise, so a value read into the wrong field shows up as a mismatch.
    Bytes out;
    AppendTagged(out, 1000);
    for (uint16_t tag = 1010; tag <= 1099; ++tag) {
        if (tag == 1081) {
            AppendTagged(out, tag, Bytes(24, 'V'));  // a name filling its field, no terminator
        } else if (tag == 1097) {
            AppendTagged(out, tag);  // an empty shop title
        } else if (tag == 1082 || tag == 1085 || tag == 1098) {
            // These three tags carry a payload of a single byte, for example 82 for tag 1082. The
            // other numeric fields get four bytes.
            AppendTagged(out, tag, Bytes{uint8_t(tag - 1000)});
        } else {
            // 1053 carries a negative number to prove the sign survives the unsigned record. 1090
            // and 1091 are slot counts that the reader holds within bounds, so the plain 90 and 91
            // would come back changed and the byte comparison would fail. 7 and 4 lie inside the
            // bounds.
            const uint32_t value = tag == 1053   ? uint32_t(-664)
                                   : tag == 1090 ? 7
                                   : tag == 1091 ? 4
                                                 : tag - 1000u;
            AppendTaggedU32(out, tag, value);
        }
    }
    AppendTagged(out, 1001);
    return out;
}

// Checks a few fields by value, then relies on comparing bytes for the rest: a field that is
// dropped, misplaced or changed on the way through the context makes the rewritten chunk differ
// from the first.
TEST(ReplayPlayerChunk, EveryFieldComesBackBitForBit) {
    CClientContext read, again;
    const Bytes chunk = PlayerChunkOfAll();
    // The reader returns the number of bytes it consumed, which for a complete chunk is its whole
    // size, end record included.
    EXPECT_EQ(ReadReplayPlayer(read, chunk), int32_t(chunk.size()));
    EXPECT_EQ(read.PlayerStatus().m_accountId, 10u);
    EXPECT_EQ(read.PlayerStatus().GetJob(), 14);
    EXPECT_EQ(read.PlayerStatus().m_param4, -664);
    EXPECT_EQ(read.EquipmentSets().m_inspectedLook.name, std::string(24, 'V'));
    EXPECT_EQ(read.ItemLists().m_shopTitle, "");
    // Written again, the context gives the very bytes it was read from.
    Bytes written;
    EXPECT_EQ(WriteReplayPlayer(read, written), chunk);
    EXPECT_EQ(ReadReplayPlayer(again, written), int32_t(written.size()));
    // The buffer still holds the previous chunk here, so equality also shows that the writer
    // replaces its contents rather than adding to them.
    EXPECT_EQ(WriteReplayPlayer(again, written), chunk);
}

TEST(ReplayPlayerChunk, AChunkNotOpenedByItsBeginTagChangesNothing) {
    CClientContext context;
    // The reset gives known starting values, five slot counts of 1 and a pet job of -1, against
    // which an unwanted write can be seen.
    ResetForReplay(context);
    const auto slots = [&context] {
        return Bytes(context.LoginValues().m_slotCounts, context.LoginValues().m_slotCounts + 5);
    };
    EXPECT_EQ(slots(), Bytes(5, 1));
    EXPECT_EQ(context.Companions().m_petJob, -1);
    Bytes chunk = PlayerChunkOfAll();
    // Tags are stored low byte first: 1000 is 0x03E8, so changing the first byte from 0xE8 to 0xE9
    // is enough to make it 1001.
    chunk[0] = 0xE9;  // 1001, the end tag, first
    // An empty chunk and one with the wrong opening tag must both be refused with -1 before any
    // field is stored, even though the second still holds valid records after its first.
    for (const Bytes& bytes : {Bytes{}, chunk}) {
        EXPECT_EQ(ReadReplayPlayer(context, bytes), -1);
        EXPECT_EQ(context.PlayerStatus().m_accountId, 0u);
        EXPECT_EQ(slots(), Bytes(5, 1));
    }
}

// Restored counts are held to 3 through 13 for vending and 2 through 5 for buying. 99 and 99
// become 13 and 5, while 0 and 0 become 3 and 2. The -4 must be treated as signed: taken as
// unsigned it would be huge and end at 13 instead of 3.
TEST(ReplayPlayerChunk, RestoredSlotCountsKeepThePacketsBounds) {
    struct Case {
        uint32_t vending, buying;
        int wantVending, wantBuying;
    };
    for (const Case& c : {Case{99, 99, 13, 5}, Case{0, 0, 3, 2}, Case{uint32_t(-4), 1, 3, 2}}) {
        CClientContext context;
        Bytes chunk;
        AppendTagged(chunk, 1000);
        AppendTaggedU32(chunk, 1090, c.vending);
        AppendTaggedU32(chunk, 1091, c.buying);
        ReadReplayPlayer(context, chunk);  // no end record: read to the end
        EXPECT_EQ(context.ItemLists().m_vendingSlots, c.wantVending);
        EXPECT_EQ(context.ItemLists().m_buyingStoreKinds, c.wantBuying);
    }
}

// Lives outside the test because the hook is a lambda without captures and can't reach a local
// counter. Set it back to zero before each part that counts.
int g_redraws = 0;

TEST(ReplayCharacterChunk, ValuesComeBackAndTheWindowsRedrawOnce) {
    CClientContext written, read;
    written.PlayerStatus().m_statBonuses[5] = 6;
    written.PlayerStatus().m_attackRange = 3;
    written.PlayerStatus().m_replayCarried.slotBlocks[4][47] = 0xCD;
    written.PlayerStatus().RestoreHpSp(700, 900, 50, 80);
    written.LoginValues().m_serverName = "Cobble";
    Bytes chunk;
    WriteReplayCharacter(written, chunk);
    Bytes again;
    g_redraws = 0;
    // Only the reading context gets the hook, so the counter shows redraws caused by the read.
    // However many fields the chunk restores, the expected number is one.
    read.Owners().invalidateDataWindows = [] { ++g_redraws; };
    EXPECT_EQ(ReadReplayCharacter(read, chunk), int32_t(chunk.size()));
    EXPECT_EQ(g_redraws, 1);
    EXPECT_EQ(WriteReplayCharacter(read, again), chunk);
    EXPECT_EQ(read.PlayerStatus().GetMaxHp(), 900u);

    // No server name keeps it; an empty one empties it; running out still redraws once.
    Bytes noName, emptyName;
    AppendTagged(noName, 2000);
    // The chunk has a single value record, tag 2029 holding the current HP, and no end record. The
    // HP of 5 must be stored even so.
    AppendTaggedU32(noName, 2029, 5);
    AppendTagged(emptyName, 2000);
    AppendTagged(emptyName, 2038);
    g_redraws = 0;
    ReadReplayCharacter(read, noName);
    EXPECT_EQ(read.LoginValues().m_serverName, "Cobble");
    EXPECT_EQ(read.PlayerStatus().GetHp(), 5u);
    ReadReplayCharacter(read, emptyName);
    EXPECT_EQ(read.LoginValues().m_serverName, "");
    // One redraw for each of the two reads since the counter was cleared, though neither chunk has
    // an end record.
    EXPECT_EQ(g_redraws, 2);
}

QuestListEntry Quest(int32_t id) {
    QuestListEntry quest;
    quest.questId = id;
    quest.active = 1;
    quest.endYear = 2026, quest.endMonth = 12, quest.endDay = 16, quest.endHour = 9, quest.endMinute = 30;
    // Two hunts are declared but only the second is filled in, so the tests depend on finding the
    // right offset for an entry beyond the first.
    quest.huntCount = 2;
    quest.huntMonsterIds[1] = 1002;
    quest.huntCounts[1] = 4;
    quest.huntNames[1] = "Pebblet";
    quest.huntRequired[1] = 10;
    return quest;
}

TEST(ReplayQuestChunk, QuestsComeBackInOrder) {
    CClientContext written, read;
    Bytes chunk;
    // With no quests the chunk is just its begin and end records, six bytes of header each.
    EXPECT_EQ(WriteReplayQuests(written, chunk).size(), 12u);
    // A quest already in the list must go even when the recording has none: reading replaces the
    // list rather than adding to it.
    read.SmallQueries().m_questList = {Quest(1)};
    EXPECT_EQ(ReadReplayQuests(read, chunk), 12);
    EXPECT_TRUE(read.SmallQueries().m_questList.empty());

    // The higher id comes first on purpose, so a list sorted by id would fail the checks below.
    written.SmallQueries().m_questList = {Quest(7100), Quest(7002)};
    WriteReplayQuests(written, chunk);
    // Each quest is a six-byte header and a 204-byte payload, so two quests give 12 + 2 * 210 =
    // 432 bytes. The buffer held the empty chunk before, which the writer must have discarded.
    EXPECT_EQ(chunk.size(), 12 + 2 * (6 + 204u));
    ReadReplayQuests(read, chunk);
    ASSERT_EQ(read.SmallQueries().m_questList.size(), 2u);
    const QuestListEntry& first = read.SmallQueries().m_questList[0];
    EXPECT_EQ(read.SmallQueries().m_questList[1].questId, 7002);
    EXPECT_EQ(std::tie(first.questId, first.active, first.endYear, first.endMinute, first.huntCount),
              std::make_tuple(7100, 1, uint16_t(2026), uint16_t(30), uint8_t(2)));
    EXPECT_EQ(
        std::tie(first.huntMonsterIds[1], first.huntCounts[1], first.huntNames[1], first.huntRequired[1]),
        std::make_tuple(1002u, int16_t(4), std::string("Pebblet"), int16_t(10)));
}

TEST(ReplayQuestChunk, ShortOrDamagedRecordsAreReadWithinTheirBytes) {
    CClientContext read;
    Bytes full;
    CClientContext written;
    written.SmallQueries().m_questList = {Quest(7100)};
    WriteReplayQuests(written, full);
    // Skips the begin record's header and the quest record's header, six bytes each, to take the
    // bare 204-byte payload.
    const Bytes record(full.begin() + 12, full.begin() + 12 + 204);
    Bytes chunk;
    AppendTagged(chunk, 3500);
    AppendTagged(chunk, 3510, Bytes(record.begin(), record.begin() + 90));  // short: the rest zero
    Bytes wide = record;
    // Byte 20 is the hunt count. The 9 must come back as 3, the number of hunts a record has room
    // for, or code that trusts the count would run past the hunt arrays.
    wide[20] = 9;  // more hunts than the record holds
    // Makes the payload 96 bytes longer than a quest record. The record's own length still leads
    // the reader past the surplus.
    wide.resize(300, 'x');
    AppendTagged(chunk, 3510, wide);
    AppendTagged(chunk, 3501);
    read.SmallQueries().m_questList = {Quest(1)};
    ReadReplayQuests(read, chunk);
    ASSERT_EQ(read.SmallQueries().m_questList.size(), 2u);
    const QuestListEntry& cut = read.SmallQueries().m_questList[0];
    EXPECT_EQ(cut.questId, 7100);
    EXPECT_EQ(cut.huntNames[1], "");  // at byte 93: past the 90
    // This field also lies beyond the cut, so the 10 in the full record must not appear.
    EXPECT_EQ(cut.huntRequired[1], 0);
    EXPECT_EQ(read.SmallQueries().m_questList[1].huntCount, 3);

    // A chunk not opened by its begin tag keeps the list.
    chunk[0] = 0xAD;
    // 3500 is 0x0DAC, so 0xAD in the low byte turns the opening tag into 3501, the end tag. The
    // reader must refuse the chunk before it clears the two quests read above.
    EXPECT_EQ(ReadReplayQuests(read, chunk), -1);
    EXPECT_EQ(read.SmallQueries().m_questList.size(), 2u);
}

TEST(ReplayReservedChunk, IsWrittenEmptyAndReadAsNothing) {
    EXPECT_TRUE(WriteReplayReserved().empty());
    // Given a chunk full of records, the reader still reports 0 bytes used, not the -1 that the
    // other readers return for a wrong opening tag.
    EXPECT_EQ(ReadReplayReserved(PlayerChunkOfAll()), 0);
}

}  // namespace
}  // namespace replay_chunks_test
