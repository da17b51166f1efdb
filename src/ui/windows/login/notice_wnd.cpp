// The notice window: its files, pages, scrolling and the reading position it remembers.
#include "ui/windows/login/notice_wnd.h"

#include <algorithm>

#include "context/play_wave.h"
#include "platform/file_io.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_bitmaps.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/login_ui_names.h"

namespace {

// Shows a text file page by page and keeps two small files beside it: a copy of the notice last
// shown and one byte for the reading position. OnCreate compares notice and copy, then takes the
// window down, resumes at the saved line or starts at the top. Scrolling and page turns change
// m_scrollPos and m_curPage and end in RefreshPage, while OnOk writes the byte that the next
// OnCreate reads. The page tables must be filled before any of these run, because their limits
// come from them.
constexpr char kNoticeCheckFile[] = "notice_check.txt", kNoticeReadFile[] = "notice_read.txt";
constexpr char kNoticeMissing[] = "공지사항파일없음", kNoticeCheckMissing[] = "없으니만들자";
constexpr char kNoticeLeft[] = "유저인터페이스\\basic_interface\\itemwin_left.bmp";
constexpr char kNoticeRight[] = "유저인터페이스\\basic_interface\\itemwin_right.bmp";
constexpr int kNoticeNextId = 177, kNoticeBackId = 205, kNoticeLineUp = 9, kNoticeLineDown = 10;
constexpr int kNoticeLineW = 540, kNoticeLineH = 16, kNoticeWheelLines = 6;
// Shares the byte with the saved line, so a position that can be resumed lies between 0 and 254.
constexpr uint8_t kNoticeReadToEnd = 255;

// The whole file, or false when it cannot be opened.
bool ReadNoticeFile(const char* name, std::string* out) {
    platform::File file;
    if (!file.Open(name, platform::FileMode::Read)) return false;
    out->assign(size_t(file.Size()), '\0');
    // Cut to the count ReadAt returned, so a short read leaves no zero bytes at the end of the
    // text.
    out->resize(file.ReadAt(0, out->data(), out->size()));
    return true;
}

// A failed write changes nothing the player could act on, so it stays silent.
void WriteNoticeFile(const char* name, std::string_view bytes) {
    platform::File file;
    // Commit is reached after a successful open and write, so a write that failed is not
    // committed.
    if (file.Open(name, platform::FileMode::Replace) && file.Write(bytes.data(), uint32_t(bytes.size())))
        file.Commit();
}

void WriteNoticeReadByte(uint8_t value) {
    // The length of 1 is given explicitly: the value 0 taken as a C string would be empty, and
    // nothing would be written.
    WriteNoticeFile(kNoticeReadFile, std::string_view(reinterpret_cast<const char*>(&value), 1));
}

}  // namespace

// Enter and Esc reach the window while it is open.
UINoticeWnd::UINoticeWnd() { g_windowMgr.SetFocusEdit(this); }

void UINoticeWnd::OnCreate(int, int h) {
    const std::string folder = kLoginUIFolder;
    AddBitmapButton(this, folder + "btn_ok", kIdOk, 534, 376);
    AddBitmapButton(this, folder + "btn_back", kNoticeBackId, 244, 376);
    AddBitmapButton(this, folder + "btn_next", kNoticeNextId, 294, 376);
    m_okId = kIdOk;

    std::string notice, check, read;
    if (!ReadNoticeFile(m_fileName.c_str(), &notice)) {
        // The placeholder text takes the notice's place in the file and in memory, so the setup
        // below still has a line to parse. The size leaves out the terminator.
        notice.assign(kNoticeMissing, sizeof kNoticeMissing - 1);
        WriteNoticeFile(m_fileName.c_str(), notice);
        g_windowMgr.RemoveWindow(this);
    }
    // On failure check stays empty, which NoticeChanged counts as a change, so the placeholder
    // written here does not affect this run.
    if (!ReadNoticeFile(kNoticeCheckFile, &check))
        WriteNoticeFile(kNoticeCheckFile,
                        std::string_view(kNoticeCheckMissing, sizeof kNoticeCheckMissing - 1));
    if (!ReadNoticeFile(kNoticeReadFile, &read)) WriteNoticeReadByte(0);
    const uint8_t readByte = read.empty() ? 0 : uint8_t(read[0]);

    const NoticeText text = ParseNoticeText(notice);
    m_lineCount = text.LineCount();
    m_lastPage = text.m_lastPage;
    std::copy(std::begin(text.m_pageStart), std::end(text.m_pageStart), m_pageStart);
    std::copy(std::begin(text.m_pageEnd), std::end(text.m_pageEnd), m_pageEnd);

    const bool changed = NoticeChanged(notice, check);
    // A saved position belongs to the old text, so a changed notice sets it back to 0. An
    // unchanged one that was read to the end is not shown again.
    if (changed)
        WriteNoticeReadByte(0);
    else if (readByte == kNoticeReadToEnd)
        g_windowMgr.RemoveWindow(this);

    for (int n = 0; n < kShownLines; ++n) {
        m_lines[n] = new UIStaticText;
        // Opaque on the body's colour: a key-coloured child would show the screen behind the window.
        m_lines[n]->m_isOpaque = 1;
        GetColorChip(2, 2, &m_lines[n]->m_backRed, &m_lines[n]->m_backGreen, &m_lines[n]->m_backBlue);
        m_lines[n]->Create(kNoticeLineW, kNoticeLineH);
        // Rows are 16 high and 18 apart: the first is at 22 and the nineteenth at 346, ending at
        // 362, above the buttons at 376.
        m_lines[n]->Move(30, 22 + 18 * n);
        AddChild(m_lines[n]);
    }
    m_scrollBar = new UIScrollBar;
    m_scrollBar->Setup(583, 18, UIScrollBar::kVertical, h - 48);
    AddChild(m_scrollBar);
    // Has to come after the old copy was read above, or the notice would be compared with itself.
    WriteNoticeFile(kNoticeCheckFile, notice);

    // The file may hold any byte, so it is limited to the first page's last full screen. The lower
    // limit 0 is that page's start and also catches a short page, where LastScreenStart is
    // negative.
    if (!changed && readByte != kNoticeReadToEnd)
        m_scrollPos = std::max(0, std::min(int(readByte), LastScreenStart()));
    RefreshPage();
}

void UINoticeWnd::SetScrollRange() {
    const int lines = m_pageEnd[m_curPage] - m_pageStart[m_curPage];
    if (lines < kShownLines)
        m_scrollBar->SetRange(0, kShownLines, kShownLines);
    else
        m_scrollBar->SetRange(lines - kShownLines, kShownLines, lines);
    m_scrollBar->SetPos(m_scrollPos - m_pageStart[m_curPage]);
}

void UINoticeWnd::RefreshPage() {
    SetScrollRange();
    std::string notice;
    ReadNoticeFile(m_fileName.c_str(), &notice);
    const NoticeText text = ParseNoticeText(notice);
    // The file may have changed under the window: its own pages bound what is shown.
    const int end = std::min(m_pageEnd[m_curPage], text.LineCount());
    for (int n = 0; n < kShownLines; ++n) {
        // Labels at or past the end are set to empty text, otherwise they would keep the lines of
        // the previous position. If the file can't be read, the line count is 0 and the whole page
        // goes blank.
        const int line = m_scrollPos + n;
        m_lines[n]->SetText(line < end ? std::string(text.Line(line)) : std::string(), 0);
    }
    Invalidate();
}

// Returns the lines really moved, which SendMsg hands back to the sender. On a single page of 30
// lines, 6 lines down from 8 stops at 11 and returns 3. The page start is applied last, so it wins
// on a page shorter than the window.
int UINoticeWnd::ScrollBy(int lines) {
    const int old = m_scrollPos;
    m_scrollPos = std::max(m_pageStart[m_curPage], std::min(m_scrollPos + lines, LastScreenStart()));
    RefreshPage();
    return m_scrollPos - old;
}

// Steps past the first or last page are ignored, and a new page opens at its top.
void UINoticeWnd::TurnPage(int step) {
    const int page = m_curPage + step;
    if (page < 0 || page > m_lastPage) return;
    m_curPage = page;
    m_scrollPos = m_pageStart[page];
    RefreshPage();
}

void UINoticeWnd::OnOk() {
    PlayWave(kLoginButtonSound);
    const int lastScreen = LastScreenStart();
    int value;
    // Otherwise the next screen's start is saved. With one page of 60 lines the last screen starts
    // at 41: leaving at 10 saves 29, leaving at 30 saves 41, and leaving at 41 saves 255. Leaving
    // from a later page counts as read, since the byte has no room for a page number.
    if (m_curPage != 0 || m_scrollPos >= kNoticeReadToEnd || m_scrollPos == lastScreen)
        value = kNoticeReadToEnd;
    else
        value = std::max(0, std::min(m_scrollPos + kShownLines, lastScreen));
    // One byte holds the position: a screen further than it can hold counts as read.
    WriteNoticeReadByte(uint8_t(std::min(value, int(kNoticeReadToEnd))));
    g_windowMgr.RemoveWindow(this);
}

void UINoticeWnd::OnWheel(int delta) {
    // A negative delta moves towards the end of the text. It takes the same path as the scroll
    // message, so the page limits apply.
    SendMsg(this, kCtlScrollV, delta < 0 ? kNoticeWheelLines : -kNoticeWheelLines, 0, 0, 0);
}

int UINoticeWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                         intptr_t val4) {
    switch (msg) {
        case kMsgEnter:
        case kMsgCancel: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
        case kCtlScrollV: return ScrollBy(int(val1));
        case kNoticeLineUp: return ScrollBy(-1);
        case kNoticeLineDown: return ScrollBy(1);
        case kMsgCommand:
            switch (val1) {
                case kIdOk: OnOk(); break;
                case kNoticeNextId: TurnPage(1); break;
                case kNoticeBackId: TurnPage(-1); break;
                default: break;
            }
            return 0;
        // Goes straight to UIWindow and passes over UIFrameWnd, which gets the two messages above
        // and no others.
        default: return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UINoticeWnd::OnDraw() {
    DrawTitleBar(0, nullptr, 0);
    if (m_h != 17) {
        const CBitmapRes* left = LoadUIBitmap(kNoticeLeft);
        const CBitmapRes* right = LoadUIBitmap(kNoticeRight);
        // Rounds up so the side pictures leave no gap: a height of 420 leaves 382 rows, which
        // takes 48 pieces of 8. The last one reaches 2 rows too far, so the button bar is drawn
        // after the sides.
        const int repeats = (m_h - 38) / 8 + ((m_h - 38) % 8 ? 1 : 0);
        for (int i = 0; i < repeats; ++i) {
            DrawBitmap(0, 17 + 8 * i, left, 0);
            DrawBitmap(m_w - BitmapWidth(right), 17 + 8 * i, right, 0);
        }
    }
    FillRect(20, 17, m_w - 40, m_h - 38, ColorChipArgb(2, 2));
    DrawButtonBar(0, 0, 1);
}
