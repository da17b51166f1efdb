// Log lines captured or silenced for the length of a test.
#include "support/log_capture.h"

#include <algorithm>

namespace testing_support {

// The categories are copied into a vector because an initializer_list's array does not outlive the
// call, while the filter is used as long as the capture lives.
LogCapture::LogCapture(std::initializer_list<platform::log::Category> categories)
    : LogCapture([list = std::vector(categories)](const LogLine& line) {
          return std::find(list.begin(), list.end(), line.category) != list.end();
      }) {}

// A line must be of the category and contain at least one fragment, so an empty list captures
// nothing. The fragments are copied to strings because the views' text may be gone when a line
// arrives.
LogCapture::LogCapture(platform::log::Category category, std::initializer_list<std::string_view> fragments)
    : LogCapture([category,
                  list = std::vector<std::string>(fragments.begin(), fragments.end())](const LogLine& line) {
          return line.category == category &&
                 std::any_of(list.begin(), list.end(), [&](const std::string& part) {
                     return line.text.find(part) != std::string::npos;
                 });
      }) {}

// The sink holds this, so the object must stay at its address until the destructor pops it. It
// answers true for a line it kept and false for one it left. The filter runs outside the lock, so
// it must stand being called from several threads at once if they log together.
LogCapture::LogCapture(std::function<bool(const LogLine&)> wanted) : m_wanted(std::move(wanted)) {
    platform::log::PushSink(
        [this](platform::log::Category category, platform::log::Level level, const std::string& text) {
            LogLine line{category, level, text};
            if (!m_wanted(line)) return false;
            std::lock_guard lock(m_mutex);
            m_lines.push_back(std::move(line));
            return true;
        });
}

// PopSink names no sink, so captures must end in the reverse order of their making.
LogCapture::~LogCapture() { platform::log::PopSink(); }

// Returns a copy made under the lock, so a test can walk it while other threads still log.
std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

// Counts lines, not occurrences: a line holding part twice counts once, and an empty part counts
// every line.
size_t LogCapture::Count(std::string_view part) const {
    std::lock_guard lock(m_mutex);
    return std::count_if(m_lines.begin(), m_lines.end(),
                         [&](const LogLine& line) { return line.text.find(part) != std::string::npos; });
}

MissingFileBoxes::MissingFileBoxes()
    : LogCapture(platform::log::Category::Ui, {"Can't find file", "Cannot find File"}) {}

// The old level is read in the initialiser list, before the body replaces it. Nested objects for
// one category must end in reverse order, or an outer level is put back too early.
LogSilenced::LogSilenced(platform::log::Category category, platform::log::Level level)
    : m_category(category), m_previous(platform::log::GetLevel(category)) {
    platform::log::SetLevel(category, level);
}

LogSilenced::~LogSilenced() { platform::log::SetLevel(m_category, m_previous); }

}  // namespace testing_support
