// The book window (106): pages, the colour line, the page buttons, reopening, a missing book,
// reading aloud on the clock, pages and bookmarks out of the book, and the bookmark's key.
#include "ui/windows/dialogs/book_wnd.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "context/client_context.h"
#include "context/player_name.h"
#include "platform/registry.h"
#include "support/test_env.h"
#include "ui/controls/text_viewer.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/ui_fixture.h"
#include "ui/windows/dialogs/book_msgs.h"

namespace book_wnd_test {
namespace {

constexpr int kBook = 7010;

class BookWnd : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        CatchChatLines();
        // The old value has to be taken before UseSettingsIn runs, since TearDown writes it back
        // to the environment.
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) m_oldConfigHome = old;
        std::filesystem::create_directories(m_settings / "quarnell");
        testing_support::UseSettingsIn(m_settings.path(), "Software\\BookTest");
        // The player's name is part of the bookmark key, so it must be set before a bookmark is
        // loaded or stored.
        g_clientContext.PlayerName().SetPlayerName("Orla");
    }
    void TearDown() override {
        g_clientContext.PlayerName().SetPlayerName("");
        UITest::TearDown();
        setenv("XDG_CONFIG_HOME", m_oldConfigHome.c_str(), 1);
        // The registry is read again after the variable is back, so later tests don't see this
        // folder's values.
        platform::registry::Reload();
    }
    // The book's file in the game folder of the item tables.
    static void PutBook(const std::string& text) { testing_support::WriteFile("data/book/7010.txt", text); }
    static std::string Lines(int count) {
        std::string text;
        // The text ends in a line break, yet forty lines must count as forty: the last break opens
        // no further line.
        for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
        return text;
    }
    // The book opened as the read request opens it.
    UIBookWnd* Open(int page = 0, int kind = UIBookWnd::kReadId) {
        UIWindow* window = g_windowMgr.MakeWindow(UIBookWnd::kWndId);
        EXPECT_NE(window, nullptr);
        if (!window) return nullptr;
        // Page 0 names no page and leaves the choice to the bookmark, which is 1 when none is
        // stored. Kind 247 in place of kReadId starts reading aloud.
        window->SendText(nullptr, MsgNo(BookMsg::kOpen), std::to_string(kBook).c_str(), kind, page, 0);
        return static_cast<UIBookWnd*>(window);
    }
    static std::vector<std::string> Shown(const UIBookWnd& book) { return book.m_textView->m_rows; }

    // The item's name matters here, because bookmarks are stored under it and not under the id.
    testing_support::ItemTablesFixture m_tables{{{kBook, "Meadow Almanac", "Book", 0, "", {}, {}, true}}, {}};
    testing_support::TempDir m_settings;
    std::string m_oldConfigHome;
};

TEST_F(BookWnd, FortyLinesMakeThreePagesAndTheButtonsStopAtBothEnds) {
    PutBook(Lines(40));
    UIBookWnd* book = Open();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->m_lineCount, 40);
    EXPECT_EQ(book->m_pageCount, 3);
    EXPECT_EQ(book->m_page, 1);
    EXPECT_EQ(Shown(*book).size(), 19u);
    book->SendMsg(nullptr, 6, UIBookWnd::kPreviousId, 0, 0, 0);
    EXPECT_EQ(book->m_page, 1);
    EXPECT_EQ(Shown(*book).front(), "line 1");
    // Message 21 turns one page forward and message 20 one back, beside the buttons' message 6.
    // From page 1 this gives 2, the first press of next gives 3, and the second finds no further
    // page.
    book->SendMsg(nullptr, 21, 0, 0, 0, 0);
    book->SendMsg(nullptr, 6, UIBookWnd::kNextId, 0, 0, 0);
    book->SendMsg(nullptr, 6, UIBookWnd::kNextId, 0, 0, 0);
    EXPECT_EQ(book->m_page, 3);
    EXPECT_EQ(Shown(*book), (std::vector<std::string>{"line 39", "line 40"}));
    book->SendMsg(nullptr, 20, 0, 0, 0, 0);
    EXPECT_EQ(book->m_page, 2);
}

TEST_F(BookWnd, AColourLineSetsTheBackgroundAndIsNotShownAndABrokenOneIsStillDropped) {
    struct Case {
        const char* head;
        int red, green, blue;
    } const cases[] = {
        {"%FFE0C0", 255, 224, 192}, {"%", -1, -1, -1}, {"%FFE", -1, -1, -1}, {"%12G456", -1, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        PutBook(std::string(c.head) + "\r\nfirst\r\n");
        // The window must go before the next text is opened, or the same id would count as already
        // shown and the new head would not be read.
        g_windowMgr.DeleteWindow(UIBookWnd::kWndId);
        Frame(1, 470);
        UIBookWnd* book = Open();
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(Shown(*book), (std::vector<std::string>{"first"}));
        // A red of -1 marks a broken code; for those the test asks just that the line is dropped
        // and says nothing about the colour.
        if (c.red >= 0) {
            EXPECT_EQ(std::tuple(book->m_bgRed, book->m_bgGreen, book->m_bgBlue),
                      std::tuple(c.red, c.green, c.blue));
            EXPECT_EQ(book->m_textView->m_bgGreen, c.green);
        }
    }
    // A code with nothing behind it, and the book cut at a zero byte.
    PutBook(std::string("%FFE0C", 6));
    g_windowMgr.DeleteWindow(UIBookWnd::kWndId);
    Frame(1, 470);
    // The whole file is a percent sign and five digits without a line break, so dropping the
    // colour line leaves no lines at all.
    EXPECT_EQ(Open()->m_lineCount, 0);
}

TEST_F(BookWnd, PagesAndBookmarksOutsideTheBookShowItsNearestPage) {
    PutBook(Lines(40));
    // Each pair is the page asked for and the page shown, in a book of three pages. The lowest
    // 32-bit value is written as a subtraction because 2147483648 doesn't fit an int.
    const int64_t cases[][2] = {{-3, 1}, {4, 3}, {2147483647, 3}, {-2147483647 - 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        UIBookWnd* book = Open();
        ASSERT_NE(book, nullptr);
        book->SendMsg(nullptr, MsgNo(BookMsg::kShowPage), intptr_t(int32_t(c[0])), 0, 0, 0);
        EXPECT_EQ(book->m_page, c[1]);
        // The bookmark is an unsigned 32-bit value, so -3 is stored as 4294967293. It must be
        // taken as negative again to land on page 1 and not on page 3.
        platform::registry::SetDword(platform::registry::Root::LocalMachine, UIBookWnd::BookmarkKey(),
                                     "Meadow Almanac", uint32_t(int32_t(c[0])));
        // Page 0 asks for the bookmark, so the same number now takes the second way into the page
        // limits.
        book->SendMsg(nullptr, MsgNo(BookMsg::kShowPage), 0, 0, 0, 0);
        EXPECT_EQ(book->m_page, c[1]);
        EXPECT_FALSE(Shown(*book).empty());
    }
}

TEST_F(BookWnd, TheBookmarkRoundTripsUnderTheCharactersOwnKey) {
    PutBook(Lines(40));
    EXPECT_EQ(UIBookWnd::LoadBookmark("Meadow Almanac"), 1u);
    UIBookWnd* book = Open(2);
    ASSERT_NE(book, nullptr);
    book->SendMsg(nullptr, 6, UIBookWnd::kBookmarkId, 0, 0, 0);
    EXPECT_EQ(UIBookWnd::LoadBookmark("Meadow Almanac"), 2u);
    book->SendMsg(nullptr, 6, UIBookWnd::kNextId, 0, 0, 0);
    book->SendMsg(nullptr, 6, 160, 0, 0, 0);  // the close button keeps the page
    EXPECT_EQ(UIBookWnd::LoadBookmark("Meadow Almanac"), 3u);
    Frame(1, 470);
    // Opened without a page, the book starts at the bookmark that closing has just stored.
    EXPECT_EQ(Open()->m_page, 3);
    // A name that holds key separators stays one key below the bookmarks.
    g_clientContext.PlayerName().SetPlayerName("..\\Or/la");
    // Both kinds of slash become underscores while the dots stay, so the name can't climb out of
    // the BookMark key or add a level to it.
    EXPECT_EQ(UIBookWnd::BookmarkKey(), "Software\\BookTest\\BookMark\\.._Or_la");
    EXPECT_EQ(UIBookWnd::LoadBookmark("Meadow Almanac"), 1u);
}

TEST_F(BookWnd, ReopeningTheShownBookChangesNothingAndAMissingBookKeepsTheLastOne) {
    PutBook(Lines(40));
    UIBookWnd* book = Open(2);
    ASSERT_NE(book, nullptr);
    PutBook(Lines(3));
    // The same window comes back, and neither the shorter file nor the other page asked for has
    // any effect on it.
    EXPECT_EQ(Open(1), book);
    EXPECT_EQ(book->m_lineCount, 40);
    EXPECT_EQ(book->m_page, 2);
    std::filesystem::remove("data/book/7010.txt");
    // A request to read aloud when the file is gone must neither clear the forty lines nor start
    // the reading.
    book->SendText(nullptr, MsgNo(BookMsg::kOpen), std::to_string(kBook).c_str(), 247, 0, 0);
    EXPECT_EQ(book->m_lineCount, 40);
    EXPECT_EQ(book->m_isReading, 0);
}

TEST_F(BookWnd, ReadingAloudShowsALineEveryFourSecondsSkipsOneBlankAndEndsWithTheBook) {
    PutBook("^FF0000red^000000 one\r\n\r\ntwo\r\n");
    UIBookWnd* book = Open(0, 247);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->m_isReading, 1);
    // While it reads aloud the book itself stays hidden, and the lines appear as chat and in a
    // balloon.
    EXPECT_EQ(book->m_show, 0);
    std::vector<std::string> said;
    // A pass moves the clock by 1 + 3999 + 1 = 4001 milliseconds, so the first OnProcess of the
    // next pass is past the four seconds. Four passes are enough for three lines and the end.
    for (int step = 0; step < 4; ++step) {
        m_now += 1;
        book->OnProcess();
        for (const auto& line : m_chatLines) said.push_back(line.text);
        m_chatLines.clear();
        if (step == 0) {
            ASSERT_NE(book->m_balloon, nullptr);
            EXPECT_EQ(book->m_balloon->m_y, 81);
        }
        m_now += 3999;
        book->OnProcess();  // not yet four seconds
        m_now += 1;
    }
    // The colour codes are taken out of the chat text, and the blank line between the two is not
    // said.
    EXPECT_EQ(said, (std::vector<std::string>{"red one", "two"}));
    EXPECT_EQ(g_windowMgr.GetWindow(UIBookWnd::kWndId), nullptr);
}

// Closed from outside, as the window manager's removals close it, the book takes its balloon along.
TEST_F(BookWnd, DeletingTheBookWhileItReadsAloudRemovesItsBalloon) {
    PutBook("one\r\ntwo\r\n");
    UIBookWnd* book = Open(0, 247);
    ASSERT_NE(book, nullptr);
    m_now += 1;
    book->OnProcess();
    // The address is kept for comparing and must not be followed later, since the balloon may be
    // destroyed by then.
    const UIWindow* balloon = book->m_balloon;
    ASSERT_NE(balloon, nullptr);
    g_windowMgr.DeleteWindow(UIBookWnd::kWndId);
    g_windowMgr.ProcessInput();  // the frame that destroys the windows removed meanwhile
    EXPECT_EQ(std::count(g_windowMgr.m_drawList.begin(), g_windowMgr.m_drawList.end(), balloon), 0);
}

}  // namespace
}  // namespace book_wnd_test
