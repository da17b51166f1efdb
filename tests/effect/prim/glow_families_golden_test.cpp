// The glow orbs, the blades, the standing plate and the flicker glow drawn on the real display device
// over small textures of our own and compared with their golden images.
#include <gtest/gtest.h>

#include <cmath>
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

// A soft spot: bright in the middle, dark at the rim; and a ring, bright near the rim.
std::string Spot(bool ring) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Distance from the centre of the 16 x 16 picture, scaled so that the middle of each
            // side lies at 1. Corners come to about 1.41.
            const float d = std::hypot(float(x) - 7.5f, float(y) - 7.5f) / 7.5f;
            // The ring peaks at distance 0.75 and falls to 0 at 0.5 and 1. The spot falls evenly
            // from the centre to 0 at distance 1.
            const float level = ring ? 1 - std::abs(d - 0.75f) * 4 : 1 - d;
            // The clamp has to come before the conversion, because corner levels are negative and
            // a negative float does not convert to an unsigned number. The factor copies the level
            // into all three colour bytes.
            pixels.push_back(uint32_t(std::clamp(level, 0.0f, 1.0f) * 255) * 0x010101u);
        }
    return WriteBmp24(16, 16, pixels);
}

class GlowFamiliesGolden : public SceneDisplayTest {
protected:
    void SetUp() override {
        // Leaves SetUp at once if the display could not be set up, as the rest needs a working
        // device.
        ASSERT_NO_FATAL_FAILURE(SceneDisplayTest::SetUp());
        m_host.Register();
        m_host.latitude = -20;
        // The golden images depend on the random sequence, so a new seed, or an extra draw from
        // it, calls for new images.
        SeedEffectRand(1120);
        // The bitmaps have to be in place before the texture cache is asked for them below.
        PutData("texture\\effect\\soft_spot.bmp", Spot(false));
        PutData("texture\\effect\\soft_ring.bmp", Spot(true));
        m_spot = g_textureCache.GetTexture("effect\\soft_spot.bmp");
        m_ring = g_textureCache.GetTexture("effect\\soft_ring.bmp");
        // The up vector is -y, in keeping with heights that grow toward negative y. The eye stands
        // 70 back and slightly above the point it looks at.
        m_view.MakeLookAt({0, -16, -70}, {0, -10, 0}, {0, -1, 0});
    }

    CEffectPrim* Launch(int32_t id, int liveLayers = 1) {
        CEffectPrim* prim = m_stage.Launch(id);
        // Far longer than the 50 steps of the longest run here, so no primitive ends before it is
        // drawn.
        prim->m_duration = 1000;
        prim->m_textures = {m_spot, m_ring};
        for (int k = 0; k < liveLayers; ++k) prim->m_layers[k].state = 1;
        return prim;
    }
    ::testing::AssertionResult DrawsLike(const char* golden) {
        CSceneRenderer* renderer = g_sceneRendererState.renderer;
        renderer->ClearFrame(true);
        // Drawing fills the renderer's lists and DrawFrame puts them on screen. A failed frame
        // returns early, so that an old picture is not compared with the golden one.
        m_stage.Draw(m_view);
        if (!renderer->DrawFrame()) return ::testing::AssertionFailure() << "frame not drawn";
        return testing_support::MatchesGolden(std::string("tests/effect/prim/golden/") + golden, ReadScreen(),
                                              kWidth, kHeight);
    }

    // Declared before the stage, which is built with a reference to it.
    testing_support::RecordingActorHost m_host;
    testing_support::EffectStage m_stage{m_host};
    CTexture* m_spot = nullptr;
    CTexture* m_ring = nullptr;
    Matrix m_view;
};

}  // namespace

TEST_F(GlowFamiliesGolden, GlowOrbs) {
    // A white core under a red swelling ring, and a yellow orb circling lower.
    for (const auto& [flag, height] : {std::pair<uint8_t, float>{10, -18}, {11, -4}}) {
        CEffectPrim* orb = Launch(138);
        PrimLayer& layer = orb->m_layers[0];
        layer.bytes[0] = flag;
        layer.radius = 3;
        layer.values[7] = height;
        layer.values[6] = flag == 10 ? 0 : 180;
    }
    m_stage.Run(50);
    EXPECT_TRUE(DrawsLike("glow_orbs.png"));
}

TEST_F(GlowFamiliesGolden, IceAndTwinBlades) {
    CEffectPrim* ice = Launch(141, 4);
    for (int k = 0; k < 4; ++k) {
        PrimLayer& layer = ice->m_layers[k];
        layer.alpha = 255;
        layer.angle2 = 215;
        layer.radius = 8;
        // A negative counter is a wait of that many steps, so the four blades start five steps
        // apart. At step 18 they have turned 90, 65, 40 and 15 degrees and show four stages of
        // growth in one picture.
        layer.counter = -5 * k;
        layer.corners[2].y = -18 + 6 * float(k);
    }
    CEffectPrim* twin = Launch(154);
    PrimLayer& v = twin->m_layers[0];
    v.values[0] = 30;
    v.size = 6;
    v.angle3 = 90;
    v.bytes[0] = 1;
    // Step 18 also falls in the span in which the twin blades hold their full alpha.
    m_stage.Run(18);
    EXPECT_TRUE(DrawsLike("ice_and_twin_blades.png"));
}

TEST_F(GlowFamiliesGolden, StandingPlateAndFlickerGlow) {
    CEffectPrim* plate = Launch(160);
    PrimLayer& p = plate->m_layers[0];
    p.radius = 9;
    p.angle2 = 135;
    p.bytes[2] = 19;
    p.bytes[4] = 31;
    p.corners[2].y = 0;
    CEffectPrim* glow = Launch(156);
    PrimLayer& g = glow->m_layers[0];
    g.radius = 4;
    g.alpha = 120;
    g.angle2 = 45;
    g.turn = 30;
    // After 40 steps the plate's fade-in is over. The flicker glow takes a new outline with each
    // draw, so the golden image shows the first draw after the run; drawing once more beforehand
    // would change it.
    m_stage.Run(40);
    EXPECT_TRUE(DrawsLike("plate_and_flicker_glow.png"));
}
