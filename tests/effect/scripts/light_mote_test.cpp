// Light motes at their kinds' heights, star bursts held to their four layers, and dodge sparkles and
// spark fans that wait for their frame where the effect stands.
#include <gtest/gtest.h>

#include <cstdint>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/light_mote_scripts.h"
#include "script_steps.h"

using clip_scripts_testing::ScriptSteps;

namespace {

using LightMoteScripts = ScriptSteps;

// The motes are launched directly, so the kind alone selects the heights, the mode and the number
// of layers. Every case uses the same effect id.
TEST_F(LightMoteScripts, MotesOfTheColumnKindsStandAtFixedHeights) {
    const struct {
        int8_t kind;
        float heights[4];  // corners 0 to 3
        uint8_t mode;
        int layers;
    } cases[] = {
        {4, {-50, -70, -40, -60}, 14, 4},
        {5, {0, 0, 0, 0}, 15, 4},
        {7, {0, 0, 0, 0}, 15, 2},
    };
    for (const auto& c : cases) {
        CQelEffect* effect = m_world.Launch(703, 100);
        LaunchLightMotes(*effect, c.kind);
        ASSERT_EQ(effect->m_prims.size(), 1u);
        const CEffectPrim* prim = effect->m_prims[0];
        EXPECT_EQ(prim->m_primId, 29);
        for (int k = 0; k < kPrimLayerCount; ++k) {
            const PrimLayer& layer = prim->m_layers[k];
            // Layers from the kind's count on must stay off: for kind 7, layers 0 and 1 are on and
            // the rest have state 0.
            ASSERT_EQ(layer.state, k < c.layers ? 1 : 0) << int(c.kind) << " layer " << k;
            // Heights and mode are compared only for layers that are on.
            if (k >= c.layers) continue;
            for (int p = 0; p < 4; ++p)
                EXPECT_EQ(layer.corners[p].y, c.heights[p]) << int(c.kind) << " " << p;
            EXPECT_EQ(layer.bytes[0], c.mode);
        }
        m_world.host.DeleteOwnedObject(effect);
    }
}

// The effect is put one frame before its duration. The launcher sets the frame back to 0 and
// leaves the duration alone, so the effect does not reach its end, and the same call still
// launches its primitive.
TEST_F(LightMoteScripts, MotesRestartEndlessly) {
    CQelEffect* effect = m_world.Launch(202, 99999999);
    effect->m_frame = 99999998;
    LaunchLightMotes(*effect, 0);
    EXPECT_EQ(effect->m_frame, 0);
    EXPECT_EQ(effect->m_duration, 99999999);
    EXPECT_EQ(effect->m_prims.size(), 1u);
}

// The count is held to the range 0 to 4: 9 lights four layers and -3 lights none. Even with -3 the
// primitive is launched with its five textures.
TEST_F(LightMoteScripts, StarBurstsLightOnlyTheirCountOfLayersAndNeverMoreThanFour) {
    const struct {
        bool small;
        int8_t count;
        int on;
    } cases[] = {{false, 1, 1}, {true, 2, 2}, {false, 9, 4}, {true, 9, 4}, {false, -3, 0}};
    for (const auto& c : cases) {
        CQelEffect* effect = m_world.Launch(203, 100);
        if (c.small)
            LaunchSmallStarBurst(*effect, c.count, 2);
        else
            LaunchStarBurst(*effect, c.count, 2);
        ASSERT_EQ(effect->m_prims.size(), 1u);
        const CEffectPrim* prim = effect->m_prims[0];
        EXPECT_EQ(prim->m_primId, c.small ? 99 : 35);
        EXPECT_EQ(prim->m_textures.size(), 5u);
        for (int k = 0; k < kPrimLayerCount; ++k) {
            EXPECT_EQ(prim->m_layers[k].state, k < c.on ? 1 : 0) << int(c.count) << " layer " << k;
            // The 2 is the last argument of both launchers; layers that stay off keep 0.
            EXPECT_EQ(prim->m_layers[k].bytes[4], k < c.on ? 2 : 0);
        }
        // What lies past the layers is untouched.
        EXPECT_EQ(prim->m_elements[0].pos.x, 0);
        EXPECT_EQ(prim->m_elements[0].radius, 0);
        m_world.host.DeleteOwnedObject(effect);
    }
}

// Owner and effect stand apart, so an effect that followed its owner would have x 50 instead of 1.
TEST_F(LightMoteScripts, DodgeSparklesAndFansWaitForTheirFrameWhereTheEffectStands) {
    m_world.owner.m_pos = {50, 0, 50};
    CQelEffect* effect = m_world.Launch(411, 300);
    effect->m_pos = {1, 2, 3};
    // Leaves m_frame at 35 when it ends, which is the frame the two calls after the loop launch
    // on.
    for (effect->m_frame = 0; effect->m_frame < 35; ++effect->m_frame) {
        LaunchDodgeSparkle(*effect, "effect\\whitelight.tga", 0);
        LaunchFanSparks(*effect, "effect\\peong1.tga", 90);
    }
    EXPECT_TRUE(effect->m_prims.empty());
    LaunchDodgeSparkle(*effect, "effect\\whitelight.tga", 0);
    // A base heading of 300 makes the wrap visible: an offset of 70 gives 370, which has to be
    // stored as 10 to stay below 360.
    LaunchFanSparks(*effect, "effect\\peong1.tga", 300);
    ASSERT_EQ(effect->m_prims.size(), 2u);
    EXPECT_EQ(effect->m_pos.x, 1);
    EXPECT_EQ(effect->m_prims[0]->m_primId, 96);
    EXPECT_EQ(effect->m_prims[0]->m_layers[0].state, 1);
    EXPECT_EQ(effect->m_prims[0]->m_layers[1].state, 0);
    for (const PrimLayer& fan : effect->m_prims[1]->m_layers) {
        EXPECT_GE(fan.angle3, 0);
        EXPECT_LT(fan.angle3, 360);
    }
    // With 1 as last argument the sparkle does not wait for frame 35: the first call on a fresh
    // effect launches it.
    CQelEffect* quick = m_world.Launch(462, 200);
    LaunchDodgeSparkle(*quick, "effect\\whitelight.tga", 1);
    ASSERT_EQ(quick->m_prims.size(), 1u);
    for (const PrimLayer& layer : quick->m_prims[0]->m_layers) EXPECT_EQ(layer.bytes[0], 2);
}

}  // namespace
