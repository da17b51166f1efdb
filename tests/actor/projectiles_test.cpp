// Projectiles by their clock, the effect launcher's life, the map's effect emitter by the player's
// distance, and the ground target circle's area, end and turning.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "act_fill.h"
#include "actor/dummy_effect_launcher.h"
#include "actor/ground_scope.h"
#include "actor/ground_scope_msgs.h"
#include "actor/map_maker_msgs.h"
#include "actor/map_makers.h"
#include "actor/projectile_msgs.h"
#include "actor/projectiles.h"
#include "actor_fixture.h"
#include "effect/qel_effect.h"
#include "math/matrix.h"
#include "res/action_res.h"
#include "res/world_res.h"

namespace {

using testing_support::ActorClock;

// Each test sends an object its launch message, sets ActorClock::now to chosen offsets from this
// start and runs OnProcess, whose result says whether the object lives on. The clock is in
// milliseconds, while delays and lives are counted in ticks of 24 ms, so a life of 10 ticks
// reaches offset 240. Objects find the player and their targets through m_host, and what they
// launch is read back from m_host.effects. The map emitter goes by the number of OnProcess calls
// instead, so its tests leave the clock alone.
constexpr uint32_t kStart = 20000;

class Projectiles : public ActorTest {
protected:
    // The fixture is built before the test body, so an object made there already sees the clock at
    // kStart, and offsets given to At count from its birth.
    Projectiles() {
        ActorClock::now = kStart;
        m_host.player = &m_player;
        m_player.m_gid = 1;
    }
    // Runs a single frame: the time since the last call is jumped over, not stepped through.
    static bool At(CGameObject& object, uint32_t ms) {
        ActorClock::now = kStart + ms;
        return object.OnProcess();
    }
    // An arrow from (0, 10, 0) to the point, y lowered as the launch does.
    static void AimAtPoint(CArrowEffect& arrow, const Vector3d& to, const float* delay = nullptr) {
        const Vector3d from{0, 10, 0};
        SendArrowAtPoint(arrow, &from, &to, delay);
    }

    TestActor m_player;
};

// A delay of 5 ticks is 5 * 24 = 120 ms, so the arrow is still hidden at 119 and stands at its
// start at 120. Eight ticks later it has covered all 100 units, and it is still alive at that
// exact moment; it ends one millisecond after.
TEST_F(Projectiles, ADelayedArrowWaitsHiddenThenFliesEightTicks) {
    CArrowEffect arrow;
    const float delay = 5;
    AimAtPoint(arrow, {100, 10, 0}, &delay);
    EXPECT_TRUE(At(arrow, 119));
    EXPECT_EQ(arrow.m_isVisible, 0);
    EXPECT_TRUE(At(arrow, 120));
    EXPECT_EQ(arrow.m_isVisible, 1);
    EXPECT_EQ(arrow.m_pos.x, 0);
    EXPECT_TRUE(At(arrow, 120 + 8 * 24));
    EXPECT_FLOAT_EQ(arrow.m_pos.x, 100);
    EXPECT_FLOAT_EQ(arrow.m_pos.y, -10);
    EXPECT_FALSE(At(arrow, 120 + 8 * 24 + 1));
}

TEST_F(Projectiles, AShortFlightGoesFiveUnitsATick) {
    CArrowEffect arrow;
    AimAtPoint(arrow, {20, 20, 0});  // the point is lowered by 10 at launch and again in flight
    // Once lowered, the point is level with the start at y 10, so the path is 20 units long: 4
    // ticks at 5 units each, half the eight of a long flight, which agrees with the factor of 2.
    EXPECT_TRUE(At(arrow, 24));
    EXPECT_FLOAT_EQ(arrow.m_pos.x, 5);
    EXPECT_FLOAT_EQ(arrow.m_flightFactor, 2);
    EXPECT_TRUE(At(arrow, 4 * 24));
    EXPECT_FALSE(At(arrow, 4 * 24 + 1));
}

TEST_F(Projectiles, AnArrowAtItsOwnStartEndsAtOnce) {
    CArrowEffect arrow;
    // Lowered by 10, this point falls on the start (0, 10, 0), which leaves a flight of no length.
    AimAtPoint(arrow, {0, 20, 0});
    EXPECT_FALSE(At(arrow, 0));
    CArrowEffect lost;
    AimAtPoint(lost, {std::numeric_limits<float>::quiet_NaN(), 0, 0});
    EXPECT_FALSE(At(lost, 24));
}

TEST_F(Projectiles, AnArrowWhoseTargetLeftFliesToThePointSeenAtLaunch) {
    TestActor target;
    target.m_gid = 9;
    target.m_pos = {0, 10, 80};
    m_host.actors = {&target};
    CArrowEffect arrow;
    const Vector3d from{0, 10, 0};
    SendArrowAtActor(arrow, from, 9, nullptr, 1410);
    EXPECT_TRUE(arrow.m_targetPos.z == 80);
    // With the actor gone from the host's list the arrow can't look it up again, so reaching z 80
    // proves it kept the position taken at launch.
    m_host.actors.clear();
    EXPECT_TRUE(At(arrow, 8 * 24));
    EXPECT_FLOAT_EQ(arrow.m_pos.z, 80);
}

TEST_F(Projectiles, AnAttackSpritePlaysOnceOnItsTargetAfterItsDelay) {
    TestActor target;
    target.m_gid = 9;
    target.m_pos = {5, 0, 7};
    m_host.actors = {&target};
    CRootmaulAttackEffect attack;
    const float delay = 2;
    SendAttackAtActor(attack, 9, &delay, 1068);
    m_host.actors.clear();
    EXPECT_EQ(attack.m_pos.z, 7);
    EXPECT_EQ(attack.m_motionSpeed, 2.0f);
    CActRes act;
    // Four motions at a speed of 2 last 8 ticks, and the delay adds 2, so the sprite ends at tick
    // 10. At 9.9 ticks, cut to 237 ms, 7.875 ticks have played, and 7.875 / 2 gives motion 3, the
    // last.
    FillAct(act, {4});
    act.AddRef();
    attack.m_actRes = &act;
    EXPECT_TRUE(At(attack, 47));
    EXPECT_EQ(attack.m_isVisible, 0);
    EXPECT_TRUE(At(attack, uint32_t(9.9 * 24)));
    EXPECT_EQ(attack.m_isVisible, 1);
    EXPECT_EQ(attack.m_curMotion, 3);
    EXPECT_FALSE(At(attack, 10 * 24));
    EXPECT_EQ(attack.m_motionFinished, 1);
    // act is declared after attack and so is destroyed first; the pointer must be cleared while
    // act still exists.
    attack.m_actRes = nullptr;
    act.Release();
}

TEST_F(Projectiles, TheLauncherLivesItsTicksOrThreeHundred) {
    m_host.effectDuration = 10000;
    struct Case {
        int32_t life;
        uint32_t lastMs;
    };
    for (const Case& c : {Case{0, 7200}, Case{10, 240}}) {
        // The previous case left the clock far ahead, so it goes back before the launcher is
        // built. A life of 0 stands for 300 ticks, 300 * 24 = 7200 ms; the launcher is alive at
        // its last tick and gone one tick later.
        ActorClock::now = kStart;
        CDummyEffectLauncher launcher;
        const Vector3d at{1, 2, 3};
        launcher.SendMsg(nullptr, 14, reinterpret_cast<intptr_t>(&at), 77, c.life, 0);
        EXPECT_EQ(launcher.m_pos.z, 3);
        EXPECT_EQ(launcher.m_isVisible, 0);
        EXPECT_TRUE(At(launcher, c.lastMs)) << c.life;
        EXPECT_FALSE(At(launcher, c.lastMs + 24)) << c.life;
    }
    EXPECT_EQ(m_host.effects.size(), 2u);
    EXPECT_EQ(m_host.effects[0]->m_effectId, 77);
}

TEST_F(Projectiles, ALauncherOf333TellsItsEffectTheValue) {
    CDummyEffectLauncher launcher;
    const Vector3d at{};
    // No frame is run here: the effect is launched, and told the value, while the launcher handles
    // this message.
    launcher.SendMsg(nullptr, 14, reinterpret_cast<intptr_t>(&at), 5, 333, 7);
    ASSERT_EQ(m_host.effects.size(), 1u);
    ASSERT_EQ(m_host.effects[0]->m_messages.size(), 1u);
    const auto& told = m_host.effects[0]->m_messages[0];
    EXPECT_EQ(told.message, 14);
    EXPECT_NE(told.args[0], 0);
}

class Emitter : public Projectiles {
protected:
    // An emitter at the origin of the effect, interval and values given.
    void Place(CEffectMaker& maker, int32_t effectId, float interval) {
        WorldEffectRecord record;
        record.effectId = effectId;
        record.interval = interval;
        record.params[2] = 0.5f;
        SendMakerRecord(maker, record);
    }
};

TEST_F(Emitter, LaunchesOnlyWithinOneHundredThirtyAndKeepsCountingBeyond) {
    ActorClock::randoms = {0};
    CEffectMaker maker;
    Place(maker, 47, 10);
    EXPECT_EQ(maker.m_interval, 10);
    EXPECT_EQ(maker.m_frameCounter, 10);
    // The limit is strict: at 130 nothing is launched, at 129 it is. The 30 frames spent out of
    // reach still count, so the first frame back launches at once and the next launch comes ten
    // frames later.
    m_player.m_pos = {130, 0, 0};
    for (int frame = 0; frame < 30; ++frame) maker.OnProcess();
    EXPECT_TRUE(m_host.effects.empty());
    m_player.m_pos = {129, 0, 0};
    maker.OnProcess();
    ASSERT_EQ(m_host.effects.size(), 1u) << "the interval passed while away: at once";
    EXPECT_EQ(m_host.effects[0]->m_messages[0].message, 46);
    for (int frame = 0; frame < 9; ++frame) maker.OnProcess();
    EXPECT_EQ(m_host.effects.size(), 1u);
    maker.OnProcess();
    EXPECT_EQ(m_host.effects.size(), 2u);
}

TEST_F(Emitter, IntervalsThatAreNoNumberOrHugeAreClampedBeforeConversion) {
    struct Case {
        int32_t effectId;
        float interval;
        int32_t expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {47, nan, 0}, {47, 1e30f, INT32_MAX}, {47, -1e30f, INT32_MIN}, {45, nan, 0}, {45, 1e30f, INT32_MAX}};
    for (const Case& c : cases) {
        // Converting a float that is NaN or beyond the range of int32_t is undefined in C++, so
        // the clamp must come before the cast. With effect 45 the drawn share must not push
        // INT32_MAX over either.
        ActorClock::randoms = {5, 5};
        CEffectMaker maker;
        Place(maker, c.effectId, c.interval);
        EXPECT_EQ(maker.m_interval, c.expected) << c.effectId << " " << c.interval;
        maker.OnProcess();
    }
    // The drawn emitter: a share of a tenth of the interval on top of nineteen twentieths of it.
    ActorClock::randoms = {7, 30};
    CEffectMaker drawn;
    // The order of the draws matters: the 7 ends up in the interval and the 30 in the frame
    // counter.
    Place(drawn, 45, 100);
    EXPECT_EQ(drawn.m_interval, 7 + 95);
    EXPECT_EQ(drawn.m_frameCounter, 30);
}

TEST_F(Projectiles, TheScopeSizeEndAndTurning) {
    EXPECT_EQ(CGroundScope::AreaSize(85), 11);
    EXPECT_EQ(CGroundScope::AreaSize(2213), 18);
    EXPECT_EQ(CGroundScope::AreaSize(1), 0);
    EXPECT_EQ(CGroundScope::AreaSize(-5), 0);
    CGroundScope scope;
    // A skill number without an area still gives a scope of size 2, drawn below as 2 * 2 = 4 cell
    // quads.
    scope.SendMsg(nullptr, MsgNo(GroundScopeMsg::kSkill), 12345, 0, 0, 0);
    EXPECT_EQ(scope.m_size, 2);
    // The end is an absolute clock time, not a duration, and the scope still lives at that very
    // millisecond.
    scope.SendMsg(nullptr, MsgNo(GroundScopeMsg::kEnd), kStart + 100, 0, 0, 0);
    EXPECT_TRUE(At(scope, 100));
    EXPECT_FALSE(At(scope, 101));
    // The angle moves on only in frames that ran a tick.
    const Matrix view = IdentityMatrix;
    m_host.frameTicks = 0;
    scope.Render(view);
    EXPECT_EQ(scope.m_angle, 0);
    EXPECT_EQ(m_host.cellQuads.size(), 4u);
    m_host.frameTicks = 2;
    scope.Render(view);
    EXPECT_FLOAT_EQ(scope.m_angle, 0.25f);
}

}  // namespace
