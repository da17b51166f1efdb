// A login screen through the real device shows what its state draws and nothing of the mode's own.
#include <gtest/gtest.h>

#include <vector>

#include "app/mode_host.h"
#include "core/service_settings.h"
#include "login/login_mode.h"
#include "login/login_state.h"
#include "support/kept_values.h"
#include "support/scene_display_test.h"

namespace {

// The screen of the display options, which the login screen is laid out for.
class LoginScreen : public SceneDisplayTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(640, 480); }

protected:
    testing_support::KeptValues m_kept;
};

// A service without the backdrop, in a state with neither picture nor window: the screen's lower half,
// its lower-left corner with it, is all the clear colour.
TEST_F(LoginScreen, AStateWithoutPictureOrWindowLeavesTheScreenClear) {
    m_kept.Keep(g_serviceSettings.serviceType) = 2;
    CLoginMode mode;
    m_kept.Keep(g_modeHost.m_curMode) = &mode;
    m_kept.Keep(g_modeHost.m_curModeNumber) = 0;
    mode.m_curState = kStateNotice;
    mode.m_stateFrameCount = 0;
    mode.m_nextState = -1;
    mode.m_isFadeInPending = 0;
    mode.OnUpdate();
    ASSERT_EQ(mode.m_pacing.FramesDrawn(), 1u);
    const std::vector<uint32_t> screen = ReadScreen();
    ASSERT_EQ(screen.size(), size_t(s_width * s_height));
    const uint32_t clear = screen[size_t(s_width - 1)];
    int marked = 0;
    for (int y = s_height / 2; y < s_height; ++y)
        for (int x = 0; x < s_width; ++x) marked += screen[size_t(y * s_width + x)] != clear;
    EXPECT_EQ(marked, 0);
}

}  // namespace
