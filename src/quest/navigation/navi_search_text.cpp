// The navigation window's text search: the words, which search they ask for, and the run over the maps.
#include "quest/navigation/navi_search_text.h"

#include <cstdlib>

#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "quest/navigation/navi_mgr.h"

namespace {

// Turns the typed text into one search over the maps in m_maps. SearchText splits the text at
// blanks, lets ClassifySearchText judge the first word, then makes the matching call on each map
// with the same results list. ClassifySearchText may rewrite the words: for a level range they
// become the two bounds, which SearchText reads back as numbers, so it has to run before the loop.
constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 200;
// Used when nothing follows the separator: 150 with an open end means 150 to 199.
constexpr char kOpenUpperBound[] = "199";
constexpr char kNoSearchPrefix[] = "$$DB";

enum SearchForm { kWordSearch = 0, kPlainWords = 1, kListing = 2, kLevelRange = 3, kNoSearch = 4 };

bool InLevels(int level) { return level >= kLowestLevel && level <= kHighestLevel; }

// The level range after the level prefix, as two bounds; false when it cannot be read.
bool ReadLevelRange(const std::string& rest, int& lo, int& hi) {
    const std::string separator = GetMsgStr(msg_texts::kMsgLevelSeparator);
    const size_t at = rest.find(separator);
    std::string low = rest, high = rest;
    if (at != std::string::npos) {
        low = rest.substr(0, at);
        high = rest.substr(at + separator.size());
        if (high.empty()) high = kOpenUpperBound;
    }
    // A bound without leading digits becomes 0, which InLevels refuses. Without a separator both
    // bounds hold the whole text, so 50 alone means 50 to 50.
    lo = std::atoi(low.c_str());
    hi = std::atoi(high.c_str());
    return InLevels(lo) && InLevels(hi) && lo <= hi;
}

}  // namespace

std::vector<std::string> SplitSearchWords(const std::string& text) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        const size_t end = text.find(' ', start);
        words.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        at = end == std::string::npos ? text.size() : end;
    }
    return words;
}

int32_t CNaviMgr::ClassifySearchText(std::vector<std::string>& words) {
    const std::string& word = words.front();
    if (!word.starts_with(GetMsgStr(msg_texts::kMsgSearchPrefix))) return kPlainWords;
    const std::string levelPrefix = GetMsgStr(msg_texts::kMsgLevelPrefix);
    if (word.size() > levelPrefix.size() && word.starts_with(levelPrefix)) {
        int lo = 0, hi = 0;
        // An unreadable range is no error: the words stay as typed and are searched for.
        if (!ReadLevelRange(word.substr(levelPrefix.size()), lo, hi)) return kWordSearch;
        // The reference word points into this vector and must not be used after the assignment.
        words = {std::to_string(lo), std::to_string(hi)};
        return kLevelRange;
    }
    if (word.starts_with(GetMsgStr(msg_texts::kMsgListPrefix))) return kListing;
    if (word.starts_with(kNoSearchPrefix)) return kNoSearch;
    return kWordSearch;
}

bool CNaviMgr::SearchText(std::string text, int32_t kind, std::vector<NaviTargetInfo>& results) const {
    std::vector<std::string> words = SplitSearchWords(text);
    if (words.empty()) return false;
    const int32_t form = ClassifySearchText(words);
    // A text of blanks only has returned before this and keeps the earlier results. With kNoSearch
    // the list stays empty, yet the call returns true.
    results.clear();
    for (const auto& map : m_maps) {
        switch (form) {
            case kListing: map->ListAll(kind, results); break;
            case kLevelRange:
                map->ListMonstersByLevel(std::atoi(words[0].c_str()), std::atoi(words[1].c_str()), results);
                break;
            case kNoSearch: break;
            default: map->SearchWords(kind, words, results); break;
        }
    }
    return true;
}
