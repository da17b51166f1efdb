// The notice file's lines and pages, and its change test against the copy last shown.
#include "ui/windows/login/notice_text.h"

#include <algorithm>

namespace {

constexpr size_t kNoticeComparedBytes = 1000;

bool IsNoticeMark(char c) { return c == '\n' || c == '\r' || c == '^'; }

}  // namespace

std::string_view NoticeText::Line(int index) const {
    return index >= 0 && index < LineCount() ? std::string_view(m_lines[size_t(index)]) : std::string_view();
}

NoticeText ParseNoticeText(const std::string& text) {
    NoticeText notice;
    std::string line;
    bool pagesFull = false;
    for (char c : text) {
        if (notice.LineCount() >= NoticeText::kMaxLines) break;
        if (c == '\r') continue;
        if (c == '\n') {
            notice.m_lines.push_back(line);
            line.clear();
            continue;
        }
        if (c == '^' && !pagesFull) {
            const int n = notice.LineCount();
            notice.m_pageEnd[notice.m_lastPage] = n - 1;
            // Pages past the last one the tables hold are left out.
            if (notice.m_lastPage + 1 == NoticeText::kMaxPages) {
                pagesFull = true;
                break;
            }
            notice.m_pageStart[++notice.m_lastPage] = n + 1;
        }
        line += c;
    }
    // A last line without its line feed is still shown.
    if (!line.empty() && !pagesFull && notice.LineCount() < NoticeText::kMaxLines)
        notice.m_lines.push_back(line);
    if (!pagesFull) notice.m_pageEnd[notice.m_lastPage] = notice.LineCount();
    return notice;
}

bool NoticeChanged(const std::string& notice, const std::string& check) {
    if (check.empty()) return true;
    const size_t compared = std::min({notice.size(), check.size(), kNoticeComparedBytes});
    for (size_t i = 0; i < compared; ++i)
        if (!IsNoticeMark(notice[i]) && notice[i] != check[i]) return true;
    return false;
}
