// The message table (built-in and file texts, numbers outside it) and its Korean-service helpers.
#include "core/msg_string_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "app/client_info.h"
#include "support/fresh_state.h"
#include "support/game_folder.h"
#include "support/log_capture.h"
#include "support/test_env.h"
#include "writers/msg_table_writer.h"

using testing_support::WriteFile;

namespace {

// Checks message lookup by loading the table under a chosen service type and reading texts back by
// number. Load writes the file only when it is given content, then sets the service type and
// loads, so a later Load without content reads whatever file the folder still holds. The service
// type is global, so the program state is rebuilt before and after each test.
class MsgTableTest : public testing::Test {
protected:
    MsgTableTest() { testing_support::RebuildProgramState(); }
    ~MsgTableTest() override { testing_support::RebuildProgramState(); }
    void Load(int serviceType, const std::string& file = "") {
        if (!file.empty()) WriteFile(m_dir / "data/msgStringTable.txt", file);
        g_serviceSettings.serviceType = serviceType;
        LoadMsgStringTable();
    }

    testing_support::GameFolder m_dir;
};

TEST_F(MsgTableTest, KoreanServiceUsesBuiltInTexts) {
    Load(0);
    EXPECT_STREQ(GetMsgStr(0), "동의 하십니까?");
    EXPECT_STREQ(GetMsgStr(4), "서버 종료됨");
    EXPECT_STREQ(GetMsgStr(33), "/h or /help: 명령어 일람");
    EXPECT_STREQ(GetMsgStr(1942),
                 "아래의 파일과 텍스트내용을 함께\r\n쿠아르넬 공식홈페이지 -> 고객센터 -> 문의하기를\r\n"
                 "이용하여 보내주시기 바랍니다.");
    EXPECT_STREQ(GetMsgStr(5), "NO MSG");  // no built-in text known and no file
}

TEST_F(MsgTableTest, KoreanServiceFillsUnknownNumbersFromTheFile) {
    Load(0, "file 0#file 1#file 2#file 3#file 4#file 5#\r\n");
    EXPECT_STREQ(GetMsgStr(0), "동의 하십니까?");
    EXPECT_STREQ(GetMsgStr(5), "file 5");
    EXPECT_STREQ(GetMsgStr(6), "NO MSG");
}

TEST_F(MsgTableTest, OtherServicesReadTheFile) {
    // The first line is skipped as a whole although it holds '#' marks; otherwise its words would
    // take number 0 and move "zero" up.
    Load(1,
         "// a comment with # inside#\r\n"
         "zero#\r\none#two#\r\nthree#\r\nfour has no end mark\r\nfive#\r\n");
    EXPECT_STREQ(GetMsgStr(0), "zero");
    // Numbers follow the '#' marks and not the lines: "one#two#" on a single line gives texts 1
    // and 2.
    EXPECT_STREQ(GetMsgStr(2), "two");
    EXPECT_STREQ(GetMsgStr(3), "three");
    EXPECT_STREQ(GetMsgStr(4), "five");  // the unfinished text is dropped; later ones move up
    EXPECT_STREQ(GetMsgStr(5), "NO MSG");
    // 2465 is the last number inside the table, so the answer is the plain "NO MSG" without the
    // number after it.
    EXPECT_STREQ(GetMsgStr(2465), "NO MSG");
    EXPECT_STREQ(GetMsgTableEntry(1), "one");
}

TEST_F(MsgTableTest, TextsAfterTheLastNumberAreNotUsed) {
    std::vector<std::string> texts;
    // The bound is inclusive, so the file holds one text more than the table has numbers, and that
    // extra text must not appear under 2466.
    for (int n = 0; n <= kMsgStringCount; ++n) texts.push_back("text " + std::to_string(n));
    Load(1, WriteMsgTable(texts));
    EXPECT_STREQ(GetMsgStr(2465), "text 2465");
    EXPECT_STREQ(GetMsgStr(2466), "NO MSG : 2466");
}

TEST_F(MsgTableTest, MissingFileLeavesNoMsgAndReloadForgetsOldTexts) {
    Load(1, "old#\r\n");
    EXPECT_STREQ(GetMsgStr(0), "old");
    // Load without content leaves an existing file in place, so it has to be removed here or "old"
    // would be read again.
    std::filesystem::remove(m_dir / "data/msgStringTable.txt");
    Load(1);
    EXPECT_STREQ(GetMsgStr(0), "NO MSG");
}

// A number the table file leaves without a text is a fault of the data a screen shows as "NO MSG": the
// log names it once; without a file every text is missing and none is named.
TEST_F(MsgTableTest, ATextMissingFromTheFileIsLoggedOnce) {
    testing_support::LogCapture log({platform::log::Category::File});
    // Number 1 is present but its text is "NO MSG" itself, which counts as missing just like
    // number 7, which the file never reaches.
    Load(1, "zero#NO MSG#\r\n");
    EXPECT_STREQ(GetMsgStr(0), "zero");
    // Two numbers looked up twice make four lookups, yet only two log lines are expected below.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_STREQ(GetMsgStr(1), "NO MSG");
        EXPECT_STREQ(GetMsgStr(7), "NO MSG");
    }
    EXPECT_EQ(log.Count("has no text"), 2u);
    EXPECT_EQ(log.Count("message 1 has no text"), 1u);
    EXPECT_EQ(log.Count("message 7 has no text"), 1u);

    std::filesystem::remove(m_dir / "data/msgStringTable.txt");
    Load(1);
    EXPECT_STREQ(GetMsgStr(2), "NO MSG");
    EXPECT_EQ(log.Count("has no text"), 2u);
}

TEST_F(MsgTableTest, NumbersOutsideTheTable) {
    Load(0);
    EXPECT_STREQ(GetMsgStr(2466), "NO MSG : 2466");
    EXPECT_STREQ(GetMsgStr(-1), "NO MSG : -1");
    EXPECT_STREQ(GetMsgStr(INT_MIN), "NO MSG : -2147483648");
}

TEST_F(MsgTableTest, UIResPathOnTheKoreanService) {
    Load(0);
    const char* name = "유저인터페이스\\basic_interface\\ok.bmp";
    // This compares the pointers: on this service the very same pointer comes back, not a copy of
    // the text.
    EXPECT_EQ(GetUIResPath(name), name);
    EXPECT_STREQ(GetUIResPath(""), "");
}

TEST_F(MsgTableTest, OperatorAccountsOnlyOnTheKoreanService) {
    Load(0);
    EXPECT_TRUE(IsOperatorAccount(1900001));
    EXPECT_FALSE(IsOperatorAccount(1));
    // The account number stays the same and only the service type changes, which is enough to turn
    // the answer to false.
    Load(1);
    EXPECT_FALSE(IsOperatorAccount(1900001));
}

TEST_F(MsgTableTest, MirrorNameLettersIsItsOwnInverse) {
    Load(0);
    // Letters mirror within their alphabet, so A becomes Z, z becomes a and m becomes n. The bytes
    // 0xB0 and 0xBF swap in the same way, while 0xC0, the blank and the digit stay as they are.
    std::string name = "Azm\xB0\xBF\xC0 1";
    MirrorNameLetters(name.data());
    EXPECT_EQ(name, "Zan\xBF\xB0\xC0 1");
    MirrorNameLetters(name.data());
    EXPECT_EQ(name, "Azm\xB0\xBF\xC0 1");
    // Under this service type the call leaves the name untouched.
    Load(1);
    MirrorNameLetters(name.data());
    EXPECT_EQ(name, "Azm\xB0\xBF\xC0 1");
}

}  // namespace
