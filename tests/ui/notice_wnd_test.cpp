// The notice window: its lines and pages, the change test, and the reading position it remembers
// between showings.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "context/window_ids.h"
#include "core/file.h"
#include "res/resource_cache.h"
#include "support/game_folder.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/windows/login/notice_wnd.h"
#include "ui_fixture.h"

namespace {

std::string NumberedLines(int count, const std::string& prefix = "line ") {
    std::string text;
    for (int i = 0; i < count; ++i) text += prefix + std::to_string(i) + "\n";
    return text;
}

TEST(NoticeTextTest, LinesAndPages) {
    struct Case {
        const char* name;
        std::string text;
        int lines, lastPage;
        std::vector<int> starts, ends;
    };
    std::string elevenMarks;
    for (int i = 0; i < 11; ++i) elevenMarks += "x\n^\n";
    const Case cases[] = {
        {"one page", "a\r\nb\n", 2, 0, {0}, {2}},
        {"last line without its feed", "a\nb", 2, 0, {0}, {2}},
        {"a mark ends the page one line before it", "a\nb\n^\nc\nd\n", 5, 1, {0, 3}, {1, 5}},
        {"a mark mid-line", "a\nb^\nc\n", 3, 1, {0, 2}, {0, 3}},
        {"pages past the tenth are left out",
         elevenMarks,
         19,
         9,
         {0, 2, 4, 6, 8, 10, 12, 14, 16, 18},
         {0, 2, 4, 6, 8, 10, 12, 14, 16, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NoticeText notice = ParseNoticeText(c.text);
        EXPECT_EQ(notice.LineCount(), c.lines);
        ASSERT_EQ(notice.m_lastPage, c.lastPage);
        for (int page = 0; page <= c.lastPage; ++page) {
            EXPECT_EQ(notice.m_pageStart[page], c.starts[size_t(page)]) << page;
            EXPECT_EQ(notice.m_pageEnd[page], c.ends[size_t(page)]) << page;
        }
    }
    EXPECT_EQ(ParseNoticeText("a\r\nb\n").Line(0), "a") << "the carriage return is dropped";
    // The input only reaches the limit while kMaxLines is below 10005; raise the count here if
    // that constant grows.
    EXPECT_EQ(ParseNoticeText(NumberedLines(10005)).LineCount(), NoticeText::kMaxLines);
}

TEST(NoticeTextTest, ChangeTest) {
    const std::string base = std::string(1200, 'a');
    struct Case {
        const char* name;
        std::string notice, check;
        bool changed;
    };
    // The copy's length bounds the comparison, so text added behind it goes unnoticed, yet an
    // empty copy counts as changed. In the line mark case, bytes 2 and 3 differ on both sides and
    // are passed over, while the final "c" matches. The long cases differ at index 1200, which is
    // ignored, and at index 999, which still counts.
    const Case cases[] = {
        {"same", "abc\n", "abc\n", false},
        {"no copy yet", "abc\n", "", true},
        {"a byte differs", "abc\n", "abd\n", true},
        {"line marks are not compared", "ab\n^c", "ab\rxc", false},
        {"grown behind the copy", "abc\ndef\n", "abc\n", false},
        {"differs past 1000 bytes", base + "x", base + "y", false},
        {"differs at byte 999", base.substr(0, 999) + "x", base.substr(0, 999) + "y", true},
    };
    for (const Case& c : cases) EXPECT_EQ(NoticeChanged(c.notice, c.check), c.changed) << c.name;
}

class NoticeWndTest : public UITest {
protected:
    // A fatal failure here keeps the test body from running. The null check comes first because a
    // std::string must not be built from a null pointer.
    void SetUp() override {
        UITest::SetUp();
        const char* demo = std::getenv("QN_DEMO_DIR");
        ASSERT_NE(demo, nullptr);
        ASSERT_TRUE(g_archiveSet.AddPak(std::string(demo) + "/data.dpf"));
    }
    // Takes things down in the reverse order of their use: windows, then cached resources, then
    // the archives. All three are globals, so whatever stayed behind would reach the next test.
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        CResourceCache::GetInstance().UnloadAll();
        g_archiveSet.RemoveAll();
        UITest::TearDown();
    }

    // The stream is a temporary, so the file is flushed and closed when the statement ends and a
    // window opened next reads it whole. Binary mode keeps each feed a single byte.
    static void WriteFile(const char* name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    // A missing file gives an empty string, the same as an empty file.
    static std::string ReadFile(const char* name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    UINoticeWnd* Open() { return dynamic_cast<UINoticeWnd*>(g_windowMgr.MakeWindow(window_ids::kNoticeWnd)); }
    // Closing only queues the window for deletion, so its fields can still be read until the next
    // Frame. Only pointers are compared here; the window itself is not touched.
    static bool Removed(UIWindow* window) {
        return std::find(g_windowMgr.m_deleteQueue.begin(), g_windowMgr.m_deleteQueue.end(), window) !=
               g_windowMgr.m_deleteQueue.end();
    }
    // OK, then the window is gone; answers the byte written.
    int PressOk(UINoticeWnd* window) {
        window->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
        EXPECT_TRUE(Removed(window));
        // The frame works off the delete queue, so the next Open starts without the old window.
        Frame(0, 0);
        const std::string read = ReadFile("notice_read.txt");
        // The cast keeps a stored 255 apart from the failure answer: where char is signed, that
        // byte would otherwise come out as -1 too. Any size but one byte answers -1.
        return read.size() == 1 ? uint8_t(read[0]) : -1;
    }

    testing_support::GameFolder m_game;  // the notice's files are read and written there
};

TEST_F(NoticeWndTest, AMissingNoticeIsWrittenWithItsPlaceholderAndTheWindowCloses) {
    UINoticeWnd* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Removed(window));
    // The 16 counts bytes, not characters, and leaves out the literal's closing zero.
    EXPECT_EQ(ReadFile("notice_patch.txt"), std::string("공지사항파일없음", 16));
    EXPECT_EQ(ReadFile("notice_check.txt"), ReadFile("notice_patch.txt")) << "the copy of what was shown";
    // The file holds one zero byte, meaning position 0; it is not empty.
    EXPECT_EQ(ReadFile("notice_read.txt"), std::string(1, '\0'));
}

TEST_F(NoticeWndTest, TheReadingPositionGoesOnAScreenAtATimeUntilTheEnd) {
    WriteFile("notice_patch.txt", NumberedLines(40));
    struct Step {
        int firstShown, written;
    };
    // One screen further each time, held to the last full screen, then read to its end.
    const Step steps[] = {{0, 19}, {19, 21}, {21, 255}};
    for (const Step& step : steps) {
        UINoticeWnd* window = Open();
        ASSERT_FALSE(Removed(window));
        EXPECT_EQ(window->m_lines[0]->GetText(), "line " + std::to_string(step.firstShown));
        EXPECT_EQ(window->m_scrollBar->GetPos(), step.firstShown);
        EXPECT_EQ(PressOk(window), step.written);
    }
    EXPECT_TRUE(Removed(Open())) << "a notice read to its end does not show";
    Frame(0, 0);

    // The copy still holds the "line" text, so the change test differs at the very first byte and
    // the stored 255 no longer counts.
    WriteFile("notice_patch.txt", NumberedLines(40, "news "));
    UINoticeWnd* window = Open();
    ASSERT_FALSE(Removed(window)) << "a changed notice shows again from its start";
    EXPECT_EQ(window->m_lines[0]->GetText(), "news 0");
    // The position is already back to zero while the window is open, before any OK.
    EXPECT_EQ(ReadFile("notice_read.txt"), std::string(1, '\0'));
}

TEST_F(NoticeWndTest, APositionBeyondOneByteCountsAsRead) {
    WriteFile("notice_patch.txt", NumberedLines(400));
    // The copy equals the notice, so the change test finds nothing and the stored position is
    // used. The last full screen of 400 lines starts at 381, so 269 is not held back by the
    // notice's length.
    WriteFile("notice_check.txt", NumberedLines(400));
    WriteFile("notice_read.txt", std::string(1, char(250)));
    UINoticeWnd* window = Open();
    EXPECT_EQ(window->m_scrollPos, 250);
    EXPECT_EQ(PressOk(window), 255) << "250 + 19 does not fit the byte";
}

TEST_F(NoticeWndTest, PagesTurnAndScrollWithinTheirLines) {
    WriteFile("notice_patch.txt", NumberedLines(30) + "^\n" + NumberedLines(5, "p2 "));
    UINoticeWnd* window = Open();
    ASSERT_EQ(window->m_lastPage, 1);
    EXPECT_EQ(window->m_scrollBar->m_max, 29 - 19);
    EXPECT_EQ(window->m_scrollBar->m_total, 29);

    // The answer is the distance moved, not the new position: message 10 goes one line down,
    // message 9 one line up, and 0 means nothing moved.
    EXPECT_EQ(window->SendMsg(nullptr, 10, 0, 0, 0, 0), 1);
    EXPECT_EQ(window->SendMsg(nullptr, 9, 0, 0, 0, 0), -1);
    EXPECT_EQ(window->SendMsg(nullptr, 9, 0, 0, 0, 0), 0) << "held at the page's first line";
    EXPECT_EQ(window->SendMsg(nullptr, 7, 50, 0, 0, 0), 10) << "held at the page's last screen";
    // The bottom row is the position plus 18, here 10 + 18.
    EXPECT_EQ(window->m_lines[18]->GetText(), "line 28");
    // A wheel step of 120 moves six lines, from 10 up to 4, and the opposite step returns to 10,
    // which is also the page's limit.
    window->OnWheel(120);
    EXPECT_EQ(window->m_scrollPos, 4);
    window->OnWheel(-120);
    EXPECT_EQ(window->m_scrollPos, 10);

    window->SendMsg(nullptr, kMsgCommand, 205, 0, 0, 0);
    EXPECT_EQ(window->m_curPage, 0) << "Back on the first page";
    EXPECT_EQ(window->m_scrollPos, 10);
    window->SendMsg(nullptr, kMsgCommand, 177, 0, 0, 0);
    EXPECT_EQ(window->m_curPage, 1);
    // Positions count from the start of the whole notice, not of the page: 30 lines and the mark
    // line come before this page.
    EXPECT_EQ(window->m_scrollPos, 31);
    window->SendMsg(nullptr, kMsgCommand, 177, 0, 0, 0);
    EXPECT_EQ(window->m_curPage, 1) << "Next on the last page";
    // A short page: its lines, then empty controls, and a range of one screen.
    EXPECT_EQ(window->m_lines[0]->GetText(), "p2 0");
    EXPECT_EQ(window->m_lines[4]->GetText(), "p2 4");
    EXPECT_EQ(window->m_lines[5]->GetText(), "");
    // Five lines in 19 rows would give a negative range, so it is held at 0 and the total is
    // raised to one screen.
    EXPECT_EQ(window->m_scrollBar->m_max, 0);
    EXPECT_EQ(window->m_scrollBar->m_visible, 19);
    EXPECT_EQ(window->m_scrollBar->m_total, 19);
    EXPECT_EQ(window->SendMsg(nullptr, 10, 0, 0, 0, 0), 0);
    EXPECT_EQ(PressOk(window), 255) << "closed on a later page";
}

}  // namespace
