// The mid-range scripts by their rows: what each launches on which frames, its cues and textures, the
// heart of marks, the water curtains' bits and the cued clips.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "render/texture_cache.h"
#include "res/resource_cache.h"
#include "row_script.h"
#include "script_run_fixture.h"

namespace {

// Runs a row's script directly, frame by frame, and collects what was launched, what was heard and
// when the script first returned false. The tests compare these logs with their tables and then
// look at the primitives left in the effect.
class MidRangeScripts : public script_run_testing::ScriptRun {
protected:
    MidRangeScripts() { m_world.owner.m_pos = {40, -10, 70}; }
    ~MidRangeScripts() override {
        // The host's objects are dropped before the cache destroys its textures, because their
        // primitives hold plain pointers to them.
        m_world.host.owned.clear();
        g_textureCache.DestroyAll();
    }

    struct Outcome {
        Run run;
        int endedAt = -1;  // the first frame whose script asked to end
    };

    // The id's row on frames 0 to frames - 1, its life the table's.
    Outcome RunRow(CQelEffect* effect, int frames) {
        const EffectScript script = ScriptOfId(effect->m_effectId);
        Outcome out;
        // The script's return value is checked on each step, and the endedAt < 0 test keeps the
        // first refusal if more follow. A script that never refuses leaves -1.
        out.run = RunSteps(effect, frames, [&] {
            if (!script(*effect, RowOf(*effect)) && out.endedAt < 0) out.endedAt = effect->m_frame;
        });
        return out;
    }

    // Compares addresses, which works because the expected texture is asked from the cache by
    // name, and stops at the first primitive that carries it.
    static bool MidCarries(const CQelEffect& effect, const CTexture* texture) {
        for (const CEffectPrim* prim : effect.m_prims)
            for (const CTexture* t : prim->m_textures)
                if (t == texture) return true;
        return false;
    }
};

// The kind a launcher was given, as its first piece keeps it.
auto MidColumnKind(int kind) {
    return [kind](const CEffectPrim& p) { EXPECT_EQ(p.m_layers[0].bytes[0], kind); };
}
// The heal pieces keep their hold in the angle field: 60 for row 312 and 30 for row 320.
auto MidHealHold(int hold) {
    return [hold](const CEffectPrim& p) { EXPECT_EQ(p.m_layers[0].angle, hold); };
}
// The flyers keep their kind in bytes[2], not in bytes[0] as the columns do.
auto MidFlyerKind(int kind) {
    return [kind](const CEffectPrim& p) { EXPECT_EQ(p.m_layers[0].bytes[2], kind); };
}

TEST_F(MidRangeScripts, EachRowLaunchesItsPiecesWithItsTexturesAndCues) {
    struct Row {
        int32_t id;
        // Must reach past the last frame of interest: row 340 launches on frame 100 and so runs
        // 101 frames.
        int frames;
        // Groups of frames are split by a bar, and after the colon come primitive ids with their
        // counts. In row 321, 0:12,7|1-2:65 means one 12 and one 7 on frame 0, then one 65 on each
        // of frames 1 and 2.
        std::string launched;
        // Each entry is a wave name with the frame it was played on, in playing order; row 347
        // expects the same cue fifty times on frame 0.
        std::vector<std::string> heard;
        const char* texture;                            // one of the pieces' textures, when it names one
        std::function<void(const CEffectPrim&)> first;  // checks the kind on the first piece
    } rows[] = {
        {300, 3, "0:54*2", {"worldsend_attack.wav@0"}, nullptr, {}},
        {301, 301, "", {"effect\\폭죽.wav@300"}, nullptr, {}},
        {302, 3, "0:51", {}, nullptr, {}},
        {304, 3, "0:57", {"effect\\EF_Teleportation.wav@0"}, "effect\\Magic_Violet.tga", {}},
        {307, 3, "0:66", {}, "effect\\cloud11.tga", MidColumnKind(0)},
        {322, 3, "0:66", {}, "effect\\cloud11.tga", MidColumnKind(1)},
        {323, 3, "0:66", {}, "effect\\cloud11.tga", MidColumnKind(2)},
        {324, 3, "0:66", {}, "effect\\cloud11.tga", MidColumnKind(10)},
        {308, 3, "0:53", {}, "유저인터페이스\\item\\굼.bmp", {}},
        {309, 3, "0:58", {"_heal_effect.wav@0"}, nullptr, {}},
        {310, 3, "0:59*20", {}, nullptr, {}},
        {312, 3, "0:60", {"_heal_effect.wav@0"}, "effect\\alpha_down.tga", MidHealHold(60)},
        {320, 3, "0:60", {"_heal_effect.wav@0"}, "effect\\alpha_down.tga", MidHealHold(30)},
        {313, 3, "0:60", {"_heal_effect.wav@0"}, "effect\\ring_white.tga", {}},
        {325, 3, "0-1:60|2:59", {"_heal_effect.wav@0"}, "effect\\ring_white.tga", {}},
        {314, 3, "0:60", {"effect\\EF_Teleportation.wav@0"}, "effect\\ring_purple.tga", {}},
        {316, 15, "0:63", {"effect\\EF_ReadyPortal.wav@0", "effect\\EF_ReadyPortal.wav@14"}, nullptr, {}},
        {317, 3, "0:60|1:63|2:62", {}, "effect\\magic_violet.tga", {}},
        {341, 3, "0:60|1:63|2:62", {}, "effect\\ring_red.tga", {}},
        {318, 3, "0:64", {}, "effect\\ring_red.tga", {}},
        {319, 3, "0:64", {}, "effect\\alpha_down.tga", {}},
        {321, 3, "0:12,7|1-2:65", {}, "effect\\ring_blue.tga", {}},
        {326, 3, "0:67", {}, "effect\\foot_l_b.tga", {}},
        {327, 3, "0:67", {}, "effect\\foot_r_b.tga", {}},
        {328, 22, "0:30*2|1:68|21:68", {"effect\\EF_BeginSpell.wav@0"}, nullptr, {}},
        {329, 3, "0-1:69", {}, nullptr, {}},
        {330, 5, "0-3:70", {}, nullptr, {}},
        {331, 6, "0:59|4:59", {"_heal_effect.wav@0"}, nullptr, {}},
        {332, 6, "0:59|4:59", {"effect\\무렌.wav@0"}, nullptr, {}},
        {334, 3, "0:71", {}, nullptr, {}},
        {335, 3, "0:72", {}, nullptr, {}},
        {336, 3, "0:61", {"effect\\bulwa_guard.wav@0"}, "effect\\guardK.tga", {}},
        {337, 7, "5:75*2", {}, nullptr, {}},
        {338, 3, "0:85*4", {}, nullptr, {}},
        {339, 30, "27:73", {"shellbak_attack.wav@20"}, "effect\\ring_yellow.tga", {}},
        {340, 101, "100:74", {}, "effect\\white02.bmp", {}},
        {342, 3, "0:30*2", {"effect\\EF_BeginSpell.wav@0"}, "effect\\ring_red.tga", {}},
        {344, 3, "0:60", {"effect\\EF_Portal.wav@0"}, nullptr, {}},
        {345, 3, "0:76", {}, "effect\\wing003.bmp", {}},
        {346, 3, "0:77*5", {}, "effect\\blue_ivy.bmp", {}},
        {347, 3, "0:78*50", std::vector<std::string>(50, "effect\\wedding.wav@0"), "effect\\white02.bmp", {}},
        {348, 3, "0:82,81*80", {}, "effect\\thunder_center.bmp", {}},
        {357, 3, "", {}, nullptr, {}},
        {358, 3, "0-2:84", {}, nullptr, MidFlyerKind(0)},
        {359, 3, "0-2:84", {}, nullptr, MidFlyerKind(1)},
        {360, 3, "0-2:84", {}, nullptr, MidFlyerKind(2)},
        {362, 3, "0:29", {}, nullptr, {}},
        {363, 3, "0:5", {"effect\\sweetheart.wav@0"}, nullptr, {}},
        {364, 3, "0:5", {"effect\\sweetheart.wav@0"}, nullptr, {}},
        {365, 5, "0:87,88", {"effect\\게른달.wav@3"}, "effect\\cross_old.bmp", {}},
        {367, 3, "0:30*2", {}, "effect\\ring_white.tga", {}},
        {370, 3, "0:47", {}, "effect\\cross_old.bmp", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // Each row starts from the same draws and an empty sound log, so its result does not
        // depend on the rows before it.
        s_heard.clear();
        s_nextRand = 0;
        CQelEffect* effect = m_world.Launch(row.id);
        const Outcome out = RunRow(effect, row.frames);
        EXPECT_EQ(out.run.launched, row.launched);
        EXPECT_EQ(out.run.heard, row.heard);
        // No row may ask to end within the frames run here, not even 357, which launches nothing.
        EXPECT_EQ(out.endedAt, -1);
        if (row.first && !effect->m_prims.empty()) row.first(*effect->m_prims[0]);
        if (row.texture) {
            EXPECT_TRUE(MidCarries(*effect, g_textureCache.GetTexture(row.texture))) << row.texture;
        }
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(MidRangeScripts, HeartMarksLandOnFrameZeroAsMirroredHalves) {
    CQelEffect* effect = m_world.Launch(343);
    const Outcome out = RunRow(effect, 40);
    EXPECT_EQ(out.run.launched, "0:110*20");
    EXPECT_EQ(out.run.heard, std::vector<std::string>{"effect\\EF_BeginSpell.wav@0"});
    ASSERT_EQ(effect->m_prims.size(), 20u);
    std::vector<Vector3d> marks;
    for (const CEffectPrim* mark : effect->m_prims) {
        EXPECT_EQ(mark->m_textures[0], g_textureCache.GetTexture("effect\\ring_red.tga"));
        marks.push_back(mark->m_layers[0].corners[0]);
    }
    // The tip and the dip on the axis, then each mark of the left half (drawn down from the dip)
    // mirrors one of the right half (drawn back up), shifted by a step of 0.27.
    EXPECT_FLOAT_EQ(marks[0].x, 0);
    // Mark 0 is the dip at z 9.99 and mark 10 the tip at z -16.2; marks 1 to 9 run down the left
    // side between them.
    EXPECT_FLOAT_EQ(marks[0].z, 9.99f);
    EXPECT_FLOAT_EQ(marks[10].x, 0);
    EXPECT_FLOAT_EQ(marks[10].z, -16.2f);
    EXPECT_FLOAT_EQ(marks[4].x, -15.12f);
    EXPECT_FLOAT_EQ(marks[4].z, 7.02f);
    // Mark k pairs with mark 20 - k, so 1 goes with 19 and 9 with 11, leaving out 0 and 10 on the
    // axis. With mark 4 at x -15.12, mark 16 must be at 0.27 + 15.12 = 15.39.
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_LT(marks[size_t(k)].x, 0);
        EXPECT_NEAR(marks[size_t(20 - k)].x, 0.27f - marks[size_t(k)].x, 1e-4);
        EXPECT_FLOAT_EQ(marks[size_t(20 - k)].z, marks[size_t(k)].z);
    }
}

TEST_F(MidRangeScripts, WaterCurtainsDecodeSideSpeedAndSetFromTheirId) {
    for (int32_t id = 349; id <= 356; ++id) {
        SCOPED_TRACE(id);
        // The offset from 349 is read as three bits: side, narrow and set, lowest first. Id 354
        // has offset 5, binary 101, so side 1, not narrow, set 1: 40 splashes, a sheet of radius
        // 36 and the waterfall31 picture.
        const int side = (id - 349) & 1, narrow = ((id - 349) >> 1) & 1, set = (id - 349) >> 2;
        const size_t splashes = narrow ? 20 : 40;
        CQelEffect* effect = m_world.Launch(id);
        const Outcome out = RunRow(effect, 3);
        EXPECT_EQ(out.endedAt, -1);
        // The count is taken after three frames, so a sheet or a round of splashes launched again
        // on a later frame would fail it.
        ASSERT_EQ(effect->m_prims.size(), 1 + splashes);
        const CEffectPrim* sheet = effect->m_prims[0];
        EXPECT_EQ(sheet->m_textures[0],
                  g_textureCache.GetTexture(set ? "effect\\waterfall31.tga" : "effect\\waterfall11.tga"));
        EXPECT_EQ(sheet->m_layers[0].radius, narrow ? 18 : 36);
        EXPECT_EQ(sheet->m_layers[0].bytes[0], side);
        // Starts at 1 because primitive 0 is the sheet; the splashes keep the side in bytes[11]
        // and the narrow flag in bytes[12].
        for (size_t p = 1; p < effect->m_prims.size(); ++p) {
            EXPECT_EQ(effect->m_prims[p]->m_layers[0].bytes[11], side);
            EXPECT_EQ(effect->m_prims[p]->m_layers[0].bytes[12], narrow);
        }
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(MidRangeScripts, CuedClipsPlayTheirCueBeforeTheFirstClipStep) {
    struct Case {
        int32_t id;
        const char* clip;
        const char* wave;
    } cases[] = {
        {305, "p_success.str", "effect\\p_success.wav"},
        {306, "p_failed.str", "effect\\p_failed.wav"},
        {311, "loud.str", "effect\\노라비탄.wav"},
    };
    // Without its clip each ends on its first frame, its cue played all the same.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        s_heard.clear();
        CQelEffect* bare = m_world.Launch(c.id);
        // One tick is enough: with no clip to load, the effect plays its cue, finds nothing to
        // step and is removed in the same pass.
        m_world.Pass();
        EXPECT_FALSE(m_world.Alive(bare));
        EXPECT_EQ(Heard(), std::vector<std::string>{c.wave});
        ASSERT_EQ(s_heard.size(), 1u);
        // The cue sounds at the owner's place, x 40 and z 70 from the constructor.
        EXPECT_EQ(s_heard[0].at.x, 40);
        EXPECT_EQ(s_heard[0].at.z, 70);
    }
    // With it each lives as long as the clip, the cue heard once. (The clips' failed loads are
    // forgotten first.)
    CResourceCache::GetInstance().UnloadAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        clip_scripts_testing::WritePlainClip(*this, c.clip);
        s_heard.clear();
        CQelEffect* clipped = m_world.Launch(c.id);
        int lived = 0;
        // The limit of 100 ends the loop if an effect never finishes, so that the test goes on to
        // its checks instead of hanging.
        while (m_world.Alive(clipped) && lived < 100) {
            m_world.Pass();
            ++lived;
        }
        // Frames 0 to the clip's end step it; the step after reports the end.
        EXPECT_EQ(lived, clip_scripts_testing::kDustEnd + 2);
        EXPECT_EQ(Heard(), std::vector<std::string>{c.wave});
    }
}

}  // namespace
