// Once per file and session: a save that failed, in the log.
#include "platform/unsaved_files.h"

#include <filesystem>
#include <mutex>
#include <set>

#include "platform/file_io.h"
#include "platform/fs.h"
#include "platform/log.h"

namespace platform {
namespace {

// Logs settings files that fail to save and copies damaged ones aside before defaults replace
// them. Two sets remember the paths already handled, keyed by WholePath, until ForgetUnsavedFiles
// empties both. g_mutex guards the sets alone, so file work and logging run without it.
std::mutex g_mutex;
std::set<std::string> g_reported, g_keptAside;

// Whole, so the player finds the file whatever folder the client ran in.
std::string WholePath(std::string_view name) {
    std::error_code error;
    const std::filesystem::path resolved = fs::Resolve(name);
    const std::filesystem::path whole = std::filesystem::absolute(resolved, error);
    // Normalising works on the text alone: /data/x/../user.cfg and /data/user.cfg become one key.
    return (error ? resolved : whole).lexically_normal().string();
}

}  // namespace

bool ReportUnsavedFile(std::string_view name, const std::string& reason) {
    const std::string path = WholePath(name);
    {
        std::lock_guard lock(g_mutex);
        // The insert both tests and records under one lock, so of two threads reporting the same
        // path only one logs it.
        if (!g_reported.insert(path).second) return false;
    }
    log::Printf(log::Category::File, log::Level::Error, "Settings cannot be saved to %s: %s", path.c_str(),
                reason.c_str());
    return true;
}

void ReportSetAsideFile(std::string_view name, std::string_view aside) {
    log::Printf(log::Category::File, log::Level::Warn, "Damaged settings in %s kept aside as %s",
                WholePath(name).c_str(), WholePath(aside).c_str());
}

bool KeepDamagedFileAside(std::string_view name) {
    const std::string path = WholePath(name);
    {
        std::lock_guard lock(g_mutex);
        // Only a lookup: the path is recorded after the copy succeeds, so a failed attempt can be
        // repeated.
        if (g_keptAside.contains(path)) return false;
    }
    File damaged, aside;
    if (!damaged.Open(path, FileMode::Read) || damaged.Size() == 0) return false;  // nothing to lose
    std::string bytes(damaged.Size(), '\0');
    uint32_t done = 0;
    // A short read counts as a failure, so no partial copy is made.
    if (!damaged.Read(bytes.data(), static_cast<uint32_t>(bytes.size()), &done) || done != bytes.size())
        return false;
    const std::string asideName = path + ".bad";
    if (!aside.Open(asideName, FileMode::Replace) || !aside.Write(bytes.data(), done) || !aside.Commit())
        return false;
    {
        std::lock_guard lock(g_mutex);
        g_keptAside.insert(path);
    }
    ReportSetAsideFile(path, asideName);
    return true;
}

void ForgetUnsavedFiles() {
    std::lock_guard lock(g_mutex);
    g_reported.clear();
    g_keptAside.clear();
}

}  // namespace platform
