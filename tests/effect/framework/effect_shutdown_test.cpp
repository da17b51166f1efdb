// The program's end with effects still running: the manager hands their particles back to the
// pools before the pools go, so nothing is touched after it is freed and nothing is left behind.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "effect/framework/particle_use_set.h"
#include "effect_fixture.h"
#include "support/fresh_state.h"

TEST(EffectShutdown, LiveAndReleasedEffectsGoBeforeThePools) {
    CEffectMgr* mgr = CEffectMgr::GetInstance();
    ASSERT_NE(mgr, nullptr);
    mgr->Register(effect_testing::SparkEffect::kKind,
                  std::make_unique<CEffectAllocator<effect_testing::SparkEffect>>());
    for (uint32_t owner : {0u, 0u, 5u})
        ASSERT_NE(mgr->CreateEffect(owner, effect_testing::SparkEffect::kKind, 0, 0, 0, 0), nullptr);
    mgr->ReleaseOwner(5);
    testing_support::RebuildProgramState();
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

TEST(ParticleUseSet, FreeParticlesAreTakenInAddressOrder) {
    CParticle particles[3] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    CParticleUseSet set;
    set.Init();
    for (CParticle* p : {&particles[2], &particles[0], &particles[1], &particles[0]}) set.Add(p);
    EXPECT_EQ(set.Size(), 3u);
    EXPECT_EQ(set.TakeFree(), &particles[0]);
    EXPECT_EQ(set.TakeFree(), &particles[1]);
    set.Release(&particles[0]);
    set.Release(&particles[0]);  // free already: the count stays right
    EXPECT_EQ(set.InUseCount(), 1u);
    EXPECT_FALSE(set.IsInUse(&particles[0]));
    EXPECT_TRUE(set.IsInUse(&particles[1]));
    EXPECT_EQ(set.TakeFree(), &particles[0]);
    EXPECT_EQ(set.TakeFree(), &particles[2]);
    EXPECT_EQ(set.TakeFree(), nullptr);
    set.ResetAll();
    EXPECT_EQ(set.InUseCount(), 0u);
    EXPECT_EQ(set.TakeFree(), &particles[0]);
    set.Destroy();
    EXPECT_EQ(set.TakeFree(), nullptr);
}
