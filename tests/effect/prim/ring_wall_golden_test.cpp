// Ring walls drawn on the real display device over a numbered strip texture and compared with
// their golden images: a full ring of four layers, the short and twisted walls, the textured rings.
#include <gtest/gtest.h>

#include <string>

#include "effect/prim/effect_prim.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "res/resource_cache.h"
#include "support/effect_stage.h"
#include "support/game_folder.h"
#include "support/golden_image.h"
#include "support/scene_display_test.h"
#include "writers/numbered_strip_writer.h"

namespace {

class RingWallGolden : public SceneDisplayTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SceneDisplayTest::SetUp());
        m_host.Register();
        PutData("texture\\effect\\numbered_wall.bmp", WriteNumberedStrip(512, 32));
        m_strip = g_textureCache.GetTexture("effect\\numbered_wall.bmp");
        m_view.MakeLookAt({14, -30, -46}, {0, -3, 0}, {0, -1, 0});
    }

    // A primitive whose layers k < layers stand on rings of radius 4 + k, turned 90 degrees apart.
    CEffectPrim* Launch(int32_t id, int layers, int16_t span, int16_t tilt) {
        CEffectPrim* prim = m_stage.Launch(id);
        prim->m_textures = {m_strip};
        prim->m_duration = 1000;
        for (int k = 0; k < layers; ++k) {
            PrimLayer& layer = prim->m_layers[k];
            layer.state = 1;
            layer.alpha = 0;
            layer.angle2 = span;
            layer.size = 6 - float(k);
            layer.turn = int16_t(90 * k);
            layer.angle3 = tilt;
            layer.radius = 4 + float(k);
        }
        return prim;
    }
    // Draws every live primitive, or only the one given.
    ::testing::AssertionResult DrawsLike(const char* golden, CEffectPrim* only = nullptr) {
        CSceneRenderer* renderer = g_sceneRendererState.renderer;
        renderer->ClearFrame(true);
        if (only)
            only->Render(m_view);
        else
            m_stage.Draw(m_view);
        if (!renderer->DrawFrame()) return ::testing::AssertionFailure() << "frame not drawn";
        return testing_support::MatchesGolden(std::string("tests/effect/prim/golden/") + golden, ReadScreen(),
                                              kWidth, kHeight);
    }

    testing_support::RecordingActorHost m_host;
    testing_support::EffectStage m_stage{m_host};
    CTexture* m_strip = nullptr;
    Matrix m_view;
};

}  // namespace

TEST_F(RingWallGolden, FourRisingLayers) {
    CEffectPrim* prim = Launch(23, 4, 315, 80);
    prim->m_layers[3].angle2 = 360;
    prim->m_scale = 0;
    m_stage.Run(60);
    EXPECT_TRUE(DrawsLike("ring_wall_layers.png"));
}

TEST_F(RingWallGolden, ShortAndTwistedWalls) {
    // Apart, so that the translucent walls of different primitives seldom share a pixel.
    CEffectPrim* twist = Launch(34, 2, 360, 60);
    twist->m_scale = 0;
    for (PrimLayer& layer : twist->m_layers) layer.bytes[0] = uint8_t(-9);
    CEffectPrim* bloom = Launch(36, 1, 300, 80);
    bloom->m_layers[0].radius = 2.14f;
    CEffectPrim* wave = Launch(110, 2, 360, 90);
    wave->m_layers[0].bytes[0] = '!';
    for (PrimLayer& layer : wave->m_layers) {
        layer.angle = -1;
        layer.corners[0] = {9, 1234.5f, 0};
    }
    wave->m_layers[2].angle = -1;
    m_host.longitude = 30;
    m_stage.Run(40);
    EXPECT_TRUE(DrawsLike("ring_wall_short_twisted.png"));
}

// One frame each: translucent walls of different primitives at the same depth would be drawn in
// the order of their addresses. The rising rings and the bubble rings are left out: their frames
// change with the suites that ran before (the stepped state does not).
TEST_F(RingWallGolden, TexturedRings) {
    CEffectPrim* hills = Launch(146, 2, 315, 70);
    for (PrimLayer& layer : hills->m_layers) {
        layer.corners[3].x = 7;
        layer.counter = -25;  // 20 steps of drift, from where it ends in sight
        layer.corners[1] = {-16, 0, 4};
    }
    CEffectPrim* waves = Launch(149, 3, 360, 63);
    waves->m_layers[0].angle = 10;
    waves->m_layers[1].angle = 10;
    waves->m_layers[2].angle = 10;
    m_stage.Run(45);
    EXPECT_TRUE(DrawsLike("ring_wall_hills.png", hills));
    EXPECT_TRUE(DrawsLike("ring_wall_waves.png", waves));
}
