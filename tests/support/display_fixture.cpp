// The shared display fixture of the drawing tests.
#include "support/display_fixture.h"

#include <cstdlib>
#include <cstring>

#include "core/file.h"
#include "math/trig_tables.h"
#include "platform/window.h"
#include "render/scene_renderer.h"
#include "support/fresh_state.h"
#include "support/test_env.h"
#include "ui/window_mgr.h"

using namespace platform;

// The window is made once and shared by all tests of the suite, while Open and TearDown open and
// release the device for each test. The size is kept because Open compares the device's width with
// it.
void DisplayTest::SetUpSizedSuite(int width, int height) {
    s_width = width;
    s_height = height;
    WindowCreateParams params;
    params.title = "test";
    params.clientWidth = width;
    params.clientHeight = height;
    ASSERT_NE(CreateMainWindow(params), nullptr);
}

void DisplayTest::TearDownTestSuite() { DestroyMainWindow(MainWindow()); }

void DisplayTest::SetUp() { testing_support::RebuildProgramState(); }

void DisplayTest::Open(DisplayFormat format) {
    SetDisplayFormat(format);
    ASSERT_EQ(g_displayDevice.Init(MainWindow(), nullptr, &IID_IDirect3DHALDevice, nullptr, 6), 0);
    ASSERT_EQ(g_displayDevice.Width(), s_width);
}

void DisplayTest::OpenOnDemoData() {
    BuildTrigTables();
    // A failed ASSERT inside Open only returns from Open. This wrapper ends the function here too,
    // so no renderer is asked of a device that did not open.
    ASSERT_NO_FATAL_FAILURE(Open());
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    ASSERT_NE(g_sceneRendererState.renderer, nullptr);
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
}

void DisplayTest::TearDown() {
    // The renderer came from the device, so it goes before the device is released. Deleting null
    // does nothing, which covers tests that called Open alone and have no renderer.
    delete g_sceneRendererState.renderer;
    g_sceneRendererState.renderer = nullptr;
    // EXPECT rather than ASSERT: a failed release is reported, yet the format and the program
    // state are still reset for the next test.
    EXPECT_EQ(g_displayDevice.Release(), 0);
    SetDisplayFormat(DisplayFormat::Xrgb8888);
    testing_support::RebuildProgramState();
}

// Gives an empty vector when the lock fails; MatchesGolden turns such a screen into a failure
// through its size check.
std::vector<uint32_t> DisplayTest::ReadScreen() {
    std::vector<uint32_t> out;
    SurfaceDesc locked;
    Surface* target = g_displayDevice.RenderTarget();
    if (target->Lock(nullptr, &locked, DDLOCK_WAIT | DDLOCK_READONLY) < 0) return out;
    const uint32_t bytes = locked.pixelFormat.bitCount / 8;
    for (int y = 0; y < g_displayDevice.Height(); ++y)
        for (int x = 0; x < g_displayDevice.Width(); ++x) {
            // Rows lie pitch bytes apart, which can be more than width * bytes, so the row offset
            // must come from pitch.
            const auto* p = static_cast<const uint8_t*>(locked.surface) + y * locked.pitch + x * bytes;
            // The bytes are joined lowest first and a fourth byte is dropped: 56 34 12 FF gives
            // 0x123456. A 16-bit pixel uses its two bytes only.
            const uint32_t v =
                bytes == 2 ? uint32_t(p[0] | p[1] << 8) : uint32_t(p[0] | p[1] << 8 | p[2] << 16);
            // The device's own channel readers split the stored value, so one packing serves every
            // display format a test opens.
            out.push_back(g_displayDevice.RedOf(v) << 16 | g_displayDevice.GreenOf(v) << 8 |
                          g_displayDevice.BlueOf(v));
        }
    target->Unlock(nullptr);
    return out;
}

// Needs the renderer that OpenOnDemoData puts in place; Open alone makes none.
bool DrawWindowsFrame(uint32_t clearColour) {
    g_sceneRendererState.renderer->ClearFrame(true);
    g_displayDevice.Clear(clearColour);
    g_windowMgr.BeginFrame();
    g_windowMgr.OnDraw();
    return g_sceneRendererState.renderer->DrawFrame();
}

// Checks blue, green, then red, and ignores the top byte. With tolerance 4, 0x102030 and 0x102436
// fail at once, blue being 6 apart; with tolerance 6 they pass, green being 4 apart and red equal.
bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

// Corners are matched to quad by position, so the list must follow the quad's vertex order and be
// no longer than the quad.
void ExpectCorners(const RenderPrim& p, std::initializer_list<std::pair<float, float>> corners,
                   const char* what, float tolerance) {
    int i = 0;
    for (auto [x, y] : corners) {
        EXPECT_NEAR(p.quad[i].x, x, tolerance) << what << " corner " << i;
        EXPECT_NEAR(p.quad[i].y, y, tolerance) << what << " corner " << i;
        ++i;
    }
}

// The first clear rewinds the pool so that AllocPrim starts again at the frame's first quad; the
// second leaves the lists empty for the next frame. The pointers still belong to the renderer, and
// later drawing refills what they point to. A count above the number queued also returns quads
// that the frame did not fill.
std::vector<const RenderPrim*> Queued(int count) {
    g_sceneRendererState.renderer->ClearLists();
    std::vector<const RenderPrim*> out;
    for (int i = 0; i < count; ++i) out.push_back(g_sceneRendererState.renderer->AllocPrim());
    g_sceneRendererState.renderer->ClearLists();
    return out;
}

uint32_t DisplayTest::PixelOf(Surface* surface, int x, int y) {
    SurfaceDesc locked;
    // A marker for a failed lock. No 16-bit pixel can equal it, since those values stay below
    // 0x10000.
    if (surface->Lock(nullptr, &locked, DDLOCK_WAIT | DDLOCK_READONLY) < 0) return 0xDEADBEEF;
    const uint32_t bytes = locked.pixelFormat.bitCount / 8;
    // Only the pixel's own bytes are copied in, so the zero start keeps the upper half of a 16-bit
    // pixel's result clear.
    uint32_t v = 0;
    std::memcpy(&v, static_cast<const uint8_t*>(locked.surface) + y * locked.pitch + x * bytes, bytes);
    surface->Unlock(nullptr);
    return v;
}

void DisplayTest::DrawQuad(Surface* texture, float x0, float y0, float x1, float y1, uint32_t diffuse,
                           uint32_t specular) {
    Device3D* device = g_displayDevice.Device();
    ASSERT_EQ(device->BeginScene(), 0);
    DrawQuadInScene(texture, x0, y0, x1, y1, diffuse, specular);
    ASSERT_EQ(device->EndScene(), 0);
}

// Must run between BeginScene and EndScene; DrawQuad supplies both for a single quad, while a test
// drawing several into one scene calls this directly.
void DisplayTest::DrawQuadInScene(Surface* texture, float x0, float y0, float x1, float y1, uint32_t diffuse,
                                  uint32_t specular) {
    // The order is top left, top right, bottom left, bottom right, because a strip builds its
    // triangles from corners 0-1-2 and 1-2-3. The points are already in screen space, with 1.0f as
    // the reciprocal w, and texture coordinates 0 to 1 stretch the whole texture over the quad.
    TLVertex quad[4] = {{x0, y0, 0.5f, 1.0f, diffuse, specular, 0, 0},
                        {x1, y0, 0.5f, 1.0f, diffuse, specular, 1, 0},
                        {x0, y1, 0.5f, 1.0f, diffuse, specular, 0, 1},
                        {x1, y1, 0.5f, 1.0f, diffuse, specular, 1, 1}};
    Device3D* device = g_displayDevice.Device();
    device->SetTexture(0, texture);
    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLESTRIP, D3DFVF_TLVERTEX, quad, 4, 0), 0);
}
