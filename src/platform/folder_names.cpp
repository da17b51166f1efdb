// A miss of a name as written reads its whole folder; start-up misses hundreds of script names a
// run (each tried as .lub, then .lua) in folders that never change while the client runs.
#include "platform/folder_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <ctime>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/ascii_case.h"

namespace platform::fs {
namespace {

struct Listing {
    timespec modified{};
    std::unordered_map<std::string, std::string> byLowerName;
};

// Folders by device and inode, not by name: the working folder may change, and one name may stand
// for different folders over a run.
using FolderId = std::pair<dev_t, ino_t>;

// A change stamps its folder no finer than the file system keeps time (a whole second on some), so
// a listing read within that tick of the folder's last change may miss a later change with the same
// stamp; such a listing serves its own lookup and is not kept.
constexpr time_t kStampTickSeconds = 2;
// Folders of a long-running test program come and go; the cache starts over rather than grow.
constexpr size_t kMostFolders = 256;

std::mutex g_mutex;
std::map<FolderId, Listing> g_listings;

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool ReadListing(const char* folder, Listing& listing) {
    DIR* dir = ::opendir(folder);
    if (!dir) return false;
    while (dirent* entry = ::readdir(dir))
        listing.byLowerName.emplace(LowerAscii(entry->d_name), entry->d_name);
    ::closedir(dir);
    return true;
}

std::string Find(const Listing& listing, std::string_view component) {
    const auto it = listing.byLowerName.find(LowerAscii(component));
    return it == listing.byLowerName.end() ? std::string() : it->second;
}

}  // namespace

std::string MatchInFolder(const std::string& folder, std::string_view component) {
    const char* path = folder.empty() ? "." : folder.c_str();
    struct stat st {};
    if (::stat(path, &st) != 0 || !S_ISDIR(st.st_mode)) return {};
    const FolderId id{st.st_dev, st.st_ino};
    {
        std::lock_guard lock(g_mutex);
        const auto it = g_listings.find(id);
        if (it != g_listings.end() && SameTime(it->second.modified, st.st_mtim))
            return Find(it->second, component);
    }
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    Listing listing;
    listing.modified = st.st_mtim;
    if (!ReadListing(path, listing)) return {};
    std::string found = Find(listing, component);
    std::lock_guard lock(g_mutex);
    if (st.st_mtim.tv_sec + kStampTickSeconds < now.tv_sec) {
        if (g_listings.size() >= kMostFolders) g_listings.clear();
        g_listings.insert_or_assign(id, std::move(listing));
    } else {
        g_listings.erase(id);
    }
    return found;
}

}  // namespace platform::fs
