// The book window on a coloured page and the minimap zoom window with two town marks, as a player
// sees them, drawn with the demo's pictures.
#include <gtest/gtest.h>

#include <string>

#include "data/town_info_mgr.h"
#include "item_panel_golden.h"
#include "platform/display.h"
#include "support/kept_values.h"
#include "support/test_env.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_ports.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/book_msgs.h"
#include "ui/windows/dialogs/book_wnd.h"
#include "ui/windows/map/minimap_zoom_wnd.h"

namespace {

// Draws two windows over the demo panel and compares the whole frame with a stored picture. The
// fixture loads one book item; each test then supplies its own data, a text file or a town table
// with a mode port that names the map, before it makes the window. Ports and the town table are
// shared by the process, so TearDown puts them back.
constexpr int kGoldenBook = 7090;

class BookZoomGolden : public ItemPanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(640, 440); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        LoadItems({{kGoldenBook, "Beekeeper Notes", "Book", 0, "almanac", {}, {}, true}});
    }
    void TearDown() override {
        // The windows go first, while the ports and the town table they were drawn from are still
        // in place.
        g_windowMgr.RemoveAllWindows();
        g_uiPorts = UIPorts{};
        m_kept.Restore();
        ItemPanelGoldenTest::TearDown();
    }
    testing_support::KeptValues m_kept;
};

TEST_F(BookZoomGolden, BookOnAColouredPage) {
    OpenPanel();
    std::string text = "%FFE0C0\r\nThe flowers of the meadow open at dawn.\r\n\r\n";
    for (int i = 1; i <= 24; ++i)
        text += "Note " + std::to_string(i) + ": ^C03020bees^000000 hum near the stream.\r\n";
    testing_support::WriteFile("data/book/7090.txt", text);
    UIWindow* book = g_windowMgr.MakeWindow(UIBookWnd::kWndId);
    ASSERT_NE(book, nullptr);
    book->SendText(nullptr, MsgNo(BookMsg::kOpen), std::to_string(kGoldenBook).c_str(), UIBookWnd::kReadId, 2,
                   0);
    book->Move(10, 10);
    ExpectFrameMatches("tests/ui/golden/book_wnd.png");
}

TEST_F(BookZoomGolden, MinimapZoomWithTwoTownMarks) {
    OpenPanel();
    if (!CTownInfoMgr::GetInstance()) CTownInfoMgr::CreateInstance();
    // Keep returns the live table and remembers its content, which TearDown restores.
    m_kept.Keep(CTownInfoMgr::GetInstance()->m_towns)["harbour"] = {
        {"Tess", 40, 50, "유저인터페이스\\Information\\Store.bmp"},
        {"Bram", 60, 70, "유저인터페이스\\Information\\Guide.bmp"}};
    // The mode answers with the map's file name, while the town table is keyed without the
    // extension.
    g_uiMode.sendModeMsg = [](int msg, intptr_t, intptr_t, intptr_t, intptr_t) -> intptr_t {
        return msg == 9 ? reinterpret_cast<intptr_t>("harbour.rsw") : 0;
    };
    UIWindow* zoom = g_windowMgr.MakeWindow(UIMinimapZoomWnd::kWndId);
    ASSERT_NE(zoom, nullptr);
    const platform::Rect first{zoom->m_x + 30, zoom->m_y + 40, 0, 0},
        second{zoom->m_x + 80, zoom->m_y + 90, 0, 0};
    // The position travels as an address, so both rectangles are locals that last until the frame
    // is compared.
    zoom->SendMsg(nullptr, 6, UIMinimapZoomWnd::kShowMarkId, 0, reinterpret_cast<intptr_t>(&first), 0);
    zoom->SendMsg(nullptr, 6, UIMinimapZoomWnd::kShowMarkId, 1, reinterpret_cast<intptr_t>(&second), 0);
    ExpectFrameMatches("tests/ui/golden/minimap_zoom.png");
}

}  // namespace
