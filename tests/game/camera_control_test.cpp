// The camera by the wheel and by the secondary-button drag: zoom, tilt and turn within the map's
// limits, and the wheel handed to the short-cut bar.
#include <gtest/gtest.h>

#include <optional>

#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "game/camera_drag.h"
#include "game/game_frame_state.h"
#include "game/mode_walk_and_camera.h"
#include "game/walking_and_camera_control.h"
#include "platform/window.h"
#include "support/fresh_state.h"
#include "support/game_stage.h"
#include "support/held_keys.h"
#include "world/camera_settings.h"
#include "world/view.h"

using testing_support::GameStage;
using testing_support::HeldKeys;

namespace {

// Feeds wheel turns and secondary-button drags to the camera code and reads back the view's target
// tilt, turn and distance, in places also the stored camera settings. SetUp enters a game stage
// and starts the view at latitude -45, distance 300 and longitude 0, the figures the tests count
// from. Wheel and Drag write the global mouse state and then call the handler directly, so no
// frame has to run. Held keys come from the shared HeldKeys set, which a test fills before the
// step it affects.
class CameraControl : public testing_support::FreshStateTest {
protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        m_stage.emplace();
        // A fatal failure inside Enter ends SetUp here, so the lines below never use a stage that
        // did not come up.
        ASSERT_NO_FATAL_FAILURE(m_stage->Enter());
        m_keys.emplace();
        // Drag puts its state in m_rightState, which is the secondary button only while the
        // buttons are not swapped.
        g_mouse.m_buttonsSwapped = 0;
        game().Walk().m_hasFixedView = 0;
        View().m_targetLatitude = -45;
        View().m_targetDistance = 300;
        View().m_targetLongitude = 0;
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp. The mouse is a global that outlives the fixture,
        // so a leftover wheel turn or button state would reach the next test.
        m_keys.reset();
        g_mouse.m_deltaWheel = 0;
        g_mouse.m_rightState = MOUSE_NONE;
        m_stage.reset();
        FreshStateTest::TearDown();
    }

    CGameMode& game() { return m_stage->game; }
    CView& View() { return *game().m_view; }
    void Wheel(int delta, int r = 0) {
        g_mouse.m_deltaWheel = delta;
        ProcessWheelCamera(game(), r);
    }
    // A secondary-button drag step from (300, 300) by (dx, dy).
    void Drag(int state, int dx, int dy) {
        // The previous position is set anew on each call, so dx and dy are the whole movement and
        // earlier drags do not add to it.
        game().Walk().m_prevMouseX = 300;
        game().Walk().m_prevMouseY = 300;
        g_mouse.m_x = 300 + dx;
        g_mouse.m_y = 300 + dy;
        g_mouse.m_rightState = state;
        ProcessCameraDrag(game());
    }

    std::optional<GameStage> m_stage;
    std::optional<testing_support::HeldKeys> m_keys;
};

// Many steps each way land on the bounds; indoors the bounds cross and -60 wins.
TEST_F(CameraControl, TheTiltStaysWithinTheMapKindsBoundsByWheelAndByDrag) {
    struct Case {
        int outdoor;
        bool ctrl;
        float low, high;
    };
    const Case cases[] = {
        {1, false, -65, -50}, {1, true, -65, -25}, {0, false, -60, -60}, {0, true, -55, -35}};
    for (const Case& c : cases) {
        game().Walk().m_isOutdoor = c.outdoor;
        // Assigning the whole set drops the control key left by the case before. Shift is held in
        // all four cases, and control picks the other pair of bounds.
        HeldKeys::keys = {platform::VK_SHIFT};
        if (c.ctrl) HeldKeys::keys.insert(platform::VK_CONTROL);
        for (int i = 0; i < 20; ++i) Wheel(-1);
        EXPECT_FLOAT_EQ(View().m_targetLatitude, c.low) << c.outdoor << c.ctrl;
        for (int i = 0; i < 20; ++i) Wheel(1);
        EXPECT_FLOAT_EQ(View().m_targetLatitude, c.high) << c.outdoor << c.ctrl;
        // The tilt is also kept in the camera settings, which must agree with the view.
        EXPECT_FLOAT_EQ(g_cameraSettingsObject.Object().currentLatitude, c.high);

        View().m_targetDistance = 300;
        // Dragging down lowers the latitude and dragging up raises it, and 200 rows are enough to
        // reach either bound.
        Drag(MOUSE_HELD, 0, 200);
        EXPECT_FLOAT_EQ(View().m_targetLatitude, c.low) << "drag " << c.outdoor << c.ctrl;
        Drag(MOUSE_HELD, 0, -200);
        EXPECT_FLOAT_EQ(View().m_targetLatitude, c.high) << "drag " << c.outdoor << c.ctrl;
    }
}

TEST_F(CameraControl, TheWheelZoomsWithinTheDistanceRangeAndOverAWindowOnlyWithCtrl) {
    game().Walk().m_isOutdoor = 1;
    Wheel(1);
    // One wheel step is 24.3, so 300 becomes 324.3.
    EXPECT_FLOAT_EQ(View().m_targetDistance, 324.3f);
    // Ten more steps would give 567.3 and are held at 400; ten back from there would give 157 and
    // are held at 230.
    for (int i = 0; i < 10; ++i) Wheel(1);
    EXPECT_FLOAT_EQ(View().m_targetDistance, 400);
    for (int i = 0; i < 10; ++i) Wheel(-1);
    EXPECT_FLOAT_EQ(View().m_targetDistance, 230);
    EXPECT_FLOAT_EQ(g_cameraSettingsObject.Object().currentDistance, 230);

    // With 1 passed and no key held the distance stays at 230; with control held the same call
    // adds a full step, to 254.3.
    Wheel(1, 1);
    EXPECT_FLOAT_EQ(View().m_targetDistance, 230);
    HeldKeys::keys = {platform::VK_CONTROL};
    Wheel(1, 1);
    EXPECT_FLOAT_EQ(View().m_targetDistance, 254.3f);

    // With a fixed view its own row bounds the distance.
    game().Walk().m_hasFixedView = 1;
    game().Walk().m_fixedView[0] = 250;
    game().Walk().m_fixedView[1] = 10;
    // A free step would reach 254.3 + 24.3 = 278.6; the fixed row holds it to 250 + 10 = 260.
    Wheel(1, 1);
    EXPECT_FLOAT_EQ(View().m_targetDistance, 260);
}

TEST_F(CameraControl, WithQuickSpell2TheWheelGoesToTheShortcutBarAndNeverZooms) {
    g_clientContext.GameOptionFlags().m_switches.quickSpell2 = 1;
    Wheel(-1);
    EXPECT_FLOAT_EQ(View().m_targetDistance, 300);
    EXPECT_EQ(g_gameFrameStateObject.Object().wheelToShortcuts, 1);
}

TEST_F(CameraControl, ACtrlDragZoomsByHalfTheRowsAndATurnIndoorsStaysNearItsCentre) {
    game().Walk().m_isOutdoor = 1;
    HeldKeys::keys = {platform::VK_CONTROL};
    // 100 rows down take off 50, from 300 to 250. The 400 rows up that follow would add 200 and
    // reach 450, so the range stops them at 400.
    Drag(MOUSE_HELD, 0, 100);
    EXPECT_FLOAT_EQ(View().m_targetDistance, 250);
    Drag(MOUSE_HELD, 0, -400);
    EXPECT_FLOAT_EQ(View().m_targetDistance, 400);
    EXPECT_FLOAT_EQ(g_cameraSettingsObject.Object().currentDistance, 400);

    HeldKeys::keys.clear();
    game().Walk().m_isOutdoor = 0;
    game().Walk().m_indoorLongitude = 45;
    View().m_targetLongitude = 45;
    // The turn would reach 45 + 50 = 95 but is held to 20 from the indoor centre, at 65. Outdoors
    // the same drag is not held and gives 65 + 50 = 115.
    Drag(MOUSE_HELD, 50, 0);
    EXPECT_FLOAT_EQ(View().m_targetLongitude, 65);
    game().Walk().m_isOutdoor = 1;
    Drag(MOUSE_HELD, 50, 0);
    EXPECT_FLOAT_EQ(View().m_targetLongitude, 115);
}

TEST_F(CameraControl, ADoubleClickResetsWhatItsKeysNameUnlessTheViewIsFixed) {
    game().Walk().m_isOutdoor = 1;
    View().m_targetLongitude = 90;
    HeldKeys::keys = {platform::VK_SHIFT};
    // With shift the double click sets only the tilt, to -50, and the turn stays at 90; with no
    // key it is the turn that goes back to 0.
    Drag(MOUSE_DOUBLECLICK, 0, 0);
    EXPECT_FLOAT_EQ(View().m_targetLatitude, -50);
    EXPECT_FLOAT_EQ(View().m_targetLongitude, 90);
    HeldKeys::keys.clear();
    Drag(MOUSE_DOUBLECLICK, 0, 0);
    EXPECT_FLOAT_EQ(View().m_targetLongitude, 0);

    game().Walk().m_hasFixedView = 1;
    View().m_targetLongitude = 90;
    Drag(MOUSE_DOUBLECLICK, 0, 0);
    EXPECT_FLOAT_EQ(View().m_targetLongitude, 90);
}

}  // namespace
