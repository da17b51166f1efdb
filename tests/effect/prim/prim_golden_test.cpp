// Quads of a primitive drawn on the real display device and compared with their golden image: an
// opaque, an alpha-blended and an additive quad over each other, a strip cell and a quad on top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "res/resource_cache.h"
#include "support/effect_stage.h"
#include "support/game_folder.h"
#include "support/golden_image.h"
#include "support/scene_display_test.h"
#include "writers/bmp_writer.h"

namespace {

// A strip of 21 cells, each a shade of its own, as wide as its texture surface; a board of two colours.
std::string Strip() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 128; ++x) pixels.push_back(uint32_t(40 + x * 21 / 128 * 10) * 0x010101u);
    return WriteBmp24(128, 8, pixels);
}

std::string Board() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pixels.push_back((x / 2 + y / 2) % 2 ? 0xF0C040u : 0x3050E0u);
    return WriteBmp24(8, 8, pixels);
}

class PrimGolden : public SceneDisplayTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SceneDisplayTest::SetUp());
        m_host.Register();
        PutData("texture\\effect\\lane_strip.bmp", Strip());
        PutData("texture\\effect\\lane_board.bmp", Board());
    }

    testing_support::RecordingActorHost m_host;
    testing_support::EffectStage m_stage{m_host};
    Matrix m_view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 300}};
};

}  // namespace

TEST_F(PrimGolden, OpaqueBlendedAdditiveStripAndOnTopQuads) {
    CEffectPrim* prim = m_stage.Launch(12);
    prim->m_renderFlags = 5;
    prim->m_textures = {g_textureCache.GetTexture("effect\\lane_board.bmp"),
                        g_textureCache.GetTexture("effect\\lane_strip.bmp")};
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    renderer->ClearFrame(true);
    int32_t counter = 0;
    const auto quad = [&](float x, float y, float half, uint16_t alpha, uint16_t blend, uint8_t r, uint8_t g,
                          uint8_t b, uint8_t onTop) {
        prim->EmitQuad(&counter, alpha, {x - half, y - half, 0}, {x + half, y - half, 0},
                       {x + half, y + half, 0}, {x - half, y + half, 0}, m_view, blend, 0, 1, r, g, b, 1, 0,
                       0, 1, onTop);
    };
    quad(-12, -6, 9, 255, 10, 255, 255, 255, 0);
    quad(-4, -2, 9, 128, 1, 255, 80, 80, 0);
    quad(4, 2, 9, 200, 0, 60, 200, 60, 0);
    prim->m_scale = 2;
    prim->EmitStripQuad(&counter, 15, 255, {12, -14, 0}, {24, -14, 0}, {24, -2, 0}, {12, -2, 0}, m_view, 1);
    quad(16, 10, 5, 255, 10, 255, 255, 255, 1);
    EXPECT_TRUE(renderer->DrawFrame());
    EXPECT_EQ(counter, 10);
    EXPECT_TRUE(testing_support::MatchesGolden("tests/effect/prim/golden/test_quads.png", ReadScreen(),
                                               kWidth, kHeight));
}
