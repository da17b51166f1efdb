// The login backdrop: choosing and dragging its pieces, the tape top, and the whole screen with the
// corner text at two screen sizes against golden images.
#include <gtest/gtest.h>

#include <array>

#include "app/mode_screen.h"
#include "core/service_settings.h"
#include "platform/display.h"
#include "render/scene_renderer.h"
#include "render/surface.h"
#include "res/bitmap_res.h"
#include "res/resource_cache.h"
#include "support/display_fixture.h"
#include "support/game_folder.h"
#include "support/golden_image.h"
#include "ui/login_backdrop.h"
#include "ui/ui_draw_port.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"
#include "writers/login_backdrop_pictures.h"
#include "writers/tga_writer.h"

namespace {

// The first tests work on the backdrop alone: Place sets the starting positions, Pictures lists
// the quads and updates tapeTop, Select picks a piece and Drag moves it. The screen tests then
// draw through the window manager on a real device and compare pixels or golden images. The mouse
// is read while the background is drawn, so a test sets m_mouse first and draws afterwards, one
// frame for each mouse state. The screen fixture also replaces global hooks and rebuilds the
// global window manager around each test.
UILoginBackdrop PlacedBackdrop(int w, int h) {
    UILoginBackdrop backdrop;
    backdrop.Place(w, h, 0);
    return backdrop;
}

TEST(LoginBackdrop, PlacesTheLogoByServiceAndTheGradeMarkOnce) {
    UILoginBackdrop backdrop = PlacedBackdrop(640, 480);
    EXPECT_EQ(backdrop.logoY, -25);
    // 203 is the width of the grade mark's picture and 10 the margin, which gives 427.
    EXPECT_EQ(backdrop.gradeX, 640 - 203 - 10);
    EXPECT_EQ(backdrop.gradeY, 10);
    // gradeX is already 427, so the wider screen does not move the mark to 587.
    backdrop.Place(800, 600, 0);
    EXPECT_EQ(backdrop.gradeX, 640 - 203 - 10) << "placed only while 0";
    UILoginBackdrop other;
    // Service type 6 starts the logo at 0, where type 0 starts it at -25.
    other.Place(640, 480, 6);
    EXPECT_EQ(other.logoY, 0);
}

TEST(LoginBackdrop, TapeTopFollowsTheScreenAndTheTape) {
    UILoginBackdrop backdrop = PlacedBackdrop(640, 480);
    const std::vector<UIBackdropQuad> quads = backdrop.Pictures(640, 480, false);
    // The tape starts at five sixths of the screen height: 480 gives 400, and 600 gives 500 below.
    EXPECT_EQ(backdrop.tapeTop, 400);
    // The terms follow the order in the list: background tiles 0 to 11, tape 12 to 15, one quad at
    // 16, the rating plate at 17 and the logo at 18 to 21. The index checks below depend on this
    // order.
    ASSERT_EQ(quads.size(), 12u + 4 + 1 + 1 + 4);
    EXPECT_EQ(quads[0].name, "유저인터페이스\\T_배경1-1.bmp");
    EXPECT_EQ(quads[1].name, "유저인터페이스\\T_배경2-1.bmp");
    // The tiles form four columns and three rows of 160 x 160, so the last one starts at 3 × 160
    // and 2 × 160.
    EXPECT_EQ((std::array{quads[11].left, quads[11].top, quads[11].right, quads[11].bottom}),
              (std::array{480, 320, 640, 480}));
    EXPECT_EQ(quads[12].name, "유저인터페이스\\T_테입1.tga");
    EXPECT_EQ((std::array{quads[15].left, quads[15].top, quads[15].bottom}), (std::array{480, 400, 480}));
    // The rating plate at 3.1c, 2.4b with single-precision factors (3.1f × 160 truncates to 495); the
    // logo's bottom row half as high as its top row, its top at -25 + 0.1f × 160 truncated toward 0.
    EXPECT_EQ((std::array{quads[17].left, quads[17].top, quads[17].right, quads[17].bottom}),
              (std::array{495, 384, 655, 464}));
    EXPECT_EQ(quads[18].name, "유저인터페이스\\T_R1.tga");
    EXPECT_EQ((std::array{quads[18].left, quads[18].top, quads[18].bottom}), (std::array{32, -8, 152}));
    // The logo is two by two quads: the second column starts one cell after 32, at 192, and the
    // lower row at 152 is 80 high.
    EXPECT_EQ((std::array{quads[21].left, quads[21].top, quads[21].bottom}), (std::array{192, 152, 232}));

    // The last argument picks the second set of background pictures.
    EXPECT_EQ(backdrop.Pictures(640, 480, true)[0].name, "유저인터페이스\\T2_배경1-1.bmp");
    // Called only for its effect on tapeTop, which changes with the height passed in; the list is
    // dropped.
    backdrop.Pictures(800, 600, false);
    EXPECT_EQ(backdrop.tapeTop, 500);
}

TEST(LoginBackdrop, PressPicksTheLastPieceWhoseAreaHoldsIt) {
    UILoginBackdrop backdrop = PlacedBackdrop(640, 480);
    struct Case {
        int x, y;
        bool piece5Shown;
        int piece;
    };
    // c = 160, b = 160; the logo spans x 16-288, y 23-167 at its start height.
    for (const Case& c :
         {Case{100, 100, false, UILoginBackdrop::kLogo}, Case{500, 50, false, UILoginBackdrop::kGradeMark},
          Case{550, 400, false, UILoginBackdrop::kRating}, Case{300, 200, false, UILoginBackdrop::kNone},
          Case{400, 200, true, UILoginBackdrop::kPiece5}, Case{400, 200, false, UILoginBackdrop::kNone},
          Case{16, 100, false, UILoginBackdrop::kNone}, Case{10, 470, false, UILoginBackdrop::kTape}}) {
        // Starting from a chosen piece proves that a press on nothing clears the choice. The cases
        // also show that piece 5 can be picked only while it is shown, and that x = 16, the logo's
        // left edge, is not part of it.
        backdrop.selected = UILoginBackdrop::kGradeMark;
        backdrop.Select(c.x, c.y, 640, 480, c.piece5Shown);
        EXPECT_EQ(backdrop.selected, c.piece) << c.x << "," << c.y;
    }
    // With the logo dragged over the tape strip, the tape still wins.
    backdrop.logoY = 250;
    // At logoY 250 the logo spans y 298 to 442, so 440 lies in both areas and the tape wins. At
    // 420 the logo is picked although tapeTop is 400: the area that picks the tape begins lower
    // than its picture.
    backdrop.Select(100, 440, 640, 480, false);
    EXPECT_EQ(backdrop.selected, UILoginBackdrop::kTape);
    backdrop.Select(100, 420, 640, 480, false);
    EXPECT_EQ(backdrop.selected, UILoginBackdrop::kLogo);
}

TEST(LoginBackdrop, DraggingMovesTheChosenPieceAndTheTapeNeverAboveZero) {
    UILoginBackdrop backdrop = PlacedBackdrop(640, 480);
    backdrop.selected = UILoginBackdrop::kTape;
    // -5 would put the tape above its start, so the move is dropped. A refused move leaves the old
    // value and is not cut to 0: 20 - 30 keeps 20, while 20 - 20 may reach 0.
    backdrop.Drag(7, -5);
    EXPECT_EQ(backdrop.tapeY, 0);
    backdrop.Drag(7, 20);
    EXPECT_EQ(backdrop.tapeY, 20);
    backdrop.Drag(0, -30);
    EXPECT_EQ(backdrop.tapeY, 20) << "a move that would end above 0 is not made";
    backdrop.Drag(0, -20);
    EXPECT_EQ(backdrop.tapeY, 0);

    backdrop.selected = UILoginBackdrop::kPiece5;
    backdrop.Drag(4, 9);
    // Piece 5 moves sideways only, so the 9 is dropped. The expected array is int16_t because the
    // fields are, and arrays of different element types do not compare.
    EXPECT_EQ((std::array{backdrop.piece5X, backdrop.piece5Y}), (std::array<int16_t, 2>{4, 0}));
    backdrop.selected = UILoginBackdrop::kLogo;
    backdrop.Drag(-3, 6);
    EXPECT_EQ((std::array{backdrop.logoX, backdrop.logoY}), (std::array<int16_t, 2>{-3, -19}));
    backdrop.selected = UILoginBackdrop::kGradeMark;
    backdrop.Drag(-3, 6);
    // The grade mark moves both ways from its placed position: 427 - 3 and 10 + 6.
    EXPECT_EQ((std::array{backdrop.gradeX, backdrop.gradeY}), (std::array{424, 16}));
}

// The whole login screen through the real device: the backdrop, then the corner text.
template <int W, int H>
class LoginScreenTest : public DisplayTest, protected testing_support::GameFolder {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(W, H); }

protected:
    // The order matters: the window manager starts afresh, the picture types and files are in
    // place before anything is drawn, and the renderer is created only after Open has brought up
    // the device it comes from.
    void SetUp() override {
        DisplayTest::SetUp();
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
        g_serviceSettings.serviceType = 0;
        CResourceCache& cache = CResourceCache::GetInstance();
        cache.RegisterType("bmp", "texture\\", std::make_unique<CBitmapRes>());
        cache.RegisterType("tga", "texture\\", std::make_unique<CBitmapRes>());
        for (const auto& [name, bytes] : LoginBackdropPictureFiles()) PutData(name, bytes);
        // A plain one-colour picture of the size the grade mark's placement counts on, 203 wide.
        std::vector<uint32_t> grade(203 * 115, 0xFF30A040);
        PutData("texture\\유저인터페이스\\T_GameGrade.tga", WriteTga(203, 115, grade, 32, false));
        // The hook reads the member at each call, so changing m_mouse between frames is enough to
        // move the mouse.
        g_uiInput.readMouse = [this] { return m_mouse; };
        // Each quad shows its whole texture, from 0, 0 to 1, 1.
        g_uiDraw.drawTexturedQuad = [](int l, int t, int r, int b, float depth, uint32_t colour,
                                       CTexture* texture) {
            DrawTexturedQuad({l, t, r, b}, 0, depth, colour, texture, 0, 0, 1, 1);
        };
        Open();
        g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
        ASSERT_NE(g_sceneRendererState.renderer, nullptr);
    }
    // The window manager and the cache let go of their pictures before the base class takes the
    // display down. Constructing the manager again leaves a usable global for the next test.
    void TearDown() override {
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
        CResourceCache::GetInstance().UnloadAll();
        DisplayTest::TearDown();
    }
    std::vector<uint32_t> DrawLoginScreen() {
        g_sceneRendererState.renderer->ClearFrame(true);
        g_displayDevice.Clear(0xFF000000);
        g_windowMgr.DrawLoginBackground();
        g_windowMgr.DrawCornerText();
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. The screen is read only after DrawFrame, when the frame's quads are on
        // it.
        EXPECT_TRUE(g_sceneRendererState.renderer->DrawFrame());
        return ReadScreen();
    }

    UIMouseInput m_mouse;
};

using LoginScreen640Test = LoginScreenTest<640, 480>;
using LoginScreen800Test = LoginScreenTest<800, 600>;

TEST_F(LoginScreen640Test, ShowsTheBackdropWithTheCornerText) {
    const std::vector<uint32_t> screen = DrawLoginScreen();
    EXPECT_EQ(g_windowMgr.m_screenPictures.backdrop.tapeTop, 400);
    EXPECT_TRUE(testing_support::MatchesGolden("tests/ui/golden/login_640.png", screen, 640, 480));
}

TEST_F(LoginScreen800Test, ShowsTheCornerTextOnceTheTapeIsDraggedDown) {
    EXPECT_TRUE(testing_support::MatchesGolden("tests/ui/golden/login_800.png", DrawLoginScreen(), 800, 600));
    EXPECT_EQ(g_windowMgr.m_screenPictures.backdrop.tapeTop, 500);
    // The press has to be drawn as a frame of its own, since that frame selects the tape. The next
    // one, with the button held and dy 20, drags it from 500 to 520.
    m_mouse = {.x = 300, .y = 560, .primary = 1};
    DrawLoginScreen();
    ASSERT_EQ(g_windowMgr.m_screenPictures.backdrop.selected, UILoginBackdrop::kTape);
    m_mouse = {.x = 300, .y = 580, .primary = 2, .dy = 20};
    const std::vector<uint32_t> dragged = DrawLoginScreen();
    EXPECT_EQ(g_windowMgr.m_screenPictures.backdrop.tapeTop, 520);
    EXPECT_TRUE(testing_support::MatchesGolden("tests/ui/golden/login_800_dragged.png", dragged, 800, 600));
}

}  // namespace

namespace {

TEST_F(LoginScreen640Test, TheCentrePictureFollowsTheBitmapsSize) {
    CBitmapRes wide, square;
    wide.m_width = 64, wide.m_height = 32, wide.m_pixels.assign(64 * 32, 0xFF102030);
    square.m_width = square.m_height = 16, square.m_pixels.assign(16 * 16, 0xFF405060);
    g_windowMgr.SetCenterPicture(&wide);
    ASSERT_NE(g_windowMgr.m_centerPicture, nullptr);
    EXPECT_EQ(g_windowMgr.m_centerPicture->Width(), 64u);
    // A second picture of another size must replace the first and not reuse its width of 64.
    g_windowMgr.SetCenterPicture(&square);
    ASSERT_NE(g_windowMgr.m_centerPicture, nullptr);
    EXPECT_EQ(g_windowMgr.m_centerPicture->Width(), 16u);
    // BeginFrame puts the centre picture into the frame, so no other drawing call is needed before
    // DrawFrame.
    g_windowMgr.BeginFrame();
    ASSERT_TRUE(g_sceneRendererState.renderer->DrawFrame());
    const std::vector<uint32_t> screen = ReadScreen();
    EXPECT_TRUE(Near(screen[240 * 640 + 320], 0x405060, 6)) << "stretched over the whole UI area";
    g_windowMgr.SetCenterPicture(nullptr);
    EXPECT_EQ(g_windowMgr.m_centerPicture, nullptr);
}

// The surface stays until the frame is drawn, so the bitmap is on the screen afterwards.
TEST_F(LoginScreen640Test, ABitmapPutOnTheScreenOutlivesItsCall) {
    CBitmapRes logo;
    logo.m_width = 8, logo.m_height = 6, logo.m_pixels.assign(8 * 6, 0xFFC08040);
    g_sceneRendererState.renderer->ClearFrame(true);
    g_displayDevice.Clear(0xFF000000);
    g_windowMgr.DrawBitmapToScreen(100, 50, &logo);
    // A null bitmap must be accepted and draw nothing.
    g_windowMgr.DrawBitmapToScreen(0, 0, nullptr);
    ASSERT_TRUE(g_sceneRendererState.renderer->DrawFrame());
    const std::vector<uint32_t> screen = ReadScreen();
    // The bitmap covers x 100 to 107 and y 50 to 55. The first sample, at 104, 53, lies inside it
    // and the second, at 110, 53, just to its right, so a stretched picture would fail.
    EXPECT_TRUE(Near(screen[53 * 640 + 104], 0xC08040, 6));
    EXPECT_TRUE(Near(screen[53 * 640 + 110], 0x000000, 6));
}

}  // namespace
