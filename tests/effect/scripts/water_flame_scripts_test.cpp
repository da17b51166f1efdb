// The column, water and flame scripts: the waterfall sets with their splash drops, curtains,
// cloud and glow columns, sparks, thrown flames, snow bolts and torches.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "actor/actor_seams.h"
#include "clip_scripts_fixture.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/flame_bolt_scripts.h"
#include "effect/scripts/water_column_scripts.h"
#include "render/texture_cache.h"
#include "res/resource_cache.h"
#include "script_steps.h"
#include "support/log_capture.h"

namespace {

// Fixture that drives the launch functions by hand, without their row scripts. Tests set the frame
// through PerFrame or call a function directly on a fresh effect, then read the primitives it left
// in m_prims.
class WaterFlameScripts : public clip_scripts_testing::ScriptSteps {
protected:
    // Three different coordinates, none of them zero, so a result that ignores the owner's
    // position or swaps its axes cannot match by chance.
    WaterFlameScripts() { m_world.owner.m_pos = {100, -20, 300}; }
    ~WaterFlameScripts() override {
        // The owned effects go first, because their primitives hold textures of the cache that is
        // destroyed next.
        m_world.host.owned.clear();
        // The missing pictures the variants asked for are forgotten again.
        g_textureCache.DestroyAll();
    }
    // Runs calls on frames 0 to frames - 1; the number of primitives launched on each.
    template <typename Calls>
    static std::vector<size_t> PerFrame(CQelEffect* effect, int frames, Calls calls) {
        std::vector<size_t> out;
        // The effect's own m_frame is the loop counter, so the calls see the frame they run on and
        // must not change it. Nothing else of the effect advances.
        for (effect->m_frame = 0; effect->m_frame < frames; ++effect->m_frame) {
            const size_t before = effect->m_prims.size();
            calls(*effect);
            // The sizes are unsigned, so this count holds only while the calls add primitives and
            // never remove them.
            out.push_back(effect->m_prims.size() - before);
        }
        return out;
    }
    // Points are compared as text, which rounds each coordinate to six significant digits and
    // makes a failure easy to read. A negative zero prints as -0 and would not match 0.
    static std::string Xyz(const Vector3d& v) {
        char text[64];
        std::snprintf(text, sizeof text, "%g,%g,%g", v.x, v.y, v.z);
        return text;
    }
    // Static, so that a lambda without captures can read it when it stands in for the random
    // source.
    static inline int s_draw = 0;
};

// The id less 349 is read as three bits: 354 gives 5, binary 101, so side 1, slow 0 and set 1. The
// test works out the flags and passes them to the launch functions itself.
TEST_F(WaterFlameScripts, WaterfallSetsTakeSideSpeedAndWaterFromTheBitsOfTheirId) {
    for (int32_t id = 349; id <= 356; ++id) {
        const int32_t bits = id - 349;
        const auto side = int8_t(bits & 1), slow = int8_t((bits >> 1) & 1), set = int8_t(bits >> 2);
        const int splashes = slow ? 20 : 40;
        CQelEffect* effect = m_world.Launch(id, 100);
        const auto launched = PerFrame(effect, 3, [&](CQelEffect& e) {
            LaunchWaterfall(e, "effect\\ignored.tga", side, slow, set);
            for (int i = 0; i < splashes; ++i) LaunchSplashDrops(e, side, slow);
        });
        // The calls are repeated on all three frames, but only frame 0 may launch: one sheet with
        // 40 drops, or with 20 when slow.
        EXPECT_EQ(launched, (std::vector<size_t>{size_t(1 + splashes), 0, 0})) << id;
        // The sheet is launched ahead of the drops, so it is entry 0 and the drops start at entry
        // 1.
        const CEffectPrim* sheet = effect->m_prims[0];
        EXPECT_EQ(sheet->m_primId, 79);
        for (int k = 0; k < kPrimLayerCount; ++k) {
            const PrimLayer& layer = sheet->m_layers[k];
            // The layers step evenly: radius 36, 37, 38, 39 (or 18 to 21 when slow) and size 80,
            // 67, 54, 41.
            EXPECT_EQ(layer.radius, float((slow ? 18 : 36) + k)) << id;
            EXPECT_EQ(layer.size, float(80 - 13 * k)) << id;
            EXPECT_EQ(layer.bytes[0], uint8_t(side)) << id;
            EXPECT_EQ(layer.values[19], 760) << id;
        }
        // Every drop within its band: x across the sheet (narrow when slow), z across its depth;
        // the swapped sets exchange the two.
        const float across = slow ? 11 : 22;
        for (size_t p = 1; p < effect->m_prims.size(); ++p)
            for (const PrimLayer& layer : effect->m_prims[p]->m_layers)
                for (const Vector3d& drop : layer.corners) {
                    // Undoes the exchange for the swapped sets, so one pair of limits serves both:
                    // 22 or 11 across, and 5 in depth.
                    const float x = side ? drop.z : drop.x, z = side ? drop.x : drop.z;
                    EXPECT_LE(std::abs(x), across) << id;
                    EXPECT_LE(std::abs(z), 5) << id;
                    EXPECT_TRUE(drop.y >= 0 && drop.y < 30) << id;
                }
    }
}

TEST_F(WaterFlameScripts, SplashDropsGoToTheirPointsInOrderAndOneDrawInTenIsAFastWaterDrop) {
    // Draws count up from 0: the first (0) picks the water drop, then x 1, y 2, z 3, angles 4-7 for
    // the first drop and x 8, y 9, z 10 for the second.
    CQelEffect* effect = m_world.Launch(349, 100);
    LaunchSplashDrops(*effect, 0, 0);
    const CEffectPrim* drop = effect->m_prims.at(0);
    EXPECT_EQ(drop->m_scale, 4.0f);
    const PrimLayer& layer = drop->m_layers[0];
    EXPECT_EQ(layer.radius, 7.0f);
    // The first drop belongs to corner 2, not corner 0. Draws 1, 2 and 3 become -21, 2 and -2, as
    // half the width (22) and half the depth (5) are taken off to centre the band.
    EXPECT_EQ(Xyz(layer.corners[2]), Xyz({1 - 22, 2, 3 - 5}));
    EXPECT_EQ(Xyz(layer.corners[0]), Xyz({8 - 22, 9, 10 - 5}));
    // Each drop uses seven draws, three for its point and four for its angles. So 7 is the last
    // angle of the first drop and 11 the first angle of the second.
    EXPECT_EQ(layer.values[3], 7);
    EXPECT_EQ(layer.values[4], 11);
    EXPECT_EQ(layer.bytes[0], 2);

    // The same draws again, now with the axes exchanged and the narrow width: draw 3 gives x = 3 -
    // 5 = -2 and draw 1 gives z = 1 - 11 = -10.
    s_nextRand = 0;
    LaunchSplashDrops(*effect, 1, 1);
    EXPECT_EQ(Xyz(effect->m_prims[1]->m_layers[0].corners[2]), Xyz({3 - 5, 2, 1 - 11}));

    m_kept.Keep(g_actorSeams.rand) = [] { return s_draw; };
    // Every draw now answers 7, which is not the one in ten, so the other kind of drop appears
    // with radius 4.5 instead of 7.
    s_draw = 7;
    LaunchSplashDrops(*effect, 0, 0);
    EXPECT_EQ(effect->m_prims[2]->m_layers[0].radius, 4.5f);
}

// The pictures are absent from the test's files, so each attempt to load one leaves a "Can't find
// file" line. Counting those lines tells which names a variant asked for.
TEST_F(WaterFlameScripts, EachVariantAsksForItsOwnPictures) {
    struct Case {
        void (*launch)(CQelEffect&);
        const char* asked;
        const char* notAsked;
    };
    const Case cases[] = {
        {[](CQelEffect& e) { LaunchWaterfall(e, "effect\\ignored.tga", 0, 0, 0); }, "waterfall11.tga",
         "waterfall31"},
        {[](CQelEffect& e) { LaunchWaterfall(e, "effect\\ignored.tga", 1, 1, 1); }, "waterfall33.tga",
         "waterfall11"},
        {[](CQelEffect& e) { LaunchWaterCurtain(e, 0, 10, 10); }, "alpha_down.tga", "waterfall"},
        {[](CQelEffect& e) {
             // Replaces the 1 set by the loop just before the call. A first draw of 10 divides by
             // ten and picks the water drop, while the next case keeps the 1 and gets the other
             // picture.
             s_nextRand = 10;  // a water drop
             LaunchSplashDrops(e, 0, 0);
         },
         "waterp1.tga", "freeze_a_small"},
        {[](CQelEffect& e) { LaunchSplashDrops(e, 0, 0); }, "freeze_a_small.bmp", "waterp1"},
        {[](CQelEffect& e) { LaunchTorchFlame(e, 0); }, "dust09.bmp", "torch"},
        {[](CQelEffect& e) { LaunchTorchFlame(e, 2); }, "torch_green13.bmp", "torch_red"},
        {[](CQelEffect& e) { LaunchSnowBolt(e, 0); }, "snow03.tga", "torch"},
    };
    for (const Case& c : cases) {
        // Both caches are emptied for each case. A name remembered from an earlier case might not
        // be looked up again, and its line would then be missing from the log.
        g_textureCache.DestroyAll();
        CResourceCache::GetInstance().UnloadAll();
        // Lives for one turn of the loop, so the counts belong to this case alone.
        const testing_support::LogCapture missing([](const testing_support::LogLine& line) {
            return line.text.find("Can't find file") != std::string::npos;
        });
        s_nextRand = 1;
        c.launch(*m_world.Launch(689, 100));
        // Exactly one, so asking twice for the same picture fails as well. The names that must not
        // appear are given without their number or ending, to cover a whole family such as
        // torch_red.
        EXPECT_EQ(missing.Count(c.asked), 1u) << c.asked;
        EXPECT_EQ(missing.Count(c.notAsked), 0u) << c.asked;
    }
}

TEST_F(WaterFlameScripts, CurtainShapesAndTheWhiteCurtainKeepTheirFirstPosition) {
    struct Case {
        int8_t shape, set;
        float sizes[kPrimLayerCount];
        int16_t alpha;
        uint8_t mode;
    };
    const Case cases[] = {
        {0, 0, {80, 67, 54, 41}, 120, 1}, {1, 0, {30, 24, 18, 12}, 120, 1}, {10, 10, {0, 0, 0, 0}, 70, 10}};
    for (const Case& c : cases) {
        CQelEffect* effect = m_world.Launch(711, 100);
        // The case before left the owner at x 200, after two moves of 50, and this effect was
        // launched there. Expecting 100 below therefore shows that the curtain takes its position
        // at its first call, not at Launch.
        m_world.owner.m_pos = {100, -20, 300};
        PerFrame(effect, 2, [&](CQelEffect& e) {
            LaunchWaterCurtain(e, 1, c.shape, c.set);
            // Moves the owner after each call, so the second call sees x 150 and must neither
            // follow it nor launch another curtain.
            m_world.owner.m_pos.x += 50;
        });
        ASSERT_EQ(effect->m_prims.size(), 1u) << int(c.shape);
        EXPECT_EQ(effect->m_pos.x, 100) << int(c.shape);
        const CEffectPrim* curtain = effect->m_prims[0];
        for (int k = 0; k < kPrimLayerCount; ++k) {
            const PrimLayer& layer = curtain->m_layers[k];
            EXPECT_EQ(layer.size, c.sizes[k]) << int(c.shape) << " " << k;
            EXPECT_EQ(layer.alpha, c.alpha) << int(c.shape);
            EXPECT_EQ(layer.bytes[1], c.mode) << int(c.shape);
            EXPECT_EQ(layer.bytes[2], 10);
            // The layers stand a quarter unit apart in depth: -1, -0.75, -0.5 and -0.25.
            EXPECT_EQ(layer.corners[0].z, 0.25f * float(k) - 1);
        }
    }
}

TEST_F(WaterFlameScripts, CloudColumnsByKindAndTheGlowColumnLeaveTheirTopInTheTargetPoint) {
    struct Case {
        int8_t kind;
        int16_t alpha;
        float sizes[kPrimLayerCount];
        float reach, height;
    };
    // Sizes come in three scales: kinds 0 and 10 use the plain set, 1 and 11 double it, and 2 and
    // 13 halve it. Kind 10 alone has the short reach and height.
    const Case cases[] = {{0, 40, {2, 3, 4, 2}, 70, 300},    {1, 40, {4, 6, 8, 4}, 70, 300},
                          {2, 30, {1, 1.5f, 2, 1}, 70, 300}, {10, 25, {2, 3, 4, 2}, 15, 60},
                          {11, 0, {4, 6, 8, 4}, 70, 300},    {13, 30, {1, 1.5f, 2, 1}, 70, 300}};
    for (const Case& c : cases) {
        CQelEffect* effect = m_world.Launch(307, 100);
        LaunchCloudColumn(*effect, "effect\\cloud11.tga", c.kind);
        const CEffectPrim* column = effect->m_prims.at(0);
        EXPECT_EQ(column->m_primId, 66);
        // Both ground axes move back by the reach and y drops by the height: kind 0 ends at (30,
        // -320, 230), kind 10 at (85, -80, 285).
        const Vector3d top{100 - c.reach, -20 - c.height, 300 - c.reach};
        // The effect's target fields are an output here: m_launchParam holds the y of the top,
        // between m_targetX and m_targetZ.
        EXPECT_EQ(Xyz({effect->m_targetX, effect->m_launchParam, effect->m_targetZ}), Xyz(top))
            << int(c.kind);
        for (int k = 0; k < kPrimLayerCount; ++k) {
            const PrimLayer& layer = column->m_layers[k];
            EXPECT_EQ(layer.size, c.sizes[k]) << int(c.kind) << " " << k;
            EXPECT_EQ(layer.values[0], c.sizes[k]) << int(c.kind);
            EXPECT_EQ(layer.alpha, c.alpha) << int(c.kind);
            // Layers 0 and 3 have the same size in every case, and the counter of 180 sets the
            // last one apart.
            EXPECT_EQ(layer.counter, k == 3 ? 180 : 0) << int(c.kind);
            EXPECT_EQ(Xyz(layer.corners[3]), Xyz(top)) << int(c.kind);
            EXPECT_EQ(layer.bytes[0], uint8_t(c.kind));
        }
    }

    CQelEffect* glow = m_world.Launch(703, 100);
    LaunchUpperGlowColumn(*glow, "effect\\alpha_upper.tga", 0);
    const CEffectPrim* rings = glow->m_prims.at(0);
    EXPECT_EQ(rings->m_primId, 129);
    EXPECT_EQ(rings->m_layers[2].size, 4.0f);
    EXPECT_EQ(rings->m_layers[3].state, 0);
    // The glow column rises straight up: 40 off the owner's -20 gives -60, while x and z stay the
    // owner's.
    EXPECT_EQ(glow->m_launchParam, -60);
    EXPECT_EQ(Xyz(rings->m_layers[0].corners[3]), Xyz({100, -60, 300}));
}

TEST_F(WaterFlameScripts, SparksAndSnowBoltsLaunchOncePerCallOnFrameZeroOnly) {
    CQelEffect* sparks = m_world.Launch(348, 100);
    EXPECT_EQ(PerFrame(sparks, 3,
                       [](CQelEffect& e) {
                           for (int i = 0; i < 80; ++i) LaunchWhiteSpark(e, "effect\\white02.bmp");
                       }),
              (std::vector<size_t>{80, 0, 0}));
    // The first two sparks stand for all 80. Their motion count of 2 includes a second texture
    // slot that holds no picture.
    for (const CEffectPrim* spark : {sparks->m_prims[0], sparks->m_prims[1]}) {
        EXPECT_EQ(spark->m_primId, 81);
        EXPECT_EQ(spark->m_motionCount, 2);
        ASSERT_EQ(spark->m_textures.size(), 2u);
        EXPECT_EQ(spark->m_textures[1], nullptr);
        // Blue-white or plain white, by the coin of each layer.
        for (const PrimLayer& layer : spark->m_layers)
            EXPECT_TRUE(layer.values[2] == 225 ? layer.values[0] == 55 : layer.values[0] == 105);
    }

    CQelEffect* snow = m_world.Launch(928, 100);
    snow->m_targetX = 100 + 40;  // each bolt heads 160 to 200 degrees off the line to the owner
    snow->m_targetZ = 300;
    EXPECT_EQ(PerFrame(snow, 3,
                       [](CQelEffect& e) {
                           for (int i = 0; i < 3; ++i) LaunchSnowBolt(e, 0);
                       }),
              (std::vector<size_t>{3, 0, 0}));
    int16_t away = 0;
    // The direction from the target to the owner: the target is 40 further along x, so the vector
    // is (-40, 0).
    AngleFromVector(-40, 0, &away);
    for (const CEffectPrim* bolt : snow->m_prims) {
        EXPECT_EQ(bolt->m_primId, 134);
        EXPECT_EQ(bolt->m_offset.x, 140);
        for (const PrimLayer& layer : bolt->m_layers) {
            // Adding 360 before the remainder keeps the turn from going negative: a heading of 90
            // with away at 270 gives 180. The accepted range lies around half a turn, so it never
            // wraps past 0.
            const int32_t turn = (layer.angle3 - away + 360) % 360;
            EXPECT_TRUE(turn >= 160 && turn <= 200) << layer.angle3;
            EXPECT_TRUE(layer.bytes[5] >= 40 && layer.bytes[5] <= 60);
            EXPECT_EQ(layer.corners[0].y, -20 - 12);
        }
    }
}

TEST_F(WaterFlameScripts, TorchesTakeTheirSpeedAndPicturesByKindAndTheThrownFlameFacesTheOwner) {
    struct Case {
        int8_t kind;
        float scriptFloat, speed;
        int32_t pictures;
        int16_t alpha;
        const char* first;
    };
    // A script float of 0 falls back to speed 20, and 25 is taken as it is. Kind 0 has 9 pictures
    // at alpha 100, the coloured kinds shown 13 at alpha 130.
    const Case cases[] = {{0, 0, 20, 9, 100, "dust01.bmp"},
                          {1, 0, 20, 13, 130, "torch_red01.bmp"},
                          {3, 25, 25, 13, 130, "torch_violet01.bmp"}};
    for (const Case& c : cases) {
        CQelEffect* effect = m_world.Launch(689, 100);
        effect->m_scriptFloat = c.scriptFloat;
        LaunchTorchFlame(*effect, c.kind);
        const CEffectPrim* torch = effect->m_prims.at(0);
        EXPECT_EQ(torch->m_primId, 128);
        EXPECT_EQ(torch->m_motionCount, c.pictures) << int(c.kind);
        EXPECT_EQ(torch->m_textures.size(), size_t(c.pictures)) << int(c.kind);
        EXPECT_EQ(torch->m_layers[0].radius, c.speed) << int(c.kind);
        EXPECT_EQ(torch->m_layers[0].alpha, c.alpha) << int(c.kind);
        // Ten less than the owner's y of -20.
        EXPECT_EQ(torch->m_layers[0].corners[2].y, -30) << int(c.kind);
        EXPECT_EQ(torch->m_layers[1].state, 0) << int(c.kind);
    }

    CQelEffect* thrown = m_world.Launch(787, 100);
    thrown->m_targetX = 100;
    thrown->m_targetZ = 300 - 50;  // south of the owner
    LaunchFlyingTorch(*thrown, 0);
    const CEffectPrim* flame = thrown->m_prims.at(0);
    int16_t away = 0;
    AngleFromVector(0, 50, &away);
    // The flame's heading is half a turn from the line between target and owner, brought back
    // below 360.
    EXPECT_EQ(flame->m_layers[0].angle3, (away + 180) % 360);
    // The flame starts at the target's x and z, not the owner's, with y 12 less than the owner's:
    // -20 - 12 = -32.
    EXPECT_EQ(Xyz(flame->m_layers[0].corners[0]), Xyz({100, -32, 250}));
    // Kind 0 has 13 pictures here, against 9 for the same kind of standing torch.
    EXPECT_EQ(flame->m_textures.size(), 13u);
}

TEST_F(WaterFlameScripts, RowsOfTheFountainTheMapleLeavesAndTheFootClip) {
    // The clip has to exist before the rows launch, as the test supplies it itself.
    clip_scripts_testing::WritePlainClip(*this, "shield_charge.str", 3);
    struct Row {
        int32_t id;
        int frames;
        const char* launches;
    };
    // The launches are frame:primitive pairs: row 333 launches primitive 40 on every second of its
    // five frames, and row 246 launches none and ends on frame 4.
    for (const Row& row : {Row{224, 3, "0:62"}, Row{333, 5, "0:40 2:40 4:40"}, Row{246, 10, "end@4"}}) {
        CQelEffect* effect = m_world.Launch(row.id, 1000);
        EXPECT_EQ(LaunchLog(effect, row.frames), row.launches) << row.id;
    }
    // Checked once after the loop, so the three rows together may make just this one sound.
    EXPECT_EQ(Heard(), std::vector<std::string>{"_heal_effect.wav"});
}

}  // namespace
