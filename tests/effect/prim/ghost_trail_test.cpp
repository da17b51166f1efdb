// Billboard sprites with ghost trails: the boomerang's phases and its turn back, the trail's spacing,
// the seeker's effects, the falling sprites' shake and fade, the arc flight and the bobbing puffs.
#include <algorithm>
#include <cmath>

#include "billboard_fixture.h"
#include "context/game_option_flags.h"
#include "support/bare_actor.h"

namespace {

constexpr int32_t kGhostBoomerang = 42, kGhostPuffs = 47, kGhostArc = 53, kGhostImpact = 87,
                  kGhostSeeker = 97, kGhostStraight = 116, kGhostFalling = 127;
constexpr int kGhostShakeMsg = 122, kGhostTargetMsg = 14, kGhostSeekerEffect = 416;

// The head is layer 0, and layers 1 to 3 are the copies that follow it. The tests set the head's
// speed, range and phase by hand, run the stage and read the layers back; messages and launched
// effects are read from the recording host.
class GhostTrails : public BillboardStage {
protected:
    // A head in layer 0 at the origin with its three trail layers live.
    CEffectPrim* LaunchHead(int32_t id, int16_t alpha = 255) {
        CEffectPrim* prim = Launch(id);
        // The copies have to be live as well, or the head sheds nothing into them. The bobbing
        // puff test switches them off again to show this.
        for (PrimLayer& layer : prim->m_layers) layer.state = 1;
        prim->m_layers[0].alpha = alpha;
        prim->m_layers[0].radius = 2;
        return prim;
    }
    // Counts over everything recorded since modeMessages was last cleared, so a test with several
    // cases has to clear it between them.
    int ShakesSent() const {
        int shakes = 0;
        for (const auto& m : m_host.modeMessages) shakes += m.message == kGhostShakeMsg;
        return shakes;
    }
};

}  // namespace

TEST_F(GhostTrails, BoomerangFliesOutTurnsBackAndFades) {
    CEffectPrim* prim = LaunchHead(kGhostBoomerang);
    prim->m_offset = {0, 0, 100};  // straight along +z
    PrimLayer& head = prim->m_layers[0];
    // Range 10 at speed 2: after five steps the head is at exactly 10 and still flies outward, and
    // the sixth step, at 12, goes past it. The rise of -1 a step lifts the head, as negative y is
    // up.
    head.size = 10;
    head.values[1] = 2;
    head.values[2] = -1;
    m_stage.Run(5);
    EXPECT_EQ(head.turn, 90);
    EXPECT_EQ(head.bytes[1], 0);
    EXPECT_FLOAT_EQ(head.corners[0].y, -5) << "rising while outward";
    m_stage.Run(1);
    EXPECT_EQ(head.bytes[1], 1) << "6 x 2 passes the range of 10";
    EXPECT_FLOAT_EQ(head.corners[0].y, -6) << "the step of the change still rises";
    // The owner sits behind, at 270: the head turns 5 a step from 90 until within 4 of it.
    int turning = 0;
    // Turning through 180 degrees at 5 a step takes about 36 steps. The bound of 100 makes a head
    // that keeps turning fail the check below instead of hanging the test.
    while (head.bytes[1] == 1 && turning < 100) {
        m_stage.Run(1);
        ++turning;
    }
    EXPECT_EQ(head.bytes[1], 2) << "back toward the owner";
    const int16_t alpha = head.alpha;
    m_stage.Run(1);
    EXPECT_EQ(head.alpha, alpha - 12);
    // The height stays at -6 during the turn, and the first step of the way back adds 1.
    EXPECT_FLOAT_EQ(head.corners[0].y, -5) << "sinking on the way back";
}

TEST_F(GhostTrails, SchemeOneVeersOffAtTripleSpeedOnTheSeededSequence) {
    CEffectPrim* prim = LaunchHead(kGhostBoomerang, 0);
    prim->m_offset = {100, 0, 0};
    PrimLayer& head = prim->m_layers[0];
    head.scheme() = 1;
    head.size = 10;
    head.values[1] = 2;
    // The veer draws its size first, then its side: the fixture's seed gives these two.
    SeedEffectRand(107);
    // Works out in advance what the run will draw. The order of the two calls matters, since each
    // one takes the next number of the sequence.
    const int veer = EffectRand() % 45;
    const int side = EffectRand() % 2 == 0 ? 1 : -1;
    // Rewinds the sequence; without this the run would see the third and fourth numbers rather
    // than the two predicted above.
    SeedEffectRand(107);
    m_stage.Run(6);
    EXPECT_EQ(head.bytes[1], 2) << "scheme 1 skips the turn back";
    EXPECT_FLOAT_EQ(head.values[1], 6);
    // The outward heading along +x is 0, so the veer alone remains. Adding 360 brings a turn to
    // the negative side into range: -10 becomes 350.
    EXPECT_EQ(head.turn, (side * veer + 360) % 360);
    EXPECT_EQ(head.alpha, 150) << "six brightening steps";
    m_stage.Run(1);
    EXPECT_EQ(head.alpha, 150 + 25 - 12) << "still brightening, and fading on the way off";
}

TEST_F(GhostTrails, TurningBackDoesNotWrapAcrossZero) {
    CEffectPrim* prim = LaunchHead(kGhostBoomerang);
    PrimLayer& head = prim->m_layers[0];
    m_stage.effect.m_pos = {100 * CosDeg(358), 0, 100 * SinDeg(358)};
    head.counter = 1;
    head.bytes[1] = 1;
    head.turn = 1;  // 3 degrees from 358 across 0, yet not within 358 +- 4 by plain comparison
    // The head turns upward the long way: 1 + 71 * 5 = 356, which is the first value inside
    // 354..362. The step after that notices the match, changes the phase and no longer turns.
    m_stage.Run(71);
    EXPECT_EQ(head.turn, 356);
    EXPECT_EQ(head.bytes[1], 1);
    m_stage.Run(1);
    EXPECT_EQ(head.bytes[1], 2);
    EXPECT_EQ(head.turn, 356);
}

TEST_F(GhostTrails, TrailCopiesLagByOneStepForSchemeOneAndThreeOtherwise) {
    struct Case {
        uint8_t scheme;
        int steps;
        float lags[3];  // head x minus the x of layers 1, 2 and 3; the head flies a unit a step
    };
    // For scheme 0 the places shift on steps 3, 6 and 9, before the head moves. After step 9 the
    // layers hold x = 8, 5 and 2, so they lag by 1, 4 and 7. Step 10 moves the head alone and each
    // lag grows by one.
    const Case cases[] = {{1, 9, {1, 2, 3}}, {0, 9, {1, 4, 7}}, {0, 10, {2, 5, 8}}};
    for (const Case& c : cases) {
        CEffectPrim* prim = LaunchHead(kGhostBoomerang, 200);
        prim->m_offset = {1000, 0, 0};
        PrimLayer* l = prim->m_layers;
        l[0].scheme() = c.scheme;
        // A range far beyond the ten steps keeps the head flying straight out.
        l[0].size = 1000;
        l[0].values[1] = 1;
        m_stage.Run(c.steps);
        for (int k = 1; k <= 3; ++k)
            EXPECT_NEAR(l[0].corners[0].x - l[k].corners[0].x, c.lags[k - 1], 1e-4f)
                << "scheme " << int(c.scheme) << " layer " << k;
        EXPECT_EQ(l[2].alpha, std::max(l[1].alpha - 25, 0));
        // With no duration left, one more step ends this primitive before the next case launches
        // its own.
        prim->m_duration = 0;
        m_stage.Run(1);
    }
}

TEST_F(GhostTrails, SeekerLeavesAnEffectOnThePlayerEveryFourthStep) {
    // A local object whose address goes into the host, so the host's pointer has to be reset
    // before the test returns.
    testing_support::BareActor player;
    m_host.player = &player;
    for (const int effectsOn : {1, 0}) {
        g_clientContext.GameOptionFlags().m_isEffectOn = effectsOn;
        CEffectPrim* prim = LaunchHead(kGhostSeeker);
        prim->m_offset = {100, 0, 0};
        prim->m_layers[0].values[1] = 1;
        std::vector<int> launchedOn;
        for (int step = 1; step <= 13; ++step) {
            // A launch shows as growth of the recorded list across a single step, which gives the
            // exact step number.
            const size_t before = m_host.effects.size();
            m_stage.Run(1);
            if (m_host.effects.size() > before) launchedOn.push_back(step);
        }
        EXPECT_EQ(launchedOn, effectsOn ? (std::vector<int>{4, 8, 12}) : std::vector<int>{}) << effectsOn;
        for (const auto& effect : m_host.effects) {
            EXPECT_EQ(effect->m_effectId, kGhostSeekerEffect);
            ASSERT_EQ(effect->m_messages.size(), 1u);
            EXPECT_EQ(effect->m_messages[0].message, kGhostTargetMsg);
        }
        if (effectsOn) {
            // The head flies one unit a step from the origin, so the target is where it was at
            // launch time and not where it ended.
            EXPECT_FLOAT_EQ(m_host.effects[0]->m_targetX, 4) << "the head's place at step 4";
        }
        prim->m_duration = 0;
        m_stage.Run(1);
        // The player's list is emptied before the host's record, so that it does not refer to
        // effects that are already gone.
        player.m_effectList.clear();
        m_host.effects.clear();
    }
    // The switch is global and the loop leaves it at 0; later tests expect effects to be on.
    g_clientContext.GameOptionFlags().m_isEffectOn = 1;
    m_host.player = nullptr;
}

TEST_F(GhostTrails, FallingImpactShakesTheCameraOnce) {
    struct Case {
        uint8_t kind;
        float startY;
        int shakeStep;
    };
    // Kind 0 shakes on step 33; kind 4 on the step it lands (its offset at -60 or lower with its
    // spin in 250..280), here step 54.
    const Case cases[] = {{0, -100, 33}, {4, -300, 54}};
    for (const Case& c : cases) {
        m_host.modeMessages.clear();
        CEffectPrim* prim = LaunchHead(kGhostImpact);
        PrimLayer& head = prim->m_layers[0];
        head.kind() = c.kind;
        head.corners[2].y = c.startY;
        head.values[1] = 5;
        // Stops one step short of the shake, so the two checks pin the exact step.
        m_stage.Run(c.shakeStep - 1);
        EXPECT_EQ(ShakesSent(), 0) << int(c.kind);
        m_stage.Run(1);
        EXPECT_EQ(ShakesSent(), 1) << int(c.kind);
        // Sixty steps more cover a late repeat. Kind 4 has turned into kind 0 by the end, and that
        // change must not bring a second shake with it.
        m_stage.Run(60);
        EXPECT_EQ(ShakesSent(), 1) << int(c.kind);
        EXPECT_EQ(head.kind(), 0);
        prim->m_duration = 0;
        m_stage.Run(1);
    }
}

TEST_F(GhostTrails, ArcFlightPeaksLandsAndFades) {
    CEffectPrim* prim = LaunchHead(kGhostArc);
    prim->m_offset = {100, 0, 0};
    PrimLayer& head = prim->m_layers[0];
    // Ten flight steps at one unit each: the top of the arc comes halfway at step 5 and the
    // landing at step 10, at x = 10. Step 11 gives t = 11 / 10, past the end, so x holds and alpha
    // drops by 20.
    head.bytes[1] = 10;
    head.values[1] = 1;
    m_stage.Run(5);
    EXPECT_NEAR(head.corners[0].y, -10, 1e-4f) << "the top of the arc";
    m_stage.Run(5);
    EXPECT_NEAR(head.corners[0].y, 0, 1e-4f) << "landed";
    EXPECT_NEAR(head.corners[0].x, 10, 1e-4f);
    m_stage.Run(1);
    EXPECT_EQ(head.alpha, 235) << "t = 1.1 fades";
    EXPECT_NEAR(head.corners[0].x, 10, 1e-4f);

    // No flight steps at all: over before it starts.
    CEffectPrim* still = LaunchHead(kGhostArc);
    still->m_offset = {100, 0, 0};
    still->m_layers[0].values[1] = 1;
    m_stage.Run(3);
    // With zero flight steps each of the three steps fades by 20: 255 - 60 = 195. The head stays
    // at x = 0 although it has a speed and a heading.
    EXPECT_EQ(still->m_layers[0].alpha, 195);
    EXPECT_EQ(still->m_layers[0].corners[0].x, 0);
}

TEST_F(GhostTrails, StraightAndFallingHeadsBrightenAndFade) {
    CEffectPrim* straight = LaunchHead(kGhostStraight, 0);
    m_stage.Run(5);
    EXPECT_EQ(straight->m_layers[0].alpha, 225);
    m_stage.Run(9);
    // Alpha holds at 225 through step 14, and step 15 takes the first 10 off.
    EXPECT_EQ(straight->m_layers[0].alpha, 225);
    m_stage.Run(1);
    EXPECT_EQ(straight->m_layers[0].alpha, 215);

    // Kind 0 falls for no steps: it fades from the first and never moves.
    CEffectPrim* falling = LaunchHead(kGhostFalling, 100);
    // The owner is moved after the launch, so a head that took up its place would show x = 5
    // instead of 0.
    m_stage.effect.m_pos = {5, 0, 0};
    falling->m_layers[0].values[1] = 3;
    m_stage.Run(12);
    // Brightening by 20 lasts ten steps and fading by 10 runs on all twelve, which gives 180.
    EXPECT_EQ(falling->m_layers[0].alpha, 100 + 20 * 10 - 10 * 12);
    EXPECT_EQ(falling->m_layers[0].corners[0].x, 0);
    EXPECT_EQ(falling->m_layers[0].corners[2].y, 0);
}

TEST_F(GhostTrails, BobbingPuffsShedOnlyIntoLayersLaunchedLive) {
    for (const uint8_t trailState : {0, 1}) {
        CEffectPrim* prim = LaunchHead(kGhostPuffs, 200);
        // Overrides the live state that LaunchHead gave the copies.
        for (int k = 1; k <= 3; ++k) prim->m_layers[k].state = trailState;
        m_stage.effect.m_pos = {0, 20, 0};
        m_stage.Run(12);
        const PrimLayer* l = prim->m_layers;
        EXPECT_NEAR(l[0].corners[0].y, 14 + 3 * SinDeg(12), 1e-4f) << "bobbing about 6 above the owner";
        // Each shift costs 50 of alpha and adds 0.5 to the radius: 200 and 2 at the head become
        // 150 and 2.5, then 100 and 3. Copies that are not live keep their zeros.
        EXPECT_EQ(l[1].alpha, trailState ? 150 : 0);
        EXPECT_FLOAT_EQ(l[1].radius, trailState ? 2.5f : 0);
        EXPECT_EQ(l[2].alpha, trailState ? 100 : 0) << "paler again a shift later";
        EXPECT_FLOAT_EQ(l[2].radius, trailState ? 3.0f : 0);
        prim->m_duration = 0;
        m_stage.Run(1);
    }
}
