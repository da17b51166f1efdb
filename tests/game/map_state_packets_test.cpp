// The map state packets: property bits and the one answer, map kinds and their combat flags, the
// bounded cell write, ranks on ranked maps and the server's music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/game_option_flags.h"
#include "context/map_properties.h"
#include "context/map_property_mgr.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "game/mode_music.h"
#include "game/screen_counters.h"
#include "recording_actor.h"
#include "res/altitude_res.h"
#include "support/recording_player.h"
#include "world/world.h"
#include "writers/chat_packet_writer.h"

namespace game_test::map_state {
namespace {

using chat_packets::Fixed;
using testing_support::ActorMessage;

// Pumps raw map packets into a game with a recording stage and checks the state they change: map
// properties, four combat flags, grid cells, rank counters and pending music. The combat flags
// link several of these, since property and kind packets raise them and rank packets are ignored
// until the map counts as ranked. Flags stay raised between packets, so tests that send several
// kinds must zero them in between.
constexpr uint16_t kMapKey = 77;
constexpr uint32_t kOtherId = 4100;

// Builds a rank packet of 14 bytes; each triple is an offset, a width and a value, with the id at
// 2, the rank at 6 and the points at 10.
std::string Rank(uint32_t id, int32_t rank, int32_t points = 900) {
    return Fixed(0x19a, 14, {{2, 4, id}, {6, 4, uint32_t(rank)}, {10, 4, uint32_t(points)}});
}

class MapState : public ChatPump {
protected:
    void SetUp() override {
        ChatPump::SetUp();
        // The property manager is created after the base fixture and destroyed before it, so it
        // lives entirely within the game's lifetime.
        CMapPropertyMgr::CreateInstance();
    }
    void TearDown() override {
        CMapPropertyMgr::DestroyInstance();
        ChatPump::TearDown();
    }
    int Property(int id) { return CMapPropertyMgr::GetInstance()->GetProperty(kMapKey, id); }
    int32_t* CombatFlags() { return Game().m_world->m_mapFlags; }
    // Copies the four flags, so a result can be compared as a whole and does not change with later
    // packets.
    std::vector<int32_t> Flags() { return {CombatFlags(), CombatFlags() + 4}; }
};

TEST_F(MapState, PropertyBitsSetElevenPropertiesAndAnswerOnce) {
    // Drops whatever was sent during set-up, so that the id list below holds only the answer to
    // this packet.
    m_packets->Clear();
    // 0x7FF sets the low eleven bits, one for each property id checked in the loop below.
    Pump(Fixed(0x99b, 8, {{2, 2, kMapKey}, {4, 4, 0x7FF}}));
    for (int id : {7, 8, 9, 15, 16, 17, 18, 19, 20, 40, 41}) EXPECT_EQ(Property(id), 1) << id;
    EXPECT_EQ(Property(21), 0);
    EXPECT_EQ(m_packets->Ids(), std::vector<uint16_t>{0x447});
    EXPECT_EQ(g_clientContext.MapProperties().m_mapType, kMapKey);
    EXPECT_EQ(g_clientContext.GameOptionFlags().m_isMinEffect, 1);
    EXPECT_EQ(Flags(), (std::vector<int32_t>{0, 1, 0, 1}));
    EXPECT_EQ(Texts(), std::vector<std::string>{GetMsgStr(1772)});

    // Bits clear the properties of the key; flags once raised stay until the next map.
    Lines().clear();
    Pump(Fixed(0x99b, 8, {{2, 2, kMapKey}, {4, 4, 0}}));
    EXPECT_EQ(Property(9), 0);
    EXPECT_EQ(g_clientContext.GameOptionFlags().m_isMinEffect, 0);
    EXPECT_EQ(Flags(), (std::vector<int32_t>{0, 1, 0, 1}));
    EXPECT_TRUE(Lines().empty());
}

TEST_F(MapState, MapKindsRaiseTheirCombatFlags) {
    struct Case {
        uint16_t id, kind;
        std::vector<int32_t> flags;
        uint8_t minEffect;
    };
    // The two packet ids number their kinds separately: kind 3 raises flag 1 under 0x199 but
    // nothing under 0x1d6.
    const Case cases[] = {
        {0x199, 1, {1, 0, 0, 0}, 0},  {0x199, 2, {0, 0, 1, 0}, 0},  {0x199, 3, {0, 1, 0, 0}, 1},
        {0x199, 4, {0, 0, 0, 0}, 0},  {0x1d6, 6, {1, 0, 0, 0}, 0},  {0x1d6, 18, {0, 1, 0, 0}, 1},
        {0x1d6, 19, {1, 0, 0, 1}, 0}, {0x1d6, 12, {0, 0, 0, 0}, 0}, {0x1d6, 3, {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.id << std::dec << " kind " << c.kind);
        // Without this reset a flag raised by one case would still be up in the next, since kinds
        // such as 4 and 12 raise none themselves.
        std::fill_n(CombatFlags(), 4, 0);
        g_clientContext.GameOptionFlags().m_isMinEffect = 0;
        Pump(Fixed(c.id, 4, {{2, 2, c.kind}}));
        EXPECT_EQ(Flags(), c.flags);
        EXPECT_EQ(g_clientContext.GameOptionFlags().m_isMinEffect, c.minEffect);
    }
    // The lines are not cleared between cases, so all nine together produce just this one.
    EXPECT_EQ(Texts(), std::vector<std::string>{GetMsgStr(855)});
    // A map whose property 9 is set fights like kind 18 whatever its kind.
    CMapPropertyMgr::GetInstance()->SetProperty(3, 9, 1);
    std::fill_n(CombatFlags(), 4, 0);
    // The property was set under key 3, the same number this packet sends as its kind. The same
    // packet raised no flag in the table above.
    Pump(Fixed(0x1d6, 4, {{2, 2, 3}}));
    EXPECT_EQ(Flags(), (std::vector<int32_t>{0, 1, 0, 0}));
}

TEST_F(MapState, CellTypesChangeOnlyInsideTheGrid) {
    C3dAttr& grid = m_stage->Grid();
    auto cell = [](uint16_t x, uint16_t y, uint16_t type) {
        return Fixed(0x192, 24, {{2, 2, x}, {4, 2, y}, {6, 2, type}});
    };
    // Only the first write is inside, at the far corner of a 40 by 30 grid. The others step just
    // past each edge, and 0xFFFF would turn into -1 if it were read as a signed 16-bit value.
    Pump(cell(39, 29, 5) + cell(40, 0, 5) + cell(0, 30, 5) + cell(0xFFFF, 0xFFFF, 5));
    EXPECT_EQ(grid.GetCell(39, 29)->type, 5);
    EXPECT_EQ(grid.GetCell(0, 0)->type, 0);
    EXPECT_EQ(grid.GetCell(39, 0)->type, 0);
}

TEST_F(MapState, PlayerRankLinesAndEffects) {
    testing_support::RecordingPlayer& player = testing_support::PutRecordingPlayer(Game(), 5, 5);
    // Starts the counter at a rank worse than 8, so the first accepted rank counts as a climb.
    player.m_counterValue = 12;
    Pump(Rank(kAccountId, 8));
    EXPECT_TRUE(Lines().empty()) << "only ranked maps show ranks";
    // Raising flag 0 by hand is enough to make the map ranked.
    CombatFlags()[0] = 1;
    Pump(Rank(kAccountId, 8) + Rank(kAccountId, 7));
    // Going from 12 to 8 writes a line, but going on from 8 to 7 does not, so the line marks a
    // crossing and not every better rank.
    EXPECT_EQ(Texts(), std::vector<std::string>{FormatMsgText(GetMsgStr(582), {kOwnName, 8})});
    EXPECT_EQ(player.m_counterValue, 7);
    EXPECT_EQ(player.m_counterKind, 900);
    // Each accepted rank sends 114 with the points and the rank, then 109 with effect 159. The
    // packet sent before the map was ranked left no messages.
    EXPECT_EQ(player.received,
              (std::vector<ActorMessage>{{114, 900, 8}, {109, 159, 0}, {114, 900, 7}, {109, 159, 0}}));
    EXPECT_EQ(player.m_effectList.size(), 3u);  // its marker and a rank effect each time

    Pump(Rank(kAccountId, 11));
    EXPECT_EQ(Texts().back(), FormatMsgText(GetMsgStr(583), {kOwnName, 11}));
    // Falling from 7 to 11 writes the other line and adds no effect, so the count stays at three.
    EXPECT_EQ(player.m_effectList.size(), 3u);

    Pump(Rank(kAccountId, 1));
    EXPECT_EQ(g_clientContext.PlayerStatus().m_firstRankTime, kNow);
    // Rank 1 stamps the current time, and leaving it for rank 2 sets the stamp back to 0.
    Pump(Rank(kAccountId, 2));
    EXPECT_EQ(g_clientContext.PlayerStatus().m_firstRankTime, 0u);
}

// The rank rule of a map's properties shows the rank counters; a map without it hides them again.
TEST_F(MapState, TheRankRuleShowsTheRankCounters) {
    EXPECT_FALSE(RankCountersShown(Game()));
    Pump(Fixed(0x99b, 8, {{2, 2, kMapKey}, {4, 4, 0x20}}));
    EXPECT_TRUE(RankCountersShown(Game()));
    // 0x7DF is 0x7FF without 0x20, so every other property bit is set and the counters still hide.
    Pump(Fixed(0x99b, 8, {{2, 2, kMapKey + 1}, {4, 4, 0x7DF}}));
    EXPECT_FALSE(RankCountersShown(Game()));
}

TEST_F(MapState, OthersRanksSkipHiddenActors) {
    // A map rule flag makes the map ranked here; the test raises no combat flag itself.
    g_clientContext.MapProperties().m_mapRuleFlags[1] = 1;
    RecordingActor* other = AddActor(kOtherId);
    Pump(Rank(kOtherId, 11) + Rank(kOtherId, 3));
    EXPECT_EQ(other->Numbers(), (std::vector<int32_t>{114, 109, 114, 109}));
    // Both ranks send their messages, but only rank 3 adds an effect; rank 11 adds none.
    ASSERT_EQ(other->m_effectList.size(), 1u);
    EXPECT_EQ(other->m_effectList[0].effectId, 159);
    other->messages.clear();
    // Bit 6 of the effect state hides the actor, and a rank that was shown before now sends it
    // nothing.
    other->m_effectState = 1 << 6;
    Pump(Rank(kOtherId, 3));
    EXPECT_TRUE(other->messages.empty());
}

TEST_F(MapState, MusicNeedsTheOptionAndAPlainName) {
    auto music = [](const std::string& name) { return chat_packets::Named(Fixed(0x7fe, 26), 2, name); };
    g_clientContext.GameOptionFlags().m_isBgmOn = 0;
    Pump(music("harbour_song"));
    EXPECT_EQ(Game().Music().m_bgmChangePending, 0);
    g_clientContext.GameOptionFlags().m_isBgmOn = 1;
    // Names with a path separator are refused. These come before the accepted name because a
    // change already pending would hide a wrongly accepted one.
    Pump(music("..\\..\\secret") + music("sub/song") + music(""));
    EXPECT_EQ(Game().Music().m_bgmChangePending, 0);
    Pump(music("harbour_song"));
    EXPECT_EQ(Game().Music().m_bgmChangePending, 1);
}

}  // namespace
}  // namespace game_test::map_state
