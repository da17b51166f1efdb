// The log's file: lines appended with a time stamp, moved aside to ".1" when it reaches its limit.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::log {

class LogFile {
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Opens path for appending, creating its folder; closes the file open before.
    bool Open(const std::string& path, size_t limit);
    void Close();
    // Writes nothing when no file is open.
    void Append(std::string_view line);

private:
    // Moves the file aside when the line would take it past the limit; a line on its own larger
    // than the limit still goes into a fresh file.
    void MakeRoomFor(size_t bytes);

    int m_fd = -1;
    std::string m_path;
    size_t m_limit = 0;
};

}  // namespace platform::log
