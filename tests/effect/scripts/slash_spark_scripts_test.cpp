// The slash, spark and sphere scripts: launch frames and counts, the orbiting spheres' count and
// spacing from the launch value, the wind blasts' shifts, the shower windows, the untextured energy
// bursts and the phase message of the element spheres.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "effect/framework/effect_values.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/slash_spark_scripts.h"
#include "math/matrix.h"
#include "script_run_fixture.h"

namespace {

using Step = std::function<void(CQelEffect&)>;

// Steps wraps a step that takes the effect into the parameterless callback RunSteps expects, so a
// row can call a launcher directly with arguments of its own choosing instead of going through the
// script of the id.
class SlashSparks : public script_run_testing::ScriptRun {
protected:
    Run Steps(CQelEffect* effect, int frames, const Step& step) {
        return RunSteps(effect, frames, [&] { step(*effect); });
    }
};

// Builds the expected log of a shower that launches primitive 59 on every fourth frame. Both ends
// count when last - first is a multiple of 4: Showers(0, 80) gives "0:59|4:59|...|80:59", 21
// entries.
std::string Showers(int first, int last) {
    std::string out;
    // The bar goes before each entry but the first, so the text has no trailing bar and can be
    // compared with the log as a whole.
    for (int f = first; f <= last; f += 4) out += (out.empty() ? "" : "|") + std::to_string(f) + ":59";
    return out;
}

}  // namespace

TEST_F(SlashSparks, EachScriptLaunchesOnItsFrames) {
    const struct Row {
        const char* name;
        int32_t id;
        int frames;
        Step step;
        // An entry is the frame, a colon and the primitive. "*20" means twenty launches on that
        // one frame, and "0-4" a run of consecutive frames with one launch on each.
        std::string launched;
    } rows[] = {
        {"276 lens flecks", 276, 3,
         [](CQelEffect& e) {
             // The step repeats its twenty calls on each of the three frames, yet the log expects
             // them on frame 0 alone, so the launcher itself has to hold back on the later frames.
             for (int i = 0; i < 20; ++i) LaunchLensFlecks(e, "effect\\lens2.tga", 2);
         },
         "0:44*20"},
        {"361 slashes", 361, 3, [](CQelEffect& e) { LaunchSonicSlashes(e, 0); }, "0:86"},
        {"264 thunder sparks", 264, 3,
         [](CQelEffect& e) {
             for (int i = 0; i < 5; ++i) LaunchThunderSparks(e);
         },
         "0:45*5"},
        {"409 slash fans", 409, 3,
         [](CQelEffect& e) {
             // The angles run 0, 45, ... 315, which makes eight calls and so "*8". 360 is left out
             // because it would repeat the first direction.
             for (int a = 0; a < 360; a += 45) LaunchPurpleSlashes(e, int16_t(a));
         },
         "0:92*8"},
        {"547 wind slashes", 547, 3, [](CQelEffect& e) { LaunchWindSlashes(e, "effect\\270wind.tga"); },
         "0:119"},
        {"624 wind blasts", 624, 10, [](CQelEffect& e) { LaunchWindBlasts(e, "effect\\270wind.tga"); },
         "0-4:126"},
        {"553 cross cuts", 553, 3,
         [](CQelEffect& e) {
             // Both kinds of cut are launched on the same frame and appear as one entry with a
             // count of 2.
             LaunchCrossCuts(e, "effect\\270wind.tga", 0);
             LaunchCrossCuts(e, "effect\\270wind.tga", 1);
         },
         "0:122*2"},
        {"621 swirls", 621, 3,
         [](CQelEffect& e) {
             // The last argument alternates between 0 and 1, so both values are covered and both
             // must give the same primitive.
             for (int i = 0; i < 50; ++i) LaunchWindSwirls(e, "effect\\270wind.tga", int8_t(i % 2));
         },
         "0:125*50"},
        {"310 thunder spray", 310, 3,
         [](CQelEffect& e) {
             for (int i = 0; i < 20; ++i) LaunchThunderSpray(e);
         },
         "0:59*20"},
        {"543 shower", 543, 130, [](CQelEffect& e) { LaunchSparkleShower(e, "effect\\white02.bmp", 1); },
         Showers(0, 80)},
        {"572 shower", 572, 130, [](CQelEffect& e) { LaunchSparkleShower(e, "effect\\white02.bmp", 3); },
         Showers(0, 80)},
    };
    // The shower rows run for 130 frames although their last launch is on frame 80, so a launch
    // after the window would lengthen the log and fail the row.
    for (const Row& row : rows) {
        CQelEffect* effect = m_world.Launch(row.id);
        EXPECT_EQ(Steps(effect, row.frames, row.step).launched, row.launched) << row.name;
    }
    // The rows of their own.
    const struct {
        int32_t id;
        std::string launched;
    } own[] = {{546, Showers(40, 120)}, {551, "0:120"}, {556, "0:59"}};
    // These ids run through their own scripts rather than a step. 546 has a shower as long as the
    // others but 40 frames later; 551 and 556 must launch once in the whole 130 frames.
    for (const auto& row : own)
        EXPECT_EQ(RunScript(m_world.Launch(row.id), 130).launched, row.launched) << row.id;
}

// The integer part of m_targetX is the count, capped at five spheres; zero, negative and NaN give
// none. For kind 0 the surplus goes into the marks: 7 is two over, so two spheres carry 20; 12 is
// seven over, so all five carry 20 and the first two go on to 21. Kind 3 shows the surplus in the
// speed instead, and with three spheres it spaces them 120 degrees apart where kind 0 keeps 72.
TEST_F(SlashSparks, OrbitingSpheresCountAndSpacingFollowTheLaunchValue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct Row {
        float count;
        int8_t kind;
        std::vector<float> angles;   // p[6] of each sphere
        std::vector<uint8_t> marks;  // d[0]
        std::vector<float> speeds;
    } rows[] = {
        {3, 3, {0, 120, 240}, {1, 1, 1}, {1, 1, 1}},
        {3, 0, {0, 72, 144}, {0, 0, 0}, {2, 2, 2}},
        {7, 0, {0, 72, 144, 216, 288}, {20, 20, 0, 0, 0}, {2, 2, 2, 2, 2}},
        {12, 0, {0, 72, 144, 216, 288}, {21, 21, 20, 20, 20}, {2, 2, 2, 2, 2}},
        {7, 3, {0, 72, 144, 216, 288}, {1, 1, 1, 1, 1}, {2, 2, 1, 1, 1}},
        {2, 1, {0, 72}, {0, 0}, {1.3f, 1.3f}},
        {9.9f, 0, {0, 72, 144, 216, 288}, {20, 20, 20, 20, 0}, {2, 2, 2, 2, 2}},
        {0, 0, {}, {}, {}},
        {-1, 0, {}, {}, {}},
        {nan, 0, {}, {}, {}},
    };
    for (const Row& row : rows) {
        CQelEffect* effect = m_world.Launch(228);
        effect->m_targetX = row.count;
        // Two frames are stepped, so the sizes expected below also require that the second one
        // adds no spheres.
        Steps(effect, 2, [&](CQelEffect& e) { LaunchOrbitingSpheres(e, row.kind); });
        // This has to be an ASSERT: the loop below indexes m_prims by the expected count and would
        // read past the end if fewer spheres had been launched.
        ASSERT_EQ(effect->m_prims.size(), row.angles.size()) << row.count;
        for (size_t i = 0; i < row.angles.size(); ++i) {
            const PrimLayer& layer = effect->m_prims[i]->m_layers[0];
            EXPECT_EQ(effect->m_prims[i]->m_primId, 32);
            EXPECT_FLOAT_EQ(layer.values[6], row.angles[i]) << row.count << " sphere " << i;
            EXPECT_EQ(layer.bytes[0], row.marks[i]) << row.count << " sphere " << i;
            EXPECT_FLOAT_EQ(layer.radius, row.speeds[i]) << row.count << " sphere " << i;
        }
    }
}

TEST_F(SlashSparks, ElementSpheresTakeTheirKindAndAPhaseByMessage) {
    CQelEffect* effect = m_world.Launch(737);
    effect->m_targetX = 2;
    // Draws answer consecutive numbers from here. Each sphere uses eight, so the first takes 0 to
    // 7 and the second 8 to 15.
    s_nextRand = 0;
    RunScript(effect, 1);
    ASSERT_EQ(effect->m_prims.size(), 2u);
    // Six angles (0 to 5), then the turn added to p[6] (6), then p[8] (7).
    const PrimLayer& second = effect->m_prims[1]->m_layers[0];
    // 72 is the spacing of the second sphere and 14 its seventh draw; the eighth draw, 15, goes to
    // p[8].
    EXPECT_FLOAT_EQ(second.values[6], 72 + 14);
    EXPECT_FLOAT_EQ(second.values[8], 15);
    EXPECT_EQ(second.bytes[0], 12);
    EXPECT_EQ(second.radius, 6);
    EXPECT_EQ(effect->m_prims[1]->m_textures.size(), 1u);

    // Message 143 carries the element id first and the phase second. The phase reaches the second
    // sphere while the first stays at 0.
    effect->SendMsg(nullptr, 143, 737, 4, 0, 0);
    EXPECT_EQ(effect->m_prims[1]->m_spawnState, 4);
    EXPECT_EQ(effect->m_prims[0]->m_spawnState, 0);
    // The same message with id 739 must leave the phase at 4 rather than set it to 9.
    effect->SendMsg(nullptr, 143, 739, 9, 0, 0);
    EXPECT_EQ(effect->m_prims[1]->m_spawnState, 4) << "an id outside the element spheres";
}

TEST_F(SlashSparks, WindBlastsShiftAfterTheFirstFrame) {
    m_world.owner.m_pos = {10, 0, 20};
    CQelEffect* effect = m_world.Launch(624);
    effect->m_targetX = 50;
    // Six frames are stepped but only frames 0 to 4 launch, so the five primitives stand in
    // m_prims in the order of their frames.
    Steps(effect, 6, [](CQelEffect& e) { LaunchWindBlasts(e, "effect\\270wind.tga"); });
    ASSERT_EQ(effect->m_prims.size(), 5u);
    // The x and z shift by launch frame: none on the first, then 5 to either side along x, then 5
    // to either side along z.
    const float shifts[5][2] = {{0, 0}, {5, 0}, {-5, 0}, {0, 5}, {0, -5}};
    for (size_t f = 0; f < 5; ++f) {
        const CEffectPrim* prim = effect->m_prims[f];
        // The target distance goes into the offset and stays out of the corners, which hold the
        // owner's position plus the shift: on frame 1 that is x 10 + 5 = 15 and z 20.
        EXPECT_EQ(prim->m_offset.x, 50);
        for (int k = 0; k < kPrimLayerCount; ++k) {
            EXPECT_EQ(prim->m_layers[k].corners[0].x, 10 + shifts[f][0]) << f;
            EXPECT_EQ(prim->m_layers[k].corners[0].z, 20 + shifts[f][1]) << f;
            // The layers start one count apart, layer 0 at -3 and layer 3 at 0.
            EXPECT_EQ(prim->m_layers[k].counter, k - 3);
            EXPECT_EQ(prim->m_layers[k].bytes[3], 1);
        }
    }
}

// The bursts have no texture list; stepping and drawing them reads no texture slot.
TEST_F(SlashSparks, EnergyBurstsDrawWithoutATexture) {
    CQelEffect* effect = m_world.Launch(551);
    RunScript(effect, 1);
    ASSERT_EQ(effect->m_prims.size(), 1u);
    CEffectPrim* burst = effect->m_prims[0];
    EXPECT_TRUE(burst->m_textures.empty());
    EXPECT_EQ(burst->m_motionCount, 0);
    EXPECT_EQ(burst->m_renderFlags, 1) << "the primitive's own blend";
    // The counter is global and may already have been raised, so only its change over this test is
    // compared.
    const int brokenBefore = g_primLimitsBroken;
    Matrix view = IdentityMatrix;
    for (int f = 0; f < 12; ++f) {
        // A false return would mean that the burst has ended, so the test stops there instead of
        // drawing it.
        ASSERT_TRUE(burst->OnProcess());
        burst->Render(view);
    }
    EXPECT_EQ(g_primLimitsBroken, brokenBefore);
    EXPECT_EQ(burst->m_layers[0].bytes[0], 0);
}
