// The ring scripts: which primitive each launches on which frame and the layer values that tell
// their kinds apart.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "clip_scripts_fixture.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/ring_scripts.h"

using clip_scripts_testing::ClipWorld;

namespace {

class RingScripts : public ClipWorld {
protected:
    // Runs step on frames 0 to frames - 1; the primitive ids launched on each frame.
    template <typename Step>
    std::vector<std::vector<int32_t>> ByFrame(CQelEffect* effect, int frames, Step step) {
        // There is one inner list per frame, empty where nothing was launched, so a test can index
        // the result by frame number.
        std::vector<std::vector<int32_t>> out;
        for (int i = 0; i < frames; ++i) {
            // Launches append to m_prims, so the entries past this count are the ones this step
            // made. That holds as long as the step removes none.
            const size_t before = effect->m_prims.size();
            step(*effect);
            std::vector<int32_t> ids;
            for (size_t p = before; p < effect->m_prims.size(); ++p)
                ids.push_back(effect->m_prims[p]->m_primId);
            out.push_back(ids);
            // The frame is moved on by hand after the step and is not set to 0 at the start. A run
            // therefore goes on from the effect's current frame, which the stacked rings test uses
            // to jump far ahead.
            ++effect->m_frame;
        }
        return out;
    }
};

TEST_F(RingScripts, RingWaveKindsSetSizeRadiusAndWidth) {
    struct Case {
        int8_t kind;
        float scale, size;
        int16_t width;
    };
    // Of the kinds listed, only 2 has the smaller size and width, 15 and 70, and only 3 has a
    // starting scale, 17. Kinds 0 and 4 differ just in the kind number their layers keep.
    for (const Case& c : {Case{0, 0, 25, 80}, Case{2, 0, 15, 70}, Case{3, 17, 25, 80}, Case{4, 0, 25, 80}}) {
        CQelEffect* effect = m_world.Launch(225, 30);
        const auto frames =
            ByFrame(effect, 3, [&](CQelEffect& e) { LaunchRingWave(e, "effect\\ring_red.tga", c.kind); });
        // An int8_t would be printed as a character, so the cast makes a failure show the kind as
        // a number.
        EXPECT_EQ(frames[0], std::vector<int32_t>{31}) << int(c.kind);
        EXPECT_TRUE(frames[1].empty() && frames[2].empty()) << int(c.kind);
        const CEffectPrim* prim = effect->m_prims[0];
        EXPECT_EQ(prim->m_scale, c.scale) << int(c.kind);
        EXPECT_EQ(prim->m_renderFlags, 5);
        for (int k = 0; k < kPrimLayerCount; ++k) {
            EXPECT_EQ(prim->m_layers[k].size, c.size) << int(c.kind);
            EXPECT_EQ(prim->m_layers[k].angle3, c.width) << int(c.kind);
            // The four layers get radius 1, 2, 3 and 4, whatever the kind.
            EXPECT_EQ(prim->m_layers[k].radius, float(k + 1)) << int(c.kind);
            // The kind itself is stored in each layer's angle field, so that field is no rotation
            // here.
            EXPECT_EQ(prim->m_layers[k].angle, c.kind) << int(c.kind);
        }
    }
}

TEST_F(RingScripts, ExpandingRingsStartThirtyFramesApartAndOnlyKindOneIsFast) {
    for (int8_t kind : {0, 1, 2, 3}) {
        CQelEffect* effect = m_world.Launch(231, 30);
        LaunchExpandingRings(*effect, "effect\\ring_blue.tga", kind);
        const CEffectPrim* prim = effect->m_prims.at(0);
        for (int k = 0; k < kPrimLayerCount; ++k) {
            // The counters are 0, 30, 60 and 90, one step of 30 for each layer.
            EXPECT_EQ(prim->m_layers[k].counter, 30 * k);
            EXPECT_EQ(prim->m_layers[k].alpha, kind == 1 ? 70 : 50);
            // Kind 1 gives 11, 11.5, 12 and 12.5; the others give 2, 2.5, 3 and 3.5.
            EXPECT_FLOAT_EQ(prim->m_layers[k].radius, (kind == 1 ? 11 : 2) + 0.5f * float(k));
        }
    }
}

TEST_F(RingScripts, TheGreenMagicCircleLaunchesOnFrameFive) {
    CQelEffect* effect = m_world.Launch(337, 30);
    const auto frames = ByFrame(effect, 8, [](CQelEffect& e) { LaunchGreenMagicCircle(e, 90); });
    for (int f = 0; f < 8; ++f) EXPECT_EQ(frames[size_t(f)].size(), f == 5 ? 1u : 0u) << f;
    // Layer 3 adds 270 to the given 90, and the sum is kept as 360 rather than folded to 0.
    EXPECT_EQ(effect->m_prims[0]->m_layers[3].turn, 90 + 270);
    EXPECT_EQ(effect->m_prims[0]->m_scale, 9.0f);
}

TEST_F(RingScripts, PulsingRingsLaunchOnFourFramesEachTwoUnitsFaster) {
    CQelEffect* effect = m_world.Launch(939, 30);
    const auto frames =
        ByFrame(effect, 6, [](CQelEffect& e) { LaunchPulsingRings(e, "effect\\ring_blue.tga", 0, 0, 0); });
    // Six frames are run for four launches, so frames 4 and 5 must stay empty. The check stops the
    // test because the loop below indexes four primitives.
    ASSERT_EQ(effect->m_prims.size(), 4u);
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(frames[size_t(f)], std::vector<int32_t>{169});
        // The values for frames 0 to 3 are 0.5, 2.5, 4.5 and 6.5.
        EXPECT_FLOAT_EQ(effect->m_prims[size_t(f)]->m_layers[0].corners[1].x, 2.0f * float(f) + 0.5f);
    }
}

TEST_F(RingScripts, GroundMarksOnePerCallAtTheGivenPoints) {
    CQelEffect* effect = m_world.Launch(343, 40);
    const auto frames = ByFrame(effect, 2, [](CQelEffect& e) {
        // Nineteen calls share one frame, each with its own point. They must not block one
        // another, yet the same nineteen calls on the next frame must launch nothing.
        for (int i = 0; i < 19; ++i) LaunchGroundMark(e, "effect\\ring_red.tga", float(i), float(-i));
    });
    // The round brackets matter: they make nineteen copies of 110, where braces would make a list
    // of the two numbers 19 and 110.
    EXPECT_EQ(frames[0], std::vector<int32_t>(19, 110));
    EXPECT_TRUE(frames[1].empty());
    const PrimLayer& last = effect->m_prims[18]->m_layers[1];
    // Primitive 18 comes from the last call, where i is 18, so its corner carries that call's x.
    EXPECT_EQ(last.corners[0].x, 18);
    EXPECT_EQ(last.corners[0].y, 1234.5f);
    // The 40 is the life given to Launch, so the layer's value follows the effect's duration: 40 -
    // 25 = 15.
    EXPECT_EQ(last.angle, 40 - 25);
    EXPECT_EQ(effect->m_prims[18]->m_layers[2].state, 0);
}

TEST_F(RingScripts, StackedRingsRestartEndlesslyAndTheLowStackIsFaster) {
    CQelEffect* effect = m_world.Launch(200, 30);
    const auto step = [](CQelEffect& e) { LaunchTripleRing(e, "effect\\ring_blue.tga", 0); };
    ByFrame(effect, 3, step);
    // The first three frames give one launch between them. Jumping here and running one more step
    // must give the second, which makes the total of two checked below.
    effect->m_frame = 99999998;
    ByFrame(effect, 1, step);
    ASSERT_EQ(effect->m_prims.size(), 2u);
    // The script replaces the 30 given to Launch, so the effect lives long enough to reach its
    // restart frame.
    EXPECT_EQ(effect->m_duration, 99999999);
    EXPECT_EQ(effect->m_prims[1]->m_layers[3].state, 0);

    CQelEffect* low = m_world.Launch(650, 30);
    LaunchTripleRingLow(*low, "effect\\ring_blue.tga");
    EXPECT_FLOAT_EQ(low->m_prims.at(0)->m_layers[2].radius, 13.3f);
    EXPECT_EQ(low->m_prims[0]->m_layers[0].alpha, 50);
}

TEST_F(RingScripts, BeginSpellCirclesSoundOnceAndLaunchTwoCastingCircles) {
    CQelEffect* effect = m_world.Launch(342, 30);
    const auto frames =
        ByFrame(effect, 3, [](CQelEffect& e) { BeginSpellCircles(e, "effect\\ring_red.tga"); });
    EXPECT_EQ(frames[0].size(), 2u);
    EXPECT_TRUE(frames[1].empty() && frames[2].empty());
    // The sound is heard once although the routine ran on three frames and launched two circles.
    EXPECT_EQ(Heard(), std::vector<std::string>{"effect\\EF_BeginSpell.wav"});
}

TEST_F(RingScripts, SurgingWaveWideRingsAndTheTargetMarkerLaunchOnFrameZero) {
    CQelEffect* effect = m_world.Launch(261, 30);
    // The three routines run on one effect in this order, which fixes the order of its primitives:
    // wave, wide rings, marker. The indexes 0, 1 and 2 below rely on it.
    const auto frames = ByFrame(effect, 2, [](CQelEffect& e) {
        LaunchSurgingRingWave(e, "effect\\ring_yellow.tga", 6);
        LaunchWideRings(e, "effect\\ring_blue.tga");
        LaunchTargetMarker(e);
    });
    EXPECT_EQ(frames[0], (std::vector<int32_t>{31, 113, 112}));
    EXPECT_TRUE(frames[1].empty());
    const CEffectPrim* wave = effect->m_prims[0];
    const CEffectPrim* wide = effect->m_prims[1];
    EXPECT_EQ(wave->m_speedAccel, 99.0f);
    EXPECT_EQ(wave->m_scale, 0.0f);
    EXPECT_EQ(wide->m_scale, 4.0f);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        EXPECT_EQ(wave->m_layers[k].size, 25);
        EXPECT_EQ(wave->m_layers[k].angle3, 80);
        EXPECT_EQ(wave->m_layers[k].radius, float(k + 1));
        // The last argument, 6, is kept in the angle field just as LaunchRingWave keeps its kind;
        // size, width and radii match that routine's kind 0.
        EXPECT_EQ(wave->m_layers[k].angle, 6);
        EXPECT_EQ(wide->m_layers[k].angle2, 315);
        EXPECT_EQ(wide->m_layers[k].size, 15);
        // The radii shrink outward through the layers: 20, 19.5, 19 and 18.5.
        EXPECT_EQ(wide->m_layers[k].radius, 20 - 0.5f * float(k));
        EXPECT_EQ(wide->m_layers[k].angle3, 50);
    }
    const CEffectPrim* marker = effect->m_prims[2];
    EXPECT_EQ(marker->m_layers[0].state, 1);
    // The marker uses layer 0 alone, so the other three must stay off.
    for (int k = 1; k < kPrimLayerCount; ++k) EXPECT_EQ(marker->m_layers[k].state, 0) << k;
}

}  // namespace
