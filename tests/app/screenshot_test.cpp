// Screenshot names, the date line and the mode's screenshot step without a display.
#include "app/screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/client_info.h"
#include "app/main_window.h"
#include "app/mode.h"
#include "support/kept_values.h"
#include "support/test_env.h"
#include "ui/check_file_name.h"
#include "ui/window_mgr.h"

namespace {

std::tm Tuesday() {
    std::tm t{};
    t.tm_year = 2024 - 1900, t.tm_mon = 2, t.tm_mday = 5, t.tm_wday = 2;
    t.tm_hour = 7, t.tm_min = 8, t.tm_sec = 9;
    return t;
}

}  // namespace

TEST(ScreenShotDateLine, FollowsTheServiceAndTheAccountNumber) {
    const struct {
        int service;
        uint32_t account;
        const char* want;
    } cases[] = {
        {1, 0, "2024/03/05/Tuesday  07: 08: 09"},
        {1, 102, "2024/03/05/Tuesday  07: 08: 09"},
        {0, 102, "2024/03/05/Tuesday  07: 08: 09     XKR"},
        {0, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatScreenShotDateLine(Tuesday(), c.service, c.account), c.want)
            << c.service << " " << c.account;
}

TEST(ScreenShotDateLine, AccountLettersDropLeadingZerosOnly) {
    EXPECT_EQ(AccountIdLetters(102), "XKR");
    EXPECT_EQ(AccountIdLetters(2000000), "RKKKKKK");
    EXPECT_EQ(AccountIdLetters(0), "");
    // Nine places: the digit of 10^9 is not written.
    EXPECT_EQ(AccountIdLetters(4000000005u), "Q");
}

TEST(ScreenShotNames, NumbersGoUpAndSkipNamesOnDisk) {
    testing_support::TempDir dir;
    testing_support::KeptValues kept;
    kept.Keep(g_screenShotCounter.next) = 0;
    const std::string base = dir.path() + "\\screenWorld";
    EXPECT_EQ(NextScreenShotName(dir.path(), "", "World", 1, false), base + "000.jpg");
    EXPECT_EQ(NextScreenShotName(dir.path(), "", "World", 1, false), base + "001.jpg");
    testing_support::WriteFile(dir / "screenWorld002.bmp", "x");
    testing_support::WriteFile(dir / "SCREENWORLD003.BMP", "x");
    EXPECT_EQ(NextScreenShotName(dir.path(), "", "World", 1, true), base + "004.bmp");
    EXPECT_EQ(g_screenShotCounter.next, 5);
}

TEST(ScreenShotNames, CaptionServerAndServiceShapeTheName) {
    testing_support::TempDir dir;
    std::string caption = "a/b", server = "World:2";
    CheckFileName(caption);
    CheckFileName(server);
    testing_support::KeptValues kept;
    kept.Keep(g_screenShotCounter.next) = 0;
    EXPECT_EQ(NextScreenShotName(dir.path(), caption, server, 0, false),
              dir.path() + "\\a_bscreenWorld_2000.jpg");
    // Service type 15: no server name, and never ".bmp".
    EXPECT_EQ(NextScreenShotName(dir.path(), "", "World", 15, true), dir.path() + "\\screen001.jpg");
}

TEST(ScreenShotNames, CheckFileNameReplacesEveryForbiddenCharacter) {
    std::string text = "\\/:*?\"<>|ok";
    CheckFileName(text);
    EXPECT_EQ(text, "_________ok");
}

TEST(ScreenShotStep, RunsOnlyOnRequestAndStopsQuietlyWithoutItsFolder) {
    testing_support::TempDir dir;
    testing_support::BoxRecorder boxes;
    testing_support::KeptValues kept;
    CMode mode;
    kept.Keep(g_screenShotCounter.next) = 0;
    kept.Keep(g_mainWindowState.programFolder) = dir.path();
    mode.m_screenShotCaption = "cap";
    mode.ProcessScreenShot();
    EXPECT_FALSE(std::filesystem::exists(dir / "ScreenShot"));
    EXPECT_EQ(mode.m_screenShotCaption, "cap");

    // Without a renderer nothing is written, but the request is used up and a number taken.
    mode.m_screenShotRequest = 1;
    mode.ProcessScreenShot();
    EXPECT_TRUE(std::filesystem::is_directory(dir / "ScreenShot"));
    EXPECT_EQ(mode.m_screenShotRequest, 0);
    EXPECT_EQ(mode.m_screenShotCaption, "");
    EXPECT_EQ(g_screenShotCounter.next, 1);
    // The chat names the file under the game folder, not by the machine's own path.
    std::string told;
    for (const UIPendingChatLine& piece : g_windowMgr.m_pendingChatLines) told += piece.text;
    g_windowMgr.m_pendingChatLines.clear();
    EXPECT_TRUE(told.starts_with("ScreenShot/capscreen")) << told;
    EXPECT_TRUE(told.ends_with("000.jpg could not be saved.")) << told;

    // A program folder that is a file: no folder can be made; the caption stays for the next try.
    testing_support::WriteFile(dir / "file", "x");
    g_mainWindowState.programFolder = dir / "file";
    mode.m_screenShotRequest = 1;
    mode.m_screenShotCaption = "cap";
    mode.ProcessScreenShot();
    EXPECT_EQ(mode.m_screenShotRequest, 0);
    EXPECT_EQ(mode.m_screenShotCaption, "cap");
    EXPECT_EQ(g_screenShotCounter.next, 1);
}
