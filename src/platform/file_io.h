// Disk files and read-only file mappings by the client's names (backslashes, any ASCII case).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class FileMode { Read, CreateReadWrite, Append, Replace, CreateNew };
enum class SeekOrigin { Begin = 0, Current = 1, End = 2 };

// One open file. Read opens an existing file; CreateReadWrite creates or truncates it; Append
// creates it when missing and writes only at its end. CreateNew makes the file for writing and
// fails when the name is already taken, by a file or a link. Replace writes a temporary file beside the
// named one, which only Commit puts in its place: a kill, a failed write or a Close before Commit
// leaves the old file whole.
class File {
public:
    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool Open(std::string_view name, FileMode mode);
    // Why the last Open failed, in the system's words ("Permission denied"); empty after a success.
    const std::string& OpenError() const { return m_openError; }
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    uint64_t Size() const;
    // Reads at the current position; done receives the count read (short at the end).
    bool Read(void* buffer, uint32_t count, uint32_t* done = nullptr);
    // Reads at an offset without moving the position; answers the count read.
    size_t ReadAt(uint64_t offset, void* buffer, size_t count) const;
    bool Write(const void* buffer, uint32_t count);
    // Waits until what was written is on the disk.
    bool Sync();
    // A Replace file: flushed to the disk and renamed over its name; false, the old file kept and
    // the temporary one removed, when a write or any of these steps failed. Why: CommitError().
    bool Commit();
    const std::string& CommitError() const { return m_commitError; }
    bool Seek(int64_t distance, SeekOrigin origin);

private:
    friend class FileMapping;
    void Discard();

    int m_fd = -1;
    std::string m_openError;
    std::string m_path, m_tempPath;  // a Replace file's name and the file written meanwhile
    int m_writeError = 0;
    std::string m_commitError;
};

// The two halves of a Replace file, for writers that open the temporary file their own way.
// Creates an empty temporary file beside path ("<path>.XXXXXX", six letters or digits) with the mode
// of the file at path, or a new file's: its name, or empty with the system's reason in error.
std::string MakeTemporaryBeside(const std::string& path, std::string* error);
// Removes from folder (a client's name) the temporary files that Replace writes killed before their
// rename left beside the files whose names match the wildcard pattern; only while none is under way.
void RemoveTemporariesBeside(std::string_view folder, std::string_view pattern);
// Flushes temp to the disk and renames it over path, then flushes the folder so the rename
// survives a power cut; on failure removes temp and gives the reason.
bool FinishReplacement(const std::string& temp, const std::string& path, std::string* error);
// The system's words for an error number.
std::string ErrorText(int error);

// Mapping offsets must be multiples of this.
uint32_t AllocationGranularity();

// A mapped, read-only range of a file; unmapped when it goes.
class MappedView {
public:
    MappedView() = default;
    MappedView(void* base, size_t length) : m_base(base), m_length(length) {}
    ~MappedView() { Unmap(); }
    MappedView(MappedView&& other) noexcept;
    MappedView& operator=(MappedView&& other) noexcept;
    MappedView(const MappedView&) = delete;
    MappedView& operator=(const MappedView&) = delete;

    void Unmap();
    const uint8_t* Data() const { return static_cast<const uint8_t*>(m_base); }
    size_t Length() const { return m_length; }
    explicit operator bool() const { return m_base != nullptr; }

private:
    void* m_base = nullptr;
    size_t m_length = 0;
};

// A read-only mapping of a whole open file, from which views are taken.
class FileMapping {
public:
    // Fails for a closed or empty file, as a mapping of nothing cannot be made.
    bool Create(const File& file);
    void Close() { m_fd = -1; }
    bool IsOpen() const { return m_fd >= 0; }
    // offset must be a multiple of AllocationGranularity(); an empty view on failure.
    MappedView Map(uint64_t offset, size_t length) const;

    // Makes every view longer than limit fail, to stand for a short address space (0: no limit).
    static void SetViewLimit(size_t limit);

private:
    int m_fd = -1;
};

}  // namespace platform
