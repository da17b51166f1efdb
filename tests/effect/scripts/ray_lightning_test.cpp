// The ray and lightning routines: the frames each launches on, and the layer values of the first
// primitive of every row, drawn from a counting random sequence.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/ray_lightning_scripts.h"
#include "layer_snapshot.h"
#include "render/texture_cache.h"
#include "script_run_fixture.h"

namespace {

using effect_script_testing::LaunchesByFrame;
using effect_script_testing::LayerSnapshot;
using Step = std::function<void(CQelEffect&)>;

class RayLightning : public script_run_testing::ScriptRun {
protected:
    // The script is looked up by id when the step runs, and its answer is dropped. The id is
    // captured by value because the returned step outlives this call.
    static Step Scripted(int32_t id) {
        return [id](CQelEffect& e) { ScriptOf(id)(e, RowOf(e)); };
    }
    // A case block's two calls of a fan routine on every frame.
    static Step Fan(void (*fan)(CQelEffect&, uint8_t, int32_t)) {
        // The routine pointer is captured by value for the same reason. The two start angles make
        // two launches on each launch frame, which the table writes as *2.
        return [fan](CQelEffect& e) {
            fan(e, 0, 0);
            fan(e, 0, 180);
        };
    }
};

}  // namespace

TEST_F(RayLightning, EachRowLaunchesOnItsFramesWithItsLayerValues) {
    const char* kRays = "effect\\white02.bmp";
    const char* kBolts = "effect\\elec1.tga";
    // A row's step has one signature, so row scripts and fan routines share the same loop. The
    // launches text reads frame:primitive id, with | between frames and *2 for two launches in one
    // frame: 20:101*2 means that primitive 101 was launched twice on frame 20.
    struct Row {
        int32_t id;
        Step step;
        int frames;
        std::string launches;
        const char* texture;
        // These are snapshots of the first primitive's first two layers. In the 376 row n, a, w
        // and r each shift by 4 from one layer to the next (a=126, then 130), while in the 434 row
        // n, a and w shift by 5. A change in how many numbers a layer draws therefore changes the
        // expected text of the next layer.
        std::string layer0, layer1;
    } rows[] = {
        {376, Scripted(376), 25, "0:70|1:70|2:70|3:70", kRays,
         "n=0 s=0.1 a=126 t=0 w=2 r=9 h=2 p=0 v=0,0,0,0 f=0 k=0 e=4,-2,6,0,0",
         "n=-4 s=0.1 a=130 t=0 w=6 r=13 h=2 p=0 v=0,0,0,0 f=0 k=0 e=4,-2,6,0,0"},
        {887, Scripted(887), 25, "0:70|1:70|2:70|3:70", kRays,
         "n=0 s=0.1 a=126 t=0 w=2 r=9 h=8 p=0 v=0,0,0,0 f=0 k=0 e=4,-2,6,0,0",
         "n=-4 s=0.1 a=130 t=0 w=6 r=13 h=8 p=0 v=0,0,0,0 f=0 k=0 e=4,-2,6,0,0"},
        {434, Scripted(434), 25, "0:100|1:100", kRays,
         "n=0 s=0.1 a=126 t=0 w=2 r=8 h=1 p=0 v=60,60,54,48 f=0 k=0 e=4,-2,6,1,3",
         "n=-5 s=0.1 a=131 t=0 w=7 r=8 h=1 p=0 v=60,60,54,48 f=0 k=0 e=4,-2,6,0.8,3"},
        {431, Scripted(431), 25, "0:100|1:100|2:100|3:100|4:100", kRays,
         "n=-30 s=0.07 a=126 t=0 w=2 r=9 h=3 p=0 v=0,0,0,0 f=0 k=0 e=4,-2,6,1,4",
         "n=-35 s=0.07 a=131 t=0 w=7 r=8 h=3 p=0 v=0,0,0,0 f=0 k=0 e=4,-2,6,0.8,4"},
        {429, Scripted(429), 25, "6:100|7:100|8:100|9:100", kRays,
         "n=0 s=0.05 a=126 t=0 w=2 r=9 h=3 p=0 v=0,0,0,0 f=0 k=0 e=4,-2,6,1.2,4",
         "n=-5 s=0.05 a=131 t=0 w=7 r=8 h=3 p=0 v=0,0,0,0 f=0 k=0 e=4,-2,6,1,4"},
        {432, Fan(&LaunchLateLightningFan), 30, "20:101*2|21:101*2|22:101*2|23:101*2", kBolts,
         "n=0 s=0.1 a=0 t=0 w=0 r=0 h=0 p=0 v=0,0,0,0 f=0 k=0 e=4,-2,6,0,20",
         "n=0 s=0.1 a=0 t=0 w=45 r=0 h=0 p=0 v=0,0,0,0 f=0 k=0 e=4,-2,6,0.01,20"},
        {888, Scripted(888), 30, "11:101*2|12:101*2|13:101*2|14:101*2", kBolts,
         "n=0 s=0.1 a=0 t=0 w=0 r=0 h=0 p=0 v=0,0,0,0 f=0 k=0 e=4,-2,6,0,20",
         "n=0 s=0.1 a=0 t=0 w=45 r=0 h=0 p=0 v=0,0,0,0 f=0 k=0 e=4,-2,6,0.01,20"},
        {781, Fan(&LaunchLowLightningFan), 30, "0:101*2|1:101*2|2:101*2|3:101*2", kBolts,
         "n=0 s=0.1 a=0 t=0 w=0 r=0 h=0 p=3 v=0,0,0,0 f=0 k=0 e=4,-7,6,0,20",
         "n=0 s=0.1 a=0 t=0 w=45 r=0 h=0 p=3 v=0,0,0,0 f=0 k=0 e=4,-7,6,0.01,20"},
        {433, Scripted(433), 30, "0:102*2", kBolts,
         "n=0 s=0.1 a=0 t=0 w=90 r=0 h=0 p=0 v=0,0,0,0 f=0 k=0 e=4,-2,6,0.2,20",
         "n=0 s=0.1 a=0 t=0 w=90 r=0 h=0 p=0 v=180,0,0,0 f=0 k=0 e=4,-2,6,0.21,20"},
    };
    // The owner is placed before the launches because its position is part of the expected text:
    // the e values begin 4,-2,6, except in the 781 row, whose y is five lower at -7.
    m_world.owner.m_pos = {4, -2, 6};
    for (const Row& row : rows) {
        CQelEffect* effect = m_world.Launch(row.id, 300);
        // Together with the next line this puts the target ten units from the owner along z alone:
        // x is 4 for both, and z goes from 6 to 16.
        effect->m_targetX = 4;
        effect->m_targetZ = 16;
        // The sequence restarts for each row, since the snapshots contain drawn values. Without
        // this, a row's numbers would depend on how many draws the rows before it took.
        s_nextRand = 0;
        EXPECT_EQ(LaunchesByFrame(*effect, row.frames, row.step), row.launches) << row.id;
        // This must stop the test rather than just report, because the next line takes the first
        // element.
        ASSERT_FALSE(effect->m_prims.empty()) << row.id;
        const CEffectPrim* first = effect->m_prims[0];
        EXPECT_EQ(LayerSnapshot(first->m_layers[0]), row.layer0) << row.id;
        EXPECT_EQ(LayerSnapshot(first->m_layers[1]), row.layer1) << row.id;
        EXPECT_EQ(effect->m_lastPrim, effect->m_prims.back()) << row.id;
        for (const CEffectPrim* prim : effect->m_prims) {
            EXPECT_EQ(prim->m_renderFlags, 5) << row.id;
            // 300 is the life handed to Launch above, so the primitives last as long as their
            // effect.
            EXPECT_EQ(prim->m_duration, 300) << row.id;
            EXPECT_FLOAT_EQ(prim->m_scale, 0) << row.id;
            // The comparison is by pointer and on the whole list: there must be exactly one entry,
            // equal to what the cache answers for the row's name.
            EXPECT_EQ(prim->m_textures, std::vector<CTexture*>{g_textureCache.GetTexture(row.texture)})
                << row.id;
            for (const PrimLayer& layer : prim->m_layers) EXPECT_EQ(layer.state, 1) << row.id;
        }
        // The primitives read above are reached through this effect, so it is deleted only after
        // the last check of the row.
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(RayLightning, FansTurnTheirBoltsFortyFiveDegreesApartFromTheirStartAngle) {
    CQelEffect* effect = m_world.Launch(888, 300);
    // In the table above 888 launches on frames 11 to 14, so one direct call on frame 11 gives one
    // primitive.
    effect->m_frame = 11;
    LaunchMidLightningFan(*effect, 0, 180);
    ASSERT_EQ(effect->m_prims.size(), 1u);
    // Started at 180, the four layers stand at 180, 225, 270 and 315. A second fan started at 0
    // fills 0 to 135, so the pair of calls goes right round the circle.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(effect->m_prims[0]->m_layers[k].angle3, 180 + 45 * k) << k;
}

// 428 asks for a fountain of kind 0, whose window is empty: it only follows its owner.
TEST_F(RayLightning, RoutinesFollowTheOwnerOnEveryFrameEvenWithoutALaunch) {
    for (int32_t id : {428, 376, 429}) {
        CQelEffect* effect = m_world.Launch(id, 300);
        // The owner moves after the launch, and to an x that differs for each id, so neither the
        // launch position nor the one from the round before can pass the check.
        m_world.owner.m_pos = {float(id), -1, 2};
        // Frame 50 lies well past the launch frames of 376 (0 to 3) and 429 (6 to 9), which leaves
        // only the following to see.
        effect->m_frame = 50;
        ScriptOf(id)(*effect, RowOf(*effect));
        EXPECT_TRUE(effect->m_prims.empty()) << id;
        EXPECT_FLOAT_EQ(effect->m_pos.x, float(id)) << id;
        m_world.host.DeleteOwnedObject(effect);
    }
    CQelEffect* effect = m_world.Launch(428, 300);
    EXPECT_EQ(RunScript(effect, 40).launched, "");
}

TEST_F(RayLightning, TheAmberRaysTintTheirOwnerOnFramesTenToTwenty) {
    CQelEffect* effect = m_world.Launch(376, 300);
    // The range takes in frames 9 and 21, the neighbours just outside the tinted span, so both of
    // its edges are tested.
    for (int f = 0; f <= 21; ++f) {
        // Flag and colour are put back before each call. Otherwise the tint of frame 20 would
        // still be there on frame 21 and hide whether the script had set it again.
        m_world.owner.m_renderFlags = 0;
        m_world.owner.m_color = 0xFFFFFFFF;
        effect->m_frame = f;
        ScriptOf(376)(*effect, RowOf(*effect));
        const bool tinted = f >= 10 && f <= 20;
        EXPECT_EQ(m_world.owner.m_renderFlags & 0x8, tinted ? 0x8 : 0) << f;
        EXPECT_EQ(m_world.owner.m_color, tinted ? 0xFFFF7832u : 0xFFFFFFFFu) << f;
    }
}
