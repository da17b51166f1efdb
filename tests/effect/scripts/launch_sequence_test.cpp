// The launch sequence scripts: their waves, the owner's spin, the ember pulse's frames and the fan
// sparks' order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "clip_scripts_fixture.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/flame_bolt_scripts.h"
#include "effect/scripts/light_mote_scripts.h"
#include "effect/scripts/link_wall_scripts.h"
#include "effect/scripts/sprite_card_scripts.h"
#include "launch_counts.h"
#include "render/texture_cache.h"
#include "row_script.h"
#include "writers/tga_writer.h"

using clip_scripts_testing::ClipWorld;
using launch_counts_testing::LaunchesByFrame;

namespace {

class LaunchSequences : public ClipWorld {};

// Each id runs alone for its full 70 frames while two logs are kept: every wave as name@frame, and
// every change of the owner's heading. The effect must be gone after the last pass, so a script
// that outlives the duration given to Launch fails here too.
TEST_F(LaunchSequences, EachIdPlaysItsWavesOnItsFramesAndOnlyTheWhirlsSpinTheOwner) {
    // Turned: the degrees the owner's heading went round in all, through the last frame spun.
    struct Case {
        int32_t id;
        std::vector<std::string> heard;
        int turned = 0;
        int lastSpun = -1;
    };
    // ember is only a prefix: the rows that use it add the frame number, so "20" makes the wave
    // expected on frame 20.
    const std::string swap = "effect\\벨라 모키센.wav@0", ember = "effect\\EF_EmberPulse.wav@";
    const Case cases[] = {
        {374, {}},
        {381, {}},
        {384, {swap}},
        {395, {swap}},
        {386, {"effect\\fowler_detecting.wav@0"}},
        {388, {"effect\\키르바동.wav@30"}},
        {393, {"effect\\우네로 파닌.wav@30"}},
        {394, {}},
        {408, {"effect\\EF_Benison.wav@0"}},
        {401, {ember + "20", ember + "30", ember + "40", ember + "50", ember + "60"}},
        {411, {}},
        {432, {"effect\\T_전기.wav@25"}},
        {437, {}},
        {438, {"effect\\T_마법반사.wav@0"}},
        {439, {}},
        {444, {"effect\\T_효과음1.wav@0"}},
        {462, {"effect\\T_회피.wav@15"}},
        // 48 steps of 30 degrees on frames 0 to 47, 51 of 14 on frames 0 to 50.
        {435, {"effect\\T_비엔타로쿠.wav@5"}, 1440, 47},
        {459, {}, 714, 50},
        {460, {"rime_hulk_attack.wav@5"}},
        {461, {}},
        {464, {"effect\\RESONANCEWAVE.wav@0"}},
        {465, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The spin of the row before would otherwise carry over. Starting from 0 also puts the
        // first heading outside the range checked below, so a moved heading has to enter it.
        m_world.owner.m_angle = 0;
        CQelEffect* effect = m_world.Launch(c.id, 70);
        std::vector<std::string> heard;
        int turned = 0, lastSpun = -1;
        for (int frame = 0; frame < 70; ++frame) {
            // s_heard keeps growing over the rows, so only the entries added by this pass belong
            // to this frame.
            const size_t before = s_heard.size();
            const float angle = m_world.owner.m_angle;
            m_world.Pass();
            for (size_t h = before; h < s_heard.size(); ++h)
                heard.push_back(s_heard[h].name + "@" + std::to_string(frame));
            if (m_world.owner.m_angle == angle) continue;
            // A heading that passes 360 comes back low and gives a negative step. With steps of
            // 14, frame 25 goes from 350 to 4: -346 + 360 = 14. This counts a turn as going
            // upwards, so a backward turn of 30 would be added as 330 and miss the expected sum.
            const float step = m_world.owner.m_angle - angle;
            turned += int(step < 0 ? step + 360 : step);
            lastSpun = frame;
            // Checked only on frames that moved the heading: a full turn must read 360 and not 0.
            EXPECT_GT(m_world.owner.m_angle, 0);
            EXPECT_LE(m_world.owner.m_angle, 360);
        }
        EXPECT_FALSE(m_world.Alive(effect));
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(turned, c.turned);
        EXPECT_EQ(lastSpun, c.lastSpun);
    }
}

TEST_F(LaunchSequences, TheEmberPulseRunsItsLauncherOnlyOnItsCueFrames) {
    // The launcher projects the owner to the screen whenever it is called.
    CQelEffect* effect = m_world.Launch(401, 80);
    std::vector<int> followed;
    for (int frame = 0; frame < 70; ++frame) {
        // The owner moves before each pass, so every call of the launcher projects a new place and
        // changes m_screenX. With a still owner a repeated call would write the same value and go
        // unseen.
        m_world.owner.m_pos = {float(frame), 0, 0};
        const float screenX = effect->m_screenX;
        m_world.Pass();
        if (effect->m_screenX != screenX) followed.push_back(frame);
    }
    EXPECT_EQ(followed, (std::vector<int>{20, 30, 40, 50, 60}));
    EXPECT_TRUE(effect->m_prims.empty());
}

TEST_F(LaunchSequences, TheFanSparksGoRoundTheQuartersInTheirPictureOrder) {
    const char* const fans[] = {"effect\\peong1.tga", "effect\\peong2.tga", "effect\\peong3.tga"};
    // The order check below looks the pictures up by name, so each of the three names gets a
    // picture file before the effect is launched.
    for (const char* fan : fans)
        PutData(std::string("texture\\") + fan, WriteTga(2, 2, {0, 0, 0, 0}, 32, false));
    CQelEffect* effect = m_world.Launch(411, 50);
    // These passes run frames 0 to 34; the single pass after the check is frame 35.
    for (int frame = 0; frame < 35; ++frame) m_world.Pass();
    EXPECT_TRUE(effect->m_prims.empty()) << "sparkles and fans launch on frame 35";
    m_world.Pass();
    // Thirty sparkles, then four fans a quarter.
    ASSERT_EQ(effect->m_prims.size(), 30u + 16u);
    // The index into fans for each place in a quarter: peong1, peong2, peong3, then peong2 again.
    const int picture[] = {0, 1, 2, 1};
    for (int quarter = 0; quarter < 4; ++quarter)
        for (int k = 0; k < 4; ++k) {
            // The fans follow the 30 sparkles, quarter by quarter: quarter 2, fan 3 is primitive
            // 30 + 8 + 3 = 41.
            const CEffectPrim* prim = effect->m_prims[30 + 4 * quarter + k];
            SCOPED_TRACE(testing::Message() << "quarter " << quarter << " fan " << k);
            ASSERT_FALSE(prim->m_textures.empty());
            EXPECT_EQ(prim->m_textures[0], g_textureCache.GetTexture(fans[picture[k]]));
            for (const PrimLayer& layer : prim->m_layers) {
                // Each quarter owns a half-open range of headings: quarter 3 takes 270 up to but
                // not including 360.
                EXPECT_GE(layer.angle3, 90 * quarter);
                EXPECT_LT(layer.angle3, 90 * quarter + 90);
            }
        }
    // The frame after must add nothing, which shows that the launch belongs to one frame and is
    // not repeated from there on.
    const size_t launched = effect->m_prims.size();
    m_world.Pass();
    EXPECT_EQ(effect->m_prims.size(), launched);
}

// The expected counts are worked out instead of written down: a single round of the launcher is
// run on its own effect, its count on each frame is multiplied by the number of calls, and what
// the script launches besides is added. A change to what one call launches therefore needs no new
// numbers here.
TEST_F(LaunchSequences, RepeatedLaunchersLaunchTheirCountTimesWhatOneCallLaunches) {
    // Besides the repeated calls, 381 lays one card.
    struct Case {
        int32_t id;
        size_t calls;
        std::function<void(CQelEffect&)> once;
        // Does nothing by default, so rows without an extra launch add 0 on every frame.
        std::function<void(CQelEffect&)> besides = [](CQelEffect&) {};
    };
    const Case cases[] = {
        {381, 80, [](CQelEffect& e) { LaunchWhiteSpark(e, "effect\\white02.bmp"); },
         [](CQelEffect& e) { LaunchSpriteCard(e, "effect\\thunder_center.bmp", 0); }},
        {462, 30, [](CQelEffect& e) { LaunchDodgeSparkle(e, "effect\\whitelight.tga", 1); }},
        {439, 4,
         [](CQelEffect& e) {
             // Both variants together make one round, so the 4 of this row means four calls of
             // each.
             LaunchLineStreaks(e, 0);
             LaunchLineStreaks(e, 1);
         }},
    };
    constexpr int kFrames = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Script, single round and extra each get a fresh effect, so the primitives of one are not
        // counted for another. The duration of 50 outlasts the 40 frames stepped.
        const std::vector<size_t> scripted =
            LaunchesByFrame(m_world.Launch(c.id, 50), kFrames, [](CQelEffect& e) { RunRowScript(e); });
        const std::vector<size_t> once = LaunchesByFrame(m_world.Launch(c.id, 50), kFrames, c.once);
        const std::vector<size_t> besides = LaunchesByFrame(m_world.Launch(c.id, 50), kFrames, c.besides);
        std::vector<size_t> expected;
        for (int f = 0; f < kFrames; ++f) expected.push_back(besides[f] + c.calls * once[f]);
        // Guards the comparison: if the launcher put out nothing, 80 times nothing would match a
        // script that launches nothing.
        EXPECT_GT(once[0], 0u);
        EXPECT_EQ(scripted, expected);
    }
}

}  // namespace
