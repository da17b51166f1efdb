// The book window (id 106): a book's text by pages of 19 lines with a bookmark per character and
// book, or read aloud line by line into a balloon and the chat while the window hides.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "context/window_ids.h"
#include "ui/frame_wnd.h"

class UITextViewer;
class UITransBalloonText;

class UIBookWnd : public UIFrameWnd {
public:
    static constexpr int kWndId = window_ids::kBookWnd, kLinesPerPage = 19;
    static constexpr int kReadId = 246, kPreviousId = 313, kNextId = 314, kBookmarkId = 315;
    static constexpr uint32_t kReadAloudStepMs = 4000;

    // However the book is closed, its balloon goes with it.
    ~UIBookWnd() override;
    void OnCreate(int w, int h) override;
    void OnProcess() override;
    void OnDraw() override;
    // Only the top 16 pixels drag the window.
    void OnLBtnDown(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The stored page of the book for the player's character; 1 when none is stored.
    static uint32_t LoadBookmark(const std::string& title);
    static void SaveBookmark(const std::string& title, int page);
    // The settings key of the character's bookmarks.
    static std::string BookmarkKey();

    UITextViewer* m_textView = nullptr;
    UITransBalloonText* m_balloon = nullptr;
    std::string m_title;
    int32_t m_lineCount = 0;
    int32_t m_pageCount = 0;
    int32_t m_page = 1;
    int32_t m_readLine = -1;
    uint32_t m_readTime = 0;
    uint8_t m_isReading = 0;
    int32_t m_bgRed = 255, m_bgGreen = 255, m_bgBlue = 255;
    std::vector<std::string> m_lines;

private:
    void Open(const char* itemId, int kind, int page);
    bool LoadText(const std::string& path);
    void ShowPage(int page);
    void ToggleReadAloud(int page);
    void ReadNextLine();
    void RemoveBalloon();
    // The page asked for, or the bookmark for 0, kept within the book.
    int PageToShow(int page) const;
    void SetBackground(int red, int green, int blue);
};
