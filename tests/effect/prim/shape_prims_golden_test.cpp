// The ring, plane, pyramid and ribbon shapes, and the screen-space shapes, each set drawn in one
// frame on the real display device and compared with its golden image.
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

// A board of two colours with a bright top row, so that the texture's orientation shows.
std::string Tiles() {
    // Squares of 4 pixels alternate by the parity of their column plus row: pixel (5, 4) is in
    // square (1, 1), sum 2, and gets the blue. The two bright rows replace the pattern.
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.push_back(y < 2 ? 0xF8F8F8u : (x / 4 + y / 4) % 2 ? 0xE08030u : 0x3070D0u);
    return WriteBmp24(16, 16, pixels);
}

// Colour by height alone: where a cone's back wall meets its front the two agree, so the image does
// not depend on which of them the renderer's sort puts first.
std::string Bands() {
    std::vector<uint32_t> pixels;
    // Each row adds 6, 4 and 2 to the channels. The last, row 15, reaches 0x8A9CAE, so no channel
    // overflows into the next.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.push_back(y < 2 ? 0xF8F8F8u : 0x306090u + uint32_t(y) * 0x060402u);
    return WriteBmp24(16, 16, pixels);
}

// Both tests follow one path: launch shapes with their own sizes and offsets, step them together,
// then draw the whole stage in a single frame and compare the screen with a stored image. A change
// to one shape's values, or to the number of steps, therefore changes the image that all shapes of
// that test share.
class ShapeGolden : public SceneDisplayTest {
protected:
    void SetUp() override {
        // A fatal failure inside the base SetUp only returns from that call; this macro makes it
        // stop here too, before the display is used.
        ASSERT_NO_FATAL_FAILURE(SceneDisplayTest::SetUp());
        m_host.Register();
        // The files have to be in place before Launch asks the texture cache for them. The cache
        // is given the path without the leading texture folder.
        PutData("texture\\effect\\shape_tiles.bmp", Tiles());
        PutData("texture\\effect\\shape_bands.bmp", Bands());
        // With the owner at the middle of the screen, the offsets of the screen shapes are pixels
        // from the centre.
        m_stage.effect.m_screenX = kWidth / 2;
        m_stage.effect.m_screenY = kHeight / 2;
    }

    CEffectPrim* Launch(int32_t id, Vector3d offset = {}) {
        CEffectPrim* prim = m_stage.Launch(id, offset);
        prim->m_textures = {g_textureCache.GetTexture("effect\\shape_tiles.bmp")};
        return prim;
    }
    ::testing::AssertionResult DrawsAsGolden(const std::string& name) {
        CSceneRenderer* renderer = g_sceneRendererState.renderer;
        // The order matters: clear, queue the shapes, draw the frame, and only then read the
        // screen.
        renderer->ClearFrame(true);
        m_stage.Draw(m_view);
        // Stops before the comparison, which would otherwise judge a screen this frame never
        // reached.
        if (!renderer->DrawFrame()) return ::testing::AssertionFailure() << "frame not drawn";
        return testing_support::MatchesGolden("tests/effect/prim/golden/" + name, ReadScreen(), kWidth,
                                              kHeight);
    }

    testing_support::RecordingActorHost m_host;
    testing_support::EffectStage m_stage{m_host};
    // No rotation, only a shift of 300 along z, so x and y offsets map straight to right and down
    // in the image.
    Matrix m_view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 300}};
};

}  // namespace

// The offsets spread the shapes over an upper and a lower row, so that they do not cover one
// another. Overlap would make the image depend on the drawing order.
TEST_F(ShapeGolden, RingConeSpherePlanesPyramidAndRibbon) {
    CEffectPrim* ring = Launch(12, {-27, -12, 0});
    ring->m_radius = 7;
    ring->m_sizeA = 3;
    CEffectPrim* cone = Launch(13, {-9, -7, 0});
    cone->m_sizeA = 6;
    cone->m_sizeB = 3;
    cone->m_height = 10;
    cone->m_angleX = 0;
    // Replaces the tiles that Launch has set, since the cone's front and back walls overlap on
    // screen.
    cone->m_textures = {g_textureCache.GetTexture("effect\\shape_bands.bmp")};
    CEffectPrim* sphere = Launch(14);
    sphere->m_ownerOffset = {9, -12, 0};
    sphere->m_radius = 6;
    sphere->m_angleY = 10;
    CEffectPrim* plane = Launch(15, {27, -12, 0});
    plane->m_width = 5;
    plane->m_height = 6;
    plane->m_angleY = 60;
    // Setting one channel apart from the others makes the tint visible in the image.
    plane->m_green = 180;
    CEffectPrim* crossed = Launch(16, {-27, 12, 0});
    crossed->m_width = 6;
    crossed->m_height = 3;
    crossed->m_matrix.MakeYRotation(0.8f);
    crossed->m_matrix.AppendXRotation(0.5f);
    CEffectPrim* quad = Launch(22, {-14, 18, 0});
    // Its size counts before the screen scale, which is small this far away.
    quad->m_width = 80;
    quad->m_height = 60;
    CEffectPrim* pyramid = Launch(9, {9, 14, 0});
    pyramid->m_scale = 5;
    pyramid->m_height = 8;
    pyramid->m_matrix2.MakeXRotation(2.0f);
    pyramid->m_matrix2.AppendYRotation(0.4f);
    CEffectPrim* ribbon = Launch(10);
    ribbon->m_ownerOffset = {27, 16, 0};
    ribbon->m_radius = 6;
    ribbon->m_angleYSpeed = 30;
    ribbon->m_heightSpeed = -0.8f;
    ribbon->m_scale = 3;
    ribbon->m_elementCount = 12;
    // The ribbon depends on this count: 12 steps at 30 degrees make one full turn, and at -0.8
    // each they change its height by 9.6.
    m_stage.Run(12);
    EXPECT_TRUE(DrawsAsGolden("world_shapes.png"));
}

// Offsets here are in pixels, so the sprite stands 80 left of the centre and 50 above it.
TEST_F(ShapeGolden, ScreenSpriteOrbitBladeWedgesAndRing) {
    CEffectPrim* sprite = Launch(0);
    sprite->m_ownerOffset = {-80, -50, 0};
    sprite->m_width = 16;
    sprite->m_height = 10;
    sprite->m_angleZ = 30;
    CEffectPrim* orbit = Launch(1);
    orbit->m_ownerOffset = {0, -40, 0};
    orbit->m_radius = 20;
    orbit->m_angleY = 90;
    orbit->m_width = orbit->m_height = 8;
    CEffectPrim* blade = Launch(2);
    blade->m_ownerOffset = {80, -45, 0};
    blade->m_width = 30;
    blade->m_height = 44;
    blade->m_red = 120;
    CEffectPrim* wedge = Launch(3);
    wedge->m_ownerOffset = {-80, 60, 0};
    wedge->m_height = 40;
    wedge->m_arcHalfAngle = 25;
    wedge->m_angleY = 90;
    // The arc angle is not set for this shape: for a ring it is the step between segments, and the
    // value from the launch is kept.
    CEffectPrim* ring = Launch(4);
    ring->m_ownerOffset = {0, 40, 0};
    ring->m_radius = 32;
    ring->m_sizeA = 12;
    CEffectPrim* fan = Launch(19);
    fan->m_ownerOffset = {60, 40, 0};
    fan->m_height = 36;
    fan->m_arcHalfAngle = 40;
    fan->m_blue = 90;
    // The step is needed even without motion, since it is what carries the owner's screen point
    // plus the offset into a sprite's position.
    m_stage.Run(1);
    EXPECT_TRUE(DrawsAsGolden("screen_shapes.png"));
}
