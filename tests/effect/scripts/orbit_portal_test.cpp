// The orbiting light, portal and marker scripts: launch frames and sounds, where the circling lights
// stand on their turn, the burst ending the owner's light, and the marker under the ground.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"
#include "row_script.h"
#include "script_run_fixture.h"

using OrbitPortal = script_run_testing::ScriptRun;

TEST_F(OrbitPortal, EachScriptLaunchesAndPlaysOnItsFrames) {
    struct Case {
        int32_t id;
        int frames;
        const char* launched;
        std::vector<std::string> heard;
    } cases[] = {
        {22, 5, "0:5*2|2:5*2|4:5*2", {}},
        {601, 5, "0:5|2:5|4:5", {}},
        {33, 7, "0:5*2|3:5*2|6:5*2", {}},
        {62, 20, "0:5*16|5:5*16|10:5*16,12|15:5*16", {"effect\\vizrel_glarescythe.wav@0"}},
        {34, 3, "0:13", {"effect\\EF_Teleportation.wav@0"}},
        {35,
         30,
         "0:12|14:12|28:12",
         {"effect\\EF_ReadyPortal.wav@0", "effect\\EF_ReadyPortal.wav@14", "effect\\EF_ReadyPortal.wav@28"}},
        {36, 30, "0:13*2,12|14:12|28:12", {}},
        {60, 3, "0:15*2", {}},
    };
    for (const Case& c : cases) {
        const Run run = RunScript(m_world.Launch(c.id, 300), c.frames);
        EXPECT_EQ(run.launched, c.launched) << c.id;
        EXPECT_EQ(run.heard, c.heard) << c.id;
    }
}

TEST_F(OrbitPortal, CirclingLightsStandWhereTheirTurnHasBrought) {
    struct Case {
        int32_t id;
        int frame;
        // The light of rows 22 and 601 turns back five degrees a frame: frame 2 gives -10 and
        // frame 72 gives -360, which is 0 again.
        int32_t degrees;
        float y;
    } cases[] = {
        {22, 2, -10, -20},
        {22, 72, 0, -20},  // one full turn
        {601, 2, -10, -20},
        {33, 39, -150, -10},
    };
    for (const Case& c : cases) {
        CQelEffect* effect = m_world.Launch(c.id, 300);
        // The frame is set by hand and must be one the row launches on, such as an even one for 22
        // or a multiple of 3 for 33, or m_prims stays empty.
        effect->m_frame = c.frame;
        ScriptOf(c.id)(*effect, RowOf(*effect));
        ASSERT_FALSE(effect->m_prims.empty()) << c.id << " " << c.frame;
        const Vector3d at = effect->m_prims[0]->m_ownerOffset;
        // At 0 degrees the light stands at x 0 and z -15 from the owner; at -10 it has moved to
        // about x -2.6 and z -14.8.
        EXPECT_NEAR(at.x, 15 * SinDeg(c.degrees), 1e-4) << c.id << " " << c.frame;
        EXPECT_EQ(at.y, c.y) << c.id << " " << c.frame;
        EXPECT_NEAR(at.z, -15 * CosDeg(c.degrees), 1e-4) << c.id << " " << c.frame;
    }
}

TEST_F(OrbitPortal, TheBurstTellsTheOwnerToDropItsCirclingLightAndNoSpriteOutlivesFrame85) {
    CQelEffect* effect = m_world.Launch(62, 300);
    // Frames 0 to 15 take in four rounds of sprites, the last on frame 15.
    RunScript(effect, 16);
    ASSERT_EQ(m_world.owner.told.size(), 1u);
    EXPECT_EQ(m_world.owner.told[0], std::make_pair(static_cast<CGameObject*>(effect), 109));
    int frame = 0;
    for (size_t i = 0; i < effect->m_prims.size(); ++i) {
        const CEffectPrim* sprite = effect->m_prims[i];
        if (sprite->m_primId != 5) continue;
        // The launch frame is worked back from the duration: a sprite from frame 15 lasts 70
        // frames, to frame 85, and starts to fade after 50, at frame 65.
        frame = 85 - sprite->m_duration;
        EXPECT_EQ(frame % 5, 0) << i;
        EXPECT_EQ(sprite->m_fadeOutFrame, 65 - frame) << i;
    }
    // The last sprite seen must come from the fourth round.
    EXPECT_EQ(frame, 15);
}

TEST_F(OrbitPortal, TheMarkerLiesTwoUnitsUnderTheGroundWhereverTheOwnerWalks) {
    CQelEffect* effect = m_world.Launch(60, 300);
    const EffectScript script = ScriptOf(60);
    for (float ground : {0.0f, 12.5f, -40.0f}) {
        m_world.host.groundHeight = ground;
        // The owner's y of 99 matches none of the heights, so the marker must take its y from the
        // ground: ground 12.5 puts it at x 25 and y 10.5.
        m_world.owner.m_pos = {ground * 2, 99, ground};
        script(*effect, RowOf(*effect));
        ++effect->m_frame;
        EXPECT_EQ(effect->m_pos.x, ground * 2);
        EXPECT_EQ(effect->m_pos.y, ground - 2);
    }
}
