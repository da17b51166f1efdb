// The circle, ripple and pillar launchers: the four-layer circle per launcher and kind, the spell
// circles, the asura rings, the ripples' launch frames, the bubble stream's turn and the pillars.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/circle_pillar_scripts.h"
#include "render/texture_cache.h"
#include "row_script.h"
#include "script_steps.h"

namespace {

using CirclePillars = clip_scripts_testing::ScriptSteps;

// An effect with no script of its own, on frame 0.
CQelEffect* CircleBare(testing_support::EffectWorld& world, int32_t duration) {
    // With no script to add its own, the primitives in the list are the ones the test launches
    // itself.
    return world.Launch(1060, duration);
}

}  // namespace

TEST_F(CirclePillars, CircleLauncherFillsTheFourLayersByItsKind) {
    using Launch = std::function<void(CQelEffect&)>;
    struct Case {
        const char* name;
        Launch launch;
        // The duration is the one found after the launch from 100: the fire circles raise it to
        // 120, the other launchers leave it alone.
        int32_t prim, textures, durationAfter;
        // The radius is that of layer 0, and the speed is shared by the four layers.
        float scale, radius0, speed;
        int16_t widths[4];
        bool phased;  // alphas phase + 135, 90, 45, 0; else all 0
    } cases[] = {
        {"twin ring kind 2",
         [](CQelEffect& e) { LaunchTwinRingCircle(e, 25, "effect\\ring_white.tga", 2); },
         139,
         1,
         100,
         4,
         25,
         4.1f,
         {80, 80, 80, 80},
         true},
        {"twin ring kind 22",
         [](CQelEffect& e) { LaunchTwinRingCircle(e, 25, "effect\\ring_white.tga", 22); },
         139,
         1,
         100,
         4,
         15,
         4.1f,
         {80, 80, 80, 80},
         true},
        {"bubble circle kind 0",
         [](CQelEffect& e) { LaunchBubbleCircle(e, 25, "", 0); },
         144,
         27,
         100,
         0,
         30,
         4.1f,
         {80, 80, 80, 80},
         true},
        {"bubble circle kind 3",
         [](CQelEffect& e) { LaunchBubbleCircle(e, 25, "", 3); },
         144,
         29,
         100,
         4,
         30,
         4.1f,
         {80, 80, 80, 80},
         true},
        {"bubble ring kind 1",
         [](CQelEffect& e) { LaunchBubbleRing(e, 25, "", 1); },
         158,
         27,
         100,
         4,
         30,
         3.5f,
         {80, 80, 80, 80},
         true},
        {"fire circle kind 10",
         [](CQelEffect& e) { LaunchFireCircle(e, 25, "", 10); },
         149,
         4,
         120,
         0,
         23,
         4.3f,
         {75, 63, 52, 40},
         false},
        {"fire circle kind 5",
         [](CQelEffect& e) { LaunchFireCircle(e, 25, "", 5); },
         149,
         27,
         120,
         0,
         23,
         4.3f,
         {75, 63, 52, 40},
         false},
    };
    // The launches pass a phase of 25, so the phased alphas are 25 + 135 = 160, then 115, 70 and
    // 25.
    const int16_t turns[4] = {180, 270, 0, 90}, phased[4] = {160, 115, 70, 25};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A life of 100 is long enough for the four layers to start together, which is why their
        // counters are expected at 0.
        CQelEffect* effect = CircleBare(m_world, 100);
        c.launch(*effect);
        ASSERT_EQ(effect->m_prims.size(), 1u);
        const CEffectPrim* prim = effect->m_prims[0];
        EXPECT_EQ(prim->m_primId, c.prim);
        // The picture count and the texture list have to agree. Both depend on the kind: a bubble
        // circle has 27 pictures for kind 0 and 29 for kind 3.
        EXPECT_EQ(prim->m_motionCount, c.textures);
        EXPECT_EQ(prim->m_textures.size(), size_t(c.textures));
        EXPECT_EQ(effect->m_duration, c.durationAfter);
        EXPECT_EQ(prim->m_duration, c.durationAfter);
        EXPECT_EQ(prim->m_renderFlags, 5);
        EXPECT_EQ(prim->m_scale, c.scale);
        for (int k = 0; k < 4; ++k) {
            const PrimLayer& layer = prim->m_layers[k];
            EXPECT_EQ(layer.state, 1);
            EXPECT_EQ(layer.counter, 0);
            EXPECT_EQ(layer.angle2, 360);
            EXPECT_EQ(layer.turn, turns[k]);
            EXPECT_EQ(layer.alpha, c.phased ? phased[k] : 0);
            // The fire circle, primitive 149, keeps one radius for its four layers. The others
            // step in by one a layer, so 30 becomes 30, 29, 28, 27.
            EXPECT_EQ(layer.size, c.prim == 149 ? c.radius0 : c.radius0 - float(k));
            EXPECT_EQ(layer.radius, c.speed);
            EXPECT_EQ(layer.angle3, c.widths[k]);
        }
        // Only frame 0 launches.
        effect->m_frame = 1;
        // The same launcher is called again on a later frame, and the list must not grow.
        c.launch(*effect);
        EXPECT_EQ(effect->m_prims.size(), 1u);
    }
}

TEST_F(CirclePillars, ShortTwinRingCircleRaisedToFiftySixStaggersItsLayers) {
    CQelEffect* effect = CircleBare(m_world, 40);
    LaunchTwinRingCircle(*effect, 25, "effect\\ring_white.tga", 0);
    // The launcher lengthens a life of 40 to 56, which is still short, so the layers start five
    // frames apart at alpha 0 instead of together with phased alphas.
    EXPECT_EQ(effect->m_duration, 56);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(effect->m_lastPrim->m_layers[k].counter, -5 * k);
        EXPECT_EQ(effect->m_lastPrim->m_layers[k].alpha, 0);
    }
}

TEST_F(CirclePillars, BubbleCircleOfAnUnknownKindDrawsNothing) {
    CQelEffect* effect = CircleBare(m_world, 100);
    // In a debug build the call runs in a child process that has to die, so this effect is
    // untouched. In a release build it runs right here and has to return, and then the check below
    // shows that nothing was launched.
    EXPECT_DEBUG_DEATH(LaunchBubbleCircle(*effect, 45, "", 4), "");
    EXPECT_TRUE(effect->m_prims.empty());
}

TEST_F(CirclePillars, PicturesThatDoNotLoadAreTheDefaultTexture) {
    CQelEffect* effect = CircleBare(m_world, 100);
    LaunchWaterColumn(*effect, 0);
    const CEffectPrim* prim = effect->m_lastPrim;
    // The size is asserted before the loop, as an empty list would pass it unseen. It equals the
    // motion count, so a picture number below that count has a slot.
    ASSERT_EQ(prim->m_textures.size(), 117u);
    EXPECT_EQ(prim->m_motionCount, 117);
    for (CTexture* texture : prim->m_textures) EXPECT_NE(texture, nullptr);
}

// 367's script is the case code of the mid-range ids; the others are rows of their own.
TEST_F(CirclePillars, SpellCirclesLaunchTwoCastingCirclesOnFrameZeroWithTheirWave) {
    const struct {
        int32_t id;
        EffectScript script;
        std::vector<std::string> waves;
        float waveHeight;
        float scale;
    } rows[] = {
        {441, ScriptOfId(441), {"effect\\EF_BeginSpell.wav"}, -100, 4},
        {837, ScriptOfId(837), {"effect\\EF_BeginSpell.wav"}, -100, 4},
        {454, ScriptOfId(454), {"effect\\EF_BeginSpell.wav"}, 0, 12},
        {826, ScriptOfId(826), {}, 0, 12},
        {367, ScriptOfId(367), {}, 0, 5},
        {911, ScriptOfId(911), {"effect\\EF_BeginSpell.wav"}, -100, 7},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        s_heard.clear();
        // 60 is the longest life that still staggers the layers, and it is above the 56 that
        // shorter lives are raised to.
        CQelEffect* effect = m_world.Launch(row.id, 60);
        // The script is called directly, so the frame is stepped by hand. Asserting two primitives
        // on each of the five frames shows that frame 0 launches both and the later ones add
        // nothing.
        for (effect->m_frame = 0; effect->m_frame < 5; ++effect->m_frame) {
            EXPECT_TRUE(row.script(*effect, RowOf(*effect)));
            ASSERT_EQ(effect->m_prims.size(), 2u);
        }
        EXPECT_EQ(effect->m_prims[0]->m_primId, 30);
        EXPECT_EQ(Heard(), row.waves);
        // 826 and 367 play no wave, so there is no height to compare for them.
        if (!s_heard.empty()) {
            EXPECT_EQ(s_heard[0].at.y, row.waveHeight);
        }
        // A life of 60 shows the layers one after another.
        EXPECT_EQ(effect->m_prims[1]->m_layers[3].counter, -15);
        EXPECT_EQ(effect->m_prims[0]->m_scale, row.scale);
    }
}

TEST_F(CirclePillars, AsuraRingsFollowTheirCirclesOnFramesOneAndTwentyOne) {
    CQelEffect* effect = m_world.Launch(510);
    EXPECT_EQ(LaunchLog(effect, 30), "0:30*2 1:68 21:68");
    EXPECT_GE(effect->m_duration, 350);
    // The two casting circles take the first two places, so the rings of frames 1 and 21 are at 2
    // and 3.
    const CEffectPrim* first = effect->m_prims[2];
    const CEffectPrim* second = effect->m_prims[3];
    const int32_t counters[2][3] = {{-40, -20, 0}, {-40, -60, -80}};
    // Read with the counters as frames to wait, the offsets sweep from -40 to 40 in steps of 16.
    // The first ring's layers start on frames 1, 21 and 41 at -40, -24 and -8; the second,
    // launched 20 frames later, follows on 61, 81 and 101 at 8, 24 and 40.
    const float offsets[2][3] = {{-8, -24, -40}, {8, 24, 40}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(first->m_layers[k].counter, counters[0][k]);
        EXPECT_EQ(second->m_layers[k].counter, counters[1][k]);
        EXPECT_EQ(first->m_layers[k].values[0], offsets[0][k]);
        EXPECT_EQ(second->m_layers[k].values[0], offsets[1][k]);
        EXPECT_EQ(first->m_layers[k].radius, 24);
        EXPECT_EQ(first->m_layers[k].bytes[4], 3);
        EXPECT_EQ(first->m_layers[k].bytes[0], k);
    }
    // Three layers are in use; the fourth stays off.
    EXPECT_EQ(first->m_layers[3].state, 0);
    // The cache gives the same pointer for the same name, so comparing pointers is enough.
    EXPECT_EQ(first->m_textures[0], g_textureCache.GetTexture("effect\\zorva13.tga"));
}

TEST_F(CirclePillars, RippleRingsLaunchOnlyOnEveryHundredthFrame) {
    CQelEffect* effect = CircleBare(m_world, 29999);
    std::vector<int32_t> launchFrames;
    for (int32_t f = 0; f <= 301; ++f) {
        // The launcher decides by the effect's frame alone here, so the loop sets it and calls on
        // every frame from 0 to 301, one past the last expected launch.
        effect->m_frame = f;
        const size_t before = effect->m_prims.size();
        LaunchRippleRings(*effect, 2);
        if (effect->m_prims.size() > before) launchFrames.push_back(f);
    }
    EXPECT_EQ(launchFrames, (std::vector<int32_t>{0, 100, 200, 300}));
    const CEffectPrim* prim = effect->m_prims[0];
    EXPECT_EQ(prim->m_scale, 6);
    EXPECT_EQ(prim->m_layers[2].counter, -20);
    EXPECT_EQ(prim->m_layers[2].turn, 50);
    // The fourth layer stays off, yet its angle field still holds a value.
    EXPECT_EQ(prim->m_layers[3].state, 0);
    EXPECT_EQ(prim->m_layers[3].angle, 4);
}

TEST_F(CirclePillars, BubbleStreamTurnsFromTheTargetByOneNinetyFiveWrapped) {
    const struct {
        const char* where;
        float x, z;
        // The turn is the target's direction plus 195, brought back under 360, with east as 0 and
        // south as 90. South gives 90 + 195 = 285, west 180 + 195 - 360 = 15 and north 270 + 195 -
        // 360 = 105.
        int16_t turn;
    } targets[] = {{"north", 0, -50, 105}, {"east", 50, 0, 195}, {"south", 0, 50, 285}, {"west", -50, 0, 15}};
    for (const auto& t : targets) {
        SCOPED_TRACE(t.where);
        CQelEffect* effect = CircleBare(m_world, 2000);
        // The target has to be in place before the launch, since the turn is worked out there and
        // stored in the layers.
        effect->m_targetX = t.x;
        effect->m_targetZ = t.z;
        LaunchBubbleStream(*effect, "effect\\ring_white.tga", 1);
        const CEffectPrim* prim = effect->m_lastPrim;
        EXPECT_EQ(prim->m_motionCount, 13);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(prim->m_layers[k].turn, t.turn);
            // The four layers share one turn and differ in their start, at 0, -8, -16 and -24.
            EXPECT_EQ(prim->m_layers[k].counter, -8 * k);
            EXPECT_EQ(prim->m_layers[k].corners[3].x, 7);
        }
    }
}

TEST_F(CirclePillars, ThreeTorchPillarsStandAtTheirRotations) {
    CQelEffect* effect = CircleBare(m_world, 29999);
    // Each call adds one pillar on the same frame, and the rotation goes unchanged into the turn
    // of its first layer.
    for (int32_t rotation : {0, 120, 240}) LaunchAnimatedPillar(*effect, "", 1, rotation);
    ASSERT_EQ(effect->m_prims.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const CEffectPrim* prim = effect->m_prims[size_t(i)];
        EXPECT_EQ(prim->m_primId, 143);
        EXPECT_EQ(prim->m_motionCount, 13);
        EXPECT_EQ(prim->m_layers[0].turn, 120 * i);
        EXPECT_EQ(prim->m_layers[0].radius, 18);
        EXPECT_EQ(prim->m_layers[1].state, 0);
    }
}

TEST_F(CirclePillars, WaterPillarTakesSpeedAndTurnFromTheScriptValuesWithinBounds) {
    const struct {
        // Speed and turn are judged separately: a speed of 4 becomes 20 while the turn of 90
        // stays, and a turn of -1 or 361 becomes 45 while the speed of 12 stays. NaN compares
        // false with every number, so a check that only rejects values below or above the bounds
        // would let it through.
        float speed, turn;
        float layerSpeed;
        int16_t layerTurn;
    } cases[] = {{12, 90, 12, 90}, {4, 90, 20, 90}, {12, -1, 12, 45}, {12, 361, 12, 45}, {12, NAN, 12, 45}};
    for (const auto& c : cases) {
        CQelEffect* effect = m_world.Launch(838);
        // The script reads these values when it launches on frame 0, so they are set before the
        // first step.
        effect->m_scriptFloat = c.speed;
        effect->m_scriptFloat3 = c.turn;
        EXPECT_EQ(LaunchLog(effect, 2), "0:143");
        const PrimLayer& layer = effect->m_prims[0]->m_layers[0];
        EXPECT_EQ(layer.radius, c.layerSpeed) << c.turn;
        EXPECT_EQ(layer.turn, c.layerTurn) << c.turn;
        EXPECT_EQ(effect->m_prims[0]->m_motionCount, 51);
    }
}

TEST_F(CirclePillars, FireCircleRowsPassTheirKinds) {
    for (int32_t id : {840, 845, 903}) {
        CQelEffect* effect = m_world.Launch(id);
        EXPECT_EQ(LaunchLog(effect, 2), "0:149") << id;
        // The kind can be read back from the layer's angle: 840 passes 3 and 845 passes 8, their
        // id less 837, while 903 passes 10.
        EXPECT_EQ(effect->m_prims[0]->m_layers[0].angle, id == 903 ? 10 : id - 837) << id;
    }
}
