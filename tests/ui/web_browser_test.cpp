// The browser: web addresses go to the desktop's browser, other addresses nowhere; the manager's
// browser registry and its limit.
#include "ui/web_browser.h"
#include "platform/process.h"
#include "ui/windows/community/chat_windows.h"
#include "ui_fixture.h"

namespace {

// Checks which addresses leave the game and how the window manager counts its browsers. A hook
// stands in for the desktop's browser and records each page in m_opened, so nothing is really
// opened. The hook captures the fixture, so TearDown has to remove it before the fixture is gone.
class BrowserTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        platform::process::SetOpenDocumentHook([this](std::string_view page) {
            m_opened.emplace_back(page);
            return true;
        });
    }
    void TearDown() override {
        platform::process::SetOpenDocumentHook(nullptr);
        UITest::TearDown();
    }
    std::vector<std::string> m_opened;
};

TEST_F(BrowserTest, OnlyWebAddressesOpen) {
    CWebBrowser* browser = g_windowMgr.GetWebBrowser(800, 600);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(g_windowMgr.GetWebBrowser(10, 10), browser) << "one main browser";
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"http://news.example/notice?id=3", true},
        {"HTTPS://shop.example/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:gm@example", false},
        {"http:/missing-slash", false},
        {" http://leading-space", false},
        {"", false},
    };
    // The scheme matches in either case but must start the text and have both slashes. An accepted
    // address reaches the hook unchanged; a refused one must not reach it at all.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        m_opened.clear();
        EXPECT_EQ(browser->Navigate(c.url), c.opens);
        EXPECT_EQ(m_opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    }
    EXPECT_FALSE(g_windowMgr.IsBrowserActive()) << "no browser shows inside the game";
    EXPECT_EQ(Frame(0, 0), 0);
}

TEST_F(BrowserTest, PagesGetAtMostFiveBrowsers) {
    auto* chat = new UINewChatWnd;
    g_windowMgr.RegisterWindow(1, chat);
    chat->SetShow(0);
    // Four host windows of other browsers, and the main one.
    static char hostTags[4];
    platform::WindowHandle hosts[4];
    for (int i = 0; i < 4; ++i) {
        // The registry is keyed by window handle, so the addresses of four distinct static bytes
        // serve as unique keys without real windows.
        hosts[i] = reinterpret_cast<platform::WindowHandle>(&hostTags[i]);
        g_windowMgr.m_browsers[hosts[i]] = new CWebBrowser;
    }
    ASSERT_NE(g_windowMgr.GetWebBrowser(100, 100), nullptr);
    // Four entries plus the main browser reach the limit of five, so the popup is refused. The
    // chat window was hidden above, so its showing again comes from the refusal.
    EXPECT_EQ(g_windowMgr.MakePopupBrowser(560, 420), nullptr);
    EXPECT_EQ(chat->m_show, 1) << "the chat window tells why";
    g_windowMgr.DeleteBrowser(hosts[0]);
    // Three hosts and the main browser remain, which shows that the main one is kept in the same
    // registry and counts towards the limit.
    EXPECT_EQ(g_windowMgr.m_browsers.size(), 4u);
    g_windowMgr.DeleteAllBrowsers();
    EXPECT_TRUE(g_windowMgr.m_browsers.empty());
    EXPECT_NE(g_windowMgr.GetWebBrowser(100, 100), nullptr) << "made again after all were dropped";
}

}  // namespace
