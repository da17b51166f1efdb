// The shortcut chunk of a recording (chunk 13): the two slot sets written and read back, and short
// records.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "context/client_context.h"
#include "context/replay_state_chunks.h"
#include "context/shortcut_slots.h"
#include "core/tagged_records.h"

namespace replay_shortcut_chunk_test {
namespace {

using Bytes = std::vector<uint8_t>;
using Slot = CShortcutSlots::ShortcutSlot;

// Gives each slot its own values, from {0, 500, 0} in slot 0 to {1, 535, 35} in slot 35, so a
// shifted slot is noticed. The second extra slot holds negative numbers to check that signs
// survive.
void FillSlots(CShortcutSlots& s) {
    for (int i = 0; i < CShortcutSlots::kShortcutSlots; ++i)
        s.m_shortcutSlots[i] = {uint8_t(i % 2), 500 + i, int16_t(i)};
    s.m_extraShortcutSlots[1] = {1, -7, -2};
}

TEST(ReplayShortcutChunk, BothSetsComeBackAndReplaceWhatWasThere) {
    CClientContext written, read;
    FillSlots(written.ShortcutSlots());
    read.ShortcutSlots().m_extraShortcutSlots[0] = {0, 99, 1};
    Bytes chunk, again;
    WriteReplayShortcuts(written, chunk);
    // The begin record takes 6 bytes, the 36 slots 6 + 36 * 7 = 258, the two extra slots 6 + 2 * 7
    // = 20, and the end record 6.
    EXPECT_EQ(chunk.size(), 6u + 258u + 20u + 6u);
    EXPECT_EQ(ReadReplayShortcuts(read, chunk), int32_t(chunk.size()));
    EXPECT_TRUE(std::equal(std::begin(read.ShortcutSlots().m_shortcutSlots),
                           std::end(read.ShortcutSlots().m_shortcutSlots),
                           std::begin(written.ShortcutSlots().m_shortcutSlots)));
    // The written context left this slot empty, and reading it wipes the {0, 99, 1} that stood
    // here.
    EXPECT_EQ(read.ShortcutSlots().m_extraShortcutSlots[0], Slot{});
    EXPECT_EQ(read.ShortcutSlots().m_extraShortcutSlots[1], (Slot{1, -7, -2}));
    EXPECT_EQ(WriteReplayShortcuts(read, again), chunk);
}

TEST(ReplayShortcutChunk, RecordsOfOtherLengths) {
    struct Case {
        const char* name;
        uint16_t tag;
        size_t bytes;
        Slot wantFirst, wantLast;  // of the 36 slots
    };
    CClientContext source;
    FillSlots(source.ShortcutSlots());
    Bytes full;
    WriteReplayShortcuts(source, full);
    // Skips the begin record and the head of the slot record, 6 bytes each, to reach the 252 bytes
    // of slot data.
    const Bytes slots(full.begin() + 12, full.begin() + 12 + 252);
    const Case cases[] = {
        {"7100 under 252 bytes clears all and refills the first", 7100, 10, Slot{0, 500, 0}, Slot{}},
        {"7100 over 252 bytes drops the rest", 7100, 252, Slot{0, 500, 0}, Slot{1, 535, 35}},
        {"no 7100 leaves the slots", 7101, 14, Slot{0, 1, 1}, Slot{0, 1, 1}},
    };
    for (const Case& c : cases) {
        CClientContext context;
        // Marks all slots beforehand, so a slot that was cleared can be told from one that was
        // left alone.
        for (Slot& slot : context.ShortcutSlots().m_shortcutSlots) slot = {0, 1, 1};
        // Ten bytes hold one whole 7-byte slot and 3 bytes of the next; the partial slot does not
        // touch the first.
        Bytes payload(slots.begin(), slots.begin() + c.bytes);
        // Adds 48 filler bytes past the last slot. Slot 35 must still read {1, 535, 35}.
        if (c.bytes == 252) payload.resize(300, 0xEE);
        Bytes chunk;
        AppendTagged(chunk, 7000);
        AppendTagged(chunk, c.tag, payload);
        ReadReplayShortcuts(context, chunk);  // no end record: read to the end
        EXPECT_EQ(context.ShortcutSlots().m_shortcutSlots[0], c.wantFirst) << c.name;
        EXPECT_EQ(context.ShortcutSlots().m_shortcutSlots[35], c.wantLast) << c.name;
    }
}

}  // namespace
}  // namespace replay_shortcut_chunk_test
