// The friend options window on the real display device with the demo data's pictures, its middle
// box cleared, against a golden image.
#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/options.h"
#include "context/window_ids.h"
#include "panel_golden.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/friend_option_wnd.h"

namespace {

class FriendOptionGoldenTest : public ScreenGoldenTest {
protected:
    void TearDown() override {
        g_clientContext.Options().m_isShowWhisperWnd_Friend = 1;
        ScreenGoldenTest::TearDown();
    }
};

TEST_F(FriendOptionGoldenTest, TwoBoxesSetOneClear) {
    g_clientContext.Options().m_isShowWhisperWnd_Friend = 0;
    ASSERT_NE(dynamic_cast<UIFriendOptionWnd*>(g_windowMgr.MakeWindow(window_ids::kFriendOptionWnd)),
              nullptr);
    ExpectFrameMatches("tests/ui/golden/friend_options.png");
}

}  // namespace
