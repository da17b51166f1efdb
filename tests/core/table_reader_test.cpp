// The '#'-separated table reader: its three modes, comments, line ends and missing files.
#include "core/table_reader.h"

#include <gtest/gtest.h>

#include "support/game_folder.h"
#include "support/test_env.h"

using testing_support::WriteFile;

namespace {

// Checks how the reader cuts a file into tokens, by writing small files and comparing the
// resulting lists. Read copies the tokens into strings, so a result does not depend on the
// reader's memory, and it turns the null entries of mode 2 into visible text. The reader is a
// member, so the reads within one test share it and the tokens it keeps.
class TableReaderTest : public testing::Test {
protected:
    TableReaderTest() {}

    // The tokens of a file with that content, nulls shown as "<null>".
    std::vector<std::string> Read(const std::string& content, int mode) {
        WriteFile(m_dir / "data/table.txt", content);
        std::vector<char*> tokens;
        EXPECT_TRUE(m_reader.ReadTokens(tokens, "table.txt", mode));
        std::vector<std::string> out;
        for (const char* token : tokens) out.push_back(token ? token : "<null>");
        return out;
    }

    testing_support::GameFolder m_dir;
    CTableReader m_reader;
};

using Tokens = std::vector<std::string>;

TEST_F(TableReaderTest, FieldsAndLinesByMode) {
    struct Case {
        const char* content;
        Tokens mode0, mode1, mode2;
    };
    // Mode 0 takes only texts ended by '#'. Mode 1 also takes a line ended by "\r\n", but a bare
    // "\n" drops the line, as with "lost". Mode 2 adds a null after each token that '#' ended, so
    // "line one" has none. A "//" at the start of a token drops the rest of its line, and a tail
    // without an end mark is dropped.
    const Case cases[] = {
        {"12#name#\r\n", {"12", "name"}, {"12", "name"}, {"12", "<null>", "name", "<null>"}},
        {"12#\r\nname#\r\n", {"12", "name"}, {"12", "name"}, {"12", "<null>", "name", "<null>"}},
        {"// 1#2#\r\n3#\r\n", {"3"}, {"3"}, {"3", "<null>"}},
        {"1#// 2#3#\r\n4#\r\n", {"1", "4"}, {"1", "4"}, {"1", "<null>", "4", "<null>"}},
        {"line one\r\nline two\r\n#\r\n",
         {""},
         {"line one", "line two", ""},
         {"line one", "line two", "", "<null>"}},
        {"lost\nkept#", {"kept"}, {"kept"}, {"kept", "<null>"}},
        {"a#tail", {"a"}, {"a"}, {"a", "<null>"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.content, 0), c.mode0) << c.content;
        EXPECT_EQ(Read(c.content, 1), c.mode1) << c.content;
        EXPECT_EQ(Read(c.content, 2), c.mode2) << c.content;
    }
}

TEST_F(TableReaderTest, TokensOutliveLaterReadsUntilClear) {
    WriteFile(m_dir / "data/first.txt", "one#");
    WriteFile(m_dir / "data/second.txt", "two#");
    std::vector<char*> first, second;
    ASSERT_TRUE(m_reader.ReadTokens(first, "first.txt", 0));
    ASSERT_TRUE(m_reader.ReadTokens(second, "second.txt", 0));
    // The first list still points at its text after the second read, so a read must not free or
    // reuse earlier tokens.
    EXPECT_STREQ(first[0], "one");
    EXPECT_STREQ(second[0], "two");
    m_reader.Clear();
    // A second Clear with nothing left to release must do no harm.
    m_reader.Clear();
}

TEST_F(TableReaderTest, MissingFileEmptiesTheList) {
    // The list starts with three entries, so finding it empty shows that the failed read cleared
    // it.
    std::vector<char*> tokens(3, nullptr);
    EXPECT_FALSE(m_reader.ReadTokens(tokens, "missing.txt", 0));
    EXPECT_TRUE(tokens.empty());
}

}  // namespace
