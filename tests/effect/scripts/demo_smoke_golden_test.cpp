// The ice shards' hit (51) with the demo archive's own pictures, as the guide's bolts show it on the
// jelly: its smoke puffs drawn through their alpha stay soft grey, with no dark square around them.
#include <gtest/gtest.h>

#include <vector>

#include "../framework/effect_golden_fixture.h"
#include "actor/actor_seams.h"
#include "core/file.h"
#include "effect/framework/effect_math.h"
#include "effect/qel_effect.h"
#include "effect_world.h"
#include "support/kept_values.h"
#include "support/test_env.h"

namespace {

constexpr int32_t kIceShardsHit = 51;

class DemoSmokeGolden : public effect_testing::EffectGoldenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EffectGoldenFixture::SetUp());
        m_world.host.Register();
        m_camera.view.MakeLookAt({0, -120, -450}, {0, -50, 0}, {0, -1, 0});
        m_kept.Keep(g_actorSeams.rand) = [] { return EffectRand(); };
        ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    }
    void TearDown() override {
        m_world.host.owned.clear();
        g_archiveSet.RemoveAll();
        EffectGoldenFixture::TearDown();
    }
    testing_support::KeptValues m_kept;
    testing_support::EffectWorld m_world;
};

}  // namespace

TEST_F(DemoSmokeGolden, TheIceShardsSmokeIsASoftPuff) {
    SeedEffectRand(1234);
    m_world.Launch(kIceShardsHit, 40);
    for (int frame = 0; frame < 10; ++frame) m_world.Pass();
    // Over grass, where a dark square would show.
    CSceneRenderer& renderer = *g_sceneRendererState.renderer;
    renderer.m_backColor = 0xFF48A048;
    renderer.ClearWithBackColor();
    for (const auto& object : m_world.host.owned) object->Render(m_camera.view);
    ASSERT_TRUE(renderer.DrawFrame());
    const std::vector<uint32_t> screen = ReadScreen();
    EXPECT_TRUE(testing_support::MatchesGolden("tests/effect/scripts/golden/demo_ice_shards_51.ppm", screen,
                                               kWidth, kHeight));
}
