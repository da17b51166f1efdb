// Rising ground pictures, the water-ball splash, the dark-spark ring splash and the flash over a clip:
// what each row launches and plays, and the values that set them apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "script_run_fixture.h"

namespace {

using GroundPictures = script_run_testing::ScriptRun;

// Launches effects by id in a test world, steps them and checks the primitives and waves that
// result. One test compares whole traces, in which 0:13,5*2 means kind 13 once and kind 5 twice on
// frame 0. The others read fields of m_prims by index and so depend on the order in which a script
// launches. The owner's position, its angle and the reduced setting are put in place before the
// launch they are meant to influence.
constexpr const char* kWaterWave = "effect\\vizrel_waterball_chulung.wav";

}  // namespace

TEST_F(GroundPictures, RowsLaunchOnFrameZeroOnlyWithTheirSound) {
    const struct {
        int32_t id;
        const char* launched;
        std::vector<std::string> heard;
    } rows[] = {
        {116, "0:15", {std::string(kWaterWave) + "@0"}},
        {118, "0:15", {"effect\\vizrel_fire_ivy.wav@0"}},
        {942, "0:12,14,12", {std::string(kWaterWave) + "@0"}},
        {180, "0:13,5*2,6*2", {}},
        {184, "0:13,5*2,6*2", {}},
        {722, "0:15", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        // Thirty frames are run although the expected launches and waves sit on frame 0, so a
        // repeat within that span would change the trace.
        const Run run = RunScript(m_world.Launch(row.id, 250), 30);
        EXPECT_EQ(run.launched, row.launched);
        EXPECT_EQ(run.heard, row.heard);
    }
}

TEST_F(GroundPictures, PicturesSinkTheirDepthOverTheEffectsLife) {
    const struct {
        int32_t id, duration;
        size_t textures;
        int32_t frameDelay;
    } rows[] = {{116, 250, 3, 5}, {116, 50, 3, 5}, {118, 250, 1, 4}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        CQelEffect* effect = m_world.Launch(row.id, row.duration);
        RunScript(effect, 1);
        const CEffectPrim* picture = effect->m_prims.at(0);
        EXPECT_EQ(picture->m_duration, row.duration);
        // Speed is tied to the duration so that the whole vertical travel stays -25: -0.1 over 250
        // frames, -0.5 over 50.
        EXPECT_FLOAT_EQ(picture->m_velocity.y * float(row.duration), -25.0f);
        EXPECT_EQ(picture->m_flags, 0x140u);
        EXPECT_EQ(picture->m_renderFlags & 2, 2);
        EXPECT_EQ(picture->m_textures.size(), row.textures);
        EXPECT_EQ(picture->m_frameDelay, row.frameDelay);
        EXPECT_EQ(picture->m_ownerOffset.y, -5.0f);
    }
}

TEST_F(GroundPictures, WaterBallSplashIsHeardAtTheListenerAndItsLayersSlowByTheirOwnLife) {
    // The owner stands away from the origin so that a wave played at its place would show 300 and
    // 120 below instead of 0.
    m_world.owner.m_pos = {300, 0, 120};
    CQelEffect* effect = m_world.Launch(942);
    RunScript(effect, 1);
    ASSERT_EQ(s_heard.size(), 1u);
    EXPECT_EQ(s_heard[0].at.x, 0.0f);
    EXPECT_EQ(s_heard[0].at.z, 0.0f);
    const struct {
        int32_t duration;
        float spread;
    } layers[] = {{30, 1.75f}, {30, 1.15f}, {20, 1.75f}};
    ASSERT_EQ(effect->m_prims.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CEffectPrim* layer = effect->m_prims[i];
        EXPECT_EQ(layer->m_duration, layers[i].duration);
        // The braking adds up to half the spread over a layer's life: 1.75 over 30 frames gives
        // about -0.0292, the same 1.75 over 20 frames -0.04375.
        EXPECT_FLOAT_EQ(layer->m_radiusAccel, -layers[i].spread / float(layers[i].duration) / 2);
        EXPECT_EQ(layer->m_fadeOutFrame, 10);
        EXPECT_FLOAT_EQ(layer->m_alphaSpeed, layer->m_alphaMax / 15);
    }
    EXPECT_EQ(effect->m_prims[0]->m_sizeA, 12.0f);
    EXPECT_EQ(effect->m_prims[1]->m_angleYSpeed, 3.0f);
    EXPECT_EQ(effect->m_lastPrim, effect->m_prims[2]);
}

TEST_F(GroundPictures, RingSplashThrowsDarkSparksToBothSidesEvenWithReducedEffects) {
    m_world.owner.m_angle = 150;  // facing angle 30
    // The setting holds for the rest of the test, and the closing comparison with effect 0 relies
    // on it.
    SetReduced(true);
    CQelEffect* effect = m_world.Launch(180);
    EXPECT_EQ(RunScript(effect, 1).launched, "0:13,5*2,6*2");
    const CEffectPrim* ring = effect->m_prims[0];
    EXPECT_EQ(ring->m_angleY, 30.0f);
    EXPECT_EQ(ring->m_sizeB, 10.0f);
    EXPECT_EQ(ring->m_red, 255);
    for (size_t i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        const CEffectPrim* spark = effect->m_prims[i];
        EXPECT_EQ(spark->m_red + spark->m_green + spark->m_blue, 60);
        EXPECT_EQ(spark->m_elementCount, 3);
        // The flying sparks fly ahead (a - 40 .. a + 39), the falling ones behind (a + 140 .. a + 219).
        const float ahead = i < 3 ? -10.0f : 170.0f;
        // With a = 30, sparks 1 and 2 must lie from -10 up to 70 and sparks 3 and 4 from 170 up to
        // 250, the upper ends excluded.
        EXPECT_GE(spark->m_angleY, ahead);
        EXPECT_LT(spark->m_angleY, ahead + 80);
    }
    // The weapon hit of effect 0, the same ring, keeps its white sparks back when effects are reduced.
    EXPECT_EQ(RunScript(m_world.Launch(0), 1).launched, "0:13");
}

TEST_F(GroundPictures, FlashOverAClipLivesItsDurationWithoutAClip) {
    CQelEffect* effect = m_world.Launch(722, 40);
    ASSERT_EQ(effect->m_strRes, nullptr);
    m_world.Pass();
    ASSERT_EQ(effect->m_prims.size(), 1u);
    EXPECT_EQ(effect->m_prims[0]->m_red, 250);
    // The pass above already counts as one, and the cap of 60 turns an effect that never ends into
    // a failed comparison instead of an endless loop.
    int lived = 1;
    while (lived < 60 && m_world.Alive(effect)) {
        m_world.Pass();
        ++lived;
    }
    EXPECT_EQ(lived, 40);
}
