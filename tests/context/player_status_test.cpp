// The player's status: the server clock on a clock of the test's own, the calendar clock, the start
// values, the window refreshes, the skill value tables at their bounds and the short-cut texts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/mode_host.h"
#include "context/context_owners.h"
#include "context/game_option_flags.h"
#include "context/job_name_tables.h"
#include "context/login_values.h"
#include "context/options.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/shortcut_slots.h"
#include "context/skill_hit_effects.h"
#include "context_fixture.h"
#include "game/game_mode.h"

namespace {

uint32_t g_testNow = 0;
uint32_t g_testStep = 0;  // added after each reading
// The step is added after the value is taken, so with a step of 3 two readings within one call
// differ by 3 ms. With a step of 0 time stands still until a test moves g_testNow.
uint32_t TestClock() {
    const uint32_t now = g_testNow;
    g_testNow += g_testStep;
    return now;
}

class ServerClock : public ContextTest {
protected:
    ServerClock() {
        g_testNow = 50000;
        g_testStep = 0;
        g_clientContext.PlayerStatus().m_nowMs = TestClock;
    }
    // A reading of the server tick that lies ahead of the estimate by ahead ms (behind when negative).
    void Sync(int32_t ahead) {
        // The estimate is the clock less the tick base; g_testNow is read directly so that no step
        // is added. Sync(500) then hands over a tick 500 ms below the estimate, and a negative
        // argument would give one above it.
        const uint32_t estimate = g_testNow - g_clientContext.PlayerStatus().GetServerTickBase();
        g_clientContext.PlayerStatus().SyncServerTime(estimate - static_cast<uint32_t>(ahead));
    }
};

TEST_F(ServerClock, TheEstimateRunsFromTheLastSetting) {
    CClientContext& c = g_clientContext;
    c.PlayerStatus().SetServerTime(1000);
    g_testNow += 100;
    // The setting puts the base at 50000 - 1000 = 49000. After 100 ms the estimate is 1100, and
    // GetServerTime answers 72 ms less, 1028. Later tests add the 72 back to get the estimate.
    EXPECT_EQ(c.PlayerStatus().GetServerTime(), 1028u);
}

TEST_F(ServerClock, ReadingsFarAheadPullTheEstimateBackOnlyAfterFourInARow) {
    CClientContext& c = g_clientContext;
    c.PlayerStatus().SetServerTime(1000);
    const uint32_t base = c.PlayerStatus().GetServerTickBase();
    for (int i = 0; i < 3; ++i) Sync(500);
    // A difference of 144 is still in range and ends the run of far readings. Otherwise the next
    // three would make six in a row, and the base would have moved before it is checked again.
    Sync(144);  // within range
    EXPECT_EQ(c.PlayerStatus().GetServerTickBase(), base);
    EXPECT_EQ(c.PlayerStatus().GetServerTickDrift(), 0);

    g_testStep = 3;  // the time between the two readings of one call counts too
    for (int i = 0; i < 3; ++i) Sync(500);
    EXPECT_EQ(c.PlayerStatus().GetServerTickDrift(), 3);
    EXPECT_EQ(c.PlayerStatus().GetServerTickBase(), base);
    // The fourth far reading moves the base up by 144 plus the drift of 3, so the estimate drops
    // by 147 ms and not by the whole 500.
    Sync(500);
    EXPECT_EQ(c.PlayerStatus().GetServerTickBase(), base + 144 + 3);
    EXPECT_EQ(c.PlayerStatus().GetServerTickDrift(), 0);
}

TEST_F(ServerClock, AReadingBehindResetsTheEstimateAtOnce) {
    CClientContext& c = g_clientContext;
    c.PlayerStatus().SetServerTime(1000);
    Sync(500);
    Sync(500);
    // Adding 72 restores the estimate of 1000, so the tick passed is 1010. The estimate takes that
    // value at once, and the two far readings before it leave no drift behind.
    c.PlayerStatus().SyncServerTime(c.PlayerStatus().GetServerTime() + 72 + 10);
    EXPECT_EQ(c.PlayerStatus().GetServerTime() + 72, 1010u);
    EXPECT_EQ(c.PlayerStatus().GetServerTickDrift(), 0);
}

TEST_F(ServerClock, ReadingsAcrossTheWrapCompareByTheirDistance) {
    CClientContext& c = g_clientContext;
    // the estimate just below 2^32, the server 32 ms ahead and already past it: jump forward
    c.PlayerStatus().SetServerTime(0xFFFFFFF0u);
    // The distance is taken modulo 2^32: 0x10 - 0xFFFFFFF0 is 0x20, or 32 ms ahead. A plain
    // comparison would take the smaller number to be far behind.
    c.PlayerStatus().SyncServerTime(0x10);
    EXPECT_EQ(c.PlayerStatus().GetServerTime() + 72, 0x10u);
    EXPECT_EQ(c.PlayerStatus().GetServerTickDrift(), 0);

    // the estimate past 2^32, the server 32 ms behind it: within the slack, nothing moves
    c.PlayerStatus().SetServerTime(0x10);
    const uint32_t base = c.PlayerStatus().GetServerTickBase();
    for (int i = 0; i < 5; ++i) c.PlayerStatus().SyncServerTime(0xFFFFFFF0u);
    EXPECT_EQ(c.PlayerStatus().GetServerTickBase(), base);
    EXPECT_EQ(c.PlayerStatus().GetServerTickDrift(), 0);
}

TEST(CalendarClock, MonthsOf31DaysNineHoursAheadOfUtc) {
    // The times noted beside the calls are UTC. Nine hours on they are 14 December 05:08:36.789
    // and 1 February 08:59:59.999, so the second crosses into a new month. With every month at 31
    // days, 27 * 372 + 10 * 31 + 13 = 10367 days lie between the two dates, and the results differ
    // by those days and the difference in time of day, modulo 2^32.
    EXPECT_EQ(CPlayerStatus::CalendarClockMs(1797192516789), 3763610421u);  // 2026-12-13 20:08:36.789
    EXPECT_EQ(CPlayerStatus::CalendarClockMs(917827199999), 1421891199u);   // 1999-01-31 23:59:59.999
}

class PlayerStatus : public ContextTest {
protected:
    // RunGameMode points g_modeHost at m_game, which dies with the fixture, so the host is handed
    // to m_kept before a test can change it.
    PlayerStatus() { m_kept.Keep(g_modeHost); }
    void RunGameMode() {
        g_modeHost.m_curMode = &m_game;
        g_modeHost.m_curModeNumber = 1;
    }
    // Records what reaches the window manager and the game mode, as "window:message" lines.
    void RecordWindows(bool basicInfoOpen) {
        s_calls.clear();
        s_basicInfoOpen = basicInfoOpen;
        CContextOwners& o = g_clientContext.Owners();
        o.windowExists = [](int id) { return id == 0 && s_basicInfoOpen; };
        o.invalidateWindow = [](int id) { s_calls.push_back(std::to_string(id) + ":draw"); };
        o.sendWindowMsg = [](int id, int message) {
            s_calls.push_back(std::to_string(id) + ":" + std::to_string(message));
        };
        o.updateModeHpSpDisplay = [] { s_calls.push_back("mode:hp"); };
    }
    static inline std::vector<std::string> s_calls;
    static inline bool s_basicInfoOpen = false;
    CGameMode m_game;
};

TEST_F(PlayerStatus, StartValues) {
    CClientContext& c = g_clientContext;
    // These four values are moved away from their start values first, so that the checks below
    // show InitPlayerDefaults writing them.
    c.Options().m_isMonsterSnap = 0;
    c.GameOptionFlags().m_switches.noTrade = 1;
    c.LoginValues().m_loginBlock[1007] = 9;
    c.PlayerStatus().m_statBonuses[5] = 4;
    c.PlayerStatus().InitPlayerDefaults();
    EXPECT_GE(c.PlayerStatus().m_money, 1u);
    EXPECT_LE(c.PlayerStatus().m_money, 1024u);
    EXPECT_EQ(c.PlayerStatus().GetHp(), c.PlayerStatus().m_money);
    EXPECT_EQ(c.PlayerStatus().GetMaxHp(), c.PlayerStatus().m_money);
    EXPECT_STREQ(c.PlayerName().GetPlayerName(), "Unnamed Player");
    EXPECT_EQ(c.PlayerStatus().m_statRaiseCosts[0] + c.PlayerStatus().m_statRaiseCosts[5], 4);
    EXPECT_EQ(c.PlayerStatus().m_statusMaxima[1], 999999);
    EXPECT_EQ(c.PlayerStatus().m_worldCellPair[0], -1);
    EXPECT_EQ(c.PlayerStatus().m_statBonuses[5], 0);
    EXPECT_EQ(std::vector<int>(std::begin(c.PlayerStatus().m_merchantLimits),
                               std::end(c.PlayerStatus().m_merchantLimits)),
              (std::vector<int>{13, 5, 20}));
    EXPECT_EQ(c.Options().m_monsterSnapOn_Skill, 1);
    EXPECT_EQ(c.Options().m_monsterSnapOn_NoSkill, 0);
    EXPECT_EQ(c.Options().m_isMonsterSnap, 1);
    EXPECT_EQ(c.GameOptionFlags().m_switches.miss + c.GameOptionFlags().m_switches.loading +
                  c.GameOptionFlags().m_isShowName,
              3);
    EXPECT_EQ(c.GameOptionFlags().m_switches.noTrade + c.GameOptionFlags().m_switches.tingOnly +
                  c.GameOptionFlags().m_isWindowDock,
              0);
    EXPECT_EQ(c.GameOptionFlags().m_lowMemory, 0) << "this machine has more than 163,000,000 bytes";
    EXPECT_EQ(c.LoginValues().m_loginBlock[1007], 0);
}

TEST_F(PlayerStatus, RefreshesReachTheirWindowsWhileTheGameModeRuns) {
    CClientContext& c = g_clientContext;
    RecordWindows(true);
    c.PlayerStatus().RefreshHpSpDisplay();
    c.PlayerStatus().RefreshStatusWndA();
    EXPECT_TRUE(s_calls.empty()) << "no game mode";

    // No game mode runs yet, so these setters leave no records. An SP of 5 over a maximum of 4
    // then holds back both the redraw and the mode's update.
    c.PlayerStatus().SetHp(10);
    c.PlayerStatus().SetMaxHp(10);
    c.PlayerStatus().SetSp(5);
    c.PlayerStatus().SetMaxSp(4);
    RunGameMode();
    c.PlayerStatus().RefreshHpSpDisplay();
    EXPECT_TRUE(s_calls.empty()) << "SP above its maximum";
    // With the maximum at 5 the SP fits again, and the setter's own refresh gives the first two
    // records, 0:draw and mode:hp. The records stand in the order of the calls.
    c.PlayerStatus().SetMaxSp(5);  // refreshes by itself
    c.PlayerStatus().SetMaxSp(5);  // the same value: no refresh
    c.PlayerStatus().RefreshStatusWndA();
    c.PlayerStatus().RefreshStatusWndB();
    c.PlayerStatus().SetCartKind(3);
    c.PlayerStatus().RefreshSkillTree();
    EXPECT_EQ(s_calls, (std::vector<std::string>{"0:draw", "mode:hp", "113:draw", "125:draw", "10:60",
                                                 "37:60", "0:draw"}));
    EXPECT_EQ(c.PlayerStatus().GetCartKind(), 3);

    RecordWindows(false);
    // An SP of 99 is above the maximum of 5, but with window 0 closed the mode's update still goes
    // out. The hold-back seen earlier was with the window open.
    c.PlayerStatus().SetSp(99);
    EXPECT_EQ(s_calls, (std::vector<std::string>{"mode:hp"})) << "without the window the mode still updates";
}

TEST_F(PlayerStatus, SnapAndAdministratorSwitches) {
    CClientContext& c = g_clientContext;
    // The argument picks the option: m_monsterSnapOn_Skill when true, the other when false. In
    // each row the option not picked holds the opposite state, so reading the wrong one would
    // fail. The 7 comes out as 1.
    for (const auto& [skill, noSkill, withSkill, snap] :
         {std::tuple{1, 0, true, 1}, {1, 0, false, 0}, {0, 7, false, 1}, {0, 7, true, 0}}) {
        c.Options().m_monsterSnapOn_Skill = skill;
        c.Options().m_monsterSnapOn_NoSkill = noSkill;
        c.PlayerStatus().UpdateMonsterSnap(withSkill);
        EXPECT_EQ(c.Options().m_isMonsterSnap, snap);
    }

    EXPECT_FALSE(c.PlayerStatus().IsListedAdministrator(7)) << "no administrator list";
    c.Owners().isAdminAid = [](uint32_t aid) { return aid == 2000001; };
    // The argument 7 and a listed account have to come together: 6 fails for the listed 2000001,
    // and 7 fails for 2000002.
    c.PlayerStatus().m_accountId = 2000001;
    EXPECT_TRUE(c.PlayerStatus().IsListedAdministrator(7));
    EXPECT_FALSE(c.PlayerStatus().IsListedAdministrator(6));
    c.PlayerStatus().m_accountId = 2000002;
    EXPECT_FALSE(c.PlayerStatus().IsListedAdministrator(7));
}

TEST_F(PlayerStatus, NameTablesAnswerNothingOutsideThemselves) {
    CClientContext& c = g_clientContext;
    // Before loading, and later outside the table, the answer is an empty text and not a null
    // pointer.
    EXPECT_STREQ(c.JobNameTables().GetTextTableEntry(1), "") << "not loaded yet";
    c.JobNameTables().InitKoreanJobNames();
    c.JobNameTables().InitJobNames();
    EXPECT_STRNE(c.JobNameTables().GetTextTableEntry(0), "");
    EXPECT_STREQ(c.JobNameTables().GetTextTableEntry(-1), "");
    EXPECT_STREQ(c.JobNameTables().GetTextTableEntry(25018), "");
    EXPECT_EQ(c.JobNameTables().GetNameTableText(0), c.JobNameTables().m_jobImfNames[0]);
    EXPECT_EQ(c.JobNameTables().GetNameTableText(21068), "");
}

TEST_F(PlayerStatus, SkillValueTablesIgnoreIdsOutsideThem) {
    CClientContext& c = g_clientContext;
    c.JobNameTables().InitJobNames();  // sizes the tables
    // The accepted ids run from 1 to 5300. Only ids outside that range are given a 5, so the scan
    // below would find one that had strayed into the table between its two ends, which hold 6 and
    // 7.
    for (int id : {0, 5301, -1}) c.PlayerStatus().SetSkillValue(id, 5);
    c.PlayerStatus().SetSkillValue(1, 6);
    c.PlayerStatus().SetSkillValue(5300, 7);
    for (int id = 1; id <= 5300; ++id) ASSERT_NE(c.PlayerStatus().GetSkillValue(id), 5) << id;
    EXPECT_EQ(c.PlayerStatus().GetSkillValue(1), 6);
    EXPECT_EQ(c.PlayerStatus().GetSkillValue(5300), 7);

    // None of these ids belongs to either table: 8045 is one past the last Homun id, 8443 one past
    // the last Mercenary id, and 8199 lies between the two ranges. Writes are dropped and reads
    // answer 0.
    for (int id : {7999, 8045, 8199, 8443, -8000}) {
        c.PlayerStatus().SetHomunSkillValue(id, 9);
        c.PlayerStatus().SetMercenarySkillValue(id, 9);
        EXPECT_EQ(c.PlayerStatus().GetHomunSkillValue(id), 0) << id;
        EXPECT_EQ(c.PlayerStatus().GetMercenarySkillValue(id), 0) << id;
    }
    c.PlayerStatus().SetHomunSkillValue(8044, 3);
    c.PlayerStatus().SetMercenarySkillValue(8442, 4);
    EXPECT_EQ(c.PlayerStatus().GetHomunSkillValue(8044), 3);
    EXPECT_EQ(c.PlayerStatus().GetSkillValue(8044), 3);
    EXPECT_EQ(c.PlayerStatus().GetMercenarySkillValue(8442), 4);

    // GetSkillValue picks a table by the id: 10016 reads index 10016 - 10000 = 16 here, as 8044
    // read the Homun value above.
    c.PlayerStatus().m_guildSkillValues[16] = 8;
    EXPECT_EQ(c.PlayerStatus().GetSkillValue(10016), 8);
    EXPECT_EQ(c.PlayerStatus().GetSkillValue(10017), 0);
    EXPECT_EQ(c.PlayerStatus().GetSkillValue(10000), 0);

    EXPECT_EQ(c.SkillHitEffects().GetSkillUserHitEffect(5), -1) << "the tables are not built yet";
    // With 5301 entries the indexes run from 0 to 5300, so 5301 is the first id past the end and
    // answers -1, as an unfilled table does.
    c.SkillHitEffects().m_skillUserHitEffects.assign(5301, 2);
    c.SkillHitEffects().m_skillTargetHitValues.assign(5301, 3);
    EXPECT_EQ(c.SkillHitEffects().GetSkillUserHitEffect(5300), 2);
    EXPECT_EQ(c.SkillHitEffects().GetSkillTargetHitValue(0), 3);
    EXPECT_EQ(c.SkillHitEffects().GetSkillUserHitEffect(5301), -1);
    EXPECT_EQ(c.SkillHitEffects().GetSkillTargetHitValue(-1), -1);
}

TEST_F(PlayerStatus, SkillLevelRises) {
    CClientContext& c = g_clientContext;
    c.PlayerStatus().m_skillLevelRises = {{5, {2, 4}}, {9, {1, 3}}};
    c.PlayerStatus().m_skillLevelRiseFlags = {{5, 1}, {9, 1}};
    int out = -1;
    // The third argument names the skill whose old level, the first of its pair, is wanted. When
    // the second names the same skill, its flag must be set and the call spends it. With nothing
    // to give, out keeps its value, hence the reset to -1 before the repeat.
    c.PlayerStatus().TakeSkillOldLevel(out, 5, 7);
    EXPECT_EQ(out, -1) << "7 rose not";
    c.PlayerStatus().TakeSkillOldLevel(out, 5, 5);
    EXPECT_EQ(out, 2);
    out = -1;
    c.PlayerStatus().TakeSkillOldLevel(out, 5, 5);
    EXPECT_EQ(out, -1) << "taken once";
    c.PlayerStatus().TakeSkillOldLevel(out, 8, 5);
    EXPECT_EQ(out, 2) << "asked for another skill: whatever the flag";

    c.PlayerStatus().ClearFirstSkillLevelRise();
    EXPECT_EQ(c.PlayerStatus().m_skillLevelRises[5].first, 0);
    EXPECT_EQ(c.PlayerStatus().m_skillLevelRises[9].first, 1);
    // Skill 12 has no recorded rise, so the done list may name skills that the maps do not hold.
    // Skill 9 leaves both maps, and the list itself is emptied.
    c.PlayerStatus().m_skillLevelRiseDone = {9, 12};
    c.PlayerStatus().ForgetDoneSkillLevelRises();
    EXPECT_EQ(c.PlayerStatus().m_skillLevelRises.count(9) + c.PlayerStatus().m_skillLevelRiseFlags.count(9),
              0u);
    EXPECT_TRUE(c.PlayerStatus().m_skillLevelRiseDone.empty());
    c.PlayerStatus().ForgetSkillLevelRise(5);
    EXPECT_TRUE(c.PlayerStatus().m_skillLevelRises.empty());
    EXPECT_TRUE(c.PlayerStatus().m_skillLevelRiseFlags.empty());

    PlayerSkillInfo skill;
    skill.m_skillId = 5;
    skill.m_level = 3;
    c.PlayerStatus().NoteSkillLevelRise(skill);
    EXPECT_TRUE(c.PlayerStatus().m_skillLevelRises.empty()) << "no list holds the skill";
}

TEST_F(PlayerStatus, ShortcutTextsStandInOneSlotOfAPage) {
    CClientContext& c = g_clientContext;
    // Storing heal in slot 5 takes it out of slot 3, as both are on the current page. An empty
    // text reads back as "nothing", like a cleared slot.
    c.ShortcutSlots().SetShortcutText("heal", 3);
    c.ShortcutSlots().SetShortcutText("heal", 5);
    c.ShortcutSlots().SetShortcutText("", 2);
    EXPECT_EQ(c.ShortcutSlots().GetShortcutText(3), "nothing");
    EXPECT_EQ(c.ShortcutSlots().GetShortcutText(5), "heal");
    EXPECT_EQ(c.ShortcutSlots().GetShortcutText(2), "nothing");

    c.ShortcutSlots().m_shortcutPage = 1;
    c.ShortcutSlots().SetShortcutText("heal", 10);
    EXPECT_EQ(c.ShortcutSlots().GetShortcutText(5), "heal") << "another page keeps its text";
    c.ShortcutSlots().SetShortcutText("heal", 36);
    EXPECT_EQ(c.ShortcutSlots().GetShortcutText(10), "nothing") << "cleared on the page, stored nowhere";
    EXPECT_EQ(c.ShortcutSlots().GetShortcutText(-1), "nothing");

    c.ShortcutSlots().SetShortcutText("cure", 20);
    // Page 1 is still current, yet the reset clears slot 5 of another page and leaves slot 20
    // alone, so it does not follow m_shortcutPage.
    c.ShortcutSlots().ResetShortcutTexts();
    EXPECT_EQ(c.ShortcutSlots().GetShortcutText(5), "nothing");
    EXPECT_EQ(c.ShortcutSlots().GetShortcutText(20), "cure");
}

}  // namespace
