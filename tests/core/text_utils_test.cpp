// Tokenizer, number formatting and folder routines.
#include "core/text_utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/fs.h"
#include "support/test_env.h"

using testing_support::BoxRecorder;
using testing_support::TempDir;

// Checks the splitting of lines into words, the formatting and parsing of numbers, the lowering of
// double-byte text, and the making, listing and deleting of folders. Many tests run a list of
// inputs against expected results. The folder tests work in a temporary folder of their own and
// pass backslash paths to the routines, while the test files are set up with forward slashes.
TEST(Tokenizer, SplitsAtBlanksAndStopsAtDoubleSlash) {
    struct Case {
        std::string line;
        std::vector<std::string> tokens;
    } cases[] = {
        {"  abc def  ", {"abc", "def"}},
        {"abc // note", {"abc"}},
        {"abc//note", {}},
        {"a\tb\r", {"a", "b"}},
        {"x/y z", {"x/y", "z"}},
        {"\xB9\xF6 \xC6\xB0\xBC\xD2", {"\xB9\xF6", "\xC6\xB0\xBC\xD2"}},
        {"", {}},
    };
    // One tokenizer parses all the lines, so Parse has to drop the words of the line before; the
    // empty last line would otherwise show "\xB9\xF6" and its neighbour again.
    CTokenizer t;
    for (const auto& c : cases) {
        t.Parse(c.line);
        EXPECT_EQ(t.tokens, c.tokens) << c.line;
    }
}

TEST(Tokenizer, LongWordIsCutAndOutOfRangeShowsBoxes) {
    CTokenizer t;
    // The letters past the 1023rd are thrown away and do not start another token, so "b" is still
    // the second one.
    t.Parse(std::string(2000, 'a') + " b");
    ASSERT_EQ(t.tokens.size(), 2u);
    EXPECT_EQ(t.tokens[0].size(), 1023u);

    BoxRecorder boxes;
    // With two tokens, index 5 yields an empty string and three boxes, the last of which shows
    // "b", the last token.
    EXPECT_EQ(t[5], "");
    ASSERT_EQ(boxes.boxes.size(), 3u);
    EXPECT_EQ(boxes.boxes[0].text, "Error in CTokenizer :: operator []");
    EXPECT_EQ(boxes.boxes[2].text, "b");
    EXPECT_EQ(t[-1], "");
}

TEST(Tokenizer, ParseLineFailsTheStreamOnOverlongLines) {
    // The first 1023 characters are still split into tokens, but the stream is left failed, so a
    // loop that tests the stream ends here and does not reach "next" until the state is cleared.
    std::istringstream in(std::string(1500, 'x') + "\nnext\n");
    CTokenizer t;
    t.ParseLine(in);
    ASSERT_EQ(t.tokens.size(), 1u);
    EXPECT_EQ(t.tokens[0].size(), 1023u);
    EXPECT_TRUE(in.fail());
}

TEST(Numbers, ThousandsFormattingAndParsing) {
    // The longest result is INT64_MIN: 19 digits, 6 commas and the minus make 26 characters, and
    // the terminator fills the 27th byte.
    char buf[27];
    EXPECT_STREQ(FormatThousands(1234567, buf), "1,234,567");
    EXPECT_STREQ(FormatThousands(999, buf), "999");
    EXPECT_STREQ(FormatThousands(1000, buf), "1,000");
    EXPECT_STREQ(FormatThousands(-2147483647 - 1, buf), "-2,147,483,648");
    // The sign must not count as a digit, or three digits after a minus would give "-,123".
    EXPECT_STREQ(FormatThousands(-123, buf), "-123");
    EXPECT_STREQ(FormatThousands(-123456, buf), "-123,456");
    // A 64-bit total past the 32-bit range.
    EXPECT_STREQ(FormatThousands(int64_t{3} * 2147483647, buf), "6,442,450,941");
    EXPECT_STREQ(FormatThousands(INT64_MIN, buf), "-9,223,372,036,854,775,808");

    EXPECT_EQ(ParseThousands("999"), 999);
    EXPECT_EQ(ParseThousands("12,345"), 12345);
    EXPECT_EQ(ParseThousands("-12"), -12);
    // Past three characters every minus and comma is dropped and the first nine characters left
    // are read, so the amount and price edits never see a negative or a value past 32 bits.
    EXPECT_EQ(ParseThousands("-1,234"), 1234);
    EXPECT_EQ(ParseThousands("12-34"), 1234);
    // Without its commas this is 1234567890, ten digits, and the cut after nine leaves 123456789.
    EXPECT_EQ(ParseThousands("1,234,567,890"), 123456789);
    EXPECT_EQ(ParseThousands("-99,999,999,999"), 999999999);
    // The leading blank is skipped and reading stops at the first character that is no digit, so
    // the 3 is lost.
    EXPECT_EQ(ParseThousands(" 12x3"), 12);
    EXPECT_EQ(ParseThousands("abc"), 0);
}

TEST(Numbers, HexTextSkipsItsPrefix) {
    EXPECT_EQ(ParseHexText("0x1F"), 31);
    // A character that is no hex digit still takes up a place with the value 0: 1 * 16 + 0 = 16.
    EXPECT_EQ(ParseHexText("0x1G"), 16);
    EXPECT_EQ(ParseHexText("0x"), 0);
    // Eight digits fill all 32 bits, so a value with the top bit set comes back negative.
    EXPECT_EQ(ParseHexText("0xFF00FF00"), static_cast<int32_t>(0xFF00FF00u));
}

TEST(Text, LowerAsciiLeavesDoubleByteCharactersAlone) {
    std::string s = "ABC.SPR";
    MakeLowerAscii(s);
    EXPECT_EQ(s, "abc.spr");
    std::string korean = "\xB9\x41Z";  // trail byte 'A' belongs to the lead byte
    MakeLowerAscii(korean);
    EXPECT_EQ(korean, "\xB9\x41z");
    const char* name = "a.b.c";
    EXPECT_EQ(FindLastChar(name, '.'), name + 3);
    EXPECT_EQ(FindLastChar("", '.'), nullptr);
}

TEST(Folders, MakeListAndDelete) {
    TempDir dir;
    const std::string base = dir.path() + "\\a";
    EXPECT_TRUE(MakeFolders(base + "\\b\\c"));
    // Folders that already exist count as success, so the call can be repeated.
    EXPECT_TRUE(MakeFolders(base + "\\b\\c"));
    EXPECT_TRUE(platform::fs::IsDirectory(base + "\\b\\c"));
    EXPECT_FALSE(MakeFolders(""));
    EXPECT_FALSE(MakeFolders("\\rooted"));

    testing_support::WriteFile(dir.path() + "/a/b/one.bmp", "x");
    testing_support::WriteFile(dir.path() + "/a/b/two.txt", "x");
    std::list<std::string> names;
    // The pattern matches without regard to case, and the names come back without their folder.
    ListFolder(names, base + "\\b\\", "*.BMP");
    EXPECT_EQ(names, std::list<std::string>{"one.bmp"});

    DeleteFolderTree(base);
    EXPECT_FALSE(platform::fs::Exists(base));
}

// Links inside the tree, and the tree itself as a link, go without touching what they point at.
TEST(Folders, DeleteNeverFollowsLinks) {
    TempDir dir;
    const std::string outside = dir / "outside", tree = dir / "tree";
    testing_support::WriteFile(outside + "/keep.bmp", "k");
    // The outside file is made read-only so that a deletion which changes permissions through a
    // link would show in the last check.
    std::filesystem::permissions(outside + "/keep.bmp", std::filesystem::perms::owner_read);
    testing_support::WriteFile(tree + "/sub/own.bmp", "o");
    std::filesystem::create_directory_symlink(outside, tree + "/sub/to_folder");
    std::filesystem::create_symlink(outside + "/keep.bmp", tree + "/to_file");
    std::filesystem::create_directory_symlink(outside, dir / "tree_link");

    DeleteFolderTree(tree);
    DeleteFolderTree(dir.path() + "\\tree_link");

    EXPECT_FALSE(std::filesystem::exists(tree));
    // exists() would follow the link and answer for its target, so the link itself is asked about.
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "tree_link"));
    EXPECT_EQ(testing_support::ReadFile(outside + "/keep.bmp"), "k");
    // Nothing made the outside file writable on the way.
    EXPECT_EQ(
        std::filesystem::status(outside + "/keep.bmp").permissions() & std::filesystem::perms::owner_write,
        std::filesystem::perms::none);
}

TEST(Format, CutsAt4095Characters) {
    EXPECT_EQ(FormatStr("%s-%d", "a", 7), "a-7");
    EXPECT_EQ(FormatStr("%s", std::string(5000, 'z').c_str()).size(), 4095u);
}

TEST(Folders, ServerNamesStayBelowTheirFolder) {
    // Two dots inside a name, as in "a..b.wav", are harmless, but ".." as a whole path part is
    // refused even where "effect\\.." would only lead back to the folder itself. Both slashes
    // count as separators, and a leading slash or a drive letter is refused too.
    const struct {
        const char* name;
        bool stays;
    } cases[] = {
        {"chime.wav", true}, {"effect\\chime.wav", true}, {"a..b.wav", true},        {"", false},
        {"..", false},       {"..\\..\\x.wav", false},    {"effect/../../x", false}, {"effect\\..", false},
        {"\\x.wav", false},  {"/tmp/x.wav", false},       {"c:x.wav", false},
    };
    for (const auto& c : cases) EXPECT_EQ(StaysBelowFolder(c.name), c.stays) << c.name;
}
