// The controls' golden tests: a light panel of controls on the real display device, drawn with
// the demo data's pictures.
#pragma once
#include <cstdint>
#include <string>

#include "support/display_fixture.h"
#include "ui/window.h"

// A light plate the controls sit on.
class GoldenPanel : public UIWindow {
public:
    void OnDraw() override { ClearDC(0xFFE8E4D8); }
};

class PanelGoldenTest : public DisplayTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Mounts the demo archive, opens the device with its renderer and makes the panel; asserts.
    void OpenPanel();
    // A main window of that size, for a suite whose screen is not the panel's; asserts.
    static void MakeMainWindow(int width, int height);
    // Mounts the demo archive and opens the device on the main window with its renderer, the window
    // manager told the screen's size; asserts.
    void OpenScreen(int width, int height);
    // Draws one frame of the windows over a blue-grey clear colour (it shows through the
    // transparent pixels) and compares it, at the device's size, with the golden image at path.
    void ExpectFrameMatches(const std::string& path);

    GoldenPanel* m_panel = nullptr;
};

// One window the manager makes, on a 640 x 480 screen with the message table loaded.
class ScreenGoldenTest : public PanelGoldenTest {
public:
    static void SetUpTestSuite() { MakeMainWindow(640, 480); }

protected:
    void SetUp() override;
    void TearDown() override;
};
