// The book window: opening a book's text, its pages, its bookmark and reading it aloud.
#include "ui/windows/dialogs/book_wnd.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "context/client_context.h"
#include "context/player_name.h"
#include "core/file.h"
#include "core/language_bridge.h"
#include "core/msg_string_table.h"
#include "data/item_desc.h"
#include "data/item_tables.h"
#include "platform/registry.h"
#include "ui/check_file_name.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/sprite_button.h"
#include "ui/controls/text_viewer.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/text_markup.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/ui_shell_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/dialogs/book_msgs.h"

namespace {

// Shows a book's text file page by page or reads it aloud line by line. Open finds the title,
// loads and wraps the text into m_lines and then sends the window its own show or read message.
// Both paths pass the page through PageToShow, where 0 stands for the bookmark kept in the
// registry. Reading hides the window, and OnProcess then drives ReadNextLine, which puts a line in
// the chat and in a balloon. The balloon is handed to the window manager as a window of its own,
// so each way out of reading has to remove it.
constexpr int kBookViewLineWidth = 100, kBookWrapMargin = 10, kBookTitleStrip = 16;
constexpr int kBookBalloonWidth = 100, kBookBalloonY = 81;
constexpr uint32_t kReadAloudColour = 0xE1E4FF;
constexpr size_t kTitleBytes = 99;

// Describes one button: the sprite's file name without folder and extension, the command id it
// sends, and the message number of its tooltip.
struct BookButtonLook {
    const char* name;
    int id, text;
};

// The sprite button of a book control at (x, y).
void AddBookButton(UIWindow* parent, const BookButtonLook& button, int x, int y) {
    auto* sprite = new UISpriteButton;
    sprite->SetSpriteName(std::string("book\\") + button.name + ".spr");
    // The size comes from the sprite's first frame, so the sprite name has to be set before this.
    sprite->Create(sprite->GetFrameWidth(0, 0), sprite->GetFrameHeight(0, 0));
    sprite->Move(x, y);
    sprite->m_id = button.id;
    sprite->SetToolTip(GetMsgStr(button.text));
    parent->AddChild(sprite);
}

// "%RRGGBB" at the head of a book: the colour, when all six digits stand within the text.
bool ParseBookColour(std::string_view text, int& red, int& green, int& blue) {
    if (text.size() < 7 || text[0] != '%') return false;
    // The cast is needed because isxdigit is undefined for negative values, which bytes above 127
    // can be as char. Six checked digits also mean that stoul below can't throw.
    for (size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    const unsigned value = unsigned(std::stoul(std::string(text.substr(1, 6)), nullptr, 16));
    // "%FFE0C0" gives red 255, green 224 and blue 192.
    red = int(value >> 16 & 0xFF), green = int(value >> 8 & 0xFF), blue = int(value & 0xFF);
    return true;
}

}  // namespace

void UIBookWnd::OnCreate(int w, int h) {
    m_textView = new UITextViewer;
    m_textView->Create(30, 45, w - 60, h - 60, 0);
    AddChild(m_textView);
    AddBookButton(this, {"책갈피", kBookmarkId, 1296}, 10, 25);
    AddBookButton(this, {"책왼쪽", kPreviousId, 1297}, w - 57, 25);
    AddBookButton(this, {"책오른쪽", kNextId, 1298}, w - 35, 25);
    AddBookButton(this, {"책닫기", kIdCloseButton, 1299}, w - 25, h - 25);
}

void UIBookWnd::OnLBtnDown(int x, int y) {
    // Only presses in the top 16 pixels reach the frame; those on the page are ignored.
    if (y <= kBookTitleStrip) UIFrameWnd::OnLBtnDown(x, y);
}

std::string UIBookWnd::BookmarkKey() {
    // The name comes from the server: it must stay one key below "BookMark".
    std::string name = g_clientContext.PlayerName().GetPlayerName();
    CheckFileName(name);
    return g_uiShell.ProgramKey() + "\\BookMark\\" + name;
}

uint32_t UIBookWnd::LoadBookmark(const std::string& title) {
    using namespace platform::registry;
    // Bookmarks are values named by the book's title under the player's key. A book without one
    // starts on page 1.
    return QueryDword(Root::LocalMachine, BookmarkKey(), title).value_or(1);
}

void UIBookWnd::SaveBookmark(const std::string& title, int page) {
    using namespace platform::registry;
    SetDword(Root::LocalMachine, BookmarkKey(), title, uint32_t(page));
}

// A stored or requested page outside the book would start the page before its first line or past
// its end: the nearest page of the book is shown instead.
int UIBookWnd::PageToShow(int page) const {
    // Page 0 asks for the bookmark. The stored number is read back as signed, so 0xFFFFFFFF counts
    // as -1 and ends up on page 1.
    const int64_t wanted = page != 0 ? page : int64_t(int32_t(LoadBookmark(m_title)));
    // In a book of 5 pages a wanted 9 becomes 5. An empty book has 0 pages, and max keeps the
    // upper bound at 1, since clamp needs its lower bound not to exceed the upper.
    return int(std::clamp<int64_t>(wanted, 1, std::max(1, m_pageCount)));
}

void UIBookWnd::SetBackground(int red, int green, int blue) {
    m_bgRed = red, m_bgGreen = green, m_bgBlue = blue;
    // The text view paints its own background, so it has to carry the same colour that OnDraw
    // fills the body with.
    m_textView->m_bgRed = red, m_textView->m_bgGreen = green, m_textView->m_bgBlue = blue;
}

bool UIBookWnd::LoadText(const std::string& path) {
    CFile file;
    if (!file.Open(path)) return false;
    std::string text(file.GetLength(), '\0');
    // An empty file counts as read without a call. The file is closed before the result is looked
    // at, so a failed read closes it too.
    const bool read = text.empty() || file.Read(text.data(), uint32_t(text.size()));
    file.Close();
    if (!read) return false;
    // The text ends at its first zero byte, as a C string would.
    text.resize(std::min(text.size(), text.find('\0')));
    m_lines.clear();
    // The wrap width comes from the text view, so OnCreate must have run. The margin of 10 keeps
    // lines clear of the view's edge.
    WrapTextToWidth(text.c_str(), m_lines, m_textView->m_w - kBookWrapMargin);
    int red = 0, green = 0, blue = 0;
    if (!text.empty() && text[0] == '%') {
        // The first line holds the code, whether or not it is a whole colour.
        if (!m_lines.empty()) m_lines.erase(m_lines.begin());
        if (!ParseBookColour(text, red, green, blue)) GetColorChip(2, 2, &red, &green, &blue);
    } else {
        GetColorChip(2, 2, &red, &green, &blue);
    }
    SetBackground(red, green, blue);
    m_lineCount = int32_t(m_lines.size());
    // Rounds up, so that left-over lines get a page of their own: if a page held 10 lines, 21
    // lines would make 2 + 1 = 3 pages.
    m_pageCount = m_lineCount / kLinesPerPage + (m_lineCount % kLinesPerPage ? 1 : 0);
    return true;
}

void UIBookWnd::Open(const char* itemId, int kind, int page) {
    if (!itemId) return;
    const char* name = LookupItemTableEntry(std::atoi(itemId)).m_identifiedDisplayName;
    // The cut to 99 bytes comes before the comparison below, because m_title holds the cut form as
    // well.
    const std::string title = std::string(name ? name : "").substr(0, kTitleBytes);
    // The same book is already loaded. Asking to read it while its pages are showing changes
    // nothing; any other switch goes on from the current page and ignores the requested one.
    if (title == m_title && m_lineCount > 0) {
        if (!m_isReading && kind == kReadId) return;
        page = m_page;
    }
    m_title = title;
    if (!LoadText(LocalizedPath((std::string("book\\") + itemId + ".txt").c_str()))) return;
    // The show message displays the page, while the read message works as a toggle and stops a
    // reading that is under way.
    SendMsg(this, kind == kReadId ? MsgNo(BookMsg::kShowPage) : MsgNo(BookMsg::kReadAloud), page, 0, 0, 0);
}

UIBookWnd::~UIBookWnd() { RemoveBalloon(); }

void UIBookWnd::RemoveBalloon() {
    // Clearing the pointer afterwards makes repeated calls harmless, and the destructor, ShowPage
    // and the closing paths can call this without checking.
    if (!m_balloon) return;
    g_windowMgr.RemoveWindow(m_balloon);
    m_balloon = nullptr;
}

void UIBookWnd::ShowPage(int page) {
    // Showing a page ends any reading, which is why the balloon goes as well.
    m_isReading = 0;
    SetShow(1);
    RemoveBalloon();
    m_page = PageToShow(page);
    m_textView->Clear();
    const std::string tag = UserCharsetTag();
    const int first = (m_page - 1) * kLinesPerPage;
    for (int i = first; i < first + kLinesPerPage && i < m_lineCount; ++i)
        m_textView->SendText(this, kCtlAppendText, (tag + m_lines[size_t(i)]).c_str(), kBookViewLineWidth, 0,
                             0);
    Invalidate();
    g_windowMgr.BringToFront(this);
}

void UIBookWnd::ToggleReadAloud(int page) {
    // A second call while reading switches it off, and the window is then deleted rather than
    // shown again.
    m_isReading = m_isReading ? 0 : 1;
    SetShow(0);
    if (!m_isReading) {
        RemoveBalloon();
        g_windowMgr.DeleteWindow(kWndId);
        return;
    }
    // Setting the clock back by one step makes the first line due almost at once instead of after
    // a full wait.
    m_readTime = g_uiInput.Now() - kReadAloudStepMs;
    m_page = PageToShow(page);
    m_readLine = (m_page - 1) * kLinesPerPage;
    if (m_readLine > m_lineCount) m_readLine = 0;
}

void UIBookWnd::OnProcess() {
    // A read time of 0 means that reading has finished, so nothing more is read while the flag is
    // still set.
    if (m_isReading && m_readTime && g_uiInput.Now() - m_readTime > kReadAloudStepMs) ReadNextLine();
}

void UIBookWnd::ReadNextLine() {
    // Reached one step after the last line, which gives that line its full time in the balloon.
    if (m_readLine >= m_lineCount) {
        m_readTime = 0;
        RemoveBalloon();
        g_windowMgr.DeleteWindow(kWndId);
        return;
    }
    // One blank line between paragraphs is passed over.
    const std::string& blank = m_lines[size_t(m_readLine)];
    // The bound keeps the next index within the book; a second blank line in a row is spoken as it
    // is.
    if ((blank.empty() || blank == " ") && m_readLine + 1 < m_lineCount) ++m_readLine;
    const std::string& line = m_lines[size_t(m_readLine)];
    const std::string spoken = StripColorCodesKeepPipe(line.c_str(), int(line.size()));
    g_windowMgr.SendMsg(window_mgr_msgs::kMgrShowChat, 0, 0, 0, 0);
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, spoken.c_str(), kReadAloudColour, 0, 0);
    // One balloon serves the whole reading: it is made for the first line and only its text
    // changes after that.
    if (!m_balloon) {
        m_balloon = new UITransBalloonText;
        m_balloon->Create(8, 8);
        g_windowMgr.AddWindowFront(m_balloon);
    }
    m_balloon->SetText(spoken, kBookBalloonWidth);
    m_balloon->m_fontColor = kReadAloudColour;
    // Centres the balloon using its width, so the text is set first. On a 1024 screen a balloon
    // 100 wide gets 192 + 320 - 50 = 462.
    m_balloon->Move((g_windowMgr.GetScreenWidth() - 640) / 2 + 320 - m_balloon->m_w / 2, kBookBalloonY);
    ++m_readLine;
    // The wait starts again from now, so a delay makes the reading later but doesn't cause several
    // lines to come in a burst.
    m_readTime = g_uiInput.Now();
}

void UIBookWnd::OnDraw() {
    const int top = DrawTitleBar(0, "", m_w);
    DrawBody(top, m_w, nullptr);
    char caption[160];
    // Open cuts the title at 99 bytes, so the title and both numbers fit in the 160 bytes.
    std::snprintf(caption, sizeof caption, "%s ( %d / %d )", m_title.c_str(), m_page, m_pageCount);
    TextOut(m_w / 2 - 72, 2, caption, 0, 0, 12, 0);
    FillRect(1, top, m_w - 2, m_h - 18,
             0xFF000000u | uint32_t(m_bgRed) << 16 | uint32_t(m_bgGreen) << 8 | uint32_t(m_bgBlue));
}

int UIBookWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                       intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            switch (val1) {
                case kIdCloseButton:
                    // The close button bookmarks the page before the window goes; the kClose
                    // message below closes without saving.
                    SaveBookmark(m_title, m_page);
                    g_windowMgr.DeleteWindow(kWndId);
                    break;
                case kPreviousId:
                    // Never goes below 1, because a page of 0 would make PageToShow jump to the
                    // bookmark. While a book is being read both page buttons do nothing.
                    if (!m_isReading) ShowPage(std::max(1, m_page - 1));
                    break;
                case kNextId:
                    if (!m_isReading) ShowPage(std::min(std::max(1, m_pageCount), m_page + 1));
                    break;
                case kBookmarkId: SaveBookmark(m_title, m_page); break;
                default: break;
            }
            return 0;
        // The arrow keys are sent on as button commands and so obey the same limits.
        case kMsgArrowLeft: return SendMsg(sender, kMsgCommand, kPreviousId, 0, 0, 0);
        case kMsgArrowRight: return SendMsg(sender, kMsgCommand, kNextId, 0, 0, 0);
        case MsgNo(BookMsg::kShowPage): ShowPage(int(val1)); return 0;
        case MsgNo(BookMsg::kReadAloud): ToggleReadAloud(int(val1)); return 0;
        case MsgNo(BookMsg::kOpen): Open(reinterpret_cast<const char*>(val1), int(val2), int(val3)); return 0;
        case MsgNo(BookMsg::kClose):
            RemoveBalloon();
            g_windowMgr.DeleteWindow(kWndId);
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
