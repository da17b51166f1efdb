// The ground squares, the circling cluster, the drifting squares, the orb and the light box: their
// steps on the effect stage and the triangles their draws queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "square_prims_fixture.h"

namespace {

// Launches one primitive family at a time, fills its layers by hand and checks it in one of two
// ways: m_stage.Run advances the animation and the layer fields are read back, or Render and Drawn
// turn the current state into corners and triangles. What a layer field means depends on the
// family: values, bytes and corners are shared storage, so a set-up that suits one id says nothing
// about another. Heights grow downward, so raised points have a negative y. Most tests walk a
// table of cases and launch a fresh primitive for each, on the one stage the test owns.
constexpr int32_t kFloatingTurning = 26, kFloatingCluster = 27, kFloatingPulsing = 28, kFloatingDrift = 29,
                  kFloatingOrb = 32, kFloatingLightBox = 37, kFloatingSpinning = 39, kFloatingFading = 67,
                  kFloatingRising = 80, kFloatingExpanding = 88, kFloatingPulseFade = 161;
constexpr int32_t kFloatingOrbPhaseMsg = 143, kFloatingOrbPhaseEffect = 735;

// The whole-degree angle of a flat point about the centre, 0..359.
int FloatingFlatAngle(const Vector3d& p) {
    // Measured from +x towards +z. Adding 360 before rounding keeps negative angles in range, and
    // the remainder folds a rounded 360 back to 0: -10 becomes 350 and -0.4 becomes 0.
    const double degrees = std::atan2(double(p.z), double(p.x)) * 180 / 3.14159265358979;
    return int(std::lround(degrees + 360)) % 360;
}

}  // namespace

TEST_F(SquarePrims, GroundSquaresTurnOnlyInTheTurningSchemes) {
    struct Case {
        float scale;
        float mode;  // every layer's values[4]
        bool turns;
    };
    // The scale selects the scheme, but it does not decide alone: scale 4 turns with mode 4 and
    // stands still with mode 0, while 102 stands still even with mode 4.
    const Case cases[] = {{101, 0, false}, {15, 0, false}, {100, 0, true}, {110, 0, true}, {114, 0, true},
                          {0, 0, true},    {4, 4, true},   {4, 0, false},  {102, 4, false}};
    for (const Case& c : cases) {
        CEffectPrim* prim = Launch(kFloatingTurning);
        prim->m_scale = c.scale;
        for (PrimLayer& layer : prim->m_layers) {
            layer.state = 1;
            layer.turn = 77;
            layer.values[4] = c.mode;
            layer.radius = 10;
            layer.angle3 = 90;
        }
        m_stage.Run(3);
        // Rendering is what writes the corners of a ground square, so it has to come after the
        // steps and before the angles are read.
        prim->Render(m_view);
        for (int k = 0; k < kPrimLayerCount; ++k) {
            // In a turning scheme three steps take layer 0 from 77 to 80 and the other layers show
            // their 77 unchanged. In a fixed scheme the turn is ignored and layers stand 23
            // degrees apart, layer 2 at 46.
            const int expected = c.turns ? (k == 0 ? 80 : 77) : 23 * k;
            EXPECT_EQ(FloatingFlatAngle(prim->m_layers[k].corners[2]), expected) << c.scale << " layer " << k;
        }
    }
}

TEST_F(SquarePrims, GroundSquareSchemesPickColourBlendRepeatsAndDepth) {
    struct Case {
        float scale;
        uint32_t rgb, destBlend;
        size_t triangles;  // for the two drawn layers
        bool onTop;
    };
    // Two layers with one quad each make 4 triangles; the schemes with 8 draw each square twice.
    const Case cases[] = {{100, 0xFFFFFF, kOne, 8, false},
                          {101, 0xFF0000, kOne, 8, false},
                          {110, 0xFFFFFF, kInvSrcAlpha, 4, false},
                          {113, 0x0505FF, kOne, 4, true},
                          {18, 0x2323FF, kOne, 4, false},
                          {0, 0xFFFFFF, kInvSrcAlpha, 4, false},
                          {7, 0xFFFFFF, kOne, 4, false}};
    for (const Case& c : cases) {
        CEffectPrim* prim = Launch(kFloatingPulsing);
        prim->m_scale = c.scale;
        // Only state 1 is drawn here: layer 1 is off and layer 2 has state 2, which leaves layers
        // 0 and 3.
        const uint8_t states[4] = {1, 0, 2, 1};
        for (int k = 0; k < 4; ++k) {
            prim->m_layers[k].state = states[k];
            prim->m_layers[k].radius = 5;
            prim->m_layers[k].alpha = 0x1C8;  // only the low byte counts
        }
        const auto drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), c.triangles) << c.scale << ": layers 1 and 2 are not drawn";
        EXPECT_EQ(RgbOf(drawn[0]->vertices[0]), c.rgb) << c.scale;
        EXPECT_EQ(AlphaOf(drawn[0]->vertices[0]), 0xC8u) << c.scale;
        EXPECT_EQ(drawn[0]->destBlend, c.destBlend) << c.scale;
        EXPECT_EQ(drawn[0]->vertices[0].rhw == 1.0f, c.onTop) << c.scale;
    }
}

TEST_F(SquarePrims, GroundSquarePulsesBetweenFourFifthsAndTheFullRadius) {
    CEffectPrim* prim = Launch(kFloatingPulsing);
    PrimLayer& layer = prim->m_layers[0];
    layer.state = 1;
    layer.radius = 10;
    layer.values[0] = -3;
    // The sizes fit radius * (0.9 + 0.1 * sin(phase)): 10 at 90 degrees, 8 at 270 and 9 at 0.
    // Rendering without a step keeps the phase where the loop put it.
    for (const auto& [phase, size] : {std::pair{90, 10.0f}, {270, 8.0f}, {0, 9.0f}}) {
        layer.angle3 = int16_t(phase);
        prim->Render(m_view);
        EXPECT_NEAR(Flat(layer.corners[1]), size, 1e-4f) << phase;
        EXPECT_EQ(layer.corners[1].y, -3) << "the square lies at its height";
    }
}

TEST_F(SquarePrims, GroundSquareStepsAnimateTheirLayers) {
    struct Case {
        int32_t id;
        std::function<void(CEffectPrim&)> setUp;
        int steps;
        std::function<void(const CEffectPrim&)> check;
    };
    // Each case sets its own fields after the launch, runs its steps and checks the result; the
    // shared check afterwards holds the primitive to its owner's position.
    const Case cases[] = {
        {kFloatingTurning, [](CEffectPrim& p) { p.m_layers[0].values[4] = 14; }, 2,
         [](const CEffectPrim& p) { EXPECT_EQ(p.m_layers[0].turn, 358) << "turns back through 0"; }},
        {kFloatingPulsing, [](CEffectPrim& p) { p.m_layers[1].angle3 = 358; }, 1,
         [](const CEffectPrim& p) {
             // The phase gains 3 a step and wraps at 360: 358 + 3 = 361 becomes 1.
             EXPECT_EQ(p.m_layers[0].angle3, 3);
             EXPECT_EQ(p.m_layers[1].angle3, 1);
         }},
        {kFloatingSpinning,
         [](CEffectPrim& p) {
             p.m_layers[0].state = p.m_layers[1].state = 1;
             p.m_layers[0].values[4] = 4;
             p.m_layers[1].values[4] = 2;
         },
         2,
         [](const CEffectPrim& p) {
             // Mode 4 turns the square by 6 and its phase by 3 a step, giving 12 and 6 after two
             // steps. Mode 2 leaves the turn alone and moves the phase by 1.
             EXPECT_EQ(p.m_layers[0].turn, 12);
             EXPECT_EQ(p.m_layers[0].angle3, 6);
             EXPECT_EQ(p.m_layers[1].turn, 0);
             EXPECT_EQ(p.m_layers[1].angle3, 2);
         }},
        {kFloatingFading, [](CEffectPrim& p) { p.m_layers[0].alpha = 3; }, 9,
         [](const CEffectPrim& p) {
             // Three units at one every two steps are gone after about six steps, so the rest of
             // the nine test the floor at 0.
             EXPECT_EQ(p.m_layers[0].alpha, 0) << "one every two steps, not below 0";
         }},
        {kFloatingPulseFade,
         [](CEffectPrim& p) {
             p.m_duration = 40;
             p.m_layers[0].alpha = 200;
             p.m_layers[1].alpha = 20;
         },
         18,
         [](const CEffectPrim& p) {
             // Each fading step takes 8, so three leave 200 - 24 = 176. Layer 1 starts at 20, less
             // than the 24 due, and must stop at 0. The phase runs through all 18 steps at 3 each.
             EXPECT_EQ(p.m_layers[0].alpha, 200 - 3 * 8) << "steps 16, 17 and 18 fade";
             EXPECT_EQ(p.m_layers[1].alpha, 0);
             EXPECT_EQ(p.m_layers[0].angle3, 54);
         }},
    };
    for (const Case& c : cases) {
        CEffectPrim* prim = Launch(c.id);
        c.setUp(*prim);
        m_stage.effect.m_pos = {4, 5, 6};
        m_stage.Run(c.steps);
        c.check(*prim);
        EXPECT_EQ(prim->m_pos.x, 4) << c.id << " follows its owner";
    }
}

TEST_F(SquarePrims, ExpandingSquaresGrowSevenPercentAStepFlashInThenFade) {
    for (const float scale : {0.0f, 113.0f}) {
        CEffectPrim* prim = Launch(kFloatingExpanding);
        prim->m_scale = scale;
        for (int k = 0; k < 3; ++k) {
            prim->m_layers[k].state = uint8_t(k + 1);  // 3 is drawn by nobody, yet animated
            prim->m_layers[k].radius = 10;
        }
        // A negative counter delays the growth: layer 1 gets eight of the ten steps and reaches 10
        // * 1.07^8 = 17.18, where the others reach 19.67.
        prim->m_layers[1].counter = -2;
        m_stage.Run(10);
        EXPECT_NEAR(prim->m_layers[0].radius, 10 * 1.967f, 0.01f);
        EXPECT_NEAR(prim->m_layers[2].radius, 10 * 1.967f, 0.01f) << "any state above 0";
        EXPECT_NEAR(prim->m_layers[1].radius, 10 * std::pow(1.07f, 8.0f), 0.01f) << "two steps late";
        EXPECT_EQ(prim->m_layers[3].radius, 0);
        // The flash adds 2 a step, or 6 in scheme 113, for ten steps and reaches 20 or 60; after
        // that the alpha loses 1 a step, down to 15 or 55 after five more.
        const int flash = scale == 113 ? 6 : 2;
        EXPECT_EQ(prim->m_layers[0].alpha, 10 * flash);
        m_stage.Run(5);
        EXPECT_EQ(prim->m_layers[0].alpha, 10 * flash - 5);
    }
}

TEST_F(SquarePrims, BillboardFamiliesFaceTheCameraEveryStep) {
    m_host.longitude = 30;
    // The half degree shows which way the latitude is cut: towards zero gives -40 and 450 + 40 -
    // 360 = 130, while rounding down to -41 would give 131. The longitude simply becomes 360 - 30
    // = 330.
    m_host.latitude = -40.5f;
    for (const int32_t id : {kFloatingCluster, kFloatingDrift, kFloatingOrb, kFloatingRising}) {
        CEffectPrim* prim = Launch(id);
        m_stage.Run(1);
        EXPECT_EQ(prim->m_layers[0].angle, 330) << id;
        EXPECT_EQ(prim->m_layers[1].angle, 130) << id << ": 450 - whole(-40.5), less 360";
    }
}

TEST_F(SquarePrims, ClusterSquaresFadeWithHeightAndOnlyRaisedPointsWobble) {
    CEffectPrim* prim = Launch(kFloatingCluster);
    PrimLayer& layer = prim->m_layers[0];
    layer.state = 1;
    layer.radius = 2;
    layer.values[0] = layer.values[2] = 90;
    layer.values[1] = layer.values[3] = 300;  // both wobble angles climb to 91
    for (int i = 4; i < 8; ++i) layer.values[i] = 1;
    // Corners are the centres of four squares here: 2 lies on the ground, 0 and 3 above it and 1
    // below it.
    layer.corners[2].y = 0;
    layer.corners[0].y = -0.5f;
    layer.corners[3].y = -20;
    layer.corners[1].y = 0.5f;
    m_stage.Run(1);
    EXPECT_FLOAT_EQ(layer.corners[2].x, 0) << "a point at the ground does not wobble";
    EXPECT_FLOAT_EQ(layer.corners[2].z, 20);
    EXPECT_FLOAT_EQ(layer.corners[0].x, -2.5f * SinDeg(91));
    EXPECT_FLOAT_EQ(layer.corners[0].z, 20 - 2.5f * SinDeg(91));
    // Lifts the third point just off the ground, so that three of the four are raised and six
    // triangles are expected.
    layer.corners[2].y = -0.3f;

    // The two squares near the ground take the tint's own alpha, 130 or 150, while the one 20 up
    // has faded to 54 under either tint.
    for (const auto& [tint, alphas, colour] :
         {std::tuple{0, std::vector<uint32_t>{130, 130, 54}, 0xFFFFFFu}, {2, {150, 150, 54}, 0x9BFF9Bu}}) {
        layer.bytes[1] = uint8_t(tint);
        const auto drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), 6u) << "the point below the primitive is not drawn";
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(AlphaOf(drawn[2 * i]->vertices[0]), alphas[i]) << tint;
        EXPECT_EQ(RgbOf(drawn[0]->vertices[0]), colour);
    }
}

TEST_F(SquarePrims, DriftSquaresAlphaFollowsKindAndHeight) {
    struct Case {
        int8_t kind;
        float y;
        int fade;
        size_t triangles;  // of one layer with four squares at this height
        uint32_t alpha, rgb;
    };
    // Four squares of two triangles make 8. Kind 0 and kind 1 queue each square twice and give 16,
    // and kind 11 shows just one of its four. Kind 15 still draws below the ground at y = 5, where
    // kind 10 draws nothing at 0.5. The kind is signed although it is stored in a byte: -3 is kept
    // as 253 and has to be read back as -3.
    const Case cases[] = {
        {0, -30, 0, 16, 0, 0xFFFFFF},   {1, -5, 0, 16, 250, 0x5050FF},  {-3, -25, 0, 8, 125, 0x467864},
        {11, -45, 0, 2, 125, 0x9B9B9B}, {14, -20, 0, 8, 100, 0xFFFFFF}, {14, -5, 0, 8, 75, 0xFFFFFF},
        {16, -45, 0, 8, 0, 0x467864},   {15, 5, 10, 8, 235, 0x467864},  {3, -0.2f, 0, 8, 20, 0xFFFF37},
        {10, -3, 0, 8, 50, 0xFFFFFF},   {10, -6, 0, 8, 20, 0xFFFFFF},   {10, 0.5f, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CEffectPrim* prim = Launch(kFloatingDrift);
        PrimLayer& layer = prim->m_layers[0];
        layer.state = 1;
        layer.radius = 1;
        layer.bytes[0] = uint8_t(c.kind);
        for (int i = 1; i <= 4; ++i) layer.bytes[i] = uint8_t(c.fade);
        for (Vector3d& centre : layer.corners) centre.y = c.y;
        const auto drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), c.triangles) << int(c.kind) << " at " << c.y;
        // The last case expects no triangles, so its alpha and colour are placeholders and there
        // is no first triangle to read.
        if (drawn.empty()) continue;
        EXPECT_EQ(AlphaOf(drawn[0]->vertices[0]), c.alpha) << int(c.kind) << " at " << c.y;
        EXPECT_EQ(RgbOf(drawn[0]->vertices[0]), c.rgb) << int(c.kind);
    }
}

TEST_F(SquarePrims, DriftSquaresFallRiseAndRespawnByKind) {
    CEffectPrim* falling = Launch(kFloatingDrift);
    PrimLayer& fall = falling->m_layers[0];
    fall.state = 1;
    fall.bytes[0] = 14;
    fall.size = 0.6f;
    fall.corners[2] = {0, -40, 0};
    m_stage.Run(67);
    // 67 steps of 0.6 add 40.2 to -40. Crossing the ground does not respawn the square in the same
    // step; the next step puts it back at -40 and moves it 0.6 at once.
    EXPECT_NEAR(fall.corners[2].y, 0.2f, 1e-3f) << "past the ground after 67 steps";
    m_stage.Run(1);
    EXPECT_NEAR(fall.corners[2].y, -40 + 0.6f, 1e-4f);
    EXPECT_EQ(fall.corners[2].x, 0);

    CEffectPrim* flat = Launch(kFloatingDrift);
    PrimLayer& drift = flat->m_layers[0];
    drift.state = 1;
    drift.bytes[0] = 15;
    drift.corners[2] = {11.5f, -3, 0};
    m_stage.Run(23);
    // 23 steps of 5 make 115. The next step starts the square over, clearing its fade and moving
    // it to the centre together, so it does not reappear at the centre already faded.
    EXPECT_EQ(drift.bytes[1], 115) << "5 a step while 11 units out";
    EXPECT_EQ(drift.corners[2].y, -3) << "flat squares keep their height";
    m_stage.Run(1);
    EXPECT_EQ(drift.bytes[1], 0);
    EXPECT_EQ(drift.corners[2].x, 0) << "back at the centre";

    CEffectPrim* rising = Launch(kFloatingDrift);
    PrimLayer& rise = rising->m_layers[0];
    rise.state = 1;
    rise.bytes[0] = 11;
    rise.size = 1;
    // These squares start beyond the limit of 30, so one step must respawn them. The first square,
    // at corners[2], has a limit of 50 and starts just inside it, so it moves on to -50.5 instead.
    for (Vector3d& c : rise.corners) c = {0, -30.5f, 0};
    rise.corners[2].y = -49.5f;
    m_stage.Run(1);
    EXPECT_NEAR(rise.corners[2].y, -50.5f, 1e-4f) << "the grey kind's first square rises to 50";
    EXPECT_GE(rise.corners[0].y, -1) << "the others respawn above 30";
    EXPECT_LT(rise.corners[0].y, 99);
    for (const int s : {0, 1, 3}) {
        EXPECT_GE(rise.corners[s].x, -8);
        EXPECT_LE(rise.corners[s].x, 6);
    }
}

TEST_F(SquarePrims, RisingSquaresRespawnBelowTheGroundAlongTheirAxis) {
    for (const uint8_t swap : {0, 1}) {
        CEffectPrim* prim = Launch(kFloatingRising);
        // The owner moves only after the launch, so a primitive that followed it would leave x = 0
        // and fail the check below.
        m_stage.effect.m_pos = {100, 0, 100};
        PrimLayer& layer = prim->m_layers[0];
        layer.state = 1;
        layer.size = 9;
        layer.bytes[11] = swap;
        float spreadX = 0, spreadZ = 0;
        for (int round = 0; round < 40; ++round) {
            // From -8.5 a plain rise of 9 would end at -17.5, under the bound of -9. The check
            // therefore passes only if the step respawns the square first.
            for (Vector3d& c : layer.corners) c.y = -8.5f;
            m_stage.Run(1);
            for (const Vector3d& c : layer.corners) {
                EXPECT_GE(c.y, -9) << "respawned up to 29 below, then risen 9";
                spreadX = std::max(spreadX, std::abs(c.x));
                spreadZ = std::max(spreadZ, std::abs(c.z));
            }
        }
        EXPECT_LE(swap ? spreadX : spreadZ, 5) << int(swap);
        // The respawn places are random, so one round proves little; the largest offset over 40
        // rounds must pass 12 along the wide axis while the narrow one stays within 5. bytes[11]
        // at 0 makes x the wide axis and at 1 makes it z.
        EXPECT_GT(swap ? spreadZ : spreadX, 12) << int(swap);
        EXPECT_LE(swap ? spreadZ : spreadX, 22) << int(swap);
        EXPECT_EQ(prim->m_pos.x, 0) << "stays where it was launched";
        // Puts the owner back at the origin, because the next primitive is launched from there and
        // is expected to stay at x = 0.
        m_stage.effect.m_pos = {};
    }
}

TEST_F(SquarePrims, OrbCirclesByKind) {
    struct Case {
        int8_t kind;
        int steps;
        float angle, radius, height;
    };
    // Nine steps tell the speeds apart: one degree a step gives 9, one every second step gives 4
    // and one every fourth gives 2. Kinds 10, 11 and 13 have their radius and height overwritten
    // with 6 and -15, while the others keep the 3 and -4 set below.
    const Case cases[] = {{11, 9, 4, 6, -15}, {13, 9, 2, 6, -15}, {10, 9, 9, 6, -15},
                          {0, 9, 9, 3, -4},   {21, 9, 9, 3, -4},  {1, 9, 4, 3, -4}};
    for (const Case& c : cases) {
        CEffectPrim* prim = Launch(kFloatingOrb);
        PrimLayer& layer = prim->m_layers[0];
        layer.state = 1;
        layer.bytes[0] = uint8_t(c.kind);
        layer.radius = 3;
        layer.values[7] = -4;
        m_stage.Run(c.steps);
        EXPECT_EQ(layer.values[6], c.angle) << int(c.kind);
        EXPECT_EQ(layer.radius, c.radius) << int(c.kind) << ": the elements' radius is forced";
        EXPECT_EQ(layer.values[7], c.height) << int(c.kind);
        // The tolerance covers the orb's wobble, which is wider for kind 0 and from 20 up. Flat
        // distances get 1.5 times as much, since a shift on both x and z can reach 1.41 times that
        // of one axis.
        const float wobble = c.kind == 0 || c.kind >= 20 ? 1.0f : 0.5f;
        EXPECT_NEAR(Flat(layer.corners[0]), 7, wobble * 1.5f) << int(c.kind);
        EXPECT_NEAR(layer.corners[0].y, c.height, wobble) << int(c.kind);
    }
}

TEST_F(SquarePrims, OrbSpiralsOnceItsOwnerSwitchesItsSpawnState) {
    CEffectPrim* prim = Launch(kFloatingOrb);
    prim->m_duration = 1000;
    PrimLayer& layer = prim->m_layers[0];
    layer.state = 1;
    layer.bytes[0] = 10;
    layer.values[10] = 1.0f;
    layer.radius = 9;
    m_stage.Run(2);
    EXPECT_EQ(layer.radius, 6);
    EXPECT_NEAR(Flat(layer.corners[0]), 5.5f, 0.7f * 1.5f) << "the small orbit";
    const auto body = Drawn(prim);
    ASSERT_EQ(body.size(), 4u);
    EXPECT_EQ(body[0]->destBlend, kZero) << "the element body is opaque";

    // The primitive is named as the owner's last one before the message goes out, and the spawn
    // state is then expected on it.
    m_stage.effect.m_lastPrim = prim;
    m_stage.effect.SendMsg(nullptr, kFloatingOrbPhaseMsg, kFloatingOrbPhaseEffect, 1, 0, 0);
    EXPECT_EQ(prim->m_spawnState, 1);
    m_stage.Run(200);
    // Two steps at one degree, then 200 at 15, make 3002, which wraps to 122.
    EXPECT_EQ(layer.values[6], std::fmod(2 + 200 * 15, 360.0f));
    // From -15, climbing 0.1 a step reaches -30 after 150 steps, so the last 50 test the limit.
    // The radius needs all 200 steps to get from 6 to 10, and the ten steps run afterwards show
    // that it and the alpha stop there.
    EXPECT_EQ(layer.values[7], -30) << "climbs 0.1 a step to 30 up";
    EXPECT_NEAR(layer.radius, 10, 1e-4f) << "grows 0.02 a step to 10";
    EXPECT_EQ(layer.alpha, 200) << "rose one a step for 200 steps";
    m_stage.Run(10);
    EXPECT_EQ(layer.alpha, 200);
    EXPECT_EQ(layer.radius, 10);
    EXPECT_EQ(Drawn(prim)[0]->destBlend, kOne) << "additive while spiralling";
}

TEST_F(SquarePrims, OrbDrawsHalosBodyAndCoreByKind) {
    struct Quad {
        float size;  // times the radius
        uint32_t alpha, rgb;
    };
    struct Case {
        int8_t kind;
        std::vector<Quad> quads;
    };
    // Quads are listed in drawing order, from the largest to the smallest, so the small core lands
    // on top of the body. Kind 21 has two halos, the outer at half the alpha, kind 20 has one, and
    // the rest have none.
    const Case cases[] = {
        {21, {{3, 50, 0x0000FF}, {1.7f, 100, 0x0000FF}, {1, 100, 0x2828FF}, {0.5f, 100, 0xFAFAFF}}},
        {20, {{1.3f, 100, 0x0000FF}, {1, 100, 0x2828FF}, {0.5f, 100, 0x9696FF}}},
        {13, {{1, 100, 0xFFFFFF}, {0.5f, 100, 0x649664}}},
        {1, {{1, 100, 0x442A1E}, {0.5f, 100, 0xFFFFFF}}},
        {5, {{1, 100, 0x0000FF}, {0.5f, 100, 0xFFFF00}}},
    };
    for (const Case& c : cases) {
        CEffectPrim* prim = Launch(kFloatingOrb);
        PrimLayer& layer = prim->m_layers[0];
        layer.state = 1;
        layer.bytes[0] = uint8_t(c.kind);
        layer.radius = 4;
        layer.alpha = 100;
        layer.corners[0] = {2, -3, 1};
        const auto drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), 2 * c.quads.size()) << int(c.kind);
        for (size_t q = 0; q < c.quads.size(); ++q) {
            const TLVertex& first = drawn[2 * q]->vertices[0];
            EXPECT_EQ(AlphaOf(first), c.quads[q].alpha) << int(c.kind) << " quad " << q;
            EXPECT_EQ(RgbOf(first), c.quads[q].rgb) << int(c.kind) << " quad " << q;
            // The first corner lies along +x at the quad's size times the radius of 4: size 3 puts
            // it at 2 + 12 = 14.
            const auto at = Screen({2 + 4 * c.quads[q].size, -3, 1});
            EXPECT_NEAR(first.x, at.first, 1e-3f) << int(c.kind) << " quad " << q;
            EXPECT_NEAR(first.y, at.second, 1e-3f) << int(c.kind) << " quad " << q;
        }
    }
    CEffectPrim* unlit = Launch(kFloatingOrb);
    unlit->m_layers[0].state = 1;
    EXPECT_TRUE(Drawn(unlit).empty()) << "alpha 0 draws nothing";
}

TEST_F(SquarePrims, LightBoxFlaresFadesAndEndsWithItsWallsAtTheirPeak) {
    CEffectPrim* prim = Launch(kFloatingLightBox);
    prim->m_duration = 200;
    PrimLayer& layer = prim->m_layers[0];
    layer.state = 1;
    layer.size = 12;
    layer.values[0] = 4;
    layer.values[1] = 2;
    m_stage.Run(9);
    // The alpha gains 9 a step at first and is falling again by step 89. The layer ends on the
    // step that brings it to 0, not one later.
    EXPECT_EQ(layer.alpha, 81);
    m_stage.Run(80);
    EXPECT_EQ(layer.alpha, 1);
    EXPECT_EQ(layer.state, 1);
    m_stage.Run(1);
    EXPECT_EQ(layer.alpha, 0);
    EXPECT_EQ(layer.state, 0) << "ended at step 90";
    EXPECT_FLOAT_EQ(layer.values[2], 12) << "the walls at their full height";
    // Over the 90 steps the half width gains 0.45, or 0.005 a step, while the walls reach the
    // height given by the layer's size.
    EXPECT_NEAR(layer.values[0], 4.45f, 1e-4f);

    CEffectPrim* early = Launch(kFloatingLightBox);
    early->m_layers[0].state = 1;
    // An alpha this far below 0 shows that darkness alone does not end a layer early: the end is
    // held back through step 30 and comes on step 31.
    early->m_layers[0].alpha = -200;
    m_stage.Run(30);
    EXPECT_EQ(early->m_layers[0].state, 1) << "invisible but live up to step 30";
    m_stage.Run(1);
    EXPECT_EQ(early->m_layers[0].state, 0);
}

TEST_F(SquarePrims, LightBoxWallsStandOnAFloorSeenFromBothSides) {
    CEffectPrim* prim = Launch(kFloatingLightBox);
    PrimLayer& layer = prim->m_layers[0];
    layer.state = 1;
    layer.alpha = 1;
    layer.values[0] = 4;
    layer.values[1] = 2;
    layer.values[2] = 5;
    auto drawn = Drawn(prim);
    // Four walls take the first eight triangles, and the floor the last four, two for each side it
    // is seen from.
    ASSERT_EQ(drawn.size(), 12u);
    EXPECT_EQ(AlphaOf(drawn[0]->vertices[0]), 1u);
    EXPECT_EQ(drawn[0]->destBlend, kInvSrcAlpha);
    // Halving 1 in whole numbers gives 0, yet the floor is still queued: whether to draw is
    // decided by the layer's own alpha, which is why alpha 0 at the end leaves nothing.
    EXPECT_EQ(AlphaOf(drawn[8]->vertices[0]), 0u) << "half of 1";
    EXPECT_EQ(drawn[8]->destBlend, kOne);
    const auto expectAt = [&](const TLVertex& v, Vector3d p, const char* what) {
        const auto at = Screen(p);
        EXPECT_NEAR(v.x, at.first, 1e-3f) << what;
        EXPECT_NEAR(v.y, at.second, 1e-3f) << what;
    };
    // The box reaches values[0] to either side in x and values[1] in z. Its foot is at y = -1, so
    // a wall 5 high ends at -6.
    expectAt(drawn[0]->vertices[0], {4, -1, 2}, "V1");
    expectAt(drawn[0]->vertices[2], {4, -6, -2}, "V2 raised");
    expectAt(drawn[8]->vertices[2], {-4, -1, -2}, "floor V3");
    expectAt(drawn[10]->vertices[0], {-4, -1, 2}, "the back side starts at V4");
    layer.alpha = 0;
    EXPECT_TRUE(Drawn(prim).empty());
}
