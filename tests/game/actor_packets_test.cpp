// The actor packets: which actor an id names, the moves, cell fixes, actions, turns and placements
// they pass on, and the names they store.
#include <gtest/gtest.h>

#include <string>

#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/player_status.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/handler_context.h"
#include "game/mode_actor_names.h"
#include "game/mode_item_requests.h"
#include "game/mode_state_tables.h"
#include "net/packet_builder.h"
#include "packet_pump.h"
#include "recording_actor.h"
#include "writers/game_packet_writer.h"

namespace game_test {
namespace {

// Feeds actor packets to the packet pump and checks what reaches the actor, the server clock, the
// stored names and the pick-up list. Some packets come from the shared writers and others are laid
// out byte by byte with Fields. A RecordingActor with kActorId stands in the world, and its
// recorded messages show how each handler translated its packet. Ids that the world does not know
// are mixed in to check what still happens without an actor.
constexpr uint32_t kAccountId = 2000001, kActorId = 7001;

// Builds a packet from offset and value pairs, one list per field width. It returns a string so
// that several packets can be joined with + and pumped as one stream, which also checks that each
// is read to its exact length.
std::string Fields(uint16_t id, size_t length, std::initializer_list<std::pair<size_t, uint32_t>> u32s,
                   std::initializer_list<std::pair<size_t, uint16_t>> u16s = {},
                   std::initializer_list<std::pair<size_t, uint8_t>> u8s = {}) {
    PacketBuilder p(id, length);
    for (auto [at, v] : u32s) p.U32(at, v);
    for (auto [at, v] : u16s) p.U16(at, v);
    for (auto [at, v] : u8s) p.U8(at, v);
    const std::vector<uint8_t> bytes = p.Take();
    return std::string(bytes.begin(), bytes.end());
}

class ActorPackets : public PacketPump {
protected:
    void SetUp() override {
        PacketPump::SetUp();
        g_clientContext.PlayerStatus().m_accountId = kAccountId;
        m_actor = AddActor(kActorId);
    }
    // Set anew for each test by SetUp. The world's lists hold the actor, so the test must not
    // delete it.
    RecordingActor* m_actor = nullptr;
};

// The player is found by the account id, not by an actor id in the world's list. An unknown id
// gives null, so a handler has to check before it uses the result.
TEST_F(ActorPackets, TheAccountIdNamesThePlayerAndOtherIdsTheWorldsActors) {
    const HandlerContext ctx = MakeHandlerContext(Game());
    EXPECT_EQ(LookupActor(ctx, kAccountId), Game().GetPlayer());
    EXPECT_EQ(LookupActor(ctx, kActorId), m_actor);
    EXPECT_EQ(LookupActor(ctx, 1), nullptr);
}

// The first walk names an actor that is not in the world, yet the clock jumps from 1000 to about
// 900000. Setting the clock must therefore come before, or apart from, finding the actor.
TEST_F(ActorPackets, AWalkReachesItsActorAndSetsTheClockEvenForAnActorNotInView) {
    CPlayerStatus& status = g_clientContext.PlayerStatus();
    status.SetServerTime(1000);
    Pump(game_packets::ActorMove(12345, 1, 2, 3, 4, 900000));
    EXPECT_NEAR(status.GetServerTime(), 900000u, 1000u)
        << "an estimate behind the server's catches up at once";
    // 1000 and 1023 need ten bits each, so a coordinate cut to eight bits or unpacked with a wrong
    // shift would show. The start time of 2000 lies behind the clock and must still reach the
    // actor unchanged.
    Pump(game_packets::ActorMove(kActorId, 1000, 1, 3, 1023, 2000));
    ASSERT_EQ(m_actor->messages.size(), 1u);
    const MoveRecord& move = m_actor->messages[0].move;
    EXPECT_EQ(m_actor->messages[0].number, 0);
    EXPECT_EQ(move.startTime, 2000u);
    EXPECT_EQ(std::make_pair(move.srcX, move.srcY), std::make_pair(1000, 1));
    EXPECT_EQ(std::make_pair(move.dstX, move.dstY), std::make_pair(3, 1023));
    // The writer is given no position inside the cell, and the record then holds 8 on both axes.
    EXPECT_EQ(std::make_pair(move.subX, move.subY), std::make_pair(8, 8));
    Pump(game_packets::PlayerMove(5, 5, 9, 9, 2000000));
    EXPECT_NEAR(status.GetServerTime(), 2000000u, 1000u) << "the player's walk sets the clock too";
}

// Both packets have the same layout and become message 19; only the fourth value, 0 or 1, tells
// them apart. The third packet names actor 99, which the world lacks, and must pass without
// effect.
TEST_F(ActorPackets, TheTwoCellFixesDifferOnlyInTheirLastValue) {
    Pump(Fields(0x88, 10, {{2, kActorId}}, {{6, 40}, {8, 50}}) +
         Fields(0x8cd, 10, {{2, kActorId}}, {{6, 40}, {8, 50}}) + Fields(0x88, 10, {{2, 99}}, {{6, 1}}));
    ASSERT_EQ(m_actor->messages.size(), 2u);
    EXPECT_EQ(m_actor->messages[0].number, 19);
    EXPECT_EQ(m_actor->messages[0].values, (std::array<intptr_t, 4>{40, 50, 0, 0}));
    EXPECT_EQ(m_actor->messages[1].values, (std::array<intptr_t, 4>{40, 50, 0, 1}));
}

// A damage of -30000 means that there is no action to show, so the first packet sends nothing. -5
// is an ordinary negative value and goes through, which shows that the handler tests for a mark
// and not just for a sign.
TEST_F(ActorPackets, AnActionPassesItsSignedFieldsUnlessItsDamageMarksNone) {
    auto action = [](uint16_t damage) {
        // The 16-bit fields are signed: 0xfffe must arrive as -2 and 0xffff as -1, not as 65534
        // and 65535.
        return Fields(0x8b, 23, {{2, kActorId}, {6, 8002}, {10, 123456}},
                      {{14, 0xfffe}, {16, 3}, {18, damage}, {20, 0xffff}}, {{22, 10}});
    };
    Pump(action(static_cast<uint16_t>(-30000)) + action(static_cast<uint16_t>(-5)));
    ASSERT_EQ(m_actor->messages.size(), 1u);
    const AttackRecord& r = m_actor->messages[0].action;
    EXPECT_EQ(m_actor->messages[0].number, 11);
    EXPECT_EQ(r.damage, -5);
    EXPECT_EQ(r.secondDamage, 0);
    EXPECT_EQ(r.attackType, 10);
    EXPECT_EQ(r.targetId, 8002);
    EXPECT_EQ(r.unused, 123456);
    EXPECT_EQ(r.hitCount, -1);
    EXPECT_EQ(std::make_pair(r.valueA, r.valueB), std::make_pair(-2, 3));
    // The fields above fill all 23 bytes, so these two times are not in the packet: the handler
    // supplies 432 and 288 itself.
    EXPECT_EQ(std::make_pair(r.attackSpeed, r.hitMotionTime), std::make_pair(432, 288));
    EXPECT_EQ(r.critical, 0);
}

// The angle is 180 plus 45 for each step of the body direction: 4 gives 360 and 7 gives 495. It is
// not brought back below 360. The head direction is signed, so 0xffff arrives as -1.
TEST_F(ActorPackets, ATurnSetsTheBodyAngleAndSendsTheHeadDirection) {
    for (auto [body, angle] : {std::pair{0, 180.0f}, std::pair{4, 360.0f}, std::pair{7, 495.0f}}) {
        m_actor->messages.clear();
        Pump(Fields(0x9c, 9, {{2, kActorId}}, {{6, 0xffff}}, {{8, static_cast<uint8_t>(body)}}));
        EXPECT_EQ(m_actor->m_angle, angle) << body;
        ASSERT_EQ(m_actor->messages.size(), 1u);
        EXPECT_EQ(m_actor->messages[0].number, 100);
        EXPECT_EQ(m_actor->messages[0].values[0], -1);
    }
}

// The position is written straight into the actor and no message is sent, so the actor does not
// walk there. The height has to be looked up after x and z are known.
TEST_F(ActorPackets, APlacementPutsTheActorOnTheCellsCentreAtGroundHeight) {
    Pump(Fields(0x1ff, 10, {{2, kActorId}}, {{6, 12}, {8, 7}}));
    float x = 0, z = 0;
    Game().CellToWorld(12, 7, x, z);
    EXPECT_EQ(m_actor->m_pos.x, x);
    EXPECT_EQ(m_actor->m_pos.z, z);
    EXPECT_EQ(m_actor->m_pos.y, Game().GetGroundHeight(x, z));
    EXPECT_TRUE(m_actor->messages.empty());
}

// No item 555 is put into the world, so the request must be removed by its id alone, before or
// without finding the item.
TEST_F(ActorPackets, AGoneItemLeavesThePickUpListEvenWhenTheWorldNoLongerHasIt) {
    AddPickRequest(Game(), 555);
    Pump(Fields(0xa1, 6, {{2, 555}}));
    EXPECT_TRUE(Game().Items().m_pickRequests.empty());
}

// The short packet replaces only the first of the four texts, and for an id without a record it
// makes one with the rest empty. A reply also erases the request time; left behind, it would hold
// back the next request until the wait was over.
TEST_F(ActorPackets, ANameKeepsTheOtherTextsAndAllowsANewRequestAtOnce) {
    Game().Names().m_nameRequestTimes[kActorId] = testing_support::StageClock::now;
    Pump(game_packets::ActorNameFull(kActorId, "Full", "Party", "Guild", "Rank") +
         game_packets::ActorName(0x95, kActorId, "Renamed") + game_packets::ActorName(0x95, 31, "Unasked"));
    EXPECT_EQ(Game().GetActorName(kActorId), "Renamed");
    EXPECT_EQ(Game().Names().m_nameRecords[kActorId],
              (std::array<std::string, 4>{"Renamed", "Party", "Guild", "Rank"}));
    EXPECT_EQ(Game().Names().m_nameRecords[31], (std::array<std::string, 4>{"Unasked", "", "", ""}));
    EXPECT_FALSE(Game().Names().m_nameRequestTimes.contains(kActorId));

    // Member names have their own name and time maps, so a reply has to clear the time in the map
    // of its own kind.
    Game().Names().m_memberNameRequestTimes[77] = testing_support::StageClock::now;
    Pump(game_packets::ActorName(0x194, 77, "Member"));
    EXPECT_EQ(Game().Names().m_memberNames[77], "Member");
    EXPECT_FALSE(Game().Names().m_memberNameRequestTimes.contains(77));
}

// The pet takes its name from packet 0x95 alone. The name with %d has to be stored as it came;
// used as a format string, it would be changed or read a value that was never passed.
TEST_F(ActorPackets, OnlyTheShortNamePacketRenamesThePet) {
    CCompanions& companions = g_clientContext.Companions();
    companions.m_petActorId = static_cast<int>(kActorId);
    companions.m_petName = "Old";
    Pump(game_packets::ActorNameFull(kActorId, "Full", "", "", ""));
    EXPECT_EQ(companions.m_petName, "Old");
    Pump(game_packets::ActorName(0x95, kActorId, "Pet %d"));
    EXPECT_EQ(companions.m_petName, "Pet %d");
}

// The name fills all 24 bytes, so no zero ends it. The next packet follows directly in the stream,
// and a read that went on to the first zero would take in its bytes.
TEST_F(ActorPackets, ANameFieldWithoutItsZeroStopsAtTheFieldsEnd) {
    Pump(game_packets::ActorName(0x95, kActorId, std::string(24, 'n')) +
         game_packets::ActorName(0x95, 8, "next"));
    EXPECT_EQ(Game().GetActorName(kActorId), std::string(24, 'n'));
    EXPECT_EQ(Game().GetActorName(8), "next");
}

}  // namespace
}  // namespace game_test
