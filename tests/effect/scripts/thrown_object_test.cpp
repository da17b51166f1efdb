// Thrown pictures: the ground step and arrival frame by kind, a target on the thrower, the two
// bottles of effect 539; and the hit flashes' drawing modes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "actor/actor_seams.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/thrown_object_scripts.h"
#include "script_steps.h"

using clip_scripts_testing::ScriptSteps;

namespace {

using ThrownObjectScripts = ScriptSteps;

// Looks at every value, every corner coordinate, the size and the radius. A throw over zero
// distance could leave an infinity or a NaN in a field that no other expectation reads, and this
// finds it.
bool ThrownLayerFinite(const PrimLayer& layer) {
    for (float v : layer.values)
        if (!std::isfinite(v)) return false;
    for (const Vector3d& p : layer.corners)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    return std::isfinite(layer.size) && std::isfinite(layer.radius);
}

// The expected numbers for kinds 0 to 2 follow distance / 25 and rise / 25: 50 and -20 give steps
// of 2 and -0.8, with arrival on 26. Kind 3 keeps a step of 3, so distance 10 with rise 5 climbs 5
// * 3 / 10 = 1.5 a step and arrives on 10 / 3 rounded down, plus 1, which is 4.
TEST_F(ThrownObjectScripts, TheArcsStepAndArrivalFollowTheKindAndDistance) {
    const struct {
        int8_t kind;
        float distance, rise;
        float step, heightStep;
        uint8_t arrival, mode;
    } cases[] = {
        {0, 50, -20, 2, -0.8f, 26, 8},  // d / 25: every throw of its kinds lands in 26 frames
        {1, 100, 0, 4, 0, 26, 9},      {2, 50, 10, 2, 0.4f, 26, 0}, {3, 10, 5, 3, 1.5f, 4, 15},
        {0, 0, 30, 0, 0, 0, 8},  // a target on the thrower: nothing to divide by
        {3, 0, 30, 3, 0, 1, 15},
    };
    for (const auto& c : cases) {
        CQelEffect* effect = m_world.Launch(298, 200);
        effect->m_targetX = 30;
        effect->m_targetZ = c.distance;
        effect->m_launchParam = c.rise;
        // The owner stands at the target's x, which leaves the whole distance along z and equal to
        // c.distance.
        m_world.owner.m_pos = {30, 0, 0};
        ThrowItemArc(*effect, "effect\\pebble.bmp", c.kind);
        ASSERT_EQ(effect->m_prims.size(), 1u) << int(c.kind);
        const CEffectPrim* prim = effect->m_prims[0];
        const PrimLayer& flight = prim->m_layers[0];
        EXPECT_EQ(prim->m_primId, 53);
        EXPECT_TRUE(ThrownLayerFinite(flight)) << int(c.kind) << " at " << c.distance;
        EXPECT_EQ(flight.size, c.distance);
        EXPECT_FLOAT_EQ(flight.values[1], c.step) << int(c.kind) << " at " << c.distance;
        EXPECT_FLOAT_EQ(flight.values[2], c.heightStep) << int(c.kind) << " at " << c.distance;
        EXPECT_EQ(flight.bytes[1], c.arrival) << int(c.kind) << " at " << c.distance;
        EXPECT_EQ(flight.bytes[2], c.mode) << int(c.kind);
        EXPECT_EQ(prim->m_offset.z, c.distance);
        // Layer 0 alone carries the flight. The remaining layers are expected to be on, but with
        // alpha 0.
        for (int k = 1; k < kPrimLayerCount; ++k) {
            EXPECT_EQ(prim->m_layers[k].state, 1);
            EXPECT_EQ(prim->m_layers[k].alpha, 0);
        }
        m_world.host.DeleteOwnedObject(effect);
    }
}

// Kind 1 is the one with mode 9 in the arc table. The level must be set before the throw, since
// bytes[3] is read without running another frame.
TEST_F(ThrownObjectScripts, ThePotionArcCarriesTheEffectsLevel) {
    CQelEffect* effect = m_world.Launch(299, 200);
    effect->m_scriptInt2 = 37;
    effect->m_targetZ = 40;
    ThrowItemArc(*effect, "effect\\pebble.bmp", 1);
    EXPECT_EQ(effect->m_prims[0]->m_layers[0].bytes[3], 37);
}

// The log lists frame:primitive pairs. Running 30 frames also shows that no third bottle follows
// the one on frame 10.
TEST_F(ThrownObjectScripts, TheTwoBottlesLeaveOnFramesFiveAndTen) {
    CQelEffect* effect = m_world.Launch(539);
    effect->m_targetZ = 60;
    EXPECT_EQ(LaunchLog(effect, 30), "5:53 10:53");
    EXPECT_EQ(effect->m_prims[0]->m_layers[0].bytes[3], 4);
}

TEST_F(ThrownObjectScripts, TheBigHitFlashesMixThreeDrawingModes) {
    // A layer draws six numbers, the mode last: each layer's draws answer one number more.
    g_actorSeams.rand = [] { return s_nextRand++ / 6; };
    for (int8_t kind : {3, 4}) {
        s_nextRand = 0;
        CQelEffect* effect = m_world.Launch(807, 999);
        // Draws 0 to 5 answer 0, draws 6 to 11 answer 1 and so on, so neighbouring layers see
        // different numbers and five calls are enough to meet all three modes.
        for (int call = 0; call < 5; ++call) LaunchHitFlash(*effect, kind);
        bool seen[3] = {};
        for (const CEffectPrim* prim : effect->m_prims)
            for (const PrimLayer& layer : prim->m_layers) {
                // The two range checks must stop the test, because the mode less 3 is the index
                // into the three entries of seen.
                ASSERT_GE(layer.bytes[0], 3) << int(kind);
                ASSERT_LE(layer.bytes[0], 5) << int(kind);
                seen[layer.bytes[0] - 3] = true;
                EXPECT_LT(layer.counter, 0);
            }
        EXPECT_TRUE(seen[0] && seen[1] && seen[2]) << int(kind);
        m_world.host.DeleteOwnedObject(effect);
    }
    // Kind 0 is the contrast: its layer 2 has mode 0, outside the 3 to 5 of the big flashes.
    CQelEffect* effect = m_world.Launch(227, 999);
    LaunchHitFlash(*effect, 0);
    EXPECT_EQ(effect->m_prims[0]->m_layers[2].bytes[0], 0);
}

// The effect must end 12 less than the owner's y of -10, at -22, after three calls. Taking off 12
// on each call would end at -46. Each call still adds its own primitive.
TEST_F(ThrownObjectScripts, BurstsLowerTheEffectOnceHoweverOftenTheyAreCalled) {
    m_world.owner.m_pos = {0, -10, 0};
    CQelEffect* effect = m_world.Launch(274, 300);
    for (int call = 0; call < 3; ++call) LaunchCoinBurst(*effect, "effect\\coin_a.bmp");
    EXPECT_EQ(effect->m_pos.y, -22);
    EXPECT_EQ(effect->m_prims.size(), 3u);
    // Off frame 0 a call must add nothing, so the count stays at 3.
    effect->m_frame = 1;
    LaunchCoinBurst(*effect, "effect\\coin_a.bmp");
    EXPECT_EQ(effect->m_prims.size(), 3u);
}

}  // namespace
