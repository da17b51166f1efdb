// The mode message operation: which numbers the game mode runs itself and which reach the base mode,
// the answers it gives, and the guards that refuse a request before it is sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>
#include <string>

#include "actor/game_actor.h"
#include "actor/player.h"
#include "app/mode_host.h"
#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "data/player_skill_info.h"
#include "game/mode_item_requests.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_targeting.h"
#include "game/request_fixture.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "world/world.h"

using testing_support::ChatLine;
using testing_support::ChatLines;
using testing_support::GameStage;
using testing_support::SentPackets;
using testing_support::StageClock;
using testing_support::WriteMessageTable;

namespace {

using ModeMessages = testing_support::RequestTest;
using testing_support::ChatLine;
using testing_support::ChatLines;

// The numbers of 1-282 that the base mode answers.
std::set<int> BaseNumbers() {
    // These 17 numbers and the 37 from 209 to 245 make the 54 that the test below checks. The test
    // treats every other number from 1 to 300 as the game mode's own.
    std::set<int> base = {2, 3, 8, 28, 39, 68, 155, 163, 189, 248, 249, 252, 256, 258, 259, 279, 280};
    for (int n = 209; n <= 245; ++n) base.insert(n);
    return base;
}

TEST_F(ModeMessages, NumbersWithoutAnOperationOfTheirOwnReachTheBaseMode) {
    const std::set<int> base = BaseNumbers();
    // Checks the list itself first: a set drops duplicates, so a number entered twice would make
    // it smaller.
    ASSERT_EQ(base.size(), 54u);
    int own = 0;
    // Runs one step past both ends, so 0 and 301 are seen to have no operation. Of the 300 numbers
    // between, 300 - 54 = 246 are the game mode's own.
    for (int n = 0; n <= 301; ++n) {
        const bool expected = n >= 1 && n <= 300 && !base.contains(n);
        EXPECT_EQ(CGameMode::HasOwnModeMsg(n), expected) << n;
        own += expected;
    }
    EXPECT_EQ(own, 246);
    EXPECT_FALSE(CGameMode::HasOwnModeMsg(-1));

    // The base takes its two messages with their arguments unchanged.
    const char* caption = "a caption";
    EXPECT_EQ(Send(mode_msgs::kScreenShot, reinterpret_cast<intptr_t>(caption)), 0);
    EXPECT_EQ(Game().m_screenShotRequest, 1);
    EXPECT_EQ(Game().m_screenShotCaption, caption);
    // Two numbers outside the range and two that the base answers. All give 0, and the mode host
    // must still be running afterwards, so that the stop below is due to the quit alone.
    for (int n : {0, 301, 3, 245}) EXPECT_EQ(Send(n, 1, 2, 3, 4), 0) << n;
    EXPECT_EQ(g_modeHost.m_isRunning, 1);
    EXPECT_EQ(Send(mode_msgs::kQuit), 0);
    EXPECT_EQ(g_modeHost.m_isRunning, 0) << "2 quits";
    EXPECT_EQ(Game().m_loopCond, 0);
    // The host is global and outlives this test, so its running flag is put back by hand.
    g_modeHost.m_isRunning = 1;
}

TEST_F(ModeMessages, AnswersAreTheMapNameThePendingSkillAndWhetherTakingOffWasSent) {
    // The answer is the address of the mode's own name buffer, not of a copy, so it is compared as
    // a pointer first and as text after.
    EXPECT_EQ(Send(mode_msgs::kMapName), reinterpret_cast<intptr_t>(Game().m_mapName));
    EXPECT_STREQ(reinterpret_cast<const char*>(Send(mode_msgs::kMapName)), GameStage::kMapName);
    Game().Targeting().m_targetMode = 4;
    Game().Targeting().m_targetSkillLevel = 7;
    EXPECT_EQ(Send(mode_msgs::kPendingSkillKind), 4);
    EXPECT_EQ(Send(mode_msgs::kPendingSkillLevel), 7);

    InventoryItem helmet;
    helmet.m_itemIndex = 12;
    helmet.m_num = 1;
    g_clientContext.EquipmentSets().m_equip[3] = helmet;
    // Moves the clock well past the 2000 ms wait between requests, so that the first answers below
    // don't depend on it.
    StageClock::now = kNow + 5000;
    // This refusal doesn't start the wait: the plain request on the next line goes out at the same
    // clock time.
    EXPECT_EQ(Send(mode_msgs::kTakeOffItem, 3, 1), 0) << "no second set is kept";
    EXPECT_EQ(Send(mode_msgs::kTakeOffItem, 3), 1);
    ASSERT_EQ(Packets().Ids(), (std::vector<uint16_t>{0x00AB}));
    EXPECT_EQ(Packets().packets[0].size(), 4u);
    // The packet is 4 bytes long and carries the item's index, 12, at offset 2, not the slot
    // number 3 that the caller passed.
    EXPECT_EQ(testing_support::U16Of(Packets().packets[0], 2), 12);
    EXPECT_EQ(Send(mode_msgs::kTakeOffItem, 3), 0) << "again within 2000 ms";
    // With the wait over, the empty slot is the only reason left for the refusal. The packet count
    // below, still 1, confirms that nothing went out.
    StageClock::now += 2001;
    EXPECT_EQ(Send(mode_msgs::kTakeOffItem, 4), 0) << "an empty slot";
    EXPECT_EQ(Packets().packets.size(), 1u);

    // Every other number answers 0, whatever it does.
    for (int n = 3; n <= 282; ++n) {
        if (n == 9 || n == 20 || n == 95 || n == 97 || n == 141) continue;
        EXPECT_EQ(Send(n), 0) << n;
    }
}

TEST_F(ModeMessages, TheSixEmptyNumbersDoNothing) {
    for (int n : {mode_msgs::kSilent36, mode_msgs::kChatOnOff, mode_msgs::kSkillNameChanged,
                  mode_msgs::kSilent160, mode_msgs::kSilent161, mode_msgs::kSilent167}) {
        // An empty operation still counts as the game mode's own, so these numbers don't fall
        // through to the base mode.
        EXPECT_TRUE(CGameMode::HasOwnModeMsg(n));
        EXPECT_EQ(Send(n, 1, 2, 3, 4), 0);
    }
    EXPECT_TRUE(Packets().packets.empty());
    EXPECT_TRUE(ChatLines().empty());
}

TEST_F(ModeMessages, TheGuardsRefuseInTheirOrder) {
    CGameActor& player = *Game().m_world->m_player;
    PlayerSkillInfo listed;
    listed.m_skillId = 28;
    SkillUseRecord ground;
    ground.skillId = 28;
    const std::string longName(24, 'n'), fullName(23, 'n');
    // Message arguments are plain integers, so pointers are cast to fit. The records and the name
    // they point to are locals declared before the table, and so outlive every row.
    const auto L = [](const auto& p) { return reinterpret_cast<intptr_t>(p); };
    // Leaves room for the largest age in the table: 5000 ms before this is kNow itself.
    StageClock::now = kNow + 5000;

    // One row is a message and the state it meets: whether the trade window is open, the ms since
    // the last item request, the busy flag, the outfit flag and the server type. Then come the
    // expected verdict and chat line.
    struct Case {
        const char* situation;
        ModeMsg message;
        int tradeOpen, sinceItem, busy, outfit, serverType;
        bool admitted;
        int chatMsg;  // the red line shown, 0 for none
        // Compared only where a line is expected; in silent rows it has no effect.
        intptr_t chatKind;
    };
    const Case cases[] = {
        {"trade open: equip", {mode_msgs::kEquipItem, 1, 2}, 1, 5000, 0, 0, 0, false, 1699, 0},
        {"trade open: take off", {mode_msgs::kTakeOffItem, 1}, 1, 5000, 0, 0, 0, false, 1699, 0},
        {"trade open: use", {mode_msgs::kUseItem, 1}, 1, 5000, 0, 0, 0, false, 1699, 0},
        {"trade open: a drop is not a trade step",
         {mode_msgs::kDropItem, 1, 1},
         1,
         5000,
         0,
         0,
         0,
         true,
         0,
         0},
        {"trade open before the clock", {mode_msgs::kUseItem, 1}, 1, 10, 0, 0, 0, false, 1699, 0},
        {"1999 ms after an item request", {mode_msgs::kDropItem, 1, 1}, 0, 1999, 0, 0, 0, false, 0, 0},
        {"1999 ms: use", {mode_msgs::kUseItem, 1}, 0, 1999, 0, 0, 0, false, 0, 0},
        {"1999 ms: equip by index", {mode_msgs::kWearAmmunition, 1, 2}, 0, 1999, 0, 0, 0, false, 0, 0},
        {"2000 ms: use", {mode_msgs::kUseItem, 1}, 0, 2000, 0, 0, 0, true, 0, 0},
        {"down: equip", {mode_msgs::kEquipItem, 1, 2}, 0, 5000, 1, 0, 0, false, 0, 0},
        {"outfit: skill on an actor",
         {mode_msgs::kUseSkillOnActor, 28, 5, 1},
         0,
         5000,
         0,
         1,
         0,
         false,
         1886,
         10},
        {"outfit waived by a4", {mode_msgs::kUseSkillOnActor, 28, 5, 1, 1}, 0, 5000, 0, 1, 0, true, 0, 0},
        {"outfit: first homunculus skill", {mode_msgs::kUseSkillOnActor, 8000}, 0, 5000, 0, 1, 0, true, 0, 0},
        {"outfit: last homunculus skill", {mode_msgs::kUseSkillOnActor, 8044}, 0, 5000, 0, 1, 0, true, 0, 0},
        {"outfit: past the homunculus skills",
         {mode_msgs::kUseSkillOnActor, 8045},
         0,
         5000,
         0,
         1,
         0,
         false,
         1886,
         10},
        {"outfit: mercenary skill", {mode_msgs::kUseSkillOnActor, 8241}, 0, 5000, 0, 1, 0, true, 0, 0},
        {"outfit: between the mercenary ranges",
         {mode_msgs::kUseSkillOnActor, 8300},
         0,
         5000,
         0,
         1,
         0,
         false,
         1886,
         10},
        {"outfit: last mercenary skill", {mode_msgs::kUseSkillOnActor, 8442}, 0, 5000, 0, 1, 0, true, 0, 0},
        {"outfit: ground skill", {mode_msgs::kUseGroundSkill, L(&ground)}, 0, 5000, 0, 1, 0, false, 1886, 0},
        {"outfit: listed skill",
         {mode_msgs::kUseListedSkill, L(&listed), 1},
         0,
         5000,
         0,
         1,
         0,
         false,
         1886,
         0},
        {"outfit waived by 113's a3",
         {mode_msgs::kUseListedSkill, L(&listed), 1, 1},
         0,
         5000,
         0,
         1,
         0,
         true,
         0,
         0},
        {"no outfit", {mode_msgs::kUseSkillOnActor, 28, 5, 1}, 0, 5000, 0, 0, 0, true, 0, 0},
        {"outfit: not an item request", {mode_msgs::kUseItem, 1}, 0, 5000, 0, 1, 0, true, 0, 0},
        {"23 characters", {mode_msgs::kPartyInvite, L(fullName.c_str())}, 0, 5000, 0, 0, 0, true, 0, 0},
        {"manner report on server type 3",
         {mode_msgs::kMannerReport, 1, 2, 3},
         0,
         5000,
         0,
         0,
         3,
         false,
         0,
         0},
        {"manner report elsewhere", {mode_msgs::kMannerReport, 1, 2, 3}, 0, 5000, 0, 0, 0, true, 0, 0},
        {"server type 3: not a report", {mode_msgs::kPartyChat}, 0, 5000, 0, 0, 3, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        // The guard is given a plain window registered under 31 to stand for the open trade. It is
        // destroyed at the end of the row, so the next row starts with the trade closed.
        if (c.tradeOpen) g_windowMgr.RegisterWindow(31, new UIWindow);
        // Item requests and taking off keep separate times. Both get the same age, so a row
        // needn't know which one its message is held to.
        Game().Items().m_lastItemActionTime = Game().Items().m_lastTakeOffTime =
            StageClock::now - static_cast<uint32_t>(c.sinceItem);
        Game().Menus().m_uiBusyB = c.busy;
        player.m_altOutfit = c.outfit;
        g_serviceSettings.serverType = c.serverType;
        // Lines pile up across rows, so the list is emptied before the guard is asked.
        g_windowMgr.m_pendingChatLines.clear();

        // Only the verdict is asked for and the message isn't run. That is why even the admitted
        // rows leave the packet list empty at the end.
        EXPECT_EQ(Game().AdmitsModeMsg(c.message), c.admitted);
        const std::vector<ChatLine> lines = ChatLines();
        if (c.chatMsg) {
            // Exactly one line, so a request that two guards would refuse is reported by the first
            // alone.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].text, GetMsgStr(c.chatMsg));
            EXPECT_EQ(lines[0].colour, 0x0000FFu);
            EXPECT_EQ(lines[0].kind, c.chatKind);
        } else {
            EXPECT_TRUE(lines.empty());
        }
        if (c.tradeOpen) g_windowMgr.DestroyWindowNow(g_windowMgr.GetWindow(31));
    }
    EXPECT_TRUE(Packets().packets.empty());
}

TEST_F(ModeMessages, ANameOfMoreThan23CharactersIsRefusedWithABox) {
    // 24 characters is one over the limit; the table above admits a name of 23.
    const std::string longName(24, 'n');
    for (int n : {mode_msgs::kOpenPartyForm, mode_msgs::kPartyInvite, mode_msgs::kMakeGuild,
                  mode_msgs::kGuildInviteByName}) {
        // A new recorder for each number, so that the count of 1 belongs to that number alone.
        testing_support::BoxRecorder boxes;
        EXPECT_FALSE(Game().AdmitsModeMsg({n, reinterpret_cast<intptr_t>(longName.c_str())})) << n;
        EXPECT_EQ(testing_support::BoxesSaying(boxes, GetMsgStr(531)), 1) << n;
    }
    // Sent whole: refused, nothing goes out.
    testing_support::BoxRecorder boxes;
    // Goes through the whole send and not just the guard. A refusal answers 0, as most messages do
    // anyway, so the box and the empty packet list are what prove it.
    EXPECT_EQ(Send(mode_msgs::kPartyInvite, reinterpret_cast<intptr_t>(longName.c_str())), 0);
    EXPECT_EQ(testing_support::BoxesSaying(boxes, GetMsgStr(531)), 1);
    EXPECT_TRUE(Packets().packets.empty());
}

}  // namespace
