// The ray fans, the curved arms with the scrolling bands, and the bubble cone drawn on the real display
// device over small textures of our own and compared with their golden images.
#include <gtest/gtest.h>

#include <algorithm>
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

// Soft across u and striped along v, so that a scrolling texture shows where it moved; the glow
// variant is soft in both directions.
std::string FanTexture(bool striped) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const float across = 1 - std::abs(float(x) - 7.5f) / 8;
            const float along = striped ? (y / 4 % 2 ? 1.0f : 0.35f) : 1 - std::abs(float(y) - 7.5f) / 8;
            pixels.push_back(uint32_t(std::clamp(across * along, 0.0f, 1.0f) * 255) * 0x010101u);
        }
    return WriteBmp24(16, 16, pixels);
}

class FansArmsConeGolden : public SceneDisplayTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SceneDisplayTest::SetUp());
        m_host.Register();
        SeedEffectRand(1720);
        PutData("texture\\effect\\fan_glow.bmp", FanTexture(false));
        PutData("texture\\effect\\fan_stripes.bmp", FanTexture(true));
        m_glow = g_textureCache.GetTexture("effect\\fan_glow.bmp");
        m_stripes = g_textureCache.GetTexture("effect\\fan_stripes.bmp");
        m_view.MakeLookAt({0, -150, -170}, {0, -5, 0}, {0, -1, 0});
    }

    CEffectPrim* Launch(int32_t id, CTexture* texture) {
        CEffectPrim* prim = m_stage.Launch(id);
        prim->m_duration = 1000;
        prim->m_textures = {texture};
        return prim;
    }
    // Four live layers at the headings first, first + apart, ...; each set up by the caller.
    template <class Each>
    void Layers(CEffectPrim* prim, int first, int apart, Each each) {
        for (int k = 0; k < 4; ++k) {
            PrimLayer& layer = prim->m_layers[k];
            layer.state = 1;
            layer.angle3 = int16_t((first + apart * k) % 360);
            layer.values[0] = -5;
            each(layer, k);
        }
    }
    ::testing::AssertionResult DrawsLike(const char* golden) {
        return FrameMatchesGolden(std::string("tests/effect/prim/golden/") + golden,
                                  [&] { m_stage.Draw(m_view); });
    }

    testing_support::RecordingActorHost m_host;
    testing_support::EffectStage m_stage{m_host};
    CTexture* m_glow = nullptr;
    CTexture* m_stripes = nullptr;
    Matrix m_view;
};

}  // namespace

TEST_F(FansArmsConeGolden, RayFans) {
    // Twelve rays round the owner: four wedges, four beams, four marching rows.
    const int32_t ids[3] = {162, 163, 164};
    for (int frame = 0; frame < 3; ++frame) {
        CEffectPrim* prim = Launch(ids[frame], m_glow);
        Layers(prim, frame * 120, 30, [&](PrimLayer& layer, int) {
            layer.alpha = 255;
            layer.radius = frame == 0 ? 45 : 35;
            layer.size = 9;
            if (frame == 2) layer.radius = 40;
        });
    }
    m_stage.Run(6);
    EXPECT_TRUE(DrawsLike("ray_fans.png"));
}

TEST_F(FansArmsConeGolden, CurvedArmsAndScrollingBands) {
    CEffectPrim* arms = Launch(165, m_glow);
    Layers(arms, 0, 90, [](PrimLayer& layer, int k) {
        layer.size = 10;
        layer.values[10] = float(3 * k);
    });
    CEffectPrim* bands = Launch(166, m_stripes);
    Layers(bands, 45, 90, [](PrimLayer& layer, int) {
        layer.alpha = 205;
        layer.radius = 4;
        layer.values[2] = 0.015f;
        layer.values[3] = 1.0f;
    });
    m_stage.Run(90);
    EXPECT_TRUE(DrawsLike("curved_arms_and_bands.png"));
}

TEST_F(FansArmsConeGolden, BubbleCone) {
    CEffectPrim* cone = Launch(158, m_stripes);
    cone->m_textures = {m_stripes, m_glow};
    cone->m_motionCount = 2;
    cone->m_scale = 4;
    Layers(cone, 0, 0, [](PrimLayer& layer, int k) {
        static constexpr int16_t kFirst[4] = {180, 270, 0, 90};
        layer.angle2 = 360;
        layer.size = float(30 - k) * 0.8f;
        layer.turn = kFirst[k];
        layer.alpha = int16_t(45 * (3 - k) + 20);
        layer.radius = 3.5f;
        layer.angle3 = 50;
    });
    m_stage.Run(7);
    EXPECT_TRUE(DrawsLike("bubble_cone.png"));
}
