// The target decal over a sloped and stepped ground and at the map's corner, and a rainbow, a pair of
// wings and an arch tube, drawn on the real display device and compared with their golden images.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "stepped_ground.h"
#include "support/bare_actor.h"
#include "support/effect_stage.h"
#include "support/golden_image.h"
#include "support/scene_display_test.h"
#include "writers/tga_writer.h"

namespace {

constexpr int32_t kGoldenDecalId = 112, kGoldenRainbowId = 93, kGoldenWingsId = 76, kGoldenTubeId = 135;

// A bright ring with a cross through it on a clear ground: its turn and its cut by the grid's edge show.
std::string DecalRingPicture() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int dx = x - 16, dy = y - 16, d2 = dx * dx + dy * dy;
            const bool ring = d2 >= 100 && d2 < 196, cross = (dx == 0 || dy == 0) && d2 < 100;
            pixels.push_back(ring || cross ? 0xFFFFFFFFu : 0x00000000u);
        }
    return WriteTga(32, 32, pixels, 32, false);
}

// A light square with a bright bar down its left side, so a mirrored quad shows.
std::string BarredSquarePicture() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) pixels.push_back(x < 4 ? 0xFFFFFFFFu : 0xFF909090u);
    return WriteTga(16, 16, pixels, 32, false);
}

class DecalRainbowWingsTubeGolden : public SceneDisplayTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SceneDisplayTest::SetUp());
        m_host.Register();
        SeedEffectRand(1110);
        PutData("texture\\effect\\magic_target.tga", DecalRingPicture());
        PutData("texture\\effect\\barred_square.tga", BarredSquarePicture());
        m_square = g_textureCache.GetTexture("effect\\barred_square.tga");
    }
    void TearDown() override {
        m_host.ground = nullptr;
        m_host.player = nullptr;
        SceneDisplayTest::TearDown();
    }

    CEffectPrim* Launch(int32_t id, Vector3d at) {
        m_stage.effect.m_pos = at;
        CEffectPrim* prim = m_stage.Launch(id);
        prim->m_pos = at;
        prim->m_textures.assign(3, m_square);
        prim->m_duration = 1 << 20;
        prim->m_layers[0].state = 1;
        return prim;
    }
    ::testing::AssertionResult DrawsLike(const char* golden, const Matrix& view) {
        CSceneRenderer* renderer = g_sceneRendererState.renderer;
        renderer->ClearFrame(true);
        m_stage.Draw(view);
        if (!renderer->DrawFrame()) return ::testing::AssertionFailure() << "frame not drawn";
        return testing_support::MatchesGolden(std::string("tests/effect/prim/golden/") + golden, ReadScreen(),
                                              kWidth, kHeight);
    }

    FlooringHost m_host;
    testing_support::EffectStage m_stage{m_host};
    CTexture* m_square = nullptr;
};

}  // namespace

TEST_F(DecalRainbowWingsTubeGolden, DecalsOverASlopeAndStepAndAtTheMapsCorner) {
    SteppedGround ground;
    m_host.ground = &ground;
    // One on the slope across the step between rows 3 and 4, turned a little; one on the corner cell.
    CEffectPrim* slope = Launch(kGoldenDecalId, {27, 0, 21});
    slope->m_layers[0].turn = 20;
    Launch(kGoldenDecalId, {2, 0, 2});
    m_stage.Run(1);
    Matrix view;
    view.MakeLookAt({20, -150, -90}, {20, 0, 20}, {0, -1, 0});
    EXPECT_TRUE(DrawsLike("decal_slope_and_corner.png", view));
}

TEST_F(DecalRainbowWingsTubeGolden, RainbowWingsAndArchTube) {
    CEffectPrim* rainbow = Launch(kGoldenRainbowId, {-45, 20, 0});
    PrimLayer& arc = rainbow->m_layers[0];
    arc.alpha = 60;
    arc.radius = 30;
    arc.angle2 = 180;
    arc.turn = 179;

    testing_support::BareActor player;
    player.m_angle = 180;
    m_host.player = &player;
    CEffectPrim* wings = Launch(kGoldenWingsId, {20, -10, 0});
    for (int k = 0; k < 2; ++k) {
        PrimLayer& wing = wings->m_layers[k];
        wing.state = 1;
        wing.alpha = 220;
        wing.size = 25;
        wing.radius = 6;
    }
    wings->m_layers[1].angle = 115;

    CEffectPrim* tube = Launch(kGoldenTubeId, {40, 45, 0});
    PrimLayer& arch = tube->m_layers[0];
    arch.alpha = 250;
    arch.size = 1.5f;
    arch.radius = 25;
    arch.angle3 = 178;
    arch.corners[1] = {1.5f, 20, 0};
    m_stage.effect.m_pos = {40, 45, 0};
    m_stage.Run(1);
    const Matrix view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 600}};
    EXPECT_TRUE(DrawsLike("rainbow_wings_tube.png", view));
}
