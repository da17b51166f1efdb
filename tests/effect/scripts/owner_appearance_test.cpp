// The scripts that change how their owner is drawn: modifier bits and their parameters, tints, the
// heading, sound cues and view shakes frame by frame, and the poses that only an actor takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "actor/game_actor.h"
#include "actor/ground_objects.h"
#include "actor/render_flags.h"
#include "clip_scripts_fixture.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"

using clip_scripts_testing::ClipWorld;

namespace {

// The colour Prepare writes with SetArgb as 1, 2, 3. Describe leaves the colour out while it still
// has this value.
constexpr uint32_t kUntinted = 0x010203;
// Describe takes 0xEE, or 238, to mean untouched, so a frame on which a script stores that very
// value cannot be told from one on which it stores nothing.
constexpr uint8_t kUnsetByte = 0xEE;
constexpr int16_t kUnsetTick = -99;
constexpr float kUnsetAngle = 100;
// Outlasts the highest frame tried, 9000, so that the effect is still alive on it.
constexpr int32_t kLongLife = 99999999;

// Checks a script one tick at a time: Frame launches it, jumps to the frame, resets the owner
// through Prepare, ticks once and has Describe turn whatever changed into a line of text. A case
// then needs little more than an id, a frame and the expected line.
class OwnerAppearance : public ClipWorld {
protected:
    OwnerAppearance() { m_world.host.frameTicks = 1; }

    // The owner with every parameter at a value no script writes, the given bits and drawn or not.
    void Prepare(uint32_t flags, bool drawn) {
        CRenderObject& owner = m_world.owner;
        owner.m_renderFlags = flags;
        owner.m_drawn = drawn ? 1 : 0;
        owner.m_fxShrinkStep = owner.m_fxGrowStep = owner.m_fxCopyAlpha = owner.m_fxSpareStep = kUnsetByte;
        owner.m_fadeStep = kUnsetByte;
        owner.m_effectTick = kUnsetTick;
        owner.m_angle = kUnsetAngle;
        owner.SetArgb(-1, 1, 2, 3);
    }

    // The owner's bits, then each parameter, colour and heading a script changed, the waves heard,
    // the view shakes and the primitives launched.
    std::string Describe(const CQelEffect& effect, size_t primsBefore) const {
        const CRenderObject& owner = m_world.owner;
        char text[64];
        // The bits are always printed, even as 0x0; what follows appears only if it differs from
        // its unset value.
        std::snprintf(text, sizeof text, "0x%X", owner.m_renderFlags);
        std::string out = text;
        const auto add = [&](const char* name, int value, int unset) {
            if (value != unset) out += std::string(" ") + name + "=" + std::to_string(value);
        };
        // The order of these calls is the order of the words in the expected strings: shrink,
        // grow, alpha, tick, fade, spare, rgb, angle, heard, view, prims.
        add("shrink", owner.m_fxShrinkStep, kUnsetByte);
        add("grow", owner.m_fxGrowStep, kUnsetByte);
        add("alpha", owner.m_fxCopyAlpha, kUnsetByte);
        add("tick", owner.m_effectTick, kUnsetTick);
        add("fade", owner.m_fadeStep, kUnsetByte);
        add("spare", owner.m_fxSpareStep, kUnsetByte);
        // The mask drops the alpha byte, so a change of alpha alone does not count as a tint.
        if ((owner.m_color & 0xFFFFFF) != kUntinted) {
            std::snprintf(text, sizeof text, " rgb=%06X", owner.m_color & 0xFFFFFF);
            out += text;
        }
        add("angle", int(owner.m_angle), int(kUnsetAngle));
        for (const clip_scripts_testing::HeardWave& wave : s_heard) out += " heard=" + wave.name;
        add("view", int(m_world.host.modeMessages.size()), 0);
        add("prims", int(effect.m_prims.size() - primsBefore), 0);
        return out;
    }

    // One tick of the id's script on frame f, in a life long enough for any frame.
    std::string Frame(int32_t id, int32_t f, uint32_t flags = 0, bool drawn = true) {
        CQelEffect* effect = m_world.Launch(id, kLongLife);
        // Set after Launch so the tick runs on frame f at once. Prepare follows it, overwriting
        // whatever launching may have done to the fields it sets.
        effect->m_frame = f;
        Prepare(flags, drawn);
        s_heard.clear();
        m_world.host.modeMessages.clear();
        // The draws go 10, 11, 12, which is where the random tint 0A0B0C in the expected lines
        // comes from.
        s_nextRand = 10;
        const size_t before = effect->m_prims.size();
        EXPECT_TRUE(effect->OnProcess()) << id;
        const std::string out = Describe(*effect, before);
        m_world.host.DeleteOwnedObject(effect);
        return out;
    }
};

TEST_F(OwnerAppearance, ModifierBitsAndTheirParameters) {
    constexpr uint32_t kSet = 0;  // with drawn false the bits given stay from the tick before
    // Many parameters follow the frame: 413 stores frame - 17, so frame 49 gives 32, and 427
    // stores frame + 50, so 149 gives 199. 424 stops rising at 200, and 442 keeps its value in a
    // byte, so frame 300 gives 300 - 256 = 44.
    struct Case {
        int32_t id, frame;
        uint32_t flags;
        // False leaves the given bits standing from the tick before, which stops some ramps: 413
        // on frame 21 stores no tick and 424 on frame 7 no alpha, while 425 on frame 44 still
        // stores 14.
        bool drawn;
        const char* want;
    } cases[] = {
        {375, 7, kSet, true, "0x8"},
        {382, 7, kSet, true, "0x4"},
        {419, 7, kSet, true, "0x200"},
        {474, 7, kSet, true, "0x2"},
        // A ramp that finds its bit set (the owner not drawn since) does not advance.
        {413, 5, kSet, true, "0x0 heard=effect\\T_세비로탄.wav"},
        {413, 16, kSet, true, "0x0"},
        {413, 17, kSet, true, "0x20 tick=0"},
        {413, 21, kFlagSquash, false, "0x20"},
        {413, 49, kSet, true, "0x20 tick=32"},
        {414, 17, kSet, true, "0x40 tick=34"},
        {414, 18, kSet, true, "0x0"},
        {415, 17, kSet, true, "0x0 heard=effect\\EF_hit2.wav"},
        {415, 25, kSet, true, "0x0 heard=effect\\EF_hit4.wav"},
        {415, 29, kSet, true, "0x0"},
        {415, 80, kSet, true, "0x80 tick=50"},
        // 417's bit at any frame, its parameter only below 15.
        {417, 14, kSet, true, "0x100 tick=14"},
        {417, 15, kSet, true, "0x100"},
        {417, 10, kFlagWhiteFlash, false, "0x100"},
        {420, 45, kSet, true, "0x10 shrink=45"},
        {420, 46, kSet, true, "0x10"},
        {421, 3, kSet, true, "0x10 shrink=45"},
        {422, 12, kSet, true, "0x400 grow=12"},
        {422, 46, kSet, true, "0x400"},
        {423, 3, kSet, true, "0x400 grow=45"},
        {424, 199, kSet, true, "0x800 alpha=199"},
        {424, 200, kSet, true, "0x800 alpha=200"},
        {424, 5000, kSet, true, "0x800 alpha=200"},
        {424, 7, kFlagOutline, false, "0x800"},
        // 425 writes from frame 30 whatever the bit's state.
        {425, 29, kSet, true, "0x0"},
        {425, 30, kSet, true, "0x1000 tick=0"},
        {425, 44, kFlagAfterImages, false, "0x1000 tick=14"},
        {426, 3, kSet, true, "0x2000 tick=3"},
        {458, 20, kSet, true, "0x2000 tick=20"},
        // 427's parameter is the frame, even with the outline bit.
        {427, 149, kSet, true, "0x800 tick=199"},
        {427, 150, kSet, true, "0x800"},
        {442, 300, kSet, true, "0x8000 spare=44"},
        {445, 30, kSet, true, "0x0 heard=effect\\T_회피2.wav"},
        {445, 35, kSet, true, "0x0"},
        {445, 36, kSet, true, "0x10000 tick=1"},
        {446, 24, kSet, true, "0x20040 tick=35 fade=24"},
        {446, 25, kSet, true, "0x20000 fade=25"},
        {449, 50, kSet, true, "0x4000 fade=50"},
        {449, 51, kSet, true, "0x4000"},
        {449, 10, kFlagBlueFlash, false, "0x4000"},
        {466, 5, kSet, true, "0x0 heard=effect\\T_하르모쿠.wav"},
        {466, 13, kSet, true, "0x0"},
        {466, 49, kSet, true, "0x40 tick=35"},
        {466, 50, kSet, true, "0x0"},
        // 488: up to 200, back down to 1 at 399, nothing stored from 400; two halos on frame 0.
        {488, 0, kSet, true, "0x800 alpha=0 prims=2"},
        {488, 5, kSet, true, "0x800 alpha=5 heard=effect\\T_모벤사이룬.wav"},
        {488, 200, kSet, true, "0x800 alpha=200"},
        {488, 399, kSet, true, "0x800 alpha=1"},
        {488, 400, kSet, true, "0x800"},
        {488, 250, kFlagOutline, false, "0x800"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Frame(c.id, c.frame, c.flags, c.drawn), c.want) << c.id << " frame " << c.frame;
}

TEST_F(OwnerAppearance, TintsGlowsCuesAndShakes) {
    // Random tints draw 10, 11 and 12.
    struct Case {
        int32_t id, frame;
        // Has the form Describe builds. For 379 red and green fall by one a frame, from CD (205)
        // on frame 0 to 06 on frame 199; for 387 the angle of 130 is the starting 100 plus 30.
        const char* want;
    } cases[] = {
        {303, 19, "0x0"},
        {303, 40, "0x8 rgb=FFFF96 prims=2"},  // one slash arc to each side
        {303, 44, "0x8 rgb=FFFF96 heard=effect\\타벨로긴.wav view=1"},
        {303, 121, "0x0"},
        {361, 0, "0x1 rgb=FF00FF prims=1"},
        {361, 11, "0x0"},
        {361, 20, "0x0 heard=effect\\소르멘.wav"},
        {366, 0, "0x0 prims=5"},
        {366, 22, "0x8 rgb=FFC8C8 heard=effect\\오르데비난.wav"},
        {368, 9000, "0x1 rgb=FF6464"},
        {369, 0, "0x0 rgb=FFFFA0 heard=effect\\gallant_dualgripspur.wav"},
        {377, 0, "0x0 prims=8"},
        {377, 5, "0x1 heard=effect\\asc_쿠르반토.wav"},
        {377, 36, "0x0"},
        {379, 0, "0x0 rgb=CDCDFF"},
        {379, 199, "0x0 rgb=0606FF"},
        {380, 25, "0x0 heard=effect\\루멘 파스톨.wav"},
        {380, 30, "0x1 rgb=0A0B0C view=1"},
        {380, 60, "0x1 rgb=0A0B0C"},
        {380, 61, "0x0"},
        {385, 39, "0x0"},
        {385, 70, "0x1 rgb=C89632"},
        {387, 29, "0x0"},
        {387, 30, "0x1 angle=130 view=1"},
        {387, 35, "0x0 angle=130"},
        {387, 50, "0x1 angle=130"},
        {387, 51, "0x0 angle=130"},
        {387, 54, "0x0 angle=130"},
        {387, 55, "0x0"},
        {389, 0, "0x0 heard=effect\\페로시안.wav prims=1"},
        {389, 25, "0x1 rgb=DCFADC"},
        // 392's grey: three frames dark, three light, up to frame 29.
        {392, 0, "0x8 rgb=646464 heard=effect\\bulwa_guard.wav"},
        {392, 2, "0x8 rgb=646464"},
        {392, 3, "0x8 rgb=FAFAFA"},
        {392, 5, "0x8 rgb=FAFAFA"},
        {392, 6, "0x8 rgb=646464"},
        {392, 29, "0x8 rgb=FAFAFA"},
        {392, 30, "0x0"},
        {396, 77, "0x9 rgb=FF59B6"},
        {399, 0, "0x0 heard=effect\\토르 바닐카.wav prims=6"},
        {399, 20, "0x8 rgb=FFFFC8"},
        {400, 22, "0x8 rgb=FFFFFF heard=effect\\케스 무라벤.wav"},
        {400, 51, "0x0"},
        {402, 0, "0x0 prims=1"},
        {402, 65, "0x1 rgb=FAFAC8"},
        {403, 25, "0x0 rgb=0A0B0C heard=effect\\sabreman_provoke.wav"},
        {403, 61, "0x0"},
        {409, 0, "0x1 rgb=FF00FF heard=effect\\나비엘 코르탄.wav prims=8"},
        {409, 11, "0x0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Frame(c.id, c.frame), c.want) << c.id << " frame " << c.frame;
}

TEST_F(OwnerAppearance, SpinWrapsOnlyAboveThreeSixty) {
    CQelEffect* effect = m_world.Launch(387);
    effect->m_frame = 30;
    // 330 + 30 is exactly 360 and stays, as only a heading above 360 is brought back; the next
    // tick makes 390, which becomes 30.
    m_world.owner.m_angle = 330;
    effect->OnProcess();
    EXPECT_FLOAT_EQ(m_world.owner.m_angle, 360);
    effect->OnProcess();
    EXPECT_FLOAT_EQ(m_world.owner.m_angle, 30);
}

// An owner that does nothing on its own tick, so a change of m_state comes from the script or from
// the test itself.
class PoseActor : public CGameActor {
public:
    bool OnProcess() override { return true; }
};

// The pose scripts on an owner of their own; the effect goes before the owner.
class OwnerPoses : public ClipWorld {
protected:
    OwnerPoses() { m_world.host.frameTicks = 1; }

    CQelEffect* LaunchOn(CGameObject& owner, int32_t id) {
        // The host takes over the effect once AddOwnedObject is called. Because the effect is tied
        // to an owner local to the test, the test deletes it through the host before that owner
        // goes out of scope.
        auto* effect = new CQelEffect;
        effect->InitStrEffect(&owner, id, {});
        m_world.host.AddOwnedObject(effect);
        return effect;
    }
    // Runs through the given frame inclusive and leaves m_frame past it, so later calls carry on
    // from there and a frame already passed does nothing. It needs OnProcess to advance m_frame,
    // or the loop would not end.
    void RunTo(CQelEffect* effect, int32_t frame) {
        while (effect->m_frame <= frame) effect->OnProcess();
    }
};

TEST_F(OwnerPoses, AnActorTakesTheKickPoseAndOnlyKickLeavesIt) {
    PoseActor actor;
    actor.m_state = 4;
    CQelEffect* kick = LaunchOn(actor, 457);
    // Frame 4 is the last before the pose, frame 5 sets state 27 with its motion fields, and frame
    // 35 puts the state to 2 if it is still 27.
    RunTo(kick, 4);
    EXPECT_EQ(actor.m_state, 4);
    RunTo(kick, 5);
    EXPECT_EQ(actor.m_state, 27);
    EXPECT_EQ(actor.m_seqAction, 96);
    EXPECT_EQ(actor.m_seqLast, 5);
    EXPECT_EQ(actor.m_seqTimed, 1);
    RunTo(kick, 35);
    EXPECT_EQ(actor.m_state, 2);
    m_world.host.DeleteOwnedObject(kick);

    // Another state by frame 35 is left alone.
    kick = LaunchOn(actor, 457);
    RunTo(kick, 5);
    // Stands for something else taking over the actor while the kick runs; frame 35 must then find
    // a state other than 27 and keep it.
    actor.m_state = 9;
    RunTo(kick, 40);
    EXPECT_EQ(actor.m_state, 9);
    m_world.host.DeleteOwnedObject(kick);

    CQelEffect* dodge = LaunchOn(actor, 463);
    RunTo(dodge, 0);
    EXPECT_EQ(dodge->m_prims.size(), 30u);
    RunTo(dodge, 15);
    EXPECT_EQ(actor.m_state, 37);
    EXPECT_EQ(actor.m_seqMotion, 2);
    // This pose is not undone: unlike the kick, script 463 still has the actor in state 37 after
    // frame 200.
    RunTo(dodge, 200);
    EXPECT_EQ(actor.m_state, 37);
    // The sound log runs over the whole test: one cue from each of the two kicks and one from the
    // dodge.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"effect\\T_카도루민.wav", "effect\\T_카도루민.wav",
                                                 "effect\\T_회피.wav"}));
    m_world.host.DeleteOwnedObject(dodge);
}

TEST_F(OwnerPoses, AnItemOwnerKeepsItsStateAndMotion) {
    CItem item;
    item.m_state = 4;
    for (int32_t id : {457, 463}) {
        CQelEffect* effect = LaunchOn(item, id);
        // Frame 40 lies past the frames on which an actor would be changed, 5 and 35 for 457 and
        // 15 for 463.
        RunTo(effect, 40);
        EXPECT_EQ(item.m_state, 4) << id;
        EXPECT_EQ(item.m_seqAction, 0) << id;
        m_world.host.DeleteOwnedObject(effect);
    }
    EXPECT_EQ(Heard(), (std::vector<std::string>{"effect\\T_카도루민.wav", "effect\\T_회피.wav"}));
}

}  // namespace
