// The game mode's overlays: the game-grade notice's fades and the screen distortion's bands.
#include <gtest/gtest.h>

#include <vector>

#include "app/client_info.h"
#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/game_option_flags.h"
#include "context/id_classes.h"
#include "context/player_status.h"
#include "game/overlays.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "res/action_res.h"
#include "res/bitmap_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "support/display_fixture.h"
#include "support/fresh_state.h"
#include "support/game_folder.h"
#include "support/kept_values.h"
#include "support/test_env.h"
#include "writers/bmp_writer.h"

namespace {

// Three overlays are tested at two levels. DistortRows and StepGameGradeNotice run on plain bytes
// and numbers, frame by frame, with their state in g_overlayState, which lasts from call to call.
// The drawing tests open a display and check either the quads queued in the renderer or the pixels
// of the finished screen. FixedShift takes the place of the distortion's changing shift and
// returns g_shift, so that a shifted row lands at a known byte.
int g_shift = 0;
int FixedShift() { return g_shift; }

// rows x pitch bytes, every byte of row r equal to r + 1.
std::vector<uint8_t> Rows(int rows, int pitch) {
    // The value is a byte, so rows can be told apart only up to 255 of them; the tests use at most
    // 40.
    std::vector<uint8_t> out(size_t(rows) * pitch);
    for (int r = 0; r < rows; ++r)
        for (int b = 0; b < pitch; ++b) out[size_t(r) * pitch + b] = uint8_t(r + 1);
    return out;
}

// One byte stands for each row, which is enough where whole rows are copied without a shift.
std::vector<int> FirstBytes(const std::vector<uint8_t>& rows, int pitch) {
    std::vector<int> out;
    for (size_t i = 0; i < rows.size(); i += pitch) out.push_back(rows[i]);
    return out;
}

// Step 2 is the start of a cycle and also the band length of its first frame.
void StartDistortion(int32_t cycles, uint8_t mode) {
    g_overlayState.distortionCycles = cycles;
    g_overlayState.distortionMode = mode;
    g_overlayState.distortionStep = 2;
}

}  // namespace

TEST(Distortion, RowsRepeatTheNearestKeptRowBelow) {
    StartDistortion(1, 0);
    std::vector<uint8_t> rows = Rows(9, 4);
    DistortRows(rows.data(), 4, 9, FixedShift);
    // Band step 2: even rows and the bottom row stay; each odd row takes the row below it.
    EXPECT_EQ(FirstBytes(rows, 4), (std::vector<int>{1, 3, 3, 5, 5, 7, 7, 9, 9}));
    // One call is one frame, and it moves the step on by 2 for the next.
    EXPECT_EQ(g_overlayState.distortionStep, 4);
}

TEST(Distortion, ShiftedRowsMoveRightBySixteenBytesAStep) {
    // The shift function's result counts in units of 16 bytes, so 0 and 1 move the copy by 0 and
    // 16 bytes.
    for (int s : {0, 1}) {
        StartDistortion(1, 1);
        g_shift = s;
        // With bands of 2, rows 0 and 2 of the three are kept and row 1 is the only one rewritten.
        std::vector<uint8_t> rows = Rows(3, 32);
        rows[2 * 32 + 0] = 0xAA;  // marks the start of the kept bottom row
        DistortRows(rows.data(), 32, 3, FixedShift);
        // Row 1 is rewritten from row 2; with s = 0 it is a plain copy.
        EXPECT_EQ(rows[32 + 16 * s], 0xAA) << s;
        if (s == 1) {
            EXPECT_EQ(rows[32], 2) << "the bytes before the shift keep the row's own";
        }
    }
}

TEST(Distortion, OneCycleIsEightFramesOfChangingBands) {
    testing_support::KeptValues kept;
    // The state is global, so cycles and step are put back when the test ends.
    kept.Keep(g_overlayState.distortionCycles, g_overlayState.distortionStep);
    // Two cycles, so that after one of them the counter can be seen to drop to 1 and not just to
    // stop.
    StartDistortion(2, 0);
    std::vector<int> bands;
    for (int frame = 0; frame < 8; ++frame) {
        // The band length shows as the first row index that is kept above the bottom one.
        std::vector<uint8_t> rows = Rows(40, 1);
        DistortRows(rows.data(), 1, 40, FixedShift);
        // Row 0 is kept at any band length, so the search starts at 1. With bands of 4, rows 1 to
        // 3 hold the 5 of row 4, and row 4 is the first whose value is its index plus one. The
        // kept bottom row ends the search at the latest.
        int band = 1;
        while (rows[band] != band + 1) ++band;
        bands.push_back(band);
    }
    // The length climbs from 2 to 10 and falls back to 4; the next frame would be 2 again, which
    // is where the new cycle begins.
    EXPECT_EQ(bands, (std::vector<int>{2, 4, 6, 8, 10, 8, 6, 4}));
    EXPECT_EQ(g_overlayState.distortionCycles, 1);
    EXPECT_EQ(g_overlayState.distortionStep, 2);
    // With no cycles left, a further call must leave the counter at 0 and not take it below.
    g_overlayState.distortionCycles = 0;
    g_overlayState.distortionStep =
        40;  // out of range from outside: used as the largest step, never a band of 0
    std::vector<uint8_t> rows = Rows(4, 1);
    DistortRows(rows.data(), 1, 4, FixedShift);
    EXPECT_EQ(g_overlayState.distortionCycles, 0);
}

using GameGradeNotice = testing_support::FreshStateTest;

TEST_F(GameGradeNotice, FadesInFromTheFullHourAndOutFromSecondTen) {
    // Minute 0 alone does not start the notice. At second 30 the fade-in is over, so a client
    // started then waits for the next hour.
    EXPECT_FALSE(StepGameGradeNotice(0, 30)) << "started after the hour: no notice";
    EXPECT_FALSE(StepGameGradeNotice(1, 0));
    // Counts the calls that return true, that is, the frames in which the notice shows: ten
    // seconds of 60 frames.
    int frames = 0;
    for (int second = 0; second < 10; ++second)
        for (int f = 0; f < 60; ++f) frames += StepGameGradeNotice(0, second);
    EXPECT_EQ(frames, 600);
    // 600 frames are far more than the fade needs, so this also shows that the alpha stops at 220.
    EXPECT_EQ(g_overlayState.gameGradeAlpha, 220);
    EXPECT_EQ(g_overlayState.gameGradePhase, 1);
    // The first call at second 10 both changes the phase and takes the first step down, from 220
    // to 219.
    EXPECT_TRUE(StepGameGradeNotice(0, 10));
    EXPECT_EQ(g_overlayState.gameGradePhase, 2);
    EXPECT_EQ(g_overlayState.gameGradeAlpha, 219);
    // Starts at 1 for the step just taken. One step for each unit of alpha gives 220, after which
    // the phase is back at 0.
    int fadingOut = 1;
    while (StepGameGradeNotice(0, 11)) ++fadingOut;
    EXPECT_EQ(fadingOut, 220);
    EXPECT_EQ(g_overlayState.gameGradePhase, 0);
}

TEST_F(DisplayTest, DistortionWorksOnTheDrawnFrameOnlyWhileItShould) {
    Open();
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    // One case that distorts and three that each lack one condition: the effect option is off, no
    // cycles are left, or the mode is 2.
    const struct {
        int effectOn;
        int32_t cycles;
        uint8_t mode;
        bool distorted;
    } cases[] = {{1, 1, 0, true}, {0, 1, 0, false}, {1, 0, 0, false}, {1, 1, 2, false}};
    for (const auto& c : cases) {
        g_displayDevice.Clear(0xFF000000);
        // A red stripe one row high on a black screen. It vanishes if row 101 is replaced and
        // stays if the frame is left alone.
        platform::Rect stripe{0, 101, kWidth, 102};
        g_displayDevice.Device()->Clear(1, &stripe, platform::D3DCLEAR_TARGET, 0xFFFF0000, 1.0f, 0);
        g_clientContext.GameOptionFlags().m_isEffectOn = c.effectOn;
        // Set again for each case, since a drawn frame moves the step on and the next would not
        // begin with bands of 2.
        StartDistortion(c.cycles, c.mode);
        DrawOverlays(*g_sceneRendererState.renderer);
        const std::vector<uint32_t> screen = ReadScreen();
        // Row 101 is an odd row: with bands of 2 it is replaced by row 102, which is black.
        EXPECT_EQ(At(screen, 5, 101), c.distorted ? 0x000000u : 0xFF0000u)
            << c.effectOn << c.cycles << int(c.mode);
    }
}

class OverlayDrawingTest : public DisplayTest {
protected:
    // The lists are cleared last, so that the quads a test counts are just those it queued itself.
    void SetUp() override {
        DisplayTest::SetUp();
        BuildTrigTables();
        Open();
        g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
        g_sceneRendererState.renderer->ClearLists();
    }
};

TEST_F(OverlayDrawingTest, ScoreDigitsMoveLeftWhenEitherScoreHasTwo) {
    // Ten actions of one layer each, all on one 4 x 2 image at the origin.
    CSprRes spr;
    auto image = std::make_unique<SprImage>();
    image->width = 4, image->height = 2;
    // Index 0 is what the encoding packs into runs, so a picture of ones has no empty pixels.
    const uint8_t indices[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    image->data = CSprRes::EncodeZeroRuns(indices, 4, 2);
    spr.m_sprites[CSprRes::kPaletteImages].push_back(std::move(image));
    CActRes act;
    // One action for each digit from 0 to 9. They share one image, so the test checks places and
    // not which digit is shown.
    act.SetActionCount(10);
    for (auto& action : act.m_actions) {
        action.resize(1);
        action[0].m_sprClips.resize(1);
    }
    // A lone digit stands at kWidth - 207 while both scores are below ten. Once either has two
    // digits, the first digit drawn for each score is at kWidth - 175 and a second one follows 32
    // pixels to its left, as with 7 and 12. The scores have their own heights, 50 and 108. 123
    // still gets two digits, not three.
    const struct {
        int32_t a, b;
        std::vector<std::pair<float, float>> corners;  // top-left of each digit in drawing order
    } cases[] = {
        {7, 12, {{kWidth - 175, 50}, {kWidth - 175, 108}, {kWidth - 207, 108}}},
        {3, 5, {{kWidth - 207, 50}, {kWidth - 207, 108}}},
        {123, 0, {{kWidth - 175, 50}, {kWidth - 207, 50}, {kWidth - 175, 108}}},
    };
    for (const auto& c : cases) {
        g_clientContext.PlayerStatus().m_battleScores[0] = c.a,
        g_clientContext.PlayerStatus().m_battleScores[1] = c.b;
        DrawBattleScoreDigits(kWidth, &act, &spr);
        const auto quads = Queued(int(c.corners.size()));
        for (size_t i = 0; i < c.corners.size(); ++i) {
            // The queued corners lie half a pixel beyond the whole-number places in the table.
            EXPECT_FLOAT_EQ(quads[i]->quad[0].x, c.corners[i].first + 0.5f)
                << c.a << ":" << c.b << " digit " << i;
            EXPECT_FLOAT_EQ(quads[i]->quad[0].y, c.corners[i].second + 0.5f)
                << c.a << ":" << c.b << " digit " << i;
        }
    }
}

// The two team pictures on disk, white; the score digits' files are missing.
class TeamPictureTest : public OverlayDrawingTest, protected testing_support::GameFolder {
protected:
    // The display is opened first; then the bmp type is registered with its folder, so that the
    // two pictures written here can be found by name.
    void SetUp() override {
        OverlayDrawingTest::SetUp();
        CResourceCache::GetInstance().RegisterType("bmp", "texture\\", std::make_unique<CBitmapRes>());
        for (const char* name : {"texture\\effect\\사자(A).bmp", "texture\\effect\\독수리(B).bmp"})
            PutData(name, WriteBmp24(8, 8, std::vector<uint32_t>(64, 0xFFFFFF)));
    }
    // The textures go before the base class takes the display down, as they belong to its device.
    void TearDown() override {
        g_textureCache.DestroyAll();
        CResourceCache::GetInstance().UnloadAll();
        OverlayDrawingTest::TearDown();
    }
    testing_support::BoxRecorder m_boxes;
};

TEST_F(TeamPictureTest, TeamPicturesShowOnBattlegroundsWithBothScoresKnown) {
    g_serviceSettings.serviceType = 1;  // no game-grade notice
    // A score of 0 counts as known and -1 as unknown; one unknown score hides both pictures.
    // Without the battleground flag, known scores show nothing either.
    const struct {
        int flagB;
        int32_t a, b;
        bool shown;
    } cases[] = {{1, 0, 3, true}, {1, -1, 3, false}, {1, 2, -1, false}, {0, 2, 3, false}};
    // Static so that the hook, a lambda without captures, can read the current case's value.
    static int32_t camp = 0;
    testing_support::KeptValues kept;
    // The hook is global; KeptValues puts the old one back at the end of the test.
    kept.Keep(g_clientContext.Owners().getWorldFlags) = [] { return WorldFlags{0, camp}; };
    for (const auto& c : cases) {
        camp = c.flagB;
        g_clientContext.PlayerStatus().m_battleScores[0] = c.a,
        g_clientContext.PlayerStatus().m_battleScores[1] = c.b;
        // Wipes the case before, whose pictures would otherwise still be lit in a case that
        // expects none.
        g_sceneRendererState.renderer->ClearFrame(true);
        DrawOverlays(*g_sceneRendererState.renderer);
        // DrawOverlays queues the pictures, so the frame has to be drawn before the screen is
        // read.
        ASSERT_TRUE(g_sceneRendererState.renderer->DrawFrame());
        const std::vector<uint32_t> screen = ReadScreen();
        // One point inside each picture, at the heights of the two scores; both must be lit for
        // the pair to count as shown.
        const bool lit = At(screen, kWidth - 256, 50) != 0 && At(screen, kWidth - 256, 108) != 0;
        EXPECT_EQ(lit, c.shown) << c.flagB << " " << c.a << ":" << c.b;
        EXPECT_EQ(At(screen, kWidth - 256, 80), 0u) << "between the pictures";
    }
}

TEST_F(OverlayDrawingTest, GameGradePictureFadesInItsBox) {
    // Phase and alpha are set by hand in the middle of the fade-in. The draw call then takes a
    // step by the real clock, which is why two results are allowed below.
    g_overlayState.gameGradePhase = 1;
    g_overlayState.gameGradeAlpha = 100;
    DrawGameGradeNotice(*g_sceneRendererState.renderer);
    const RenderPrim* quad = Queued(1)[0];
    // Corners 0 and 3 are opposite ones, so the box is 203 wide and 115 high and hangs from the
    // right edge of the screen.
    EXPECT_FLOAT_EQ(quad->quad[0].x, kWidth - 343);
    EXPECT_FLOAT_EQ(quad->quad[0].y, 45);
    EXPECT_FLOAT_EQ(quad->quad[3].x, kWidth - 140);
    EXPECT_FLOAT_EQ(quad->quad[3].y, 160);
    // One step of the fade: in, or out when the test runs in the first minute of an hour past second 10.
    const uint32_t alpha = quad->quad[0].diffuse >> 24;
    EXPECT_TRUE(alpha == 101 || alpha == 99) << alpha;
    // The colour stays white, so the fade changes the alpha alone.
    EXPECT_EQ(quad->quad[0].diffuse & 0xFFFFFF, 0xFFFFFFu);
}
