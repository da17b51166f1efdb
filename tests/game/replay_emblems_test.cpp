// The replay's emblem chunk: one file per name, name records round trip, and only bare emblem names
// from a file are written into the cache.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/resource_names.h"
#include "game/mode_actor_names.h"
#include "game/replay_chunks.h"
#include "game/replay_state_steps.h"
#include "packet_pump.h"
#include "platform/fs.h"
#include "recording_actor.h"
#include "support/test_env.h"

namespace game_test {
namespace {

using EmblemBytes = std::vector<uint8_t>;

// Walks the chunk record by record from its start and adds one for each record whose tag matches.
size_t CountEmblemTag(const EmblemBytes& chunk, uint16_t tag) {
    size_t n = 0;
    TaggedRecordReader reader(chunk);
    for (TaggedRecord r; reader.Next(r);) n += r.tag == tag;
    return n;
}

// Builds an emblem file record's body: a four-byte name length, the name, then the content. The
// content has no length of its own and runs to the record's end, so "a_1_2.bmp" with "BAD" takes 4
// + 9 + 3 = 16 bytes.
EmblemBytes ReplayEmblemBlob(const std::string& name, const std::string& content) {
    EmblemBytes blob;
    AppendU32(blob, static_cast<uint32_t>(name.size()));
    blob.insert(blob.end(), name.begin(), name.end());
    blob.insert(blob.end(), content.begin(), content.end());
    return blob;
}

// Frames one hand-made blob between the start and end records, so a test can feed the reader
// bodies of its own choosing.
EmblemBytes ReplayEmblemChunk(const EmblemBytes& blob) {
    EmblemBytes chunk;
    AppendTagged(chunk, kReplayEmblemsStart);
    AppendTagged(chunk, kReplayEmblemFile, blob);
    AppendTagged(chunk, kReplayEmblemsEnd);
    return chunk;
}

using ReplayEmblemsTest = PacketPump;

TEST_F(ReplayEmblemsTest, TwoActorsOfOneGuildStoreOneEmblem) {
    const std::string name = g_clientContext.ResourceNames().MakeEmblemFileName(31, 2);
    testing_support::WriteFile("_tmpEmblem/" + name, "EMBLEM");
    // The same guild and version give both actors the same emblem file name, hence one file record
    // for the two.
    for (uint32_t id : {7001u, 7002u}) {
        RecordingActor& actor = *AddActor(id);
        actor.m_guildId = 31;
        actor.m_emblemVersion = 2;
    }
    Game().Names().m_nameRecords[7001] = {"Tess", "Band", "", "Chief"};
    EmblemBytes chunk;
    WriteReplayEmblems(Game(), chunk);
    EXPECT_EQ(CountEmblemTag(chunk, kReplayEmblemFile), 1u);

    // Played back into an empty cache: the file comes back and so do the name records.
    platform::fs::RemoveFile("_tmpEmblem/" + name);
    // With both the file and the records gone, what is found below can only have come from the
    // chunk.
    Game().Names().m_nameRecords.clear();
    // The result is the number of bytes consumed, here the whole chunk.
    EXPECT_EQ(ReadReplayEmblems(Game(), chunk), static_cast<int32_t>(chunk.size()));
    EXPECT_EQ(testing_support::ReadFile("_tmpEmblem/" + name), "EMBLEM");
    const std::array<std::string, 4> expected{"Tess", "Band", "", "Chief"};
    EXPECT_EQ(Game().Names().m_nameRecords[7001], expected);
}

TEST_F(ReplayEmblemsTest, PlaybackWritesOnlyNewBareNames) {
    const std::string name = g_clientContext.ResourceNames().MakeEmblemFileName(31, 2);
    // An emblem already in the cache wins over the one in the replay.
    testing_support::WriteFile("_tmpEmblem/" + name, "KEPT");
    ReadReplayEmblems(Game(), ReplayEmblemChunk(ReplayEmblemBlob(name, "NEW")));
    EXPECT_EQ(testing_support::ReadFile("_tmpEmblem/" + name), "KEPT");

    // The first three names contain a path separator, the fourth has another extension, and the
    // last has a letter where a number belongs.
    for (const char* hostile : {"..\\x.ebm", "..\\a_1_2.ebm", "sub\\a_1_2.ebm", "a_1_2.bmp", "a_x_2.ebm"}) {
        ReadReplayEmblems(Game(), ReplayEmblemChunk(ReplayEmblemBlob(hostile, "BAD")));
        EXPECT_FALSE(platform::fs::Exists(std::string("_tmpEmblem\\") + hostile)) << hostile;
    }
    // Where "..\\x.ebm" would land when resolved from the cache folder.
    EXPECT_FALSE(platform::fs::Exists("x.ebm"));
    // A name length past its record drops the blob.
    EmblemBytes blob = ReplayEmblemBlob("g_1_2.ebm", "");
    // The length's low byte goes from 9 to 200, while only the nine bytes of the name follow it.
    blob[0] = 200;
    ReadReplayEmblems(Game(), ReplayEmblemChunk(blob));
    EXPECT_FALSE(platform::fs::Exists("_tmpEmblem/g_1_2.ebm"));
}

// The blob is rejected as a whole: entry 9 is complete but is not stored, and the record already
// held for 5 stays.
TEST_F(ReplayEmblemsTest, NameRecordsRunningPastTheirBlobAreDropped) {
    Game().Names().m_nameRecords[5] = {"Kept", "", "", ""};
    EmblemBytes blob;
    AppendU32(blob, 2);  // two entries promised, one given
    AppendU32(blob, 9);
    for (int i = 0; i < 4; ++i) AppendU32(blob, 0);
    ReadNameRecords(Game(), blob);
    EXPECT_EQ(Game().Names().m_nameRecords.count(5), 1u);
    EXPECT_EQ(Game().Names().m_nameRecords.count(9), 0u);
}

}  // namespace
}  // namespace game_test
