// The notifiers at the screen's edges and the chat-macro window as a player sees them on a
// 640 x 480 screen.
#include <gtest/gtest.h>

#include "context/chat_macros.h"
#include "context/client_context.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "panel_golden.h"
#include "ui/window_mgr.h"

namespace {

class NotifiersGoldenTest : public PanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(640, 480); }
};

}  // namespace

TEST_F(NotifiersGoldenTest, TheNotifiersAndTheChatMacros) {
    OpenPanel();
    g_windowMgr.DestroyWindowNow(m_panel);
    g_serviceSettings.serviceType = 0;
    LoadMsgStringTable();  // the built-in texts, no data folder
    g_clientContext.ChatMacros().m_chatMacros = {"/!", "Hello there", "", "/sit", "x", "", "", "", "", "bye"};
    for (int id : {49, 143, 190, 206, 14, 86}) ASSERT_NE(g_windowMgr.MakeWindow(id), nullptr) << id;
    ExpectFrameMatches("tests/ui/golden/notifiers_640.png");
    ResetMsgStringTable();
}
