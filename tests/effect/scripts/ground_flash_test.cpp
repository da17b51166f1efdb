// The ground flash by kind: its sound, colour and timing, and the rows that call it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/ground_flash_scripts.h"
#include "script_steps.h"

namespace {

using GroundFlashes = clip_scripts_testing::ScriptSteps;

}  // namespace

// Kinds 3 and 6 are the quick ones, changing at frame 10 and fading from 30, where the rest change
// at 17 and fade from 40. Kind alone decides the sound, and five of the nine kinds are silent.
TEST_F(GroundFlashes, KindPicksSoundColourAndTiming) {
    const struct {
        uint8_t kind;
        std::vector<std::string> waves;
        int32_t red, green, blue;
        int32_t trigger, fade;
    } cases[] = {
        {0, {"effect\\fowler_detecting.wav"}, 255, 255, 255, 17, 40},
        {1, {}, 255, 255, 255, 17, 40},
        {2, {"effect\\orisan_hallowmark.wav"}, 255, 255, 255, 17, 40},
        {3, {}, 255, 255, 255, 10, 30},
        {4, {"effect\\tem_great rood.wav"}, 255, 140, 140, 17, 40},
        {5, {"effect\\DISSECT.wav"}, 210, 250, 210, 17, 40},
        {6, {}, 10, 10, 10, 10, 30},
        {7, {}, 250, 210, 140, 17, 40},
        {8, {}, 140, 255, 140, 17, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // The list of sounds is shared by all rows, so it has to be emptied or a silent kind would
        // seem to play the sound of the one before.
        s_heard.clear();
        CQelEffect* effect = m_world.Launch(1060, 300);
        // The frame is counted by hand here, from 0 to 4, and the function is called on each. One
        // prim and at most one sound show that it acts on frame 0 alone.
        for (effect->m_frame = 0; effect->m_frame < 5; ++effect->m_frame) LaunchGroundFlash(*effect, c.kind);
        EXPECT_EQ(Heard(), c.waves);
        ASSERT_EQ(effect->m_prims.size(), 1u);
        const CEffectPrim* flash = effect->m_prims[0];
        EXPECT_EQ(effect->m_lastPrim, flash);
        EXPECT_EQ(flash->m_primId, 15);
        // The life is 57 frames for every kind, so the quick kinds, fading from 30, have 27 frames
        // to fade in where the others have 17.
        EXPECT_EQ(flash->m_duration, 57);
        EXPECT_EQ((std::vector<int32_t>{flash->m_red, flash->m_green, flash->m_blue}),
                  (std::vector<int32_t>{c.red, c.green, c.blue}));
        EXPECT_EQ(flash->m_changeFrame, c.trigger);
        EXPECT_EQ(flash->m_fadeOutFrame, c.fade);
        EXPECT_FLOAT_EQ(flash->m_nextWidthAccel, 0.1f / 30);
    }
}

// The sound tells which kind a row passes on: 119 plays that of kind 0, 725 that of kind 2 and 780
// that of kind 4, while 778 uses a silent one.
TEST_F(GroundFlashes, RowsCallTheFlashWithTheirKind) {
    const struct {
        int32_t id;
        std::vector<std::string> waves;
    } rows[] = {{119, {"effect\\fowler_detecting.wav"}},
                {725, {"effect\\orisan_hallowmark.wav"}},
                {778, {}},
                {780, {"effect\\tem_great rood.wav"}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        s_heard.clear();
        // The log must be taken first, since it is what runs the script and so fills the list of
        // sounds.
        EXPECT_EQ(LaunchLog(m_world.Launch(row.id, 100), 60), "0:15");
        EXPECT_EQ(Heard(), row.waves);
    }
}

// The rings come before the sparks in the log of id 718, so the first three prims are the rings
// for both ids and can be checked by the same indices.
TEST_F(GroundFlashes, StackedRingsDifferOnlyInTextureAndTheWhiteOnesThrowSparks) {
    const struct {
        int32_t id;
        const char* log;
    } rows[] = {{138, "0:13*3"}, {718, "0:13*3,137*3"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        CQelEffect* effect = m_world.Launch(row.id, 300);
        EXPECT_EQ(LaunchLog(effect, 2), row.log);
        // From the first ring to the third the height falls, 27.5 to 7.5, while the top size grows
        // from 4 to 6.
        const float heights[3] = {27.5f, 15.5f, 7.5f}, tops[3] = {4, 5, 6};
        for (int i = 0; i < 3; ++i) {
            const CEffectPrim* ring = effect->m_prims[size_t(i)];
            EXPECT_EQ(ring->m_height, heights[i]);
            EXPECT_EQ(ring->m_sizeB, tops[i]);
            EXPECT_EQ(ring->m_duration, 300);
        }
    }
}

// A ring starts every 25 frames, so 80 frames hold four. The first lives as long as the effect,
// 400 frames, and fades over the last 40. Each later one lives 60, longer than the gap between
// launches, so they overlap.
TEST_F(GroundFlashes, ContractingRingsShrinkButTheFirstKeepsItsSize) {
    CQelEffect* effect = m_world.Launch(140, 400);
    EXPECT_EQ(LaunchLog(effect, 80), "0:13 25:13 50:13 75:13");
    const CEffectPrim* first = effect->m_prims[0];
    EXPECT_EQ(first->m_duration, 400);
    EXPECT_EQ(first->m_fadeOutFrame, 360);
    EXPECT_EQ(first->m_sizeASpeed, 0.0f);
    EXPECT_EQ(first->m_sizeBSpeed, 0.0f);
    const CEffectPrim* later = effect->m_prims[1];
    EXPECT_EQ(later->m_duration, 60);
    EXPECT_EQ(later->m_fadeOutFrame, 30);
    // A negative size speed is what makes the later rings contract; the first has 0 for both
    // sizes.
    EXPECT_LT(later->m_sizeASpeed, 0.0f);
}

// The panes are turned by 180 minus the owner's angle, so an owner at 180 gives 0 and one at 90
// gives 90. Id 137 is the smaller cross, with panes 2.5 from the centre in place of 5, and starts
// at alpha 180 where 114 starts at 0.
TEST_F(GroundFlashes, PaneCrossTurnsWithTheOwnerAtLaunchOnly) {
    const struct {
        int32_t id;
        float ownerAngle;
        float half;
        float alpha;
    } rows[] = {{114, 180, 5.0f, 0}, {114, 90, 5.0f, 0}, {137, 180, 2.5f, 180}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        m_world.owner.m_angle = row.ownerAngle;
        CQelEffect* effect = m_world.Launch(row.id, 100);
        EXPECT_EQ(LaunchLog(effect, 1), "0:15*4");
        EXPECT_EQ(effect->m_duration, 9999);
        const int32_t a = int32_t(180 - row.ownerAngle);
        std::vector<Vector3d> offsets;
        for (const CEffectPrim* pane : effect->m_prims) {
            offsets.push_back(pane->m_ownerOffset);
            EXPECT_NEAR(std::hypot(pane->m_ownerOffset.x, pane->m_ownerOffset.z), row.half, 1e-4);
            // The fade takes up the last 35 frames of the 9999.
            EXPECT_EQ(pane->m_fadeOutFrame, 9964);
            EXPECT_EQ(pane->m_alpha, row.alpha);
        }
        EXPECT_EQ(effect->m_prims[0]->m_angleY, float(a + 90));
        EXPECT_EQ(effect->m_prims[1]->m_angleY, float(a));
        // The first pane lies along the facing: on z at a = 0, on x at a = 90.
        EXPECT_NEAR(std::fabs(effect->m_prims[0]->m_ownerOffset.x), a == 90 ? row.half : 0.0f, 1e-4);
        // The owner turns after the launch and the script runs on for five frames. The empty log
        // shows that no new panes come, and the offsets saved earlier must still match exactly, so
        // the cross does not follow the owner's turn.
        m_world.owner.m_angle += 45;
        EXPECT_EQ(LaunchLog(effect, 5), "");
        for (size_t i = 0; i < offsets.size(); ++i) {
            EXPECT_EQ(effect->m_prims[i]->m_ownerOffset.x, offsets[i].x);
            EXPECT_EQ(effect->m_prims[i]->m_ownerOffset.z, offsets[i].z);
        }
    }
}
