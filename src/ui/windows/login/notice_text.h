// The notice file's lines and pages, and whether it changed since the copy last shown.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Lines end with a line feed (a carriage return is dropped); a "^" after n complete lines ends the
// page at line n - 1 and starts the next one at line n + 1.
struct NoticeText {
    static constexpr int kMaxPages = 10;
    // The file comes from outside: lines past this many are left out.
    static constexpr int kMaxLines = 9999;

    std::vector<std::string> m_lines;
    int32_t m_lastPage = 0;
    int32_t m_pageStart[kMaxPages] = {};
    int32_t m_pageEnd[kMaxPages] = {};

    int LineCount() const { return int(m_lines.size()); }
    // The page's line at index, empty past the text.
    std::string_view Line(int index) const;
};

NoticeText ParseNoticeText(const std::string& text);
// True when one of the first 1000 bytes of the notice (line marks left out) differs from the
// check copy at the same place, or the copy is empty; bytes past the copy's end are not compared.
bool NoticeChanged(const std::string& notice, const std::string& check);
