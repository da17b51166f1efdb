// A chat sub-window (its name label, title buttons, grip and wrapped lines) and the chat mini
// window in both states, on the screen through the real display device, against golden images.
#include <gtest/gtest.h>

#include "context/chat_layout.h"
#include "context/client_context.h"
#include "panel_golden.h"
#include "ui/rect_info.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/sub_chat_his_wnd.h"

namespace {

class ChatSubWindowGoldenTest : public PanelGoldenTest {
public:
    // Wide enough for the smallest sub-window with its buttons and grip.
    static void SetUpTestSuite() { SetUpSizedSuite(320, 128); }

protected:
    void TearDown() override {
        g_clientContext.ChatLayout().Clear();
        PanelGoldenTest::TearDown();
    }
};

TEST_F(ChatSubWindowGoldenTest, LabelGripAndWrappedLines) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    CChatLayout& layout = g_clientContext.ChatLayout();
    layout.Clear();
    layout.AddEntry(false, "Trade", 0, 0, 0, 0);
    UISubChatHisWnd* sub = g_windowMgr.MakeSubChatWnd(0, 8, 8, 300, 95);
    ASSERT_NE(sub, nullptr);
    for (const char* line :
         {"Ann : selling two bright stones, ask me by whisper before the market closes", "Bob : buying bows"})
        sub->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>(line), 0xFFFFFF, 0, 0);
    ExpectFrameMatches("tests/ui/golden/chat_subwindow.png");
}

TEST_F(ChatSubWindowGoldenTest, MiniWindowBothStates) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    UIRectInfo& info = g_windowMgr.m_rectInfo;
    for (const auto& [on, golden] : {std::pair{0, "tests/ui/golden/chat_mini_off.png"},
                                     std::pair{1, "tests/ui/golden/chat_mini_on.png"}}) {
        SCOPED_TRACE(golden);
        info.m_onStSubChat = info.m_onBtSubChat = uint8_t(on);
        if (!g_windowMgr.GetWindow(133)) g_windowMgr.MakeWindow(133);
        UIWindow* mini = g_windowMgr.GetWindow(133);
        ASSERT_NE(mini, nullptr);
        mini->Move(8, 8);
        mini->Invalidate();
        ExpectFrameMatches(golden);
    }
    info.m_onStSubChat = info.m_onBtSubChat = 0;
}

}  // namespace
