// The log's file on POSIX: appended to without buffering, so a crash loses no line.
#include "platform/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

namespace platform::log {
namespace {

// Appends time-stamped lines to a file descriptor that is -1 while no file is open. Append stamps
// the line first, so that MakeRoomFor can judge its full length and start a fresh file if needed,
// and then writes it. Nothing here locks, so callers must keep calls on one LogFile from
// overlapping.
int OpenForAppend(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

// "2024-05-01 13:02:03.045 ", local time.
std::string TimeStamp() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    char text[40];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + length, sizeof text - length, ".%03ld ", now.tv_nsec / 1000000);
    return text;
}

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A write may take only part of the bytes, hence the loop; on an error the rest of the
        // line is dropped.
        if (written <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

}  // namespace

LogFile::~LogFile() { Close(); }

bool LogFile::Open(const std::string& path, size_t limit) {
    Close();
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    m_fd = OpenForAppend(path);
    if (m_fd < 0) return false;
    m_path = path;
    m_limit = limit;
    return true;
}

void LogFile::Close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

void LogFile::Append(std::string_view line) {
    if (m_fd < 0) return;
    const std::string stamped = TimeStamp() + std::string(line);
    MakeRoomFor(stamped.size());
    // Checked again because MakeRoomFor leaves -1 when the fresh file cannot be opened.
    if (m_fd >= 0) WriteAll(m_fd, stamped);
}

void LogFile::MakeRoomFor(size_t bytes) {
    // The file's own size, not a count of ours: other clients may append to the same file.
    struct stat info {};
    // With a limit of 100 and 90 bytes in the file, 10 more stay and 11 move it aside.
    if (::fstat(m_fd, &info) != 0 || info.st_size == 0 || size_t(info.st_size) + bytes <= m_limit) return;
    ::close(m_fd);
    std::rename(m_path.c_str(), (m_path + ".1").c_str());
    m_fd = OpenForAppend(m_path);
}

}  // namespace platform::log
