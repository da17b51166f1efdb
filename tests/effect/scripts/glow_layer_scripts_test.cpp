// The disc, arc and glow layer scripts: their launch frames, the glow speeds by level, the cloud arc
// kinds, the teleport rings' size step, the arcs' height rule and the poison glow starting over.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/glow_layer_scripts.h"
#include "script_run_fixture.h"

namespace {

using Step = std::function<void(CQelEffect&)>;

// Adds a way to step launch functions that take the effect as their argument, so that they can be
// run frame by frame without the catalogue script that normally calls them.
class GlowLayers : public script_run_testing::ScriptRun {
protected:
    Run Steps(CQelEffect* effect, int frames, const Step& step) {
        // The lambda holds effect and step by reference, so both must stay alive until the run is
        // over.
        return RunSteps(effect, frames, [&] { step(*effect); });
    }
};

}  // namespace

// Each step is called on every frame, and the launch function itself decides on which frames it
// acts. The late flash, for one, is called 150 times and launches only on frame 100.
TEST_F(GlowLayers, EachScriptLaunchesOnItsFrames) {
    const struct Row {
        const char* name;
        int frames;
        Step step;
        std::string launched;
    } rows[] = {
        {"340 late flash", 150, [](CQelEffect& e) { LaunchLateFlashDisc(e, "effect\\white02.bmp"); },
         "100:74"},
        {"438 cloud fan", 10, [](CQelEffect& e) { LaunchCloudFan(e, "effect\\cloud11.tga"); }, "0:106|4:106"},
        {"437 disc and fan", 5,
         [](CQelEffect& e) {
             // The order of the two calls is the order of the ids in the log, 104 before 105.
             LaunchWhiteDisc(e, "effect\\white02.bmp");
             LaunchBlueFan(e, "effect\\ring_blue.tga");
         },
         "0:104,105"},
        {"518 light orbs", 40,
         [](CQelEffect& e) {
             // Four calls within one frame each launch their own prim, hence the "*4"; the
             // function keeps no guard against being called twice on a frame.
             for (int i = 0; i < 4; ++i) LaunchLightOrbs(e, "effect\\whitelight.tga", 0);
         },
         "30:115*4"},
        {"346 ivy", 3,
         [](CQelEffect& e) {
             // The argument runs through 0, 9, 18, 27 and 36, which makes five calls and so five
             // prims on frame 0.
             for (int a = 0; a <= 36; a += 9) LaunchIvyBurst(e, "effect\\blue_ivy.bmp", a, 0);
         },
         "0:77*5"},
        {"408 fire ivy", 3,
         [](CQelEffect& e) {
             for (int a = 0; a <= 36; a += 9) LaunchFireIvyBurst(e, "effect\\fire_ivy.bmp", a, 0);
         },
         "0:91*5"},
        {"435 cloud arcs", 3,
         [](CQelEffect& e) {
             LaunchCloudRings(e, 2);
             LaunchCloudRings(e, 3);
         },
         "0:62*2"},
        {"345 wings", 3, [](CQelEffect& e) { LaunchWings(e, "effect\\wing003.bmp"); }, "0:76"},
        {"304 teleport", 3, [](CQelEffect& e) { LaunchTeleportRings(e, "effect\\Magic_Violet.tga", 0); },
         "0:57"},
        {"552 arcs", 3, [](CQelEffect& e) { LaunchBlueArcRings(e, "effect\\ring_blue.tga"); }, "0:121"},
        {"335 poison glow", 3, [](CQelEffect& e) { LaunchPoisonGlow(e, 0); }, "0:72"},
    };
    for (const Row& row : rows) {
        // Id 1060 only carries the prims here, as its own script is not run. Its life of 200
        // outlasts the longest row, 150 frames.
        CQelEffect* effect = m_world.Launch(1060, 200);
        EXPECT_EQ(Steps(effect, row.frames, row.step).launched, row.launched) << row.name;
    }
}

// The speed is kept in the radius field of the first layer. Over the rows it falls by 10 for each
// step in id: 475 gives 130, 480 gives 130 - 50 = 80, and 484 gives 130 - 90 = 40.
TEST_F(GlowLayers, LevelGlowsAreQuickerForLowerLevels) {
    const struct {
        int32_t id;
        float speed;
        uint8_t marked;
    } rows[] = {{475, 130, 1}, {480, 80, 1}, {484, 40, 1}};
    m_world.owner.m_pos = {0, 20, 0};
    for (const auto& row : rows) {
        CQelEffect* effect = m_world.Launch(row.id);
        EXPECT_EQ(RunScript(effect, 3).launched, "0:71") << row.id;
        const CEffectPrim* glow = effect->m_prims[0];
        EXPECT_FLOAT_EQ(glow->m_layers[0].radius, row.speed) << row.id;
        EXPECT_EQ(glow->m_layers[0].bytes[0], row.marked) << row.id;
        // The mask looks at three bits at once: 0x200 and 0x001 must be set and 0x004 must be
        // clear. Other bits are left open.
        EXPECT_EQ(glow->m_renderFlags & 0x205, 0x201) << row.id;
        EXPECT_EQ(glow->m_textures.size(), 2u);
        EXPECT_EQ(glow->m_layers[1].state, 0);
    }
    // The launch function called directly, outside the level rows, gives the unmarked form: speed
    // 50 and a mark byte of 0.
    CQelEffect* plain = m_world.Launch(334);
    LaunchFollowingGlow(*plain, 0);
    EXPECT_FLOAT_EQ(plain->m_prims[0]->m_layers[0].radius, 50);
    EXPECT_EQ(plain->m_prims[0]->m_layers[0].bytes[0], 0);
    // The owner was put at y 20 above, so the glow's place is 9 less than the owner's.
    EXPECT_EQ(plain->m_pos.y, 11);
}

TEST_F(GlowLayers, CloudArcKindsTwoAndThreeAreFixedSets) {
    const struct {
        int8_t kind;
        float scale;
        float radii[4], speeds[4];
        int16_t hold;
    } rows[] = {{2, 5, {48, 43, 38, 33}, {14, 12, 10, 8}, 2}, {3, 5, {28, 23, 18, 13}, {6, 5, 4, 3}, 2}};
    for (const auto& row : rows) {
        CQelEffect* effect = m_world.Launch(435);
        // The reset comes after Launch and right before the rings, so the first layer is sure to
        // get draw 0.
        s_nextRand = 0;
        LaunchCloudRings(*effect, row.kind);
        const CEffectPrim* prim = effect->m_prims[0];
        EXPECT_EQ(prim->m_scale, row.scale);
        for (int j = 0; j < kPrimLayerCount; ++j) {
            const PrimLayer& layer = prim->m_layers[j];
            EXPECT_EQ(layer.size, row.radii[j]) << int(row.kind) << " " << j;
            EXPECT_EQ(layer.radius, row.speeds[j]) << int(row.kind) << " " << j;
            EXPECT_EQ(layer.angle, row.hold);
            EXPECT_EQ(layer.angle2, 30);
            // The four layers start a quarter turn apart, at 0, 90, 180 and 270.
            EXPECT_EQ(layer.turn, 90 * j);
            // Layer j gets draw j, so the sum is 80, 81, 82 and 83. If these kinds also drew their
            // speeds or radii, the later layers would be off.
            EXPECT_EQ(layer.angle3, 80 + j);  // the one draw of each layer
            EXPECT_EQ(layer.values[20], 1.0f);
        }
    }
    // Kind 1 draws its speeds: 2.5 and up in hundredths.
    CQelEffect* small = m_world.Launch(402);
    s_nextRand = 0;
    LaunchCloudRings(*small, 1);
    EXPECT_EQ(small->m_prims[0]->m_scale, 8);
    // The 2 is the third draw: the first layer has used 0 and 1, so each layer of this kind takes
    // two draws, where kinds 2 and 3 take one.
    EXPECT_FLOAT_EQ(small->m_prims[0]->m_layers[1].radius, 2.5f + 0.01f * 2);
    EXPECT_EQ(small->m_prims[0]->m_layers[1].angle, 1);
}

// One size step adds 60 to each radius and takes 2 off each speed. The outer ring goes from 100 to
// 160 and from 1.5 to -0.5, so its speed changes sign while the other three stay positive.
TEST_F(GlowLayers, TeleportRingsGrowWithTheSizeStep) {
    const struct {
        int16_t step;
        float radii[4], speeds[4];
    } rows[] = {{0, {100, 70, 40, 15}, {1.5f, 3, 4, 5}}, {1, {160, 130, 100, 75}, {-0.5f, 1, 2, 3}}};
    for (const auto& row : rows) {
        CQelEffect* effect = m_world.Launch(304);
        LaunchTeleportRings(*effect, "effect\\Magic_Violet.tga", row.step);
        const CEffectPrim* prim = effect->m_prims[0];
        for (int k = 0; k < kPrimLayerCount; ++k) {
            EXPECT_EQ(prim->m_layers[k].size, row.radii[k]) << row.step;
            EXPECT_FLOAT_EQ(prim->m_layers[k].radius, row.speeds[k]) << row.step;
            // The radius is kept a second time in a byte. All the radii here are below 256, so the
            // cast loses nothing.
            EXPECT_EQ(prim->m_layers[k].bytes[1], uint8_t(row.radii[k])) << row.step;
        }
    }
}

// A height other than 0 takes exactly 1 off each speed, however large it is: with height 2 the
// first layer runs at 3.4 - 1 = 2.4, not at 1.4. The same height also becomes the prim's offset
// from the owner, while the launch parameter goes to the separate m_offset.
TEST_F(GlowLayers, BlueArcsSlowDownWhileTheSavedPointHasAHeight) {
    for (const float height : {0.0f, 2.0f}) {
        CQelEffect* effect = m_world.Launch(552);
        effect->m_targetX = 7;
        effect->m_launchParam = -3;
        effect->m_savedPos = {1, height, 2};
        RunScript(effect, 2);
        // Two frames are run but only the first launches.
        ASSERT_EQ(effect->m_prims.size(), 1u);
        const CEffectPrim* prim = effect->m_prims[0];
        const float q = height == 0 ? 0 : 1;
        EXPECT_FLOAT_EQ(prim->m_layers[0].radius, 3.4f - q);
        EXPECT_FLOAT_EQ(prim->m_layers[2].radius, 3.8f - q);
        EXPECT_EQ(prim->m_layers[3].state, 0);
        EXPECT_EQ(prim->m_offset.y, -3);
        EXPECT_EQ(prim->m_ownerOffset.y, height);
    }
}

TEST_F(GlowLayers, PoisonGlowStartsOverBeforeItsEnd) {
    CQelEffect* effect = m_world.Launch(673);
    // This is the last frame before the duration of 99999999 is reached, the point at which the
    // script sets its counter back.
    effect->m_frame = 99999998;
    // The script is called by hand so that the counter can be read before anything adds to it. The
    // prim found after this single call shows that the launch check already sees the counter at 0;
    // with the reset placed after it, the glow would miss its new start.
    ScriptOf(673)(*effect, RowOf(*effect));
    EXPECT_EQ(effect->m_frame, 0);
    EXPECT_EQ(effect->m_duration, 99999999);
    ASSERT_EQ(effect->m_prims.size(), 1u);
    EXPECT_EQ(effect->m_prims[0]->m_layers[0].bytes[10], 2);
    EXPECT_EQ(effect->m_prims[0]->m_renderFlags & 0x200, 0x200);
}

// The owner moves between the launches on frames 0 and 4. Each prim keeps the place it was
// launched at, so the first stays at x 5 while the second is at 9.
TEST_F(GlowLayers, CloudFanTakesTheOwnersPlaceOnEachLaunch) {
    CQelEffect* effect = m_world.Launch(438);
    m_world.owner.m_pos = {5, 0, 5};
    LaunchCloudFan(*effect, "effect\\cloud11.tga");
    m_world.owner.m_pos = {9, 0, -4};
    effect->m_frame = 4;
    LaunchCloudFan(*effect, "effect\\cloud11.tga");
    ASSERT_EQ(effect->m_prims.size(), 2u);
    EXPECT_EQ(effect->m_prims[0]->m_pos.x, 5);
    EXPECT_EQ(effect->m_prims[1]->m_pos.x, 9);
    EXPECT_FLOAT_EQ(effect->m_prims[1]->m_layers[3].values[1], 66);
}
