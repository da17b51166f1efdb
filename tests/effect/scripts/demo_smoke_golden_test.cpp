// The ice shards' hit (51) with the demo archive's own pictures, as the guide's bolts show it on the
// jelly: its smoke puffs drawn through their alpha stay soft grey over the grass, with no dark square.
#include <gtest/gtest.h>

#include <vector>

#include "core/file.h"
#include "script_golden_fixture.h"
#include "support/test_env.h"

namespace {

constexpr int32_t kIceShardsHit = 51;

class DemoSmokeGolden : public effect_testing::ScriptGoldenFixture {
protected:
    DemoSmokeGolden() : ScriptGoldenFixture(1234) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ScriptGoldenFixture::SetUp());
        m_camera.view.MakeLookAt({0, -120, -450}, {0, -50, 0}, {0, -1, 0});
        ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    }
    void TearDown() override {
        g_archiveSet.RemoveAll();
        ScriptGoldenFixture::TearDown();
    }
};

}  // namespace

TEST_F(DemoSmokeGolden, TheIceShardsSmokeIsASoftPuff) {
    m_world.Launch(kIceShardsHit, 40);
    for (int frame = 0; frame < 10; ++frame) m_world.Pass();
    // Over grass, where a dark square would show.
    CSceneRenderer& renderer = *g_sceneRendererState.renderer;
    renderer.m_backColor = 0xFF48A048;
    renderer.ClearWithBackColor();
    for (const auto& object : m_world.host.owned) object->Render(m_camera.view);
    ASSERT_TRUE(renderer.DrawFrame());
    EXPECT_TRUE(Matches("demo_ice_shards_51", ReadScreen()));
}
