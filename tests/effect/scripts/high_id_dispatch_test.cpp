// The high-id dispatch: ids past the table, the one-operation scripts and the shared owner
// operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/render_flags.h"
#include "clip_scripts_fixture.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "row_script.h"
#include "writers/sprite_writer.h"

using clip_scripts_testing::ClipWorld;

namespace {

// Checks what the script or clip step behind an effect id does and calls the shared owner
// operations directly. Lifetimes are measured with world passes, while the flicker and sprite
// tests set m_frame by hand and run one step at a time. The direct calls use id 1060, which the
// first test shows to launch nothing, so it serves as a plain carrier for them. Sprite and clip
// data are written before the launch that needs them.
class HighIds : public ClipWorld {
protected:
    // Passes until the effect ends or passes run out; the frames it lived.
    int Lifetime(CQelEffect* effect, int passes) {
        int lived = 0;
        while (lived < passes && m_world.Alive(effect)) {
            m_world.Pass();
            ++lived;
        }
        return lived;
    }
};

}  // namespace

TEST_F(HighIds, IdsPastTheTableRunNoScriptAndLiveTheirDuration) {
    for (int32_t id : {490, 1058, 1059, 1060}) {
        SCOPED_TRACE(id);
        CQelEffect* effect = m_world.Launch(id, 7);
        // An id without a script still answers true, and this extra call by hand uses up none of
        // the 7 frames counted below.
        EXPECT_TRUE(RunRowScript(*effect));
        EXPECT_TRUE(effect->m_prims.empty());
        EXPECT_EQ(Lifetime(effect, 20), 7);
    }
}

TEST_F(HighIds, ClipStepsEndTheEffectOnlyWhereTheyAnswerTheClip) {
    // Without a clip a clip step reports its end at once.
    struct Case {
        int32_t id;
        int lived;
    };
    // 1040, 1050 and 569 pass the clip's end on and live one pass; 491, 1006 and 1037 do not and
    // live their 9.
    const Case cases[] = {{1040, 1}, {1050, 1}, {569, 1}, {491, 9}, {1006, 9}, {1037, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Lifetime(m_world.Launch(c.id, 9), 20), c.lived);
    }
    // A clip that ends at frame 5 does not end 492, which steps it without answering.
    clip_scripts_testing::WritePlainClip(*this, "ramadan.str");
    CQelEffect* stepper = m_world.Launch(492, 30);
    // Without a loaded clip the 30 passes below would say nothing about a clip ending at frame 5.
    ASSERT_NE(stepper->m_strRes, nullptr);
    EXPECT_EQ(Lifetime(stepper, 40), 30);
}

TEST_F(HighIds, GoldTintSetsNoFlagBit) {
    CQelEffect* effect = m_world.Launch(1037, 5);
    for (int i = 0; i < 3; ++i) {
        // The colour is dulled again before each pass, so the tint has to be applied on all three
        // frames and cannot be left over from the one before.
        m_world.owner.SetArgb(-1, 1, 2, 3);
        m_world.Pass();
        EXPECT_EQ(m_world.owner.m_color & 0xFFFFFF, 0xFBC804u) << "frame " << effect->m_frame;
        EXPECT_EQ(m_world.owner.m_renderFlags, 0u);
    }
}

TEST_F(HighIds, SpriteAnimationIdsLaunchTheirKindOnFrameZeroAndFollowTheOwner) {
    // 958's picture is kind 81's, the last of the series (written before any lookup of it).
    SpriteFile sprite;
    sprite.rgba.push_back(SpriteRgbaImage{2, 2, std::vector<uint32_t>(4, 0xFF8040C0u)});
    PutData("sprite\\이팩트\\온바.spr", WriteSprite(sprite));
    // 958 is kind 81 and 948 kind 71: looping without an action; 743 is kind 50, a trap in blend 1.
    struct Case {
        int32_t id;
        int32_t blend;
        uint8_t loop;
    };
    for (const Case& c : {Case{958, 0x201, 1}, Case{948, 0x201, 1}, Case{743, 1, 1}, Case{570, 0x201, 0}}) {
        SCOPED_TRACE(c.id);
        CQelEffect* effect = m_world.Launch(c.id, 50);
        EXPECT_TRUE(RunRowScript(*effect));
        ASSERT_EQ(effect->m_prims.size(), 1u);
        EXPECT_EQ(effect->m_lastPrim, effect->m_prims[0]);
        EXPECT_EQ(effect->m_lastPrim->m_renderFlags, c.blend);
        EXPECT_EQ(effect->m_lastPrim->m_loop, c.loop);
        EXPECT_EQ(effect->m_lastPrim->m_duration, 50);
        // Later frames only carry the effect along: at frame 3 the owner stands at x 3, z 6 and
        // the effect must be there, still with the one primitive from frame 0.
        for (int frame = 1; frame < 4; ++frame) {
            m_world.owner.m_pos = {float(frame), 0, float(2 * frame)};
            effect->m_frame = frame;
            EXPECT_TRUE(RunRowScript(*effect));
            EXPECT_EQ(effect->m_pos.x, float(frame));
            EXPECT_EQ(effect->m_pos.z, float(2 * frame));
        }
        EXPECT_EQ(effect->m_prims.size(), 1u);
    }
    CQelEffect* last = m_world.Launch(958, 50);
    RunRowScript(*last);
    EXPECT_STREQ(last->m_lastPrim->GetSpriteName(), "sprite\\이팩트\\온바.spr");
}

TEST_F(HighIds, FlickerGlowsOnEvenFramesOfItsWindowAndLeavesTheLastTint) {
    CQelEffect* effect = m_world.Launch(1060, 20);
    struct Step {
        int32_t frame;
        uint32_t rgb;
        uint32_t flags;
    };
    // Window 2..4: even frames glow, odd frames restore, outside nothing changes.
    const Step steps[] = {{1, 0x010203, 0},
                          {2, 0x0A141E, kFlagAdditive},
                          {3, 0xFFFFFF, 0},
                          {4, 0x0A141E, kFlagAdditive},
                          {5, 0x010203, 0}};
    for (const Step& s : steps) {
        m_world.owner.SetArgb(-1, 1, 2, 3);
        m_world.owner.m_renderFlags = 0;
        effect->m_frame = s.frame;
        // 10, 20, 30 is the colour 0x0A141E, and the window 2 to 4 includes both ends. As frame 5
        // restores nothing, a window that ends on an even frame leaves the owner tinted.
        effect->FlickerOwner(10, 20, 30, 2, 4);
        EXPECT_EQ(m_world.owner.m_color & 0xFFFFFF, s.rgb) << "frame " << s.frame;
        EXPECT_EQ(m_world.owner.m_renderFlags, s.flags) << "frame " << s.frame;
    }
}

TEST_F(HighIds, SoundsShakeAndOwnerMessages) {
    CQelEffect* effect = m_world.Launch(1060, 20);
    m_world.owner.m_pos = {30, 0, 40};
    effect->PlayOwnerWave("effect\\pebble_knock.wav");
    effect->PlayListenerWave("effect\\pebble_chime.wav");
    ASSERT_EQ(s_heard.size(), 2u);
    // No pass has run since the owner moved, so the wave calls themselves brought the effect to
    // it.
    EXPECT_EQ(effect->m_pos.x, 30);
    EXPECT_EQ(s_heard[0].at.x, 30);
    EXPECT_EQ(s_heard[0].at.z, 40);
    EXPECT_EQ(s_heard[1].at.x, 0);
    EXPECT_EQ(s_heard[1].at.z, 0);

    CQelEffect::ShakeView();
    ASSERT_EQ(m_world.host.modeMessages.size(), 1u);
    EXPECT_EQ(m_world.host.modeMessages[0].message, 122);

    effect->SendOwnerMsg(109, 600, 0, 0);
    ASSERT_EQ(m_world.owner.told.size(), 1u);
    EXPECT_EQ(m_world.owner.told[0].first, nullptr);
    EXPECT_EQ(m_world.owner.told[0].second, 109);
}

TEST_F(HighIds, OwnerBitsStoreTheirParameterOnlyWhenFoundClear) {
    CQelEffect* effect = m_world.Launch(1060, 20);
    CRenderObject& owner = m_world.owner;
    owner.m_renderFlags = 0;
    effect->SetOwnerBitWith(kFlagShrink, 7);
    effect->SetOwnerBitWith(kFlagShrink, 9);  // found set: keeps 7
    // The three bits keep their parameters in separate fields, so 7, 300 and 12 stand side by
    // side.
    effect->SetOwnerBitWith(kFlagAfterImages, 300);
    effect->SetOwnerBitWith(kFlagRedFlash, 12);
    EXPECT_EQ(owner.m_renderFlags, uint32_t(kFlagShrink | kFlagAfterImages | kFlagRedFlash));
    EXPECT_EQ(owner.m_fxShrinkStep, 7);
    EXPECT_EQ(owner.m_effectTick, 300);
    EXPECT_EQ(owner.m_fadeStep, 12);
    // The answer tells whether the bit was clear before: shrink is already set, glow is not.
    EXPECT_FALSE(effect->SetOwnerBit(kFlagShrink));
    EXPECT_TRUE(effect->SetOwnerBit(kFlagGlow));

    // 350 + 30 = 380 comes back as 20; adding 340 then gives 360, which is kept because only
    // larger angles are reduced.
    owner.m_angle = 350;
    effect->SpinOwner(30);
    EXPECT_FLOAT_EQ(owner.m_angle, 20);
    effect->SpinOwner(340);  // exactly 360 stays
    EXPECT_FLOAT_EQ(owner.m_angle, 360);

    // A cue needs its frame to equal m_frame: at 4 the cue for 3 has been missed and stays silent.
    effect->m_frame = 4;
    effect->CueAt(3, "effect\\pebble_knock.wav");
    EXPECT_TRUE(s_heard.empty());
    effect->CueAt(4, "effect\\pebble_knock.wav");
    EXPECT_EQ(s_heard.size(), 1u);
}
