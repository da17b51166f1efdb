// The star field's picture cycle, life and drift, and the ice shards' short flight and the reduced
// effects that leave a storm empty but alive.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../framework/effect_fixture.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/classes/rime_squall_effect.h"
#include "effect/classes/star_effect.h"
#include "freed_effect.h"
#include "render/texture_cache.h"

using effect_testing::EffectMgrTest;

namespace {

class StarIceEffects : public EffectMgrTest {
protected:
    // The option is global, so it is put back even when a failed assertion leaves the test early.
    ~StarIceEffects() override { g_clientContext.GameOptionFlags().m_isMinEffect = 0; }
    static void Step(CEffect& effect) {
        // The update sees the frame number before it is raised, so the first step runs as frame 0.
        effect.UpdateParticles();
        ++effect.m_frame;
    }
    effect_testing::LocalRenderer m_local;
};

}  // namespace

TEST_F(StarIceEffects, StarsChangePictureEvery14FramesBrightenHoldAndFade) {
    effect_testing::FreedEffect<CStarEffect> stars;
    stars.Init();
    ASSERT_EQ(stars.m_particles.size(), 260u);
    CParticle& star = *stars.m_particles[0];
    // The life is drawn at random and kept as a float, so it is read from the particle. The lower
    // bound of 300 matters to the loop below, whose 200 frames must end before the star starts to
    // dim.
    const int32_t life = int32_t(star.m_data[6]);
    ASSERT_GE(life, 300);
    ASSERT_LT(life, 500);
    const auto picture = [](int n) {
        return g_textureCache.GetTexture(("effect\\star0" + std::to_string(n) + ".bmp").c_str());
    };
    Vector3d lastMove = star.m_move;
    // The picture number follows from the frame: 0 to 13 give (0 + 1) % 6 + 1 = 2, frame 56 gives
    // 6, and frame 70 gives (5 + 1) % 6 + 1 = 1.
    for (int frame = 0; frame < 200; ++frame) {
        Step(stars);
        // Changed at ages 0, 14, 28, ...: star02 first, around to star01 after star06.
        ASSERT_EQ(star.m_texture, picture((frame / 14 + 1) % 6 + 1)) << frame;
        // Alpha reaches its ceiling at frame 79, where 3 * 80 = 240.
        ASSERT_EQ(star.m_alpha, std::min(3 * (frame + 1), 240)) << frame;
        ASSERT_LE(std::fabs(star.m_move.x - lastMove.x), 0.05f + 1e-4f);
        ASSERT_LE(std::fabs(star.m_move.z - lastMove.z), 0.05f + 1e-4f);
        lastMove = star.m_move;
    }
    while (star.m_age <= life) Step(stars);
    EXPECT_EQ(star.m_alpha, 240);
    // Past its life it dims a step a frame until it restarts from nothing.
    for (int frame = 0; frame < 239; ++frame) Step(stars);
    // One is lost per frame: 240 - 239 = 1.
    EXPECT_EQ(star.m_alpha, 1);
    Step(stars);
    EXPECT_EQ(star.m_alpha, 0);
    // The step that takes the last of the alpha also restarts the star, and the age already counts
    // that step.
    EXPECT_EQ(star.m_age, 1);
}

TEST_F(StarIceEffects, ShardsFlyThreeFramesAndHangUnlessEffectsAreReduced) {
    effect_testing::FreedEffect<CRimeSquallEffect> squall;
    squall.Init();
    ASSERT_EQ(squall.m_particles.size(), 2u);
    // The list holds pointers, so this reference stays good if later steps add shards and the list
    // grows.
    CParticle& shard = *squall.m_particles[0];
    EXPECT_FLOAT_EQ(shard.m_move.y, 20.0f);
    // This is a copy, because m_move itself changes as the shard flies.
    Vector3d start = shard.m_move;
    for (int frame = 0; frame < 10; ++frame) Step(squall);
    const float flown = std::sqrt((shard.m_move.x - start.x) * (shard.m_move.x - start.x) +
                                  (shard.m_move.y - start.y) * (shard.m_move.y - start.y) +
                                  (shard.m_move.z - start.z) * (shard.m_move.z - start.z));
    // Comparing the length makes the direction of flight irrelevant. Three frames of 1.5 give 4.5,
    // and the other seven steps must add nothing.
    EXPECT_NEAR(flown, 4.5f, 1e-3f);
    EXPECT_EQ(shard.m_alpha, 250);

    // Set after the first squall was initialised, so it is the second one's Init that meets the
    // option.
    g_clientContext.GameOptionFlags().m_isMinEffect = 1;
    effect_testing::FreedEffect<CRimeSquallEffect> reduced;
    reduced.SetOwner(kActorId);
    reduced.Init();
    EXPECT_TRUE(reduced.m_particles.empty());
    m_local.renderer.ClearLists();
    Step(reduced);
    reduced.RenderParticles();
    EXPECT_TRUE(m_local.renderer.Queued(1).empty());
    EXPECT_TRUE(reduced.IsOwnerAlive());
    // With its actor gone from the host, the owner can no longer be found, and that alone ends the
    // empty effect.
    m_actors.actors.clear();
    EXPECT_FALSE(reduced.IsOwnerAlive());
}
