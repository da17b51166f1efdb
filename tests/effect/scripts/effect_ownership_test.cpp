// Who ends whom: an effect, its owner and its primitives, run through the world's object pass.
#include <gtest/gtest.h>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect_world.h"

using testing_support::EffectWorld;

TEST(EffectOwnership, AnEffectThatEndsTellsItsOwnerAndItsPrimitivesEndNext) {
    EffectWorld world;
    CQelEffect* effect = world.Launch(16, 2);
    CEffectPrim* prim = effect->LaunchPrim(17, 0, 0, 0);
    // The effect was handed to the world before its primitive, so it steps first in each pass.
    // With a life of 2 it ends in the second pass; deleting it moves the primitive into its slot,
    // and the pass steps that slot next.
    world.Pass();
    world.Pass();
    EXPECT_FALSE(world.Alive(effect));
    EXPECT_FALSE(world.Alive(prim)) << "told 24, it ends on its step in the same pass";
    ASSERT_EQ(world.owner.told.size(), 1u);
    EXPECT_EQ(world.owner.told[0].second, 23);
}

TEST(EffectOwnership, APrimitiveOfTheEffectsLifeGetsOneStepFewer) {
    for (int32_t d : {2, 5, 30}) {
        EffectWorld world;
        CQelEffect* effect = world.Launch(16, d);
        CEffectPrim* prim = effect->LaunchPrim(17, 0, 0, 0);
        prim->m_duration = d;
        // After d - 1 passes both have stepped d - 1 times. In pass d the effect steps first, ends
        // and takes the primitive with it, so the primitive's own last frame is not run. With d =
        // 2 the primitive stops at frame 1.
        for (int pass = 1; pass < d; ++pass) world.Pass();
        ASSERT_TRUE(world.Alive(prim)) << d;
        EXPECT_EQ(prim->m_frame, d - 1) << d;
        world.Pass();
        EXPECT_FALSE(world.Alive(prim)) << d;
        EXPECT_FALSE(world.Alive(effect)) << d;
    }
}

TEST(EffectOwnership, DeletionInEitherOrderLeavesNoDanglingLink) {
    // The owner goes first: the effect hears 24, ends unrun and tells nobody.
    auto world = std::make_unique<EffectWorld>();
    CQelEffect* effect = world->Launch(16);
    CEffectPrim* prim = effect->LaunchPrim(17, 0, 0, 0);
    // The owner itself stays alive here; message 24 alone stands for its going, which leaves told
    // readable afterwards.
    effect->SendMsg(&world->owner, 24, 0, 0, 0, 0);
    world->Pass();
    EXPECT_FALSE(world->Alive(effect));
    EXPECT_FALSE(world->Alive(prim));
    EXPECT_TRUE(world->owner.told.empty());

    // An effect deleted with live primitives: they forget it and send it nothing.
    effect = world->Launch(16);
    for (int i = 0; i < 3; ++i) effect->LaunchPrim(17, 0, 0, 0);
    // This deletion happens outside a pass, so the primitives have had no step yet and can be
    // inspected. They are all that is left in the world, which is what makes the cast below valid.
    world->host.DeleteOwnedObject(effect);
    for (const auto& object : world->host.owned)
        EXPECT_EQ(static_cast<CEffectPrim*>(object.get())->m_owner, nullptr);
    world->Pass();
    EXPECT_TRUE(world->host.owned.empty());
}

TEST(EffectOwnership, WithoutAWorldTheEffectKeepsWhatItLaunches) {
    // InitStrEffect is not called here, so there is no owner and no world to take the primitive;
    // the effect's own list has to hold it.
    std::unique_ptr<CQelEffect> effect = std::make_unique<CQelEffect>();
    CEffectPrim* prim = effect->LaunchPrim(17, 1, 2, 3);
    ASSERT_NE(prim, nullptr);
    EXPECT_EQ(prim->m_owner, effect.get());
    EXPECT_EQ(effect->m_prims.size(), 1u);
    // Nothing is asserted after the reset: a primitive deleted twice or reached through a stale
    // link would show up only as a crash or in a memory checker.
    effect.reset();
}
