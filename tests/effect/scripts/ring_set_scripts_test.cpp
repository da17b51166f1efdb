// The ring-set scripts: what each launches on which frames and the sounds it plays, the hold values
// its rings keep, the sparkle bursts of the heal scripts, the shrinking ring pairs and the endless
// aura starting over.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/ring_set_scripts.h"
#include "row_script.h"
#include "script_run_fixture.h"

namespace {

using Step = std::function<void(CQelEffect&)>;

class RingSets : public script_run_testing::ScriptRun {
protected:
    // RunSteps takes a callback without arguments, so this wraps a step that wants the effect.
    // Step and effect pointer are captured by reference, which is enough while the run happens
    // inside this call.
    Run Steps(CQelEffect* effect, int frames, const Step& step) {
        return RunSteps(effect, frames, [&] { step(*effect); });
    }
};

// This builds the expected list for a cue that repeats, with the last frame included: 0 to 196 in
// steps of 14 gives fifteen entries, from @0 to @196. The step must be above zero or the loop
// would not end.
std::vector<std::string> Every(const char* name, int first, int last, int step) {
    std::vector<std::string> out;
    for (int f = first; f <= last; f += step) out.push_back(std::string(name) + "@" + std::to_string(f));
    return out;
}

}  // namespace

// Draws answer 0, 1, 2, ... from the start of each row.
TEST_F(RingSets, EachScriptLaunchesOnItsFramesAndPlaysItsCues) {
    const std::string heal = "_heal_effect.wav";
    // Each step calls a launcher directly, so what is compared is the launcher's own work and not
    // the script found through the id. The name only labels a failure.
    const struct Row {
        const char* name;
        int32_t id;
        int frames;
        Step step;
        // Neighbouring frames with the same launches are written as a range, and several ids on
        // one frame stand in launch order after a comma. In the 325 row primitive 59 comes on
        // every sixth frame from 6 to 48 and on every ninth from 2 to 47; where the two meet as
        // neighbours, as on 11 and 12, they merge into 11-12:59.
        std::string launched;
        std::vector<std::string> heard;
    } rows[] = {
        {"313 heal rings",
         313,
         60,
         [](CQelEffect& e) { LaunchHealRings(e, "effect\\ring_white.tga", 0); },
         "0:60|6:59|12:59|18:59|24:59|30:59|36:59|42:59|48:59",
         {heal + "@0"}},
        {"325 heal rings and their second set",
         325,
         60,
         [](CQelEffect& e) { LaunchHealRings(e, "effect\\ring_white.tga", 1); },
         "0-1:60|2:59|6:59|11-12:59|18:59|20:59|24:59|29-30:59|36:59|38:59|42:59|47-48:59",
         {heal + "@0"}},
        {"253 small silent rings",
         253,
         60,
         [](CQelEffect& e) { LaunchHealRings(e, "effect\\ring_blue.tga", 2); },
         "0:60",
         {}},
        {"312 heal column",
         312,
         60,
         [](CQelEffect& e) { LaunchHealColumn(e, "effect\\alpha_down.tga", 0); },
         "0:60|6:59|12:59|18:59|24:59|30:59|36:59|42:59|48:59",
         {heal + "@0"}},
        {"320 short heal column",
         320,
         60,
         [](CQelEffect& e) { LaunchHealColumn(e, "effect\\alpha_down.tga", 1); },
         "0:60|6:59|12:59|18:59|24:59",
         {heal + "@0"}},
        {"314 purple rings",
         314,
         5,
         [](CQelEffect& e) { LaunchPurpleRings(e, "effect\\ring_purple.tga"); },
         "0:60",
         {"effect\\EF_Teleportation.wav@0"}},
        {"316 portal ripples", 316, 200, [](CQelEffect& e) { LaunchPortalRipples(e); }, "0:63",
         Every("effect\\EF_ReadyPortal.wav", 0, 196, 14)},
        {"317 warp", 317, 5, [](CQelEffect& e) { LaunchWarpRings(e, 0); }, "0:60|1:63|2:62", {}},
        {"561 violet burst", 561, 5, [](CQelEffect& e) { LaunchVioletBurstRings(e, 0); }, "0:60|2:62", {}},
        {"344 portal rings",
         344,
         5,
         [](CQelEffect& e) { LaunchPortalRings(e); },
         "0:60",
         {"effect\\EF_Portal.wav@0"}},
        {"321 endless aura",
         321,
         31,
         [](CQelEffect& e) { LaunchEndlessRingAura(e, "effect\\ring_blue.tga"); },
         "0:12,7|1-2:65|10:7|20:7|30:7",
         {}},
        {"487 black pulse",
         487,
         5,
         [](CQelEffect& e) { LaunchBlackRingPulse(e, "effect\\ring_black.tga"); },
         "1-2:107",
         {}},
        {"336 guard shield",
         336,
         5,
         [](CQelEffect& e) { LaunchGuardShield(e, "effect\\guardK.tga", 0); },
         "0:61",
         {"effect\\bulwa_guard.wav@0"}},
        {"496 blessing shield",
         496,
         5,
         [](CQelEffect& e) { LaunchBlessingShield(e, "effect\\a01.bmp"); },
         "0:61",
         {"effect\\anvil_surge_strength_sword_bic.wav@0"}},
        {"883 glass-wall waves",
         883,
         101,
         [](CQelEffect& e) {
             // The ripples are called first, which is why frame 0 reads 63,60 and not 60,63. The
             // run has 101 frames so that it takes in the second ripple on frame 100.
             LaunchPeriodicRipples(e);
             LaunchGlassWallWaves(e, "effect\\alpha_down.tga", 1);
         },
         "0:63,60|30:60|100:63",
         {"effect\\EF_GlassWall.wav@30"}},
        {"339 shrinking rings",
         339,
         100,
         [](CQelEffect& e) { LaunchShrinkingRings(e, "effect\\ring_yellow.tga"); },
         "27:73|30:73|33:73|36:73|39:73|42:73|45:73|48:73|51:73|54:73",
         {"shellbak_attack.wav@20", "effect\\EF_MightyBurst.wav@30"}},
    };
    for (const Row& row : rows) {
        s_nextRand = 0;
        CQelEffect* effect = m_world.Launch(row.id);
        const Run run = Steps(effect, row.frames, row.step);
        EXPECT_EQ(run.launched, row.launched) << row.name;
        // The lists are compared whole, so an empty one requires the script to stay silent, and a
        // cue on a wrong frame fails as much as a missing one.
        EXPECT_EQ(run.heard, row.heard) << row.name;
    }
}

TEST_F(RingSets, RowsOfTheirOwnEndWithTheirLauncher) {
    // Unlike the table above, these ids go through their row's script, so this also tests that
    // each id is tied to the right launcher and arguments. The 754 run has 61 frames to include
    // its launch on frame 60.
    const struct {
        int32_t id;
        int frames;
        std::string launched;
    } rows[] = {
        {315, 3, "0:60"},      {754, 61, "0:63,60|30:60|60:60"},
        {487, 3, "1-2:107"},   {561, 3, "0:60|2:62"},
        {562, 3, "0:60|2:62"}, {675, 2, "0:61"},
        {1032, 2, "0:61"},
    };
    for (const auto& row : rows) {
        CQelEffect* effect = m_world.Launch(row.id);
        EXPECT_EQ(RunScript(effect, row.frames).launched, row.launched) << row.id;
    }
    // The glass walls answer false on the frame that reaches their duration.
    for (const int32_t id : {315, 754}) {
        CQelEffect* effect = m_world.Launch(id, 40);
        const EffectScript script = ScriptOf(id);
        // Setting the frame by hand tests both sides of the 40 given to Launch without running the
        // frames between: 39 still answers true, 40 answers false.
        effect->m_frame = 39;
        EXPECT_TRUE(script(*effect, RowOf(*effect))) << id;
        effect->m_frame = 40;
        EXPECT_FALSE(script(*effect, RowOf(*effect))) << id;
    }
    CQelEffect* shield = m_world.Launch(1032);
    RunScript(shield, 1);
    // The launch text of 1032 is the same as that of 675, so a value inside the layer is checked
    // as well.
    EXPECT_EQ(shield->m_prims[0]->m_layers[0].bytes[0], 3);
}

// Each launcher is called once on a chosen frame, and the angle field of every layer, where the
// hold value is kept, is compared together with the layer's on or off state.
TEST_F(RingSets, HoldValuesAreKeptAsGiven) {
    const struct Row {
        const char* name;
        int frame;
        Step step;
        // A layer that is off can still carry a hold value: the fourth layer of 316 has 1 here and
        // state 0.
        std::vector<int16_t> holds;  // layers 0 to 3 of the primitive launched on the frame
        std::vector<uint8_t> on;
    } rows[] = {
        {"312", 0, [](CQelEffect& e) { LaunchHealColumn(e, "t", 0); }, {60, 60, 0, 0}, {1, 1, 0, 0}},
        {"320", 0, [](CQelEffect& e) { LaunchHealColumn(e, "t", 1); }, {30, 30, 0, 0}, {1, 1, 0, 0}},
        {"313", 0, [](CQelEffect& e) { LaunchHealRings(e, "t", 0); }, {60, 60, 60, 60}, {1, 1, 1, 1}},
        {"325 second set",
         1,
         [](CQelEffect& e) { LaunchHealRings(e, "t", 1); },
         {40, 40, 30, 30},
         {1, 1, 1, 1}},
        {"314", 0, [](CQelEffect& e) { LaunchPurpleRings(e, "t"); }, {58, 60, 60, 60}, {1, 1, 1, 1}},
        {"316", 0, [](CQelEffect& e) { LaunchPortalRipples(e); }, {100, 100, 100, 1}, {1, 1, 1, 0}},
        {"317 rings", 0, [](CQelEffect& e) { LaunchWarpRings(e, 0); }, {1400, 1400, 1400, 0}, {1, 1, 1, 0}},
        {"341 ripples", 1, [](CQelEffect& e) { LaunchWarpRings(e, 3); }, {3111, 3111, 3111, 0}, {1, 1, 1, 0}},
        {"561", 0, [](CQelEffect& e) { LaunchVioletBurstRings(e, 0); }, {1400, 1400, 1400, 0}, {1, 1, 1, 0}},
        {"562", 0, [](CQelEffect& e) { LaunchVioletBurstRings(e, 1); }, {-1, -1, -1, 0}, {1, 1, 1, 0}},
        {"562 arcs", 2, [](CQelEffect& e) { LaunchVioletBurstRings(e, 1); }, {3, 3, 3, 3}, {1, 1, 1, 1}},
        {"315", 0, [](CQelEffect& e) { LaunchGlassWallRings(e, "t"); }, {5500, 3080, 3080, 0}, {1, 1, 1, 0}},
        {"754",
         60,
         [](CQelEffect& e) { LaunchGlassWallWaves(e, "t", 0); },
         {3080, 3080, 3080, 0},
         {1, 1, 1, 0}},
        {"344", 0, [](CQelEffect& e) { LaunchPortalRings(e); }, {1400, 1400, 1400, 1400}, {1, 1, 1, 1}},
    };
    for (const Row& row : rows) {
        // One id with a long life serves all rows, because the launchers are called directly and
        // their arguments carry the differences.
        CQelEffect* effect = m_world.Launch(1060, 9999);
        // The frame has to be one on which the launcher fires. Going straight to it also leaves
        // out the earlier launches: the 562 arcs come on frame 2, and the rings of frame 0 are
        // never made.
        effect->m_frame = row.frame;
        row.step(*effect);
        ASSERT_FALSE(effect->m_prims.empty()) << row.name;
        // The last primitive is taken so that a frame with more than one launch would still be
        // judged by its final one.
        const CEffectPrim* prim = effect->m_prims.back();
        for (int k = 0; k < kPrimLayerCount; ++k) {
            EXPECT_EQ(prim->m_layers[k].angle, row.holds[size_t(k)]) << row.name << " layer " << k;
            EXPECT_EQ(prim->m_layers[k].state, row.on[size_t(k)]) << row.name << " layer " << k;
        }
    }
}

TEST_F(RingSets, ShrinkingRingPairsNarrowAndTurnWithTheirFrame) {
    CQelEffect* effect = m_world.Launch(339);
    // The leftover 7 would make the list below start at 8 if the script did not reset its counter.
    effect->m_scriptInt1 = 7;  // frame 0 starts the count afresh
    std::vector<int32_t> counted;
    Steps(effect, 100, [&](CQelEffect& e) {
        const size_t before = e.m_prims.size();
        LaunchShrinkingRings(e, "effect\\ring_yellow.tga");
        // The counter is read right after a launch, so the first pair must already see 1.
        if (e.m_prims.size() > before) counted.push_back(e.m_scriptInt1);
    });
    EXPECT_EQ(counted, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_EQ(effect->m_prims.size(), 10u);
    for (size_t i = 0; i < effect->m_prims.size(); ++i) {
        // The launches fall on frames 27, 30 and so on to 54, so g is the launch frame less 25: it
        // runs 2, 5, 8 up to 29. The layer values below all follow from it.
        const float g = float(2 + 3 * i);
        const CEffectPrim* prim = effect->m_prims[i];
        EXPECT_EQ(prim->m_scale, 5);
        for (int j = 0; j < 2; ++j) {
            const PrimLayer& layer = prim->m_layers[j];
            // For the first pair g is 2, which gives size 20 - 1.4 = 18.6 and, on the next line,
            // radius 5 + 0.4 = 5.4. Later pairs are lower in size and larger in radius.
            EXPECT_FLOAT_EQ(layer.size, 20 - 0.7f * g) << i;
            EXPECT_FLOAT_EQ(layer.radius, 5 + 0.2f * g) << i;
            // The second ring of a pair is always 8 narrower than the first: 66 and 58 at g = 2,
            // down to 12 and 4 at g = 29.
            EXPECT_EQ(layer.angle3, int16_t(2 * (35 - 4 * j - int(g)))) << i;
            // The turn grows by 18 from pair to pair, and the second ring stands 9 ahead: 12 and
            // 21 for the first pair.
            EXPECT_EQ(layer.turn, int16_t(6 * int(g) + 9 * j)) << i;
            // The angle field holds the ring's number within its pair, 0 or 1.
            EXPECT_EQ(layer.angle, j);
        }
        EXPECT_EQ(prim->m_layers[2].state, 0);
    }
}

TEST_F(RingSets, SparklesRiseFromASquareAroundTheEffect) {
    // The owner stands away from the origin so that the sparkle corners show whether they are
    // offset from the effect's place.
    m_world.owner.m_pos = {100, -5, 200};
    CQelEffect* effect = m_world.Launch(325);
    // Frame 2 carries only a sparkle burst in the 325 row, so the one primitive is the burst and
    // no ring has drawn numbers before it.
    effect->m_frame = 2;
    s_nextRand = 0;
    LaunchHealRings(*effect, "effect\\ring_white.tga", 1);
    ASSERT_EQ(effect->m_prims.size(), 1u);
    const CEffectPrim* burst = effect->m_prims[0];
    EXPECT_EQ(burst->m_primId, 59);
    EXPECT_EQ(burst->m_textures.size(), 2u);
    EXPECT_EQ(burst->m_scale, 0);
    EXPECT_EQ(burst->m_pos.x, 100);
    // Layer k draws speed, x, z and rise from 4k on.
    for (int k = 0; k < kPrimLayerCount; ++k) {
        const PrimLayer& layer = burst->m_layers[k];
        // Four draws per layer make layer 3 start at 12. Its speed is 2.4 + 0.1 * 2 = 2.6, its x
        // is 100 + 13 % 13 - 6 = 94, its z is 200 + 14 % 13 - 6 = 195 and its rise is 0.4 + 0.15 =
        // 0.55. Taking the draws in another order would change all of these.
        const int r = 4 * k;
        EXPECT_FLOAT_EQ(layer.radius, 2.4f + 0.1f * float(r % 10)) << k;
        // The remainder of 13 less 6 gives whole offsets from -6 to 6, so the square is centred on
        // the effect.
        EXPECT_EQ(layer.corners[0].x, 100 + float((r + 1) % 13 - 6)) << k;
        EXPECT_EQ(layer.corners[0].z, 200 + float((r + 2) % 13 - 6)) << k;
        EXPECT_EQ(layer.corners[0].y, -5) << k;
        EXPECT_FLOAT_EQ(layer.values[2], 0.4f + 0.01f * float((r + 3) % 40)) << k;
        EXPECT_EQ(layer.bytes[1], 1);
        EXPECT_EQ(layer.bytes[2], 11);
    }
}

TEST_F(RingSets, PortalCuesFollowTheOwnerAndTheRingsStandBelow) {
    CQelEffect* effect = m_world.Launch(316);
    // The owner moves after the launch, so the first cue's x of 30 shows that the place is taken
    // when the sound plays.
    m_world.owner.m_pos = {30, 0, 40};
    // Frames 0 to 13 hold just the first cue; the next is due on frame 14, which is run alone
    // after the owner has moved again.
    Steps(effect, 14, [](CQelEffect& e) { LaunchPortalRipples(e); });
    m_world.owner.m_pos = {50, 0, 60};
    effect->m_frame = 14;
    LaunchPortalRipples(*effect);
    ASSERT_EQ(s_heard.size(), 2u);
    EXPECT_EQ(s_heard[0].at.x, 30);
    EXPECT_EQ(s_heard[1].at.z, 60);

    // The earlier cues are dropped so that the portal's sound is the first entry.
    s_heard.clear();
    CQelEffect* portal = m_world.Launch(344);
    LaunchPortalRings(*portal);
    ASSERT_EQ(s_heard.size(), 1u);
    // The owner's y is 0 here, so the whole -150 is the script's own offset.
    EXPECT_EQ(s_heard[0].at.y, -150);
}

TEST_F(RingSets, EndlessAuraStartsOverAndItsParticleCircles) {
    CQelEffect* effect = m_world.Launch(321);
    // This is the frame on which the aura starts over. The script must set the frame to 0 and do
    // frame 0's work in the same call, which gives the disc and one particle.
    effect->m_frame = 99999998;
    s_nextRand = 0;
    LaunchEndlessRingAura(*effect, "effect\\ring_blue.tga");
    EXPECT_EQ(effect->m_frame, 0);
    EXPECT_EQ(effect->m_duration, 99999999);
    ASSERT_EQ(effect->m_prims.size(), 2u);
    const CEffectPrim* disc = effect->m_prims[0];
    EXPECT_EQ(disc->m_primId, 12);
    EXPECT_EQ(disc->m_duration, 99999999);
    EXPECT_FLOAT_EQ(disc->m_alphaSpeed, 12.8f);
    // The fade begins ten frames before the end of the disc's life of 99999999.
    EXPECT_EQ(disc->m_fadeOutFrame, 99999989);
    // Draws 0 (distance), 1 (heading), 2 (even: one way), 3 (speed), 4 (spare).
    const CEffectPrim* particle = effect->m_prims[1];
    EXPECT_EQ(particle->m_primId, 7);
    EXPECT_FLOAT_EQ(particle->m_radius, 4.5f);
    EXPECT_EQ(particle->m_angleY, 1);
    // Draw 3 is taken off the top speed: 2.5 - 0.1 * 3 = 2.2.
    EXPECT_FLOAT_EQ(particle->m_angleYSpeed, 2.2f);
    EXPECT_EQ(particle->m_fadeOutFrame, 47);
    EXPECT_FLOAT_EQ(particle->m_scale, 0.7f);
    // The spare draw counts too: leaving it out would shift the numbers that later launches take
    // from the sequence.
    EXPECT_EQ(s_nextRand, 5);
    // An odd parity draw (151) turns it the other way; 149 / 100 is 1 in whole numbers.
    s_nextRand = 149;
    // Frame 10 launches only a particle, so the last primitive is the one the new draws made.
    effect->m_frame = 10;
    LaunchEndlessRingAura(*effect, "effect\\ring_blue.tga");
    // The whole-number quotient 1 adds 0.75 to the 4.5 that draw 0 gave above.
    EXPECT_FLOAT_EQ(effect->m_prims.back()->m_radius, 5.25f);
    // The draws are now 149, 150, 151 and 152. The remainder of 152 by 11 is 9, so the speed is
    // 0.9 - 2.5 = -1.6, the same formula as for an even draw with its sign turned.
    EXPECT_FLOAT_EQ(effect->m_prims.back()->m_angleYSpeed, 0.1f * float(152 % 11) - 2.5f);
}
