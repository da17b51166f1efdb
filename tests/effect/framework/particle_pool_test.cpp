// The particle pools: first in, first out, what a reused particle keeps, and a steady effect frame
// that allocates nothing once warm.
#include <gtest/gtest.h>

#include <vector>

#include "counting_allocator.h"
#include "effect/framework/effect_memory_mgr.h"
#include "effect/framework/particle.h"
#include "effect/framework/sprite_particle.h"
#include "effect/framework/str_particle.h"
#include "effect_fixture.h"
#include "render/scene_renderer.h"
#include "support/test_env.h"

using effect_testing::AllocationCounter;
using effect_testing::EffectMgrTest;

TEST(EffectPools, ReuseIsFirstInFirstOutAndKeepsTheOwnersFields) {
    CEffectMemoryMgr pools;
    ASSERT_TRUE(pools.IsOk());
    // Taken without a set-up, so it shows the constructor's values, with -1 as the render flags.
    CParticle* fresh = pools.TakeFromPool(CEffectMemoryMgr::kPlainPool);
    EXPECT_EQ(fresh->m_renderFlags, -1);
    pools.GiveBackParticle(fresh);  // kind 0 from the constructor's zeroed field
    CParticle* a = pools.TakeParticle(1, 2, 3, 5);
    CParticle* b = pools.TakeParticle(0, 0, 0, 5);
    // The particle given back is used before another is made.
    EXPECT_EQ(a, fresh);
    a->m_tag = 44;
    a->m_data[3] = 9;
    a->m_dir = {1, 1, 1};
    a->m_alpha = 7;
    a->m_scale = 3;
    a->m_srcBlend = 1;
    a->m_corners[0].x = 50;
    a->m_matrix.m[0] = 4;
    // b goes back ahead of a, so b must also come out first.
    pools.GiveBackParticle(b);
    pools.GiveBackParticle(a);
    EXPECT_EQ(pools.TakeParticle(0, 0, 0, 1), b);
    CParticle* again = pools.TakeParticle(6, 7, 8, 2);
    ASSERT_EQ(again, a);
    // Tag, data and direction outlive the trip through the pool. An owner that relies on them has
    // to write them itself after taking a particle.
    EXPECT_EQ(again->m_tag, 44);
    EXPECT_EQ(again->m_data[3], 9);
    EXPECT_EQ(again->m_dir.x, 1);
    EXPECT_EQ(again->m_pos.y, 7);
    EXPECT_EQ(again->m_renderFlags, 2);
    // Alpha, scale, blend, corners and matrix return to their defaults, while position and flags
    // come from the call.
    EXPECT_EQ(again->m_alpha, 255);
    EXPECT_EQ(again->m_scale, 1);
    EXPECT_EQ(again->m_srcBlend, 5);
    EXPECT_EQ(again->m_corners[0].x, -1);
    EXPECT_EQ(again->m_matrix.m[0], 1);
    pools.GiveBackParticle(again);
    pools.GiveBackParticle(b);
}

TEST(EffectPools, EachClassComesFromAndGoesBackToItsOwnPool) {
    CEffectMemoryMgr pools;
    CSpriteParticle* sprite = pools.TakeSpriteParticle(0, 0, 0, 0);
    CEZ2STRParticle* clip = pools.TakeStrParticle(0, 0, 0, 0);
    EXPECT_EQ(sprite->m_poolKind, 1);
    EXPECT_EQ(clip->m_poolKind, 2);
    sprite->m_frameIndex = 3;
    clip->m_clipFrame = 9;
    clip->m_keyIndex[5] = -1;
    // Only the base class is passed in; the pool kind stored in the particle, 2 here and 1 for the
    // sprite, picks the pool it returns to.
    pools.GiveBackParticle(clip);
    pools.GiveBackParticle(sprite);
    // The cast must name the class that pool holds: pool 1 has the sprite particles and pool 2 the
    // clip particles.
    EXPECT_EQ(static_cast<const CEffectMemoryPool<CSpriteParticle>*>(pools.GetPool(1))->FreeCount(), 1u);
    EXPECT_EQ(static_cast<const CEffectMemoryPool<CEZ2STRParticle>*>(pools.GetPool(2))->FreeCount(), 1u);
    EXPECT_EQ(pools.TakeSpriteParticle(0, 0, 0, 0), sprite);
    // The fields these classes add are set back when a particle is taken, unlike the tag and data
    // of the plain one.
    EXPECT_EQ(sprite->m_frameIndex, 0);
    EXPECT_EQ(pools.TakeStrParticle(0, 0, 0, 0), clip);
    EXPECT_EQ(clip->m_clipFrame, 0);
    EXPECT_EQ(clip->m_keyIndex[5], 0);
    pools.GiveBackParticle(clip);
    pools.GiveBackParticle(sprite);
    // Making the pools again breaks their order: refused, with the box.
    const testing_support::BoxRecorder boxes;
    // The constructor has already made the pools, so this second call comes out of order. The
    // recorder is in place before it to catch the message.
    EXPECT_FALSE(pools.CreatePools());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, "CEffectMemoryMgr error");
    EXPECT_EQ(boxes.boxes[0].text, "Input sequence is incorrect.");
}

TEST_F(EffectMgrTest, SteadyPlayAllocatesNothingOnceWarm) {
    effect_testing::LocalRenderer local;
    m_mgr->Register(effect_testing::SparkEffect::kKind,
                    std::make_unique<CEffectAllocator<effect_testing::SparkEffect>>());
    // Short-lived effects made again and again: their particles and records come back round.
    auto frame = [&](int n) {
        // Five effects every tenth frame with a lifetime of 30 keep the number alive level, which
        // is what lets the pools settle.
        if (n % 10 == 0)
            for (int i = 0; i < 5; ++i)
                m_mgr->CreateEffect(0, effect_testing::SparkEffect::kKind, float(i), 0, 0, 0)->m_lifetime =
                    30;
        m_mgr->Process();
        m_mgr->Render();
        m_mgr->FlushReleased();
        local.renderer.ClearLists();
    };
    int n = 0;
    // The first 200 frames let the pools and lists grow to the size they need; only then does the
    // counter start.
    for (; n < 200; ++n) frame(n);
    // Each new effect is one object of its own; its particles and the lists cost nothing.
    const AllocationCounter counter;
    for (; n < 260; ++n) frame(n);
    // Frames 200 to 259 hold six multiples of ten, each making five effects: 30 allocations in
    // all.
    EXPECT_EQ(counter.Count(), 6 * 5);
    // The manager outlives this test, so its effects are cleared while the local renderer still
    // exists.
    m_mgr->Clear();
}
