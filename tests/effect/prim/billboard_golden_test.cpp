// Billboards drawn on the real display device and compared with their golden images: the colour
// schemes side by side, a ghost trail, and a spark ring, radial streaks and a firework in one frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "support/effect_stage.h"
#include "support/golden_image.h"
#include "support/scene_display_test.h"
#include "writers/bmp_writer.h"

namespace {

constexpr int32_t kGoldenPulseId = 58, kGoldenBoomerangId = 42, kGoldenStreaksId = 44, kGoldenFlareId = 52,
                  kGoldenGlowRingId = 99;

// A light square with a bright bar down its left side and along its foot, so a mirrored quad shows.
std::string BillboardMarkedSquare() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) pixels.push_back(x < 4 || y >= 12 ? 0xFFFFFFu : 0x707070u);
    return WriteBmp24(16, 16, pixels);
}

class BillboardGolden : public SceneDisplayTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SceneDisplayTest::SetUp());
        m_host.Register();
        // Yaw 360 and pitch 90: the quads stand square to the view.
        m_host.longitude = 0;
        m_host.latitude = 0;
        SeedEffectRand(1070);
        PutData("texture\\effect\\marked_square.bmp", BillboardMarkedSquare());
        m_square = g_textureCache.GetTexture("effect\\marked_square.bmp");
    }

    CEffectPrim* Launch(int32_t id) {
        CEffectPrim* prim = m_stage.Launch(id);
        prim->m_textures.assign(5, m_square);
        prim->m_duration = 1 << 20;
        return prim;
    }
    // Every live primitive drawn over a grey band across the lower half of the screen.
    ::testing::AssertionResult DrawsLike(const char* golden) {
        CSceneRenderer* renderer = g_sceneRendererState.renderer;
        renderer->ClearFrame(true);
        CEffectPrim band;
        band.m_textures = {m_square};
        int32_t counter = 0;
        band.EmitQuad(&counter, 255, {-200, 0, 40}, {200, 0, 40}, {200, 200, 40}, {-200, 200, 40}, m_view, 10,
                      0, 1, 90, 90, 90, 0.5f, 0.5f, 0.5f, 0.5f, 0);
        m_stage.Draw(m_view);
        if (!renderer->DrawFrame()) return ::testing::AssertionFailure() << "frame not drawn";
        return testing_support::MatchesGolden(std::string("tests/effect/prim/golden/") + golden, ReadScreen(),
                                              kWidth, kHeight);
    }

    testing_support::RecordingActorHost m_host;
    testing_support::EffectStage m_stage{m_host};
    CTexture* m_square = nullptr;
    Matrix m_view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 300}};
};

}  // namespace

TEST_F(BillboardGolden, TheColourSchemesSideBySide) {
    // Schemes 0 to 23 in rows of eight, then scheme 9's sub-schemes 1 to 6; the empty places are the
    // schemes that draw nothing.
    for (int i = 0; i < 30; ++i) {
        CEffectPrim* prim = Launch(kGoldenPulseId);
        PrimLayer& layer = prim->m_layers[0];
        layer.state = 1;
        layer.alpha = 180;
        layer.radius = 4;
        layer.angle2 = 45;
        layer.scheme() = uint8_t(i < 24 ? i : 9);
        layer.bytes[3] = uint8_t(i - 23);
        layer.corners[0] = {float(i % 8) * 10 - 35, float(i / 8) * 10 - 15, 0};
    }
    m_stage.Run(1);
    EXPECT_TRUE(DrawsLike("billboard_schemes.png"));
}

TEST_F(BillboardGolden, AGhostTrailBehindItsHead) {
    CEffectPrim* prim = Launch(kGoldenBoomerangId);
    prim->m_offset = {100, 0, 0};
    for (PrimLayer& layer : prim->m_layers) {
        layer.state = 1;
        layer.radius = 4;
        layer.corners[0] = {-30, 0, 0};
    }
    PrimLayer& head = prim->m_layers[0];
    head.alpha = 255;
    head.scheme() = 1;
    head.size = 1000;
    head.values[1] = 6;
    m_stage.Run(6);
    EXPECT_TRUE(DrawsLike("billboard_trail.png"));
}

TEST_F(BillboardGolden, SparkRingStreaksAndAFlareInOneFrame) {
    CEffectPrim* flare = Launch(kGoldenFlareId);
    PrimLayer& f = flare->m_layers[0];
    f.state = 1;
    f.size = 4;
    f.radius = 0.6f;
    f.angle2 = 300;
    f.angle3 = 20;
    f.flag() = 3;
    f.corners[0] = {25, 30, 0};
    m_stage.Run(140);

    m_stage.effect.m_pos = {0, 10, 0};
    CEffectPrim* streaks = Launch(kGoldenStreaksId);
    for (int k = 0; k < 4; ++k) {
        PrimLayer& s = streaks->m_layers[k];
        s.state = 1;
        s.flag() = uint8_t(k);
        s.angle2 = 20;
        s.angle3 = int16_t(45 + 90 * k);
        s.radius = 4;
        s.values[0] = 0.5f;
        s.values[1] = 1;
        s.bytes[1] = 4;
    }

    m_stage.effect.m_pos = {-25, 0, 0};
    CEffectPrim* ring = Launch(kGoldenGlowRingId);
    PrimLayer& r = ring->m_layers[0];
    r.state = 1;
    r.radius = 2.5f;
    r.counter = 500;  // past the brightening of the first steps
    for (int s = 0; s < 4; ++s) {
        r.values[4 * s + 1] = float(60 * s);
        r.values[4 * s + 3] = float(90 * s + 10);
    }
    // The ring follows the owner; the streaks keep the place they were launched at.
    m_stage.Run(20);
    EXPECT_EQ(f.bytes[1], 1) << "burst";
    EXPECT_TRUE(DrawsLike("sparks_streaks_flare.png"));
}
