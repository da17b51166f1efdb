// The spark, puff, meteor and shard launchers: their launch frames, the layers each kind uses, the
// frost shards' packed code, the thunder orbs' count and the rows that call them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/spark_puff_scripts.h"
#include "row_script.h"
#include "script_steps.h"

namespace {

using SparkPuffs = clip_scripts_testing::ScriptSteps;

// Launches an effect that adds no primitives of its own here, so a test can call a launcher on it
// directly, count m_prims from zero and take m_lastPrim as that launcher's result.
CQelEffect* SparkBare(testing_support::EffectWorld& world, int32_t duration = 300) {
    return world.Launch(1060, duration);
}

}  // namespace

TEST_F(SparkPuffs, SnowPuffsLaunchEveryEighthFrameUpToNinetySix) {
    CQelEffect* effect = SparkBare(m_world);
    std::vector<int32_t> frames;
    for (int32_t f = 0; f <= 120; ++f) {
        // The frame is set by hand and no world pass runs, so the launcher's own frame check is
        // all that decides whether a puff appears.
        effect->m_frame = f;
        const size_t before = effect->m_prims.size();
        LaunchSnowPuffs(*effect, "", 3);
        if (effect->m_prims.size() > before) frames.push_back(f);
    }
    // Both ends of the window count. 104, 112 and 120 are also multiples of eight but lie past it,
    // and the loop goes on to 120 to show that they launch nothing.
    EXPECT_EQ(frames, (std::vector<int32_t>{0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96}));
    for (const PrimLayer& layer : effect->m_prims[0]->m_layers) {
        EXPECT_EQ(layer.state, 1);
        EXPECT_EQ(layer.bytes[2], 13);
        // The puffs start within a circle of radius 40 in the x-z plane. The small margin absorbs
        // float rounding in the distance; the heights below need none.
        EXPECT_LE(std::hypot(layer.corners[0].x, layer.corners[0].z), 40 + 1e-3);
        EXPECT_LE(layer.corners[0].y, -6);
        EXPECT_GE(layer.corners[0].y, -36);
    }
}

// 331 and 332 are called from the mid-range ids' case code, 785 and 793 are rows of their own.
TEST_F(SparkPuffs, BurstPuffsPlayTheirWaveAndKindTwoUsesTwoLayers) {
    const struct {
        int32_t id;
        std::vector<std::string> waves;
        float waveHeight;
        bool wide;
        uint8_t scheme;
    } rows[] = {
        {331, {"_heal_effect.wav"}, -40, false, 11},
        {332, {"effect\\무렌.wav"}, -80, false, 1},
        {785, {}, 0, true, 11},
        {793, {}, 0, false, 18},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        s_heard.clear();
        CQelEffect* effect = m_world.Launch(row.id);
        std::vector<int32_t> frames;
        // The effect's own frame is the loop counter, since the row script is called outside a
        // world pass and nothing else advances it.
        for (effect->m_frame = 0; effect->m_frame < 30; ++effect->m_frame) {
            const size_t before = effect->m_prims.size();
            EXPECT_TRUE(RunRowScript(*effect));
            if (effect->m_prims.size() > before) frames.push_back(effect->m_frame);
        }
        EXPECT_EQ(frames, (std::vector<int32_t>{0, 4, 8, 12, 16, 20}));
        // This picks out 785 and 793, which must resolve to the same script as 331.
        if (row.id > 373) {
            EXPECT_EQ(ScriptOfId(row.id), ScriptOfId(331));
        }
        // The list covers all 30 frames and six launches, so a row with a wave must sound it once
        // and not with each launch.
        EXPECT_EQ(Heard(), row.waves);
        if (!s_heard.empty()) {
            EXPECT_EQ(s_heard[0].at.y, row.waveHeight);
        }
        for (const CEffectPrim* prim : effect->m_prims) {
            for (int k = 0; k < 4; ++k) {
                const PrimLayer& layer = prim->m_layers[k];
                // The wide row switches layers 2 and 3 off and lets the other two start up to 9
                // from the centre along x instead of 3.
                EXPECT_EQ(layer.state, row.wide && k >= 2 ? 0 : 1);
                EXPECT_LE(std::fabs(layer.corners[0].x), row.wide ? 9 : 3);
                EXPECT_EQ(layer.corners[0].y, -6);
                EXPECT_EQ(layer.bytes[2], row.scheme);
            }
        }
    }
}

TEST_F(SparkPuffs, FrostShardsUnpackTheirCodeAndTurnTheirShards) {
    // The code is rounded to a whole number and its last six decimal digits are split into three
    // pairs. 123456 gives 12, 34, 56; the leading 99 of 99123456 is dropped; 705.6 becomes 706,
    // read as 00 07 06. Truncating would have given 5 in the last place. NaN gives three zeros.
    const struct {
        float code;
        uint8_t bytes[3];
    } codes[] = {{123456, {12, 34, 56}}, {99123456.4f, {12, 34, 56}}, {705.6f, {0, 7, 6}}, {NAN, {0, 0, 0}}};
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        CQelEffect* effect = SparkBare(m_world, 99999999);
        effect->m_scriptFloat = 4;  // raised to the least size, 10
        effect->m_scriptFloat3 = 90;
        effect->m_scriptFloat4 = c.code;
        LaunchFrostShards(*effect, 0, 0);
        EXPECT_EQ(effect->m_scriptFloat, 10);
        const CEffectPrim* prim = effect->m_lastPrim;
        for (const PrimLayer& layer : prim->m_layers) {
            EXPECT_EQ(layer.bytes[10], c.bytes[0]);
            EXPECT_EQ(layer.bytes[11], c.bytes[1]);
            EXPECT_EQ(layer.bytes[12], c.bytes[2]);
            EXPECT_EQ(layer.angle2, 90);
            EXPECT_EQ(layer.angle3, 10);
            EXPECT_EQ(layer.bytes[0], 2);
            // Turned a quarter: a shard's offset across (x from -22 to 22) lies along z.
            for (const Vector3d& shard : layer.corners) {
                // The margin absorbs the rounding of the rotation, whose cosine at 90 degrees is
                // not exactly zero in floating point.
                EXPECT_LE(std::fabs(shard.x), 5 + 1e-3);
                EXPECT_LE(std::fabs(shard.z), 22 + 1e-3);
            }
        }
    }
}

TEST_F(SparkPuffs, RingSparksOfKindTenMayShowAtOnceOthersWaitFiftyFrames) {
    const struct {
        int8_t kind;
        int32_t earliest, latest;
        int16_t alpha;
        float size0;
    } kinds[] = {{10, 0, 99, 150, 120}, {3, 60, 99, 150, 120}, {11, 60, 99, 50, 60}, {12, 50, 99, 130, 30}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(int(k.kind));
        // Both start outside the range of delays a spark can have, so the first layer seen
        // replaces them.
        int32_t first = 1000, last = -1;
        // Six starting points, from 0 to 35 * 97 = 3395, spread the draws so that the bounds are
        // tried on more than one run of numbers.
        for (int draw = 0; draw < 40; draw += 7) {
            s_nextRand = draw * 97;
            CQelEffect* effect = SparkBare(m_world);
            LaunchRingSparks(*effect, "effect\\ring_red.tga", k.kind);
            for (const PrimLayer& layer : effect->m_lastPrim->m_layers) {
                first = std::min(first, layer.counter);
                last = std::max(last, layer.counter);
            }
            EXPECT_EQ(effect->m_lastPrim->m_layers[0].alpha, k.alpha);
            EXPECT_EQ(effect->m_lastPrim->m_layers[0].size, k.size0);
        }
        EXPECT_GE(first, k.earliest);
        EXPECT_LE(last, k.latest);
        // The lower bound of 0 would also hold if kind 10 waited like the others, so at least one
        // sampled spark has to start before frame 50.
        if (k.kind == 10) {
            EXPECT_LT(first, 50);
        }
    }
    s_nextRand = 99;  // the first draw sizes, the second (100) starts the first spark at once
    CQelEffect* effect = SparkBare(m_world);
    LaunchRingSparks(*effect, "effect\\ring_red.tga", 10);
    EXPECT_EQ(effect->m_lastPrim->m_layers[0].counter, 0);
}

TEST_F(SparkPuffs, HomingRingSparksFlyTowardsTheTargetPoint) {
    CQelEffect* effect = SparkBare(m_world);
    m_world.owner.m_pos = Vector3d{5, -2, 7};
    effect->m_targetX = 25;
    effect->m_launchParam = -12;
    effect->m_targetZ = -3;
    LaunchHomingRingSparks(*effect, "effect\\ring_red.tga", 10);
    for (const PrimLayer& layer : effect->m_lastPrim->m_layers) {
        // corners[3] holds the way from the owner to the target, with m_launchParam as the
        // target's y: 25 - 5 = 20, -12 - (-2) = -10 and -3 - 7 = -10.
        EXPECT_EQ(layer.corners[3].x, 20);
        EXPECT_EQ(layer.corners[3].y, -10);
        EXPECT_EQ(layer.corners[3].z, -10);
    }
}

TEST_F(SparkPuffs, ThunderOrbsCountFromTheTargetXAndSpreadEvenly) {
    const struct {
        float count;
        size_t orbs;
    } cases[] = {{0, 0}, {0.9f, 0}, {-3, 0}, {NAN, 0}, {2.5f, 2}, {7, 5}, {1e30f, 5}};
    // The count is cut to its integer part and capped at five, so 0.9 gives none and 2.5 gives
    // two. 1e30 does not fit an int, so the cap must come before the conversion; NaN and negative
    // counts give none.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        CQelEffect* effect = m_world.Launch(833);
        effect->m_targetX = c.count;
        EXPECT_EQ(LaunchLog(effect, 2), c.orbs ? "0:145*" + std::to_string(c.orbs) : "");
        // The spacing divides by the count as given, before cutting and capping. With 2.5 the
        // second orb stands at 360 / 2.5 = 144 degrees; with 7 the step is about 51.4 although
        // only five orbs exist. A count without orbs never reaches this division.
        for (size_t i = 0; i < effect->m_prims.size(); ++i)
            EXPECT_FLOAT_EQ(effect->m_prims[i]->m_layers[0].values[6], float(i) * 360 / c.count);
    }
}

TEST_F(SparkPuffs, MeteorsFallOnTheTargetPointEveryTwentyFiveFrames) {
    CQelEffect* effect = SparkBare(m_world, 600);
    effect->m_targetX = 30;
    effect->m_launchParam = -4;
    effect->m_targetZ = 40;
    std::vector<int32_t> frames;
    // Frame 100 is the next multiple of 25 and is included to show that no fifth meteor comes.
    for (int32_t f = 0; f <= 100; ++f) {
        effect->m_frame = f;
        const size_t before = effect->m_prims.size();
        LaunchMeteorVolley(*effect, 4);
        if (effect->m_prims.size() > before) frames.push_back(f);
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{0, 25, 50, 75}));
    // The first two waves are heard once for the whole volley, while the third kind is heard four
    // times, as many as there are launches.
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"effect\\vizrel_meteo.wav", "effect\\fowler_boomsnare.wav",
                                        "effect\\hx_quadcyclone.wav", "effect\\hx_quadcyclone.wav",
                                        "effect\\hx_quadcyclone.wav", "effect\\hx_quadcyclone.wav"}));
    const CEffectPrim* meteor = effect->m_prims[0];
    EXPECT_EQ(meteor->m_motionCount, 8);
    const PrimLayer& layer = meteor->m_layers[0];
    EXPECT_EQ(layer.corners[0].x, 30);
    // The meteor starts straight over the target point, 35 less than its y of -4, as y falls with
    // height.
    EXPECT_EQ(layer.corners[0].y, -39);
    EXPECT_EQ(layer.corners[0].z, 40);
    EXPECT_EQ(layer.radius, 30);
    EXPECT_EQ(layer.bytes[4], 4);
    // Layer 0 is the one in use; the next layer stays switched off.
    EXPECT_EQ(meteor->m_layers[1].state, 0);
}

TEST_F(SparkPuffs, RowsOfSingleLaunchersLaunchOnTheirFrames) {
    const struct {
        int32_t id;
        int frames;
        const char* launches;
    } rows[] = {
        {811, 3, "0:141"},
        {849, 3, "0:151"},
        {857, 31, "0:157 10:157 20:157 30:157"},
    };
    // 857 launches on every tenth frame. Its 31 frames are 0 to 30, just enough to include the
    // fourth launch.
    for (const auto& row : rows) {
        CQelEffect* effect = m_world.Launch(row.id);
        EXPECT_EQ(LaunchLog(effect, row.frames), row.launches) << row.id;
    }
}

TEST_F(SparkPuffs, StreaksHeadForTheTargetAndTheLineStormPicksItsTexture) {
    CQelEffect* effect = SparkBare(m_world);
    effect->m_targetX = 0;
    effect->m_targetZ = 60;
    LaunchThrowStreaks(*effect, 10, "effect\\throw.bmp");
    // The pointer is kept now because the next launch makes m_lastPrim point at the storm.
    const CEffectPrim* thrown = effect->m_lastPrim;
    EXPECT_EQ(thrown->m_renderFlags, 0x201);
    LaunchLineStorm(*effect, 1);
    const CEffectPrim* storm = effect->m_lastPrim;
    EXPECT_EQ(storm->m_renderFlags, 5);
    for (int k = 0; k < 4; ++k) {
        // The target lies straight along z from the owner, at x 0 and z 60, which makes the
        // heading 90.
        EXPECT_EQ(thrown->m_layers[k].angle3, 90);
        // The two launchers differ in sign here: the streaks have -15 or less, the storm 15 or
        // more.
        EXPECT_LE(thrown->m_layers[k].values[0], -15);
        EXPECT_GE(storm->m_layers[k].values[0], 15);
        EXPECT_GE(thrown->m_layers[k].bytes[0], 10);
        EXPECT_GE(storm->m_layers[k].bytes[0], 30);
    }
}

TEST_F(SparkPuffs, SparkFanOpensBesideTheOwnersHeadingAndTheStarSpansFortyFive) {
    m_world.owner.m_angle = 30;
    CQelEffect* effect = SparkBare(m_world);
    LaunchSparkFan(*effect, 0, 1);
    // The alpha falls from layer to layer, so the first is by far the most opaque.
    const int16_t alphas[4] = {250, 110, 80, 50};
    for (int k = 0; k < 4; ++k) {
        const PrimLayer& layer = effect->m_lastPrim->m_layers[k];
        EXPECT_EQ(layer.angle3, 300);  // 30 - 90, made positive
        EXPECT_EQ(layer.alpha, alphas[k]);
        EXPECT_EQ(layer.angle, 1);
        EXPECT_EQ(layer.corners[0].y, -10);
        EXPECT_EQ(layer.corners[1].y, 20);
    }
    LaunchSparkStar(*effect, "effect\\white01.bmp", 0);
    // m_lastPrim is read again because it pointed at the fan until the star was launched.
    const CEffectPrim* star = effect->m_lastPrim;
    EXPECT_EQ(star->m_primId, 136);
    EXPECT_EQ(star->m_layers[0].angle2, 45);
    EXPECT_EQ(star->m_layers[0].state, 1);
    EXPECT_EQ(star->m_layers[1].state, 0);
}
