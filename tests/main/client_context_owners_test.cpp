// What the shell registers with the client context reaches the window manager's windows by id and
// the client information's administrator list.
#include <gtest/gtest.h>

#include <vector>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/player_status.h"
#include "main/client_context_owners.h"
#include "support/kept_values.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

// Keeps the number of each message it is sent and drops the arguments, so a test can tell which
// messages came through the hooks.
class MessageLogWnd : public UIWindow {
public:
    int SendMsg(UIWindow*, int msg, intptr_t, intptr_t, intptr_t, intptr_t) override {
        m_messages.push_back(msg);
        return 0;
    }
    std::vector<int> m_messages;
};

TEST(ClientContextOwners, TheContextReachesWindowsById) {
    testing_support::KeptValues kept;
    // Kept first, because the registration below writes into the shared context's own table.
    kept.Keep(g_clientContext.Owners());
    RegisterClientContextOwners();
    const CContextOwners& owners = g_clientContext.Owners();
    MessageLogWnd window;
    g_windowMgr.RegisterWindow(10, &window);

    EXPECT_TRUE(owners.windowExists(10));
    EXPECT_FALSE(owners.windowExists(11));
    // Goes the whole way through the hooks: the player status sends message 60, and the window
    // registered as 10 receives it exactly once.
    g_clientContext.PlayerStatus().SetCartKind(0);
    EXPECT_EQ(window.m_messages, std::vector<int>{60});
    window.m_isDirty = 0;
    owners.invalidateWindow(10);
    EXPECT_EQ(window.m_isDirty, 1);
    owners.invalidateWindow(11);  // nothing there: nothing happens
    owners.sendWindowMsg(11, 60);
    EXPECT_FALSE(owners.isAdminAid(2000001)) << "no connection chosen";

    // The window lives on this test's stack, so the manager must drop its pointer before the test
    // returns.
    g_windowMgr.ForgetWindow(&window);
}

}  // namespace
