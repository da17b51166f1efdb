// Zip archives: listing and unpacking; unpacking walks the target folder by descriptors so no entry
// leaves it.
#include "platform/zip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "platform/fs.h"
#include "platform/zip_directory.h"

namespace platform::zip {
namespace {

// Lists a zip's entries and unpacks them below a target folder. Extract opens the archive and the
// target, checks each record against the limits and passes it to ExtractEntry, which splits the
// name into steps, goes down one folder descriptor at a time and lets CopyEntry stream the data
// into a new file. The Outcome travels back up and becomes the report's counts. Descriptors close
// themselves, so early returns leak none.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(Descriptor&& other) noexcept : fd(other.fd) { other.fd = -1; }
    Descriptor& operator=(Descriptor&& other) noexcept {
        // The swap hands the old descriptor to the moved-from object, whose destructor closes it;
        // ExtractEntry drops the parent folder this way on each step down.
        std::swap(fd, other.fd);
        return *this;
    }
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// The folders and file name of an entry, or nothing when the name could leave the target folder.
std::optional<std::vector<std::string>> SafeComponents(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return std::nullopt;
    std::vector<std::string> parts;
    std::string part;
    // The extra pass at i == size acts as a closing separator and flushes the last part: "a/./b"
    // gives "a" and "b", while "a/../b" is refused at "..".
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size() && name[i] != '/' && name[i] != '\\') {
            part += name[i];
            continue;
        }
        if (part == "..") return std::nullopt;
        // "C:" or "C:name" as the first step names a drive, however the system here reads it.
        if (parts.empty() && part.size() >= 2 && part[1] == ':') return std::nullopt;
        if (!part.empty() && part != ".") parts.push_back(part);
        part.clear();
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

// Opens (making it when missing) a folder below parent; a link there is refused.
std::optional<Descriptor> EnterFolder(int parent, const std::string& name) {
    // EEXIST is no failure yet: the openat below decides whether what stands there is a real
    // folder.
    if (::mkdirat(parent, name.c_str(), 0755) != 0 && errno != EEXIST) return std::nullopt;
    Descriptor fd(::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.fd < 0) return std::nullopt;
    return fd;
}

enum class Outcome { Written, Kept, Folder, Refused, Damaged };

// Copies the entry's data into a new file; a damaged entry or a failed write removes the file again.
Outcome CopyEntry(const Directory& archive, const Record& record, int folder, const std::string& leaf) {
    // Checked before the file is made, so an unsupported entry leaves nothing behind.
    if (!Directory::Supported(record)) return Outcome::Refused;
    Descriptor out(
        ::openat(folder, leaf.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    // O_EXCL makes the open fail with EEXIST when the name is taken, which is how existing files
    // stay untouched.
    if (out.fd < 0) return errno == EEXIST ? Outcome::Kept : Outcome::Refused;
    const auto write = [&](std::span<const uint8_t> piece) {
        // A short write counts as failed; Unpack then returns false and the entry ends as Damaged.
        return ::write(out.fd, piece.data(), piece.size()) == static_cast<ssize_t>(piece.size());
    };
    if (archive.Unpack(record, write)) return Outcome::Written;
    ::unlinkat(folder, leaf.c_str(), 0);
    return Outcome::Damaged;
}

Outcome ExtractEntry(const Directory& archive, const Record& record, int target) {
    const Entry& entry = record.entry;
    const auto parts = SafeComponents(entry.name);
    if (!parts || entry.isLink) return Outcome::Refused;
    // The last step of a file is its leaf, not a folder: "a/b/c.txt" and "a/b/" both enter two
    // folders.
    const size_t folders = entry.isDirectory ? parts->size() : parts->size() - 1;
    // A duplicate, because at closes what it holds while target must stay open for the next
    // entries.
    Descriptor at(::dup(target));
    for (size_t i = 0; i < folders; ++i) {
        auto next = EnterFolder(at.fd, (*parts)[i]);
        if (!next) return Outcome::Refused;
        at = std::move(*next);
    }
    if (entry.isDirectory) return Outcome::Folder;
    return CopyEntry(archive, record, at.fd, parts->back());
}

}  // namespace

bool List(std::string_view archive, std::vector<Entry>& entries) {
    // Emptied before the open, so a failed call leaves no older entries in the list.
    entries.clear();
    Directory zip;
    if (!zip.Open(archive)) return false;
    for (const Record& record : zip.Records()) entries.push_back(record.entry);
    return true;
}

bool Extract(std::string_view archive, std::string_view folder, ExtractReport* report, const Limits& limits) {
    ExtractReport local;
    ExtractReport& counts = report ? *report : local;
    counts = {};
    Directory zip;
    if (!zip.Open(archive)) return false;
    const Descriptor target(
        ::open(fs::Resolve(folder).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (target.fd < 0) return false;
    uint64_t total = 0;
    uint32_t index = 0;
    bool sound = true;
    for (const Record& record : zip.Records()) {
        const uint64_t size = record.entry.size;
        // The count comes first so that it advances for refused entries too. total never passes
        // totalBytes, so the subtraction cannot wrap: with 200 of 256 MiB written, a 57 MiB entry
        // is refused but a later one of 56 MiB still fits.
        const bool overLimits =
            index++ >= limits.entries || size > limits.entryBytes || size > limits.totalBytes - total;
        const Outcome outcome = overLimits ? Outcome::Refused : ExtractEntry(zip, record, target.fd);
        if (outcome == Outcome::Written) {
            total += size;
            ++counts.written;
        } else if (outcome == Outcome::Kept) {
            ++counts.kept;
        } else if (outcome == Outcome::Refused || outcome == Outcome::Damaged) {
            ++counts.refused;
            // One damaged entry makes the final answer false, yet the loop goes on with the
            // others.
            sound = sound && outcome != Outcome::Damaged;
        }
    }
    return sound;
}

}  // namespace platform::zip
