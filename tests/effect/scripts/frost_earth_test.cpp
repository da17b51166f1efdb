// The frost, earth, wall and storm scripts: launch frames and sounds, the frost trail's heads and its
// end, the spike bursts' shake, the walls' lasting life and the mist's own length.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "script_run_fixture.h"

using FrostEarth = script_run_testing::ScriptRun;

// In the launch log, "0:9*8" means eight prims of id 9 on frame 0, a range such as "0-2:9" means
// one on each of those frames, and an empty string means no launch. The reduced rows show that the
// trail ids 27 and 801 then lay nothing.
TEST_F(FrostEarth, EachScriptLaunchesAndPlaysOnItsFrames) {
    struct Case {
        int32_t id;
        bool reduced;
        int frames;
        const char* launched;
        std::vector<std::string> heard;
    } cases[] = {
        {27, false, 3, "0-2:9", {}},
        {27, true, 3, "", {}},
        {801, true, 3, "", {}},
        {28, false, 3, "0:9*8", {"effect\\EF_RimeLancer2.wav@0"}},
        {79, false, 3, "0:9*7", {"effect\\vizrel_earthspike.wav@0"}},
        {619, false, 3, "0:9*7", {"effect\\EF_SleetDart1.wav@0"}},
        {74, false, 3, "0:9*3", {"effect\\vizrel_icewall.wav@0"}},
        {732, false, 3, "0:9*3", {"effect\\vizrel_icewall.wav@0"}},
        {73, false, 10, "0:13,12|5:13", {}},
        {71, false, 200, "0:7|130:7", {}},
        {50, false, 5, "0:0", {}},
        {622, false, 5, "0:5", {"effect\\EF_StormCrash.wav@0"}},
    };
    for (const Case& c : cases) {
        // Every case starts the draws from the same point, so no result depends on how many draws
        // the case before it used.
        s_nextRand = 0;
        SetReduced(c.reduced);
        CQelEffect* effect = m_world.Launch(c.id, 300);
        // The trail needs somewhere to go: with heads at 5, 7 and 9 it is still well short of 40
        // after three frames, so id 27 launches on all of them.
        effect->m_targetZ = 40;
        const Run run = RunScript(effect, c.frames);
        EXPECT_EQ(run.launched, c.launched) << c.id << (c.reduced ? " reduced" : "");
        EXPECT_EQ(run.heard, c.heard) << c.id << (c.reduced ? " reduced" : "");
    }
}

// With the target 12 units off, the heads stand at 5, 7, 9 and 11. The one at 9 is still 3 units
// short and the trail goes on; the one at 11 is 1 unit short and ends it, so sixteen of the twenty
// frames add nothing and m_scriptInt1 is left at 1.
TEST_F(FrostEarth, TheFrostTrailLaysItsHeadsEveryTwoUnitsUntilOneReachesTheTarget) {
    for (int32_t id : {27, 801}) {
        CQelEffect* effect = m_world.Launch(id, 300);
        effect->m_targetX = 12;
        RunScript(effect, 20);
        ASSERT_EQ(effect->m_prims.size(), 4u) << id;
        EXPECT_EQ(effect->m_scriptInt1, 1) << id;
        for (size_t i = 0; i < 4; ++i) {
            const CEffectPrim* crystal = effect->m_prims[i];
            const float head = 5 + 2 * float(i);
            const Vector3d at = crystal->m_ownerOffset;
            // Each crystal stands up to 1.4 units off its head.
            EXPECT_NEAR(std::hypot(at.x, at.z), head, 1.5f) << id << " " << i;
            // Together with the distance from the start this pins the head to the straight line:
            // the third one must be about 9 from the start and about 3 from the target.
            EXPECT_NEAR(std::hypot(at.x - 12, at.z), 12 - head, 1.5f) << id << " " << i;
            EXPECT_EQ(crystal->m_layers[0].bytes[0], id == 801 ? 3 : 0) << id;
        }
    }
}

// Target 0 gives a direction of zero length, which would turn the offsets into NaN if it were
// normalised unguarded. Target 1 lies behind the first head at 5, so no head comes near it. Either
// way one crystal is laid per frame and the end mark stays 0.
TEST_F(FrostEarth, ATrailToItsOwnStartOrANearPointRunsItsWholeLifeAndStaysFinite) {
    for (float target : {0.0f, 1.0f}) {
        CQelEffect* effect = m_world.Launch(27, 300);
        effect->m_targetX = target;
        RunScript(effect, 60);
        EXPECT_EQ(effect->m_prims.size(), 60u) << target;
        EXPECT_EQ(effect->m_scriptInt1, 0) << target;
        for (const CEffectPrim* crystal : effect->m_prims)
            EXPECT_TRUE(std::isfinite(crystal->m_ownerOffset.x) && std::isfinite(crystal->m_ownerOffset.z))
                << target;
    }
}

TEST_F(FrostEarth, SpikeBurstsShakeTheViewForTwoHundredMilliseconds) {
    for (int32_t id : {79, 619}) {
        // The host is shared by both ids, so the first burst's messages must go before the second
        // is counted. Two messages over three frames also show that the shake is not sent again on
        // each frame.
        m_world.host.modeMessages.clear();
        RunScript(m_world.Launch(id, 300), 3);
        ASSERT_EQ(m_world.host.modeMessages.size(), 2u) << id;
        EXPECT_EQ(m_world.host.modeMessages[0].message, 122) << id;
        EXPECT_EQ(m_world.host.modeMessages[0].args[0], 1) << id;
        EXPECT_EQ(m_world.host.modeMessages[1].message, 135) << id;
    }
}

TEST_F(FrostEarth, WallsLastUntilRemovedAndDifferOnlyInTexture) {
    std::vector<std::vector<float>> shapes;
    for (int32_t id : {74, 732}) {
        // The shapes are compared for exact equality below, which holds only if both walls take
        // the same draws from the start.
        s_nextRand = 0;
        CQelEffect* effect = m_world.Launch(id, 300);
        RunScript(effect, 1);
        EXPECT_EQ(effect->m_duration, 9999) << id;
        std::vector<float> shape;
        for (const CEffectPrim* slab : effect->m_prims) {
            EXPECT_EQ(slab->m_duration, 9999) << id;
            // This comes to -0.15, so a slab loses speed as it rises to its place.
            EXPECT_FLOAT_EQ(slab->m_speedAccel, 3.0f / 40 * -2) << id;
            shape.insert(shape.end(),
                         {slab->m_ownerOffset.z, slab->m_height, slab->m_angleX, slab->m_angleY});
        }
        shapes.push_back(shape);
    }
    EXPECT_EQ(shapes[0], shapes[1]);
}

TEST_F(FrostEarth, TheMistEndsAtFrameTwoHundredWhateverItsCatalogueLife) {
    CQelEffect* effect = m_world.Launch(71, 1000);
    int passes = 0;
    // The cap of 2000 ends the loop even if the effect never dies. The launch asks for a life of
    // 1000, so a script that did not end itself would be counted far past 200.
    while (m_world.Alive(effect) && passes < 2000) {
        m_world.Pass();
        ++passes;
    }
    EXPECT_EQ(passes, 200);
}
