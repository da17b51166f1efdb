// The Thai word lexicon file: good files, a wrong check value, short headers and short data.
#include "app/thai_lexicon.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/language_kinds.h"
#include "support/game_folder.h"
#include "support/test_env.h"
#include "writers/thai_lexicon_writer.h"

using testing_support::WriteFile;

namespace {

// A game folder with a data folder, so that "..\\ftwrk.lex" lands in the folder itself.
class ThaiLexiconTest : public testing::Test {
protected:
    // The member m_dir is constructed before this body runs, so the directory is made with the
    // game folder already set up.
    ThaiLexiconTest() { std::filesystem::create_directory("data"); }

    testing_support::GameFolder m_dir;
};

}  // namespace

TEST_F(ThaiLexiconTest, ReadsHeaderCountsAndPackedData) {
    WriteFile("ftwrk.lex", WriteThaiLexicon({3, 10}, "packed"));
    CThaiLexiconData data;
    ASSERT_TRUE(data.Read("..\\ftwrk.lex"));
    EXPECT_EQ(data.GetWordCount(), 3u);
    EXPECT_EQ(data.GetNodeCount(), 10u);
    EXPECT_EQ(data.GetDataLength(), 6u);
    // The data comes back byte for byte as it was written; Read does not unpack it.
    EXPECT_EQ(std::string(data.GetData().begin(), data.GetData().end()), "packed");
    EXPECT_TRUE(data.IsLoaded());
    EXPECT_EQ(data.GetHeader()[256], 255);
}

// In the writer's braces the third number shifts the check value and the fourth replaces the data
// length: 7 is claimed for the six bytes of "packed". The last row cuts a file without data to 279
// bytes, which ends inside the header.
TEST_F(ThaiLexiconTest, BadFilesFailWithoutData) {
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"check value off by one", WriteThaiLexicon({3, 10, 1}, "packed")},
        {"data shorter than its length", WriteThaiLexicon({3, 10, 0, 7}, "packed")},
        {"huge data length", WriteThaiLexicon({3, 10, 0, 0xFFFFFFFF}, "packed")},
        {"short header", WriteThaiLexicon({3, 10}, "").substr(0, 279)},
    };
    for (const Case& c : cases) {
        // A good file is read into the same object first. The failed read must then drop that
        // earlier content, which a fresh object could not show.
        WriteFile("ftwrk.lex", WriteThaiLexicon({1, 1}, "ok"));
        CThaiLexiconData data;
        ASSERT_TRUE(data.Read("..\\ftwrk.lex"));
        WriteFile("ftwrk.lex", c.bytes);
        EXPECT_FALSE(data.Read("..\\ftwrk.lex")) << c.what;
        EXPECT_TRUE(data.GetData().empty()) << c.what;
        EXPECT_FALSE(data.IsLoaded()) << c.what;
    }
}

TEST_F(ThaiLexiconTest, MissingFileChangesNothingAndTheThaiObjectWorksWithout) {
    CThaiLexiconData data;
    EXPECT_FALSE(data.Read("..\\ftwrk.lex"));
    EXPECT_FALSE(data.IsLoaded());
    CLanguageTH language;  // loads the lexicon: the holder exists even without a file
    EXPECT_TRUE(language.HasLexicon());
    ASSERT_NE(CThaiLexicon::GetData(), nullptr);
    EXPECT_FALSE(CThaiLexicon::GetData()->IsLoaded());
    // Character classes do not depend on the file: they are right while the holder is still empty.
    EXPECT_EQ(CThaiLexicon::GetCharClass(0xA1), CThaiLexicon::kConsonant);
    EXPECT_EQ(CThaiLexicon::GetCharClass(0xE8), CThaiLexicon::kTone);
    EXPECT_EQ(CThaiLexicon::GetCharClass('a'), CThaiLexicon::kOther);
    WriteFile("ftwrk.lex", WriteThaiLexicon({2, 5}, "abc"));
    // Loading again after the file has appeared fills the lexicon, so an earlier failure is not
    // final.
    EXPECT_TRUE(CThaiLexicon::Load());
    EXPECT_EQ(CThaiLexicon::GetData()->GetWordCount(), 2u);
}
