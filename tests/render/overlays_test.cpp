// The game mode's overlays: the game-grade notice's fades and the screen distortion's bands.
#include <gtest/gtest.h>

#include <vector>

#include "context/client_context.h"
#include "display_fixture.h"
#include "render/overlays.h"
#include "render/scene_renderer.h"

namespace {

int g_shift = 0;
int FixedShift() { return g_shift; }

// rows x pitch bytes, every byte of row r equal to r + 1.
std::vector<uint8_t> Rows(int rows, int pitch) {
    std::vector<uint8_t> out(size_t(rows) * pitch);
    for (int r = 0; r < rows; ++r)
        for (int b = 0; b < pitch; ++b) out[size_t(r) * pitch + b] = uint8_t(r + 1);
    return out;
}

std::vector<int> FirstBytes(const std::vector<uint8_t>& rows, int pitch) {
    std::vector<int> out;
    for (size_t i = 0; i < rows.size(); i += pitch) out.push_back(rows[i]);
    return out;
}

void StartDistortion(int32_t cycles, uint8_t mode) {
    g_distortionCycles = cycles;
    g_distortionMode = mode;
    g_distortionStep = 2;
}

}  // namespace

TEST(Distortion, RowsRepeatTheNearestKeptRowBelow) {
    StartDistortion(1, 0);
    std::vector<uint8_t> rows = Rows(9, 4);
    DistortRows(rows.data(), 4, 9, FixedShift);
    // Band step 2: even rows and the bottom row stay; each odd row takes the row below it.
    EXPECT_EQ(FirstBytes(rows, 4), (std::vector<int>{1, 3, 3, 5, 5, 7, 7, 9, 9}));
    EXPECT_EQ(g_distortionStep, 4);
}

TEST(Distortion, ShiftedRowsMoveRightBySixteenBytesAStep) {
    for (int s : {0, 1}) {
        StartDistortion(1, 1);
        g_shift = s;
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
    StartDistortion(2, 0);
    std::vector<int> bands;
    for (int frame = 0; frame < 8; ++frame) {
        // The band length shows as the first row index that is kept above the bottom one.
        std::vector<uint8_t> rows = Rows(40, 1);
        DistortRows(rows.data(), 1, 40, FixedShift);
        int band = 1;
        while (rows[band] != band + 1) ++band;
        bands.push_back(band);
    }
    EXPECT_EQ(bands, (std::vector<int>{2, 4, 6, 8, 10, 8, 6, 4}));
    EXPECT_EQ(g_distortionCycles, 1);
    EXPECT_EQ(g_distortionStep, 2);
    g_distortionCycles = 0;
    g_distortionStep = 40;  // out of range from outside: used as the largest step, never a band of 0
    std::vector<uint8_t> rows = Rows(4, 1);
    DistortRows(rows.data(), 1, 4, FixedShift);
    EXPECT_EQ(g_distortionCycles, 0);
}

TEST(GameGradeNotice, FadesInFromTheFullHourAndOutFromSecondTen) {
    g_gameGradePhase = 0;
    g_gameGradeAlpha = 0;
    EXPECT_FALSE(StepGameGradeNotice(0, 30)) << "started after the hour: no notice";
    EXPECT_FALSE(StepGameGradeNotice(1, 0));
    int frames = 0;
    for (int second = 0; second < 10; ++second)
        for (int f = 0; f < 60; ++f) frames += StepGameGradeNotice(0, second);
    EXPECT_EQ(frames, 600);
    EXPECT_EQ(g_gameGradeAlpha, 220);
    EXPECT_EQ(g_gameGradePhase, 1);
    EXPECT_TRUE(StepGameGradeNotice(0, 10));
    EXPECT_EQ(g_gameGradePhase, 2);
    EXPECT_EQ(g_gameGradeAlpha, 219);
    int fadingOut = 1;
    while (StepGameGradeNotice(0, 11)) ++fadingOut;
    EXPECT_EQ(fadingOut, 220);
    EXPECT_EQ(g_gameGradePhase, 0);
}

TEST_F(DisplayTest, DistortionWorksOnTheDrawnFrameOnlyWhileItShould) {
    Open();
    g_renderer = g_displayDevice.CreateRenderer();
    const struct {
        int effectOn;
        int32_t cycles;
        uint8_t mode;
        bool distorted;
    } cases[] = {{1, 1, 0, true}, {0, 1, 0, false}, {1, 0, 0, false}, {1, 1, 2, false}};
    for (const auto& c : cases) {
        g_displayDevice.Clear(0xFF000000);
        platform::Rect stripe{0, 101, kWidth, 102};
        g_displayDevice.Device()->Clear(1, &stripe, platform::D3DCLEAR_TARGET, 0xFFFF0000, 1.0f, 0);
        g_clientContext.m_isEffectOn = c.effectOn;
        StartDistortion(c.cycles, c.mode);
        g_renderer->DrawOverlays();
        const std::vector<uint32_t> screen = ReadScreen();
        // Row 101 is an odd row: with bands of 2 it is replaced by row 102, which is black.
        EXPECT_EQ(At(screen, 5, 101), c.distorted ? 0x000000u : 0xFF0000u)
            << c.effectOn << c.cycles << int(c.mode);
    }
    g_clientContext.m_isEffectOn = 1;
    g_distortionCycles = 0;
}
