// The companion script host with scripts of our own: what GetV answers by kind, the requests the
// orders send, orders delivered once, the trace file, and a broken script boxed and loaded again.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "actor/actor_states.h"
#include "actor/mercenary_ai.h"
#include "actor/npc.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/game_option_flags.h"
#include "context/player_status.h"
#include "pc_fixture.h"
#include "platform/dialog.h"
#include "support/scripted_peer.h"
#include "support/sent_packets.h"

namespace {

constexpr uint32_t kPlayer = 1000, kHomun = 2001, kMerc = 2002, kMonster = 3000;

// The player, both companions and a monster on cells of their own; every box the host shows kept.
class MercenaryAiTest : public PcTest {
protected:
    void SetUp() override {
        PcTest::SetUp();
        m_host.Register();
        m_sent.emplace();
        CCompanions& c = g_clientContext.Companions();
        c.m_homunId = int(kHomun);
        c.m_mercId = int(kMerc);
        g_clientContext.PlayerStatus().m_accountId = kPlayer;
        m_player = Place(kPlayer, 0, 10, 10);
        m_homun = Place(kHomun, 6002, 12, 10);
        m_merc = Place(kMerc, 6029, 10, 12);
        m_monster = Place(kMonster, 1002, 30, 10);
        m_host.player = m_player;
        for (CNpc* actor : {m_homun, m_merc, m_monster}) m_host.actors.push_back(actor);
        platform::SetMessageBoxHook([this](const platform::MessageBoxRequest& box) {
            m_boxes.push_back(box.caption + ": " + box.text);
            return platform::BoxAnswer::Ok;
        });
    }
    void TearDown() override {
        platform::SetMessageBoxHook({});
        PcTest::TearDown();
    }

    CNpc* Place(uint32_t id, int32_t job, int32_t cellX, int32_t cellY) {
        m_actors.push_back(std::make_unique<CNpc>());
        CNpc* actor = m_actors.back().get();
        actor->m_gid = id;
        actor->SetJobId(job);
        actor->m_pos = {float(cellX) * 5 + 2.5f, 0, float(cellY) * 5 + 2.5f};
        return actor;
    }

    // A host of the kind running the script as "./AI/AI.lua".
    std::unique_ptr<CMercenaryAI> Host(int32_t kind, const std::string& script = "function AI(id) end\n") {
        Put("AI/AI.lua", script);
        auto host = std::make_unique<CMercenaryAI>(kind);
        EXPECT_EQ(host->LoadScript("./AI/AI.lua"), CMercenaryAI::kLoaded);
        return host;
    }

    // The results of one expression in the host's state, nil as nothing.
    static std::vector<std::optional<double>> Eval(CMercenaryAI& host, const std::string& expression) {
        lua_State* L = host.m_luaState;
        const int base = lua_gettop(L);
        std::vector<std::optional<double>> out;
        if (luaL_loadstring(L, ("return " + expression).c_str()) != 0 ||
            lua_pcall(L, 0, LUA_MULTRET, 0) != 0) {
            ADD_FAILURE() << lua_tostring(L, -1);
            lua_settop(L, base);
            return out;
        }
        for (int i = base + 1; i <= lua_gettop(L); ++i)
            out.push_back(lua_isnumber(L, i) ? std::optional<double>(lua_tonumber(L, i)) : std::nullopt);
        lua_settop(L, base);
        return out;
    }

    std::vector<std::unique_ptr<CNpc>> m_actors;
    CNpc *m_player = nullptr, *m_homun = nullptr, *m_merc = nullptr, *m_monster = nullptr;
    std::vector<std::string> m_boxes;
    // Installed on the connection of the fresh program state.
    std::optional<testing_support::SentPackets> m_sent;
};

using Results = std::vector<std::optional<double>>;

TEST_F(MercenaryAiTest, GetVAnswersByKind) {
    auto homun = Host(CMercenaryAI::kHomunculus);
    auto merc = Host(CMercenaryAI::kMercenary);
    const struct {
        const char* expression;
        Results homunculus, mercenary;
    } cases[] = {
        // Code 2 hands back the last argument the script gave.
        {"GetV(2, 77)", {77}, {77}},
        {"GetV(2, 77, 5)", {5}, {5}},
        // The homunculus's type is its job past 6000; the mercenary variant has none.
        {"GetV(7, 2001)", {2}, {}},
        {"GetV(7, 999)", {-1}, {}},
        // The mercenary's type counts from job 6017; the homunculus variant has none.
        {"GetV(12, 2002)", {}, {13}},
        {"GetV(12, 3000)", {}, {1}},
        {"GetV(12, 999)", {}, {-1}},
        {"GetV(1, 3000)", {30, 10}, {30, 10}},
        {"GetV(3, 999)", {-1}, {-1}},
        {"GetV(15, 3000)", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Eval(*homun, c.expression), c.homunculus) << "homunculus " << c.expression;
        EXPECT_EQ(Eval(*merc, c.expression), c.mercenary) << "mercenary " << c.expression;
    }
}

TEST_F(MercenaryAiTest, PlayerIdsPastTheSignedRangeStayUnsigned) {
    auto host = Host(CMercenaryAI::kHomunculus);
    g_clientContext.PlayerStatus().m_accountId = 0x80000005u;
    m_player->m_gid = 0x80000005u;
    EXPECT_EQ(Eval(*host, "GetV(0, 1)"), Results{2147483653.0});
    g_clientContext.Companions().m_homunHp = 0;
    EXPECT_EQ(Eval(*host, "GetV(8, 2147483653)"), Results{double(g_clientContext.PlayerStatus().GetHp())});
    // A number no id can be reads as the range's end, never as an undefined conversion.
    EXPECT_EQ(Eval(*host, "GetV(3, 0/0)"), Results{-1});
    EXPECT_EQ(Eval(*host, "GetV(3, 1e300)"), Results{-1});
}

// A skill's reach moves the target's cell toward the companion; a blocked cell gives the companion's.
TEST_F(MercenaryAiTest, PositionApproachesTheCompanionByTheReach) {
    auto host = Host(CMercenaryAI::kHomunculus);
    m_host.skillRanges[8001] = 3;
    EXPECT_EQ(Eval(*host, "GetV(13, 3000, 8001, 1)"), (Results{27, 10}));
    m_host.blocked.insert({27, 10});
    EXPECT_EQ(Eval(*host, "GetV(13, 3000, 8001, 1)"), (Results{12, 10}));
    // A target on the companion's own cell has no direction to come from: it stays.
    m_monster->m_pos = m_homun->m_pos;
    EXPECT_EQ(Eval(*host, "GetV(13, 3000, 8001, 1)"), (Results{12, 10}));
}

TEST_F(MercenaryAiTest, MoveRefusesMoreThan24Cells) {
    auto host = Host(CMercenaryAI::kHomunculus);
    // The homunculus stands on cell (12, 10).
    Eval(*host, "Move(2001, 32, 15)");
    EXPECT_TRUE(m_sent->packets.empty());
    Eval(*host, "Move(2001, 32, 14)");
    ASSERT_EQ(m_sent->Ids(), std::vector<uint16_t>{0x0232});
    // Blocked cells, NaN cells, other actors' ids and distant cells send nothing.
    m_host.blocked.insert({13, 10});
    for (const char* refused : {"Move(2001, 13, 10)", "Move(2001, 0/0, 10)", "Move(3000, 13, 11)",
                                "Move(2001, 1e300, 10)", "Move(2001, -2147483648, 10)"})
        Eval(*host, refused);
    EXPECT_EQ(m_sent->packets.size(), 1u);
}

TEST_F(MercenaryAiTest, AttacksWaitForTheInterval) {
    auto homun = Host(CMercenaryAI::kHomunculus);
    g_clientContext.Companions().m_homunAttackInterval = 500;
    const auto attacksAt = [&](uint32_t now) {
        testing_support::ActorClock::now = now;
        m_sent->Clear();
        Eval(*homun, "Attack(2001, 3000)");
        return m_sent->packets.size();
    };
    EXPECT_EQ(attacksAt(10000), 1u);
    EXPECT_EQ(attacksAt(10500), 0u);
    EXPECT_EQ(attacksAt(10501), 1u);
    // Not the mercenary, not for another companion's id, not a hidden target.
    testing_support::ActorClock::now = 20000;
    m_sent->Clear();
    for (const char* refused : {"Attack(2001, 2002)", "Attack(2002, 3000)"}) Eval(*homun, refused);
    m_monster->m_effectState = 1 << 6;
    Eval(*homun, "Attack(2001, 3000)");
    EXPECT_TRUE(m_sent->packets.empty());
}

// The three requests as the server reads them, through a socket.
TEST_F(MercenaryAiTest, RequestsAreSentByteForByte) {
    auto host = Host(CMercenaryAI::kHomunculus);
    g_clientContext.Companions().m_homunAttackInterval = 0;
    testing_support::ActorClock::now = 50000;
    testing_support::ScriptedPeer peer({testing_support::ScriptedPeer::Expect(9 + 11 + 6)});
    const ServerAddress address = peer.Address();
    CQelConnection* connection = GetConnection();
    ASSERT_TRUE(connection->Connect(&address));
    Eval(*host, "Move(2001, 20, 22)");
    Eval(*host, "Attack(2001, 3000)");
    Eval(*host, "MoveToOwner(2001)");
    EXPECT_TRUE(testing_support::PollUntil(*connection, [&] { return peer.ScriptDone(); }));
    connection->Disconnect();
    const std::vector<std::vector<uint8_t>> expected = {
        // Cell 20, 22 packed with direction 0: x >> 2; x << 6 | y >> 4; y << 4.
        {0x32, 0x02, 0xD1, 0x07, 0, 0, 0x05, 0x01, 0x60},
        {0x33, 0x02, 0xD1, 0x07, 0, 0, 0xB8, 0x0B, 0, 0, 0},
        {0x34, 0x02, 0xD1, 0x07, 0, 0},
    };
    EXPECT_EQ(m_sent->packets, expected);
    const std::string received = peer.Received();
    ASSERT_EQ(received.size(), 26u);
    size_t at = 0;
    for (const auto& packet : expected) {
        // The id is scrambled on the way; the rest arrives as built.
        EXPECT_EQ(received.substr(at + 2, packet.size() - 2), std::string(packet.begin() + 2, packet.end()));
        at += packet.size();
    }
}

TEST_F(MercenaryAiTest, OrdersAreDeliveredOnce) {
    auto host = Host(CMercenaryAI::kHomunculus);
    const int32_t move[6] = {1, 100, 120, 0, 0, 0};
    m_homun->SetAiMsg(move, 0);
    EXPECT_EQ(Eval(*host, "unpack(GetMsg(2001))"), (Results{1, 100, 120}));
    EXPECT_EQ(Eval(*host, "unpack(GetMsg(2001))"), Results{0});
    const int32_t skill[6] = {8, 1, 2, 3, 4, 5};
    m_homun->SetAiResMsg(skill, 0);
    EXPECT_EQ(Eval(*host, "unpack(GetResMsg(2001))"), (Results{8, 3, 4, 1, 2}));
    EXPECT_EQ(Eval(*host, "GetMsg(3000)"), Results{});
}

TEST_F(MercenaryAiTest, TraceWritesEachTextOnce) {
    auto host = Host(CMercenaryAI::kHomunculus);
    Eval(*host, "TraceAI('off')");
    g_clientContext.GameOptionFlags().m_switches.traceAi = 1;
    for (const char* text : {"'seek'", "'seek'", "'rest'", "'seek'"})
        Eval(*host, std::string("TraceAI(") + text + ")");
    std::ifstream file(*this / "TraceAI.txt", std::ios::binary);
    std::stringstream lines;
    lines << file.rdbuf();
    const std::string written = lines.str();
    // Each line: the date and time, then the text after the last blank.
    std::vector<std::string> texts;
    for (size_t at = 0, end; (end = written.find("\r\n", at)) != std::string::npos; at = end + 2) {
        const std::string line = written.substr(at, end - at);
        texts.push_back(line.substr(line.rfind(' ') + 1));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"seek", "rest", "seek"}));
}

TEST_F(MercenaryAiTest, ScriptsRunAtMostEvery140Ms) {
    auto host = Host(CMercenaryAI::kHomunculus, "runs = 0\nfunction AI(id) runs = runs + 1 end\n");
    for (uint32_t now : {1000u, 1100u, 1139u, 1140u, 1300u}) {
        testing_support::ActorClock::now = now;
        EXPECT_EQ(host->RunAI(kHomun), 0);
    }
    EXPECT_EQ(Eval(*host, "runs"), Results{3});
}

// A script without AI boxes on its first run and is loaded again by its companion's next step.
TEST_F(MercenaryAiTest, MissingAiBoxesAndReloads) {
    Put("AI/AI.lua", "x = 1\n");
    testing_support::ActorClock::now = 1000;
    m_homun->OnProcess();  // makes the host
    ASSERT_NE(m_homun->m_homunAI, nullptr);
    m_homun->OnProcess();  // loads the script
    EXPECT_TRUE(m_homun->HasHomunculusAI());
    m_homun->OnProcess();  // runs it and fails
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].rfind("AI.lua error: ", 0), 0u);
    EXPECT_EQ(m_boxes[0].back(), '\n');
    EXPECT_FALSE(m_homun->HasHomunculusAI());
    Put("AI/AI.lua", "function AI(id) end\n");
    m_homun->OnProcess();
    EXPECT_TRUE(m_homun->HasHomunculusAI());
    EXPECT_FALSE(m_homun->HasMercenaryAI());
    // A script that does not load boxes too and leaves its state to fail at the next run.
    Put("AI/AI.lua", "function (\n");
    EXPECT_EQ(m_homun->m_homunAI->LoadScript("./AI/AI.lua"), CMercenaryAI::kLuaError);
    EXPECT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_homun->m_homunAI->LoadScript(""), CMercenaryAI::kNoFileName);
}

}  // namespace
