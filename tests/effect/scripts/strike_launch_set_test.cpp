// The 600s strike, owner and launcher-set scripts: what each id launches and plays on which frame,
// and what it does to its owner.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actor/able_to_make_effect.h"
#include "actor/render_flags.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "row_script.h"
#include "script_run_fixture.h"
#include "writers/sprite_writer.h"

using script_run_testing::ScriptRun;

namespace {

using StrikeScripts = ScriptRun;

// Runs the ids of the set and checks what they launch, what they play and what they change on
// their owner. The table tests go through RunScript, which gathers launches and sounds over a
// number of frames; the owner tests set m_frame by hand and run the row once for that frame. Heard
// sounds, mode messages and the world's owner outlive a single case, so the loops reset what they
// are about to check. Joined turns the list of heard sounds into one line that can be compared
// with a table entry.
std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    // The space goes in once there is text before it, so an empty list gives an empty string and
    // one sound gives its bare name.
    for (const std::string& part : parts) out += (out.empty() ? "" : " ") + part;
    return out;
}

TEST_F(StrikeScripts, EachIdLaunchesAndPlaysOnItsFrames) {
    // Launches read as a frame or span of frames, a colon and primitive ids, with *n for repeats
    // and a bar between spans: "0:124,89*2|1-2:124" is one 124 and two 89s on frame 0, then one
    // 124 on each of frames 1 and 2. Sounds read as file@frame.
    const struct {
        int32_t id;
        // Has to reach past the last expected cue: 602 sounds on frame 20 and so runs 24 frames,
        // 623 sounds on 28 and runs 30.
        int frames;
        const char* launched;
        const char* heard;
        // Matters to the rows of 621, which launch one primitive 125 per count: 3 gives three, 0
        // and -4 give none, and 5000 is held to 50. The sound plays whatever the count.
        int32_t count = 0;  // m_scriptInt2
    } cases[] = {
        {602, 24, "", "effect\\ef_hit6.wav@20"},
        {610, 3, "0:82", "_heal_effect.wav@0"},
        {611, 3, "0:82", "praline_die.wav@0"},
        {676, 12, "0:82", "effect\\EF_DecAlacrity.wav@10"},
        {681, 3, "0:82*4", ""},
        {618, 3, "0:124,89*2|1-2:124", ""},
        {620, 3, "0:36", ""},
        {621, 3, "0:125*3", "effect\\세란.wav@0", 3},
        {621, 3, "", "effect\\세란.wav@0", 0},
        {621, 3, "", "effect\\세란.wav@0", -4},
        {621, 2, "0:125*50", "effect\\세란.wav@0", 5000},
        {623, 30, "0:56*8", "effect\\토빈카레.wav@28"},
        {624, 3, "0-2:126", "effect\\t_바람방출.wav@1"},
        {627, 23, "0:43*4", "effect\\루파겐.wav@21"},
        {628, 3, "0:89*6", "effect\\미로세탄.wav@0"},
        {650, 3, "0:26*2,28,23", ""},
        {651, 3, "0:26*2,27*10", ""},
        {687, 3, "0:26*3", ""},
        {688, 3, "0:26*3", ""},
        {695, 3, "0:26,27*10", ""},
        {697, 3, "0:33*80", ""},
        {698, 3, "0:33*80", ""},
        {635, 3, "", "effect\\카비도.wav@0"},
        {636, 3, "", "effect\\슈렌다.wav@0"},
        {668, 3, "", "effect\\wyrmdread.wav@1"},
        {669, 3, "0:72", "effect\\gashw.wav@1"},
        {677, 3, "", "effect\\gashw.wav@1"},
        {652, 3, "", "effect\\EF_hit2.wav@0"},
        {653, 3, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        s_heard.clear();
        m_world.host.modeMessages.clear();
        CQelEffect* effect = m_world.Launch(c.id, 300);
        // Goes in between the launch and the run, because 621 reads it on frame 0.
        effect->m_scriptInt2 = c.count;
        const Run run = RunScript(effect, c.frames);
        EXPECT_EQ(run.launched, c.launched) << "count " << c.count;
        EXPECT_EQ(Joined(run.heard), c.heard) << "count " << c.count;
        // Of these only the wyrm dread shakes the view.
        EXPECT_EQ(m_world.host.modeMessages.size(), c.id == 668 ? 1u : 0u);
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(StrikeScripts, StrikeAnimationsLaunchTheirKindAfterTheirCue) {
    // The launch and the sound have separate cues. 648 sounds on frame 25 and launches on 30,
    // while 643 launches on frame 0 and sounds on 20.
    const struct {
        int32_t id;
        const char* sprite;
        const char* launched;
        const char* heard;
    } cases[] = {
        {630, "나르디벤초", "0:5", "effect\\나르디벤초.wav@0"},
        {632, "페모라긴", "0:5", "effect\\페모라긴.wav@0"},
        {633, "곤다", "0:5", "effect\\곤다.wav@0"},
        {637, "오카미랜도", "0:5", "effect\\오카미랜도.wav@10"},
        {643, "무셀바로킨", "0:5", "effect\\무셀바로킨.wav@20"},
        {644, "베니르도킨", "0:5", "effect\\베니르도칸.wav@0"},
        {648, "사르도미벤", "30:5", "effect\\사르도미벤.wav@25"},
        {666, "보로나키엔", "0:5", "effect\\earth_quake.wav@0"},
    };
    // One 2 by 2 image serves every name, since the test compares sprite names and not pictures.
    SpriteFile sprite;
    sprite.rgba.push_back(SpriteRgbaImage{2, 2, std::vector<uint32_t>(4, 0xFF40C080u)});
    for (const auto& c : cases)
        PutData(std::string("sprite\\이팩트\\") + c.sprite + ".spr", WriteSprite(sprite));
    // Away from the origin, so that a sound placed at the owner, x 30, can be told from one at x
    // 0.
    m_world.owner.m_pos = {30, 0, 40};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        s_heard.clear();
        m_world.host.modeMessages.clear();
        CQelEffect* effect = m_world.Launch(c.id, 300);
        // Long enough to pass the last expected event, the third shake of 666 on frame 70.
        const Run run = RunScript(effect, 72);
        EXPECT_EQ(run.launched, c.launched);
        EXPECT_EQ(Joined(run.heard), c.heard);
        ASSERT_EQ(effect->m_prims.size(), 1u);
        EXPECT_EQ(std::string(effect->m_prims[0]->GetSpriteName()),
                  std::string("sprite\\이팩트\\") + c.sprite + ".spr");
        // 648 sounds at the listener, the others at the owner; all follow it.
        ASSERT_EQ(s_heard.size(), 1u);
        EXPECT_EQ(s_heard[0].at.x, c.id == 648 ? 0 : 30);
        EXPECT_EQ(effect->m_pos.z, 40);
        // Only the earthquake shakes the view: on frames 0, 35 and 70.
        EXPECT_EQ(m_world.host.modeMessages.size(), c.id == 666 ? 3u : 0u);
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(StrikeScripts, JoltingHitWaitsForFrameTwentyOneThenAlternatesRedAndWhite) {
    CQelEffect* effect = m_world.Launch(602, 300);
    CRenderObject& owner = m_world.owner;
    // Up to frame 20 the owner keeps what the test gave it. From 21 on, odd frames turn it white
    // and even ones red, and the tick takes the frame number, as in frame 40: red, tick 40.
    const struct {
        int32_t frame;
        uint32_t rgb, flags;
        int16_t tick;
    } steps[] = {
        {0, 0x010203, 0, 0},
        {20, 0x010203, 0, 0},
        {21, 0xFFFFFF, kFlagJitter, 21},
        {22, 0xFA3232, kFlagJitter, 22},
        {23, 0xFFFFFF, kFlagJitter, 23},
        {40, 0xFA3232, kFlagJitter, 40},
    };
    for (const auto& s : steps) {
        // Put back before every step, so that a colour, flag or tick left by the step before
        // cannot pass for this frame's work.
        owner.SetArgb(-1, 1, 2, 3);
        owner.m_renderFlags = 0;
        owner.m_effectTick = 0;
        effect->m_frame = s.frame;
        EXPECT_TRUE(RunRowScript(*effect));
        // The mask drops the alpha byte, leaving the colour to be compared.
        EXPECT_EQ(owner.m_color & 0xFFFFFF, s.rgb) << "frame " << s.frame;
        EXPECT_EQ(owner.m_renderFlags, s.flags) << "frame " << s.frame;
        EXPECT_EQ(owner.m_effectTick, s.tick) << "frame " << s.frame;
    }
    // The jitter bit goes on by a plain or: a set additive bit stays and no new one appears.
    owner.m_renderFlags = kFlagJitter | kFlagGlow;
    effect->m_frame = 24;
    RunRowScript(*effect);
    EXPECT_EQ(owner.m_renderFlags, uint32_t(kFlagJitter | kFlagGlow));
}

TEST_F(StrikeScripts, OwnerBitsAndTheirParametersByFrame) {
    CRenderObject& owner = m_world.owner;
    // 656 fades by 5 a frame from 200: frame 39 gives 200 - 195 = 5, and at frame 40 the bit is no
    // longer set. 655 follows the frame number up to 200, so 120 gives 120 and 260 gives 200. 667
    // gains 8 a frame, 24 * 8 = 192.
    const struct {
        int32_t id, frame;
        // True puts the bit on the owner before the run. The script then leaves the parameter
        // alone: 656 at frame 10 would set 200 - 50 = 150 on a plain owner, but here it stays 0.
        bool foundSet;
        uint32_t flags;
        int32_t param;  // the copies' alpha, or the flashes' age
    } cases[] = {
        {656, 0, false, kFlagGreenCopies, 200},
        {656, 39, false, kFlagGreenCopies, 5},
        {656, 40, false, 0, 0},
        {656, 10, true, kFlagGreenCopies, 0},
        {655, 120, false, kFlagGreenCopies, 120},
        {655, 260, false, kFlagGreenCopies, 200},
        {667, 24, false, kFlagRedCopies, 192},
        {667, 25, false, kFlagRedCopies, 200},
        {625, 8, false, kFlagBlueFlash, 20},
        {625, 9, false, 0, 0},
        {626, 4, false, kFlagRedFlash, 20},
        {626, 12, true, kFlagRedFlash, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " frame " + std::to_string(c.frame));
        CQelEffect* effect = m_world.Launch(c.id, 300);
        owner.m_renderFlags = c.foundSet ? c.flags : 0;
        // Both parameters start at 0, so a value found afterwards was written by this run.
        owner.m_fxCopyAlpha = owner.m_fadeStep = 0;
        effect->m_frame = c.frame;
        EXPECT_TRUE(RunRowScript(*effect));
        EXPECT_EQ(owner.m_renderFlags, c.flags);
        // The ids from 655 up use the copies' alpha; 625 and 626 use the fade step.
        EXPECT_EQ(c.id >= 655 ? owner.m_fxCopyAlpha : owner.m_fadeStep, c.param);
        m_world.host.DeleteOwnedObject(effect);
    }
}

// An owner that keeps the arguments of what it is told.
class ToldOwner : public CRenderObject {
public:
    // Keeps the message and does not hand it on to CRenderObject, so the owner never acts on it.
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override {
        told.push_back({sender, message, a1, a2, a3, a4});
    }
    struct Told {
        CGameObject* sender;
        int32_t message;
        intptr_t a1, a2, a3, a4;
    };
    // In order of arrival. The sender is a bare pointer, kept for comparison and not owned.
    std::vector<Told> told;
};

TEST_F(StrikeScripts, DigitCuesShowOneInTheirColourOnFrameZeroOnly) {
    // 652 and 653 share a colour and differ in the sound; 654 has its own colour and is silent.
    const struct {
        int32_t id;
        intptr_t colour;
        size_t sounds;
    } cases[] = {{652, 0xFFFF0000, 1}, {653, 0xFFFF0000, 0}, {654, 0xFFFF00FF, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        s_heard.clear();
        ToldOwner owner;
        // Built by hand, because the effect must belong to the recording owner and not to the
        // world's.
        auto effect = std::make_unique<CQelEffect>();
        effect->InitStrEffect(&owner, c.id, {});
        // Three frames run but one message is expected, which shows that frames 1 and 2 send
        // nothing.
        for (int32_t frame = 0; frame < 3; ++frame) {
            effect->m_frame = frame;
            EXPECT_TRUE(RunRowScript(*effect));
        }
        ASSERT_EQ(owner.told.size(), 1u);
        const ToldOwner::Told& t = owner.told[0];
        EXPECT_EQ(t.sender, nullptr);
        EXPECT_EQ(t.message, 88);
        EXPECT_EQ(t.a1, 1);
        EXPECT_EQ(t.a2, c.colour);
        EXPECT_EQ(t.a3, 114);
        EXPECT_EQ(t.a4, 0);
        EXPECT_EQ(s_heard.size(), c.sounds);
        // The effect was given the address of an owner on the stack, so it goes first. Being
        // declared after the owner, it also does so when an ASSERT returns early.
        effect.reset();
    }
}

TEST_F(StrikeScripts, ChargeRemovalDropsTheOwnersEffect604Only) {
    m_kept.Keep(g_clientContext.GameOptionFlags().m_isEffectOn) = 1;
    // The second round has no 604 to remove, and the neighbours must survive that as well.
    for (bool with604 : {true, false}) {
        SCOPED_TRACE(with604);
        CAbleToMakeEffect owner;
        ASSERT_NE(owner.LaunchEffect(700, {}, 0), nullptr);
        if (with604) {
            ASSERT_NE(owner.LaunchEffect(604, {}, 0), nullptr);
        }
        // 700 goes in before 604 and 701 after it, so a removal that reaches too far on either
        // side shows.
        ASSERT_NE(owner.LaunchEffect(701, {}, 0), nullptr);
        auto effect = std::make_unique<CQelEffect>();
        effect->InitStrEffect(&owner, 605, {});
        RunRowScript(*effect);
        EXPECT_FALSE(owner.HasAttachedEffect(604));
        EXPECT_TRUE(owner.HasAttachedEffect(700));
        EXPECT_TRUE(owner.HasAttachedEffect(701));
        // Frame 0 only: a 604 launched later runs on.
        ASSERT_NE(owner.LaunchEffect(604, {}, 0), nullptr);
        effect->m_frame = 1;
        RunRowScript(*effect);
        EXPECT_TRUE(owner.HasAttachedEffect(604));
        effect.reset();
        // Done while this round's owner still lives, so that the next round starts with an empty
        // list.
        m_world.host.effects.clear();
    }
}

TEST_F(StrikeScripts, WindSwirlsTakeTheirKindsInTurn) {
    CQelEffect* effect = m_world.Launch(621, 300);
    effect->m_scriptInt2 = 3;
    EXPECT_TRUE(RunRowScript(*effect));
    ASSERT_EQ(effect->m_prims.size(), 3u);
    // Three is the smallest count that shows the kinds come round again: 0, 1, 0.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(int(effect->m_prims[i]->m_layers[0].bytes[2]), int(i % 2)) << i;
}

TEST_F(StrikeScripts, ClipOnlyScriptsEndWithTheirClipAndClipStepsGoOn) {
    // Written before any lookup of it: 608 plays its clip once and ends on the pass that finds it over;
    // 609 has none.
    clip_scripts_testing::WritePlainClip(*this, "cook_suc.str");
    // Lived counts passes, including the one on which the effect ends. 609 has nothing to play and
    // is gone after the first; 635, 669 and 677 last the 12 they are launched with.
    const struct {
        int32_t id;
        int lived;
    } cases[] = {{608, clip_scripts_testing::kDustEnd + 2}, {609, 1}, {635, 12}, {669, 12}, {677, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        s_heard.clear();
        CQelEffect* effect = m_world.Launch(c.id, 12);
        int lived = 0;
        // The bound stops the loop if an effect fails to end. Alive is asked before each pass
        // because a pass may destroy the effect, so the pointer must not be followed after the
        // loop.
        while (lived < 30 && m_world.Alive(effect)) {
            m_world.Pass();
            ++lived;
        }
        EXPECT_EQ(lived, c.lived);
        // 608 ends with its clip before its sound on frame 45.
        if (c.id == 608) {
            EXPECT_TRUE(s_heard.empty());
        }
    }
}

}  // namespace
