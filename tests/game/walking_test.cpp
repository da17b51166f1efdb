// Walking by the mouse: the click on the ground, the free cell on the line back to the player,
// the click timing, the companions' ALT orders and the follow target.
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "actor/actor_states.h"
#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "game/game_input_state.h"
#include "game/mode_actors_in_view.h"
#include "game/mode_item_requests.h"
#include "game/mode_walk_and_camera.h"
#include "game/walking_and_camera_control.h"
#include "platform/window.h"
#include "support/ascii_grid.h"
#include "support/bare_actor.h"
#include "support/fresh_state.h"
#include "support/game_stage.h"
#include "support/held_keys.h"
#include "support/recording_player.h"
#include "world/frame_markers.h"
#include "world/world.h"

using testing_support::ActorMessage;
using testing_support::GameStage;
using testing_support::HeldKeys;
using testing_support::RecordingPlayer;
using testing_support::StageClock;

namespace {

// Drives ground clicks and the follow target against a small painted map and reads the result from
// the messages a recording player receives. The stage's clock stands still at this value unless a
// test moves it, so elapsed time is set by winding back the stored click or step time. Mouse
// state, held keys, frame markers and companion orders are globals that the tests write directly
// before calling Click or ProcessFollowTarget.
constexpr uint32_t kWalkNow = 100000;
// The numbers of the messages the player receives; the two values after them are the cell.
constexpr int32_t kTurn = 16, kWalk = 17;

// The player stands on P (4, 4); '%' and '#' are closed cells.
const GridRows kField = {
    "..........",  //
    "..........",  //
    "..........",  //
    "..........",  //
    "....P...%#",  //
    "..........",  //
    "..........",  //
};

class Walking : public testing_support::FreshStateTest {
protected:
    // Leaves everything ready for a walk: a fresh primary press, repeats allowed, and the last
    // click 1000 ms old, which is past both the 225 and the 600 ms limit. The grid can only be
    // painted once the stage has been entered.
    void SetUp() override {
        FreshStateTest::SetUp();
        m_stage.emplace();
        ASSERT_NO_FATAL_FAILURE(m_stage->Enter(kWalkNow));
        AsciiGrid::Paint(kField, m_stage->Grid());
        m_player = &testing_support::PutRecordingPlayer(game(), 4, 4);
        m_keys.emplace();
        g_mouse.m_buttonsSwapped = 0;
        Buttons(MOUSE_PRESSED, MOUSE_NONE);
        game().Walk().m_walkRepeatAllowed = 1;
        game().Walk().m_lastWalkClickTime = kWalkNow - 1000;
    }
    void TearDown() override {
        m_keys.reset();
        Buttons(MOUSE_NONE, MOUSE_NONE);
        m_stage.reset();
        FreshStateTest::TearDown();
    }

    static void Buttons(int left, int right) {
        g_mouse.m_leftState = left;
        g_mouse.m_rightState = right;
    }
    testing_support::StageGame& game() { return m_stage->game; }
    // Clears the recorded messages first, so the result belongs to this click alone. A click that
    // walks stamps the click time with the unmoving clock, so a test must wind that time back
    // before it expects another walk.
    std::vector<ActorMessage> Click(int32_t x, int32_t y, int r = 0) {
        m_player->received.clear();
        ProcessWalkClickAt(game(), r, x, y);
        return m_player->received;
    }
    // An actor of the world standing on the cell.
    CGameActor& PlaceActor(uint32_t id, int32_t x, int32_t y) {
        auto* actor = new testing_support::BareActor;
        actor->m_gid = id;
        game().CellToWorld(x, y, actor->m_pos.x, actor->m_pos.z);
        game().m_world->m_ownedObjects.push_back(actor);
        game().m_world->m_actors.push_back(actor);
        return *actor;
    }

    std::optional<GameStage> m_stage;
    std::optional<testing_support::HeldKeys> m_keys;
    RecordingPlayer* m_player = nullptr;
};

TEST_F(Walking, AClickWalksToTheCellOrTheFirstFreeCellOnTheLineBack) {
    struct Case {
        const char* what;
        int32_t x, y;
        std::vector<ActorMessage> expected;
    };
    const std::vector<Case> cases = {
        {"a free cell", 2, 1, {{kWalk, 2, 1}}},
        // (8, 4) is closed and so is (9, 4), the first in the probe order; (9, 5) comes next.
        {"a closed cell with free neighbours", 8, 4, {{kWalk, 9, 5}}},
        // Nothing to divide by: only the cell itself is tried, and the player stands on it.
        {"the player's own cell", 4, 4, {}},
    };
    for (const Case& c : cases) {
        // The walk of the case before set the click time to now, and without this the next click
        // would be 0 ms old and refused.
        game().Walk().m_lastWalkClickTime = kWalkNow - 1000;
        EXPECT_EQ(Click(c.x, c.y), c.expected) << c.what;
    }
}

TEST_F(Walking, WithTheCellInfoDisplayOnAClickMarksTheCellInTheColourOfItsType) {
    struct Case {
        int32_t x, y;
        uint32_t colour;
        bool closed;
    };
    // In kField (9, 4) is '#' and (8, 4) is '%', so the two kinds of closed cell get different
    // colours, and (2, 2) is open.
    const Case cases[] = {{9, 4, 0xFEFF0000, true}, {8, 4, 0xFEFFFF00, true}, {2, 2, 0x6600FFAA, false}};
    // With the display still hidden even a good click must leave both markers untouched.
    Click(6, 6);
    EXPECT_EQ(g_frameMarkers.hoveredCell.cellX, 0) << "the display is off";
    EXPECT_EQ(g_frameMarkers.targetCell.on, 0);
    g_frameMarkers.hoveredCell.hidden = 0;
    for (const Case& c : cases) {
        game().Walk().m_lastWalkClickTime = kWalkNow - 1000;
        Click(c.x, c.y);
        const HoveredMarker& hovered = g_frameMarkers.hoveredCell;
        const TargetMarker& target = g_frameMarkers.targetCell;
        EXPECT_EQ(std::tuple(hovered.cellX, hovered.cellY, hovered.colour), std::tuple(c.x, c.y, c.colour))
            << c.x;
        // The target marker takes the clicked cell's coordinates in all three cases, but it is
        // switched on only for a closed cell.
        EXPECT_EQ(std::tuple(target.on != 0, target.cellX, target.cellY), std::tuple(c.closed, c.x, c.y))
            << c.x;
    }
}

TEST_F(Walking, AnOccupiedCellGivesWayToItsNeighbourAndTheLineCanFailWhole) {
    // The cell is open on the map but held by actor 900. (7, 4) is taken because the neighbour at
    // x + 1 is probed first, as with (9, 4) in the test above.
    game().InView().m_actorCells.Set(900, 6, 4);
    EXPECT_EQ(Click(6, 4), (std::vector<ActorMessage>{{kWalk, 7, 4}}));

    // A ring of closed cells around the clicked one and every cell back to the player.
    AsciiGrid::Paint({"..........", "..........", "..........", ".....#####", "....P####.", ".....#####"},
                     m_stage->Grid());
    game().Walk().m_lastWalkClickTime = kWalkNow - 1000;
    // (9, 4) and (4, 3) are open, yet neither is taken: neither touches the clicked cell, and on
    // the way back only the cells of the line itself are tried.
    EXPECT_EQ(Click(7, 4), std::vector<ActorMessage>{});
}

TEST_F(Walking, ShiftASeatedPlayerOrAChatRoomOnlyTurn) {
    HeldKeys::keys = {platform::VK_SHIFT};
    // The turn names the closed cell (8, 4) itself. Facing a cell needs no free ground, so the
    // search that made (9, 5) out of the same click doesn't run.
    EXPECT_EQ(Click(8, 4), (std::vector<ActorMessage>{{kTurn, 8, 4}}));
    HeldKeys::keys.clear();

    m_player->m_state = kStateSit;
    game().Walk().m_lastWalkClickTime = kWalkNow - 1000;
    EXPECT_EQ(Click(2, 1), (std::vector<ActorMessage>{{kTurn, 2, 1}}));
}

TEST_F(Walking, CtrlABlockedWalkADragOrAUsedClickWalkNowhere) {
    HeldKeys::keys = {platform::VK_CONTROL};
    EXPECT_TRUE(Click(2, 1).empty());
    HeldKeys::keys.clear();
    // Each obstacle is removed before the next one is set, so every empty result has a single
    // cause.
    game().Walk().m_walkBlocked = 1;
    EXPECT_TRUE(Click(2, 1).empty());
    game().Walk().m_walkBlocked = 0;
    EXPECT_TRUE(Click(2, 1, 1).empty());
    game().Items().m_drag.m_source = 2;
    EXPECT_TRUE(Click(2, 1).empty());
}

TEST_F(Walking, AFreshClickNeedsMoreThan225MsAHeldButtonMoreThan600) {
    struct Case {
        int left, right;
        uint32_t since;
        int32_t repeatAllowed, pendingAction;
        bool walks;
    };
    // Both limits are exclusive: 225 and 600 ms are refused, 226 and 601 walk. A held secondary
    // button stops the fresh press, and a held primary button also needs repeats allowed and no
    // pending action.
    const Case cases[] = {
        {MOUSE_PRESSED, MOUSE_NONE, 225, 1, 0, false}, {MOUSE_PRESSED, MOUSE_NONE, 226, 1, 0, true},
        {MOUSE_PRESSED, MOUSE_HELD, 226, 1, 0, false}, {MOUSE_HELD, MOUSE_NONE, 600, 1, 0, false},
        {MOUSE_HELD, MOUSE_NONE, 601, 1, 0, true},     {MOUSE_HELD, MOUSE_NONE, 601, 0, 0, false},
        {MOUSE_HELD, MOUSE_NONE, 601, 1, 1, false},
    };
    for (const Case& c : cases) {
        Buttons(c.left, c.right);
        game().Walk().m_lastWalkClickTime = kWalkNow - c.since;
        game().Walk().m_walkRepeatAllowed = c.repeatAllowed;
        m_player->m_pendingAction = c.pendingAction;
        EXPECT_EQ(Click(2, 1).size(), c.walks ? 1u : 0u) << c.left << " after " << c.since;
        // A refused click leaves the time alone, so the wait is counted from the last walk and not
        // from the last attempt.
        EXPECT_EQ(game().Walk().m_lastWalkClickTime, c.walks ? kWalkNow : kWalkNow - c.since);
    }
}

TEST_F(Walking, AltClicksOrderTheHomunculusWithTheSecondaryButtonAndTheMercenaryWithThePrimary) {
    CCompanions& companions = g_clientContext.Companions();
    companions.m_homunId = 5000;
    companions.m_mercId = 6000;
    GameInputState& state = g_gameInputStateObject.Object();

    HeldKeys::keys = {platform::VK_MENU};
    Buttons(MOUSE_NONE, MOUSE_PRESSED);
    // Armed beforehand, so that the check below shows that a move order takes the attack back.
    state.homun.attackArmed = 1;
    EXPECT_TRUE(Click(2, 1).empty());
    EXPECT_EQ(state.homun.destX, 2);
    EXPECT_EQ(state.homun.destY, 1);
    EXPECT_EQ(state.homun.moveSent, 1);
    EXPECT_EQ(state.homun.attackArmed, 0);

    // The press that armed an attack on an actor is not also a move.
    state.homun = {};
    state.homun.clickConsumed = 1;
    EXPECT_TRUE(Click(3, 1).empty());
    EXPECT_EQ(state.homun.clickConsumed, 0);
    EXPECT_EQ(state.homun.moveSent, 0);

    Buttons(MOUSE_PRESSED, MOUSE_NONE);
    EXPECT_TRUE(Click(5, 1).empty());
    EXPECT_EQ(state.merc.destX, 5);
    EXPECT_EQ(state.merc.moveSent, 1);

    // Without ALT the press forgets the orders and the player walks.
    HeldKeys::keys.clear();
    // The click time was not wound back here. The walk is accepted because the ALT orders before
    // it left that time alone.
    EXPECT_EQ(Click(2, 1), (std::vector<ActorMessage>{{kWalk, 2, 1}}));
    EXPECT_EQ(state.merc.moveSent, 0);
}

TEST_F(Walking, TheFollowTargetIsWalkedToEachSecondAndDroppedWhenGoneOrOnAPress) {
    // SetUp leaves the primary button pressed, which would drop the target at once.
    Buttons(MOUSE_NONE, MOUSE_NONE);
    FollowTarget& follow = g_gameInputStateObject.Object().follow;
    CGameActor& target = PlaceActor(77, 7, 2);
    follow = {77, kWalkNow - 1000, 0};
    ProcessFollowTarget(game());
    EXPECT_TRUE(m_player->received.empty());
    // A step needs more than 1000 ms since the last one: exactly 1000 did nothing above, 1001
    // walks.
    follow.lastStep = kWalkNow - 1001;
    ProcessFollowTarget(game());
    EXPECT_EQ(m_player->received, (std::vector<ActorMessage>{{kWalk, 7, 2}}));
    EXPECT_EQ(follow.lastStep, kWalkNow);

    // A target on the player's own cell: nothing to walk to, and no division by zero on the way.
    m_player->received.clear();
    game().CellToWorld(4, 4, target.m_pos.x, target.m_pos.z);
    follow.lastStep = 0;
    ProcessFollowTarget(game());
    EXPECT_TRUE(m_player->received.empty());

    // No actor has the id 78. The first miss only notes the time; the target is kept at exactly
    // 10000 ms of absence and dropped at 10001.
    follow = {78, 0, 0};
    ProcessFollowTarget(game());
    EXPECT_EQ(follow.missedSince, kWalkNow);
    StageClock::now = kWalkNow + 10000;
    ProcessFollowTarget(game());
    EXPECT_EQ(follow.actorId, 78u);
    StageClock::now = kWalkNow + 10001;
    ProcessFollowTarget(game());
    EXPECT_EQ(follow.actorId, 0u);

    // Actor 77 exists and a step is long due, so only the held button can be what stops the walk
    // and clears the target.
    follow = {77, 0, 0};
    Buttons(MOUSE_HELD, MOUSE_NONE);
    ProcessFollowTarget(game());
    EXPECT_EQ(follow.actorId, 0u);
    EXPECT_TRUE(m_player->received.empty());
}

}  // namespace
