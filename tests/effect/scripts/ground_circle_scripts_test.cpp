// The ground circle, halo and decal scripts: disc speeds and turning by kind, the black beam cross
// against the white one, and footprints headed by their launch argument.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "clip_scripts_fixture.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/ground_circle_scripts.h"

using clip_scripts_testing::ClipWorld;

namespace {

using GroundScripts = ClipWorld;

// Kinds 1 and 3 are the ones that turn, and they are fainter, with alpha 50 and a smaller drift.
// The script float replaces the speed of kinds 4 and 14 only when it is set: kind 4 runs at 40
// with 0 and at 25 with 25, while kind 5 ignores it and stays at 30.
TEST_F(GroundScripts, GroundCircleSpeedTurnAndAlphaByKind) {
    struct Case {
        int8_t kind;
        float scriptFloat, speed, scale;
        int16_t turn, alpha;
        float drift;
    };
    const Case cases[] = {
        {0, 0, 30, 110, 0, 200, -0.5f},   {1, 0, 30, 110, 358, 50, -0.4f}, {2, 0, 40, 110, 0, 200, -0.5f},
        {3, 0, 40, 110, 358, 50, -0.4f},  {4, 0, 40, 111, 0, 250, -0.5f},  {4, 25, 25, 111, 0, 250, -0.5f},
        {14, 25, 25, 111, 0, 250, -0.5f}, {5, 25, 30, 112, 0, 250, -0.5f},
    };
    for (const Case& c : cases) {
        CQelEffect* effect = m_world.Launch(687, 30);
        effect->m_scriptFloat = c.scriptFloat;
        LaunchGroundCircle(*effect, "effect\\disc_test.tga", c.kind);
        // The second call, on frame 1, must add nothing, as callers run the launch function on
        // every frame.
        effect->m_frame = 1;
        LaunchGroundCircle(*effect, "effect\\disc_test.tga", c.kind);
        ASSERT_EQ(effect->m_prims.size(), 1u) << int(c.kind);
        const CEffectPrim* disc = effect->m_prims[0];
        const PrimLayer& layer = disc->m_layers[0];
        EXPECT_EQ(disc->m_primId, 26);
        EXPECT_EQ(disc->m_scale, c.scale) << int(c.kind);
        EXPECT_EQ(layer.radius, c.speed) << int(c.kind) << " " << c.scriptFloat;
        // 358 is two degrees short of a full circle, the same as turning by -2.
        EXPECT_EQ(layer.turn, c.turn) << int(c.kind);
        EXPECT_EQ(layer.alpha, c.alpha) << int(c.kind);
        EXPECT_FLOAT_EQ(layer.values[0], c.drift) << int(c.kind);
        // The disc uses a single layer; the next one has to be switched off.
        EXPECT_EQ(disc->m_layers[1].state, 0) << int(c.kind);
    }
}

// The last argument of both launch functions picks the black form. The beam cross is launched
// first and the rings second, so m_prims[0] and m_prims[1] are those two in both effects.
TEST_F(GroundScripts, TheBlackCrossDiffersFromTheWhiteOnlyInSizeAndFlag) {
    CQelEffect* white = m_world.Launch(226, 30);
    LaunchGreatRood(*white, 0, 0);
    LaunchCrossRings(*white, 0);
    CQelEffect* black = m_world.Launch(450, 30);
    LaunchGreatRood(*black, 0, 1);
    LaunchCrossRings(*black, 1);
    ASSERT_EQ(white->m_prims.size(), 2u);
    ASSERT_EQ(black->m_prims.size(), 2u);
    EXPECT_EQ(white->m_prims[0]->m_scale, 1.0f);
    // Size is one of the two differences, 12 against 1; the other is bytes[4], checked on each
    // layer below along with the values that have to agree.
    EXPECT_EQ(black->m_prims[0]->m_scale, 12.0f);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        const PrimLayer& w = white->m_prims[0]->m_layers[k];
        const PrimLayer& b = black->m_prims[0]->m_layers[k];
        EXPECT_EQ(w.bytes[4], 0);
        EXPECT_EQ(b.bytes[4], 1);
        EXPECT_EQ(w.turn, b.turn);
        EXPECT_EQ(w.bytes[0], b.bytes[0]);
        EXPECT_EQ(w.bytes[1], b.bytes[1]);
    }
    EXPECT_EQ(white->m_prims[0]->m_layers[1].bytes[1], 233);
    EXPECT_EQ(white->m_prims[1]->m_primId, 37);
    EXPECT_EQ(white->m_prims[1]->m_layers[2].state, 0);
    // One sound per effect, although each effect makes two launches, so only one of the pair plays
    // it.
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"effect\\tem_great rood.wav", "effect\\tem_great rood.wav"}));
}

// The heading travels in m_targetX, which here holds degrees and not a place. It ends up as a
// whole number in the layer's turn, so 135 stays 135 and a fraction would be dropped.
TEST_F(GroundScripts, FootprintsHeadByTheLaunchArgument) {
    for (float heading : {0.0f, 135.0f, 270.0f}) {
        for (int8_t large : {0, 1}) {
            CQelEffect* effect = m_world.Launch(large ? 447 : 326, 30);
            effect->m_targetX = heading;
            LaunchFootprint(*effect, "effect\\print_test.tga", large);
            const CEffectPrim* print = effect->m_prims.at(0);
            EXPECT_EQ(print->m_layers[0].turn, int16_t(heading));
            // Compared as a whole and not through a mask, so no other render flag may be set.
            EXPECT_EQ(print->m_renderFlags, 1);
            EXPECT_EQ(print->m_layers[0].radius, large ? 6.0f : 5.0f);
            // Only the large print sets a scale; the small one leaves it at 0 and differs in its
            // radius of 5 as well.
            EXPECT_EQ(print->m_scale, large ? 100.0f : 0.0f);
        }
    }
}

// Of the three calls, the one on frame 0 launches, the one on frame 5 does nothing, and the one on
// the last frame before the duration's end sets the counter back and launches again. That makes
// two prims.
TEST_F(GroundScripts, SizedHalosRestartEndlessly) {
    CQelEffect* effect = m_world.Launch(881, 30);
    LaunchTwinHaloSized(*effect, "effect\\halo_test.tga", 3);
    effect->m_frame = 5;
    LaunchTwinHaloSized(*effect, "effect\\halo_test.tga", 3);
    effect->m_frame = 99999998;
    LaunchTwinHaloSized(*effect, "effect\\halo_test.tga", 3);
    ASSERT_EQ(effect->m_prims.size(), 2u);
    EXPECT_EQ(effect->m_duration, 99999999);
    // The halo from the restart is the one examined, so a restart that lost the size would show up
    // here.
    const CEffectPrim* halo = effect->m_prims[1];
    EXPECT_EQ(halo->m_scale, 18.0f);
    EXPECT_EQ(halo->m_layers[0].radius, 24.0f);
    // The second halo stands half a turn from a start at 0.
    EXPECT_EQ(halo->m_layers[1].angle3, 180);
    EXPECT_EQ(halo->m_layers[2].state, 0);
}

// The launch turns the glow to face the camera: a longitude of 30 gives 360 - 30 = 330. Before the
// second call the owner and the camera both move, and a launch function that read them again would
// give x 50 and an angle of 270.
TEST_F(GroundScripts, TheFacingGlowTakesPositionAndCameraOnFrameZeroOnly) {
    m_world.host.longitude = 30;
    m_world.owner.m_pos = {5, 0, 7};
    CQelEffect* effect = m_world.Launch(410, 30);
    LaunchCameraFacingGlow(*effect, "effect\\alpha_center.tga", 0);
    m_world.owner.m_pos = {50, 0, 70};
    m_world.host.longitude = 90;
    effect->m_frame = 1;
    LaunchCameraFacingGlow(*effect, "effect\\alpha_center.tga", 0);
    ASSERT_EQ(effect->m_prims.size(), 1u);
    EXPECT_EQ(effect->m_pos.x, 5);
    const CEffectPrim* glow = effect->m_prims[0];
    EXPECT_EQ(glow->m_primId, 93);
    EXPECT_EQ(glow->m_layers[0].angle, 330);
    EXPECT_EQ(glow->m_layers[0].angle3, 330);
    EXPECT_EQ(glow->m_layers[0].radius, 50);
    EXPECT_EQ(glow->m_layers[1].state, 0);

    // The turning glow is a separate launch function with its own prim id, and it does not take
    // the camera's angle as an argument either.
    CQelEffect* turning = m_world.Launch(517, 30);
    LaunchTurningGlow(*turning, "effect\\white02.bmp");
    const CEffectPrim* white = turning->m_prims.at(0);
    EXPECT_EQ(white->m_primId, 114);
    EXPECT_EQ(white->m_scale, 5.0f);
    EXPECT_FLOAT_EQ(white->m_layers[0].radius, 1.6f);
    EXPECT_EQ(white->m_layers[0].values[0], -12);
    // Only the upper bound is pinned, so any start value from 0 to 30 passes.
    EXPECT_LT(white->m_layers[0].bytes[0], 31);
}

}  // namespace
