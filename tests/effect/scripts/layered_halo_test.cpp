// The halo, picture, letter and whirl routines: the frames each launches on, their layer values, the
// pictures they take, and the skill names that may not become picture paths.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/layered_halo_scripts.h"
#include "layer_snapshot.h"
#include "render/texture_cache.h"
#include "script_run_fixture.h"
#include "scripted_answers.h"
#include "support/log_capture.h"

namespace {

using effect_script_testing::LaunchesByFrame;
using effect_script_testing::LayerSnapshot;
using Step = std::function<void(CQelEffect&)>;

class LayeredHalo : public script_run_testing::ScriptRun {
protected:
    LayeredHalo() {
        EXPECT_TRUE(m_answers.Run(
            "asked = {}\n"
            "names = { [10] = 'pic_ten', [2285] = 'pic_fixed', [11] = '..\\\\..\\\\up', [12] = 'a/b',\n"
            "          [13] = 'c:d', [14] = string.rep('n', 63), [15] = string.rep('n', 64), [16] = 'x..y' "
            "}\n"
            "function GetSkillIdName(id) asked[#asked + 1] = id; return names[id] end\n"
            "function AskedCount() return #asked end\n"
            "function LastAsked() return asked[#asked] end\n"));
    }
    // Wraps a whole row script as a step, so that it can stand in a table beside lambdas that call
    // one routine. The row is looked up from the effect itself, so the effect must have been
    // launched with the same id.
    static Step Scripted(int32_t id) {
        return [id](CQelEffect& e) { ScriptOf(id)(e, RowOf(e)); };
    }

    effect_script_testing::ScriptedAnswers m_answers;
};

}  // namespace

// Each step is called directly with the frame number set by LaunchesByFrame. The loop does not
// process the primitives, so the snapshots hold the values as launched, before any animation. The
// launch text reads frame:id*count: "0:108*2" is two primitives of id 108 on frame 0.
TEST_F(LayeredHalo, EachRowLaunchesOnItsFramesWithItsLayerValues) {
    struct Row {
        int32_t id;
        Step step;
        int frames;
        std::string launches;
        float size;
        std::vector<std::string> layers;  // the first primitive's layers that are on
    } rows[] = {
        {537,
         [](CQelEffect& e) { LaunchFireArcHalo(e, "effect\\ring_black.tga", 33); },
         5,
         "0:118",
         13,
         {"n=0 s=25 a=0 t=0 w=70 r=2.4 h=0 p=315 v=0,0,0,0 f=0 k=0 e=0,0,0,0,0",
          "n=0 s=22 a=0 t=90 w=57 r=2.7 h=0 p=315 v=0,0,0,0 f=0 k=0 e=0,0,0,0,0",
          "n=0 s=19 a=0 t=180 w=45 r=3 h=0 p=315 v=0,0,0,0 f=0 k=0 e=0,0,0,0,0",
          "n=0 s=30 a=0 t=0 w=90 r=2.2 h=0 p=360 v=0,0,0,0 f=0 k=0 e=0,0,0,0,0"}},
        {488,
         [](CQelEffect& e) {
             // Both styles launch, but only the first primitive's layers are compared, which are
             // those of style 0. A layer of style 1 is checked in the next test.
             LaunchArcHalo(e, "effect\\ring_blue.tga", 4, 0);
             LaunchArcHalo(e, "effect\\ring_blue.tga", 4, 1);
         },
         5,
         "0:108*2",
         4,
         {"n=0 s=27 a=0 t=0 w=85 r=4.5 h=0 p=315 v=0,0,0,0 f=0 k=0 e=0,0,0,85,27",
          "n=0 s=28 a=0 t=90 w=80 r=5 h=0 p=315 v=0,0,0,0 f=0 k=0 e=0,0,0,80,28",
          "n=0 s=29 a=0 t=180 w=70 r=5.5 h=0 p=315 v=0,0,0,0 f=0 k=0 e=0,0,0,70,29",
          "n=0 s=30 a=0 t=270 w=75 r=5 h=0 p=315 v=0,0,0,0 f=0 k=0 e=0,0,0,75,30"}},
        {467,
         Scripted(467),
         5,
         "0:68",
         0,
         {"n=0 s=0 a=0 t=0 w=0 r=18 h=0 p=0 v=0,0,0,0 f=0 k=1 e=0,0,0,0,0"}},
        {803,
         Scripted(803),
         300,
         "1:68|31:68|61:68|91:68|121:68|151:68|181:68|211:68|241:68|271:68",
         0,
         {"n=0 s=0 a=0 t=0 w=0 r=5 h=0 p=0 v=1,0,0,0 f=0 k=4 e=0,0,0,0,0"}},
        {808,
         Scripted(808),
         300,
         "1:68|31:68|61:68|91:68|121:68",
         0,
         {"n=0 s=0 a=0 t=0 w=0 r=5 h=0 p=0 v=1,0,0,0 f=0 k=4 e=0,0,0,0,0"}},
        {726,
         [](CQelEffect& e) { LaunchGlowDisc(e, "effect\\freeze_a.bmp"); },
         5,
         "0:131",
         0,
         {"n=0 s=0 a=0 t=0 w=0 r=24 h=0 p=0 v=0,0,0,0 f=0 k=1 e=0,0,0,0,0"}},
        {503,
         [](CQelEffect& e) { LaunchLetterRow(e, 0); },
         40,
         "1:68|21:68",
         0,
         {"n=-60 s=0 a=0 t=0 w=0 r=5 h=0 p=0 v=-4,0,0,0 f=0 k=2 e=0,0,0,0,0",
          "n=-40 s=0 a=0 t=0 w=0 r=5 h=0 p=0 v=-10,0,0,0 f=1 k=2 e=0,0,0,0,0",
          "n=-20 s=0 a=0 t=0 w=0 r=5 h=0 p=0 v=-16,0,0,0 f=2 k=2 e=0,0,0,0,0",
          "n=0 s=0 a=0 t=0 w=0 r=5 h=0 p=0 v=-22,0,0,0 f=3 k=2 e=0,0,0,0,0"}},
        {435,
         [](CQelEffect& e) { LaunchWhirlDisc(e, "effect\\storm2.tga", 0); },
         5,
         "0:103",
         0,
         {"n=0 s=40 a=0 t=0 w=0 r=2 h=0 p=0 v=50,5,0,0 f=10 k=0 e=0,0,0,0,0"}},
        {796,
         [](CQelEffect& e) { LaunchWhirlDisc(e, "effect\\storm2.tga", 10); },
         5,
         "0:103",
         0,
         {"n=0 s=14 a=0 t=0 w=0 r=0 h=0 p=0 v=70,5,0,0 f=14 k=10 e=0,0,0,0,0"}},
        {1051,
         Scripted(1051),
         5,
         "0:171*4",
         1,
         {"n=0 s=0 a=0 t=0 w=0 r=8 h=0 p=0 v=0,0,0,0 f=1 k=0 e=0,0,0,0,0"}},
    };
    // An owner away from the origin: the start point, the first three e values, is 0 in every row,
    // so an owner position written into it would show.
    m_world.owner.m_pos = {4, -2, 6};
    for (const Row& row : rows) {
        CQelEffect* effect = m_world.Launch(row.id, 300);
        // Restarts the draws for each row, so that its values do not depend on how many draws the
        // rows before it used.
        s_nextRand = 0;
        EXPECT_EQ(LaunchesByFrame(*effect, row.frames, row.step), row.launches) << row.id;
        ASSERT_FALSE(effect->m_prims.empty()) << row.id;
        const CEffectPrim* first = effect->m_prims[0];
        std::vector<std::string> layers;
        // Layers that are off are left out, so the length of the list also checks how many layers
        // a routine turns on.
        for (const PrimLayer& layer : first->m_layers)
            if (layer.state == 1) layers.push_back(LayerSnapshot(layer));
        EXPECT_EQ(layers, row.layers) << row.id;
        EXPECT_FLOAT_EQ(first->m_scale, row.size) << row.id;
        EXPECT_EQ(effect->m_lastPrim, effect->m_prims.back()) << row.id;
        for (const CEffectPrim* prim : effect->m_prims) {
            EXPECT_EQ(prim->m_renderFlags, 5) << row.id;
            // The same 300 that Launch was given, and it holds for late launches as well: the
            // primitive of row 803 launched on frame 271 has 300, not the 29 frames left.
            EXPECT_EQ(prim->m_duration, 300) << row.id;
        }
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(LayeredHalo, SecondRowsAndSecondStylesTakeTheirOwnValues) {
    CQelEffect* effect = m_world.Launch(503, 300);
    // Frames 0 to 21, just enough for the launches on frames 1 and 21.
    LaunchesByFrame(*effect, 22, [](CQelEffect& e) { LaunchLetterRow(e, 0); });
    ASSERT_EQ(effect->m_prims.size(), 2u);
    const CEffectPrim* second = effect->m_prims[1];
    EXPECT_EQ(second->m_textures.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        // The second row starts its counters at -120, -100, -80 and -60, each 60 below the same
        // layer of the first row.
        EXPECT_EQ(second->m_layers[k].counter, -120 + 20 * k) << k;
        // The values 22, 16, 10 and 4 mirror the first row's -4, -10, -16 and -22 in sign and
        // order.
        EXPECT_FLOAT_EQ(second->m_layers[k].values[0], float(22 - 6 * k)) << k;
    }
    EXPECT_EQ(second->m_textures[3], g_textureCache.GetTexture("effect\\soul_l.tga"));

    CQelEffect* arcs = m_world.Launch(488, 300);
    LaunchArcHalo(*arcs, "effect\\ring_blue.tga", 4, 1);
    ASSERT_EQ(arcs->m_prims.size(), 1u);
    EXPECT_EQ(LayerSnapshot(arcs->m_prims[0]->m_layers[3]),
              "n=0 s=27 a=0 t=0 w=60 r=6 h=0 p=315 v=0,0,0,0 f=0 k=0 e=0,0,0,60,27");

    CQelEffect* crown = m_world.Launch(1051, 300);
    RunScript(crown, 1);
    ASSERT_EQ(crown->m_prims.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // The four crown primitives are a quarter turn apart: 0, 90, 180 and 270.
        EXPECT_FLOAT_EQ(crown->m_prims[i]->m_layers[0].values[6], float(90 * i)) << i;
        EXPECT_FLOAT_EQ(crown->m_prims[i]->m_layers[0].values[7], -8.0f) << i;
    }
}

// The owner stands at x 1 at launch, 7 at the first step and 20 afterwards. Only 7 is right: it
// shows that the place is read on the first frame, neither at launch nor again later. The one
// primitive and the one wave show the same for the rest of the five calls.
TEST_F(LayeredHalo, TheFireHaloTakesItsOwnersPlaceOnceAndPlaysItsWave) {
    m_world.owner.m_pos = {1, 2, 3};
    CQelEffect* effect = m_world.Launch(537, 300);
    m_world.owner.m_pos = {7, 8, 9};
    // The effect's own frame counter is the loop variable, since the routine reads the frame from
    // the effect.
    for (effect->m_frame = 0; effect->m_frame < 5; ++effect->m_frame) {
        LaunchFireArcHalo(*effect, "effect\\ring_black.tga", 33);
        m_world.owner.m_pos = {20, 20, 20};
    }
    EXPECT_FLOAT_EQ(effect->m_pos.x, 7);
    EXPECT_EQ(effect->m_prims.size(), 1u);
    EXPECT_EQ(Heard(), std::vector<std::string>{"effect\\EF_FlameWard.wav"});
}

// Without a display every picture is the default one: the file asked for tells them apart.
TEST_F(LayeredHalo, PicturesComeFromTheArgumentARandomSkillOrTheFixedSkill) {
    struct Case {
        const char* what;
        int32_t id;
        Step step;
        const char* file;   // the picture asked for
        int asked;          // skill-name calls
        int32_t lastAsked;  // the skill asked last
    } cases[] = {
        {"471 takes the seventh moon", 471, Scripted(471), "effect\\hanmoon7.tga", 0, 0},
        // The draws 0 (even) and 1 pick skill 9 + 1.
        {"a random skill later", 803,
         [](CQelEffect& e) {
             // The frame is set to the start frame passed below, because the disc launches when
             // the two meet.
             e.m_frame = 31;
             LaunchPictureDisc(e, "effect\\moon_unused.tga", 31, 0);
         },
         "item\\pic_ten_here.bmp", 1, 10},
        {"the fixed skill", 808, [](CQelEffect& e) { LaunchPictureDisc(e, "effect\\moon_unused.tga", 0, 2); },
         "item\\pic_fixed_here.bmp", 1, 2285},
    };
    // Names of this test alone: a picture already missed is not reported again.
    ASSERT_TRUE(m_answers.Run("names[10] = 'pic_ten_here'; names[2285] = 'pic_fixed_here'"));
    for (const Case& c : cases) {
        ASSERT_TRUE(m_answers.Run("asked = {}"));
        // Must exist before the step runs, so that the report of the missing picture is caught. It
        // is made anew for each case, which keeps the counts apart.
        const testing_support::MissingFileBoxes files;
        CQelEffect* effect = m_world.Launch(c.id, 300);
        // Reset after Launch and right before the step, so that the step's own first draws are 0
        // and 1.
        s_nextRand = 0;
        c.step(*effect);
        ASSERT_EQ(effect->m_prims.size(), 1u) << c.what;
        EXPECT_EQ(files.Count(c.file), 1u) << c.what;
        // The picture passed as argument must not be asked for when a skill name supplies the
        // picture.
        EXPECT_EQ(files.Count("moon_unused"), 0u) << c.what;
        // Starts at -1, so a call that leaves the count unset cannot pass as the expected 0.
        int32_t count = -1, last = 0;
        ASSERT_TRUE(
            CallLuaFunction(g_clientContext.LuaDataFiles().m_luaHost.get(), "AskedCount", ">d", &count));
        EXPECT_EQ(count, c.asked) << c.what;
        // With an empty log LastAsked would return nil instead of a number, so it is called only
        // when a question was expected.
        if (c.asked) {
            ASSERT_TRUE(
                CallLuaFunction(g_clientContext.LuaDataFiles().m_luaHost.get(), "LastAsked", ">d", &last));
            EXPECT_EQ(last, c.lastAsked) << c.what;
        }
        m_world.host.DeleteOwnedObject(effect);
    }
}

// Skill names come from the data scripts: only a plain file name of the item folder is a picture.
TEST_F(LayeredHalo, OnlyPlainShortSkillNamesBecomePicturePaths) {
    // An empty path means the name is refused. Skills 14 and 15 mark the length limit: 63
    // characters pass and 64 do not. Skill 17 is missing from the Lua table, so the script answers
    // nil and the path falls back to the name Zero Skill.
    const struct {
        int32_t skill;
        std::string path;
    } cases[] = {
        {10, "\xc0\xaf\xc0\xfa\xc0\xce\xc5\xcd\xc6\xe4\xc0\xcc\xbd\xba\\item\\pic_ten.bmp"},
        {11, ""},  // climbs out of the folder
        {12, ""},  // a separator
        {13, ""},  // a drive
        {14,
         "\xc0\xaf\xc0\xfa\xc0\xce\xc5\xcd\xc6\xe4\xc0\xcc\xbd\xba\\item\\" + std::string(63, 'n') + ".bmp"},
        {15, ""},  // too long
        {16, ""},  // two dots anywhere
        {17, "\xc0\xaf\xc0\xfa\xc0\xce\xc5\xcd\xc6\xe4\xc0\xcc\xbd\xba\\item\\Zero Skill.bmp"},
    };
    for (const auto& c : cases) EXPECT_EQ(SkillPicturePath(c.skill), c.path) << c.skill;
}

TEST_F(LayeredHalo, ARefusedSkillNameShowsTheDefaultPicture) {
    // Style 2 takes its name from skill 2285, so that entry is replaced. After both rounds of
    // escaping the name is ..\secret, which has two dots and a separator.
    ASSERT_TRUE(m_answers.Run("names[2285] = '..\\\\secret'"));
    CQelEffect* effect = m_world.Launch(808, 300);
    effect->m_frame = 1;
    LaunchPictureDisc(*effect, "", 1, 2);
    // Refusing the name does not drop the launch: the disc still appears, with the default texture
    // in place of the skill's picture.
    ASSERT_EQ(effect->m_prims.size(), 1u);
    EXPECT_EQ(effect->m_prims[0]->m_textures[0], g_textureCache.DefaultTexture());
}
