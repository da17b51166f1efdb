// The ground-square schemes, the orb kinds, and the homing and animated squares with the water
// column, each set drawn in one frame on the real display device and compared with its golden image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "support/bare_actor.h"
#include "support/effect_stage.h"
#include "support/scene_display_test.h"
#include "writers/bmp_writer.h"

namespace {

// A bright ring on black with a marked corner, so that turns and texture flips show.
std::string SquareRingTexture() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Offsets are doubled and taken from the image's centre, which lies between pixels 7
            // and 8, so they stay whole odd numbers from -15 to 15. Pixel (1, 7) gives -13 and -1,
            // d = 170, and is on the ring; pixel (0, 7) gives 226 and is background.
            const int dx = 2 * x - 15, dy = 2 * y - 15, d = dx * dx + dy * dy;
            const bool ring = d > 100 && d < 200, mark = x < 4 && y < 4;
            // The mark is tested before the ring because the two overlap: pixel (3, 3) has d =
            // 162, which is also within the ring's range.
            pixels.push_back(mark ? 0xF0C040u : ring ? 0xE8E8E8u : 0x101010u);
        }
    return WriteBmp24(16, 16, pixels);
}

// Stripes across, for the second texture of the cross-fade and the column's faces.
std::string SquareStripeTexture() {
    std::vector<uint32_t> pixels;
    // Two light rows, then two dark ones, four times down the image.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) pixels.push_back(y % 4 < 2 ? 0x40A0E0u : 0x204060u);
    return WriteBmp24(16, 16, pixels);
}

class SquareGolden : public SceneDisplayTest {
protected:
    void SetUp() override {
        // A fatal failure in the base set-up returns from here, so nothing below runs on a display
        // that did not come up.
        ASSERT_NO_FATAL_FAILURE(SceneDisplayTest::SetUp());
        m_host.Register();
        SeedEffectRand(109);
        // Both images are stored before the cache is asked for them. They are stored with the
        // leading texture directory and looked up without it.
        PutData("texture\\effect\\square_ring.bmp", SquareRingTexture());
        PutData("texture\\effect\\square_stripes.bmp", SquareStripeTexture());
        m_ring = g_textureCache.GetTexture("effect\\square_ring.bmp");
        m_stripes = g_textureCache.GetTexture("effect\\square_stripes.bmp");
        // Up is negative y throughout, so the eye at y -236 looks down on the ground and a value
        // of -2 in a layer means a little above it.
        m_view.MakeLookAt({0, -236, -185}, {0, -4, 0}, {0, -1, 0});
    }

    CEffectPrim* Launch(int32_t id) {
        CEffectPrim* prim = m_stage.Launch(id);
        prim->m_textures = {m_ring};
        // Far longer than the 40 and 14 steps run below, so the duration does not end a primitive
        // before its frame is drawn.
        prim->m_duration = 1000;
        return prim;
    }
    ::testing::AssertionResult DrawsLike(const char* golden) {
        return FrameMatchesGolden(std::string("tests/effect/prim/golden/") + golden,
                                  [&] { m_stage.Draw(m_view); });
    }

    testing_support::RecordingActorHost m_host;
    testing_support::EffectStage m_stage{m_host};
    CTexture* m_ring = nullptr;
    CTexture* m_stripes = nullptr;
    Matrix m_view;
};

}  // namespace

TEST_F(SquareGolden, GroundSquareSchemes) {
    // The scheme number travels in the primitive's scale field, hence floats.
    const float schemes[] = {100, 101, 110, 113, 0, 15};
    for (int i = 0; i < 6; ++i) {
        CEffectPrim* prim = Launch(26);
        prim->m_scale = schemes[i];
        for (int k = 0; k < 2; ++k) {
            PrimLayer& layer = prim->m_layers[k];
            layer.state = 1;
            layer.alpha = 150;
            // Layer 0 has radius 8 at height 0 and layer 1 radius 5 at height -2, so the smaller
            // square lies above the larger one and both can be seen.
            layer.radius = 8 - 3 * float(k);
            layer.values[0] = -2 * float(k);
            layer.turn = 30;
            // Each scheme gets its own angle, 0 to 300 in steps of 60.
            layer.angle3 = int16_t(60 * i);
        }
        // The squares follow their owner when stepped; drawn unstepped, they stay where they are put.
        prim->m_pos = {-26 + 26 * float(i % 3), 0, i < 3 ? 14.0f : -12.0f};
    }
    EXPECT_TRUE(DrawsLike("square_schemes.png"));
}

TEST_F(SquareGolden, OrbKinds) {
    const int8_t kinds[] = {21, 20, 10, 11, 1, 13};
    std::vector<CEffectPrim*> orbs;
    for (const int8_t kind : kinds) {
        CEffectPrim* orb = Launch(32);
        PrimLayer& layer = orb->m_layers[0];
        layer.state = 1;
        layer.bytes[0] = uint8_t(kind);
        layer.alpha = 60;
        layer.radius = 4;
        layer.values[7] = -8;
        orbs.push_back(orb);
    }
    orbs[3]->m_spawnState = 1;  // spiralling: its body adds instead of covering
    m_stage.Run(40);
    // Positions are set only after the steps, so the layout does not depend on where stepping left
    // the orbs: three columns 26 apart, the first three kinds at z 14 and the rest at z -12.
    for (size_t i = 0; i < orbs.size(); ++i)
        orbs[i]->m_pos = {-26 + 26 * float(i % 3), 0, i < 3 ? 14.0f : -12.0f};
    EXPECT_TRUE(DrawsLike("square_orbs.png"));
}

TEST_F(SquareGolden, HomingAndAnimatedSquares) {
    testing_support::BareActor target;
    target.m_gid = 0x01000001;
    target.m_pos = {30, 0, 20};
    m_host.actors.push_back(&target);

    CEffectPrim* toPoint = Launch(119);
    toPoint->m_pos = {-34, 0, -20};
    toPoint->m_offset = {10, 0, 20};
    CEffectPrim* homing = Launch(122);
    homing->m_pos = {0, 0, -20};
    homing->SetTargetId(target.m_gid);
    CEffectPrim* upright = Launch(126);
    upright->m_pos = {-30, 0, 24};
    upright->m_offset = {0, 0, 24};
    for (CEffectPrim* prim : {toPoint, homing, upright}) {
        for (int k = 0; k < 4; ++k) {
            PrimLayer& layer = prim->m_layers[k];
            layer.state = 1;
            layer.radius = 4;
            // All four layers start from the primitive's own position; left at the default they
            // would start from somewhere unrelated to it.
            layer.corners[0] = prim->m_pos;
            layer.bytes[3] = uint8_t(prim == homing ? 2 : 0);
        }
        prim->m_layers[0].values[1] = 1.5f;
    }

    CEffectPrim* spinning = Launch(143);
    spinning->m_textures = {m_ring, m_stripes};
    spinning->m_motionCount = 2;
    CEffectPrim* crossfade = Launch(148);
    crossfade->m_textures = {m_ring, m_stripes};
    CEffectPrim* column = Launch(142);
    // All 117 slots hold the same stripes, so the picture does not depend on which slot a face
    // picks.
    column->m_textures.assign(117, m_stripes);
    column->m_pos = {28, 0, -4};
    for (CEffectPrim* prim : {spinning, crossfade, column}) {
        PrimLayer& layer = prim->m_layers[0];
        layer.state = 1;
        layer.alpha = 200;
        layer.radius = prim == column ? 10 : 7;
        layer.values[0] = -2;
        layer.turn = 30;
        layer.counter = 60;
    }
    m_stage.Run(14);
    spinning->m_pos = {-22, 0, 2};
    crossfade->m_pos = {2, 0, 4};
    EXPECT_TRUE(DrawsLike("square_homing_animated.png"));
    // The target is a local of this test while the host belongs to the fixture and outlives it, so
    // the list must not keep the pointer.
    m_host.actors.clear();
}
