// The high-id scripts of 700 to 799: what each row launches and hears on which frames, the owner
// pulses frame by frame, the caster's spin by owner kind and state, the kick's falling cue heights,
// the clips that end the effect, and the ids that run another id's script.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "actor/player.h"
#include "actor/render_flags.h"
#include "effect/qel_effect.h"
#include "row_script.h"
#include "script_run_fixture.h"

namespace {

// Checks effect scripts through launch traces, cue positions, lifetimes and the owner's colour,
// bits and angle. A test runs a script over a span of frames, sets m_frame by hand and calls it
// once, or lets world passes drive the effect to its end. The world, its owner, the heard waves
// and the random counter are shared within a test, so the loops reset what their comparisons
// depend on. LaunchOn lets a test choose the owner, and the effects it makes are handed to the
// host.
class HighIds700 : public script_run_testing::ScriptRun {
protected:
    // m_actor is destroyed before the base class and its m_world, so the effects launched on it
    // are dropped here while it still exists.
    ~HighIds700() override { m_world.host.owned.clear(); }

    // The duration is written after InitStrEffect so that the caller's value stands; the host then
    // holds the effect until DeleteOwnedObject or the fixture's destructor removes it.
    CQelEffect* LaunchOn(CRenderObject& owner, int32_t id, int32_t duration) {
        auto* effect = new CQelEffect;
        effect->InitStrEffect(&owner, id, {});
        effect->m_duration = duration;
        m_world.host.AddOwnedObject(effect);
        return effect;
    }
    // A result equal to passes can also mean that the effect is still alive, so the limit has to
    // lie above the lifetime expected.
    int Lifetime(CQelEffect* effect, int passes) {
        int lived = 0;
        while (lived < passes && m_world.Alive(effect)) {
            m_world.Pass();
            ++lived;
        }
        return lived;
    }

    CPc m_actor;  // any actor: the spin reads its state
};

// Drops the top byte, so SetArgb(-1, 1, 2, 3) compares as 0x010203 whatever its alpha.
constexpr uint32_t kHighRgbMask = 0xFFFFFF;

}  // namespace

TEST_F(HighIds700, EachRowLaunchesAndHearsOnItsFrames) {
    struct Row {
        int32_t id;
        // Frames run from 0 to frames - 1, so a wave at frame 20 needs a count of at least 21, and
        // anything due later goes unchecked.
        int frames;
        // 0:131,59|8:59 is kinds 131 and 59 on frame 0 and 59 again on frame 8; 0-3:101*2 is two
        // of kind 101 on each of frames 0 to 3.
        std::string launched;
        std::vector<std::string> heard;  // with the launchers' own waves
    } rows[] = {
        {700, 2, "0:82*4", {}},
        {703, 2, "0:129,29", {}},
        {708, 3, "", {"effect\\vizrel_sleetgale.wav@0"}},
        {710, 2, "0:82*3,29", {}},
        {711, 2, "0:79,29*2", {}},
        {712, 2, "0:82*3,29", {}},
        {715, 2, "0:90*2", {}},
        {720, 22, "0:86", {"effect\\소르멘.wav@20"}},
        {723, 3, "0:46", {"hundred.wav@0", "hundred.wav@1", "hundred.wav@2"}},
        {724, 3, "0:15", {"effect\\hx_ochreanathema.wav@1"}},
        {726, 12, "0:131,59|8:59", {"effect\\t_에너지방출.wav@10"}},
        {727, 3, "", {"scarlet_b.wav@1"}},
        {747, 3, "", {"psalmeno.wav@1"}},
        {749, 3, "", {}},
        {753, 3, "0:59,103", {"effect\\무렌.wav@0", "effect\\키르바동.wav@1"}},
        {770,
         32,
         "0:43*8",
         {"effect\\자르텐.wav@1", "effect\\자르텐.wav@11", "effect\\자르텐.wav@21", "effect\\자르텐.wav@31"}},
        {771, 3, "", {"effect\\shivman_enchantpoison.wav@1", "effect\\EF_PoisonAttack.wav@1"}},
        {776, 46, "", {"effect\\오카미랜도.wav@45"}},
        {781, 6, "0-3:101*2", {"effect\\LODESTONEZONE.wav@5"}},
        {782, 2, "0:61", {"effect\\anvil_surge_strength_sword_bic.wav@0"}},
        {786, 2, "0:15,82", {"effect\\DISSECT.wav@0"}},
        {794, 2, "0:135*2", {"effect\\THERMALSWEEP.wav@0"}},
        {796, 2, "0:103,136", {}},
        {797, 2, "0:5", {"effect\\hx_ochreanathema.wav@0"}},
        {798, 2, "0:43*16", {}},
        {799, 7, "0:88*6", {"effect\\hx_inertia.wav@6"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // A fresh random counter and an empty sound list keep a row's result independent of the
        // rows before it.
        s_nextRand = 0;
        s_heard.clear();
        CQelEffect* effect = m_world.Launch(row.id, 500);
        effect->m_targetZ = 40;
        const Run run = RunScript(effect, row.frames);
        EXPECT_EQ(run.launched, row.launched);
        EXPECT_EQ(run.heard, row.heard);
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(HighIds700, OwnerPulsesGlowTintAndRestoreFrameByFrame) {
    // Each frame starts from a dull colour and no bits, so what the frame did shows alone.
    struct Step {
        int32_t id, frame;
        uint32_t rgb, flags;
    } steps[] = {
        {750, 9, 0x010203, 0},
        {750, 10, 0x9B9BFF, kFlagAdditive},
        {750, 11, 0x9B9BFF, 0},  // tinted on odd frames too
        {750, 41, 0x010203, 0},
        {786, 9, 0x010203, 0},
        {786, 10, 0xFAFAFA, kFlagAdditive},
        {786, 11, 0xFFFFFF, 0},  // restored on odd frames
        {786, 91, 0x010203, 0},
        {768, 0, 0xFF00FF, kFlagAdditive | kFlagGlow},
        {768, 1, 0xFFFFFF, kFlagGlow},
        {768, 31, 0x010203, 0},
        {720, 10, 0xCDCD00, kFlagAdditive},
        {720, 11, 0x010203, 0},
        {733, 0, 0x9B9BFF, kFlagAdditive},
        {782, 10, 0xFAFA00, kFlagAdditive},
        {782, 31, 0x010203, 0},
        {799, 5, 0x010203, 0},
        {799, 6, 0x0000FF, kFlagAdditive},
        {799, 40, 0x0000FF, kFlagAdditive},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.id) + " frame " + std::to_string(s.frame));
        CQelEffect* effect = m_world.Launch(s.id, 500);
        m_world.owner.SetArgb(-1, 1, 2, 3);
        m_world.owner.m_renderFlags = 0;
        // The frame is set by hand and the script called once, so no earlier frame has to run: 750
        // is entered directly at 41 to show that its tint is over.
        effect->m_frame = s.frame;
        ScriptOf(s.id)(*effect, RowOf(*effect));
        EXPECT_EQ(m_world.owner.m_color & kHighRgbMask, s.rgb);
        EXPECT_EQ(m_world.owner.m_renderFlags, s.flags);
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(HighIds700, TheCasterSpinsOnlyAsAnActorInItsStates) {
    CRenderObject& plain = m_world.owner;
    struct Case {
        const char* what;
        int32_t id;
        CRenderObject* owner;
        int32_t state;
        int frames;
        float angle;
    } cases[] = {
        // 16 frames of 12, 15 of 18, 10 of 24 and one of 48: 750, brought under 360 on the way.
        {"775 in state 0", 775, &m_actor, 0, 42, 30},
        {"775 in state 2", 775, &m_actor, 2, 16, 192},
        {"775 in state 1", 775, &m_actor, 1, 42, 0},
        {"775 on an owner that is no actor", 775, &plain, 0, 42, 0},
        {"501 in state 2", 501, &m_actor, 2, 16, 0},
        {"501 in state 0", 501, &m_actor, 0, 16, 192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s_heard.clear();
        // Cases share m_actor, so state and angle are set anew; otherwise the 30 left by the first
        // case would add to the 192 of the second.
        c.owner->m_state = c.state;
        c.owner->m_angle = 0;
        CQelEffect* effect = LaunchOn(*c.owner, c.id, 500);
        const Run run = RunSteps(effect, c.frames, [&] { RunRowScript(*effect); });
        // In state 2 id 775 turns 16 times by 12 to reach 192, while 501 stays at 0 there and
        // makes the same turn in state 0.
        EXPECT_FLOAT_EQ(c.owner->m_angle, c.angle);
        EXPECT_EQ(run.heard, std::vector<std::string>{"effect\\EF_BeginSpell.wav@0"});
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(HighIds700, TheKicksCuesFallFromTheListenersHeightToMinusFifty) {
    m_world.owner.m_pos = {70, 5, 90};
    CQelEffect* effect = m_world.Launch(769, 500);
    const Run run = RunScript(effect, 66);
    ASSERT_EQ(run.heard, (std::vector<std::string>{"effect\\T_카도루민.wav@5", "effect\\T_카도루민.wav@20",
                                                   "effect\\T_카도루민.wav@35", "effect\\T_카도루민.wav@50",
                                                   "effect\\T_카도루민.wav@65"}));
    // The cues come 15 frames apart and drop by 15 each time; the fifth would reach -60 and is
    // held at -50.
    const float heights[] = {0, -15, -30, -45, -50};
    for (size_t i = 0; i < s_heard.size(); ++i) {
        EXPECT_EQ(s_heard[i].at.x, 0) << i;
        EXPECT_EQ(s_heard[i].at.y, heights[i]) << i;
        EXPECT_EQ(s_heard[i].at.z, 0) << i;
    }
    EXPECT_EQ(effect->m_pos.x, 70);
}

TEST_F(HighIds700, OnlyTheConcentrationEndsWithItsClipAndTheCuedClipsFollowTheirOwner) {
    // The clips are written before the launches, because m_strRes is expected to be set right
    // after Launch.
    clip_scripts_testing::WritePlainClip(*this, "Concentration.str");
    clip_scripts_testing::WritePlainClip(*this, "cen_shield.str");
    clip_scripts_testing::WritePlainClip(*this, "scarlet_b.str");
    struct Case {
        int32_t id;
        int lived;
        std::vector<std::string> heard;
    } cases[] = {
        // The step after the clip's last frame reports its end.
        {750, clip_scripts_testing::kDustEnd + 2, {"effect\\bw_steadyaim.wav"}},
        {749, 30, {}},
        {727, 30, {"scarlet_b.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        s_heard.clear();
        m_world.owner.m_pos = {};
        CQelEffect* effect = m_world.Launch(c.id, 30);
        ASSERT_NE(effect->m_strRes, nullptr);
        m_world.Pass();
        // The owner moves between frames 0 and 1; 727 plays its wave on frame 1, so it has to come
        // from z 34 and not from the origin.
        m_world.owner.m_pos = {12, 0, 34};
        // One is added for the pass made before the move; the limit of 40 lets an effect that
        // outlives its duration of 30 show it.
        EXPECT_EQ(Lifetime(effect, 40) + 1, c.lived);
        EXPECT_EQ(Heard(), c.heard);
        // The cued clips hear their wave from where the owner has gone.
        if (c.id == 727) {
            EXPECT_EQ(s_heard[0].at.z, 34);
        }
    }
}

TEST_F(HighIds700, TheRimeHulkRunsTheSnowBoltScriptAfterItsOwnWave) {
    struct Trace {
        Run run;
        std::vector<std::pair<uint32_t, uint32_t>> owner;  // colour and bits after each frame
    };
    // Runs an id from a fixed random counter, owner colour and bits, so that two traces differ
    // only by what the scripts do.
    auto trace = [&](int32_t id) {
        s_nextRand = 0;
        s_heard.clear();
        m_world.owner.SetArgb(-1, 1, 2, 3);
        m_world.owner.m_renderFlags = 0;
        CQelEffect* effect = m_world.Launch(id, 500);
        const EffectScript script = ScriptOf(id);
        Trace t;
        t.run = RunSteps(effect, 44, [&] {
            EXPECT_TRUE(script(*effect, RowOf(*effect)));
            EXPECT_EQ(effect->m_effectId, id);
            t.owner.emplace_back(m_world.owner.m_color, m_world.owner.m_renderFlags);
        });
        m_world.host.DeleteOwnedObject(effect);
        return t;
    };
    const Trace bolts = trace(928), hulk = trace(791);
    EXPECT_EQ(hulk.run.launched, bolts.run.launched);
    EXPECT_EQ(hulk.owner, bolts.owner);
    // The id's own wave comes first on frame 0, followed by the waves of 928 in the same order and
    // on the same frames.
    std::vector<std::string> heard{"rime_hulk_attack.wav@0"};
    heard.insert(heard.end(), bolts.run.heard.begin(), bolts.run.heard.end());
    EXPECT_EQ(hulk.run.heard, heard);
}

TEST_F(HighIds700, TheStasisThunderBallsLeaveFourFramesApart) {
    CQelEffect* effect = m_world.Launch(799, 500);
    RunRowScript(*effect);
    ASSERT_EQ(effect->m_prims.size(), 6u);
    // The counters run -10, -14, -18 and so on down to -30; the cast keeps the sum signed, as
    // size_t arithmetic would wrap below zero.
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(effect->m_prims[i]->m_layers[0].counter, -10 - 4 * int32_t(i)) << i;
}
