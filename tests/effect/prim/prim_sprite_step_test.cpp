// Sprite primitives stepping: flight start and option periods, bouncing coins with their sounds,
// circling radius keys, the roaming creature's sides and long runs, and the smoke puff kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actor/actor_seams.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "math/trig_tables.h"
#include "math/vector3d.h"
#include "support/effect_stage.h"

using testing_support::EffectStage;

namespace {

// Steps sprite primitives of seven ids without drawing them and checks their movement, fading,
// sounds and chosen action. Each test launches from an owner at (10, 0, 20), sets fields or layer
// 0 directly, calls Step and reads the result. The constructor builds the trig tables, seeds the
// random numbers and swaps the global wave player for a recorder; the destructor puts the old
// seams back. Tests that launch in a loop end the previous primitive first, with duration 0 and
// one more step.
constexpr int32_t kFlying = 5, kBouncing = 6, kCircling = 7, kFlake = 40, kRoaming = 84, kPuff = 85,
                  kBubble = 124;

// Kept at file level because the recorder is a plain function with no fixture to write to. The
// constructor clears it so that no test sees another's sounds.
std::vector<std::string> g_coinWaves;

void RecordCoinWave(const char* name, const Vector3d&, int32_t, int32_t, float) {
    g_coinWaves.push_back(name);
}

class SpriteStepping : public testing::Test {
protected:
    SpriteStepping() {
        BuildTrigTables();
        SeedEffectRand(104);
        m_seams = g_actorSeams;
        g_actorSeams.playWave = &RecordCoinWave;
        g_coinWaves.clear();
        m_stage.effect.m_pos = {10, 0, 20};
    }
    ~SpriteStepping() override { g_actorSeams = m_seams; }

    // One step of the one live primitive.
    void Step(int steps = 1) { m_stage.Run(steps); }

    ActorSeams m_seams{};
    testing_support::RecordingActorHost m_host;
    EffectStage m_stage{m_host};
};

float SpriteDistance(const Vector3d& a, const Vector3d& b) {
    Vector3d d;
    Vector3d::Subtract(d, a, b);
    return d.Length();
}

}  // namespace

TEST_F(SpriteStepping, FlightWaitsForItsStartFrameUnlessBitZero) {
    for (const uint32_t flags : {0u, 1u}) {
        CEffectPrim* prim = m_stage.Launch(kFlying);
        prim->m_flags = flags;
        prim->m_moveStartFrame = 10;
        prim->m_speed = 1;
        prim->m_angleZSpeed = 2;
        prim->m_scaleSpeed = 0.1f;
        prim->m_duration = 40;
        const bool waits = flags == 0;
        // With a start frame of 10, the first eleven steps must leave position, roll and scale
        // alone, and the twelfth is the first to move. With bit 0 set, movement begins on the
        // first step.
        for (int step = 0; step < 11; ++step) {
            Step();
            EXPECT_EQ(SpriteDistance(prim->m_pos, m_stage.effect.m_pos) == 0, waits)
                << flags << " step " << step;
            EXPECT_EQ(prim->m_angleZ == 0, waits) << flags << " step " << step;
            EXPECT_EQ(prim->m_scale == 1, waits) << flags << " step " << step;
        }
        Step();
        EXPECT_GT(SpriteDistance(prim->m_pos, m_stage.effect.m_pos), 0) << flags;
        prim->m_duration = 0;
        Step();
    }
}

// Re-aiming (bit 4) leaves a period of 5..14 that the gentle turns (bit 8) test in the same step:
// on a frame every such period divides they run too and leave theirs; on frame 1 none does.
TEST_F(SpriteStepping, EachOptionTestsThePeriodTheOneBeforeLeft) {
    // 360360 is the least common multiple of 1 to 15, so it leaves no remainder for any period of
    // 5 to 14, while frame 1 always leaves 1.
    for (const int32_t frame : {360360, 1}) {
        SeedEffectRand(7);
        std::vector<int> draws;
        for (int i = 0; i < 7; ++i) draws.push_back(EffectRand());
        // The same seed again makes the step replay the numbers just read, so the periods can be
        // worked out from draws.
        SeedEffectRand(7);
        CEffectPrim* prim = m_stage.Launch(kFlying);
        prim->m_flags = 0x4 | 0x8;
        // A period of 1 divides every frame, so the re-aiming is sure to run in this step.
        prim->m_period = 1;
        prim->m_frame = frame;
        prim->m_duration = frame + 10;
        Step();
        const int wanderPeriod = 5 + draws[3] % 10, turnPeriod = 5 + draws[6] % 15;
        EXPECT_EQ(prim->m_period, frame == 1 ? wanderPeriod : turnPeriod) << frame;
        prim->m_duration = 0;
        Step();
    }
}

TEST_F(SpriteStepping, FlightEndsAtTheOwnersTargetPoint) {
    CEffectPrim* prim = m_stage.Launch(kFlying);
    prim->m_flags = 0x100 | 0x1;
    prim->m_speed = 1;  // straight along +z
    m_stage.effect.m_targetX = 10;
    m_stage.effect.m_targetZ = 25;
    int steps = 0;
    // From z 20 the flight reaches 21 and then 22, three short of the target's 25. The limit of 50
    // turns a missed target into a failure instead of an endless loop.
    while (!m_stage.Live().empty() && steps < 50) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 2) << "within 3 units after two steps";
}

TEST_F(SpriteStepping, CoinsBounceOnlyWhileFallingWithTwoThirdsOfTheirSpeed) {
    m_host.groundHeight = 0;
    CEffectPrim* coin = m_stage.Launch(kBouncing, {0, -1, 0});
    coin->m_playSound = 1;
    // Positive y points down here, so a rise speed of 3 is a fall: from -1 the coin reaches 2,
    // below the ground at 0. The bounce flips the sign and keeps two thirds, giving -2.
    coin->m_riseSpeed = 3;
    Step();  // y 2: below the ground while falling
    EXPECT_FLOAT_EQ(coin->m_riseSpeed, -2);
    ASSERT_EQ(g_coinWaves.size(), 1u);
    EXPECT_TRUE(g_coinWaves[0] == "effect\\EF_Coin1.wav" || g_coinWaves[0] == "effect\\EF_Coin2.wav" ||
                g_coinWaves[0] == "effect\\EF_Coin3.wav")
        << g_coinWaves[0];
    Step();  // rising through the ground: no bounce
    EXPECT_FLOAT_EQ(coin->m_riseSpeed, -2);

    // Falling again, from an offset of 1 to 2.5, so the bounce turns 1.5 into -1.
    coin->m_riseSpeed = 1.5f;
    coin->m_playSound = 0;
    coin->m_offset.y = 1;
    Step();
    EXPECT_FLOAT_EQ(coin->m_riseSpeed, -1) << "two thirds again";
    EXPECT_EQ(g_coinWaves.size(), 1u) << "silent without the sound option";
}

TEST_F(SpriteStepping, CirclingRadiusFollowsItsKeys) {
    CEffectPrim* prim = m_stage.Launch(kCircling);
    prim->m_useRadiusKeys = 1;
    prim->m_keyFrames = {2, 4};
    prim->m_keyValues = {1.5f, -1};
    prim->m_keyMaxAlpha = {0, 0.25f};
    // A key's value is a radius speed and its m_keyMaxAlpha entry is added to that speed each
    // step. A key shows from the step after its frame. Key 0 at frame 2 gives 1.5 and then 3. Key
    // 1 at frame 4 sets -1, which becomes -0.75, -0.5 and -0.25, giving 2.25, 1.75 and 1.5.
    const float radii[] = {0, 0, 0, 1.5f, 3, 2.25f, 1.75f, 1.5f};
    for (float radius : radii) {
        Step();
        EXPECT_FLOAT_EQ(prim->m_radius, radius);
        EXPECT_NEAR(SpriteDistance(prim->m_pos, m_stage.effect.m_pos), std::fabs(radius), 1e-4f);
    }
    EXPECT_EQ(prim->m_keyIndex, 2);
}

TEST_F(SpriteStepping, RoamingCreatureShowsTheSideFacingTheCamera) {
    // The fraction must be dropped, not rounded: with 91 the second step would already reach 180
    // and switch to action 6 too early.
    m_host.longitude = 90.7f;  // whole 90
    CEffectPrim* prim = m_stage.Launch(kRoaming);
    PrimLayer& layer = prim->m_layers[0];
    layer.state = 1;
    layer.flag() = 1;
    layer.turn = 87;
    layer.radius = 20;
    const int expected[] = {0, 0, 6, 6};  // turn 88 .. 91, camera-relative 178 .. 181
    for (int action : expected) {
        Step();
        EXPECT_EQ(prim->m_curAction, action) << layer.turn;
    }
}

// From step 2600 the turning speed grows; it would wrap its signed byte near 4,500 steps and
// divide by zero later.
TEST_F(SpriteStepping, RoamingCreatureRunsPastFiveThousandSteps) {
    for (const uint8_t scheme : {0, 1, 2}) {
        CEffectPrim* prim = m_stage.Launch(kRoaming);
        // Longer than the 5200 steps below, so that prim and layer stay valid throughout the loop.
        prim->m_duration = 6000;
        PrimLayer& layer = prim->m_layers[0];
        layer.state = 1;
        layer.flag() = 2;
        layer.scheme() = scheme;
        layer.radius = 30;
        layer.size = 4;
        layer.values[1] = 200;
        prim->m_alpha = 0;
        for (int step = 0; step < 5200; ++step) {
            Step();
            ASSERT_TRUE(layer.turn >= 0 && layer.turn < 360) << step;
            ASSERT_TRUE(std::isfinite(prim->m_pos.x) && std::isfinite(prim->m_pos.z)) << step;
            if (step == 2598) {
                EXPECT_FLOAT_EQ(prim->m_alpha, 200) << "faded in, not yet out";
            }
        }
        // The turning speed starts at 2. Schemes 0 and 1 raise it to a ceiling of 60, well inside
        // a signed byte, while scheme 2 keeps it at 2.
        EXPECT_EQ(int8_t(layer.flag()), scheme < 2 ? 60 : 2) << int(scheme);
        EXPECT_LT(prim->m_alpha, 200) << int(scheme);
        prim->m_duration = 0;
        Step();
    }
}

TEST_F(SpriteStepping, SmokePuffKindsFadeIn) {
    struct Case {
        int8_t kind;
        int steps;
        float alpha;
    };
    // Kind 10 gains 10 a step: 25 steps give 250, and the next stops at 255 instead of 260. Kind
    // 11 stays at 0 even after 200 steps.
    const Case cases[] = {{10, 25, 250}, {10, 26, 255}, {10, 49, 255},
                          {11, 49, 0},   {11, 200, 0},  {1, 49, 200}};
    for (const Case& c : cases) {
        CEffectPrim* prim = m_stage.Launch(kPuff);
        prim->m_duration = 1000;
        prim->m_alpha = 0;
        prim->m_layers[0].state = 1;
        prim->m_layers[0].flag() = uint8_t(c.kind);
        Step(c.steps);
        EXPECT_FLOAT_EQ(prim->m_alpha, c.alpha) << int(c.kind) << " after " << c.steps;
        prim->m_duration = 0;
        Step();
    }
}

TEST_F(SpriteStepping, FlakesRespawnAboveTheOwnerAndBubblesFadeOut) {
    CEffectPrim* flake = m_stage.Launch(kFlake);
    PrimLayer& fall = flake->m_layers[0];
    fall.state = 1;
    fall.size = 7;
    // The fall of 7 takes y from -5 to 2, past the owner's 0, so the flake is put back 200 above
    // at a random x and z within 150 of the owner.
    fall.corners[2] = {10, -5, 20};
    Step();  // y 2: below the owner's level
    EXPECT_FLOAT_EQ(flake->m_pos.y, -200);
    EXPECT_LE(std::fabs(flake->m_pos.x - 10), 150);
    EXPECT_LE(std::fabs(flake->m_pos.z - 20), 150);
    EXPECT_EQ(flake->m_offset.x, flake->m_pos.x);

    CEffectPrim* bubble = m_stage.Launch(kBubble);
    bubble->m_layers[0].state = 1;
    bubble->m_alpha = 255;
    // Pins the end of the fade: still visible after 84 steps and exactly 0 after the 85th.
    Step(84);
    EXPECT_GT(bubble->m_alpha, 0);
    Step();
    EXPECT_EQ(bubble->m_alpha, 0);
}
