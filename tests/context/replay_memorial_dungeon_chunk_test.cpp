// The memorial dungeon chunk of a recording (chunk 10): the dungeon's values and its window's place
// written and read back, and when the window is made again.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/replay_state_chunks.h"
#include "context/window_states.h"
#include "core/tagged_records.h"

namespace replay_memorial_dungeon_chunk_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Ids passed to Make since the last clear. The tests here share it, so a test clears it right
// before the read whose windows it checks.
std::vector<int> g_made;
void Make(int id) { g_made.push_back(id); }

// Gathers the compared fields into one tuple so that a single EXPECT_EQ covers them. A field left
// out here is not compared between the two contexts.
auto Carried(const CWindowStates& s) {
    return std::tuple(s.m_memorialDunOpen, s.m_memorialState, s.m_memorialCarriedWord,
                      s.m_memorialDungeonName, s.m_memorialQueuePosition, s.m_memorialDestroyTime,
                      s.m_memorialEnterLimit);
}

// Plays the window manager for a context: Own hands over the addresses of x and y and the Make
// callback. The context points into this object, so it must stay where it is until the last read
// or write.
struct Place {
    int32_t x = 0, y = 0;
    void Own(CClientContext& c) {
        c.Owners().memorialDunX = &x;
        c.Owners().memorialDunY = &y;
        c.Owners().makeWindow = Make;
    }
};

TEST(ReplayMemorialDungeonChunk, TheDungeonAndItsWindowComeBack) {
    CClientContext written, read;
    Place writtenPlace{120, 340}, readPlace;
    writtenPlace.Own(written);
    readPlace.Own(read);
    CWindowStates& s = written.WindowStates();
    s.m_memorialDunOpen = 1;
    s.m_memorialState = 2;
    s.m_memorialCarriedWord = 55;
    s.m_memorialDungeonName = "Hollow of Reeds";
    // A negative position, and a limit with its top bit set further down, show that sign and full
    // 32-bit range survive the trip.
    s.m_memorialQueuePosition = -3;
    s.m_memorialDestroyTime = 1700000000;
    s.m_memorialEnterLimit = 0xFFFFFFF0u;
    Bytes chunk, again;
    WriteReplayMemorialDungeon(written, chunk);
    g_made.clear();
    EXPECT_EQ(ReadReplayMemorialDungeon(read, chunk), int32_t(chunk.size()));
    EXPECT_EQ(Carried(read.WindowStates()), Carried(s));
    EXPECT_EQ(std::pair(readPlace.x, readPlace.y), std::pair(120, 340));
    // An open flag of 1 makes window 137 exactly once during the read.
    EXPECT_EQ(g_made, std::vector<int>{137});
    // Writing the read context again must give the same bytes, which also covers record order and
    // lengths that the field comparison cannot see.
    EXPECT_EQ(WriteReplayMemorialDungeon(read, again), chunk);
}

TEST(ReplayMemorialDungeonChunk, WhenTheWindowIsMadeAgain) {
    struct Case {
        const char* name;
        Bytes chunk;
        std::vector<int> wantMade;
        std::string wantName;
    };
    // Builds a chunk without an end record: 6 bytes of tag and length for 5500, then 10 bytes for
    // 5510 with its 4-byte value.
    const auto flag = [](uint32_t value) {
        Bytes out;
        AppendTagged(out, 5500);
        AppendTaggedU32(out, 5510, value);
        return out;
    };
    const auto withEnd = [](Bytes out) {
        AppendTagged(out, 5501);
        return out;
    };
    // The flag is 0 here so that only the name is at stake: of 300 bytes, 259 are kept.
    Bytes longName = flag(0);
    AppendTagged(longName, 5515, Bytes(300, 'r'));
    Bytes noBegin;
    AppendTaggedU32(noBegin, 5510, 1);
    const Case cases[] = {
        {"open, with its end record", withEnd(flag(1)), {137}, "Old"},
        {"open, without an end record", flag(1), {137}, "Old"},
        {"closed", withEnd(flag(0)), {}, "Old"},
        {"a flag other than 1", withEnd(flag(2)), {}, "Old"},
        {"no begin record: nothing", noBegin, {}, "Old"},
        {"a name past its buffer stops at 259 bytes", longName, {}, std::string(259, 'r')},
    };
    for (const Case& c : cases) {
        // A new context per case keeps one case's name or flag from leaking into the next.
        CClientContext context;
        Place place;
        place.Own(context);
        context.WindowStates().m_memorialDungeonName = "Old";
        g_made.clear();
        ReadReplayMemorialDungeon(context, c.chunk);
        EXPECT_EQ(g_made, c.wantMade) << c.name;
        EXPECT_EQ(context.WindowStates().m_memorialDungeonName, c.wantName) << c.name;
    }
}

TEST(ReplayMemorialDungeonChunk, WithoutTheWindowManagerThePlaceIsZero) {
    CClientContext written, read;
    written.WindowStates().m_memorialDunOpen = 1;
    Bytes chunk;
    WriteReplayMemorialDungeon(written, chunk);
    // Skips the 6-byte begin record and the 10-byte flag record, then takes two records of 10
    // bytes. The bytes 0x87 0x15 are tag 0x1587, or 5511, low byte first; the next record is 5512,
    // and both hold 0.
    Bytes place(chunk.begin() + 6 + 10, chunk.begin() + 6 + 10 + 20);
    EXPECT_EQ(place, (Bytes{0x87, 0x15, 4, 0, 0, 0, 0, 0, 0, 0, 0x88, 0x15, 4, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ReadReplayMemorialDungeon(read, chunk), int32_t(chunk.size()));  // nothing to make it with
    EXPECT_EQ(read.WindowStates().m_memorialDunOpen, 1);
}

}  // namespace
}  // namespace replay_memorial_dungeon_chunk_test
