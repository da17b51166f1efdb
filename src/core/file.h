// The file layer: whole-file reads by data-folder names (archives or disk), per-user file writes.
//
// Reading:   CFile file;
//            if (file.Open("sprite\\x.spr")) { parse file.GetBuffer(), file.GetLength() }
//   The name is relative to the data folder, with backslashes; it becomes "data\\sprite\\x.spr"
//   and is looked up in the open archives (newest first, any ASCII case) and on disk, in the
//   order g_fileSearchOrder.readFolder chooses. The content is one block, followed by at least 8 zero bytes.
// Writing:   file.Open("SaveData\\x.lua", CFile::kCreate) writes a disk file anew; Close (or the
//   end of the CFile) puts it in place of the old one at once, so a kill or a full disk midway
//   leaves the old file whole.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/static_object.h"

class CGPak;
class CMemMapFile;
namespace platform {
class File;
}

// A whole file's content; owned by its reader.
using FileBytes = std::unique_ptr<uint8_t[]>;

class CFile {
public:
    static constexpr uint32_t kRead = 0;
    static constexpr uint32_t kCreate = 0x1001;  // any mode with bit 0 set creates for writing

    CFile();
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Reading (mode 0): useDataPath puts the name in its data-path form first; diskOnly skips
    // the archives. False, silently, when no source has the file (an empty disk file counts as
    // missing). Writing: false after an error box naming the file, as is a Close that cannot put
    // the file in place. Other modes fail at once.
    bool Open(std::string_view name, uint32_t mode = kRead, bool useDataPath = true, bool diskOnly = false);
    // Copies count bytes from the position and advances it; fails, copying nothing, when fewer
    // remain. On a written file it reads from the disk file.
    bool Read(void* buffer, uint32_t count);
    bool Write(const void* buffer, uint32_t count);
    // origin 0 start, 1 current, 2 end. A position past the end is set to the end and fails.
    bool Seek(int32_t distance, int32_t origin);
    void Close();

    const uint8_t* GetBuffer() const { return m_bytes.get(); }
    uint32_t GetLength() const { return m_size; }
    uint32_t GetPosition() const { return m_position; }
    const std::string& GetName() const { return m_name; }

private:
    std::unique_ptr<platform::File> m_handle;  // set only for a file opened for writing
    FileBytes m_bytes;                         // set only for a file opened for reading
    uint32_t m_position = 0;
    uint32_t m_size = 0;
    std::string m_name;
};

// A file the player keeps that could not be written, named as its writer names it, and why: in the
// log and a box, once a session for each file however often its saves fail.
void ReportUnwrittenFile(const std::string& name, const std::string& reason);

// Writes text as the whole disk file name, as kCreate does, unless the file holds exactly that
// already: an unchanged file costs no write and no wait for the disk. False when the write failed.
bool WriteFileUnlessSame(std::string_view name, std::string_view text);

// Why an archive could not be opened, and its words for a message: "data.dpf is missing".
enum class ArchiveFault { Missing, Unreadable, NotAnArchive, Damaged };
const char* DescribeArchiveFault(ArchiveFault fault);
struct FailedArchive {
    std::string fileName;
    ArchiveFault fault;
};

// The open archives in search order (the newest first) and the choice between them and disk.
class CArchiveSet {
public:
    constexpr CArchiveSet() = default;
    ~CArchiveSet();
    CArchiveSet(const CArchiveSet&) = delete;
    CArchiveSet& operator=(const CArchiveSet&) = delete;

    // Opens an archive and puts it first; it stays in the list (finding nothing) when its header
    // or table is bad, and the answer says so.
    bool AddPak(std::string_view fileName);
    // The whole content of name (already in data-path form) or null; outSize gets its length.
    FileBytes GetData(std::string_view name, uint32_t& outSize, bool diskOnly);
    FileBytes ReadDiskFile(std::string_view name, uint32_t& outSize);
    FileBytes ReadFromPaks(std::string_view name, uint32_t& outSize);
    // An archive entry of that name (unless diskOnly), or a disk file or folder.
    bool IsExist(std::string_view name, bool diskOnly);

    size_t GetPakCount() const { return m_paks.size(); }
    const CGPak& GetPak(size_t index) const { return *m_paks[index].pak; }
    // The archives AddPak could not open, in the order they were added.
    const std::vector<FailedArchive>& GetFailedArchives() const { return m_failed; }
    // Closes every archive: at exit, and between tests.
    void RemoveAll();

private:
    struct Pak {
        std::unique_ptr<CMemMapFile> file;
        std::unique_ptr<CGPak> pak;
    };
    std::vector<Pak> m_paks;  // in search order
    std::vector<FailedArchive> m_failed;
};

// The one archive set of the program, built and destroyed by the static-object list.
extern CStaticObject<CArchiveSet> g_archiveSetObject;
extern CArchiveSet& g_archiveSet;
struct FileSearchOrder {
    bool readFolder = false;  // set by the client information's "readfolder": the disk goes first
};
// Built and destroyed by the static-object list.
extern CStaticObject<FileSearchOrder> g_fileSearchOrderObject;
extern FileSearchOrder& g_fileSearchOrder;

// "data\\" + name; a drive letter (x:) keeps the name absolute; "//" collapses to "/".
std::string MakeDataPath(std::string_view name);
bool IsFileExist(std::string_view name, bool diskOnly);
