// The skill and NPC requests: the packets they build, the checks that refuse them and the target
// choice they leave behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/player.h"
#include "app/word_filter.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/player_status.h"
#include "context/shortcut_slots.h"
#include "context/skill_lists.h"
#include "context/small_queries.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/lua_host.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "data/data_hooks.h"
#include "data/player_skill_info.h"
#include "game/mode_chat.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_raise_requests.h"
#include "game/mode_targeting.h"
#include "game/mode_walk_and_camera.h"
#include "game/request_fixture.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/collection_system_wnd.h"
#include "ui/windows/dialogs/pet_taming_deceive_wnd.h"
#include "world/world.h"

namespace {

using testing_support::ChatLines;
using testing_support::PacketOf;
using testing_support::StageClock;

// Feeds one mode message at a time to the game through Send and checks what comes out: a packet, a
// red chat line, or state left in the targeting, walking and raise objects. PacketOf lists the id,
// the size and then {offset, width, value} triples. ExpectSent uses up the recorded packets, so a
// later check for an empty list speaks for the sends since then. Chat lines are not used up that
// way, so ExpectRefusedWith and some tests clear them by hand.
class SkillRequests : public testing_support::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // Set after the base's set-up, so this is the time each test starts from.
        StageClock::now = kNow + 5000;
    }
    // Puts a skill into the player's list. Its level is what a request sent at level 0 falls back
    // to, and the cap when a pending level is raised; targetKind lands in m_type, which decides
    // the target mode.
    static void GiveSkill(int id, int level, uint32_t targetKind = 0) {
        PlayerSkillInfo skill;
        skill.m_isValid = 1;
        skill.m_skillId = id;
        skill.m_level = level;
        skill.m_type = targetKind;
        g_clientContext.SkillLists().AddPlayerSkill(skill, false);
    }
    // A refusal means no packet and exactly one chat line. The ASSERT guards lines[0], and the
    // final clear lets the helper run again in a loop, where the next refusal must also count one
    // line.
    void ExpectRefusedWith(int msgNumber, intptr_t kind) {
        EXPECT_TRUE(Packets().packets.empty());
        const auto lines = ChatLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, GetMsgStr(msgNumber));
        EXPECT_EQ(lines[0].colour, 0x0000FFu);
        EXPECT_EQ(lines[0].kind, kind);
        g_windowMgr.m_pendingChatLines.clear();
    }
};

TEST_F(SkillRequests, PlainRequestsPlaceTheirArguments) {
    const uint32_t npc = 0x0A0B0C0D;
    struct Case {
        ModeMsg message;
        std::vector<uint8_t> packet;
    };
    // A triple such as {6, 1, 3} is one byte of value 3 at offset 6. Arguments do not always keep
    // their order: kNpcChoice takes the choice first and the NPC second, yet the packet holds the
    // NPC at 2 and the choice at 6, which makes 2 + 4 + 1 = 7 bytes.
    const Case cases[] = {
        {{mode_msgs::kNpcNext, 0x11223344}, PacketOf(0x00B9, 6, {{2, 4, 0x11223344}})},
        {{mode_msgs::kNpcChoice, 3, npc}, PacketOf(0x00B8, 7, {{2, 4, npc}, {6, 1, 3}})},
        {{mode_msgs::kRestart, 2}, PacketOf(0x00B2, 3, {{2, 1, 2}})},
        {{mode_msgs::kRaiseSkill, 0x1234}, PacketOf(0x0112, 4, {{2, 2, 0x1234}})},
        {{mode_msgs::kStopAttack}, PacketOf(0x0118, 2)},
        {{mode_msgs::kMemoWarpPoint}, PacketOf(0x011D, 2)},
        {{mode_msgs::kEndNpcTalk, npc}, PacketOf(0x0146, 6, {{2, 4, npc}})},
        {{mode_msgs::kPickUpItem, 7}, PacketOf(0x0967, 6, {{2, 4, 7}})},
        {{mode_msgs::kChooseSpell, 9}, PacketOf(0x01CE, 6, {{2, 4, 9}})},
        {{mode_msgs::kChooseSpellOfKind, 0x0102, 0x03040506},
         PacketOf(0x0443, 8, {{2, 4, 0x03040506}, {6, 2, 0x0102}})},
        {{mode_msgs::kPlayerAction, 7, 0x55}, PacketOf(0x0369, 7, {{2, 4, 0x55}, {6, 1, 7}})},
        {{mode_msgs::kPetTalk, 12}, PacketOf(0x01A9, 6, {{2, 4, 12}})},
    };
    for (const Case& c : cases) {
        // Names the message in a failure, since all rows share the same checks.
        SCOPED_TRACE(c.message.msg);
        EXPECT_EQ(Send(c.message.msg, c.message.a1, c.message.a2), 0);
        ExpectSent(c.packet);
    }
    // Set by the kRaiseSkill row; the rows after it must leave it alone.
    EXPECT_EQ(Game().Raises().m_skillUpPending, 1) << "67 waits for the raise";

    const std::string town = "a-very-long-town-name";
    // The packet is 2 bytes of id, 2 for the number 300 and 16 for the name. The 21-character name
    // is therefore cut to "a-very-long-town", which fills the field with no NUL after it.
    Send(mode_msgs::kChooseWarp, Ptr(town.c_str()), 300);
    std::vector<uint8_t> warp = PacketOf(0x011B, 20, {{2, 2, 300}});
    std::copy_n(town.begin(), 16, warp.begin() + 4);
    ExpectSent(warp);
}

TEST_F(SkillRequests, NpcSteps) {
    // Contacting: the job-45 NPC blocks walking once; a second contact while blocked sends nothing.
    const NpcContact gate{0x123, 45, 1}, merchant{0x456, 80, 0};
    Send(mode_msgs::kContactNpc, Ptr(&gate));
    ExpectSent(PacketOf(0x0090, 7, {{2, 4, 0x123}, {6, 1, 1}}));
    EXPECT_EQ(Game().Walk().m_walkBlocked, 1);
    EXPECT_EQ(Game().Walk().m_walkBlockTime, StageClock::now);
    Send(mode_msgs::kContactNpc, Ptr(&gate));
    EXPECT_TRUE(Packets().packets.empty());
    // The walk is still blocked by the gate here, yet the contact with the job-80 NPC goes out.
    Send(mode_msgs::kContactNpc, Ptr(&merchant));
    ExpectSent(PacketOf(0x0090, 7, {{2, 4, 0x456}}));

    // Status: one request waits for its answer; while down it is kept pending and not sent.
    Send(mode_msgs::kRaiseStatus, 13, 2);
    ExpectSent(PacketOf(0x00BB, 5, {{2, 2, 13}, {4, 1, 2}}));
    Send(mode_msgs::kStatusRequest);
    EXPECT_TRUE(Packets().packets.empty());
    // Clearing the flag by hand plays the server's answer. With it at 0, m_uiBusyB alone holds the
    // next request back, and that request sets the flag again although nothing was sent.
    Game().Raises().m_statusRequestPending = 0;
    Game().Menus().m_uiBusyB = 1;
    Send(mode_msgs::kStatusRequest);
    EXPECT_TRUE(Packets().packets.empty());
    EXPECT_EQ(Game().Raises().m_statusRequestPending, 1);
    // Both must go back to 0: a pending flag left at 1 would hold the request back even with the
    // interface free.
    Game().Raises().m_statusRequestPending = Game().Menus().m_uiBusyB = 0;
    Send(mode_msgs::kStatusRequest);
    ExpectSent(PacketOf(0x00BA, 2));

    // Input to an NPC the world does not hold goes nowhere; NPC 0 takes it.
    const std::string text = "seven";
    Send(mode_msgs::kNpcTextInput, 999, Ptr(text.c_str()));
    Send(mode_msgs::kNpcNumberInput, 999, 1);
    EXPECT_TRUE(Packets().packets.empty());
    Send(mode_msgs::kNpcTextInput, 0, Ptr(text.c_str()));
    // Five characters, their NUL and 8 bytes in front make 14, which is also the length written at
    // offset 2. The NPC id 0 leaves the four bytes before the text at zero.
    std::vector<uint8_t> input = PacketOf(0x01D5, 14, {{2, 2, 14}});
    std::copy(text.begin(), text.end(), input.begin() + 8);
    ExpectSent(input);
    // 2040 characters, 8 bytes in front and the NUL come to 2049, one more than 2048.
    const std::string tooLong(2048 - 8, 'x');
    Send(mode_msgs::kNpcTextInput, 0, Ptr(tooLong.c_str()));
    EXPECT_TRUE(Packets().packets.empty()) << "a 2049-byte packet is not sent";
}

TEST_F(SkillRequests, SkillOnAnActor) {
    GiveSkill(28, 6);
    // Level 0 asks for the player's own level, so 6 from GiveSkill is sent; the next request names
    // level 3 and that is sent as it stands.
    Send(mode_msgs::kUseSkillOnActor, 28, 0x77, 0);
    ExpectSent(PacketOf(0x083C, 10, {{2, 2, 6}, {4, 2, 28}, {6, 4, 0x77}}));
    Send(mode_msgs::kUseSkillOnActor, 28, 0x77, 3);
    ExpectSent(PacketOf(0x083C, 10, {{2, 2, 3}, {4, 2, 28}, {6, 4, 0x77}}));
    // Skill 93 was never given to the player, but with a level named it still goes out. It also
    // leaves its target in m_monsterInfoTarget.
    Send(mode_msgs::kUseSkillOnActor, 93, 0x99, 1);
    ExpectSent(PacketOf(0x083C, 10, {{2, 2, 1}, {4, 2, 93}, {6, 4, 0x99}}));
    EXPECT_EQ(g_clientContext.WindowStates().m_monsterInfoTarget, 0x99u);

    // 20000 and 20001 each have a packet of their own that carries the target and no skill or
    // level. 20001 writes a chat line as well.
    Send(mode_msgs::kUseSkillOnActor, 20000, 0x31);
    ExpectSent(PacketOf(0x01E5, 6, {{2, 4, 0x31}}));
    Send(mode_msgs::kUseSkillOnActor, 20001, 0x32);
    ExpectSent(PacketOf(0x01F9, 6, {{2, 4, 0x32}}));
    ASSERT_EQ(ChatLines().size(), 1u);
    EXPECT_EQ(ChatLines()[0].text, "[ (val1 == 20001) ]");
    g_windowMgr.m_pendingChatLines.clear();

    // Refusals without a word: a blocking window, the seated player, the chat room.
    for (int wnd : {196, 45, 28}) {
        OpenWindow(wnd);
        Send(mode_msgs::kUseSkillOnActor, 28, 0x77, 1);
        CloseWindow(wnd);
    }
    Player().m_state = 6;
    Send(mode_msgs::kUseSkillOnActor, 28, 0x77, 1);
    EXPECT_TRUE(Packets().packets.empty());
    Send(mode_msgs::kUseSkillOnActor, 8001, 0x77, 1);
    // A homunculus skill while seated.
    ExpectSent(PacketOf(0x083C, 10, {{2, 2, 1}, {4, 2, 8001}, {6, 4, 0x77}}));
    Player().m_state = 0;
}

// The capture skills open their slot machine and name the target to it, which keeps it until the
// click; the companion already held opens nothing.
TEST_F(SkillRequests, TheCaptureSkillsNameTheirTargetToTheSlotMachine) {
    Send(mode_msgs::kUseSkillOnActor, 10000, 0x31);
    // The cast gives null both when no window is open and when the window is of another class, so
    // the ASSERT covers both before the fields are read.
    auto* taming =
        dynamic_cast<UIPetTamingDeceiveWnd*>(g_windowMgr.GetWindow(window_ids::kPetTamingDeceiveWnd));
    ASSERT_NE(taming, nullptr);
    EXPECT_EQ(taming->m_targetId, 0x31);
    EXPECT_EQ(taming->m_stopFrame, -1) << "the wheel runs until the server answers";
    // Closed here so that the null check at the end of the test can only mean that the last
    // request opened nothing.
    CloseWindow(window_ids::kPetTamingDeceiveWnd);

    Send(mode_msgs::kUseSkillOnActor, 40000, 0x32);
    auto* draw =
        dynamic_cast<CUICollectionSystemWnd*>(g_windowMgr.GetWindow(window_ids::kCollectionSystemWnd));
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->m_value, 0x32);
    EXPECT_EQ(draw->m_stopFrame, -1);
    CloseWindow(window_ids::kCollectionSystemWnd);

    // The target equals the companion id already stored, which is the case that must open no
    // window and send no packet.
    g_clientContext.SmallQueries().m_companionId4 = 0x33;
    Send(mode_msgs::kUseSkillOnActor, 10000, 0x33);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kPetTamingDeceiveWnd), nullptr);
    EXPECT_TRUE(Packets().packets.empty());
}

TEST_F(SkillRequests, Skill154ChecksTheStateTheSpAndTheCount) {
    CPlayerStatus& status = g_clientContext.PlayerStatus();
    struct Case {
        uint32_t effectState;
        int sp, count, msg;
    };
    // Each row breaks one condition and meets the others: bit 22 of the effect state with ample
    // SP, then 39 SP where 40 is enough, then exactly 40 SP with a count of 0. That way the
    // message number shows which check refused.
    const Case cases[] = {
        {1u << 22, 100, 1, 1462},
        {0, 39, 1, 202},
        {0, 40, 0, 660},
    };
    for (const Case& c : cases) {
        status.m_effectState = c.effectState;
        status.SetSp(c.sp);
        g_clientContext.SmallQueries().m_skill154Count = c.count;
        Send(mode_msgs::kUseSkillOnActor, 154, 0x77, 1);
        ExpectRefusedWith(c.msg, 10);
    }
    // The last row left the effect state at 0 and the SP at 40, so raising the count to 1 removes
    // the only remaining reason to refuse.
    g_clientContext.SmallQueries().m_skill154Count = 1;
    Send(mode_msgs::kUseSkillOnActor, 154, 0x77, 1);
    EXPECT_TRUE(Packets().packets.empty()) << "the skill's own window asks";
    EXPECT_TRUE(ChatLines().empty());
}

TEST_F(SkillRequests, GroundSkillsAndTheirText) {
    GiveSkill(21, 4);
    // The record holds skill, x, y, level and text. Its level 0 is replaced by the player's 4 in
    // the packet, while the level 2 of the record with text below is kept.
    SkillUseRecord ground{21, 30, 40, 0, nullptr};
    Send(mode_msgs::kUseGroundSkill, Ptr(&ground));
    ExpectSent(PacketOf(0x0438, 10, {{2, 2, 4}, {4, 2, 21}, {6, 2, 30}, {8, 2, 40}}));

    g_wordFilter.AddWord("rudeword");
    const std::string clean = "hello there";
    SkillUseRecord talk{21, 30, 40, 2, clean.c_str()};
    Send(mode_msgs::kUseGroundSkillWithText, Ptr(&talk));
    // The size is fixed at 90 bytes: 10 for the id, level, skill and position, then 80 for the
    // text, with zeros after it.
    std::vector<uint8_t> expected = PacketOf(0x0366, 90, {{2, 2, 2}, {4, 2, 21}, {6, 2, 30}, {8, 2, 40}});
    std::copy(clean.begin(), clean.end(), expected.begin() + 10);
    ExpectSent(expected);
    // The filter was given "rudeword", so this also shows that letter case does not matter and
    // that the word is found inside a longer text.
    const std::string rude = "a RudeWord here";
    talk.text = rude.c_str();
    Send(mode_msgs::kUseGroundSkillWithText, Ptr(&talk));
    ExpectRefusedWith(50, 0);
    // The table's length holds the text with its NUL.
    const std::string longText(200, 'y');
    // Byte 89 is the last of the 80 text bytes and must be the NUL, so at most 79 of the 200
    // characters are sent.
    talk.text = longText.c_str();
    Send(mode_msgs::kUseGroundSkillWithText, Ptr(&talk));
    ASSERT_EQ(Packets().packets.size(), 1u);
    EXPECT_EQ(Packets().packets[0].size(), 90u);
    EXPECT_EQ(Packets().packets[0][89], 0);
}

TEST_F(SkillRequests, TargetChoiceAndLevelSteps) {
    // Skill 40 is used at a chosen level.
    static CLuaHost host;
    host.Open();
    // The hooks are shared by the whole program, so they are kept here and put back at the end,
    // before the host they point to is closed.
    const DataHooks kept = GetDataHooks();
    DataHooks hooks = kept;
    hooks.scriptHost = [] { return &host; };
    SetDataHooks(hooks);
    const std::string script = "function IsLevelUseSkill(id) return id == 40 end";
    ASSERT_TRUE(host.RunChunk("test", reinterpret_cast<const uint8_t*>(script.data()), script.size()));
    GiveSkill(40, 5, 1);
    GiveSkill(41, 7, 1);
    // A copy, so the range of 9 is set on the record passed in and not on the player's list. It
    // comes back as m_targetSkillExtra.
    PlayerSkillInfo levelled = g_clientContext.SkillLists().GetSkill(40);
    levelled.m_attackRange = 9;

    Send(mode_msgs::kBeginTargetChoice, 2, Ptr(&levelled), 3);
    EXPECT_EQ(Game().Targeting().m_targetMode, 2);
    EXPECT_EQ(Game().Targeting().m_targetSkillId, 40u);
    EXPECT_EQ(Game().Targeting().m_targetSkillExtra, 9u);
    EXPECT_EQ(Game().Targeting().m_targetSkillLevel, 3u);
    // Two steps take the level from 3 to 5, the player's own level. A step of 4 from there stays
    // at 5, and lowering by 9 stops at 1.
    Send(mode_msgs::kRaisePendingSkillLevel, 1);
    Send(mode_msgs::kRaisePendingSkillLevel, 1);
    EXPECT_EQ(Game().Targeting().m_targetSkillLevel, 5u);
    Send(mode_msgs::kRaisePendingSkillLevel, 4);
    EXPECT_EQ(Game().Targeting().m_targetSkillLevel, 5u) << "kept at the player's level";
    Send(mode_msgs::kLowerPendingSkillLevel, 9);
    EXPECT_EQ(Game().Targeting().m_targetSkillLevel, 1u) << "kept at 1";

    // A skill chosen without a level takes the player's; a null record only sets the mode.
    PlayerSkillInfo plain = g_clientContext.SkillLists().GetSkill(41);
    // Level 3 is asked for, but the script says no for skill 41, so the player's 7 is used and a
    // raise changes nothing.
    Send(mode_msgs::kBeginTargetChoice, 1, Ptr(&plain), 3);
    EXPECT_EQ(Game().Targeting().m_targetSkillLevel, 7u);
    Send(mode_msgs::kRaisePendingSkillLevel, 1);
    EXPECT_EQ(Game().Targeting().m_targetSkillLevel, 7u) << "not a level-use skill";
    Send(mode_msgs::kBeginTargetChoice, 4, 0, 0);
    EXPECT_EQ(Game().Targeting().m_targetMode, 4);
    EXPECT_EQ(Game().Targeting().m_targetSkillId, 41u);
    // With window 45 open a new choice is ignored, so the mode stays at 4 and does not become 5.
    OpenWindow(45);
    Send(mode_msgs::kBeginTargetChoice, 5, 0, 0);
    EXPECT_EQ(Game().Targeting().m_targetMode, 4);
    CloseWindow(45);
    Send(mode_msgs::kLeaveTargeting);
    EXPECT_EQ(Game().Targeting().m_targetMode, 0);
    EXPECT_EQ(Game().Targeting().m_targetSkillId, 0u);
    SetDataHooks(kept);
    host.Close();
}

TEST_F(SkillRequests, ListedSkillsByTargetKind) {
    g_clientContext.PlayerStatus().m_accountId = 0x500;
    struct Case {
        uint32_t targetKind;
        int targetMode;  // -1: unchanged
    };
    // The kinds are single bits and the modes do not follow their order: 1 gives mode 2 and 2
    // gives mode 1. Kind 4 is missing because it sends a packet at once, as the loop further down
    // shows.
    const Case cases[] = {{1, 2}, {2, 1}, {8, 3}, {16, 4}, {32, 5}, {64, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetKind);
        // No row expects 9, so finding it afterwards proves that the mode was not written.
        Game().Targeting().m_targetMode = 9;
        PlayerSkillInfo skill;
        skill.m_skillId = 28;
        skill.m_type = c.targetKind;
        Send(mode_msgs::kUseListedSkill, Ptr(&skill), 2);
        EXPECT_EQ(Game().Targeting().m_targetMode, c.targetMode < 0 ? 9 : c.targetMode);
        EXPECT_TRUE(Packets().packets.empty());
    }
    // A self-targeted skill is used on the player, or its companion, then target choice ends.
    g_clientContext.Companions().m_homunId = 0x600;
    // Skill 28 goes to the account id 0x500 and skill 8010 to the homunculus id 0x600. The mode
    // starts at 9 again, so the final 0 must come from the request.
    for (const auto& [skillId, target] : {std::pair{28, 0x500}, std::pair{8010, 0x600}}) {
        PlayerSkillInfo self;
        self.m_skillId = skillId;
        self.m_type = 4;
        Game().Targeting().m_targetMode = 9;
        Send(mode_msgs::kUseListedSkill, Ptr(&self), 2);
        ExpectSent(PacketOf(
            0x083C, 10,
            {{2, 2, 2}, {4, 2, static_cast<uint32_t>(skillId)}, {6, 4, static_cast<uint32_t>(target)}}));
        EXPECT_EQ(Game().Targeting().m_targetMode, 0);
    }
}

TEST_F(SkillRequests, LockedSkillsAndTheShout) {
    Player().m_altOutfit = 1;
    // In the alternative outfit actions 0 and 7 are refused with a message, while action 3 below
    // still goes out.
    for (int kind : {0, 7}) {
        Send(mode_msgs::kPlayerAction, kind, 5);
        ExpectRefusedWith(1885, 0);
    }
    Send(mode_msgs::kPlayerAction, 3, 5);
    ExpectSent(PacketOf(0x0369, 7, {{2, 4, 5}, {6, 1, 3}}));
    Player().m_altOutfit = 0;

    // Pet commands below 2 need the companion's value.
    Send(mode_msgs::kPetTalk, -1);
    Send(mode_msgs::kPetTalk, 11);
    EXPECT_TRUE(Packets().packets.empty());
    // The same command 11 that sent nothing a moment ago is sent once this value is there.
    g_clientContext.SmallQueries().m_companionValue = 900;
    Send(mode_msgs::kPetTalk, 11);
    ExpectSent(PacketOf(0x01A9, 6, {{2, 4, 11}}));

    // The short-cut slot's record as the bar holds it.
    g_clientContext.ShortcutSlots().m_extraShortcutSlots[1] = {1, 0x01020304, 9};
    Send(mode_msgs::kShortcutChange, 37);
    ExpectSent(PacketOf(0x02BA, 11, {{2, 2, 37}, {4, 4, 0x01020304}, {8, 2, 9}, {10, 1, 1}}));

    // Silent skills and missing casters still take the time.
    StageClock::now += 10;
    for (intptr_t skill : {389, 2290, 492}) Send(mode_msgs::kShoutSkill, skill, Ptr(&Player()), 1);
    Send(mode_msgs::kShoutSkill, 5, 0, 1);
    EXPECT_EQ(Game().Chat().m_lastShoutTime, StageClock::now);
}

}  // namespace
