// Exclusive creation of numbered log files.
#include "ui/numbered_log_file.h"

#include <cstdint>
#include <cstdio>

#include "platform/file_io.h"
#include "platform/fs.h"

std::string WriteNumberedLogFile(const std::string& stem, const std::string& text) {
    platform::File file;
    std::string path = stem + ".txt";
    for (int counter = 1; !file.Open(path, platform::FileMode::CreateNew); ++counter) {
        // Only a taken name is worth stepping over; any other failure repeats for every name.
        if (!platform::fs::Exists(path) && !platform::fs::IsLink(path)) return {};
        char number[16];
        std::snprintf(number, sizeof number, "%03d", counter);
        path = stem + number + ".txt";
    }
    if (!file.Write(text.data(), static_cast<uint32_t>(text.size()))) {
        file.Close();
        platform::fs::RemoveFile(path);
        return {};
    }
    return path;
}
