// The forbidden-word list: loading "manner.txt", testing and masking texts in code page 949.
#include "app/word_filter.h"

#include <gtest/gtest.h>

#include "app/client_info.h"
#include "support/fresh_state.h"
#include "support/game_folder.h"
#include "support/test_env.h"

using testing_support::WriteFile;

namespace {

// Two characters of code page 949 whose trail bytes are the letters 'A' and 'a'.
const std::string kTrailUpperA = "\x81\x41";
const std::string kTrailLowerA = "\x81\x61";

class WordFilterTest : public testing::Test {
protected:
    WordFilterTest() {
        testing_support::RebuildProgramState();
        g_serviceSettings.codePage = 949;
        WriteFile(m_dir / "data/manner.txt", "ABC\r\n욕설\r\n// zz\r\n \t \r\nzz  \r\n");
    }
    ~WordFilterTest() override { testing_support::RebuildProgramState(); }

    testing_support::GameFolder m_dir;
    CWordFilter m_filter;
};

TEST_F(WordFilterTest, FindsWordsOnlyAtCharacterStarts) {
    ASSERT_TRUE(m_filter.Load("manner.txt"));
    EXPECT_EQ(m_filter.GetWordCount(), 3u);  // comment and blank lines are no words
    const struct {
        std::string text;
        bool clean;
    } cases[] = {
        {"abc", false},
        {"ABC", false},
        {"xyzABC", false},  // a longer word ending with it
        {"I said aBc to you", false},
        {"ab c", true},  // a space splits the word
        {"나쁜욕설이다", false},
        {"욕 설", true},
        {"zz", false},
        {"z z", true},
        {kTrailUpperA + "BC", true},  // the trail byte is neither lowered nor a place to start
        {kTrailLowerA + "bc", true},  // "abc" in bytes, but from the middle of a character
        {"", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_filter.IsClean(c.text), c.clean) << c.text;
        EXPECT_EQ(m_filter.ContainsForbiddenWord(c.text), !c.clean) << c.text;
    }
}

TEST_F(WordFilterTest, MasksEachCharacterOfAWordWithOneStar) {
    ASSERT_TRUE(m_filter.Load("manner.txt"));
    const struct {
        std::string text, masked;
    } cases[] = {
        {"I SAID ABC", "i said ***"},
        {"나쁜욕설!", "나쁜**!"},  // two double-byte characters become two bytes
        {"abcABC", "******"},
        {"zzz", "**z"},
        {kTrailUpperA + "BC abc", kTrailUpperA + "bc ***"},
        // The bytes of the word straddle the first character; the real word after it is masked.
        {kTrailLowerA + "bcabc", kTrailLowerA + "bc***"},
        {"Clean Text", "clean text"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        m_filter.MaskWords(text);
        EXPECT_EQ(text, c.masked) << c.text;
    }
}

TEST_F(WordFilterTest, LoadingTwiceListsTwiceWithTheSameResults) {
    ASSERT_TRUE(m_filter.Load("manner.txt"));
    ASSERT_TRUE(m_filter.Load("manner.txt"));
    EXPECT_EQ(m_filter.GetWordCount(), 6u);
    std::string text = "x욕설abc";
    EXPECT_FALSE(m_filter.IsClean(text));
    m_filter.MaskWords(text);
    EXPECT_EQ(text, "x*****");
}

TEST_F(WordFilterTest, MissingFileLeavesEveryTextClean) {
    EXPECT_FALSE(m_filter.Load("nothing.txt"));
    EXPECT_EQ(m_filter.GetWordCount(), 0u);
    std::string text = "ABC 욕설";
    EXPECT_TRUE(m_filter.IsClean(text));
    m_filter.MaskWords(text);
    EXPECT_EQ(text, "abc 욕설");
}

TEST_F(WordFilterTest, AddWordKeepsLeadingBlanksAndDropsTrailingSpaces) {
    m_filter.AddWord(" \t ");
    EXPECT_EQ(m_filter.GetWordCount(), 0u);
    m_filter.AddWord("  Qq  ");
    EXPECT_FALSE(m_filter.IsClean("x  QQ"));
    EXPECT_TRUE(m_filter.IsClean("x QQ"));
    EXPECT_TRUE(m_filter.IsClean("qq"));
}

TEST_F(WordFilterTest, LongTextsAreCutAtACharacterStart) {
    m_filter.AddWord("abc");
    const std::string head(CWordFilter::kMaxTextBytes - 1, 'x');
    EXPECT_TRUE(m_filter.IsClean(head + "abc"));  // the word lies past the limit
    std::string text = head + "욕";               // its second byte would be byte 260
    m_filter.MaskWords(text);
    EXPECT_EQ(text, head);
}

TEST(DigitText, DigitsOnly) {
    for (const char* text : {"", "0", "0123456789"}) EXPECT_TRUE(IsDigitText(text)) << text;
    for (const char* text : {"12a", "a", " 1", "-1", "1.5"}) EXPECT_FALSE(IsDigitText(text)) << text;
}

}  // namespace
