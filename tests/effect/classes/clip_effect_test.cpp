// The effect-clip effect: how long it lives by kind and clip, where it stands, and a second request.
#include <gtest/gtest.h>

#include "../framework/effect_fixture.h"
#include "effect/classes/ez2str_effect.h"
#include "effect/framework/str_particle.h"
#include "frames_until_gone.h"
#include "res/resource_cache.h"
#include "support/game_folder.h"
#include "writers/effect_anim_writer.h"

using effect_testing::EffectMgrTest;

namespace {

constexpr int32_t kPotion = 204, kMissing = 205, kCross = CEZ2STREffect::kOwnerBoundKind;
// A kind this test registers to the class although the clip table has no row for it.
constexpr int32_t kRowless = 50030;
// Frames the fixture clip shows before it ends.
constexpr int kClipFrames = 4;

class ClipEffect : public EffectMgrTest, protected testing_support::GameFolder {
protected:
    ClipEffect() {
        for (int32_t kind : {kPotion, kMissing, kCross, kRowless})
            m_mgr->Register(kind, std::make_unique<CEffectAllocator<CEZ2STREffect>>());
        // Layer 0 is never drawn; layer 1 holds its quad from frame 0 to its last key.
        StrKey first, last;
        last.frame = kClipFrames - 1;
        EffectAnimFile clip;
        clip.layers = {{{"c0"}, {}}, {{"c0"}, {first, last}}};
        for (int32_t kind : {kPotion, kCross})
            PutData(std::string("texture\\effect\\") + CEZ2STREffect::ClipFor(kind), WriteEffectAnim(clip));
    }
    ~ClipEffect() override {
        m_mgr->Clear();
        CResourceCache::GetInstance().UnloadAll();
    }
    CEZ2STREffect* Make(int32_t kind) {
        return static_cast<CEZ2STREffect*>(m_mgr->CreateEffect(kActorId, kind, 0, 0, 0, 0));
    }
    int FramesUntilGone(int32_t kind) { return effect_testing::FramesUntilGone(*m_mgr, kActorId, kind); }
    effect_testing::LocalRenderer m_renderer;
};

}  // namespace

TEST_F(ClipEffect, PlaysItsClipOnceWhateverTheLifetime) {
    CEZ2STREffect* effect = Make(kPotion);
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->m_clip, nullptr);
    effect->m_lifetime = 1;
    // One frame per clip frame, one that finds the clip over, and the next releases it.
    EXPECT_EQ(FramesUntilGone(kPotion), kClipFrames + 2);
}

TEST_F(ClipEffect, TheRedCrossStaysAfterItsClipUntilItsOwnerGoes) {
    ASSERT_NE(Make(kCross), nullptr);
    for (int n = 0; n < 3 * kClipFrames; ++n) m_mgr->Process();
    EXPECT_TRUE(m_mgr->HasEffect(kActorId, kCross));
    m_actors.actors.clear();
    EXPECT_EQ(FramesUntilGone(kCross), 1);
}

TEST_F(ClipEffect, WithoutAClipItEndsAtOnce) {
    // A clip file missing from the data, and a kind without a clip at all: nothing would ever mark
    // the play over, so without this they would live on with their owner.
    for (int32_t kind : {kMissing, kRowless}) {
        CEZ2STREffect* effect = Make(kind);
        ASSERT_NE(effect, nullptr) << kind;
        EXPECT_EQ(effect->m_clip->m_clip, nullptr) << kind;
        EXPECT_EQ(FramesUntilGone(kind), 1) << kind;
    }
}

TEST_F(ClipEffect, StandsEightyPixelsAboveItsOwnerAndASecondRequestDoesNotRestart) {
    CEZ2STREffect* effect = Make(kPotion);
    ASSERT_NE(effect, nullptr);
    m_mgr->Process();
    m_mgr->Process();
    // The camera puts the origin at the centre of the 640 x 480 screen.
    EXPECT_FLOAT_EQ(effect->m_clip->m_screenPos.x, 320);
    EXPECT_FLOAT_EQ(effect->m_clip->m_screenPos.y, 240 - 80);
    EXPECT_EQ(Make(kPotion), effect);
    EXPECT_EQ(effect->m_clip->m_clipFrame, 2);
    EXPECT_EQ(effect->m_clip->m_age, 2);
}
