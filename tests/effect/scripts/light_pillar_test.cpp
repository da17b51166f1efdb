// The clip scripts with primitives and the columns of light: launches by frame, waves, shakes, when
// each ends against its clip, and the concentration's tint on its owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "script_steps.h"

namespace {

class LightPillar : public clip_scripts_testing::ScriptSteps {
protected:
    // Picks the shakes out of everything sent to the mode and returns the first argument of each,
    // in the order sent. The size gives the number of shakes, the values their kinds.
    std::vector<int> ShakeKinds() const {
        std::vector<int> frames;
        for (const auto& m : m_world.host.modeMessages)
            if (m.message == 122) frames.push_back(int(m.args[0]));
        return frames;
    }
};

using Told = std::vector<std::pair<CGameObject*, int32_t>>;

}  // namespace

// Every clip here ends on its frame 5: rows that answer the clip step end with it, the others not.
TEST_F(LightPillar, EachRowLaunchesOnItsFramesAndEndsAsItsClipSays) {
    // The log lists frame:ids, with *count for repeats and end@frame once the effect is over:
    // "0:0*8 end@6" is eight primitives of id 0 on frame 0 and the end on 6. A row without end is
    // still running after its last frame.
    struct Row {
        int32_t id;
        const char* clip;
        int frames;
        std::string log;
        std::vector<std::string> waves;
        size_t shakes;
    } rows[] = {
        {40, "Cross.str", 40, "end@6", {}, 0},
        {89, "SleetGale.str", 40, "end@6", {"effect\\vizrel_sleetgale.wav"}, 0},
        {86, "Sprinkla.str", 71, "65:7 70:7", {"effect\\orisan_sprinkla.wav"}, 0},
        {170,
         "BarrowCyclone.str",
         310,
         "7:12,14 20:12,14 end@300",
         {"effect\\EF_MightyBurst.wav", "effect\\EF_MightyBurst.wav"},
         0},
        {183, "sui_explosion.str", 20, "0:0*8 end@6", {"effect\\EF_hit2.wav"}, 1},
        {218, "집중.str", 20, "0:13 end@6", {"effect\\bw_steadyaim.wav"}, 0},
        {219, "도란.str", 20, "end@6", {}, 0},
        {221, "", 3, "0:13 1:13 2:13", {}, 0},
    };
    for (const Row& row : rows) {
        // Row 221 names no clip, so none is written for it.
        if (*row.clip) clip_scripts_testing::WritePlainClip(*this, row.clip);
        CQelEffect* effect = m_world.Launch(row.id, 500);
        // Cleared after Launch, so that only waves and shakes from the logged frames are counted.
        s_heard.clear();
        m_world.host.modeMessages.clear();
        EXPECT_EQ(LaunchLog(effect, row.frames), row.log) << row.id;
        EXPECT_EQ(Heard(), row.waves) << row.id;
        EXPECT_EQ(ShakeKinds().size(), row.shakes) << row.id;
        m_world.host.DeleteOwnedObject(effect);
    }
}

// With the short clip these rows end on 6, long before their launches are due. A clip of 400
// frames keeps them running, so row 40 reaches frame 30 and row 89 its launches every 29 frames
// from 58 on.
TEST_F(LightPillar, LongClipsShowTheirLateLaunches) {
    struct Row {
        int32_t id;
        const char* clip;
        int frames;
        std::string log;
    } rows[] = {
        {40, "Cross.str", 31, "30:4,3*20"},
        {89, "SleetGale.str", 150, "58:9*2 87:9*2 116:9*2 145:9*2"},
        {219, "도란.str", 31, "30:13"},
    };
    for (const Row& row : rows) {
        clip_scripts_testing::WritePlainClip(*this, row.clip, 400);
        CQelEffect* effect = m_world.Launch(row.id, 500);
        EXPECT_EQ(LaunchLog(effect, row.frames), row.log) << row.id;
        m_world.host.DeleteOwnedObject(effect);
    }
}

// The same launch runs with the reduced-effects option off and on. The option takes away the
// shards but not the wave.
TEST_F(LightPillar, IceShardsFallForTheRestOfTheirWaveAndNotWhereEffectsAreReduced) {
    clip_scripts_testing::WritePlainClip(*this, "SleetGale.str", 400);
    for (uint8_t reduced : {0, 1}) {
        m_kept.Keep(g_clientContext.GameOptionFlags().m_isMinEffect) = reduced;
        CQelEffect* effect = m_world.Launch(89, 500);
        s_heard.clear();
        // Runs frames 0 to 58, so it stops right after the first pair of shards.
        for (int f = 0; f < 59; ++f) effect->OnProcess();
        EXPECT_EQ(Heard(), std::vector<std::string>{"effect\\vizrel_sleetgale.wav"}) << int(reduced);
        if (reduced) {
            EXPECT_TRUE(effect->m_prims.empty());
        } else {
            ASSERT_EQ(effect->m_prims.size(), 2u);
            const CEffectPrim* shard = effect->m_prims[0];
            // A shard lasts from its launch to frame 215 of the effect: 215 - 58 = 157 frames,
            // with the fade starting ten frames earlier, at 147.
            EXPECT_EQ(shard->m_duration, 215 - 58);
            EXPECT_EQ(shard->m_fadeOutFrame, 215 - 58 - 10);
            EXPECT_EQ(shard->m_period, 3);
            // The second matrix must start as a copy of the first, in all twelve values.
            for (int i = 0; i < 12; ++i) EXPECT_EQ(shard->m_matrix2.m[i], shard->m_matrix.m[i]) << i;
        }
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(LightPillar, HolySparklesRunToTheirDurationAndEndWhenItMeetsTheFrame) {
    clip_scripts_testing::WritePlainClip(*this, "Sprinkla.str");
    CQelEffect* effect = m_world.Launch(86, 500);
    EXPECT_EQ(LaunchLog(effect, 66), "65:7");
    // The script replaces the 500 given to Launch with 400.
    EXPECT_EQ(effect->m_duration, 400);
    // Moves the end to the current frame instead of stepping all the way to 400; the next pass
    // must then report that the effect is over.
    effect->m_duration = effect->m_frame;
    EXPECT_FALSE(effect->OnProcess());
}

// Message 127 puts the tint on and 128 takes it off. A duration of 500 lets the script reach its
// own end after 152 passes, and both are told. A duration of 100 stops it before that, and only
// 127 is told.
TEST_F(LightPillar, TheConcentrationTintsItsOwnerAndTakesTheTintOffOnlyAsItEnds) {
    struct Case {
        int32_t id;
        int duration;
        Told told;
        std::vector<std::string> waves;
    } cases[] = {
        {220, 500, {{nullptr, 127}, {nullptr, 128}}, {"effect\\bw_steadyaim.wav"}},
        {756, 500, {{nullptr, 127}, {nullptr, 128}}, {}},
        {220, 100, {{nullptr, 127}}, {"effect\\bw_steadyaim.wav"}},
    };
    for (const Case& c : cases) {
        clip_scripts_testing::WritePlainClip(*this, "카렌투.str");
        m_world.owner.told.clear();
        m_world.host.modeMessages.clear();
        CQelEffect* effect = m_world.Launch(c.id, c.duration);
        s_heard.clear();
        int passes = 0;
        // The limit of 400 keeps an effect that does not end from hanging the loop; the pass count
        // below then fails instead.
        while (m_world.Alive(effect) && passes < 400) {
            m_world.Pass();
            ++passes;
        }
        EXPECT_EQ(passes, std::min(c.duration, 152)) << c.id;
        Told tints;
        // The owner may be told other things as well, so only the two tint messages are kept, in
        // their order.
        for (const auto& told : m_world.owner.told)
            if (told.second == 127 || told.second == 128) tints.push_back(told);
        EXPECT_EQ(tints, c.told) << c.id << " " << c.duration;
        EXPECT_EQ(Heard(), c.waves) << c.id;
        // Row 756 plays no wave but still shakes once, with the same kind as 220.
        EXPECT_EQ(ShakeKinds(), std::vector<int>{1}) << c.id;
    }
}

TEST_F(LightPillar, ConcentrationSparksComeEveryFourthFrameInTheirColour) {
    clip_scripts_testing::WritePlainClip(*this, "카렌투.str");
    for (int32_t id : {220, 756}) {
        CQelEffect* effect = m_world.Launch(id, 500);
        std::string log = LaunchLog(effect, 111);
        // The first 18 characters cover the launch on frame 0, the sparks on 16 and 20, and the
        // first digit of the next frame, 24.
        EXPECT_EQ(log.substr(0, 18), "0:13 16:16 20:16 2") << id;
        size_t sparks = 0;
        for (const CEffectPrim* p : effect->m_prims)
            if (p->m_primId == 16) {
                ++sparks;
                EXPECT_EQ(p->m_red, 240);
                // The two ids share their red and differ in blue: 120 for 756 and 0 for 220.
                EXPECT_EQ(p->m_blue, id == 756 ? 120 : 0);
            }
        // Frames 0 to 110 are logged, so sparks on 16, 20 and so on to 108 make (108 - 16) / 4 + 1
        // = 24.
        EXPECT_EQ(sparks, 24u) << id;
        m_world.host.DeleteOwnedObject(effect);
    }
}
