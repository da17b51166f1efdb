// The display device: creation and release with their result codes, the display format, presenting.
#include <cstring>

#include "platform/registry.h"
#include "platform/window.h"
#include "render/scene_renderer.h"
#include "support/display_fixture.h"
#include "support/test_env.h"

using namespace platform;

TEST_F(DisplayTest, InitRefusesMissingArguments) {
    const Guid device = IID_IDirect3DHALDevice;
    EXPECT_EQ(g_displayDevice.Init(nullptr, nullptr, &device, nullptr, 6), E_INVALIDARG);
    EXPECT_EQ(g_displayDevice.Init(MainWindow(), nullptr, nullptr, nullptr, 6), E_INVALIDARG);
    EXPECT_EQ(g_displayDevice.Init(MainWindow(), nullptr, &device, nullptr, 7), E_INVALIDARG);
    EXPECT_FALSE(g_displayDevice.HasDirectDraw());
}

TEST_F(DisplayTest, InitCreatesEverythingAndReleaseEmptiesIt) {
    Open();
    EXPECT_TRUE(g_displayDevice.HasDirectDraw());
    EXPECT_NE(g_displayDevice.Device(), nullptr);
    EXPECT_EQ(g_displayDevice.Height(), kHeight);
    uint32_t value = 0;
    g_displayDevice.Device()->GetRenderState(D3DRENDERSTATE_ALPHAREF, &value);
    EXPECT_EQ(value, 240u);
    g_displayDevice.Device()->GetTextureStageState(1, D3DTSS_COLOROP, &value);
    EXPECT_EQ(value, D3DTOP_MODULATEALPHA_ADDCOLOR);
    g_displayDevice.Device()->GetTextureStageState(1, D3DTSS_ADDRESSU, &value);
    EXPECT_EQ(value, D3DTADDRESS_BORDER);
    EXPECT_EQ(g_displayDevice.ShowFrame(true), 0);
    EXPECT_EQ(g_displayDevice.Release(), 0);
    EXPECT_FALSE(g_displayDevice.HasDirectDraw());
    EXPECT_EQ(g_displayDevice.RenderTarget(), nullptr);
    EXPECT_EQ(g_displayDevice.ShowFrame(false), kDisplayNothingToPresent);
}

TEST_F(DisplayTest, ReleaseReportsADirectDrawObjectStillInUse) {
    Open();
    Direct3D* extra = nullptr;
    ASSERT_EQ(g_displayDevice.DirectDraw()->QueryDirect3D(&extra), 0);
    DirectDraw* dd = g_displayDevice.DirectDraw();
    testing_support::BoxRecorder boxes;
    EXPECT_EQ(g_displayDevice.Release(), kDisplayStillReferenced);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, " : DDraw object is still referenced 1 times");
    EXPECT_EQ(boxes.boxes[0].caption, "Error");
    EXPECT_EQ(dd->Release(), 0u);
}

TEST_F(DisplayTest, SingleBufferedWindowDrawsOnThePrimaryAndPresentsNothing) {
    SetDisplayFormat(DisplayFormat::Xrgb8888);
    ASSERT_EQ(g_displayDevice.Init(MainWindow(), nullptr, &IID_IDirect3DHALDevice, nullptr, 4), 0);
    SurfaceDesc desc;
    g_displayDevice.RenderTarget()->GetSurfaceDesc(&desc);
    EXPECT_TRUE(desc.caps.caps & DDSCAPS_PRIMARYSURFACE);
    EXPECT_EQ(g_displayDevice.ShowFrame(true), DD_OK);
}

// The fade-out reads the frame back after presenting it, wherever it was drawn.
TEST_F(DisplayTest, DoubleBufferedWindowPresentsEachFrameAndKeepsItReadable) {
    Open();
    SurfaceDesc desc;
    g_displayDevice.RenderTarget()->GetSurfaceDesc(&desc);
    EXPECT_EQ((desc.caps.caps & DDSCAPS_PRIMARYSURFACE) != 0, CanDrawOnWindow());
    g_displayDevice.Clear(0xFF00FF00);
    DrawQuad(nullptr, 4, 4, 12, 12, 0xFFFF0000);
    const std::vector<uint32_t> drawn = ReadScreen();
    ASSERT_NE(At(drawn, 8, 8), At(drawn, 20, 20));
    const uint64_t before = FramesPresented();
    EXPECT_EQ(g_displayDevice.ShowFrame(true), DD_OK);
    EXPECT_EQ(g_displayDevice.ShowFrame(false), DD_OK);
    EXPECT_EQ(FramesPresented(), before + 2);
    EXPECT_EQ(ReadScreen(), drawn);
}

struct FormatCase {
    DisplayFormat format;
    uint32_t bits, red, green, blue;
    uint32_t packedOrange;  // PackRgb(255, 128, 8)
    int rendererKind;
    uint32_t readBack;  // 0x00RRGGBB of the cleared orange after the channel losses
};

class DisplayFormatTest : public DisplayTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(DisplayFormatTest, MeasuresTheFormatAndPacksColours) {
    const FormatCase& c = GetParam();
    Open(c.format);
    EXPECT_EQ(g_displayDevice.DisplayBits(), c.bits);
    EXPECT_EQ(g_displayDevice.RedMask(), c.red);
    EXPECT_EQ(g_displayDevice.GreenMask(), c.green);
    EXPECT_EQ(g_displayDevice.BlueMask(), c.blue);
    EXPECT_EQ(g_displayDevice.PackRgb(255, 128, 8), c.packedOrange);
    EXPECT_EQ(g_displayDevice.PackRgb(255, 0, 255), c.red | c.blue);
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    EXPECT_EQ(g_sceneRendererState.renderer->PixelFormatKind(), c.rendererKind);
    // What is cleared reads back as the display format holds it.
    g_displayDevice.Clear(0xFFFF8008);
    EXPECT_EQ(At(ReadScreen(), 7, 9), c.readBack);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DisplayFormatTest,
    ::testing::Values(FormatCase{DisplayFormat::Xrgb8888, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF8008, 4, 0xFF8008},
                      FormatCase{DisplayFormat::Rgb565, 16, 0xF800, 0x7E0, 0x1F, 0xFC01, 2, 0xF88008},
                      FormatCase{DisplayFormat::Rgb555, 16, 0x7C00, 0x3E0, 0x1F, 0x7E01, 3, 0xF88008}));

// The quick calibration draws at most about 1,300 tiles; it must land where trying all 65,536 offsets
// does, in the client's display format and in a 16-bit one.
TEST_F(DisplayTest, QuickTexelCalibrationAgreesWithTryingEveryOffset) {
    for (DisplayFormat format : {DisplayFormat::Xrgb8888, DisplayFormat::Rgb565}) {
        Open(format);
        ASSERT_TRUE(g_displayDevice.CalibrateTexelOffset(true));
        const float u = g_displaySettings.texelOffsetU, v = g_displaySettings.texelOffsetV;
        g_displaySettings.texelOffsetU = g_displaySettings.texelOffsetV = 0.0f;
        ASSERT_TRUE(g_displayDevice.CalibrateTexelOffset());
        EXPECT_EQ(g_displaySettings.texelOffsetU, u);
        EXPECT_EQ(g_displaySettings.texelOffsetV, v);
        g_displayDevice.Release();
    }
}

// The device opens with a second stage that adds its texture's colour: the pattern must still come
// through (its black quarters black in the tiles last drawn), and the states it borrowed are handed back.
TEST_F(DisplayTest, TexelCalibrationSeesThePatternAndRestoresTheStates) {
    Open();
    Device3D* device = g_displayDevice.Device();
    ASSERT_TRUE(g_displayDevice.CalibrateTexelOffset());
    const std::vector<uint32_t> screen = ReadScreen();
    EXPECT_TRUE(Near(At(screen, 0, 0), 0x000000, 16)) << std::hex << At(screen, 0, 0);
    EXPECT_TRUE(Near(At(screen, 3, 0), 0xFFFFFF, 16)) << std::hex << At(screen, 3, 0);
    uint32_t value = 0;
    device->GetTextureStageState(1, D3DTSS_COLOROP, &value);
    EXPECT_EQ(value, D3DTOP_MODULATEALPHA_ADDCOLOR);
    device->GetRenderState(D3DRENDERSTATE_ALPHAREF, &value);
    EXPECT_EQ(value, 240u);
    device->GetRenderState(D3DRENDERSTATE_ALPHAFUNC, &value);
    EXPECT_EQ(value, D3DCMP_GREATEREQUAL);
}

// The offset measured on a driver is kept in the settings and taken as it is at the next start; one
// kept for another driver, or out of range, is measured again and replaced.
TEST_F(DisplayTest, TexelOffsetIsMeasuredOncePerDriver) {
    using namespace platform::registry;
    testing_support::TempDir home;
    testing_support::UseSettingsIn(home.path(), "Software\\Test");
    constexpr char kKey[] = "Software\\Test";
    // The offset in use as the settings keep it: 1/256 texel steps, u in the low byte.
    auto inUse = [] {
        return uint32_t(g_displaySettings.texelOffsetU * 256) | uint32_t(g_displaySettings.texelOffsetV * 256)
                                                                    << 8;
    };
    Open();
    ASSERT_TRUE(g_displayDevice.CalibrateTexelOffset());
    const uint32_t measured = inUse();
    const std::string driver = g_displayDevice.DirectDraw()->GetDriverIdentity();
    ASSERT_FALSE(driver.empty());
    g_displaySettings.texelOffsetKey = kKey;

    auto use = [&] {
        g_displaySettings.texelOffsetU = g_displaySettings.texelOffsetV = 0.0f;
        g_displayDevice.UseKnownOrCalibratedTexelOffset();
        return inUse();
    };
    EXPECT_EQ(use(), measured);
    EXPECT_EQ(QueryString(Root::LocalMachine, kKey, "TexelOffsetDriver"), driver);
    EXPECT_EQ(QueryDword(Root::LocalMachine, kKey, "TexelOffset"), measured);

    // No measurement would give this one: the kept value is taken.
    const uint32_t kept = measured ^ 0x1111;
    SetDword(Root::LocalMachine, kKey, "TexelOffset", kept);
    EXPECT_EQ(use(), kept);

    const std::pair<std::string, uint32_t> stale[] = {{"another driver", kept}, {driver, 0x10000}};
    for (const auto& [keptDriver, keptOffset] : stale) {
        SCOPED_TRACE(keptDriver);
        SetString(Root::LocalMachine, kKey, "TexelOffsetDriver", keptDriver);
        SetDword(Root::LocalMachine, kKey, "TexelOffset", keptOffset);
        EXPECT_EQ(use(), measured);
        EXPECT_EQ(QueryString(Root::LocalMachine, kKey, "TexelOffsetDriver"), driver);
        EXPECT_EQ(QueryDword(Root::LocalMachine, kKey, "TexelOffset"), measured);
    }
}
