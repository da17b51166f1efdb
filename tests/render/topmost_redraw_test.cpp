// The topmost entries (the cursor) redrawn alone over the kept frame give the screen a whole frame
// gives, wherever they were and go; the kept frame is trusted only while nothing else drew or
// presented since; a patch of an offscreen target comes back as it was.
#include <memory>
#include <vector>

#include "render/scene_renderer.h"
#include "render/screen_patch.h"
#include "render/texture.h"
#include "support/display_fixture.h"

using namespace platform;

namespace {

// Draws a shaded scene with a textured pointer quad on top, reads the screen back, and compares
// pointer-only redraws with whole redraws pixel for pixel. OpenIn has to run first in each test,
// since it makes the device, the renderer and the pointer texture that the queue helpers use.
// DrawWhole clears, queues, draws and presents, which leaves the kept frame that RedrawTopmost
// builds on. The last test goes round the renderer and checks CScreenPatch on a surface it creates
// itself.
constexpr int kPointerSide = 20;

struct Spot {
    int x, y;
};

class TopmostRedraw : public DisplayTest {
protected:
    // Can be called again within a test, once per display format: the renderer and the texture go
    // before the device is released. A fatal assertion leaves only this function, so callers wrap
    // it in ASSERT_NO_FATAL_FAILURE.
    void OpenIn(DisplayFormat format) {
        delete g_sceneRendererState.renderer;
        // Cleared at once, because a failed Open below returns early and would leave a dangling
        // pointer in the global state.
        g_sceneRendererState.renderer = nullptr;
        m_pointer.reset();
        g_displayDevice.Release();
        ASSERT_NO_FATAL_FAILURE(Open(format));
        g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
        ASSERT_NE(g_sceneRendererState.renderer, nullptr);
        // A picture with see-through, half see-through and solid texels, so the blend shows.
        std::vector<uint32_t> texels(16);
        // Alpha steps by 85 and wraps at 256: texels 0 to 3 get 0, 85, 170 and 255, and texel 4
        // gets 340 & 0xFF = 84. Red climbs by 12 from 48 to 228, so no two texels are alike.
        for (size_t i = 0; i < texels.size(); ++i)
            texels[i] = uint32_t((i * 85) & 0xFF) << 24 | uint32_t(0x30 + i * 12) << 16 | 0x90 << 8 | 0x20;
        m_pointer = std::make_unique<CTexture>(4, 4, 4);
        m_pointer->Update(0, 0, 4, 4, texels.data(), false, 0);
    }
    void TearDown() override {
        m_pointer.reset();
        DisplayTest::TearDown();
    }
    static CSceneRenderer& Renderer() { return *g_sceneRendererState.renderer; }
    // Bit 0 of the corner number picks x and bit 1 picks y, so the colours run top left, top
    // right, bottom left, bottom right. The same bits give the texture coordinates. The texture is
    // written even when null, so the result does not depend on what AllocPrim left there.
    static RenderPrim* Quad(float x0, float y0, float x1, float y1, const uint32_t (&colours)[4],
                            CTexture* texture = nullptr) {
        RenderPrim* prim = Renderer().AllocPrim();
        prim->texture = texture;
        for (int i = 0; i < 4; ++i)
            prim->quad[i] = {(i & 1) ? x1 : x0, (i >> 1) ? y1 : y0, 0.5f,         1.0f,
                             colours[i],        0xFF000000,         float(i & 1), float(i >> 1)};
        return prim;
    }
    // Shaded so that every pixel differs from its neighbours, with a window-like panel over it.
    static void QueueScene() {
        Renderer().AddPrim(
            Quad(0, 0, float(kWidth), float(kHeight), {0xFF102030, 0xFFF02010, 0xFF20E040, 0xFF4010F0}), 0);
        // The top byte 0x80 is an alpha of 128 at all four corners, so the gradient below still
        // shows through the panel.
        Renderer().AddPrim(Quad(30, 40, 150, 120, {0x80FFFFFF, 0x80000000, 0x8000FF00, 0x80FF00FF}),
                           kPrimBlended | kPrimScreen);
    }
    // Only queues; DrawFrame or RedrawTopmost has to follow. {10, 10} gives a quad from 10.5 to
    // 30.5 on both axes, and positions outside the screen are passed on unclipped.
    void QueuePointer(Spot at) {
        const uint32_t white[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
        Renderer().AddTopmostPrim(Quad(float(at.x) + 0.5f, float(at.y) + 0.5f,
                                       float(at.x + kPointerSide) + 0.5f, float(at.y + kPointerSide) + 0.5f,
                                       white, m_pointer.get()));
    }
    // Flip is needed for more than the picture: a frame drawn but not presented does not count as
    // kept.
    std::vector<uint32_t> DrawWhole(Spot pointer) {
        Renderer().ClearFrame(true);
        QueueScene();
        QueuePointer(pointer);
        EXPECT_TRUE(Renderer().DrawFrame());
        Renderer().Flip(false);
        return ReadScreen();
    }

    std::unique_ptr<CTexture> m_pointer;
};

}  // namespace

TEST_F(TopmostRedraw, RedrawnAloneItGivesTheScreenAWholeFrameGives) {
    // With a side of 20, {68, 55} still overlaps the square at {60, 60}, kWidth - 7 leaves about 7
    // columns in view, -9 about 11, and kWidth + 40 none. Being off the screen is tried both as
    // the start and as the goal.
    struct Case {
        const char* name;
        Spot from, to;
    } cases[] = {
        {"far from its old place", {10, 10}, {180, 150}},
        {"overlapping its old place", {60, 60}, {68, 55}},
        {"in place, its next picture", {90, 30}, {90, 30}},
        {"partly past the right and bottom edges", {100, 100}, {kWidth - 7, kHeight - 5}},
        {"partly past the left and top edges", {kWidth - 7, kHeight - 5}, {-9, -12}},
        {"off the screen", {-9, -12}, {kWidth + 40, 10}},
        {"back on the screen", {kWidth + 40, 10}, {40, 50}},
    };
    for (DisplayFormat format : {DisplayFormat::Xrgb8888, DisplayFormat::Rgb565}) {
        ASSERT_NO_FATAL_FAILURE(OpenIn(format));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            DrawWhole(c.from);
            ASSERT_TRUE(Renderer().CanRedrawTopmostAlone());
            QueuePointer(c.to);
            ASSERT_TRUE(Renderer().RedrawTopmost(false));
            const std::vector<uint32_t> alone = ReadScreen();
            // Twice alone: the second puts back what the first kept.
            QueuePointer(c.to);
            ASSERT_TRUE(Renderer().RedrawTopmost(false));
            EXPECT_EQ(ReadScreen(), alone);
            // Comes last because a whole frame replaces the kept one that the two lone redraws
            // depend on.
            EXPECT_EQ(DrawWhole(c.to), alone);
        }
    }
}

TEST_F(TopmostRedraw, TheKeptFrameIsTrustedOnlyUntilSomethingElseDrawsOrPresents) {
    ASSERT_NO_FATAL_FAILURE(OpenIn(DisplayFormat::Xrgb8888));
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer. They have no fixture
        // object, which is why QueueScene is static.
        void (*after)(CSceneRenderer&);
    } cases[] = {
        {"a frame drawn but not presented",
         [](CSceneRenderer& r) {
             QueueScene();
             r.DrawFrame();
         }},
        {"a frame without topmost entries",
         [](CSceneRenderer& r) {
             QueueScene();
             r.DrawFrame();
             r.Flip(false);
         }},
        {"another present", [](CSceneRenderer& r) { r.Flip(false); }},
        {"a cleared target", [](CSceneRenderer& r) { r.ClearFrame(true); }},
        {"a saved screen put back", [](CSceneRenderer& r) { r.RestoreScreen(); }},
    };
    EXPECT_FALSE(Renderer().CanRedrawTopmostAlone()) << "before any frame";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the RestoreScreen case something to put back. It runs ahead of DrawWhole, so the
        // save itself cannot be what ends the trust in the kept frame.
        Renderer().SaveScreen();
        DrawWhole({20, 20});
        c.after(Renderer());
        EXPECT_FALSE(Renderer().CanRedrawTopmostAlone());
        // What was queued is dropped, so the next whole frame draws only its own.
        QueuePointer({40, 40});
        EXPECT_FALSE(Renderer().RedrawTopmost(false));
        EXPECT_TRUE(Renderer().QueuedTopmost().empty());
    }
}

// The window's frame buffer above is read back to keep a patch; a target of our own is copied on the
// device.
TEST_F(TopmostRedraw, APatchOfAnOffscreenTargetComesBackAsItWas) {
    for (DisplayFormat format : {DisplayFormat::Xrgb8888, DisplayFormat::Rgb565}) {
        ASSERT_NO_FATAL_FAILURE(OpenIn(format));
        SurfaceDesc desc;
        desc.flags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
        desc.caps.caps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE;
        desc.width = 64, desc.height = 48;
        Surface* target = nullptr;
        ASSERT_GE(g_displayDevice.DirectDraw()->CreateSurface(desc, &target), 0);
        SurfaceDesc locked;
        ASSERT_GE(target->Lock(nullptr, &locked, DDLOCK_WAIT), 0);
        // The description asks for no pixel format, so the size of a pixel is taken from the
        // locked surface: 4 bytes at 32 bits, 2 at 16.
        const uint32_t bytes = locked.pixelFormat.bitCount / 8;
        // Rows lie a pitch apart, which may be more than the width in bytes. Neighbouring bytes
        // differ by 7 and rows by 13, modulo 256, so a patch put back one pixel or one row off is
        // noticed.
        for (uint32_t y = 0; y < desc.height; ++y)
            for (uint32_t x = 0; x < desc.width * bytes; ++x)
                static_cast<uint8_t*>(locked.surface)[y * uint32_t(locked.pitch) + x] =
                    uint8_t(x * 7 + y * 13);
        target->Unlock(nullptr);
        const auto read = [&] {
            SurfaceDesc view;
            std::vector<uint8_t> out;
            if (target->Lock(nullptr, &view, DDLOCK_WAIT | DDLOCK_READONLY) < 0) return out;
            const auto* p = static_cast<const uint8_t*>(view.surface);
            out.assign(p, p + size_t(view.pitch) * desc.height);
            target->Unlock(nullptr);
            return out;
        };
        const std::vector<uint8_t> before = read();

        CScreenPatch patch;
        // Touches no edge of the 64 by 48 target, so the comparison also covers untouched pixels
        // all round the patch.
        const Rect rect{5, 7, 37, 30};
        ASSERT_TRUE(patch.Save(target, rect));
        BltFx fill;
        fill.fillColor = 0x1234;
        ASSERT_GE(target->Blt(&rect, nullptr, nullptr, DDBLT_COLORFILL, &fill), 0);
        // Without this check a Restore that did nothing could pass, had the fill changed nothing.
        ASSERT_NE(read(), before);
        ASSERT_TRUE(patch.Restore(target));
        EXPECT_EQ(read(), before);
        // Released while its device is still open, since the next OpenIn releases the device.
        target->Release();
    }
}
