// POSIX files and folders with the client's case-insensitive, backslash-separated names.
#include "platform/fs.h"

#include "platform/ascii_case.h"
#include "platform/file_io.h"
#include "platform/folder_names.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform::fs {
namespace {

// Follows symbolic links, so a link whose target is gone counts as missing; ResolvePath can then
// still find such a link by its listed name.
bool PathExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Takes back the component before each "..", by the text alone: the client's names pass through
// folders that need not exist on disk (a data folder that lives only in the archives).
std::string FoldParentSteps(const std::string& path) {
    // A name without a parent step comes back untouched, doubled slashes and single dots included.
    // The last test also lets through a name like "a/..b", which does no harm: the loop treats
    // only a component that is exactly ".." as a step up.
    if (path != ".." && !path.starts_with("../") && path.find("/..") == std::string::npos) return path;
    const bool absolute = path.starts_with('/');
    const bool trailing = path.ends_with('/');
    std::vector<std::string> kept;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        std::string component = path.substr(pos, next - pos);
        pos = next + 1;
        if (component.empty() || component == ".") continue;
        if (component != "..") {
            kept.push_back(std::move(component));
        } else if (!kept.empty() && kept.back() != "..") {
            // "data/missing/../b" keeps data and missing, drops missing here and ends as "data/b".
            // A kept ".." is never taken back, so "../../a" stays two steps up. In an absolute
            // path a step above the root is dropped: "/../a" becomes "/a".
            kept.pop_back();
        } else if (!absolute) {
            kept.push_back(std::move(component));  // above the start: kept, as a relative name needs it
        }
    }
    std::string out = absolute ? "/" : "";
    for (size_t i = 0; i < kept.size(); ++i) out += (i ? "/" : "") + kept[i];
    // "a/.." folds to nothing, and the system refuses an empty path, so the current folder is
    // named instead.
    if (out.empty()) return ".";
    if (trailing && !out.ends_with('/')) out += '/';
    return out;
}

}  // namespace

std::string AsWritten(std::string_view name) {
    std::string path(name);
    for (char& c : path)
        if (c == '\\') c = '/';
    return FoldParentSteps(path);
}

namespace {

// Resolve's work; found tells whether what it answers is there, so a caller asking only that need
// not look again.
std::string ResolvePath(std::string_view name, bool& found) {
    const std::string path = AsWritten(name);
    // The spelling as given wins when it is on disk, even if another entry differs from it only in
    // case; it also spares the walk below.
    found = !path.empty() && PathExists(path);
    if (path.empty() || found) return path;

    // Rebuild component by component, fixing the case of each one that is missing as written.
    std::string out;
    size_t pos = 0;
    if (path[0] == '/') {
        out = "/";
        pos = 1;
    }
    bool lost = false;  // once a component is missing, the rest is kept as written
    // The bound includes path.size() so that the empty component after a trailing slash still
    // takes a turn and ends the loop; the slash itself was added by the turn before.
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        const std::string_view component = std::string_view(path).substr(pos, next - pos);
        const size_t folderEnd = out.size();
        out += component;
        // With "Data/New/x.txt" and only "data" on disk, "Data" is missing and is replaced by
        // "data"; "New" has no match, so the answer is "data/New/x.txt" with found false. A path
        // about to be created thus still lands in the existing folder.
        if (!lost && !component.empty() && component != "." && component != ".." && !PathExists(out)) {
            const std::string match = MatchInFolder(folderEnd ? out.substr(0, folderEnd) : ".", component);
            // Cuts the component off again but keeps the folder before it with its slash, so the
            // listed spelling takes its place.
            out.resize(folderEnd);
            out += match.empty() ? component : std::string_view(match);
            lost = match.empty();
        }
        if (next < path.size()) out += '/';
        pos = next + 1;
    }
    found = !lost && PathExists(out);  // a dangling link is listed but not there
    return out;
}

}  // namespace

std::string Resolve(std::string_view name) {
    bool found = false;
    return ResolvePath(name, found);
}

// Follows links: a dangling one answers false here while IsLink answers true.
bool Exists(std::string_view name) {
    bool found = false;
    ResolvePath(name, found);
    return found;
}

bool IsDirectory(std::string_view name) {
    struct stat st {};
    return ::stat(Resolve(name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Needs lstat, as stat would report on the target instead of the link.
bool IsLink(std::string_view name) {
    struct stat st {};
    return ::lstat(Resolve(name).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Makes one level only: the parent must be there already, and a folder that exists is a failure
// (EEXIST). The mode is cut down by the umask, and error is left alone on success.
bool MakeDirectory(std::string_view name, std::string* error) {
    if (::mkdir(Resolve(name).c_str(), 0755) == 0) return true;
    if (error) *error = ErrorText(errno);
    return false;
}
// Succeeds for an empty folder only, as rmdir does.
bool RemoveDirectory(std::string_view name) { return ::rmdir(Resolve(name).c_str()) == 0; }
// Given a link, removes the link and leaves its target.
bool RemoveFile(std::string_view name) { return ::unlink(Resolve(name).c_str()) == 0; }

// The target is resolved too, so renaming onto "SAVE.DAT" replaces an existing "save.dat" rather
// than adding a second file beside it.
bool Rename(std::string_view from, std::string_view to) {
    return std::rename(Resolve(from).c_str(), Resolve(to).c_str()) == 0;
}

// Adds the owner's write bit and keeps the other permission bits; stat and chmod both follow a
// link, so the target's mode is what changes.
bool MakeWritable(std::string_view name) {
    const std::string path = Resolve(name);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    return ::chmod(path.c_str(), st.st_mode | S_IWUSR) == 0;
}

// Looks at the mode bit, not at whether this process could write; a missing file answers false.
bool IsReadOnly(std::string_view name) {
    struct stat st {};
    return ::stat(Resolve(name).c_str(), &st) == 0 && !(st.st_mode & S_IWUSR);
}

// Walks both strings once and remembers the latest '*' for a retry. "*.lua" against "a.b.lua"
// first tries the dot after "a", fails at "b", lets the star take one more character and matches
// at the second dot. A '?' takes exactly one byte, so a multi-byte UTF-8 character needs several.
bool WildcardMatch(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // Going back to the latest star is enough: what stood before it has matched already,
            // and this star can take up whatever an earlier one would.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Reached once the name is used up, so the rule holds for any pattern with just ".*" left:
    // "readme.*" matches "readme" as well.
    if (p + 2 == pattern.size() && pattern.substr(p) == ".*")
        return true;  // "*.*" also matches names without a dot
    return p == pattern.size();
}

// A folder that cannot be opened gives the same empty list as one with no matches.
std::vector<DirEntry> List(std::string_view folder, std::string_view pattern) {
    std::vector<DirEntry> out;
    const std::string path = Resolve(folder);
    DIR* dir = ::opendir(path.empty() ? "." : path.c_str());
    if (!dir) return out;
    while (dirent* entry = ::readdir(dir)) {
        if (!WildcardMatch(pattern, entry->d_name)) continue;
        std::string full = (path.empty() ? std::string(".") : path) + "/" + entry->d_name;
        struct stat st {};
        // Two calls, because stat sees through a link and lstat does not: a link to a folder sets
        // both flags, a dangling link only isLink.
        const bool isDir = ::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        const bool isLink = ::lstat(full.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
        out.push_back({entry->d_name, isDir, isLink});
    }
    ::closedir(dir);
    return out;
}

// Empty when the system cannot tell, for instance after the working folder was removed.
std::string CurrentDirectory() {
    char buf[PATH_MAX];
    return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

std::string ProgramDirectory() {
    char buf[PATH_MAX];
    // readlink writes no terminating zero, so the string below is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return CurrentDirectory();
    std::string path(buf, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

// Only builds the path and creates nothing. Without HOME the folder is relative to the working
// folder.
std::string UserFolder(const char* xdgVariable, const char* homeFallback) {
    const char* xdg = std::getenv(xdgVariable);
    if (xdg && *xdg) return std::string(xdg) + "/quarnell";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/" + homeFallback + "/quarnell";
}

}  // namespace platform::fs
