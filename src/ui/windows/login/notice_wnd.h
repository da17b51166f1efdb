// The paged notice window: the notice file's pages, how far the player read them, and the change
// test that shows a new notice again.
#pragma once
#include <cstdint>
#include <string>

#include "ui/frame_wnd.h"
#include "ui/windows/login/notice_text.h"

class UIScrollBar;
class UIStaticText;

class UINoticeWnd : public UIFrameWnd {
public:
    static constexpr int kShownLines = 19;

    UINoticeWnd();
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnDestroy() override {}
    void OnMouseHover(int, int) override {}
    void OnWheel(int delta) override;
    // 0: OK; 1: the cancel id; 6: a button; 7: scroll by val1; 9 and 10: one line up or down.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    // Shows the current page's lines from the scroll position, reading the notice file again.
    void RefreshPage();

    UIStaticText* m_lines[kShownLines] = {};
    int32_t m_lineCount = 0;
    int32_t m_lastPage = 0, m_curPage = 0;
    int32_t m_pageStart[NoticeText::kMaxPages] = {};
    int32_t m_pageEnd[NoticeText::kMaxPages] = {};
    int32_t m_scrollPos = 0;
    UIScrollBar* m_scrollBar = nullptr;
    std::string m_fileName = "notice_patch.txt";

private:
    // The scroll position of the page's last full screen (below its first line when it is short).
    int LastScreenStart() const { return m_pageEnd[m_curPage] - kShownLines; }
    void SetScrollRange();
    int ScrollBy(int lines);
    void TurnPage(int step);
    void OnOk();
};
