// The sprite-animation launcher: its launch frame, its wrap, the heading actions and the settings of
// each kind the effects use.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "clip_scripts_fixture.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/sprite_anim_effects.h"
#include "writers/action_writer.h"
#include "writers/sprite_writer.h"

using clip_scripts_testing::ClipWorld;

namespace {

class SpriteAnim : public ClipWorld {
protected:
    // An effect on frame `frame` that has launched nothing yet.
    CQelEffect* At(int32_t frame, int32_t duration = 100) {
        CQelEffect* effect = m_world.Launch(1060, duration);
        // Setting the frame directly lets a launcher see any frame without the world passes that
        // would lead up to it.
        effect->m_frame = frame;
        return effect;
    }
};

}  // namespace

TEST_F(SpriteAnim, KindThirtyWaitsForFrameThirtyAndOthersLaunchOnFrameZero) {
    for (int32_t kind : {30, 0, 81}) {
        SCOPED_TRACE(kind);
        CQelEffect* effect = At(0);
        // The launcher is called on each frame, as a script would do, and the count must stay at
        // one after the launch frame. Kind 30 has nothing up to frame 29 and one primitive on both
        // 30 and 31.
        for (int32_t frame = 0; frame <= 31; ++frame) {
            effect->m_frame = frame;
            effect->LaunchSpriteAnim(int8_t(kind));
            const size_t expected = frame >= (kind == 30 ? 30 : 0) ? 1 : 0;
            ASSERT_EQ(effect->m_prims.size(), expected) << "frame " << frame;
        }
    }
}

TEST_F(SpriteAnim, AnEndlessEffectWrapsToFrameZeroAndLaunchesAgain) {
    // The frame is one short of the endless duration of 99999999. The launcher sets it back to 0
    // and, in the same call, launches as it does on any frame 0.
    CQelEffect* effect = At(99999998, 99999999);
    effect->LaunchSpriteAnim(10);
    EXPECT_EQ(effect->m_frame, 0);
    EXPECT_EQ(effect->m_prims.size(), 1u);
}

TEST_F(SpriteAnim, TwoKindsOnOneFrameLeaveTheSecondAsLastPrim) {
    CQelEffect* effect = At(0);
    effect->LaunchSpriteAnim(64);
    effect->LaunchSpriteAnim(65);
    ASSERT_EQ(effect->m_prims.size(), 2u);
    EXPECT_EQ(effect->m_lastPrim, effect->m_prims[1]);
    // The delays tell the kinds apart: 3 belongs to kind 64 and 2 to kind 65, so the primitives
    // are stored in launch order.
    EXPECT_EQ(effect->m_prims[0]->m_frameDelay, 3);
    EXPECT_EQ(effect->m_prims[1]->m_frameDelay, 2);
    EXPECT_EQ(effect->m_prims[1]->m_curAction, 4);
}

TEST_F(SpriteAnim, FacingKindsTakeTheirActionFromTheHeadingTurnedWithTheView) {
    struct Case {
        float targetX, targetZ, longitude;
        // The heading is the direction from target to owner plus the view's longitude, cut to
        // whole degrees and kept from 0 to 359: 90 + 269.9 gives 359, and -100.7 becomes -100,
        // then 260. The actions count quarter turns backwards: 300 lies in quarter 3, so kind 8
        // takes 4 - 3 = 1 and kind 28 twice that, 2. Heading 0 stays at action 0.
        int32_t heading, kind8, kind28;
    };
    // The owner stands at the origin; the effect looks from its target towards it.
    const Case cases[] = {
        {-1, 0, 200, 200, 2, 4},     {-1, 0, 300, 300, 1, 2}, {0, -1, 0, 90, 3, 6},
        {-1, 0, -100.7f, 260, 2, 4}, {-1, 0, 0, 0, 0, 0},     {0, -1, 269.9f, 359, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        // The view has to be turned before the launch, because the action is chosen then.
        m_world.host.longitude = c.longitude;
        for (int32_t kind : {8, 28}) {
            CQelEffect* effect = At(0);
            effect->m_targetX = c.targetX;
            effect->m_targetZ = c.targetZ;
            EXPECT_EQ(effect->TargetHeading(), c.heading);
            effect->LaunchSpriteAnim(int8_t(kind));
            EXPECT_EQ(effect->m_lastPrim->m_curAction, kind == 8 ? c.kind8 : c.kind28);
        }
    }
}

TEST_F(SpriteAnim, EachKindInUseSetsItsPrimitive) {
    struct Case {
        int32_t kind;
        int32_t delay;
        uint8_t loop;
        // blend is compared with the primitive's m_renderFlags and flags with its m_flags. They
        // are separate fields, though both can hold the bit 0x200.
        int32_t blend;
        uint32_t flags;
        float offsetY, alpha, scale;
        int32_t red, green, blue;
        int32_t action;
    };
    // Random draws answer 5, 6, 7, ... from each launch on.
    const Case cases[] = {
        {0, 2, 0, 0x201, 0x200, 0, 254, 1, 255, 255, 255, 0},
        {7, 3, 0, 0x201, 0, 0, 220, 1, 255, 255, 255, 0},
        {10, 4, 1, 0x201, 0x200, 0, 254, 1, 255, 255, 255, 0},
        {15, 4, 0, 0x201, 0x200, 0, 254, 1, 255, 255, 255, 0},
        {16, 6, 0, 1, 0x200, -6, 254, 1, 255, 255, 255, 0},
        {17, 4, 0, 0x201, 0x200, 0, 254, 1, 255, 255, 255, 0},
        {19, 3, 1, 1, 0x200, -1, 254, 1, 255, 255, 255, 0},
        {23, 2, 1, 1, 0x200, -1, 254, 1, 255, 255, 255, 0},
        {52, 2, 1, 1, 0x200, -1, 254, 1, 255, 255, 255, 0},
        {60, 4, 0, 0x201, 0x200, -8, 254, 1, 255, 255, 255, 7},
        {61, 10, 1, 5, 0, -1, 76, 0.68f, 85, 255, 85, 0},
        {63, 6, 1, 5, 0, -1, 255, 0.7f, 155, 255, 155, 5},
        {64, 3, 1, 5, 0, -1, 205, 2.5f, 155, 155, 155, 0},
        {84, 10, 1, 1, 0x200, -1, 254, 1, 255, 255, 255, 0},
        {85, 10, 0, 1, 0x200, -1, 254, 1, 255, 255, 255, 0},
        {88, 4, 1, 0x201, 0x200, 0, 254, 1, 255, 255, 255, 0},
        // Kinds without an entry: the common settings alone.
        {45, 2, 0, 0x201, 0x200, 0, 254, 1, 255, 255, 255, 0},
        {-3, 2, 0, 0x201, 0x200, 0, 254, 1, 255, 255, 255, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The draws start again at 5 for each case, so the random alpha, scale and action do not
        // depend on the cases before it, and rows can be added or reordered freely.
        s_nextRand = 5;
        CQelEffect* effect = At(0, 77);
        effect->LaunchSpriteAnim(int8_t(c.kind));
        const CEffectPrim* prim = effect->m_lastPrim;
        ASSERT_NE(prim, nullptr);
        // The primitive takes its duration from the effect; 77 is used by no row, so it cannot
        // come from a kind's settings.
        EXPECT_EQ(prim->m_duration, 77);
        EXPECT_EQ(prim->m_frameDelay, c.delay);
        EXPECT_EQ(prim->m_loop, c.loop);
        EXPECT_EQ(prim->m_renderFlags, c.blend);
        EXPECT_EQ(prim->m_flags, c.flags);
        EXPECT_EQ(prim->m_ownerOffset.y, c.offsetY);
        EXPECT_EQ(prim->m_alpha, c.alpha);
        EXPECT_FLOAT_EQ(prim->m_scale, c.scale);
        EXPECT_EQ(prim->m_red, c.red);
        EXPECT_EQ(prim->m_green, c.green);
        EXPECT_EQ(prim->m_blue, c.blue);
        EXPECT_EQ(prim->m_curAction, c.action);
        EXPECT_EQ(prim->m_alphaSpeed, 0);
    }
}

TEST_F(SpriteAnim, KindSoundsAreHeardFromThePlayerOrAtTheListener) {
    m_world.owner.m_pos = {12, 0, 34};
    At(0)->LaunchSpriteAnim(7);
    At(0)->LaunchSpriteAnim(33);
    // The same kind on frame 5 must be silent, which is why three launches leave two waves.
    At(5)->LaunchSpriteAnim(33);
    ASSERT_EQ(s_heard.size(), 2u);
    EXPECT_EQ(s_heard[0].name, "effect\\ef_firehit.wav");
    // Kind 7 sounds at the owner's position. Kind 33 sounds at the origin even though the owner
    // stands elsewhere.
    EXPECT_EQ(s_heard[0].at.x, 12);
    EXPECT_EQ(s_heard[0].at.z, 34);
    EXPECT_EQ(s_heard[1].name, "effect\\itempangsu.wav");
    EXPECT_EQ(s_heard[1].at.x, 0);
    EXPECT_EQ(s_heard[1].at.z, 0);
}

TEST_F(SpriteAnim, TheKindsSpriteAndActAreLoadedByOneName) {
    // The smallest pair that will do: one 4 by 4 image and one action with a single empty motion.
    // Both files are put in place before the launch that loads them.
    SpriteFile sprite;
    sprite.rgba.push_back(SpriteRgbaImage{4, 4, std::vector<uint32_t>(16, 0xFF20C040u)});
    ActionFile act;
    act.actions = {{ActMotion{}}};
    PutData("sprite\\이팩트\\온바.spr", WriteSprite(sprite));
    PutData("sprite\\이팩트\\온바.act", WriteAction(act));
    CQelEffect* effect = At(0);
    effect->LaunchSpriteAnim(81);
    EXPECT_STREQ(effect->m_lastPrim->GetSpriteName(), "sprite\\이팩트\\온바.spr");
    EXPECT_STREQ(effect->m_lastPrim->GetActName(), "sprite\\이팩트\\온바.act");
}

TEST_F(SpriteAnim, EventSpritesLaunchOnFrameZeroWithTheirSound) {
    struct Case {
        int32_t kind, delay, blend, action;
    };
    for (const Case& c : {Case{1, 2, 1, 1}, Case{2, 2, 1, 0}, Case{3, 4, 1, 0}, Case{4, 4, 0x201, 0}}) {
        SCOPED_TRACE(c.kind);
        CQelEffect* effect = At(0, 60);
        LaunchEventSprite(*effect, int8_t(c.kind));
        // The second call, on frame 1, must add neither a primitive nor a sound.
        effect->m_frame = 1;
        LaunchEventSprite(*effect, int8_t(c.kind));
        ASSERT_EQ(effect->m_prims.size(), 1u);
        const CEffectPrim* prim = effect->m_lastPrim;
        EXPECT_EQ(prim->m_frameDelay, c.delay);
        EXPECT_EQ(prim->m_renderFlags, c.blend);
        EXPECT_EQ(prim->m_curAction, c.action);
        EXPECT_EQ(prim->m_flags, 0x200u);
        EXPECT_EQ(prim->m_duration, 60);
    }
    // One wave for each of the four kinds. A sound from the calls on frame 1 would make the list
    // longer.
    EXPECT_EQ(Heard(), std::vector<std::string>(4, "effect\\sweetheart.wav"));
}
