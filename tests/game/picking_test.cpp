// Picking: the cursor and targets an object under the mouse gives by its kind, job, the keys, the
// switches and the map's rules, and what a press on it sends.
#include <gtest/gtest.h>

#include <optional>

#include "actor/actor_states.h"
#include "actor/pick_info.h"
#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/map_properties.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "game/game_input_state.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_targeting.h"
#include "game/mode_walk_and_camera.h"
#include "game/picking_and_click_actions.h"
#include "support/bare_actor.h"
#include "support/fresh_state.h"
#include "support/game_stage.h"
#include "support/held_keys.h"
#include "support/recording_player.h"
#include "support/sent_packets.h"
#include "ui/controls/gauge.h"
#include "ui/window_mgr.h"
#include "world/world.h"

using testing_support::ActorMessage;
using testing_support::HeldKeys;

namespace {

// The player's own id must differ from those of the placed actors; tests that need a second actor
// use kOtherId + 1.
constexpr uint32_t kPlayerId = 1, kOtherId = 200;

// A test places an actor, describes it in a PickInfo as if it were under the mouse, calls a
// picking function, and reads the cursor, the targeting state, the messages the player got and the
// packets sent.
class Picking : public testing_support::FreshStateTest {
protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        // The stage, keys and packet recorder are optionals so that they can be built here, after
        // the base has reset the shared state, and taken down in TearDown before the base does its
        // part.
        m_stage.emplace();
        // A fatal failure inside Enter would return from Enter alone; this wrapper stops SetUp
        // too, before it uses a stage that was not entered.
        ASSERT_NO_FATAL_FAILURE(m_stage->Enter());
        m_player = &testing_support::PutRecordingPlayer(game(), 4, 4);
        m_player->m_gid = kPlayerId;
        m_keys.emplace();
        m_packets.emplace();
        Buttons(MOUSE_NONE, MOUSE_NONE);
        // Starts at 1 so that a press which uses up the walk repeat is visible as 0.
        game().Walk().m_walkRepeatAllowed = 1;
        // Entering the stage may already have sent messages; dropping them lets a test compare the
        // whole list.
        game().m_sent.clear();
    }
    void TearDown() override {
        Buttons(MOUSE_NONE, MOUSE_NONE);
        // Released in the reverse order of SetUp, so the recorders are gone before the stage is.
        m_packets.reset();
        m_keys.reset();
        m_stage.reset();
        FreshStateTest::TearDown();
    }

    // The swap setting is fixed as well, so left stays the primary button whatever state it was
    // in.
    static void Buttons(int left, int right) {
        g_mouse.m_buttonsSwapped = 0;
        g_mouse.m_leftState = left;
        g_mouse.m_rightState = right;
    }
    testing_support::StageGame& game() { return m_stage->game; }
    // Every placed actor stands on cell (7, 4), three cells from the player at (4, 4). Two actors
    // in one test therefore differ by id and job, not by position.
    CGameActor& PlaceActor(uint32_t id, int32_t job, int32_t state = kStateStand) {
        auto* actor = new testing_support::BareActor;
        actor->m_gid = id;
        actor->m_job = job;
        actor->m_state = state;
        game().CellToWorld(7, 4, actor->m_pos.x, actor->m_pos.z);
        // The world needs the actor in both lists: this one for ownership, the next for finding
        // it. The reference handed back is good until the world removes the actor.
        game().m_world->m_ownedObjects.push_back(actor);
        game().m_world->m_actors.push_back(actor);
        return *actor;
    }
    // Kind 0 is an actor; the cursor table uses 1 for an item and 2 for a skill unit.
    static PickInfo PickOf(uint32_t id, int32_t job, int32_t kind = 0) {
        PickInfo pick;
        pick.id = id;
        pick.job = job;
        pick.kind = kind;
        return pick;
    }

    std::optional<testing_support::GameStage> m_stage;
    std::optional<HeldKeys> m_keys;
    std::optional<testing_support::SentPackets> m_packets;
    testing_support::RecordingPlayer* m_player = nullptr;
};

TEST_F(Picking, TheCursorFollowsKindJobKeysSwitchesAndLife) {
    struct Case {
        const char* what;
        int32_t job, kind, state;
        bool shift, noShift;
        int targetMode;
        int cursor, r;
    };
    // The last two numbers are the cursor and the return value. SHIFT makes a living player
    // attackable and shields a monster; /noshift lets both be attacked. A target mode takes over
    // the cursor: the living player gives 10 in mode 2 and the skill unit 10 in mode 5, where it
    // gave 5 before.
    const Case cases[] = {
        {"another player", 5, 0, kStateStand, false, false, 0, 0, 0},
        {"another player with SHIFT", 5, 0, kStateStand, true, false, 0, 5, 1},
        {"another player with /noshift", 4020, 0, kStateStand, false, true, 0, 5, 1},
        {"a dead player with SHIFT", 5, 0, kStateDead, true, false, 0, 0, 0},
        {"a dead player while targeting", 5, 0, kStateDead, true, false, 2, 0, 0},
        {"a player while targeting without SHIFT", 5, 0, kStateStand, false, false, 2, 10, 0},
        {"a monster", 1002, 0, kStateStand, false, false, 0, 5, 1},
        {"a monster with SHIFT", 1002, 0, kStateStand, true, false, 0, 0, 1},
        {"a monster with SHIFT and /noshift", 1002, 0, kStateStand, true, true, 0, 5, 1},
        {"an NPC", 100, 0, kStateStand, false, false, 0, 1, 1},
        {"a warp portal", 45, 0, kStateStand, false, false, 0, 7, 2},
        {"an item", 501, 1, kStateStand, false, false, 0, 9, 1},
        {"an attackable skill unit", 141, 2, kStateStand, false, false, 0, 5, 1},
        {"another skill unit", 142, 2, kStateStand, false, false, 0, 0, 1},
        {"any skill unit in target mode 5", 141, 2, kStateStand, false, false, 5, 10, 1},
    };
    for (const Case& c : cases) {
        PlaceActor(kOtherId, c.job, c.state);
        // The held keys are static and would carry SHIFT over from the row before.
        HeldKeys::keys.clear();
        if (c.shift) HeldKeys::keys.insert(platform::VK_SHIFT);
        g_clientContext.GameOptionFlags().m_switches.noShift = c.noShift;
        game().Targeting().m_targetMode = c.targetMode;
        // No row expects 99, so a row expecting cursor 0 proves that the call set it and did not
        // just leave it alone.
        game().SetCursor(99);
        const PickInfo pick = PickOf(kOtherId, c.job, c.kind);
        EXPECT_EQ(ProcessMouseOver(game(), &pick, 0), c.r) << c.what;
        EXPECT_EQ(game().m_cursorType, c.cursor) << c.what;
        // The next row places another actor under the same id, and a leftover one could be found
        // in its place.
        game().m_world->RemoveActor(kOtherId);
    }
}

TEST_F(Picking, APartyMemberStaysSafeWhereOutsidersOfThePartyAreEnemies) {
    g_clientContext.MapProperties().ApplyMapPropertyFlags(1, 1);
    // Checked before going on, because without this property both players would count as harmless
    // and the test would say nothing about the party.
    ASSERT_EQ(g_clientContext.MapProperties().GetNonPartyEnemyProperty(), 1);
    PlaceActor(kOtherId, 5);
    PlaceActor(kOtherId + 1, 5);
    CPartyFriends::PartyMemberInfo member;
    // The id is the one field filled in, so membership has to be decided by it and not by name or
    // map.
    member.accountId = kOtherId;
    g_clientContext.PartyFriends().m_partyList.push_back(member);

    const PickInfo partner = PickOf(kOtherId, 5), outsider = PickOf(kOtherId + 1, 5);
    EXPECT_EQ(ProcessMouseOver(game(), &partner, 0), 0);
    EXPECT_EQ(game().m_cursorType, 0);
    // The outsider has the same job and no SHIFT is held, yet gives cursor 5 and 1 where the
    // cursor table gives 0 and 0 for a plain player: the map rule makes the difference.
    EXPECT_EQ(ProcessMouseOver(game(), &outsider, 0), 1);
    EXPECT_EQ(game().m_cursorType, 5);
}

TEST_F(Picking, APressAttacksOnceOrContinuouslyWithCtrlAndTalksToAnNpc) {
    PlaceActor(kOtherId, 1002);
    const PickInfo monster = PickOf(kOtherId, 1002);
    // The left button stays pressed for the whole test, so the four calls that follow all count as
    // a press.
    Buttons(MOUSE_PRESSED, MOUSE_NONE);
    ProcessMouseOver(game(), &monster, 0);
    // The last value in the message tells the two attacks apart: 1 for a single attack here, 0 for
    // the continuous one with CTRL below, matching m_autoAttack 0 and 1.
    EXPECT_EQ(m_player->received, (std::vector<ActorMessage>{{10, kOtherId, 1}}));
    EXPECT_EQ(game().Targeting().m_autoAttack, 0);
    EXPECT_EQ(game().Targeting().m_targetActorId, kOtherId);
    EXPECT_EQ(game().Targeting().m_lastClickedActorId, kOtherId);
    EXPECT_EQ(game().Walk().m_walkRepeatAllowed, 0);
    EXPECT_EQ(game().m_sent, (std::vector<std::pair<int, intptr_t>>{{26, 1}}));

    m_player->received.clear();
    HeldKeys::keys = {platform::VK_CONTROL};
    // CTRL stays held after this as well, so the overweight refusal below is tested on the
    // continuous attack.
    ProcessMouseOver(game(), &monster, 0);
    EXPECT_EQ(m_player->received, (std::vector<ActorMessage>{{10, kOtherId, 0}}));
    EXPECT_EQ(game().Targeting().m_autoAttack, 1);

    // Overweight: the attack is refused with a red line, but the NPC still answers.
    g_clientContext.PlayerStatus().m_weight = 900;
    // 900 of 1000 is 90 percent of the limit.
    g_clientContext.PlayerStatus().m_maxWeight = 1000;
    m_player->received.clear();
    ProcessMouseOver(game(), &monster, 0);
    EXPECT_TRUE(m_player->received.empty());

    PlaceActor(kOtherId + 1, 100);
    const PickInfo npc = PickOf(kOtherId + 1, 100);
    ProcessMouseOver(game(), &npc, 0);
    // The player is told the cell of the NPC, (7, 4), where PlaceActor put it.
    EXPECT_EQ(m_player->received, (std::vector<ActorMessage>{{16, 7, 4}}));
    ASSERT_EQ(m_packets->Ids(), std::vector<uint16_t>{0x0090});
    // Seven bytes: the packet id 0x0090 with its low byte first, the NPC's id 201 in four bytes
    // the same way, and a closing 1. As this is the one packet recorded, the attacks above sent
    // none directly.
    EXPECT_EQ(m_packets->packets[0], (std::vector<uint8_t>{0x90, 0x00, 201, 0, 0, 0, 1}));
}

TEST_F(Picking, HoveringAMonsterLocksItAndMovingOffItWithNoButtonDropsIt) {
    PlaceActor(kOtherId, 1002);
    const PickInfo monster = PickOf(kOtherId, 1002);
    // Current and previous positions start equal, so the first call sees a mouse at rest and the
    // lock comes from hovering alone.
    g_mouse.m_x = game().Walk().m_prevMouseX = 100;
    g_mouse.m_y = game().Walk().m_prevMouseY = 100;
    EXPECT_EQ(ProcessMouseTargets(game(), 0, &monster), 1);
    EXPECT_EQ(game().Targeting().m_targetActorId, kOtherId);

    // The mouse moves 40 to the right with no button down and nothing under it; these together
    // release the target.
    g_mouse.m_x = 140;
    ProcessMouseTargets(game(), 0, nullptr);
    EXPECT_EQ(game().Targeting().m_targetActorId, 0u);

    // Target mode 1 suspends picking, and so does the collection window (196) while it is open.
    game().Targeting().m_targetMode = 1;
    // The target was already dropped, so the 0 that follows shows that no new lock is taken while
    // picking is suspended.
    EXPECT_EQ(ProcessMouseTargets(game(), 0, &monster), 0);
    EXPECT_EQ(game().Targeting().m_targetActorId, 0u);
    game().Targeting().m_targetMode = 0;
    ASSERT_NE(g_windowMgr.MakeWindow(196), nullptr);
    EXPECT_EQ(ProcessMouseTargets(game(), 0, &monster), 0);
    EXPECT_EQ(game().Targeting().m_targetActorId, 0u);
    g_windowMgr.DeleteWindow(196);
    // With the mode back at 0 and the window deleted, the same call locks again, so the suspension
    // leaves nothing behind.
    EXPECT_EQ(ProcessMouseTargets(game(), 0, &monster), 1);
    EXPECT_EQ(game().Targeting().m_targetActorId, kOtherId);
}

TEST_F(Picking, ShiftAndASecondaryPressOnAHoveredPlayerStartsFollowing) {
    PlaceActor(kOtherId, 5);
    // The follow works on the actor remembered as hovered, which is why the pick itself can be
    // null below.
    game().Targeting().m_hoverActorId = kOtherId;
    HeldKeys::keys = {platform::VK_SHIFT};
    Buttons(MOUSE_NONE, MOUSE_PRESSED);
    int r = 0;
    // The second argument is changed by the call: r goes in as 0 and comes back as 1 to report the
    // press as handled.
    ProcessHoverTarget(game(), r, nullptr, game().FindActor(kOtherId));
    EXPECT_EQ(g_gameInputStateObject.Object().follow.actorId, kOtherId);
    EXPECT_EQ(game().Walk().m_walkRepeatAllowed, 0);
    EXPECT_EQ(r, 1);
}

}  // namespace

// The frame's input pass takes targets only while no NPC talk holds the mouse, unless the player
// casts meanwhile: an attack lock over nothing ends where targets are taken.
TEST_F(Picking, AnNpcTalkHoldsTargetsBackUnlessThePlayerCasts) {
    // Lives on the test's stack while the player holds a plain pointer to it, so that pointer must
    // be cleared before the test ends.
    UIRechargeGage castBar;
    struct Case {
        int32_t busyA, busyB;
        bool casting, targetsTaken;
    };
    // Casting lifts the hold of the first flag, as rows two and three show, but not that of the
    // second: the last row casts too and still takes no targets.
    const Case cases[] = {{0, 0, false, true}, {1, 0, false, false}, {1, 0, true, true}, {0, 1, true, false}};
    for (const Case& c : cases) {
        game().Menus().m_uiBusyA = c.busyA;
        game().Menus().m_uiBusyB = c.busyB;
        m_player->m_castGage = c.casting ? &castBar : nullptr;
        // Used as the probe: a lock with no target falls to 0 if the input pass reaches the
        // targets and stays 1 if it is held back. It is set again for each row because a row that
        // takes targets ends it.
        game().m_attackLock = 1;
        game().Targeting().m_autoAttack = 0;
        game().Targeting().m_hoverActorId = game().Targeting().m_targetActorId = 0;
        game().ProcessInput();
        EXPECT_EQ(game().m_attackLock == 0, c.targetsTaken)
            << "talk " << c.busyA << ", busy " << c.busyB << (c.casting ? ", casting" : "");
    }
    // Must come before castBar goes out of scope, since TearDown still works with the player
    // afterwards.
    m_player->m_castGage = nullptr;
}
