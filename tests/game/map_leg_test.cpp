// The game mode's first requests as the scripted map server reads them off the wire, their ids
// scrambled by the map server's seed: the map's readiness, then the keep-alive the map settings force,
// then the item, skill, party and walk requests a test sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/mode_msgs.h"
#include "core/packet_id_generator.h"
#include "game/packed_cells.h"
#include "net/connection.h"
#include "net/net_settings.h"
#include "net/packet_builder.h"
#include "net/packet_framing.h"
#include "net/packet_length_table.h"
#include "support/fresh_state.h"
#include "support/game_stage.h"
#include "support/scripted_peer.h"
#include "writers/login_packet_writer.h"
#include "writers/login_server_script.h"

namespace {

class MapLeg : public testing_support::FreshStateTest {
protected:
    // Connected to the peer, ids scrambled by the map server's seed.
    void Connect(const testing_support::ScriptedPeer& peer) {
        const ServerAddress address = peer.Address();
        ASSERT_TRUE(GetConnection()->Connect(&address));
        const PacketIdSeed seed = GetMapServerSeed();
        GetPacketIdGenerator()->Init(seed.state, seed.multiplier, seed.increment);
    }
    void TearDown() override {
        GetConnection()->Disconnect();
        GetConnection()->ResetQueues();
        FreshStateTest::TearDown();
    }
};

// The ids the map leg takes from the bytes the client sent.
std::vector<uint16_t> MapLegIds(const std::string& received) {
    LoginServerScript script(LoginServerScript::Leg::Map, {});
    script.Feed(received);
    std::vector<uint16_t> ids;
    for (const std::string& packet : script.Packets()) ids.push_back(GetPacketId(packet.data()));
    return ids;
}

TEST_F(MapLeg, TheMapServerSeesTheMapReadinessThenTheForcedKeepAlive) {
    testing_support::ScriptedPeer peer(
        {testing_support::ScriptedPeer::Serve([](std::string_view) { return ""; })});
    CQelConnection& connection = *GetConnection();
    ASSERT_NO_FATAL_FAILURE(Connect(peer));
    {
        testing_support::GameStage stage;
        ASSERT_NO_FATAL_FAILURE(stage.Enter());
    }
    std::vector<uint16_t> ids;
    ASSERT_TRUE(testing_support::PollUntil(connection, [&] {
        ids = MapLegIds(peer.Received());
        return ids.size() >= 2;
    })) << ids.size();
    EXPECT_EQ(ids[0], 0x007D);
    EXPECT_EQ(ids[1], 0x035F);
}

TEST_F(MapLeg, ItemSkillPartyAndWalkRequestsReachTheMapServerWithTheirLengths) {
    testing_support::ScriptedPeer peer(
        {testing_support::ScriptedPeer::Serve([](std::string_view) { return ""; })});
    CQelConnection& connection = *GetConnection();
    ASSERT_NO_FATAL_FAILURE(Connect(peer));
    testing_support::GameStage stage;
    ASSERT_NO_FATAL_FAILURE(stage.Enter());
    testing_support::StageClock::now += 5000;
    stage.game.SendMsg(mode_msgs::kWearAmmunition, 3, 0x10, 0, 0);
    stage.game.SendMsg(mode_msgs::kUseSkillOnActor, 28, 0x77, 2, 0);
    stage.game.SendText(mode_msgs::kPartyInvite, "Quillon", 0, 0, 0);
    stage.game.SendMsg(mode_msgs::kWalkRequest, 61, 47, 0, 0);
    const std::pair<uint16_t, size_t> expected[] = {{0x0998, 8}, {0x083C, 10}, {0x0870, 26}, {0x0437, 5}};
    // The requests reach the peer in order, after the map's own; the bytes may come in more than one go.
    std::vector<std::string> packets;
    size_t first = 0;
    ASSERT_TRUE(testing_support::PollUntil(connection, [&] {
        LoginServerScript script(LoginServerScript::Leg::Map, {});
        script.Feed(peer.Received());
        packets = script.Packets();
        first = size_t(
            std::find_if(packets.begin(), packets.end(),
                         [&](const std::string& p) { return GetPacketId(p.data()) == expected[0].first; }) -
            packets.begin());
        return packets.size() - first >= std::size(expected);
    })) << packets.size();
    for (size_t i = 0; i < std::size(expected); ++i) {
        const std::string& packet = packets[first + i];
        EXPECT_EQ(GetPacketId(packet.data()), expected[i].first);
        ASSERT_EQ(packet.size(), expected[i].second);
    }
    int32_t x = 0, y = 0, direction = -1;
    DecodeCellDir(reinterpret_cast<const uint8_t*>(packets[first + std::size(expected) - 1].data()) + 2, x, y,
                  direction);
    EXPECT_EQ((std::vector<int32_t>{x, y, direction}), (std::vector<int32_t>{61, 47, 0}));
}

// The map leg's own answers, fed the packets a client sends with their ids scrambled as a client
// scrambles them.
class MapLegAnswers : public testing::Test {
protected:
    MapLegAnswers() {
        const PacketIdSeed seed = GetMapServerSeed();
        m_ids.Init(seed.state, seed.multiplier, seed.increment);
    }
    // The answer packets, each whole.
    std::vector<std::string> Send(PacketBuilder packet) {
        std::vector<uint8_t> bytes = packet.Take();
        const uint16_t id = static_cast<uint16_t>((bytes[0] | bytes[1] << 8) ^ m_ids.Next());
        bytes[0] = static_cast<uint8_t>(id);
        bytes[1] = static_cast<uint8_t>(id >> 8);
        const std::string answer = m_script.Feed(std::string(bytes.begin(), bytes.end()));
        std::vector<std::string> packets;
        for (size_t at = 0; at < answer.size();) {
            const Frame frame = FramePacket(reinterpret_cast<const uint8_t*>(answer.data()) + at,
                                            static_cast<int>(answer.size() - at));
            if (frame.status != FrameStatus::Whole) {
                ADD_FAILURE() << "answer cut at " << at;
                break;
            }
            packets.push_back(answer.substr(at, static_cast<size_t>(frame.length)));
            at += static_cast<size_t>(frame.length);
        }
        return packets;
    }
    static PacketBuilder WithId(uint16_t id, size_t length, uint32_t value) {
        PacketBuilder p(id, length);
        p.U32(2, value);
        return p;
    }
    static PacketBuilder Walk(int32_t x, int32_t y) {
        PacketBuilder p(0x437, 5);
        uint8_t cell[3];
        PackCellDir(x, y, 0, cell);
        p.Bytes(2, cell, sizeof cell);
        return p;
    }
    static PacketBuilder Say(std::string_view text) {
        PacketBuilder p(0xf3, 5 + text.size());
        p.U16(2, static_cast<uint16_t>(5 + text.size()));
        p.Text(4, text, text.size());
        return p;
    }
    static uint16_t U16At(const std::string& p, size_t at) {
        return uint16_t(uint8_t(p[at]) | uint8_t(p[at + 1]) << 8);
    }
    static uint32_t U32At(const std::string& p, size_t at) {
        return uint8_t(p[at]) | uint8_t(p[at + 1]) << 8 | uint8_t(p[at + 2]) << 16 |
               uint32_t(uint8_t(p[at + 3])) << 24;
    }

    LoginScriptSettings Settings() {
        LoginScriptSettings settings;
        settings.characters = 1;
        return settings;
    }
    CPacketIdGenerator m_ids;
    LoginServerScript m_script{LoginServerScript::Leg::Map, Settings()};
};

TEST_F(MapLegAnswers, TheWorldShowsItsActorsAndThePlayersStatusesAndTheTickComesBack) {
    const std::vector<std::string> actors = Send(PacketBuilder(0x7d, 2));
    ASSERT_EQ(actors.size(), 15u);
    // The player's inventory, the stackable list, then the equipment; the bars' slots, the skills,
    // the cash shop's first category, the two friends and the player's quests close the world.
    EXPECT_EQ(GetPacketId(actors[7].data()), 0x991);
    EXPECT_EQ(GetPacketId(actors[8].data()), 0x992);
    EXPECT_EQ(GetPacketId(actors[9].data()), 0x7d9);
    EXPECT_EQ(GetPacketId(actors[10].data()), 0x10f);
    EXPECT_EQ(GetPacketId(actors[11].data()), 0x8ca);
    EXPECT_EQ(GetPacketId(actors[12].data()), 0x201);
    EXPECT_EQ(actors[12].size(), 4u + 2 * 32);
    // Three quests, two under way with their hunts and end date, so their details have something to show.
    EXPECT_EQ(GetPacketId(actors[13].data()), 0x2b1);
    EXPECT_EQ(U32At(actors[13], 4), 3u);
    EXPECT_EQ(GetPacketId(actors[14].data()), 0x2b2);
    EXPECT_EQ(U32At(actors[14], 4), 2u);
    EXPECT_GT(U32At(actors[14], 16), 0u) << "the first quest's end time";
    EXPECT_EQ(U16At(actors[14], 20), 1) << "its hunts";
    // The player's three statuses follow the actors; no ground unit lies about.
    for (size_t i = 2; i < 5; ++i) {
        EXPECT_EQ(GetPacketId(actors[i].data()), 0x196);
        EXPECT_EQ(uint16_t(uint8_t(actors[i][2]) | uint8_t(actors[i][3]) << 8), 948 + i);
        EXPECT_EQ(U32At(actors[i], 4), LoginServerScript::kAccountId);
        EXPECT_EQ(actors[i][8], 1);
    }
    // Then the guide's link to the jelly.
    EXPECT_EQ(GetPacketId(actors[5].data()), 0x1cf);
    EXPECT_EQ(U32At(actors[5], 2), LoginServerScript::kGuideId);
    EXPECT_EQ(U32At(actors[5], 6), LoginServerScript::kJellyId);
    EXPECT_EQ(U32At(actors[5], 10), 0u);
    // Last the guild flag, its guild split over accessories 2 (high) and 3 (low), its emblem version.
    const std::string& flag = actors[6];
    EXPECT_EQ(GetPacketId(flag.data()), 0x857);
    EXPECT_EQ(U32At(flag, 5), LoginServerScript::kFlagId);
    EXPECT_EQ(U16At(flag, 19), LoginServerScript::kFlagJob);
    EXPECT_EQ(U16At(flag, 29), LoginServerScript::kFlagGuild >> 16);
    EXPECT_EQ(U16At(flag, 31), LoginServerScript::kFlagGuild & 0xFFFF);
    EXPECT_EQ(U32At(flag, 41), LoginServerScript::kFlagGuild);
    EXPECT_EQ(U16At(flag, 45), LoginServerScript::kFlagEmblemVersion);
    const std::pair<uint32_t, uint16_t> expected[] = {{110001, 100}, {LoginServerScript::kJellyId, 1002}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(GetPacketId(actors[i].data()), 0x857);
        EXPECT_EQ(U32At(actors[i], 5), expected[i].first);
        EXPECT_EQ(uint16_t(uint8_t(actors[i][19]) | uint8_t(actors[i][20]) << 8), expected[i].second);
    }
    EXPECT_NE(actors[0].find("Guide"), std::string::npos);
    const std::vector<std::string> tick = Send(WithId(0x35f, 6, 4321));
    ASSERT_EQ(tick.size(), 1u);
    EXPECT_EQ(GetPacketId(tick[0].data()), 0x7f);
    EXPECT_EQ(U32At(tick[0], 2), 4321u);
}

TEST_F(MapLegAnswers, TheDemoWeatherSettlesAMistAroundThePlayerAfterTheWorld) {
    LoginScriptSettings settings = Settings();
    settings.demoWeather = true;
    m_script = LoginServerScript(LoginServerScript::Leg::Map, settings);
    const std::vector<std::string> world = Send(PacketBuilder(0x7d, 2));
    ASSERT_EQ(world.size(), 16u);
    EXPECT_EQ(GetPacketId(world[15].data()), 0x1f3);
    EXPECT_EQ(world[15].size(), 10u);
    EXPECT_EQ(U32At(world[15], 2), LoginServerScript::kAccountId);
    EXPECT_EQ(U32At(world[15], 6), uint32_t(LoginServerScript::kMistEffect));
}

// The demo guild: every page right, then by the kind asked the information with the relations, or
// the position names with the members, the skills, the banished members; another kind gets nothing.
TEST_F(MapLegAnswers, TheGuildRequestsGetTheDemoGuild) {
    const std::vector<std::string> rights = Send(PacketBuilder(0x14d, 2));
    ASSERT_EQ(rights.size(), 1u);
    EXPECT_EQ(GetPacketId(rights[0].data()), 0x14e);
    EXPECT_EQ(U32At(rights[0], 2), 0x93u);
    const std::vector<std::string> information = Send(WithId(0x14f, 6, 0));
    ASSERT_EQ(information.size(), 2u);
    EXPECT_EQ(GetPacketId(information[0].data()), 0x1b6);
    EXPECT_EQ(U32At(information[0], 2), LoginServerScript::kFlagGuild);
    EXPECT_EQ(information[0].substr(70, 5), std::string("Demo", 5)) << "the demo character is the master";
    EXPECT_EQ(GetPacketId(information[1].data()), 0x14c);
    const std::vector<std::string> members = Send(WithId(0x14f, 6, 1));
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(GetPacketId(members[0].data()), 0x166);
    EXPECT_EQ(GetPacketId(members[1].data()), 0x154);
    EXPECT_EQ((members[1].size() - 4) % 104, 0u);
    EXPECT_TRUE(Send(WithId(0x14f, 6, 2)).empty());
    const std::vector<std::string> skills = Send(WithId(0x14f, 6, 3));
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(GetPacketId(skills[0].data()), 0x162);
    EXPECT_EQ(U16At(skills[0], 2), skills[0].size());
    EXPECT_EQ((skills[0].size() - 6) % 37, 0u);
    const std::vector<std::string> banished = Send(WithId(0x14f, 6, 4));
    ASSERT_EQ(banished.size(), 1u);
    EXPECT_EQ(GetPacketId(banished[0].data()), 0x163);
    EXPECT_EQ((banished[0].size() - 4) % 64, 0u);
    EXPECT_TRUE(Send(WithId(0x14f, 6, 5)).empty());
}

// A raise the client applies comes back as the skill a level up and a point less, until the skill's
// highest level; a skill the player does not have gets no answer.
TEST_F(MapLegAnswers, ARaiseComesBackAsTheSkillALevelUpAndAPointLess) {
    const LoginServerScript::DemoSkill& slash = LoginServerScript::kDemoSkills[1];
    const auto raise = [&](uint16_t skill) {
        PacketBuilder p(0x112, 4);
        p.U16(2, skill);
        return Send(std::move(p));
    };
    uint32_t points = uint32_t(DemoCharacter(0, "").skillPoints);
    for (int level = slash.level + 1; level <= slash.maxLevel; ++level) {
        const std::vector<std::string> answer = raise(slash.id);
        ASSERT_EQ(answer.size(), 2u) << level;
        EXPECT_EQ(GetPacketId(answer[0].data()), 0x10e);
        EXPECT_EQ(U16At(answer[0], 2), slash.id);
        EXPECT_EQ(U16At(answer[0], 4), level);
        EXPECT_EQ(answer[0][10], level < slash.maxLevel ? 1 : 0);
        EXPECT_EQ(GetPacketId(answer[1].data()), 0xb0);
        EXPECT_EQ(U16At(answer[1], 2), 12);
        EXPECT_EQ(U32At(answer[1], 4), --points);
    }
    EXPECT_TRUE(raise(slash.id).empty());
    EXPECT_TRUE(raise(999).empty());
}

// A quest switched on or off comes back switched as asked.
TEST_F(MapLegAnswers, AQuestSwitchComesBackAsAsked) {
    for (const uint8_t active : {uint8_t(0), uint8_t(1)}) {
        PacketBuilder p(0x2b6, 7);
        p.U32(2, 7004);
        p.U8(6, active);
        const std::vector<std::string> answer = Send(std::move(p));
        ASSERT_EQ(answer.size(), 1u);
        EXPECT_EQ(GetPacketId(answer[0].data()), 0x2b7);
        EXPECT_EQ(U32At(answer[0], 2), 7004u);
        EXPECT_EQ(uint8_t(answer[0][6]), active);
    }
}

// Each walk starts where the last one ended, at the cell's centre.
TEST_F(MapLegAnswers, EachWalkStartsWhereTheLastEnded) {
    const int32_t road[][4] = {{80, 80, 82, 80}, {82, 80, 82, 83}, {82, 83, 80, 83}};
    for (const auto& step : road) {
        const std::vector<std::string> move = Send(Walk(step[2], step[3]));
        ASSERT_EQ(move.size(), 1u);
        ASSERT_EQ(GetPacketId(move[0].data()), 0x87);
        int32_t got[6] = {};
        DecodeMoveData(reinterpret_cast<const uint8_t*>(move[0].data()) + 6, got[0], got[1], got[2], got[3],
                       got[4], got[5]);
        EXPECT_EQ((std::vector<int32_t>(got, got + 6)),
                  (std::vector<int32_t>{step[0], step[1], step[2], step[3], 8, 8}));
    }
}

// Names by either request; an id nobody holds gets no answer.
TEST_F(MapLegAnswers, NamesComeByEitherRequest) {
    const struct {
        uint16_t request, answer;
        uint32_t id;
        const char* name;
    } cases[] = {{0x888, 0x95, 110001, "Guide"},
                 {0x368, 0x194, LoginServerScript::kJellyId, "Jelly"},
                 {0x888, 0x95, DemoCharacter(0, "Demo").charId, "Demo"},
                 {0x368, 0, 999, nullptr}};
    for (const auto& c : cases) {
        const std::vector<std::string> got = Send(WithId(c.request, 6, c.id));
        if (!c.name) {
            EXPECT_TRUE(got.empty()) << c.id;
            continue;
        }
        ASSERT_EQ(got.size(), 1u) << c.id;
        EXPECT_EQ(GetPacketId(got[0].data()), c.answer);
        EXPECT_EQ(U32At(got[0], 2), c.id);
        EXPECT_EQ(got[0].substr(6, std::string(c.name).size() + 1), std::string(c.name) + '\0');
    }
}

// The line comes back to the speaker; the goodbye closes the leg. Talking to the guide opens his
// dialog with one line and its close button.
TEST_F(MapLegAnswers, ChatEchoesUntilGoodbyeAndTheGuideTalks) {
    const std::vector<std::string> echo = Send(Say("Demo : hello"));
    ASSERT_EQ(echo.size(), 1u);
    EXPECT_EQ(echo[0], std::string("\x8e\x00\x11\x00", 4) + std::string("Demo : hello\0", 13));
    EXPECT_FALSE(m_script.Closing());

    PacketBuilder contact(0x90, 7);
    contact.U32(2, 110001);
    contact.U8(6, 1);
    const std::vector<std::string> talk = Send(std::move(contact));
    ASSERT_EQ(talk.size(), 2u);
    EXPECT_EQ(GetPacketId(talk[0].data()), 0xb4);
    EXPECT_EQ(U32At(talk[0], 4), 110001u);
    EXPECT_EQ(talk[0].substr(8), LoginServerScript::kGuideLine);
    EXPECT_EQ(talk[1], std::string("\xb6\x00\xb1\xad\x01\x00", 6));

    Send(Say("Demo : bye"));
    EXPECT_TRUE(m_script.Closing());
}

// The guide casts the skill the line names on itself after the echo; other lines bring no skill.
TEST_F(MapLegAnswers, AWhirlOrSpinLineMakesTheGuideCastItsSkill) {
    const struct {
        const char* line;
        uint16_t skill;
    } cases[] = {{"Demo : whirl", LoginServerScript::kGuideWhirlSkill},
                 {"Demo : spin", LoginServerScript::kGuideSpinSkill},
                 {"Demo : whirl away", 0}};
    for (const auto& c : cases) {
        const std::vector<std::string> got = Send(Say(c.line));
        ASSERT_EQ(got.size(), c.skill ? 2u : 1u) << c.line;
        if (!c.skill) continue;
        const std::string& skill = got[1];
        ASSERT_EQ(skill.size(), 33u);
        EXPECT_EQ(GetPacketId(skill.data()), 0x1de);
        EXPECT_EQ(uint16_t(uint8_t(skill[2]) | uint8_t(skill[3]) << 8), c.skill);
        EXPECT_EQ(U32At(skill, 4), LoginServerScript::kGuideId);
        EXPECT_EQ(U32At(skill, 8), LoginServerScript::kGuideId);
        EXPECT_EQ(skill[32], 6);
    }
}

// The player's own lines bring, after the echo, its timers, its death or its revival, each a whole
// packet of its length.
TEST_F(MapLegAnswers, ThePlayersStateLinesBringTheirPackets) {
    const struct {
        const char* line;
        std::vector<uint16_t> ids;
    } cases[] = {{"Demo : timers", {0x8e, 0x1b1, 0x983}},
                 {"Demo : fall", {0x8e, 0x80}},
                 {"Demo : rise", {0x8e, 0x148}},
                 {"Demo : rise up", {0x8e}}};
    for (const auto& c : cases) {
        std::vector<uint16_t> ids;
        for (const std::string& packet : Send(Say(c.line))) {
            ids.push_back(GetPacketId(packet.data()));
            if (ids.back() != 0x8e && ids.back() != 0x1b1) {
                EXPECT_EQ(U32At(packet, ids.back() == 0x983 ? 4 : 2), LoginServerScript::kAccountId)
                    << c.line;
            }
        }
        EXPECT_EQ(ids, c.ids) << c.line;
    }
}

// The bolt line makes the guide cast its bolt skill on the jelly, a multi-hit use whose hit count is
// its level: the count the client's skill rows hand the volley.
TEST_F(MapLegAnswers, ABoltsLineMakesTheGuideRainItsLevelOfBoltsOnTheJelly) {
    const std::vector<std::string> got = Send(Say("Demo : bolts"));
    ASSERT_EQ(got.size(), 2u);
    const std::string& skill = got[1];
    ASSERT_EQ(skill.size(), 33u);
    EXPECT_EQ(GetPacketId(skill.data()), 0x1de);
    const auto u16At = [&](size_t at) { return uint16_t(uint8_t(skill[at]) | uint8_t(skill[at + 1]) << 8); };
    EXPECT_EQ(u16At(2), LoginServerScript::kGuideBoltSkill);
    EXPECT_EQ(U32At(skill, 4), LoginServerScript::kGuideId);
    EXPECT_EQ(U32At(skill, 8), LoginServerScript::kJellyId);
    EXPECT_EQ(u16At(28), 3) << "the level";
    EXPECT_EQ(u16At(30), 3) << "one hit for each level";
    EXPECT_EQ(skill[32], 8) << "the multi-hit type, which keeps the hit count";
}

// An attack on the jelly from afar is refused with the jelly's cell and the reach; from the next
// cell it hits, with damage. Nobody else can be attacked.
TEST_F(MapLegAnswers, AnAttackOnTheJellyHitsFromWithinReach) {
    using Script = LoginServerScript;
    const auto attack = [](uint32_t target) {
        PacketBuilder p = WithId(0x369, 7, target);
        p.U8(6, 7);
        return p;
    };
    EXPECT_TRUE(Send(attack(Script::kGuideId)).empty());
    std::vector<std::string> got = Send(attack(Script::kJellyId));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(GetPacketId(got[0].data()), 0x139);
    EXPECT_EQ(U32At(got[0], 2), Script::kJellyId);
    EXPECT_EQ((std::vector<int>{U16At(got[0], 6), U16At(got[0], 8), U16At(got[0], 14)}),
              (std::vector<int>{Script::kJellyX, Script::kJellyY, 1}));

    ASSERT_EQ(Send(Walk(Script::kJellyX + 1, Script::kJellyY)).size(), 1u);
    got = Send(attack(Script::kJellyId));
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].size(), 34u);
    EXPECT_EQ(GetPacketId(got[0].data()), 0x8c8);
    EXPECT_EQ(U32At(got[0], 2), Script::kAccountId);
    EXPECT_EQ(U32At(got[0], 6), Script::kJellyId);
    EXPECT_GT(int32_t(U32At(got[0], 22)), 0) << "the damage";
    EXPECT_EQ(U16At(got[0], 27), 1) << "one hit";
}

// A potion line tells the player it used the demo potion, after the echo.
TEST_F(MapLegAnswers, APotionLineTellsThePlayerItUsedThePotion) {
    const std::vector<std::string> got = Send(Say("Demo : potion"));
    ASSERT_EQ(got.size(), 2u);
    const std::string& used = got[1];
    ASSERT_EQ(used.size(), 13u);
    EXPECT_EQ(GetPacketId(used.data()), 0x1c8);
    EXPECT_EQ(uint16_t(uint8_t(used[4]) | uint8_t(used[5]) << 8), LoginServerScript::kDemoPotionItem);
    EXPECT_EQ(U32At(used, 6), LoginServerScript::kAccountId);
    EXPECT_EQ(used[12], 1);
}

// An effects line brings the plain effects after the echo, each on its actor, then the player's
// status again, which refreshes its status icons.
TEST_F(MapLegAnswers, AnEffectsLineShowsThePlainEffectsThenRefreshesThePlayersStatus) {
    using Script = LoginServerScript;
    std::vector<std::pair<uint32_t, int32_t>> expected;
    for (int32_t effect : Script::kJellyEffects) expected.emplace_back(Script::kJellyId, effect);
    for (int32_t effect : Script::kPlayerEffects) expected.emplace_back(Script::kAccountId, effect);
    const std::vector<std::string> got = Send(Say("Demo : effects"));
    ASSERT_EQ(got.size(), expected.size() + 2);
    EXPECT_EQ(GetPacketId(got[0].data()), 0x8e);
    for (size_t i = 0; i < expected.size(); ++i) {
        const std::string& effect = got[i + 1];
        ASSERT_EQ(effect.size(), 10u);
        EXPECT_EQ(GetPacketId(effect.data()), 0x1f3);
        EXPECT_EQ(U32At(effect, 2), expected[i].first);
        EXPECT_EQ(int32_t(U32At(effect, 6)), expected[i].second);
    }
    const std::string& status = got.back();
    ASSERT_EQ(status.size(), 9u);
    EXPECT_EQ(GetPacketId(status.data()), 0x196);
    EXPECT_EQ(uint16_t(uint8_t(status[2]) | uint8_t(status[3]) << 8), Script::kRefreshedStatus);
    EXPECT_EQ(U32At(status, 4), Script::kAccountId);
    EXPECT_EQ(status[8], 1);
}

}  // namespace

namespace {

// The ids of the answer's packets, in order.
std::vector<uint16_t> AnswerIds(const std::vector<std::string>& answer) {
    std::vector<uint16_t> ids;
    for (const std::string& packet : answer) ids.push_back(GetPacketId(packet.data()));
    return ids;
}

PacketBuilder Records(uint16_t id, std::initializer_list<std::pair<uint16_t, uint16_t>> records) {
    PacketBuilder p(id, 4 + 4 * records.size());
    p.U16(2, uint16_t(4 + 4 * records.size()));
    size_t at = 4;
    for (const auto& [first, second] : records) {
        p.U16(at, first);
        p.U16(at + 2, second);
        at += 4;
    }
    return p;
}

}  // namespace

// Character select is granted; the restart at the save point, no road of the demo, gets nothing.
TEST_F(MapLegAnswers, CharacterSelectIsGrantedAndARestartIsNotAnswered) {
    PacketBuilder restart(0xb2, 3);
    EXPECT_TRUE(Send(std::move(restart)).empty());
    PacketBuilder select(0xb2, 3);
    select.U8(2, 1);
    const std::vector<std::string> answer = Send(std::move(select));
    ASSERT_EQ(AnswerIds(answer), std::vector<uint16_t>{0xb3});
    EXPECT_EQ(answer[0][2], 1);
}

// Each raise of a stat is a point more and two status points less, while the points last.
TEST_F(MapLegAnswers, AStatRaiseCostsStatusPointsUntilTheyRunOut) {
    const CHARACTER_INFO demo = DemoCharacter(0, "");
    const auto raise = [&](uint16_t code) {
        PacketBuilder p(0xbb, 5);
        p.U16(2, code);
        p.U8(4, 1);
        return Send(std::move(p));
    };
    uint32_t points = uint32_t(demo.statusPoints);
    for (int stat = demo.stats[1] + 1; points >= LoginServerScript::kDemoStatRaiseCost; ++stat) {
        const std::vector<std::string> answer = raise(14);
        ASSERT_EQ(AnswerIds(answer), (std::vector<uint16_t>{0xbc, 0xb0}));
        EXPECT_EQ(U16At(answer[0], 2), 14);
        EXPECT_EQ(answer[0][4], 1);
        EXPECT_EQ(uint8_t(answer[0][5]), stat);
        EXPECT_EQ(U16At(answer[1], 2), 9);
        points -= LoginServerScript::kDemoStatRaiseCost;
        EXPECT_EQ(U32At(answer[1], 4), points);
    }
    const std::vector<std::string> refused = raise(13);
    ASSERT_EQ(AnswerIds(refused), std::vector<uint16_t>{0xbc});
    EXPECT_EQ(refused[0][4], 0) << "no points left";
    EXPECT_EQ(uint8_t(refused[0][5]), demo.stats[0]);
    EXPECT_TRUE(raise(19).empty()) << "not a base stat";
}

// A whisper reaches a friend of the demo character; any other name is no character.
TEST_F(MapLegAnswers, AWhisperToAFriendIsDeliveredAndToAnyoneElseNot) {
    const struct {
        std::string_view name;
        uint8_t result;
    } kCases[] = {{"Brin", 0}, {"Tamsel", 0}, {"Nobody", 1}, {"", 1}};
    for (const auto& c : kCases) {
        PacketBuilder p(0x96, 29 + 3);
        p.U16(2, 29 + 3);
        p.Text(4, c.name, 24);
        p.Text(28, "hi", 3);
        const std::vector<std::string> answer = Send(std::move(p));
        ASSERT_EQ(AnswerIds(answer), std::vector<uint16_t>{0x98}) << c.name;
        EXPECT_EQ(answer[0][2], c.result) << c.name;
    }
}

TEST_F(MapLegAnswers, AnEmotionIsShownOverThePlayer) {
    PacketBuilder p(0xbf, 3);
    p.U8(2, 7);
    const std::vector<std::string> answer = Send(std::move(p));
    ASSERT_EQ(AnswerIds(answer), std::vector<uint16_t>{0xc0});
    EXPECT_EQ(U32At(answer[0], 2), LoginServerScript::kAccountId);
    EXPECT_EQ(answer[0][6], 7);
}

// A bought cart puts its goods in the inventory (the potions on their stack, a knife at a free index)
// and takes their price; a cart the money does not reach, or of goods the guide does not have, is
// refused whole.
TEST_F(MapLegAnswers, ABoughtCartBringsTheGoodsAndTakesTheMoney) {
    uint32_t money = DemoCharacter(0, "").money;
    std::vector<std::string> answer = Send(Records(0xc8, {{3, 501}, {1, 1201}}));
    ASSERT_EQ(AnswerIds(answer), (std::vector<uint16_t>{0xa0, 0xa0, 0xb1, 0xca}));
    EXPECT_EQ(U16At(answer[0], 2), LoginServerScript::kDemoPotionIndex);
    EXPECT_EQ(U16At(answer[0], 4), 3);
    EXPECT_EQ(U16At(answer[0], 6), 501);
    EXPECT_EQ(answer[0][22], 0) << "added";
    EXPECT_EQ(U16At(answer[1], 2), LoginServerScript::kDemoFirstFreeIndex);
    EXPECT_EQ(U16At(answer[1], 4), 1);
    EXPECT_EQ(U16At(answer[1], 6), 1201);
    EXPECT_EQ(U16At(answer[1], 19), 2) << "worn in the hand";
    EXPECT_EQ(answer[1][21], 4);
    money -= 3 * 50 + 500;
    EXPECT_EQ(U16At(answer[2], 2), 20);
    EXPECT_EQ(U32At(answer[2], 4), money);
    EXPECT_EQ(answer[3][2], 0);

    for (const auto& refused : {Records(0xc8, {{1, 1201}}), Records(0xc8, {{1, 999}})}) {
        answer = Send(refused);
        ASSERT_EQ(AnswerIds(answer), std::vector<uint16_t>{0xca});
        EXPECT_EQ(answer[0][2], 1);
    }
    answer = Send(Records(0xc8, {{1, 501}}));
    ASSERT_EQ(AnswerIds(answer), (std::vector<uint16_t>{0xa0, 0xb1, 0xca})) << "the money that is left";
    EXPECT_EQ(U32At(answer[1], 4), money - 50);
}

// A sold cart takes the pieces out of the inventory and pays for them; more than the player carries,
// or an item the guide does not buy, is refused whole.
TEST_F(MapLegAnswers, ASoldCartTakesThePiecesAndPaysForThem) {
    const uint16_t potions = LoginServerScript::kDemoPotionIndex, knife = LoginServerScript::kDemoKnifeIndex;
    std::vector<std::string> answer = Send(Records(0xc9, {{potions, 5}, {knife, 1}}));
    ASSERT_EQ(AnswerIds(answer), (std::vector<uint16_t>{0xaf, 0xaf, 0xb1, 0xcb}));
    EXPECT_EQ(U16At(answer[0], 2), potions);
    EXPECT_EQ(U16At(answer[0], 4), 5);
    EXPECT_EQ(U16At(answer[1], 2), knife);
    EXPECT_EQ(U16At(answer[1], 4), 1);
    EXPECT_EQ(U32At(answer[2], 4), DemoCharacter(0, "").money + 5 * 25 + 250);
    EXPECT_EQ(answer[3][2], 0);

    const int left = LoginServerScript::kDemoPotionCount - 5;
    for (const auto& refused : {Records(0xc9, {{potions, uint16_t(left + 1)}}), Records(0xc9, {{knife, 1}}),
                                Records(0xc9, {{3, 1}})}) {
        answer = Send(refused);
        ASSERT_EQ(AnswerIds(answer), std::vector<uint16_t>{0xcb});
        EXPECT_EQ(answer[0][2], 1);
    }
    answer = Send(Records(0xc9, {{potions, uint16_t(left)}}));
    EXPECT_EQ(AnswerIds(answer), (std::vector<uint16_t>{0xaf, 0xb1, 0xcb}));
}
