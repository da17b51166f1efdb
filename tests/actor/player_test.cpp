// The local player: its walk requests and their prediction, orders put off while busy, attack
// orders by the target's speed, turning toward a cell, ground skills, pick-ups and the chase.
#include <gtest/gtest.h>

#include <memory>

#include "actor/actor_msgs.h"
#include "actor/actor_records.h"
#include "actor/actor_states.h"
#include "actor/ground_objects.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "pc_walk_fixture.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/talkbox_trap_input_wnd.h"

namespace {

using testing_support::ActorClock;

constexpr int kWalkMsg = 138, kTurnMsg = 139, kGroundSkillMsg = 70, kPickUpMsg = 136;
constexpr uint32_t kPlayerId = 2001;

class PlayerTest : public PcWalkTest {
protected:
    void SetUp() override {
        PcWalkTest::SetUp();
        CPlayerStatus& status = g_clientContext.PlayerStatus();
        status.SetStartPosition(10, 10, 0);
        status.m_walkSpeed = 150;
        status.m_accountId = kPlayerId;
        status.m_ping = 200;
        ActorClock::now = 100000;
        ActorClock::serverNow = 500000;
        m_player = std::make_unique<CPlayer>();
        m_host.player = m_player.get();
        m_host.modeMessages.clear();
    }
    void TearDown() override {
        m_host.player = nullptr;
        m_player.reset();
        PcWalkTest::TearDown();
    }
    CPlayer& Player() { return *m_player; }
    void Send(int32_t message, intptr_t a1 = 0, intptr_t a2 = 0, intptr_t a3 = 0) {
        Player().SendMsg(nullptr, message, a1, a2, a3, 0);
    }
    size_t Walks() const { return MessagesOf(kWalkMsg).size(); }
    // A target of the player's own speed beside the player, the one actor of the world.
    void PlaceAdjacentTarget(CPc& target, uint32_t id) {
        target.m_gid = id;
        target.m_moveSpeed = 150;
        m_host.CellToWorld(11, 10, target.m_pos.x, target.m_pos.z);
        m_host.actors = {&target};
    }

    std::unique_ptr<CPlayer> m_player;
};

TEST_F(PlayerTest, ThePlayerStandsOnTheStartCellFacingTheEntryDirection) {
    g_clientContext.PlayerStatus().SetStartPosition(7, 12, 3);
    CPlayer player;
    EXPECT_EQ(player.m_state, kStateStand);
    EXPECT_EQ(player.m_cellX, 7);
    EXPECT_EQ(player.m_cellY, 12);
    EXPECT_FLOAT_EQ(player.m_pos.x, 37.5f);
    EXPECT_FLOAT_EQ(player.m_angle, 7 * 45);
    EXPECT_EQ(player.m_gid, kPlayerId);
    EXPECT_EQ(player.m_moveSpeed, 150);
}

// An unanswered walk request is repeated only after 1000 ms; an accepted move lets the next one go.
TEST_F(PlayerTest, AWalkOrderIsRequestedAgainOnlyAfterASecondUnanswered) {
    Send(actor_msgs::kWalkOrder, 14, 10);
    ASSERT_EQ(Walks(), 1u);
    EXPECT_EQ(MessagesOf(kWalkMsg)[0].args[0], 14);
    EXPECT_EQ(MessagesOf(kWalkMsg)[0].args[1], 10);
    ActorClock::now += 1000;
    Send(actor_msgs::kWalkOrder, 15, 10);
    EXPECT_EQ(Walks(), 1u);
    ActorClock::now += 1;
    Send(actor_msgs::kWalkOrder, 15, 10);
    EXPECT_EQ(Walks(), 2u);

    MoveRecord accepted{ActorClock::serverNow, 10, 10, 8, 8, 15, 10};
    Send(actor_msgs::kWalkByRecord, reinterpret_cast<intptr_t>(&accepted));
    EXPECT_EQ(Player().m_state, kStateWalk);
    Send(actor_msgs::kWalkOrder, 16, 10);
    EXPECT_EQ(Walks(), 3u) << "the answer ended the wait";
}

// With an average response of 200 ms, the prediction armed at t walks on the first frame after
// t + 100, from the player's own cell to the requested one, at the server time of that frame.
TEST_F(PlayerTest, ThePredictedWalkStartsHalfTheResponseTimeAfterTheRequest) {
    const uint32_t t = ActorClock::now;
    Send(actor_msgs::kPredictWalk, 13, 10);
    ActorClock::now = t + 100;
    Player().OnProcess();
    EXPECT_EQ(Player().m_state, kStateStand);
    EXPECT_TRUE(m_host.pathRequests.empty());
    ActorClock::now = t + 101;
    ActorClock::serverNow += 101;
    Player().OnProcess();
    EXPECT_EQ(Player().m_state, kStateWalk);
    ASSERT_EQ(m_host.pathRequests.size(), 1u);
    EXPECT_EQ(m_host.pathRequests[0].startTime, ActorClock::serverNow);
    EXPECT_EQ(m_host.pathRequests[0].msPerCell, 150);
    EXPECT_EQ(Player().m_cellX, 13);
    EXPECT_EQ(Player().m_isPredictingMove, 0);
}

// While attacking, recovering or sitting a walk order waits; a second order replaces the cell, and
// the next state change there sends it. Dead, no state change happens and the order stays.
TEST_F(PlayerTest, AWalkOrderWhileBusyIsSentAtTheNextStateChange) {
    for (int32_t busy : {kStateAttack, 5, kStateSit}) {
        m_host.modeMessages.clear();
        Player().m_walkReqOutstanding = 0;
        Player().m_state = busy;
        Send(actor_msgs::kWalkOrder, 12, 10);
        Send(actor_msgs::kWalkOrder, 13, 11);
        EXPECT_EQ(Walks(), 0u) << busy;
        EXPECT_EQ(Player().m_hasDeferredWalk, 1) << busy;
        Player().SetState(kStateStand, 1);
        ASSERT_EQ(Walks(), 1u) << busy;
        EXPECT_EQ(MessagesOf(kWalkMsg)[0].args[0], 13) << busy;
        EXPECT_EQ(MessagesOf(kWalkMsg)[0].args[1], 11) << busy;
        EXPECT_EQ(Player().m_deferredWalkX, -1) << busy;
    }
    m_host.modeMessages.clear();
    Player().m_state = kStateDead;
    Player().m_hasDeferredWalk = 1;
    Player().m_deferredWalkX = Player().m_deferredWalkY = 3;
    Player().SetState(kStateStand, 1);
    EXPECT_EQ(Player().m_state, kStateDead);
    EXPECT_EQ(Player().m_hasDeferredWalk, 1);
    EXPECT_EQ(Walks(), 0u);
}

// The player walks 150 ms a cell: 150 x 4 / 3 = 200 is faster than a target of 400 (action 5) and
// not faster than one of 200 (action 1). Message 60 flips between the two.
TEST_F(PlayerTest, AnAttackOrderChasesASlowTargetByItsPosition) {
    for (auto [speed, action] : {std::pair{400, 5}, {200, 1}, {201, 5}}) {
        CPc target;
        target.m_gid = 3001;
        target.m_moveSpeed = speed;
        m_host.actors = {&target};
        Player().m_pendingAction = 0;
        Send(actor_msgs::kAttackOrder, 3001, 7);
        EXPECT_EQ(Player().m_pendingAction, action) << speed;
        EXPECT_EQ(Player().m_attackMode, 7);
        Send(actor_msgs::kReattackOrder, 3001);
        EXPECT_EQ(Player().m_pendingAction, action == 1 ? 5 : 1) << speed;
        m_host.actors.clear();
    }
    Player().m_pendingAction = 0;
    Send(actor_msgs::kAttackOrder, 9999, 7);
    EXPECT_EQ(Player().m_pendingAction, 0) << "no such actor";
    Player().m_state = kStateSit;
    Send(actor_msgs::kPickUpOrder, 77);
    EXPECT_EQ(Player().m_pendingAction, 0) << "seated";
}

// The sector of the cell relative to the body: ahead turns the body; one step aside turns the head
// first and the body on a second order; further aside turns both.
TEST_F(PlayerTest, TurningTowardACellTurnsHeadOrBodyBySector) {
    struct Case {
        int32_t cellX, cellY, headBefore;
        float body;
        int32_t head;
    } cases[] = {
        {10, 5, 0, 0, 0},     // ahead: straight on
        {10, 15, 0, 180, 0},  // behind: sector 4
        {5, 5, 0, 0, 1},      // 45 degrees to the left (sector 1): the head only
        {5, 5, 1, 315, 0},    // again: the body follows
        {5, 10, 0, 315, 1},   // 90 degrees: body a + 45, head 1
        {15, 10, 0, 45, 2},   // the other side: body a - 45, head 2
        {15, 5, 0, 0, 2},     // sector 7: the head only
        {15, 5, 2, 45, 0},
    };
    for (const Case& c : cases) {
        m_host.modeMessages.clear();
        Player().m_angle = 0;
        Player().m_headDir = c.headBefore;
        Player().m_state = kStateStand;
        Send(actor_msgs::kTurnToCell, c.cellX, c.cellY);
        EXPECT_NEAR(Player().m_angle, c.body, 0.01) << c.cellX << "," << c.cellY << " head " << c.headBefore;
        EXPECT_EQ(Player().m_headDir, c.head) << c.cellX << "," << c.cellY << " head " << c.headBefore;
        EXPECT_EQ(Player().m_curMotion, c.head);
        ASSERT_EQ(MessagesOf(kTurnMsg).size(), 1u);
        EXPECT_EQ(MessagesOf(kTurnMsg)[0].args[1], c.head);
    }
    Player().m_state = kStateWalk;
    Send(actor_msgs::kTurnToCell, 10, 15);
    EXPECT_EQ(MessagesOf(kTurnMsg).size(), 1u) << "walking, nothing turns";
}

TEST_F(PlayerTest, AGroundSkillWhoseTextIsAskedGoesToItsWindowInsteadOfTheMode) {
    Send(actor_msgs::kSetSkillLevel, 3);
    Send(actor_msgs::kGroundSkillOrder, 125, 12, 10);
    EXPECT_EQ(Player().m_pendingAction, 4);
    Send(actor_msgs::kCastGroundSkillNow);
    EXPECT_TRUE(MessagesOf(kGroundSkillMsg).empty());
    const auto* trap = dynamic_cast<const UITalkboxTrapInputWnd*>(g_windowMgr.GetWindow(84));
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(trap->m_skill.skillId, 125u);
    EXPECT_EQ(trap->m_skill.x, 12u);
    EXPECT_EQ(trap->m_skill.y, 10u);
    EXPECT_EQ(trap->m_skill.level, 3u);

    Send(actor_msgs::kGroundSkillOrder, 26, 12, 10);
    Send(actor_msgs::kCastGroundSkillNow);
    ASSERT_EQ(MessagesOf(kGroundSkillMsg).size(), 1u);
}

// An item within a cell is asked for once and the order ends; one further away is walked to,
// stopping a step short of it.
TEST_F(PlayerTest, APickUpWithinOneCellIsRequestedOnceElseWalkedTo) {
    CItem near, far;
    near.m_gid = 41;
    m_host.CellToWorld(11, 9, near.m_pos.x, near.m_pos.z);
    far.m_gid = 42;
    m_host.CellToWorld(14, 10, far.m_pos.x, far.m_pos.z);
    m_host.groundItems = {&near, &far};

    for (int i = 0; i < 2; ++i) {
        Send(actor_msgs::kPickUpOrder, 41);
        Player().ProcessPendingAction();
        EXPECT_EQ(Player().m_pendingAction, 0);
    }
    ASSERT_EQ(MessagesOf(kPickUpMsg).size(), 1u);
    EXPECT_EQ(MessagesOf(kPickUpMsg)[0].args[0], 41);

    Send(actor_msgs::kPickUpOrder, 42);
    Player().ProcessPendingAction();
    EXPECT_EQ(Player().m_pendingAction, 2);
    ASSERT_EQ(Walks(), 1u);
    EXPECT_EQ(MessagesOf(kWalkMsg)[0].args[0], 13);

    Send(actor_msgs::kPickUpOrder, 43);
    Player().ProcessPendingAction();
    EXPECT_EQ(Player().m_pendingAction, 0) << "a vanished item ends the order";
}

// Out of range the chase asks for a walk once per 450 ms toward a normal target and once per
// 1200 ms toward a slow one; a walk is asked only when the chase cell changed.
TEST_F(PlayerTest, TheChaseIsThrottledByTheTargetsSpeed) {
    for (auto [speed, wait] : {std::pair{150, 450u}, {400, 1200u}}) {
        ActorClock::now += 1201;  // past the throttle of the last chase
        m_host.modeMessages.clear();
        CPc target;
        target.m_gid = 3002;
        target.m_moveSpeed = speed;
        m_host.CellToWorld(20, 10, target.m_pos.x, target.m_pos.z);
        target.m_cellX = 20;
        target.m_cellY = 10;
        m_host.actors = {&target};
        Player().m_state = kStateStand;
        Player().m_walkReqOutstanding = 0;
        Send(actor_msgs::kAttackOrder, 3002, 7);
        Player().ProcessPendingAction();
        ASSERT_EQ(Walks(), 1u) << speed;
        Player().m_walkReqOutstanding = 0;
        Player().ProcessPendingAction();
        EXPECT_EQ(Walks(), 1u) << "the same cell, speed " << speed;

        m_host.CellToWorld(22, 10, target.m_pos.x, target.m_pos.z);
        target.m_cellX = 22;
        ActorClock::now += wait;
        Player().ProcessPendingAction();
        EXPECT_EQ(Walks(), 1u) << "within the wait, speed " << speed;
        ActorClock::now += 1;
        Player().ProcessPendingAction();
        EXPECT_EQ(Walks(), 2u) << speed;
        EXPECT_EQ(MessagesOf(kWalkMsg)[1].args[0], 22) << speed;
        m_host.actors.clear();
        Send(actor_msgs::kCancelOrder);
    }
}

// In range, one attack goes out per order; a one-shot order is spent.
TEST_F(PlayerTest, InRangeTheAttackIsRequestedOnce) {
    CPc target;
    PlaceAdjacentTarget(target, 3003);
    ActorClock::now += 1;  // past the throttle the player was built with
    Send(actor_msgs::kAttackOrder, 3003, 7);
    Player().ProcessPendingAction();
    Player().ProcessPendingAction();
    ASSERT_EQ(MessagesOf(137).size(), 1u);
    EXPECT_EQ(MessagesOf(137)[0].args[0], 7) << "continuous";
    EXPECT_EQ(MessagesOf(137)[0].args[1], 3003);
    target.m_state = kStateDead;
    Send(actor_msgs::kReattackOrder, 3003);
    Player().ProcessPendingAction();
    EXPECT_EQ(MessagesOf(137).size(), 1u) << "a dead target is not attacked";
    EXPECT_NE(Player().m_pendingAction, 0);
}

// A click's attack that the server refused as out of reach comes back as a re-attack: once the
// player has walked up, the blow goes out, though the refused one was less than 1200 ms ago and the
// button is already released.
TEST_F(PlayerTest, AReattackAfterAnOutOfRangeRefusalStrikesOnArrival) {
    CPc target;
    PlaceAdjacentTarget(target, 3004);
    ActorClock::now += 1;
    Send(actor_msgs::kAttackOrder, 3004, 7);
    Player().ProcessPendingAction();
    ASSERT_EQ(MessagesOf(137).size(), 1u);
    Send(actor_msgs::kEndContinuousOrder);
    ActorClock::now += 600;  // the refusal, and the walk up to the target
    Send(actor_msgs::kReattackOrder, 3004);
    Player().ProcessPendingAction();
    EXPECT_EQ(MessagesOf(137).size(), 2u);
    Player().ProcessPendingAction();
    EXPECT_EQ(MessagesOf(137).size(), 2u) << "one blow for the one click";
}

}  // namespace
