// POSIX files, mappings and views for the client's file layer.
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>

#include "platform/fs.h"

namespace platform {
namespace {

std::atomic<size_t> g_viewLimit{0};

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// A file cannot be made in a folder that is not there: why the folder is not there is what the
// player can mend, told by the nearest folder above it that is (a read-only game folder answers
// "Permission denied" where the missing folder alone would say "No such file or directory").
int WhyFolderIsMissing(const std::string& path) {
    for (std::string folder = FolderOf(path);; folder = FolderOf(folder)) {
        struct stat st {};
        if (::stat(folder.c_str(), &st) == 0) {
            // The effective ids and abilities, which decide whether a folder can be made there.
            if (S_ISDIR(st.st_mode) && ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
                return errno;
            return ENOENT;
        }
        if (folder == "." || folder == "/") return ENOENT;
    }
}

}  // namespace

std::string ErrorText(int error) {
    char buffer[256];
    return strerror_r(error, buffer, sizeof buffer);  // the GNU form: answers the text
}

// Named as mkostemp names its files, but made here: mkostemp's are 0600, and the file a temporary
// one replaces keeps its mode, while a new one gets 0666 less the umask as any other file.
std::string MakeTemporaryBeside(const std::string& path, std::string* error) {
    static constexpr char kNameChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    struct stat replaced {};
    const bool replaces = ::stat(path.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode);
    int failure = EEXIST;
    for (int attempt = 0; attempt < 100 && failure == EEXIST; ++attempt) {
        std::string temp = path + '.';
        for (int i = 0; i < 6; ++i) temp += kNameChars[random() % (sizeof kNameChars - 1)];
        const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            failure = errno;
            continue;
        }
        if (replaces) ::fchmod(fd, replaced.st_mode & 07777);
        ::close(fd);
        return temp;
    }
    if (error) *error = ErrorText(failure == ENOENT ? WhyFolderIsMissing(path) : failure);
    return {};
}

void RemoveTemporariesBeside(std::string_view folder, std::string_view pattern) {
    const std::string folderName(folder);
    for (const fs::DirEntry& entry : fs::List(folderName, std::string(pattern) + ".??????")) {
        const std::string_view tail = std::string_view(entry.name).substr(entry.name.size() - 6);
        const bool random = std::all_of(tail.begin(), tail.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) != 0;
        });
        if (random && !entry.isDirectory) fs::RemoveFile(folderName + '\\' + entry.name);
    }
}

bool FinishReplacement(const std::string& temp, const std::string& path, std::string* error) {
    int failure = 0;
    const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) failure = errno;
    if (fd >= 0) ::close(fd);
    if (failure == 0 && std::rename(temp.c_str(), path.c_str()) != 0) failure = errno;
    if (failure != 0) {
        ::unlink(temp.c_str());
        if (error) *error = ErrorText(failure);
        return false;
    }
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

File::~File() { Close(); }

bool File::Open(std::string_view name, FileMode mode) {
    Close();
    m_openError.clear();
    if (mode == FileMode::Replace) {
        const std::string path = fs::Resolve(name);
        m_tempPath = MakeTemporaryBeside(path, &m_openError);
        if (m_tempPath.empty()) return false;
        m_path = path;
        m_writeError = 0;
        m_fd = ::open(m_tempPath.c_str(), O_RDWR | O_CLOEXEC);
        if (m_fd < 0) {
            m_openError = ErrorText(errno);
            Discard();
            return false;
        }
        return true;
    }
    const int flags = mode == FileMode::Read        ? O_RDONLY
                      : mode == FileMode::Append    ? (O_WRONLY | O_CREAT | O_APPEND)
                      : mode == FileMode::CreateNew ? (O_WRONLY | O_CREAT | O_EXCL)
                                                    : (O_RDWR | O_CREAT | O_TRUNC);
    // A file that is there as written opens without the stat that Resolve makes first: a log
    // appended line by line opens it for every line.
    if (mode != FileMode::CreateNew)
        m_fd = ::open(fs::AsWritten(name).c_str(), (flags & ~O_CREAT) | O_CLOEXEC);
    if (m_fd < 0) m_fd = ::open(fs::Resolve(name).c_str(), flags | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        m_openError = ErrorText(errno);
        return false;
    }
    if (mode != FileMode::Read) return true;  // opening a folder for writing fails by itself
    struct stat st {};
    if (::fstat(m_fd, &st) != 0 || S_ISDIR(st.st_mode)) {  // a folder is no file to read
        m_openError = ErrorText(S_ISDIR(st.st_mode) ? EISDIR : errno);
        Close();
        return false;
    }
    return true;
}

void File::Close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    Discard();
}

void File::Discard() {
    if (!m_tempPath.empty()) ::unlink(m_tempPath.c_str());
    m_tempPath.clear();
    m_path.clear();
}

bool File::Commit() {
    m_commitError.clear();
    if (m_tempPath.empty() || m_fd < 0) {
        m_commitError = ErrorText(EBADF);
        return false;
    }
    if (m_writeError != 0) {
        m_commitError = ErrorText(m_writeError);
        Close();
        return false;
    }
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    if (!closed) {
        m_commitError = ErrorText(errno);
        Discard();
        return false;
    }
    const bool done = FinishReplacement(m_tempPath, m_path, &m_commitError);
    m_tempPath.clear();  // renamed, or already removed
    m_path.clear();
    return done;
}

uint64_t File::Size() const {
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0) return 0;
    return static_cast<uint64_t>(st.st_size);
}

bool File::Read(void* buffer, uint32_t count, uint32_t* done) {
    size_t total = 0;
    bool failed = m_fd < 0;
    while (!failed && total < count) {
        const ssize_t n = ::read(m_fd, static_cast<char*>(buffer) + total, count - total);
        failed = n < 0;
        if (n <= 0) break;  // the end of the file is no error: the read is just short
        total += static_cast<size_t>(n);
    }
    if (done) *done = static_cast<uint32_t>(total);
    return !failed;
}

size_t File::ReadAt(uint64_t offset, void* buffer, size_t count) const {
    size_t total = 0;
    while (m_fd >= 0 && total < count) {
        const ssize_t n = ::pread(m_fd, static_cast<char*>(buffer) + total, count - total,
                                  static_cast<off_t>(offset + total));
        if (n <= 0) break;
        total += static_cast<size_t>(n);
    }
    return total;
}

bool File::Write(const void* buffer, uint32_t count) {
    size_t total = 0;
    while (m_fd >= 0 && total < count) {
        const ssize_t n = ::write(m_fd, static_cast<const char*>(buffer) + total, count - total);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            m_writeError = n < 0 ? errno : ENOSPC;
            return false;
        }
        total += static_cast<size_t>(n);
    }
    return m_fd >= 0;
}

bool File::Sync() { return m_fd >= 0 && ::fsync(m_fd) == 0; }

bool File::Seek(int64_t distance, SeekOrigin origin) {
    const int whence = origin == SeekOrigin::Begin     ? SEEK_SET
                       : origin == SeekOrigin::Current ? SEEK_CUR
                                                       : SEEK_END;
    return m_fd >= 0 && ::lseek(m_fd, static_cast<off_t>(distance), whence) >= 0;
}

uint32_t AllocationGranularity() {
    static const uint32_t granularity = static_cast<uint32_t>(::sysconf(_SC_PAGESIZE));
    return granularity;
}

MappedView::MappedView(MappedView&& other) noexcept
    : m_base(std::exchange(other.m_base, nullptr)), m_length(std::exchange(other.m_length, 0)) {}

MappedView& MappedView::operator=(MappedView&& other) noexcept {
    if (this != &other) {
        Unmap();
        m_base = std::exchange(other.m_base, nullptr);
        m_length = std::exchange(other.m_length, 0);
    }
    return *this;
}

void MappedView::Unmap() {
    if (m_base) ::munmap(m_base, m_length);
    m_base = nullptr;
    m_length = 0;
}

bool FileMapping::Create(const File& file) {
    m_fd = file.IsOpen() && file.Size() > 0 ? file.m_fd : -1;
    return m_fd >= 0;
}

MappedView FileMapping::Map(uint64_t offset, size_t length) const {
    const size_t limit = g_viewLimit.load();
    if (m_fd < 0 || length == 0 || (limit != 0 && length > limit)) return {};
    void* base = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, m_fd, static_cast<off_t>(offset));
    if (base == MAP_FAILED) return {};
    return MappedView(base, length);
}

void FileMapping::SetViewLimit(size_t limit) { g_viewLimit.store(limit); }

}  // namespace platform
