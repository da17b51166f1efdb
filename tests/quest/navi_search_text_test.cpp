// The navigation window's text search: words at blanks, the forms the first word asks for, and
// which results a search keeps.
#include <string>
#include <vector>

#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "navi_fixture.h"
#include "quest/navigation/navi_search_text.h"
#include "support/game_folder.h"

namespace {

using Words = std::vector<std::string>;

// The search prefix is one that "$$DB" begins with, so every form can be reached.
class NaviSearchText : public NaviTest {
protected:
    // The table gives entry n the text "m" plus its number, except the four entries from 2322 to
    // 2325, which supply the search marks: prefix, level word, range sign and whole-list word.
    // They must be in the file before LoadMsgStringTable runs.
    void SetUp() override {
        std::string table;
        for (int n = 0; n < kMsgStringCount; ++n) {
            std::string text = "m" + std::to_string(n);
            if (n == 2322) text = "$";
            if (n == 2323) text = "$lv";
            if (n == 2324) text = "~";
            if (n == 2325) text = "$all";
            table += text + "#\r\n";
        }
        m_game.PutData("msgStringTable.txt", table);
        g_serviceSettings.serviceType = 1;
        LoadMsgStringTable();
    }

    testing_support::GameFolder m_game;
};

TEST_F(NaviSearchText, WordsEndOnlyAtBlanks) {
    const std::vector<std::pair<std::string, Words>> cases = {
        {"   ", {}},
        {"", {}},
        {"  a   b ", {"a", "b"}},
        {"moss beetle", {"moss", "beetle"}},
        {"a\tb\nc", {"a\tb\nc"}},
    };
    // A tab or a line feed does not separate words here; only the space does, and runs of spaces
    // yield no empty words.
    for (const auto& [text, words] : cases) EXPECT_EQ(SplitSearchWords(text), words) << '"' << text << '"';
}

TEST_F(NaviSearchText, TheFirstWordChoosesTheSearch) {
    struct Case {
        Words words;
        int32_t form;
        Words after;
    };
    // A level search replaces all the words with its two bounds, so "$lv10" with "rest" becomes 10
    // and 10. An open end is filled in as 199, which leaves "$lv200~" with a lower bound above its
    // upper one, and it is expected as form 0 with the word unchanged.
    const std::vector<Case> cases = {
        {{"hall", "$lv1~2"}, 1, {"hall", "$lv1~2"}},
        {{"$x", "y"}, 0, {"$x", "y"}},
        {{"$lv10~20"}, 3, {"10", "20"}},
        {{"$lv10", "rest"}, 3, {"10", "10"}},
        {{"$lv10~"}, 3, {"10", "199"}},
        {{"$lv\t12"}, 3, {"12", "12"}},
        {{"$lv200"}, 3, {"200", "200"}},
        {{"$lv200~"}, 0, {"$lv200~"}},
        {{"$lv20~10"}, 0, {"$lv20~10"}},
        {{"$lv0~5"}, 0, {"$lv0~5"}},
        {{"$lv-5~9"}, 0, {"$lv-5~9"}},
        {{"$lvabc"}, 0, {"$lvabc"}},
        {{"$lv201"}, 0, {"$lv201"}},
        {{"$lv"}, 0, {"$lv"}},
        {{"$all", "x"}, 2, {"$all", "x"}},
        {{"$$DB"}, 4, {"$$DB"}},
    };
    for (const Case& c : cases) {
        // ClassifySearchText rewrites its argument, so each case works on a copy and c.words stays
        // usable in the failure text.
        Words words = c.words;
        EXPECT_EQ(CNaviMgr::ClassifySearchText(words), c.form) << c.words[0];
        EXPECT_EQ(words, c.after) << c.words[0];
    }
}

TEST_F(NaviSearchText, ATextWithoutWordsKeepsTheResultsAndAnyOtherEmptiesThemFirst) {
    Navi().AddMap(std::make_unique<CNavi_Map>(0, "tolmerra", "Tolmerra", 10, 10, 1));
    // One default result serves as a marker: it survives a text without words and is gone after a
    // real search.
    std::vector<NaviTargetInfo> results(1);
    EXPECT_FALSE(Navi().SearchText("", 0, results));
    EXPECT_FALSE(Navi().SearchText("   ", 0, results));
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(Navi().SearchText("  $$DB ", 0, results));
    EXPECT_TRUE(results.empty());
}

}  // namespace
