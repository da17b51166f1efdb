// Screenshots read back from files: every pixel of a known frame in each display format, the logo's
// corner and key colour, padded BMP rows, JPEG, and writes that fail without leaving a file behind.
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/client_info.h"
#include "app/main_window.h"
#include "app/mode.h"
#include "app/screenshot.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "core/mode_msgs.h"
#include "platform/window.h"
#include "render/debug_text.h"
#include "render/scene_renderer.h"
#include "res/bitmap_res.h"
#include "support/display_fixture.h"
#include "support/test_env.h"

using namespace platform;
namespace fsys = std::filesystem;

namespace {

// Green 0x03 vanishes in both 16-bit formats, which keep only its top 5 or 6 bits, so 0xFF03FF
// packs to the same value as the key 0xFF00FF.
constexpr uint32_t kLogoColor = 0xFF3060C0, kHiddenOn16Bit = 0xFFFF03FF;

// A frame whose every pixel is known: channels on multiples of 8, so 16-bit formats keep them exactly.
uint32_t FramePixel(int x, int y) {
    // Red steps by 8 for each column and starts over every 32; green steps by 8 every two rows and
    // starts over every 64. Pixel (3, 5) has red 0x18, green 0x10 and blue 0x48, so a picture
    // shifted by one column does not match.
    return uint32_t((x * 8) & 0xF8) << 16 | uint32_t((y * 4) & 0xF8) << 8 | 0x48;
}

void PaintFrame(int width, int height) {
    SurfaceDesc locked;
    Surface* target = g_displayDevice.RenderTarget();
    ASSERT_EQ(target->Lock(nullptr, &locked, DDLOCK_WAIT), 0);
    const uint32_t bytes = locked.pixelFormat.bitCount / 8;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t rgb = FramePixel(x, y);
            const uint32_t v = g_displayDevice.PackRgb(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF);
            // Rows are pitch bytes apart, which can be more than the width takes.
            auto* p = static_cast<uint8_t*>(locked.surface) + y * locked.pitch + x * bytes;
            // Low byte first: two bytes for a 16-bit format, four for a 32-bit one.
            for (uint32_t b = 0; b < bytes; ++b) p[b] = uint8_t(v >> (8 * b));
        }
    // While the target is locked another Lock is refused, so a screenshot could not be taken
    // without this.
    target->Unlock(nullptr);
}

// 12 x 6: the logo colour, a magenta key pixel and one that packs like the key only in 16 bits.
void MakeLogo(CBitmapRes& logo) {
    logo.Create(12, 6);
    for (uint32_t& p : logo.m_pixels) p = kLogoColor;
    logo.m_pixels[0] = 0xFFFF00FF;
    logo.m_pixels[1] = kHiddenOn16Bit;
}

void ReadPicture(const std::string& path, CBitmapRes& picture) {
    const std::string bytes = testing_support::ReadFile(path);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const bool read = path.ends_with(".bmp") ? picture.LoadBmp(data, bytes.size(), false)
                                             : picture.LoadJpg(data, bytes.size());
    EXPECT_TRUE(read) << path;
}

// What the screenshot must show at (x, y) of a width x height screen with the logo stamped.
uint32_t Expected(int x, int y, int width, int height, bool is16Bit) {
    // Position within the logo, which touches the right and bottom edges. On a 90 x 40 screen it
    // starts at (78, 34), so (79, 34) is lx = 1, ly = 0 and (77, 34) still belongs to the frame.
    const int lx = x - (width - 12), ly = y - (height - 6);
    if (lx < 0 || ly < 0) return FramePixel(x, y);
    if (lx == 0 && ly == 0) return FramePixel(x, y);
    // The key is matched on packed values, so this pixel is transparent in 16 bits and stamped as
    // 0xFF03FF in 32.
    if (lx == 1 && ly == 0) return is16Bit ? FramePixel(x, y) : kHiddenOn16Bit & 0xFFFFFF;
    return kLogoColor & 0xFFFFFF;
}

void ExpectWholeFrame(const std::string& path, int width, int height, bool is16Bit) {
    CBitmapRes shot;
    ReadPicture(path, shot);
    ASSERT_EQ(shot.m_width, width);
    ASSERT_EQ(shot.m_height, height);
    // Each mismatch is counted but only the first four are printed, so a wholly wrong picture does
    // not flood the log.
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((shot.GetPixel(x, y) & 0xFFFFFF) != Expected(x, y, width, height, is16Bit) && ++wrong < 5)
                ADD_FAILURE() << x << "," << y << " " << std::hex << shot.GetPixel(x, y);
    EXPECT_EQ(wrong, 0);
}

struct ScreenshotFormatCase {
    DisplayFormat format;
    bool is16Bit;
};

class ScreenshotFormatTest : public DisplayTest,
                             public ::testing::WithParamInterface<ScreenshotFormatCase> {};

}  // namespace

TEST_P(ScreenshotFormatTest, BmpHoldsEveryPixelOfTheFrameWithTheLogoInTheCorner) {
    Open(GetParam().format);
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    PaintFrame(kWidth, kHeight);
    testing_support::TempDir dir;
    CBitmapRes logo;
    MakeLogo(logo);
    const std::string path = dir / "shot.bmp";
    ASSERT_TRUE(g_sceneRendererState.renderer->SaveScreenshotBmp(path.c_str(), &logo));
    // The two BMP headers take 14 + 40 = 54 bytes, and each pixel takes 3. The plain product is
    // exact only for a width that needs no row padding.
    EXPECT_EQ(fsys::file_size(path), uint64_t(kWidth) * kHeight * 3 + 54);
    ExpectWholeFrame(path, kWidth, kHeight, GetParam().is16Bit);
    // The lock was given back: the frame can be locked again.
    EXPECT_TRUE(g_sceneRendererState.renderer->LockBackBuffer());
    g_displayDevice.RenderTarget()->Unlock(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Formats, ScreenshotFormatTest,
                         ::testing::Values(ScreenshotFormatCase{DisplayFormat::Xrgb8888, false},
                                           ScreenshotFormatCase{DisplayFormat::Rgb565, true},
                                           ScreenshotFormatCase{DisplayFormat::Rgb555, true}));

TEST_F(DisplayTest, JpegShowsTheFrameAndTheLogoInTheLowerRightCorner) {
    Open();
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    g_displayDevice.Clear(0xFF206040);
    CBitmapRes logo;
    logo.Create(64, 32);
    for (uint32_t& p : logo.m_pixels) p = 0xFFE0E0E0;
    testing_support::TempDir dir;
    const std::string path = dir / "shot.jpg";
    ASSERT_TRUE(g_sceneRendererState.renderer->SaveScreenshotJpeg(path.c_str(), &logo));
    CBitmapRes shot;
    ReadPicture(path, shot);
    ASSERT_EQ(shot.m_width, kWidth);
    ASSERT_EQ(shot.m_height, kHeight);
    // Away from the logo's edge, where the compression blurs.
    const struct {
        // The logo starts 64 pixels from the right and 32 from the bottom. The probes at -70 and
        // -38 lie 6 pixels outside it and the one at (-58, -26) 6 pixels inside, so a logo shifted
        // further than that, or put in another corner, is found.
        int x, y;
        uint32_t want;
    } probes[] = {{10, 10, 0x206040},
                  {kWidth - 70, kHeight - 4, 0x206040},
                  {kWidth - 60, kHeight - 38, 0x206040},
                  {kWidth - 58, kHeight - 26, 0xE0E0E0},
                  {kWidth - 4, kHeight - 4, 0xE0E0E0}};
    for (const auto& probe : probes)
        EXPECT_TRUE(Near(shot.GetPixel(probe.x, probe.y), probe.want, 6))
            << probe.x << "," << probe.y << " " << std::hex << shot.GetPixel(probe.x, probe.y);
}

TEST_F(DisplayTest, FailedWritesLeaveNoFileUnderTheNameOrBeside) {
    Open();
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    testing_support::TempDir dir;
    testing_support::WriteFile(dir / "plain", "x");
    // A folder that is a regular file cannot hold the picture.
    for (const char* name : {"plain/shot.bmp", "plain/shot.jpg"}) {
        const std::string path = dir / name;
        const bool saved = path.ends_with(".bmp")
                               ? g_sceneRendererState.renderer->SaveScreenshotBmp(path.c_str(), nullptr)
                               : g_sceneRendererState.renderer->SaveScreenshotJpeg(path.c_str(), nullptr);
        EXPECT_FALSE(saved) << name;
    }
    // A full disk: file size limited below either picture's, so the write stops part way.
    PaintFrame(kWidth, kHeight);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves
    // the write to fail with an error instead.
    signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Only the soft limit is lowered; with the hard limit kept, an ordinary process may raise it
    // again.
    rlimit small = saved;
    small.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string bmp = dir / "full.bmp", jpg = dir / "full.jpg";
    // The results are only stored here and checked once the limit is back, because a failure
    // message written to a log file would fall under the limit too.
    const bool bmpSaved = g_sceneRendererState.renderer->SaveScreenshotBmp(bmp.c_str(), nullptr);
    const bool jpgSaved = g_sceneRendererState.renderer->SaveScreenshotJpeg(jpg.c_str(), nullptr);
    // The limit goes back before the signal's default action, so that no write in between can end
    // the process.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(bmpSaved);
    EXPECT_FALSE(jpgSaved);
    std::vector<std::string> left;
    // Lists the folder instead of asking for the two names, so that a partly written file under
    // another name is found as well.
    for (const auto& entry : fsys::directory_iterator(dir.path())) left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"plain"});
}

TEST(ScreenshotWithoutDevice, NothingIsWrittenWhenTheBackBufferCannotBeLocked) {
    testing_support::TempDir dir;
    CSceneRenderer renderer(4, nullptr);
    const std::string path = dir / "shot.bmp";
    EXPECT_FALSE(renderer.SaveScreenshotBmp(path.c_str(), nullptr));
    EXPECT_FALSE(renderer.SaveScreenshotJpeg(path.c_str(), nullptr));
    EXPECT_FALSE(fsys::exists(path));
}

// A screen width that is no multiple of 4: BMP rows are padded as readers expect.
class OddWidthScreenshotTest : public DisplayTest {
public:
    static constexpr int kOddWidth = 90, kOddHeight = 40;
    // googletest calls this once before the suite's tests. It hides any function of that name in
    // DisplayTest, so these tests get a window of the odd size.
    static void SetUpTestSuite() {
        WindowCreateParams params;
        params.title = "test";
        params.clientWidth = kOddWidth;
        params.clientHeight = kOddHeight;
        ASSERT_NE(CreateMainWindow(params), nullptr);
    }
};

TEST_F(OddWidthScreenshotTest, BmpRowsArePaddedToFourBytes) {
    SetDisplayFormat(DisplayFormat::Xrgb8888);
    ASSERT_EQ(g_displayDevice.Init(MainWindow(), nullptr, &IID_IDirect3DHALDevice, nullptr, 6), 0);
    ASSERT_EQ(g_displayDevice.Width(), kOddWidth);
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    PaintFrame(kOddWidth, kOddHeight);
    testing_support::TempDir dir;
    CBitmapRes logo;
    MakeLogo(logo);
    const std::string path = dir / "odd.bmp";
    ASSERT_TRUE(g_sceneRendererState.renderer->SaveScreenshotBmp(path.c_str(), &logo));
    // A row takes 90 x 3 = 270 bytes, rounded up to 272 by (270 + 3) & ~3. With 40 rows and the
    // headers that is 272 x 40 + 54 = 10934.
    EXPECT_EQ(fsys::file_size(path), uint64_t((kOddWidth * 3 + 3) & ~3) * kOddHeight + 54);
    ExpectWholeFrame(path, kOddWidth, kOddHeight, false);
}

TEST_F(DisplayTest, DebugTextIsDrawnOnTheBackBufferInItsColour) {
    Open();
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    g_displayDevice.Clear(0xFF000000);
    EXPECT_EQ(DrawDebugText(10, 10, "WWWW", 0x0000FF), 0);  // COLORREF: red
    const std::vector<uint32_t> screen = ReadScreen();
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t p = At(screen, x, y);
            if (p == 0) continue;
            // Four letters drawn from (10, 10) have to stay within 50 x 16 pixels; a lit pixel
            // elsewhere counts as outside and fails the test.
            const bool inBox = x >= 10 && x < 60 && y >= 10 && y < 26;
            (inBox ? inside : outside)++;
            if (inBox) {
                // Letter edges may be dim, so the channels are compared with each other rather
                // than matched to full red.
                EXPECT_GT(p >> 16 & 0xFF, p & 0xFF) << "red, not blue, at " << x << "," << y;
            }
        }
    EXPECT_GT(inside, 10);
    EXPECT_EQ(outside, 0);

    EXPECT_FALSE(MeasureDebugText(nullptr, 0, 0, 12, 0));
    EXPECT_FALSE(MeasureDebugText("", 0, 0, 12, 0));
    // The second argument is the number of characters, with 0 for the whole text: 2 of WWWW
    // measure as wide as WW, and all four measure wider.
    const auto two = MeasureDebugText("WW", 0, 0, 12, 0), cut = MeasureDebugText("WWWW", 2, 0, 12, 0),
               four = MeasureDebugText("WWWW", 0, 0, 12, 0);
    ASSERT_TRUE(two && cut && four);
    EXPECT_GT(two->cx, 0);
    EXPECT_GT(two->cy, 0);
    EXPECT_EQ(cut->cx, two->cx);
    EXPECT_GT(four->cx, two->cx);
}

TEST_F(DisplayTest, ScreenShotStepStampsTheDateLineAndSavesANumberedJpeg) {
    Open();
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    testing_support::TempDir dir;
    testing_support::BoxRecorder boxes;
    g_mainWindowState.programFolder = dir.path();
    g_clientContext.PlayerStatus().m_accountId = 1;
    g_clientContext.LoginValues().m_serverName = "World:2";
    g_displayDevice.Clear(0xFF000000);
    CMode mode;
    // The message leaves a request and its caption in the mode, which ProcessScreenShot then works
    // off.
    mode.SendText(mode_msgs::kScreenShot, "a/b", 0, 0, 0);
    mode.ProcessScreenShot();

    // The name is the caption with its slash turned into an underscore, then screen, then the
    // server name with its colon replaced likewise, then a three-digit number, here 000.
    const std::string path = dir / "ScreenShot/a_bscreenWorld_2000.jpg";
    ASSERT_TRUE(fsys::exists(path));
    CBitmapRes shot;
    ReadPicture(path, shot);
    ASSERT_EQ(shot.m_width, kWidth);
    // The white date line sits along the bottom edge and ends 8 pixels from the right one (no logo
    // here), clear of the chat line in the lower left corner; the top stays black.
    int bright = 0, leftmost = kWidth, rightmost = -1;
    // Fourteen rows near the bottom are searched. leftmost and rightmost start beyond the opposite
    // ends, so the first bright pixel sets both.
    for (int y = kHeight - 17; y < kHeight - 3; ++y)
        for (int x = 0; x < kWidth; ++x)
            if ((shot.GetPixel(x, y) & 0xFF) > 0xA0)
                ++bright, leftmost = std::min(leftmost, x), rightmost = std::max(rightmost, x);
    EXPECT_GT(bright, 20);
    EXPECT_GE(leftmost, 12);
    // The last bright column may lie from 14 to 7 pixels before the right edge, which leaves room
    // for the blank side of the last letter.
    EXPECT_GE(rightmost, kWidth - 14);
    EXPECT_LT(rightmost, kWidth - 6);
    EXPECT_TRUE(Near(shot.GetPixel(20, 20), 0, 4));
    // Request and caption are both reset once the picture is taken, so nothing of them carries
    // over to a later one.
    EXPECT_EQ(mode.m_screenShotRequest, 0);
    EXPECT_EQ(mode.m_screenShotCaption, "");
}
