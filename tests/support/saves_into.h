// A counter of a file's saves, for the tests that keep the saves of quitting to one.
#pragma once
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

// Counts the saves of a file in a folder from now on: each writes a new file named after it with a
// suffix of its own (then renamed over it), and the lock beside it is named after it too.
class SavesInto {
public:
    explicit SavesInto(const std::filesystem::path& folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        std::filesystem::create_directories(folder);
        inotify_add_watch(m_fd, folder.c_str(), IN_CREATE);
    }
    ~SavesInto() { close(m_fd); }
    SavesInto(const SavesInto&) = delete;
    SavesInto& operator=(const SavesInto&) = delete;

    int Count(const std::string& name) const {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(m_fd, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                const std::string created = event->len ? event->name : "";
                if (created.starts_with(name + ".") && created != name + ".lock") ++count;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        return count;
    }

private:
    int m_fd;
};

}  // namespace testing_support
