// The game mode's own state kept by mode messages and its table members: the mini-map marks, the
// camera shake, the way back to the login mode, the keep-alive and the actor context menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "actor/game_actor.h"
#include "app/client_info.h"
#include "app/mode_host.h"
#include "app/startup_state.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/item_lists.h"
#include "context/login_values.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "game/mode_actor_names.h"
#include "game/mode_item_requests.h"
#include "game/mode_map_marks.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_name_balloons.h"
#include "game/mode_server_link.h"
#include "game/mode_state_tables.h"
#include "game/mode_targeting.h"
#include "game/mode_walk_and_camera.h"
#include "support/bare_actor.h"
#include "support/fresh_state.h"
#include "support/game_stage.h"
#include "support/sent_packets.h"
#include "support/test_env.h"
#include "ui/controls/gauge.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/count_wnd.h"
#include "world/view.h"
#include "world/world.h"
#include "writers/chat_packet_writer.h"

using testing_support::GameStage;
using testing_support::SentPackets;
using testing_support::StageClock;

namespace {

// Drives the game mode through its messages and free functions, then compares what that left
// behind: state tables, recorded mini-map marks, sent packets and windows. Tests on the plain
// fixture build a mode of their own; those that need recorded packets or a world run on a stage
// that was entered at clock 100000. Tests of time set StageClock::now themselves, so blink, expiry
// and keep-alive limits are met to the millisecond. Drawn holds the fields of one recorded mark,
// and its member-wise equality lets a frame be compared as an ordered list.
struct Drawn {
    int32_t x, y, size;
    std::string bitmap;
    int32_t kind;
    uint32_t colour;
    uint8_t clamp;
    bool operator==(const Drawn&) const = default;
};
// GoogleTest finds this overload by the type's namespace and uses it when a comparison of marks
// fails. std::hex stays set on a stream, so std::dec must follow the colour, and clamp goes
// through int because a uint8_t would print as a character.
void PrintTo(const Drawn& d, std::ostream* out) {
    *out << "(" << d.x << ", " << d.y << ") size " << d.size << " '" << d.bitmap << "' kind " << d.kind
         << " colour " << std::hex << d.colour << std::dec << " clamp " << int(d.clamp);
}

// A mode that keeps the marks it is asked to draw.
class MarkRecordingGame : public CGameMode {
public:
    // The mode reads its time through this pointer, so the steps of a test can move the clock by
    // assigning StageClock::now.
    MarkRecordingGame() { m_clock = &StageClock::Now; }
    // Keeps the mark instead of drawing it, so these tests need no display device. Marks are
    // appended in call order, which makes the drawing order part of what the tests compare.
    void DrawMiniMapMark(MiniMapMark mark) override {
        drawn.push_back({mark.x, mark.y, mark.size, mark.bitmap, mark.kind, mark.colour, mark.clamp});
    }
    std::vector<Drawn> drawn;
};

class ModeState : public testing_support::FreshStateTest {};

// Both marks start at 1000, a whole second, so their age and the clock fall in the same half of a
// second. At 1499 the age is 499 and both show; at 1500 it is 500 and neither does. At 16000 the
// age is exactly 15000, which is still within the limit, and at 16001 the type 0 mark goes.
TEST_F(ModeState, TrackedMarksBlinkAndThoseOfType0ExpireAfter15Seconds) {
    MarkRecordingGame game;
    const float view[4] = {0, 0, 1, 1};
    game.Marks().m_trackedMarks[1] = {10, 20, 0, 0xFF0000FF, 1000};
    game.Marks().m_trackedMarks[2] = {30, 40, 1, 0xFF00FF00, 1000};
    const Drawn first{10, 20, 1, "", 3, 0xFF0000FF, 0}, second{30, 40, 1, "", 3, 0xFF00FF00, 0};
    struct Step {
        uint32_t now;
        std::vector<Drawn> drawn;
    };
    const Step steps[] = {
        {1499, {first, second}},   // the first half of the first second
        {1500, {}},                // the second half
        {16000, {first, second}},  // 15000 ms old: not more than the limit
        {16001, {second}},         // type 0 is gone, type 1 stays
        {16600, {}},
    };
    for (const Step& step : steps) {
        StageClock::now = step.now;
        // The recorder appends, so it is emptied before each step; otherwise the marks of earlier
        // steps would be compared again.
        game.drawn.clear();
        DrawTrackedMarks(game, view);
        EXPECT_EQ(game.drawn, step.drawn) << step.now;
    }
    // Drawing erased the expired mark from the table rather than just skipping it. The type 1 mark
    // has no such limit and stays until it is removed by its key.
    EXPECT_FALSE(game.Marks().m_trackedMarks.contains(1));
    RemoveTrackedMark(game, 2);
    EXPECT_TRUE(game.Marks().m_trackedMarks.empty());
}

TEST_F(ModeState, AGuildMemberInThePartyIsDrawnOnceAsAPartyMark) {
    MarkRecordingGame game;
    CPartyFriends::PartyMemberInfo member;
    member.accountId = 5;
    // The member's account id, 5, is the key shared by the party list, the party mark and the
    // guild mark, and it is how the double is recognised.
    g_clientContext.PartyFriends().AddPartyMember(member);
    game.SendMsg(mode_msgs::kSetPartyMark, 5, 11, 12, 0);
    game.SendMsg(mode_msgs::kSetGuildMark, 5, 11, 12, 0);
    game.SendMsg(mode_msgs::kSetGuildMark, 6, 13, 14, 0);
    // Icon 40 has 0 in its last field and leaves no mark; icon 41 has 3 there and is drawn with
    // quest_3.bmp.
    game.Marks().m_questIcons[40] = {7, 8, QuestIconMark::kNoMark, 0};
    game.Marks().m_questIcons[41] = {9, 10, QuestIconMark::kNoMark, 3};
    const float view[4] = {0, 0, 1, 1};
    DrawMiniMapIcons(game, view);
    // The order matters in this comparison: party marks come first, guild marks next, quest icons
    // last. The party mark takes the member's own colour, while the guild mark has a fixed one.
    const std::vector<Drawn> expected = {
        {11, 12, 2, "", 2, g_clientContext.PartyFriends().GetPartyMember(5).colour, 0},
        {13, 14, 2, "", 1, 0xFFFFA6D2, 0},
        {9, 10, 4, "유저인터페이스\\basic_interface\\quest_3.bmp", 0, 0, 1},
    };
    EXPECT_EQ(game.drawn, expected);

    game.SendMsg(mode_msgs::kRemovePartyMark, 5, 0, 0, 0);
    game.SendMsg(mode_msgs::kRemoveGuildMark, 6, 0, 0, 0);
    EXPECT_TRUE(game.Marks().m_partyMarks.empty());
    // The guild mark of 5 was left out of the drawing but is still stored, so one entry remains
    // after 6 is removed.
    EXPECT_EQ(game.Marks().m_guildMarks.size(), 1u);
    game.SendMsg(mode_msgs::kClearGuildMarks, 0, 0, 0, 0);
    // The party table is already empty here, so a mark is added to give the clear message
    // something to remove.
    game.SendMsg(mode_msgs::kSetPartyMark, 7, 1, 1, 0);
    game.SendMsg(mode_msgs::kClearPartyMarks, 0, 0, 0, 0);
    EXPECT_TRUE(game.Marks().m_guildMarks.empty() && game.Marks().m_partyMarks.empty());
}

TEST_F(ModeState, TheShopSearchMarkShowsOnTheMiniMapWhileBothItsCellValuesAreNotNegative) {
    MarkRecordingGame game;
    const float view[4] = {0, 0, 1, 1};
    const Drawn mark{0, 0, 4, "유저인터페이스\\basic_interface\\search_store.bmp", 0, 0, 1};
    // The cases run in turn on one mode, so the third also shows that a negative value takes away
    // a mark shown before. Cell 0, 0 counts as a real place; the limit lies between 0 and -1.
    const struct {
        int16_t x, y;
        bool shown;
    } cases[] = {{31, 17, true}, {0, 0, true}, {-1, 17, false}, {31, -1, false}};
    for (const auto& c : cases) {
        // A value of -1 is written as 0xFFFF into its 16-bit field, so the mark is hidden only if
        // the handler reads the field back as signed.
        testing_support::HandlePacket(
            game, chat_packets::Fixed(0x83d, 6, {{2, 2, uint16_t(c.x)}, {4, 2, uint16_t(c.y)}}));
        game.drawn.clear();
        DrawMiniMapIcons(game, view);
        Drawn expected = mark;
        expected.x = c.x;
        expected.y = c.y;
        EXPECT_EQ(game.drawn, c.shown ? std::vector<Drawn>{expected} : std::vector<Drawn>{})
            << c.x << " " << c.y;
    }
}

TEST_F(ModeState, TheCameraShakesForALengthByItsArgument) {
    CGameMode game;
    // The shake is kept in the view, so the mode needs one before the first message.
    game.m_view = std::make_unique<CView>();
    // The argument 1 gives the short shake of 200. The values 0 and 300 are raised to 650, and 650
    // and 700 are taken as they are.
    for (const auto& [a1, length] : {std::pair{300, 650u}, {1, 200u}, {700, 700u}, {650, 650u}, {0, 650u}}) {
        game.SendMsg(mode_msgs::kShakeCamera, a1, 0, 0, 0);
        EXPECT_EQ(game.m_view->m_shakeDuration, length) << a1;
        EXPECT_EQ(game.m_view->m_shakeActive, 1);
        EXPECT_EQ(game.m_view->m_shakeAmplitude[0], 1.0f);
        EXPECT_EQ(game.m_view->m_shakeAmplitude[1], 0.24f);
        EXPECT_EQ(game.m_view->m_shakeAmplitude[2], 0.2f);
    }
    // Float arguments travel as bit patterns in integer parameters; a plain conversion would turn
    // 0.5f into 0. Going through uint32_t keeps the upper half clear where intptr_t has 64 bits,
    // so -2.0f is passed as 0xC0000000 without sign extension.
    const auto bits = [](float f) { return static_cast<intptr_t>(std::bit_cast<uint32_t>(f)); };
    game.SendMsg(mode_msgs::kShakeAmplitude, bits(0.5f), bits(-2.0f), bits(3.25f), 0);
    EXPECT_EQ(game.m_view->m_shakeAmplitude[0], 0.5f);
    EXPECT_EQ(game.m_view->m_shakeAmplitude[1], -2.0f);
    EXPECT_EQ(game.m_view->m_shakeAmplitude[2], 3.25f);
}

TEST_F(ModeState, TablesOfCellsNamesAndRequests) {
    MarkRecordingGame game;
    StageClock::now = 50000;
    game.SendMsg(mode_msgs::kSetActorCell, 100, 7, 9, 0);
    game.SendMsg(mode_msgs::kSetActorCell, 101, 8, 9, 0);
    EXPECT_TRUE(IsCellOccupied(game, 7, 9));
    game.SendMsg(mode_msgs::kRemoveActorCell, 100, 0, 0, 0);
    EXPECT_FALSE(IsCellOccupied(game, 7, 9));
    EXPECT_TRUE(IsCellOccupied(game, 8, 9));
    // A move frees the cell left; a cell two actors share stays taken until both are gone.
    game.SendMsg(mode_msgs::kSetActorCell, 102, 7, 9, 0);
    // Actor 102 leaves cell 7, 9, which becomes free, and joins actor 101 on cell 8, 9, which now
    // has two holders.
    game.SendMsg(mode_msgs::kSetActorCell, 102, 8, 9, 0);
    EXPECT_FALSE(IsCellOccupied(game, 7, 9));
    game.SendMsg(mode_msgs::kRemoveActorCell, 101, 0, 0, 0);
    // Actor 101 is removed a second time on purpose. If the repeat counted as another departure,
    // the cell would come free while 102 still stands on it.
    game.SendMsg(mode_msgs::kRemoveActorCell, 101, 0, 0, 0);
    EXPECT_TRUE(IsCellOccupied(game, 8, 9));
    game.SendMsg(mode_msgs::kRemoveActorCell, 102, 0, 0, 0);
    EXPECT_FALSE(IsCellOccupied(game, 8, 9));

    game.Names().m_actorNames = {{3, "Alda"}, {4, "Bren"}};
    EXPECT_EQ(FindActorIdByName(game, "Bren"), 4u);
    // The lookup compares names with case, and 0 is the answer for a name that is not in the
    // table.
    EXPECT_EQ(FindActorIdByName(game, "bren"), 0u);

    // With the clock at 50000 this request is 1000 old. An id without an entry reports an age of
    // 2500, and forgetting a request brings back that same answer.
    game.Names().m_nameRequestTimes[3] = 49000;
    EXPECT_EQ(GetNameRequestAge(game, 3), 1000u);
    EXPECT_EQ(GetNameRequestAge(game, 4), 2500u) << "never asked";
    ForgetNameRequest(game, 3);
    EXPECT_EQ(GetNameRequestAge(game, 3), 2500u);

    // Duplicates are kept: after three additions the list is 9, 8, 9. Removing 9 takes out just
    // the first of them and leaves 8, 9.
    AddPickRequest(game, 9);
    AddPickRequest(game, 8);
    AddPickRequest(game, 9);
    RemovePickRequest(game, 9);
    EXPECT_EQ(game.Items().m_pickRequests, (std::list<uint32_t>{8, 9}));

    // The ending .bmp is added to a name that lacks it. The check ignores case, so npc_face.BMP is
    // stored unchanged and gets no second ending.
    game.SendText(mode_msgs::kShowIllustration, "npc_face", 2, 0, 0);
    EXPECT_EQ(game.Marks().m_illustName, "npc_face.bmp");
    EXPECT_EQ(game.Marks().m_illustPosition, 2);
    game.SendText(mode_msgs::kShowIllustration, "npc_face.BMP", 1, 0, 0);
    EXPECT_EQ(game.Marks().m_illustName, "npc_face.BMP");

    // Both ids start at 5 to show which message touches them: setting the lock leaves the target
    // alone, and releasing it clears the hovered and the targeted actor together.
    game.Targeting().m_hoverActorId = game.Targeting().m_targetActorId = 5;
    game.SendMsg(mode_msgs::kAttackLock, 1, 0, 0, 0);
    EXPECT_EQ(game.m_attackLock, 1);
    EXPECT_EQ(game.Targeting().m_targetActorId, 5u);
    game.SendMsg(mode_msgs::kAttackLock, 0, 0, 0, 0);
    EXPECT_EQ(game.m_attackLock, 0);
    EXPECT_EQ(game.Targeting().m_hoverActorId + game.Targeting().m_targetActorId, 0u);
}

// Runs its tests in a mode that has already been entered. The packet recorder is made before the
// stage, so it also holds what was sent during entry, and it is taken down after the stage. Tests
// that count packets therefore clear it first.
class EnteredModeState : public testing_support::FreshStateTest {
protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        m_packets.emplace();
        m_stage.emplace();
        // A fatal failure inside Enter returns from Enter alone; the wrapper makes it end SetUp as
        // well.
        ASSERT_NO_FATAL_FAILURE(m_stage->Enter(100000));
    }
    void TearDown() override {
        m_stage.reset();
        m_packets.reset();
        FreshStateTest::TearDown();
    }
    CGameMode& Game() { return m_stage->game; }

    std::optional<SentPackets> m_packets;
    std::optional<GameStage> m_stage;
};

TEST_F(EnteredModeState, TheMapSettingsAskForTheMapThenForceAKeepAlive) {
    const std::vector<uint16_t> ids = m_packets->Ids(), inOrder = {0x007D, 0x035F};
    // std::search wants the two ids next to each other and in this order, so another packet
    // between them would fail the test. The count then shows that entry sent a single keep-alive.
    EXPECT_NE(std::search(ids.begin(), ids.end(), inOrder.begin(), inOrder.end()), ids.end());
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0x035F), 1);
}

TEST_F(EnteredModeState, KeepAlivesGoAtMostEvery12000MsUnlessForced) {
    CLoginValues& login = g_clientContext.LoginValues();
    // The ping log is switched on so that send times are recorded, and it is emptied so that the
    // entry's own keep-alive does not appear in the comparison.
    login.m_isPingLog = 1;
    login.m_pingSendTimes.clear();
    login.m_oldestUnansweredPing = -1;
    m_packets->Clear();
    // Starts at 1, so the 0 found at the end shows that sending clears it.
    Game().Link().m_keepAliveAnswered = 1;
    struct Step {
        uint32_t now;
        uint8_t force;
        bool sent;
    };
    // The entry's keep-alive went out at 100000. At 112000 exactly 12000 ms have passed, which is
    // not yet enough; at 112001 it is. One millisecond later the wait has begun again, and at
    // 112003 the force argument overrides it.
    const Step steps[] = {
        {100000, 0, false}, {112000, 0, false}, {112001, 0, true}, {112002, 0, false}, {112003, 1, true},
    };
    std::vector<uint32_t> sentAt;
    for (const Step& step : steps) {
        StageClock::now = step.now;
        const size_t before = m_packets->packets.size();
        SendKeepAlive(Game(), step.force);
        EXPECT_EQ(m_packets->packets.size() - before, step.sent ? 1u : 0u) << step.now;
        if (step.sent) sentAt.push_back(step.now);
    }
    ASSERT_EQ(m_packets->packets.size(), 2u);
    // A keep-alive is 6 bytes: its id in the first two, then the clock at the time of sending in
    // four.
    for (size_t i = 0; i < 2; ++i) {
        const std::vector<uint8_t>& packet = m_packets->packets[i];
        ASSERT_EQ(packet.size(), 6u);
        EXPECT_EQ(testing_support::U16Of(packet, 0), 0x035F);
        EXPECT_EQ(testing_support::U32Of(packet, 2), sentAt[i]);
    }
    EXPECT_EQ(Game().Link().m_keepAliveAnswered, 0);
    EXPECT_EQ(Game().Link().m_keepAliveTime, 112003u);
    EXPECT_EQ(login.m_pingSendTimes, sentAt);
    // Two sends are logged and neither is answered, so this ends at 0, the place of the first, and
    // not at that of the latest.
    EXPECT_EQ(login.m_oldestUnansweredPing, 0);
}

TEST_F(EnteredModeState, ALostConnectionShowsItsBoxAndGoesBackToTheLoginMode) {
    LoadMsgStringTable();
    // Records the message boxes, so the text of the one shown can be looked up afterwards.
    testing_support::BoxRecorder boxes;
    // Set to 0 beforehand, so that the 3 checked below must come from the message.
    g_startupState.firstLoginState = 0;
    Game().SendMsg(mode_msgs::kConnectionLost, 0, 0, 0, 0);
    EXPECT_EQ(Game().Walk().m_walkBlocked, 1);
    EXPECT_EQ(Game().Walk().m_walkBlockTime, StageClock::now);
    EXPECT_EQ(std::count_if(boxes.boxes.begin(), boxes.boxes.end(),
                            [](const auto& box) { return box.text == GetMsgStr(2); }),
              1);
    EXPECT_EQ(g_startupState.firstLoginState, 3);
    // Leaving takes three things together: the number of the next mode, its map name, and a loop
    // condition of 0 that ends the current mode's loop.
    EXPECT_EQ(g_modeHost.m_nextModeNumber, 0);
    EXPECT_STREQ(g_modeHost.m_nextMapName, "login.rsw");
    EXPECT_EQ(Game().m_loopCond, 0);
}

TEST_F(EnteredModeState, TheContextMenuRunsTheChosenCommandOnItsActor) {
    Game().Menus().m_menuActorId = 4321;
    // The message carries an index into this list, not a command. Index 3 is one past the last of
    // the three entries, and -1 lies before the first; both are ignored.
    Game().Menus().m_menuCommands = {42, 7, 28};
    m_packets->Clear();
    Game().SendMsg(mode_msgs::kContextMenu, 3, 0, 0, 0);
    Game().SendMsg(mode_msgs::kContextMenu, -1, 0, 0, 0);
    EXPECT_TRUE(m_packets->packets.empty()) << "an index outside the menu";

    // Index 0 picks command 42, which sends one packet with the menu actor's id after the packet
    // id.
    Game().SendMsg(mode_msgs::kContextMenu, 0, 0, 0, 0);
    ASSERT_EQ(m_packets->packets.size(), 1u);
    EXPECT_EQ(m_packets->packets[0].size(), 6u);
    EXPECT_EQ(testing_support::U16Of(m_packets->packets[0], 0), 0x02D6);
    EXPECT_EQ(testing_support::U32Of(m_packets->packets[0], 2), 4321u);

    // Open storage: the menu closes and nothing else happens.
    auto* storage = new UIWindow;
    g_windowMgr.RegisterWindow(33, storage);
    Game().SendMsg(mode_msgs::kContextMenu, 0, 0, 0, 0);
    EXPECT_EQ(m_packets->packets.size(), 1u);
    g_windowMgr.DestroyWindowNow(storage);

    Game().SendText(mode_msgs::kWhisperMenu, "Whisperer", 0, 0, 0);
    EXPECT_EQ(Game().Menus().m_menuText, "Whisperer");
    // The whisper menu fills in its own commands, replacing the three set above.
    EXPECT_EQ(Game().Menus().m_menuCommands, (std::vector<int32_t>{11, 21}));
}

// The count windows of the chat ban on the operator lists, the pet's feed and return, the homunculus's
// feed and the companions' AI switch.
TEST_F(EnteredModeState, TheMenusBanPetAndCompanionCommandsReachTheirTargets) {
    LoadMsgStringTable();
    const uint32_t own = 7001;
    // The operator lists below are filled with this id, so the mode has to know it as the player's
    // own account.
    g_clientContext.PlayerStatus().m_accountId = own;
    // Answers with the mode message of the first count window in the draw list, or 0 when there is
    // none, which is what the refused cases expect.
    const auto countWindowMsg = [] {
        for (UIWindow* window : g_windowMgr.m_drawList)
            if (const auto* count = dynamic_cast<const UICntWnd*>(window)) return count->m_modeMsg;
        return 0;
    };
    // Runs one command as if it were the sole entry of the menu and returns the messages that
    // followed from it. The record is cleared first because the erase below drops its first entry,
    // which has to be the menu message itself.
    const auto choose = [this](int32_t command) {
        m_stage->game.m_sent.clear();
        Game().Menus().m_menuCommands = {command};
        Game().SendMsg(mode_msgs::kContextMenu, 0, 0, 0, 0);
        std::vector<std::pair<int, intptr_t>> sent = m_stage->game.m_sent;
        sent.erase(sent.begin());  // the menu's own message
        return sent;
    };

    struct BanCase {
        int32_t command;
        bool yellow, admin;
        int countMsg;
    };
    // Command 23 opens its window for an account on the yellow list and 24 for one on the admin
    // list. Each is also tried with the other list, where no window may open.
    const BanCase bans[] = {{23, true, false, mode_msgs::kShortenChatBan},
                            {23, false, true, 0},
                            {24, false, true, mode_msgs::kLengthenChatBan},
                            {24, true, false, 0}};
    for (const BanCase& c : bans) {
        g_yellowAids = c.yellow ? std::vector<uint32_t>{own} : std::vector<uint32_t>{};
        g_adminAids = c.admin ? std::vector<uint32_t>{own} : std::vector<uint32_t>{};
        choose(c.command);
        EXPECT_EQ(countWindowMsg(), c.countMsg) << c.command << (c.yellow ? " yellow" : " admin");
        // Walks a copy of the draw list, since destroying a window changes the live one. A window
        // left open would answer for the next case too.
        for (UIWindow* window :
             std::vector<UIWindow*>(g_windowMgr.m_drawList.begin(), g_windowMgr.m_drawList.end()))
            if (dynamic_cast<UICntWnd*>(window)) g_windowMgr.DestroyWindowNow(window);
    }
    g_yellowAids.clear();
    g_adminAids.clear();

    using Sent = std::vector<std::pair<int, intptr_t>>;
    {
        // The recorder answers Yes for as long as this block lasts. Both feed commands ask with
        // message 601 first, hence the two boxes counted below.
        testing_support::BoxRecorder yes{platform::BoxAnswer::Yes};
        EXPECT_EQ(choose(29), (Sent{{mode_msgs::kPetCommand, 1}}));
        EXPECT_EQ(choose(38), (Sent{{mode_msgs::kHomunculusCommand, 1}}));
        EXPECT_EQ(std::count_if(yes.boxes.begin(), yes.boxes.end(),
                                [](const auto& box) { return box.text == GetMsgStr(601); }),
                  2);
    }
    {
        testing_support::BoxRecorder no{platform::BoxAnswer::No};
        EXPECT_EQ(choose(29), Sent{}) << "a feed declined";
        EXPECT_EQ(choose(38), Sent{});
    }

    // The egg lies in inventory place 12 with its state flag set, and m_petEggIndex points to the
    // same place. Returning the pet must clear the flag through that index before the index
    // becomes -1.
    InventoryItem egg;
    egg.m_itemIndex = 12;
    egg.SetItemId(9050);
    egg.m_stateFlag = 1;
    g_clientContext.ItemLists().AddInventoryItemQuiet(egg);
    CCompanions& companions = g_clientContext.Companions();
    companions.m_petEggIndex = 12;
    companions.m_petJob = 1002;
    g_windowMgr.RegisterWindow(window_ids::kPetInfoWnd, new UIWindow);
    EXPECT_EQ(choose(31), (Sent{{mode_msgs::kPetCommand, 3}}));
    EXPECT_EQ(g_clientContext.ItemLists().GetInventoryItem(12).m_stateFlag, 0);
    EXPECT_EQ(companions.m_petEggIndex, -1);
    EXPECT_EQ(companions.m_petJob, -1);
    // The pet window is looked up after the manager has processed its windows, so a close that was
    // put off has taken effect.
    g_windowMgr.ProcessWindows();
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kPetInfoWnd), nullptr);

    // The AI switch goes to a companion in the world whose window shows.
    companions.m_homunId = 8001;
    companions.m_mercId = 8002;
    // The switch finds its companion by id, so the actors must carry the same ids as m_homunId and
    // m_mercId and be in the world's actor list.
    for (const uint32_t id : {8001u, 8002u}) {
        auto* companion = new testing_support::BareActor;
        companion->m_gid = id;
        Game().m_world->m_ownedObjects.push_back(companion);
        Game().m_world->m_actors.push_back(companion);
    }
    CGameActor* homun = Game().FindActor(8001);
    CGameActor* merc = Game().FindActor(8002);
    auto* homunWnd = new UIWindow;
    g_windowMgr.RegisterWindow(window_ids::kHomunInfoWnd, homunWnd);
    // A window that is registered but hidden does not count, so the first try leaves the
    // homunculus's message at 0.
    homunWnd->m_show = 0;
    choose(39);
    EXPECT_EQ(homun->GetAiMsg(0)[0], 0) << "its window hidden";
    homunWnd->m_show = 1;
    choose(39);
    EXPECT_EQ(homun->GetAiMsg(0)[0], 9);
    choose(41);
    EXPECT_EQ(merc->GetAiMsg(1)[0], 0) << "no mercenary window";
    g_windowMgr.RegisterWindow(window_ids::kMerInfoWnd, new UIWindow);
    choose(41);
    // The mercenary's switch is read from slot 1 and the homunculus's from slot 0. A newly made
    // window already counts as shown, so m_show is not set here.
    EXPECT_EQ(merc->GetAiMsg(1)[0], 9);
}

TEST_F(EnteredModeState, TheGaugeTogglesInFrontOfTheWindows) {
    // A gauge may be there after entry. It is toggled away first, so the test starts without one
    // and the next toggle has to create it.
    if (Game().Balloons().m_playerGauge) Game().SendMsg(mode_msgs::kTogglePlayerGauge, 0, 0, 0, 0);
    ASSERT_EQ(Game().Balloons().m_playerGauge, nullptr);
    Game().SendMsg(mode_msgs::kTogglePlayerGauge, 0, 0, 0, 0);
    ASSERT_NE(Game().Balloons().m_playerGauge, nullptr);
    EXPECT_EQ(g_windowMgr.m_drawList.front(), static_cast<UIWindow*>(Game().Balloons().m_playerGauge));
    Game().SendMsg(mode_msgs::kTogglePlayerGauge, 0, 0, 0, 0);
    EXPECT_EQ(Game().Balloons().m_playerGauge, nullptr);
}

}  // namespace
