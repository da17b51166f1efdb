// A real offscreen window with the display device opened on it, in a chosen display format.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "render/display_device.h"
#include "support/log_capture.h"

struct RenderPrim;

// True when no colour channel of two 0x00RRGGBB values differs by more than tolerance.
bool Near(uint32_t a, uint32_t b, int tolerance);

// The renderer hands its pooled quads out in the same order every frame: after the lists are cleared,
// the next AllocPrim calls give back the quads just queued, as they were filled.
std::vector<const RenderPrim*> Queued(int count);

// Each corner of a queued quad at its point, within tolerance; what names the quad in a failure.
void ExpectCorners(const RenderPrim& p, std::initializer_list<std::pair<float, float>> corners,
                   const char* what, float tolerance = 1e-4f);

// Draws one frame of the window manager's windows over a clear colour; false when the renderer
// could not draw it.
bool DrawWindowsFrame(uint32_t clearColour);

class DisplayTest : public ::testing::Test {
public:
    static constexpr int kWidth = 256, kHeight = 192;

    static void SetUpTestSuite() { SetUpSizedSuite(kWidth, kHeight); }
    // A suite whose window, and so whose screen, has another size.
    static void SetUpSizedSuite(int width, int height);
    static void TearDownTestSuite();

protected:
    // Each test starts from the program-wide objects' start state and leaves them so.
    void SetUp() override;
    // Opens the device windowed and double-buffered; asserts success.
    void Open(platform::DisplayFormat format = platform::DisplayFormat::Xrgb8888);
    // As start-up leaves a game screen: the degree tables, the device opened, the scene renderer on it
    // and the demo data archive mounted; asserts each step.
    void OpenOnDemoData();
    void TearDown() override;
    static inline int s_width = kWidth, s_height = kHeight;
    // The render target read back as 0x00RRGGBB values, row by row, at the device's size.
    std::vector<uint32_t> ReadScreen();
    static uint32_t At(const std::vector<uint32_t>& screen, int x, int y) { return screen[y * kWidth + x]; }
    // One pixel of a surface as stored, read through a lock.
    static uint32_t PixelOf(platform::Surface* surface, int x, int y);
    // Draws one screen quad straight through the device with the given texture, in a scene of its own.
    void DrawQuad(platform::Surface* texture, float x0, float y0, float x1, float y1, uint32_t diffuse,
                  uint32_t specular = 0xFFFFFFFF);
    // The same quad drawn within the scene under way.
    void DrawQuadInScene(platform::Surface* texture, float x0, float y0, float x1, float y1, uint32_t diffuse,
                         uint32_t specular = 0xFFFFFFFF);

    // The pictures its drawing asks for are in no test folder.
    const testing_support::MissingFileBoxes m_missingFiles;
};
