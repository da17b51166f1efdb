// Log lines held back from standard error during a test: captured to be checked, or dropped.
#pragma once
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace testing_support {

struct LogLine {
    platform::log::Category category;
    platform::log::Level level;
    std::string text;  // UTF-8
};

// While alive, takes the lines it wants (by default every line of the given categories) from any
// thread; the others go on where they went before.
class LogCapture {
public:
    explicit LogCapture(std::initializer_list<platform::log::Category> categories);
    // The lines of the category whose text holds any of the fragments.
    LogCapture(platform::log::Category category, std::initializer_list<std::string_view> fragments);
    explicit LogCapture(std::function<bool(const LogLine&)> wanted);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // The lines taken whose text holds part.
    size_t Count(std::string_view part) const;

private:
    std::function<bool(const LogLine&)> m_wanted;
    mutable std::mutex m_mutex;
    std::vector<LogLine> m_lines;
};

// While alive, takes the boxes that name a file the test's folder lacks: the windows, models and
// maps under test ask for pictures that no fixture holds.
class MissingFileBoxes : public LogCapture {
public:
    MissingFileBoxes();
};

// While alive, the category drops its lines below level: by default, all of them.
class LogSilenced {
public:
    explicit LogSilenced(platform::log::Category category,
                         platform::log::Level level = platform::log::Level::Off);
    ~LogSilenced();
    LogSilenced(const LogSilenced&) = delete;
    LogSilenced& operator=(const LogSilenced&) = delete;

private:
    platform::log::Category m_category;
    platform::log::Level m_previous;
};

}  // namespace testing_support
