// The log: levels and categories, sinks, standard error, the file and its rotation, UTF-8 output.
#include "platform/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "support/test_env.h"

namespace {

using platform::log::Category;
using platform::log::Level;
using testing_support::LogCapture;
using testing_support::LogSilenced;

// Splits at newlines, so the newline that ends the last log line adds no empty entry: "a\nb\n"
// gives two lines and an empty file none. The tests rely on this when they compare line counts.
std::vector<std::string> FileLines(const std::string& path) {
    std::istringstream in(testing_support::ReadFile(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Restores an environment variable, or its absence, when the test ends.
class SavedEnv {
public:
    // Must be built before the test changes the variable. The value is copied because a later
    // setenv may replace the storage getenv points into; the name is kept as a bare pointer, so it
    // has to outlive this object, as a string literal does.
    explicit SavedEnv(const char* name) : m_name(name) {
        if (const char* value = std::getenv(name)) m_value = value;
        m_was = std::getenv(name) != nullptr;
    }
    // The last argument 1 makes setenv overwrite; with 0 the value the test had set would stay.
    ~SavedEnv() { m_was ? setenv(m_name, m_value.c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::string m_value;
    // Tells a variable that was set to nothing from one that was not set: m_value is empty for
    // both, but the first is set back and the second removed.
    bool m_was = false;
};

}  // namespace

TEST(Log, ACategoryDropsTheLinesBelowItsLevelAndLeavesTheOthersAlone) {
    const LogSilenced resourceAtWarn(Category::Resource, Level::Warn);
    const LogSilenced soundOff(Category::Sound);
    const LogCapture all({Category::Resource, Category::Sound, Category::Script});
    // Levels are the outer loop, so the expected lines come level by level, with resource before
    // script in each: Debug yields none, Info the script line alone.
    for (Level level : {Level::Debug, Level::Info, Level::Warn, Level::Error}) {
        platform::log::Printf(Category::Resource, level, "resource %s", platform::log::LevelName(level));
        platform::log::Printf(Category::Sound, level, "sound %s", platform::log::LevelName(level));
        platform::log::Printf(Category::Script, level, "script %s", platform::log::LevelName(level));
    }
    // Each entry joins the recorded category and level to the text, which names both again, so a
    // line filed under the wrong category or level does not match.
    std::vector<std::string> seen;
    for (const testing_support::LogLine& line : all.Lines())
        seen.push_back(std::string(platform::log::CategoryName(line.category)) + " " +
                       platform::log::LevelName(line.level) + " " + line.text);
    // Resource from Warn up, nothing of Sound, Script from Info up as every category starts.
    const std::vector<std::string> expected = {"script info script info", "resource warn resource warn",
                                               "script warn script warn", "resource error resource error",
                                               "script error script error"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(platform::log::GetLevel(Category::Resource), Level::Warn);
    EXPECT_EQ(platform::log::GetLevel(Category::Sound), Level::Off);
}

TEST(Log, ALineNoSinkTakesReachesTheOlderSinksThenStandardErrorAsLevelCategoryText) {
    testing::internal::CaptureStderr();
    {
        const LogCapture ui({Category::Ui});
        {
            const LogCapture network({Category::Network});
            // The newer sink does not take Ui, so this line passes it and reaches the older one.
            // The Sound line below finds no sink at all and is the one left for standard error,
            // where it carries no time stamp.
            platform::log::Write(Category::Ui, Level::Error, "[Error] for the older sink");
            platform::log::Write(Category::Network, Level::Info, "for the newer sink");
            platform::log::Write(Category::Sound, Level::Warn, "for nobody");
            EXPECT_EQ(network.Count("for"), 1u);
        }
        EXPECT_EQ(ui.Count("for"), 1u);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warn sound: for nobody\n");
}

TEST(Log, CodePageTextIsWrittenAsUtf8) {
    testing_support::TempDir folder;
    const std::string path = folder / "quarnell.log";
    ASSERT_TRUE(platform::log::OpenFile(path));
    {
        const LogCapture capture({Category::Ui});
        // Two bytes for each syllable become three in UTF-8: B0 A1 turns into EA B0 80, and B3 AA
        // into EB 82 98.
        platform::log::Write(Category::Ui, Level::Error, "\xB0\xA1\xB3\xAA ok");  // two Hangul syllables
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].text, "\xEA\xB0\x80\xEB\x82\x98 ok");
    }
    platform::log::CloseFile();
    const std::vector<std::string> lines = FileLines(path);
    ASSERT_EQ(lines.size(), 1u);
    // Compares the end of the line, since the time stamp in front differs from run to run.
    EXPECT_TRUE(lines[0].ends_with(" error ui: \xEA\xB0\x80\xEB\x82\x98 ok")) << lines[0];
}

TEST(Log, TheFileHoldsStampedLinesAndKeepsOnePreviousFileAtItsSizeLimit) {
    testing_support::TempDir folder;
    const std::string path = folder / "state/quarnell/quarnell.log";  // folders made on the way
    const LogCapture quiet({Category::App});
    constexpr size_t kLimit = 300;
    ASSERT_TRUE(platform::log::OpenFile(path, kLimit));
    const std::regex stamped(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} info app: line \d+)");
    // Each line is about 40 bytes: the file moves aside about every seven lines.
    std::vector<std::string> written;
    for (int i = 0; i < 20; ++i) {
        platform::log::Printf(Category::App, Level::Info, "line %d", i);
        written.push_back("line " + std::to_string(i));
        // Checked after each line, so the file has to move aside before a write that would pass
        // the limit, not after it.
        EXPECT_LE(std::filesystem::file_size(path), kLimit) << i;
    }
    platform::log::CloseFile();
    const std::vector<std::string> previous = FileLines(path + ".1"), current = FileLines(path);
    ASSERT_FALSE(previous.empty());
    ASSERT_FALSE(current.empty());
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
    EXPECT_LE(std::filesystem::file_size(path + ".1"), kLimit);
    // The two files hold the newest lines in order, each whole and stamped; the oldest are gone.
    std::vector<std::string> kept = previous;
    kept.insert(kept.end(), current.begin(), current.end());
    // Shows that the oldest lines were dropped, and keeps the unsigned subtraction below from
    // wrapping.
    ASSERT_LT(kept.size(), written.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_TRUE(std::regex_match(kept[i], stamped)) << kept[i];
        EXPECT_TRUE(kept[i].ends_with(written[written.size() - kept.size() + i])) << kept[i];
    }
    // Another start appends to what is there.
    ASSERT_TRUE(platform::log::OpenFile(path, kLimit));
    platform::log::Write(Category::App, Level::Info, "again");
    platform::log::CloseFile();
    // Holds while the new line still fits: six lines of 42 bytes and this one of 40 make 292,
    // below the limit of 300. A different limit or loop count could move the file aside here and
    // change the count.
    EXPECT_EQ(FileLines(path).size(), current.size() + 1);
}

TEST(Log, AFileThatCannotBeOpenedIsReportedAndTheLinesStillFlow) {
    testing_support::TempDir folder;
    // A plain file stands where the log's folder would have to be, so opening fails whatever
    // rights the test runs with.
    testing_support::WriteFile(folder / "plain", "a file, not a folder");
    // Set up before OpenFile so that the report of the failure is captured too.
    const LogCapture capture({Category::File, Category::App});
    EXPECT_FALSE(platform::log::OpenFile(folder / "plain/quarnell.log"));
    platform::log::Write(Category::App, Level::Info, "still here");
    EXPECT_EQ(capture.Count("cannot be opened"), 1u);
    EXPECT_EQ(capture.Count("still here"), 1u);
}

TEST(Log, TheDefaultFileIsInTheStateFolder) {
    const SavedEnv state("XDG_STATE_HOME"), home("HOME");
    // A fixed home makes the fallback path predictable; an empty XDG_STATE_HOME has to fall back
    // to it just as an unset one does.
    setenv("HOME", "/home/someone", 1);
    const struct {
        const char* state;
        const char* path;
    } cases[] = {
        {"/tmp/state", "/tmp/state/quarnell/quarnell.log"},
        {"", "/home/someone/.local/state/quarnell/quarnell.log"},
        {nullptr, "/home/someone/.local/state/quarnell/quarnell.log"},
    };
    for (const auto& c : cases) {
        c.state ? setenv("XDG_STATE_HOME", c.state, 1) : unsetenv("XDG_STATE_HOME");
        EXPECT_EQ(platform::log::DefaultFilePath(), c.path) << (c.state ? c.state : "unset");
    }
}

// The loading thread reports resource faults while the main thread writes: no line is lost or torn.
TEST(Log, LinesFromSeveralThreadsStayWhole) {
    testing_support::TempDir folder;
    const LogCapture capture({Category::Resource});
    ASSERT_TRUE(platform::log::OpenFile(folder / "quarnell.log"));
    std::vector<std::thread> threads;
    // The thread number is captured by value, because the loop goes on changing t while the
    // threads run.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                platform::log::Printf(Category::Resource, Level::Warn, "thread %d line %d", t, i);
        });
    // All writers must be finished before the file is closed and the captured lines are counted.
    for (std::thread& thread : threads) thread.join();
    platform::log::CloseFile();
    EXPECT_EQ(capture.Lines().size(), 200u);
    const std::vector<std::string> lines = FileLines(folder / "quarnell.log");
    ASSERT_EQ(lines.size(), 200u);
    const std::regex whole(R"(.* warn resource: thread \d line \d+)");
    // The whole line must match, so two lines run together or one cut short fail. The order
    // between threads is left open.
    for (const std::string& line : lines) EXPECT_TRUE(std::regex_match(line, whole)) << line;
}
