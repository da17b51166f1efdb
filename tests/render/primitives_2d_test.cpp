// 2D shapes and the modes' screen drawing: the quads they queue on the screen list, and a small scene
// read back from the frame.
#include <cmath>

#include "app/mode_screen.h"
#include "math/trig_tables.h"
#include "platform/display.h"
#include "render/dc.h"
#include "render/font_dc.h"
#include "render/primitives_2d.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "res/action_res.h"
#include "res/sprite_res.h"
#include "support/display_fixture.h"

namespace {

// Checks 2D drawing at two depths. Three tests call a draw function, fetch the queued quads
// through Queued with the count they expect, and compare corner positions, so no frame is drawn
// for them. The last one goes the whole way: it composes a window bitmap in memory, draws it
// between filled rectangles, has the renderer draw the frame and compares the pixels read back.
// The fixture's SetUp opens the display and creates the renderer that they share through the
// global scene renderer state.
class ScreenDrawingTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        BuildTrigTables();
        Open();
        g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
        ASSERT_NE(g_sceneRendererState.renderer, nullptr);
        // The tests rely on exact counts and on indices from 0, so a quad already in the lists
        // would upset both.
        g_sceneRendererState.renderer->ClearLists();
    }
};

}  // namespace

TEST_F(ScreenDrawingTest, RectanglesAndLinesQueueTheirQuads) {
    DrawFilledRect(0, 0, 10, 10, 0x00FFFFFF);
    // Alpha decides what is queued: the first rectangle has alpha 0 and leaves nothing, while
    // alpha 1 is enough here. Position (1, 2) with size 3 x 4 gives right 1 + 3 = 4 and bottom 2 +
    // 4 = 6, in the order top left, top right, bottom left, bottom right.
    DrawFilledRect(1, 2, 3, 4, 0x01000000);
    const RenderPrim* rect = Queued(1)[0];
    ExpectCorners(*rect, {{1, 2}, {4, 2}, {1, 6}, {4, 6}}, "filled");
    EXPECT_EQ(rect->quad[3].diffuse, 0x01000000u);
    EXPECT_EQ(rect->texture, g_textureCache.DefaultTexture());

    DrawThickLine(0, 0, 10, 0, 2, nullptr, 0xFFFFFFFF);
    // The thickness goes to one side, from y = 0 to 2, rather than being centred on the line.
    // Corners come in pairs, the start of the line first.
    ExpectCorners(*Queued(1)[0], {{0, 0}, {0, 2}, {10, 0}, {10, 2}}, "thick line");

    // A dash of 10 is followed by a gap of 5, so dashes start at 0, 15 and 30; a full third one
    // would end at 40, past the line's end at 30.
    DrawDashedLine(0, 0, 30, 0, 10, 1, nullptr, 0xFFFFFFFF);
    const auto dashes = Queued(3);
    ExpectCorners(*dashes[0], {{0, 0}, {0, 1}, {10, 0}, {10, 1}}, "first dash");
    ExpectCorners(*dashes[1], {{15, 0}, {15, 1}, {25, 0}, {25, 1}}, "second dash");
    EXPECT_NE(dashes[2]->quad[2].x, 40.0f) << "the dash ending past the line is not queued";
    // The negative second argument selects the other half of the circle: a full turn less a
    // quarter, about 4.712, instead of 1.571.
    EXPECT_FLOAT_EQ(AngleFromCos(0, -1), 6.283184f - 1.5707964f);
}

TEST_F(ScreenDrawingTest, TexturedQuadsKeepTheirCentreWhenTurned) {
    const platform::Rect rect{10, 20, 50, 40};
    DrawTexturedQuad(rect, 0, 1.0f, 0xFFFFFFFF, nullptr, 0, 0, 1, 1);
    DrawTexturedQuad(rect, 90, 1.0f, 0xFFFFFFFF, nullptr, 0, 0, 1, 1);
    const auto quads = Queued(2);
    ExpectCorners(*quads[0], {{10, 20}, {50, 20}, {10, 40}, {50, 40}}, "plain");
    // With near 10 and far 1500, a reciprocal depth of 1 gives (1 - 10) * 1500 / 1490 = -9.0604,
    // so a screen quad's z lies outside 0 to 1.
    EXPECT_NEAR(quads[0]->quad[0].z, -9.0604f, 1e-3);
    // The centre is (30, 30). A quarter turn takes an offset (dx, dy) to (-dy, dx), so the top
    // left corner at (-20, -10) goes to (10, -20), which is (40, 10).
    ExpectCorners(*quads[1], {{40, 10}, {40, 50}, {20, 10}, {20, 50}}, "turned");
}

TEST_F(ScreenDrawingTest, ActionFramesMirrorOnlyWithoutRotation) {
    CSprRes spr;
    auto image = std::make_unique<SprImage>();
    image->width = 4, image->height = 2;
    const uint8_t indices[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    image->data = CSprRes::EncodeZeroRuns(indices, 4, 2);
    spr.m_sprites[CSprRes::kPaletteImages].push_back(std::move(image));
    CActRes act;
    act.SetActionCount(1);
    act.m_actions[0].resize(1);
    act.m_actions[0][0].m_sprClips.resize(1);
    CSprClip& clip = act.m_actions[0][0].m_sprClips[0];
    clip.x = -2, clip.y = -1, clip.mirror = 1;
    EXPECT_EQ(DrawActSprite(100, 50, &act, &spr, 0, 0, 1.0f, 0, 0xFFFFFFFF), 1);
    clip.mirror = 0;
    EXPECT_EQ(DrawActSprite(100, 50, &act, &spr, 0, 0, 1.0f, 0, 0xFFFFFFFF), 1);
    EXPECT_EQ(DrawActSprite(100, 50, &act, &spr, 0, 0, 1.0f, 1.0f, 0xFFFFFFFF), 1);
    clip.mirror = 1;
    EXPECT_EQ(DrawActSprite(100, 50, &act, &spr, 0, 0, 1.0f, 1.0f, 0xFFFFFFFF), 1);
    const auto q = Queued(4);
    // The 4 x 2 image at offset (-2, -1) from (100, 50) spans 98 to 102 and 49 to 51, and the
    // corners sit half a pixel inside that. Mirroring swaps the left and right x and leaves y
    // alone.
    ExpectCorners(*q[0], {{101.5f, 49.5f}, {98.5f, 49.5f}, {101.5f, 50.5f}, {98.5f, 50.5f}}, "mirrored");
    ExpectCorners(*q[1], {{98.5f, 49.5f}, {101.5f, 49.5f}, {98.5f, 50.5f}, {101.5f, 50.5f}}, "plain");
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(q[2]->quad[i].x, q[3]->quad[i].x) << "rotated ignores the mirror";
}

// A small scene: a backdrop, a window context with text and a sprite frame, compared with what each
// part must leave on the screen.
TEST_F(ScreenDrawingTest, SmallSceneMatchesItsExpectedPixels) {
    g_sceneRendererState.renderer->ClearFrame(true);
    DrawFilledRect(0, 0, kWidth, kHeight, 0xFF204060);
    CDCBitmap window(64, 32);
    window.Clear(nullptr, 0xFFFF00FF);
    const platform::Rect box{0, 0, 64, 8};
    // The top 8 rows become black, which must show on the screen although its alpha is 0; the rest
    // keeps the magenta key colour, through which the backdrop must show.
    window.Clear(&box, 0x00000000);
    CFontDC font;
    font.Attach(&window);
    font.SelectFont(1, 12, 0);
    font.SetTextColor(0x0000FF);  // red
    font.TextOut(2, 12, "Hi", 2, 0);
    font.Detach();
    window.DrawToScreen(100, 100, 64, 32, 0xFFFFFFFF);
    DrawFilledRect(10, 10, 5, 5, 0xFFFFFFFF);
    ASSERT_TRUE(g_sceneRendererState.renderer->DrawFrame());
    const std::vector<uint32_t> screen = ReadScreen();
    // Compares the three colour channels, ignoring alpha, and accepts a difference of up to 8 in
    // each.
    auto near = [](uint32_t a, uint32_t b) {
        for (int s = 0; s < 24; s += 8)
            if (std::abs(int(a >> s & 0xFF) - int(b >> s & 0xFF)) > 8) return false;
        return true;
    };
    int red = 0, other = 0;
    for (int y = 100; y < 132; ++y)
        for (int x = 100; x < 164; ++x) {
            // The bitmap itself is the reference, so the test needs no knowledge of the glyph
            // shapes.
            const uint32_t p = At(screen, x, y), want = window.Pixels()[(y - 100) * 64 + (x - 100)];
            const bool key = (want & 0xFFFFFF) == 0xFF00FF;
            if (!near(p, key ? 0x204060 : want & 0xFFFFFF)) ++other;
            red += near(p, 0xFF0000);
        }
    EXPECT_EQ(other, 0);
    // Counted apart because a bitmap without any text would still match the screen and leave other
    // at 0.
    EXPECT_GT(red, 10) << "the text reached the screen";
    EXPECT_TRUE(near(At(screen, 12, 12), 0xFFFFFF));
    EXPECT_TRUE(near(At(screen, 5, 5), 0x204060));
    EXPECT_TRUE(near(At(screen, 120, 104), 0x000000));
}
