// Once per file and session: a save that failed, in the log.
#include "platform/unsaved_files.h"

#include <filesystem>
#include <mutex>
#include <set>

#include "platform/fs.h"
#include "platform/log.h"

namespace platform {
namespace {

std::mutex g_mutex;
std::set<std::string> g_reported;

}  // namespace

bool ReportUnsavedFile(std::string_view name, const std::string& reason) {
    // Whole, so the player finds the file whatever folder the client ran in.
    std::error_code error;
    const std::filesystem::path resolved = fs::Resolve(name);
    const std::filesystem::path whole = std::filesystem::absolute(resolved, error);
    const std::string path = (error ? resolved : whole).lexically_normal().string();
    {
        std::lock_guard lock(g_mutex);
        if (!g_reported.insert(path).second) return false;
    }
    log::Printf(log::Category::File, log::Level::Error, "Settings cannot be saved to %s: %s", path.c_str(),
                reason.c_str());
    return true;
}

void ForgetUnsavedFiles() {
    std::lock_guard lock(g_mutex);
    g_reported.clear();
}

}  // namespace platform
