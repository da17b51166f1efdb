// The game mode's replay state chunks: packet images byte-exact against hand-built packets, the
// other records written and read back, and hostile chunks read no further than they hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/actor_states.h"
#include "actor/ground_objects.h"
#include "actor/status_restore.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "context/resource_names.h"
#include "game/mode_actor_names.h"
#include "game/mode_menus_and_talk.h"
#include "game/packed_cells.h"
#include "game/replay_chunks.h"
#include "game/replay_state_steps.h"
#include "packet_pump.h"
#include "recording_actor.h"
#include "support/test_env.h"
#include "ui/windows/status/cooltimer_mgr.h"
#include "world/world.h"
#include "writers/actor_appearance_writer.h"

namespace game_test {
namespace {

using StateBytes = std::vector<uint8_t>;

StateBytes StateBytesOf(const std::string& text) { return StateBytes(text.begin(), text.end()); }

// A chunk of the records between its start and end tags.
StateBytes StateChunk(uint16_t start, uint16_t end,
                      const std::vector<std::pair<uint16_t, StateBytes>>& records) {
    // A tag without a payload is appended for the start and the end, so an empty list gives a
    // chunk of just those two.
    StateBytes out;
    AppendTagged(out, start);
    for (const auto& [tag, payload] : records) AppendTagged(out, tag, payload);
    AppendTagged(out, end);
    return out;
}

// The payloads of the records of a tag.
std::vector<StateBytes> StateRecords(const StateBytes& chunk, uint16_t tag) {
    // Walks the records in order until Next reports no more and copies each matching payload out,
    // so the result doesn't depend on the chunk staying alive.
    std::vector<StateBytes> found;
    TaggedRecordReader reader(chunk);
    for (TaggedRecord r; reader.Next(r);)
        if (r.tag == tag) found.emplace_back(r.payload.begin(), r.payload.end());
    return found;
}

// Monster and ValuesOf are a pair: one sets an actor's fields, the other gives the values the
// announcing packet should carry for it. A value changed on one side must be changed on the other,
// or the byte comparison fails.
class ReplayStateTest : public PacketPump {
protected:
    RecordingActor& Monster(uint32_t id) {
        RecordingActor& actor = *AddActor(id);
        actor.m_actorKind = 5;
        actor.m_moveSpeed = 150;
        actor.m_bodyState = 2;
        actor.m_healthState = 3;
        actor.m_effectState = 0;
        actor.m_job = 1002;
        actor.m_objectType = 7;
        actor.m_usePaletteName = 4;
        actor.m_guildId = 12;
        actor.m_emblemVersion = 3;
        actor.m_stateValue = 9;
        actor.m_sex = 1;
        actor.m_cellX = 20;
        actor.m_cellY = 21;
        actor.m_areaWidth = 2;
        actor.m_areaHeight = 3;
        actor.m_level = 44;
        actor.m_fontKind = 2;
        // The name goes into the mode's name table under the id, not into the actor.
        Game().Names().m_actorNames[id] = "Pell";
        return actor;
    }
    // Cells, sizes, posture and move time are left out here, because they differ between a
    // standing and a walking actor and each test sets them itself.
    static game_packets::Appearance ValuesOf(uint32_t id) {
        game_packets::Appearance v;
        v.type = 5;
        v.actorId = id;
        v.speed = 150;
        v.body = 2;
        v.health = 3;
        v.job = 1002;
        v.hair = 7;
        v.bodyPalette = 4;
        v.guild = 12;
        v.emblem = 3;
        v.stance = 1;
        v.sex = 1;
        v.level = 44;
        v.textStyle = 2;
        v.name = "Pell";
        return v;
    }
};

TEST_F(ReplayStateTest, ActorImagesMatchTheAnnouncingPackets) {
    RecordingActor& standing = Monster(7001);
    standing.m_angle = 45.0f;  // direction (45 + 180) / 45 = 5
    // The sitting state is what the expected posture of 2 below stands for.
    standing.m_state = kStateSit;
    game_packets::Appearance v = ValuesOf(7001);
    PackCellDir(20, 21, 5, v.cells);
    v.xSize = 2;
    v.ySize = 3;
    v.posture = 2;
    StateBytes image;
    BuildActorEntryPacket(Game(), standing, image);
    EXPECT_EQ(image, StateBytesOf(game_packets::ActorAppearance(0x857, v)));

    RecordingActor& walking = Monster(7002);
    // The walk state selects the moving layout, 0x856, where the sitting actor got 0x857.
    walking.m_state = kStateWalk;
    walking.m_moveStartTime = 5000;
    walking.m_areaWidth = walking.m_areaHeight = 0;  // the hand-built moving packet has no sizes
    v = ValuesOf(7002);
    v.moveTime = 5000;
    int32_t cellX = 0, subX = 0, cellY = 0, subY = 0;
    SplitCellPosition(20.0f, cellX, subX);
    SplitCellPosition(21.0f, cellY, subY);
    // The expected move is packed with the same helpers from cell 20, 21 for both ends. This
    // checks which values the writer hands over, not the packing itself.
    PackMoveData(cellX, cellY, 20, 21, subX, subY, v.cells);
    BuildActorEntryPacket(Game(), walking, image);
    EXPECT_EQ(image, StateBytesOf(game_packets::ActorAppearance(0x856, v)));

    StateBytes chunk;
    // One call writes both actors into the same chunk, each under the tag that fits its state.
    WriteReplayActors(Game(), chunk);
    EXPECT_EQ(StateRecords(chunk, kReplayStandingImage).size(), 1u);
    EXPECT_EQ(StateRecords(chunk, kReplayMovingImage).size(), 1u);
}

TEST_F(ReplayStateTest, ActorChunkReadsWholeImagesOnly) {
    const std::string whole = game_packets::ActorAppearance(0x857, ValuesOf(7100));
    // Other actors' images, one cut short (its length word still claims the whole), one under the
    // moving image's tag.
    const std::string shortImage = game_packets::ActorAppearance(0x857, ValuesOf(7101)).substr(0, 40);
    const std::string misTagged = game_packets::ActorAppearance(0x857, ValuesOf(7102));
    // The count is taken before reading, since the world may already hold actors; the test looks
    // at the growth.
    const size_t actors = Game().m_world->m_actors.size();
    // The good image comes last on purpose: it is reached only if the two bad records before it
    // are skipped instead of ending the reading.
    StateBytes chunk = StateChunk(kReplayActorsStart, kReplayActorsEnd,
                                  {{kReplayStandingImage, StateBytesOf(shortImage)},
                                   {kReplayMovingImage, StateBytesOf(misTagged)},
                                   {kReplayStandingImage, StateBytesOf(whole)}});
    // The return value is the number of bytes taken, here the whole chunk even though two records
    // were refused.
    EXPECT_EQ(ReadReplayActors(Game(), chunk), static_cast<int32_t>(chunk.size()));
    EXPECT_EQ(Game().m_world->m_actors.size(), actors + 1);

    // A record whose length runs past the chunk ends the reading: the whole chunk is taken.
    StateBytes damaged;
    // The record is built by hand as a 16-bit tag, a 32-bit length and the payload. The length
    // says 5000 but 10 bytes follow.
    AppendTagged(damaged, kReplayActorsStart);
    AppendU16(damaged, kReplayStandingImage);
    AppendU32(damaged, 5000);
    damaged.resize(damaged.size() + 10, 0);
    EXPECT_EQ(ReadReplayActors(Game(), damaged), static_cast<int32_t>(damaged.size()));
    // Without the expected start tag the answer is -1, whether the input is empty or is a chunk of
    // another sort.
    EXPECT_EQ(ReadReplayActors(Game(), {}), -1);
    EXPECT_EQ(ReadReplayActors(Game(), StateChunk(kReplayItemsStart, kReplayItemsEnd, {})), -1);
}

TEST_F(ReplayStateTest, GroundItemAmountComesFromTheShownName) {
    auto* item = new CItem;
    item->m_groundId = 900;
    item->m_itemId = 512;
    item->m_identified = 1;
    // No amount is set on the item, so the 3 in the image can only have been read out of this
    // label.
    item->m_label = "Pebble 3 ea";
    // The item is entered in both lists, and the test doesn't delete it afterwards.
    Game().m_world->m_ownedObjects.push_back(item);
    Game().m_world->m_items.push_back(item);
    StateBytes chunk;
    WriteReplayItems(Game(), chunk);
    const std::vector<StateBytes> images = StateRecords(chunk, kReplayGroundItemImage);
    ASSERT_EQ(images.size(), 1u);
    ASSERT_EQ(images[0].size(), 17u);
    // Amount and item id are little-endian words at offsets 13 and 6; the shift binds tighter than
    // the or, so no brackets are needed.
    EXPECT_EQ(images[0][13] | images[0][14] << 8, 3);
    EXPECT_EQ(images[0][6] | images[0][7] << 8, 512);
}

TEST_F(ReplayStateTest, StateIconsGetClocksOnlyWithATimeLimit) {
    testing_support::StageClock::now = 1000;
    auto& icons = g_clientContext.PlayerStatus().m_activeStatuses;
    // Entry 40 has a large second value but a zero fourth one, and 42 has both. Only 42 gets a
    // clock below, so a large second value alone isn't enough.
    icons = {{40, 999999, 1, 0, 0}, {41, 0, 1, 0, 0}, {42, 61000, 1, 90000, 10000}};
    StateBytes chunk;
    WriteReplayStateIcons(Game(), chunk);
    const std::vector<StateBytes> entries = StateRecords(chunk, kReplayIconEntry);
    ASSERT_EQ(entries.size(), 3u);
    // With the clock at 1000, 61000 leaves 60000 ms. That fits in 16 bits, so reading the two low
    // bytes is enough.
    EXPECT_EQ(entries[2][4] | entries[2][5] << 8, 60000);  // the remaining time

    icons.clear();
    // A newly created manager holds no clocks from earlier, so those found after the reading come
    // from the chunk.
    CCooltimerMgr::DestroyInstance();
    ASSERT_TRUE(CCooltimerMgr::CreateInstance());
    g_statusRestoreCount = 0;
    EXPECT_EQ(ReadReplayStateIcons(Game(), chunk), static_cast<int32_t>(chunk.size()));
    ASSERT_EQ(icons.size(), 3u);
    CCooltimerMgr& clocks = *CCooltimerMgr::GetInstance();
    EXPECT_EQ(clocks.FindClock(40), nullptr);
    EXPECT_EQ(clocks.FindClock(41), nullptr);
    ASSERT_NE(clocks.FindClock(42), nullptr);
    EXPECT_EQ(clocks.FindClock(42)->m_total, 90000u);
    // The numbers fit together through the icon's last value, 10000: the start is the remaining
    // 60000 less 10000, the offset is the total 90000 less 10000.
    EXPECT_EQ(clocks.FindClock(42)->m_start, 50000u);
    EXPECT_EQ(clocks.FindClock(42)->m_offset, 80000u);
    EXPECT_EQ(g_statusRestoreCount, 2);
}

TEST_F(ReplayStateTest, ModeFlagsRoundTrip) {
    Game().Menus().m_uiBusyA = 1;
    StateBytes chunk;
    WriteReplayModeFlags(Game(), chunk);
    // The flag is put back to 0 between writing and reading, so the 1 seen at the end must come
    // from the chunk.
    Game().Menus().m_uiBusyA = 0;
    EXPECT_EQ(ReadReplayModeFlags(Game(), chunk), static_cast<int32_t>(chunk.size()));
    EXPECT_EQ(Game().Menus().m_uiBusyA, 1);
}

}  // namespace
}  // namespace game_test
