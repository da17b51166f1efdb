// Zip archives on libzip; unpacking walks the target folder by descriptors so no entry leaves it.
#include "platform/zip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <memory>
#include <optional>

#include "platform/fs.h"

namespace platform::zip {
namespace {

constexpr uint32_t kZipReparsePoint = 0x400;  // the attribute a DOS-made zip gives links

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

struct Descriptor {
    int fd = -1;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(Descriptor&& other) noexcept : fd(other.fd) { other.fd = -1; }
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd, other.fd);
        return *this;
    }
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

Archive OpenArchive(std::string_view path) {
    int error = 0;
    return Archive(::zip_open(fs::Resolve(path).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
}

bool ReadEntry(zip_t* archive, zip_uint64_t index, Entry& entry) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) return false;
    entry.name = st.name;
    entry.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    entry.isDirectory = entry.name.ends_with('/') || entry.name.ends_with('\\');
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return true;
    if (system == ZIP_OPSYS_UNIX) {
        const uint32_t type = (attributes >> 16) & S_IFMT;
        entry.isLink = type != 0 && type != S_IFREG && type != S_IFDIR;
    } else {
        entry.isLink = (attributes & kZipReparsePoint) != 0;
    }
    return true;
}

// The folders and file name of an entry, or nothing when the name could leave the target folder.
std::optional<std::vector<std::string>> SafeComponents(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return std::nullopt;
    std::vector<std::string> parts;
    std::string part;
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
    if (::mkdirat(parent, name.c_str(), 0755) != 0 && errno != EEXIST) return std::nullopt;
    Descriptor fd(::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.fd < 0) return std::nullopt;
    return fd;
}

enum class Outcome { Written, Kept, Folder, Refused, Damaged };

// Copies the entry's data into a new file, stopping at its declared size; a short or long stream,
// a bad checksum or a failed write removes the file again.
Outcome CopyEntry(zip_t* archive, zip_uint64_t index, uint64_t declared, int folder,
                  const std::string& leaf) {
    std::unique_ptr<zip_file_t, EntryCloser> in(zip_fopen_index(archive, index, 0));
    if (!in) return Outcome::Refused;  // encrypted, or a method libzip lacks
    Descriptor out(
        ::openat(folder, leaf.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (out.fd < 0) return errno == EEXIST ? Outcome::Kept : Outcome::Refused;
    char buffer[16384];
    uint64_t total = 0;
    bool sound = true;
    while (sound) {
        const zip_int64_t got = zip_fread(in.get(), buffer, sizeof buffer);
        if (got <= 0) {
            sound = got == 0;
            break;
        }
        total += static_cast<uint64_t>(got);
        sound = total <= declared && ::write(out.fd, buffer, static_cast<size_t>(got)) == got;
    }
    if (sound && total == declared) return Outcome::Written;
    ::unlinkat(folder, leaf.c_str(), 0);
    return Outcome::Damaged;
}

Outcome ExtractEntry(zip_t* archive, zip_uint64_t index, const Entry& entry, int target) {
    const auto parts = SafeComponents(entry.name);
    if (!parts || entry.isLink) return Outcome::Refused;
    const size_t folders = entry.isDirectory ? parts->size() : parts->size() - 1;
    Descriptor at(::dup(target));
    for (size_t i = 0; i < folders; ++i) {
        auto next = EnterFolder(at.fd, (*parts)[i]);
        if (!next) return Outcome::Refused;
        at = std::move(*next);
    }
    if (entry.isDirectory) return Outcome::Folder;
    return CopyEntry(archive, index, entry.size, at.fd, parts->back());
}

}  // namespace

bool List(std::string_view archive, std::vector<Entry>& entries) {
    entries.clear();
    const Archive zip = OpenArchive(archive);
    if (!zip) return false;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        Entry entry;
        if (!ReadEntry(zip.get(), static_cast<zip_uint64_t>(i), entry)) return false;
        entries.push_back(std::move(entry));
    }
    return true;
}

bool Extract(std::string_view archive, std::string_view folder, ExtractReport* report, const Limits& limits) {
    ExtractReport local;
    ExtractReport& counts = report ? *report : local;
    counts = {};
    const Archive zip = OpenArchive(archive);
    if (!zip) return false;
    const Descriptor target(
        ::open(fs::Resolve(folder).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (target.fd < 0) return false;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    uint64_t total = 0;
    bool sound = true;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        Entry entry;
        const bool overLimits = static_cast<uint64_t>(i) >= limits.entries ||
                                !ReadEntry(zip.get(), index, entry) || entry.size > limits.entryBytes ||
                                entry.size > limits.totalBytes - total;
        const Outcome outcome =
            overLimits ? Outcome::Refused : ExtractEntry(zip.get(), index, entry, target.fd);
        if (outcome == Outcome::Written) {
            total += entry.size;
            ++counts.written;
        } else if (outcome == Outcome::Kept) {
            ++counts.kept;
        } else if (outcome == Outcome::Refused || outcome == Outcome::Damaged) {
            ++counts.refused;
            sound = sound && outcome != Outcome::Damaged;
        }
    }
    return sound;
}

}  // namespace platform::zip
