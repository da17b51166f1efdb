// The player's numbers: the parameter codes, the weight warnings, the level-up by job family and
// during playback, the ban and penalty lines, the stat raise answer and the status block.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "chat_fixture.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/context_owners.h"
#include "context/game_option_flags.h"
#include "context/player_status.h"
#include "core/msg_string_table.h"
#include "game/mode_raise_requests.h"
#include "net/packet_builder.h"
#include "recording_window.h"
#include "replay/replay_mgr.h"
#include "support/game_stage.h"

namespace game_test::player_params {
namespace {

constexpr uint32_t kPetId = 7300;

// The string is built from iterators, not from a C string, so zero bytes inside a packet are kept.
std::string Bytes(PacketBuilder& p) {
    const std::vector<uint8_t> bytes = p.Take();
    return std::string(bytes.begin(), bytes.end());
}

// Eight bytes: id, code at 2, value at 4. A negative value keeps its bit pattern, so -60 travels
// as 0xFFFFFFC4. The results can be joined with + and pumped together in that order.
std::string Param(uint16_t id, uint16_t code, int32_t value) {
    PacketBuilder p(id, 8);
    p.U16(2, code);
    p.U32(4, static_cast<uint32_t>(value));
    return Bytes(p);
}

// The value is a single byte here, unlike the four bytes of a parameter packet. A result of 1
// accepts the raise and 0 refuses it.
std::string RaiseResult(uint16_t code, uint8_t result, uint8_t value) {
    PacketBuilder p(0xbc, 6);
    p.U16(2, code);
    p.U8(4, result);
    p.U8(5, value);
    return Bytes(p);
}

// The hooks below are free functions that cannot reach the fixture, so their records live here and
// SetUp has to reset them for each test.
int g_redraws = 0;
std::vector<std::string> g_waves;

void CountRedraw() { ++g_redraws; }
void RecordWave(const char* name, const Vector3d&, int32_t, int32_t, float) { g_waves.push_back(name); }

// Keeps the order of the effect list; the tests read the end of it as the latest effect.
std::vector<int32_t> EffectIds(const CGameActor& actor) {
    std::vector<int32_t> ids;
    for (const AttachedEffect& e : actor.m_effectList) ids.push_back(e.effectId);
    return ids;
}

class PlayerParams : public ChatPump {
protected:
    // The seams are saved before playWave is replaced, so that TearDown puts back the ones found
    // here. Effects are switched on because the level-up tests read the player's effect list.
    void SetUp() override {
        ChatPump::SetUp();
        m_seams = g_actorSeams;
        g_actorSeams.playWave = &RecordWave;
        g_waves.clear();
        g_redraws = 0;
        g_clientContext.Owners().invalidateDataWindows = &CountRedraw;
        g_clientContext.GameOptionFlags().m_isEffectOn = 1;
    }
    // The replay manager is shared by the whole process. Going back to idle here covers a playback
    // test that stops early on a failed assertion.
    void TearDown() override {
        GetReplayMgr()->SetMode(CReplayMgr::kIdle);
        g_actorSeams = m_seams;
        ChatPump::TearDown();
    }
    CPlayerStatus& Status() { return g_clientContext.PlayerStatus(); }
    // Picks the messages numbered 148 out of what the game sent. The elements are equal, so the
    // tests look only at how many there are.
    std::vector<int> PetTalks() const {
        std::vector<int> numbers;
        for (const auto& [number, arg] : m_stage->game.m_sent)
            if (number == 148) numbers.push_back(number);
        return numbers;
    }
    ActorSeams m_seams{};
};

TEST_F(PlayerParams, CodesStoreInTheirValuesAndAnEqualWalkSpeedDoesNotRedraw) {
    // Sets the speed the first packet will repeat, which is why that packet must cause no redraw.
    Status().m_walkSpeed = 150;
    Pump(Param(0xb0, 0, 150));
    EXPECT_EQ(g_redraws, 0);
    // Eleven packets cause eight redraws. The last three store nothing: two carry a code that
    // belongs to the other packet id, and 99 is unknown. Codes 13 and up index the stats, so 15 is
    // m_stats[2]; codes 41 to 54 index the combat values 0 to 13.
    Pump(Param(0xb0, 0, 120) + Param(0xb0, 9, 7) + Param(0xb0, 15, 44) + Param(0xb0, 41, 310) +
         Param(0xb0, 54, 6) + Param(0xb1, 1, 900) + Param(0xb1, 22, 1000) + Param(0xb1, 23, 77) +
         Param(0xb0, 22, 5) + Param(0xb1, 9, 5) + Param(0xb0, 99, 1));
    EXPECT_EQ(Status().m_walkSpeed, 120);
    EXPECT_EQ(Status().m_statusPoints, 7);
    EXPECT_EQ(Status().m_stats[2], 44);
    EXPECT_EQ(Status().m_combatValues[0], 310);
    EXPECT_EQ(Status().m_combatValues[13], 6);
    EXPECT_EQ(Status().m_baseExp, 900u);
    EXPECT_EQ(Status().m_nextBaseExp, 1000u) << "0xb0 with a 0xb1 code stores nothing";
    EXPECT_EQ(Status().m_nextJobExp, 77u);
    EXPECT_EQ(Status().m_statusPoints, 7) << "0xb1 with a 0xb0 code stores nothing";
    EXPECT_EQ(g_redraws, 8);
}

TEST_F(PlayerParams, WeightWarnsOnCrossingFiftyAndNinetyPercent) {
    struct Case {
        uint32_t weight, maxWeight;
        uint16_t code;
        int32_t value;  // as sent: ten times the stored one
        std::vector<ShownLine> lines;
    };
    const std::vector<Case> cases = {
        {450, 1000, 24, 9500, {{GetMsgStr(306), 255, 7, ""}, {GetMsgStr(307), 255, 7, ""}}},
        {950, 1000, 24, 4500, {{GetMsgStr(308), 0xFFFF00, 7, ""}, {GetMsgStr(309), 0xFFFF00, 7, ""}}},
        {950, 1000, 24, 9200, {}},
        {500, 0, 24, 9990, {}},
        {600, 1000, 25, 15000, {{GetMsgStr(308), 0xFFFF00, 7, ""}}},
        {600, 1500, 25, 10000, {}},
        {600, 0, 25, 10000, {}},
        // value * 100 beyond 2^31 must not turn the ratio negative
        {40000000, 42000000, 24, 419000000, {}},
    };
    for (const Case& c : cases) {
        // The starting point is written straight to the status, so the packet is the only change
        // that can produce a line.
        Status().m_weight = c.weight;
        Status().m_maxWeight = c.maxWeight;
        Lines().clear();
        Pump(Param(0xb0, c.code, c.value));
        EXPECT_EQ(Lines(), c.lines) << c.weight << " of " << c.maxWeight << " code " << c.code;
    }
    // Reads what the last case left behind, so a case added after it changes the expected number.
    EXPECT_EQ(Status().m_weight, 41900000u) << "the weight is stored at a tenth";
}

TEST_F(PlayerParams, LevelUpPlaysItsSoundAndTheEffectOfTheJobFamily) {
    struct Case {
        int job;
        int32_t effect;
    };
    for (const Case& c : {Case{1, 371}, Case{4047, 582}, Case{4051, 338}}) {
        Status().SetJob(c.job);
        CGameActor* player = Game().GetPlayer();
        ASSERT_NE(player, nullptr);
        // Closed before each packet, so that finding window 21 afterwards proves this round opened
        // it. Level 30 is sent again every round and is still expected to play its effect.
        g_windowMgr.DeleteWindow(21);
        Pump(Param(0xb0, 11, 30));
        EXPECT_EQ(Status().m_baseLevel, 30);
        EXPECT_EQ(player->m_level, 30);
        // Stops the test here because back() on an empty list is undefined.
        ASSERT_FALSE(EffectIds(*player).empty()) << c.job;
        EXPECT_EQ(EffectIds(*player).back(), c.effect) << c.job;
        EXPECT_NE(g_windowMgr.GetWindow(21), nullptr);
    }
    EXPECT_EQ(g_waves, std::vector<std::string>(3, "levelup.wav"));
}

TEST_F(PlayerParams, DuringPlaybackLevelsRiseWithoutNoticeWindows) {
    GetReplayMgr()->SetMode(CReplayMgr::kPlaybackRunning);
    // Code 11 is the base level and 55 the job level.
    for (uint16_t code : {11, 55}) {
        const std::string packet = Param(0xb0, code, 60);
        testing_support::HandlePacket(Game(), packet);
    }
    // Two levels rose but one sound played: the job level adds its effect without a wave.
    EXPECT_EQ(g_waves, std::vector<std::string>{"levelup.wav"});
    const std::vector<int32_t> effects = EffectIds(*Game().GetPlayer());
    // The next line steps two back from the end, which needs at least two entries.
    ASSERT_GE(effects.size(), 2u);
    // The effects follow the order of the packets: 371 for the base level, then 337 for the job
    // level.
    EXPECT_EQ(std::vector<int32_t>(effects.end() - 2, effects.end()), (std::vector<int32_t>{371, 337}));
    EXPECT_EQ(g_windowMgr.GetWindow(21), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(49), nullptr);
    EXPECT_EQ(Status().m_jobLevel, 60u);
}

TEST_F(PlayerParams, ThePetReactsToALevelUpWhenItIsInTheWorld) {
    // The pet's id is known but no actor with that id exists yet, so the first level-up stays
    // silent. Once the actor is added, one level-up sends two messages.
    g_clientContext.Companions().m_petActorId = kPetId;
    Pump(Param(0xb0, 11, 2));
    EXPECT_TRUE(PetTalks().empty()) << "a pet out of view says nothing";
    AddActor(kPetId);
    Pump(Param(0xb0, 11, 3));
    EXPECT_EQ(PetTalks().size(), 2u);
}

TEST_F(PlayerParams, HpWithoutAMaximumReachesTheStoreWithoutADivision) {
    g_clientContext.Companions().m_petActorId = kPetId;
    // The pet is put in the world so that its silence below comes from the lack of a maximum and
    // not from its absence. A percentage of a maximum of 0 would divide by zero.
    AddActor(kPetId);
    Pump(Param(0xb0, 5, 10));
    EXPECT_EQ(Status().GetHp(), 10u);
    EXPECT_TRUE(PetTalks().empty());
}

TEST_F(PlayerParams, BanAndPenaltyLines) {
    auto* player = Game().GetPlayer();
    ASSERT_NE(player, nullptr);
    // Four packets give three lines, so one of them is silent. INT_MIN has no positive counterpart
    // in 32 bits, so it cannot simply be negated. The later 0 is what stays in m_param4.
    Pump(Param(0xb0, 4, INT_MIN) + Param(0xb0, 4, 0) + Param(0xb0, 60, -60) + Param(0xb0, 60, -61));
    EXPECT_EQ(Texts(), (std::vector<std::string>{GetMsgStr(664), GetMsgStr(665), GetMsgStr(858)}));
    EXPECT_EQ(Status().m_param4, 0);
}

TEST_F(PlayerParams, AStatRaiseAnswerClearsThePendingFlagFirst) {
    RecordingWindow* status = RecordingWindow::Register(11);
    Game().Raises().m_statusRequestPending = 1;
    // A refusal clears the pending flag but stores nothing and redraws nothing, although the
    // packet carries 99.
    Pump(RaiseResult(13, 0, 99));
    EXPECT_EQ(Game().Raises().m_statusRequestPending, 0);
    EXPECT_EQ(Status().m_stats[0], 0);
    EXPECT_EQ(g_redraws, 0);
    // The same answer also carries the job level under code 55, and that opens window 49 as a
    // level-up does.
    Pump(RaiseResult(13, 1, 99) + RaiseResult(55, 1, 12));
    EXPECT_EQ(Status().m_stats[0], 99);
    EXPECT_EQ(Status().m_jobLevel, 12u);
    EXPECT_NE(g_windowMgr.GetWindow(49), nullptr);
    // Window 11 gets a single message over all three answers.
    EXPECT_EQ(status->Numbers(), std::vector<int>{35});
}

TEST_F(PlayerParams, TheStatusBlockAndBonusesFillEveryStat) {
    // The 44 bytes are the id, the points at 2, six pairs of stat and raise cost from 4, and
    // fourteen 16-bit combat values from 16.
    PacketBuilder info(0xbd, 44);
    info.U16(2, 17);
    for (int i = 0; i < 6; ++i) {
        info.U8(4 + 2 * i, static_cast<uint8_t>(10 + i));
        info.U8(5 + 2 * i, static_cast<uint8_t>(2 + i));
    }
    // Negative values show that the 16 bits are read as signed: the first is sent as 0xFF9C and
    // must come back as -100, not 65436.
    for (int i = 0; i < 14; ++i) info.U16(16 + 2 * i, static_cast<uint16_t>(-100 - i));
    PacketBuilder bonus(0x141, 14);
    // Code 18 is index 5, counting from 13. Its base value 70 replaces the 15 that the block
    // stored there just before.
    bonus.U32(2, 18);
    bonus.U32(6, 70);
    bonus.U32(10, 5);
    Pump(Bytes(info) + Bytes(bonus));
    EXPECT_EQ(Status().m_statusPoints, 17);
    EXPECT_EQ(Status().m_stats[4], 14);
    EXPECT_EQ(Status().m_statRaiseCosts[5], 7);
    EXPECT_EQ(Status().m_combatValues[0], -100);
    EXPECT_EQ(Status().m_combatValues[13], -113);
    EXPECT_EQ(Status().m_stats[5], 70);
    EXPECT_EQ(Status().m_statBonuses[5], 5);
}

TEST_F(PlayerParams, TheStatsDumpPrintsFiveLinesAndStoresNothing) {
    PacketBuilder dump(0x214, 42);
    // Only a few fields are filled, so the others print as 0. The 999 at 36 lies directly before
    // the 150 at 38, and the ASPD column must show the latter.
    dump.U8(2, 9);
    dump.U8(3, 1);
    dump.U16(14, 321);
    dump.U16(36, 999);
    dump.U16(38, 150);
    dump.U16(34, 8);
    Pump(Bytes(dump));
    ASSERT_EQ(Lines().size(), 5u);
    EXPECT_EQ(Lines()[0].text.substr(0, 20), "             STR=  9");
    EXPECT_EQ(Lines()[1].colour, 0xFF37u);
    EXPECT_EQ(Lines()[2].text,
              "    attPower=321    refiningPow=  0    MAXmatPow=  0    MINmatPower=  0       ASPD=150");
    EXPECT_EQ(Lines()[4].text, "hitSuccessVal=  0    avoidSuccessVal=  0    plusAvoidSuccessValue=  8");
    // The dump carried 9 for this stat, yet the player's own value is untouched.
    EXPECT_EQ(Status().m_stats[0], 0);
}

}  // namespace
}  // namespace game_test::player_params
