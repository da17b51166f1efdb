// Attached sprites by their clock: bouncing and rising digits, the looping emotion, owners that go,
// the bird's swoop and the wolf's pull.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "act_fill.h"
#include "actor/msg_effect.h"
#include "actor_fixture.h"
#include "math/trig_tables.h"

namespace {

using testing_support::ActorClock;

// The clock starts well above zero, so sprite ages are measured from a start time that is not 0.
constexpr uint32_t kEffectStart = 10000;
// A tick is 24 ms and the cast drops the fraction, so 70.05 ticks (1681.2 ms) becomes 1681, one
// millisecond past tick 70.
constexpr uint32_t Ms(float ticks) { return kEffectStart + uint32_t(ticks * 24); }

class MsgEffectTest : public ActorTest {
protected:
    // The clock is set before a test makes its sprites, so tick 0 in At is the moment they are
    // created.
    MsgEffectTest() {
        BuildTrigTables();
        owner.m_gid = 5;
        owner.m_pos = {10, 0, 20};
        ActorClock::now = kEffectStart;
    }

    // Each sprite sits behind its own pointer, so the reference returned here stays valid when the
    // vector grows.
    CMsgEffect& Make(int32_t kind) {
        auto& s = *sprites.emplace_back(std::make_unique<CMsgEffect>());
        s.SendMsg(nullptr, 22, owner.m_gid, kind, 0, 0);
        return s;
    }
    // Message 64 brings the starting point and the digit 7, then message 50 ties the sprite to its
    // owner. The point is a local, so its address is good only during that call.
    CMsgEffect& Digit(int32_t kind, float height) {
        CMsgEffect& s = Make(kind);
        const Vector3d at{owner.m_pos.x, height, owner.m_pos.z};
        s.SendMsg(nullptr, 64, reinterpret_cast<intptr_t>(&at), 7, 0, 0);
        s.SendMsg(&owner, 50, 0, 0, 0, 0);
        return s;
    }
    // Ticks count from kEffectStart and not from the previous call. A false result means the
    // sprite has ended.
    bool At(CMsgEffect& s, float ticks) {
        ActorClock::now = Ms(ticks);
        return s.OnProcess();
    }
    static uint32_t Alpha(const CMsgEffect& s) { return s.m_color >> 24; }

    TestActor owner;
    std::vector<std::unique_ptr<CMsgEffect>> sprites;  // after the owner: they go first
};

TEST_F(MsgEffectTest, AKind16DigitBouncesToItsHighestAtThirtyTicksAndEndsAfterSeventy) {
    CMsgEffect& d = Digit(16, -50);
    // The base lies 12 above the height passed in: -50 - 12 = -62.
    EXPECT_FLOAT_EQ(d.m_baseY, -62);
    EXPECT_EQ(d.m_curMotion, 7);
    ASSERT_TRUE(At(d, 0));
    EXPECT_FLOAT_EQ(d.m_pos.y, -54);
    EXPECT_FLOAT_EQ(d.m_pos.x, 10 - 1.5f);
    EXPECT_FLOAT_EQ(d.m_pos.z, 20 + 1.5f);
    ASSERT_TRUE(At(d, 30));
    // Smaller y is higher, so the digit has climbed from -54 at tick 0 to about -82.67 here.
    EXPECT_NEAR(d.m_pos.y, -62 - 22 + 4.0f / 3, 1e-4);
    EXPECT_FLOAT_EQ(d.m_scale, 1.3f);
    EXPECT_TRUE(At(d, 70));
    EXPECT_FALSE(At(d, 70.05f));
}

TEST_F(MsgEffectTest, AKind14DigitDriftsAwayFromTheSideItsOwnerFaces) {
    // Each quarter turn has its own pair of signs. 89.9 still belongs with 0, and -10 gives the
    // same signs as 300.
    struct Case {
        float angle, sx, sz;
    } cases[] = {{0, -1, 1}, {89.9f, -1, 1}, {100, -1, -1}, {200, 1, -1}, {300, 1, 1}, {-10, 1, 1}};
    for (const Case& c : cases) {
        owner.m_angle = c.angle;
        CMsgEffect& d = Digit(14, 0);
        At(d, 0);
        // At tick 0 the digit already stands 0.8 * 3 = 2.4 units from its owner on both axes.
        EXPECT_FLOAT_EQ(d.m_pos.x - owner.m_pos.x, c.sx * 0.8f * 3) << c.angle;
        EXPECT_FLOAT_EQ(d.m_pos.z - owner.m_pos.z, c.sz * 0.8f * 3) << c.angle;
        ActorClock::now = kEffectStart;
    }
}

TEST_F(MsgEffectTest, AKind22DigitRisesFadesAfterNinetyAndEndsAfterOneTwenty) {
    CMsgEffect& d = Digit(22, 0);
    EXPECT_FLOAT_EQ(d.m_baseY, -27);
    ASSERT_TRUE(At(d, 100));
    // The fade runs from tick 90 to 120, so at 100 two thirds of it is left: 255 * 20 / 30 = 170.
    EXPECT_EQ(Alpha(d), 170u);
    EXPECT_FLOAT_EQ(d.m_scale, 3);
    EXPECT_TRUE(At(d, 120));
    EXPECT_FALSE(At(d, 120.05f));
}

TEST_F(MsgEffectTest, AFrameWithoutATickChangesNothing) {
    CMsgEffect& d = Digit(16, 0);
    // With no frame ticks the step is skipped whole: even at tick 500, far past the 70 where a
    // kind 16 digit ends, it reports itself alive.
    m_host.frameTicks = 0;
    const Vector3d before = d.m_pos;
    EXPECT_TRUE(At(d, 500));
    EXPECT_EQ(d.m_pos.y, before.y);
    EXPECT_EQ(d.m_color, 0xFFFFFFFFu);
}

TEST_F(MsgEffectTest, DigitsOutliveTheirOwnerAndCartsEndTheNextFrame) {
    CMsgEffect& digit = Digit(14, 0);
    CMsgEffect& cart = Make(3);
    cart.SendMsg(&owner, 50, 0, 0, 0, 0);
    // Both get the same message 49 with no sender. The cart loses its owner at once but ends only
    // at its next OnProcess.
    for (CMsgEffect* s : {&digit, &cart}) s->SendMsg(nullptr, 49, 0, 0, 0, 0);
    EXPECT_EQ(cart.m_owner, nullptr);
    EXPECT_TRUE(At(digit, 10));
    EXPECT_FALSE(At(cart, 10));
}

TEST_F(MsgEffectTest, TheLoopingEmotionHoldsItsFrameAndUnmirrorsOnlyALayerThatIsThere) {
    // The held frame is 15. With 16 motions it is the last one and its layer gets unmirrored; with
    // 4 the last is 3, so no layer may be touched.
    for (int motions : {4, 16}) {
        CActRes act;
        FillAct(act, std::vector<int>(11, motions));
        act.m_actions[10][0].m_sprClips = {CSprClip{}};
        act.m_actions[10][0].m_sprClips[0].mirror = 1;
        act.m_actions[10][size_t(motions - 1)].m_sprClips = {CSprClip{}};
        act.m_actions[10][size_t(motions - 1)].m_sprClips[0].mirror = 1;
        CMsgEffect& e = Make(1);
        e.m_actRes = &act;
        // The sprite now holds a pointer to act, so a reference is counted for it.
        act.AddRef();
        e.SendMsg(nullptr, 14, reinterpret_cast<intptr_t>(&owner.m_pos), 0, 1000, 0);
        e.SendMsg(&owner, 50, 0, 0, 0, 0);
        EXPECT_TRUE(At(e, 5000));
        EXPECT_EQ(e.m_curMotion, 15);
        EXPECT_EQ(e.m_color, 0xFFFA5050u);
        EXPECT_EQ(act.m_actions[10][0].m_sprClips[0].mirror, 1) << motions << ": the first motion is not 15";
        EXPECT_EQ(act.m_actions[10][size_t(motions - 1)].m_sprClips[0].mirror, motions == 16 ? 0 : 1);
        // Message 53 is what stops the loop, which was still running after 5000 ticks.
        e.SendMsg(nullptr, 53, 0, 0, 0, 0);
        EXPECT_FALSE(At(e, 5001));
        // The vector outlives this iteration's act, so the sprite using it must be destroyed
        // first.
        sprites.pop_back();
    }
}

TEST_F(MsgEffectTest, ThePlayersEmotionFreesTheModesEmotionLockWhenItEnds) {
    CActRes act;
    FillAct(act, {2});
    m_host.player = &owner;
    CMsgEffect& e = Make(1);
    e.m_actRes = &act;
    act.AddRef();
    e.SendMsg(nullptr, 14, reinterpret_cast<intptr_t>(&owner.m_pos), 0, 0, 0);
    // Two motions at 4 ticks each last 8 ticks: alive at 7.9, over at 8, and message 33 goes out
    // once, at the end.
    e.m_motionSpeed = 4;
    EXPECT_TRUE(At(e, 7.9f));
    EXPECT_TRUE(MessagesOf(33).empty());
    EXPECT_FALSE(At(e, 8));
    EXPECT_EQ(MessagesOf(33).size(), 1u);
    sprites.pop_back();
}

TEST_F(MsgEffectTest, ABirdSwoopsPastItsPointUntilItsCountPassesThirtyFiveThenCloses) {
    owner.m_pos = {0, 0, 0};
    CMsgEffect& bird = Make(18);
    bird.SendMsg(&owner, 50, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(bird.m_pos.z, 5) << "placed behind its owner";
    bird.m_counter = 1;
    // The point is 100 away in x. The bird covers a tenth of that per step, reaches the point's
    // height on the step from count 10 and flies on.
    const Vector3d point{bird.m_pos.x + 100, bird.m_pos.y + 50, bird.m_pos.z};
    bird.SendMsg(nullptr, 29, reinterpret_cast<intptr_t>(&point), 0, 0, 0);
    const Vector3d start = bird.m_pos;
    int moves = 0;
    float heightAt11 = 0, heightAt24 = 0;
    // The limit of 100 keeps a bird that never stops from hanging the test.
    while (bird.m_moving && moves < 100) {
        const int32_t count = bird.m_counter;
        ASSERT_TRUE(bird.OnProcess());
        // The step that clears m_moving counts as a move only if its count was still within 35.
        if (bird.m_moving || count <= 35) ++moves;
        if (count == 10) {
            EXPECT_FLOAT_EQ(bird.m_pos.y, start.y + 50);
        }
        if (count == 11) heightAt11 = bird.m_pos.y;
        if (count == 24) heightAt24 = bird.m_pos.y;
    }
    EXPECT_EQ(moves, 35);
    // 35 moves of 10 units each.
    EXPECT_FLOAT_EQ(bird.m_pos.x, start.x + 350);
    // Equal heights at 11 and 24 show the climb mirroring the dive.
    EXPECT_FLOAT_EQ(heightAt11, heightAt24);

    // Once the swoop is over, a step closes one twenty-fifth of the gap to the owner.
    const float gap = bird.DistanceTo(0, 0);
    ASSERT_TRUE(bird.OnProcess());
    EXPECT_NEAR(bird.DistanceTo(0, 0), gap * 24 / 25, 1e-3);
}

TEST_F(MsgEffectTest, AWolfFarFromItsOwnerIsPulledCloserThenPlacedAtItsRest) {
    owner.m_pos = {0, 0, 0};
    owner.m_state = 1;
    CMsgEffect& wolf = Make(27);
    wolf.SendMsg(&owner, 50, 0, 0, 0, 0);
    wolf.m_pos = {40, 0, 0};
    std::vector<float> distances;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(wolf.OnProcess());
        distances.push_back(wolf.DistanceTo(0, 0));
    }
    EXPECT_NEAR(distances[0], 39.3f, 1e-4);
    const size_t last = 36;  // 40 - 0.7 * 35 = 15.5 is the last pull
    // Index i holds the distance after i + 1 steps, so 34 is the 35th pull. The wider tolerance
    // leaves room for rounding gathered over those subtractions.
    EXPECT_NEAR(distances[last - 2], 15.5f, 1e-3);
    // Another pull would give 14.8; 14.9 shows the wolf was placed at its rest, where the
    // remaining steps leave it.
    EXPECT_NEAR(distances[last - 1], 14.9f, 1e-4);
    EXPECT_NEAR(distances.back(), 14.9f, 1e-4);
}

}  // namespace
