// Message boxes: what the player is told is never lost, whether or not a box can be shown.
#include "platform/dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/test_env.h"

// A screen is named but no box opens on it (no server there, as with a missing display font): the
// text still reaches standard error, readable in a UTF-8 terminal, and the log file.
TEST(MessageBox, ABoxThatCannotBeShownIsOnStandardErrorAndInTheLog) {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
    setenv("DISPLAY", ":97", 1);  // no display server answers there
    testing_support::TempDir folder;
    const std::string logFile = folder / "quarnell.log";
    ASSERT_TRUE(platform::log::OpenFile(logFile));
    platform::MessageBoxRequest box;
    box.caption = "Error";
    box.text = "\xB0\xA1\xB3\xAA data.dpf is missing.";  // two Hangul syllables in code page 949
    box.buttons = platform::BoxButtons::YesNo;
    testing::internal::CaptureStderr();
    const platform::BoxAnswer answer = platform::ShowMessageBox(box);
    const std::string errors = testing::internal::GetCapturedStderr();
    platform::log::CloseFile();
    EXPECT_EQ(answer, platform::BoxAnswer::Yes) << "the default button";
    const std::string line = "warn ui: [Error] \xEA\xB0\x80\xEB\x82\x98 data.dpf is missing.\n";
    EXPECT_NE(errors.find(line), std::string::npos) << errors;
    EXPECT_TRUE(testing_support::ReadFile(logFile).ends_with(line));
}
