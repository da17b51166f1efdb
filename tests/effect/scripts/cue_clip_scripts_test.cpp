// The sound cue and clip scripts: which waves play on which frames and where, when the clip step
// ends the effect, and the launchers called many times a frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "clip_scripts_fixture.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/ambient_scatter_scripts.h"
#include "effect/scripts/effect_clip_table.h"
#include "effect/scripts/slash_spark_scripts.h"
#include "effect/scripts/thrown_object_scripts.h"
#include "launch_counts.h"
#include "render/texture_cache.h"
#include "row_script.h"
#include "script_run_fixture.h"
#include "writers/bmp_writer.h"
#include "writers/tga_writer.h"

using launch_counts_testing::LaunchesByFrame;

namespace {

class CueClipScripts : public script_run_testing::ScriptRun {
protected:
    // Runs the effect through the world until it ends or passes run out, the owner at kFirstStand on
    // the first pass and at kLaterStand after; the passes it lived and what it played, as
    // "wave@frame (x,y,z)".
    int Live(CQelEffect* effect, int passes, std::vector<std::string>& heard) {
        int lived = 0;
        while (lived < passes && m_world.Alive(effect)) {
            m_world.owner.m_pos = lived == 0 ? kFirstStand : kLaterStand;
            const size_t before = s_heard.size();
            m_world.Pass();
            for (size_t h = before; h < s_heard.size(); ++h) {
                const Vector3d& at = s_heard[h].at;
                heard.push_back(s_heard[h].name + "@" + std::to_string(lived) + " (" +
                                std::to_string(int(at.x)) + "," + std::to_string(int(at.y)) + "," +
                                std::to_string(int(at.z)) + ")");
            }
            ++lived;
        }
        return lived;
    }

    static constexpr Vector3d kFirstStand{30, 0, 40}, kLaterStand{50, 0, 60};
};

TEST_F(CueClipScripts, EachIdPlaysItsCuesWhereItShouldAndEndsWithItsClipOrItsDuration) {
    // The clip of each id with a clip, written to end at frame clipEnd (0: none written); the effect
    // lives duration frames unless its clip step ends it: frames 0 to the clip's end, then one more
    // step that reports the end.
    struct Case {
        int32_t id;
        int clipEnd;
        int32_t duration;
        int lived;
        std::vector<std::string> heard;
    };
    const std::string heal = "_heal_effect.wav@0 (30,-80,40)", absorb = "effect\\무렌.wav@0 (30,-80,40)";
    const std::string rood = "effect\\tem_great rood.wav@0 (30,0,40)";
    const std::string wind = "_enemy_hit_wind1.wav@10 (50,-150,60)",
                      strike = "effect\\자르텐.wav@6 (50,0,60)";
    const Case cases[] = {
        // Fixed lengths: they live on after their clip has ended.
        {136, 5, 12, 12, {}},
        {390, 5, 12, 12, {"effect\\anvil_overforce.wav@0 (30,0,40)"}},
        {391, 5, 12, 12, {}},
        {406, 5, 12, 12, {}},
        {407, 5, 12, 12, {}},
        {440, 5, 12, 12, {"effect\\레미오단카.wav@0 (30,0,40)"}},
        {244, 5, 12, 12, {"effect\\seer_magic rod.wav@0 (30,0,40)"}},
        // Ended by their clip.
        {204, 5, 12, 7, {heal}},
        {205, 5, 12, 7, {heal}},
        {206, 5, 12, 7, {heal}},
        {207, 5, 12, 7, {heal}},
        {210, 5, 12, 7, {heal}},
        {208, 5, 12, 7, {absorb}},
        {209, 5, 12, 7, {absorb}},
        {211, 5, 12, 7, {absorb}},
        {234, 5, 12, 7, {"effect\\seer_spell sunder.wav@0 (30,0,40)"}},
        {245, 5, 12, 7, {"effect\\tem_holy cross.wav@0 (0,0,0)"}},  // at the listener
        {248, 5, 12, 7, {}},
        {251, 5, 12, 7, {}},
        {273, 5, 12, 7, {"effect\\asc_피룬.wav@0 (30,0,40)"}},
        // The wind hit's cue is heard only when the clip runs until frame 10, be it the step that ends it.
        {255, 5, 30, 7, {}},
        {256, 8, 30, 10, {}},
        {257, 9, 30, 11, {wind}},
        {258, 20, 30, 22, {wind}},
        // A cue on the frame the clip ends has been played.
        {269, 5, 12, 7, {strike}},
        {270, 5, 12, 7, {strike}},
        {271, 5, 12, 7, {strike}},
        {272, 5, 12, 7, {strike}},
        // Launchers only: they live their duration. The cross plays its own wave.
        {226, 0, 12, 12, {rood}},
        {450, 0, 12, 12, {rood}},
        {227, 0, 40, 40, {"effect\\EF_Smite.wav@0 (30,0,40)", "effect\\rav_intimidate.wav@35 (30,0,40)"}},
        {229, 0, 12, 12, {}},
        {230, 0, 12, 12, {}},
        {233, 0, 12, 12, {}},
        {239, 0, 12, 12, {}},
        {240, 0, 12, 12, {}},
        {241, 0, 12, 12, {}},
        {253, 0, 12, 12, {absorb}},
        {254, 0, 12, 12, {"effect\\asc_도라벤시.wav@0 (30,0,40)"}},
        {262, 0, 12, 12, {}},
        {264, 0, 12, 12, {}},
        {266, 0, 12, 12, {}},
        {274, 0, 12, 12, {"effect\\rav_steal coin.wav@0 (30,0,40)"}},
        {275, 0, 30, 30, {"effect\\rav_rear stab.wav@20 (50,0,60)"}},
        {276, 0, 12, 12, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        if (c.clipEnd > 0)
            clip_scripts_testing::WritePlainClip(*this, ChooseEffectClip(c.id, false).name, c.clipEnd);
        CQelEffect* effect = m_world.Launch(c.id, c.duration);
        ASSERT_EQ(effect->m_strRes != nullptr, c.clipEnd > 0);
        std::vector<std::string> heard;
        const int lived = Live(effect, c.duration + 5, heard);
        EXPECT_EQ(lived, c.lived);
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(CueClipScripts, ClipRowsWithoutAClipEndAtOnceUnlessTheyOnlyCountFrames) {
    for (int32_t id : {204, 255, 269, 245, 251, 248}) {
        std::vector<std::string> heard;
        EXPECT_EQ(Live(m_world.Launch(id, 12), 20, heard), 1) << id;
    }
    for (int32_t id : {136, 391, 406, 407, 244}) {
        std::vector<std::string> heard;
        EXPECT_EQ(Live(m_world.Launch(id, 12), 20, heard), 12) << id;
    }
}

TEST_F(CueClipScripts, RepeatedLaunchersLaunchTheirCountTimesWhatOneCallLaunches) {
    struct Case {
        int32_t id;
        size_t calls;
        std::function<void(CQelEffect&)> once;
    };
    const Case cases[] = {
        {227, 20, [](CQelEffect& e) { LaunchHitFlash(e, 0); }},
        {229, 40, [](CQelEffect& e) { LaunchWeatherLayer(e, 0); }},
        {230, 60, [](CQelEffect& e) { LaunchWeatherLayer(e, 1); }},
        {233, 40, [](CQelEffect& e) { LaunchWeatherLayer(e, 2); }},
        {262, 20, [](CQelEffect& e) { LaunchRisingSparks(e, "effect\\alpha_center.tga", 0); }},
        {266, 24, [](CQelEffect& e) { LaunchRisingSparks(e, "effect\\lens1.tga", 1); }},
        {264, 5, [](CQelEffect& e) { LaunchThunderSparks(e); }},
        {275, 20, [](CQelEffect& e) { LaunchThunderSparks(e); }},
        {274, 30, [](CQelEffect& e) { LaunchCoinBurst(e, "effect\\coin_a.bmp"); }},
        {276, 20, [](CQelEffect& e) { LaunchLensFlecks(e, "effect\\lens2.tga", 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::vector<size_t> scripted =
            LaunchesByFrame(m_world.Launch(c.id, 50), 3, [](CQelEffect& e) { RunRowScript(e); });
        std::vector<size_t> expected = LaunchesByFrame(m_world.Launch(c.id, 50), 3, c.once);
        ASSERT_GT(expected[0], 0u);
        for (size_t& count : expected) count *= c.calls;
        EXPECT_EQ(scripted, expected);
    }
}

TEST_F(CueClipScripts, EachLauncherTakesItsRowsTexture) {
    struct Case {
        int32_t id;
        const char* texture;
    };
    const Case cases[] = {
        {239, "effect\\ring_red.tga"},    {240, "effect\\ring_blue.tga"}, {241, "effect\\magic_green.tga"},
        {248, "effect\\ring_yellow.tga"}, {253, "effect\\ring_blue.tga"}, {262, "effect\\alpha_center.tga"},
        {266, "effect\\lens1.tga"},       {274, "effect\\coin_a.bmp"},    {276, "effect\\lens2.tga"}};
    for (const Case& c : cases) {
        const std::string name = c.texture;
        PutData("texture\\" + name, name.ends_with(".bmp") ? WriteBmp24(2, 2, {0, 0, 0, 0})
                                                           : WriteTga(2, 2, {0, 0, 0, 0}, 32, false));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CQelEffect* effect = m_world.Launch(c.id, 50);
        RunRowScript(*effect);
        ASSERT_FALSE(effect->m_prims.empty());
        ASSERT_FALSE(effect->m_prims[0]->m_textures.empty());
        EXPECT_EQ(effect->m_prims[0]->m_textures[0], g_textureCache.GetTexture(c.texture));
    }
}

}  // namespace
