// CFile, the archive set and the lookup order between archives and the data folder.
#include "core/file.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "core/archive.h"
#include "core/error_box.h"
#include "platform/file_io.h"
#include "platform/fs.h"
#include "platform/unsaved_files.h"

// Finds whole files in archives or on disk and hands each out as one block that its reader owns,
// and writes files through a replacement put in place on Close. CFile::Open asks
// CArchiveSet::GetData for reading, which tries ReadFromPaks and ReadDiskFile in the order
// g_fileSearchOrder sets. A CFile holds either a block or a write handle, and Read and Seek choose
// their path by which one is set. Failed writes are reported through ReportUnwrittenFile.
CStaticObject<CArchiveSet> g_archiveSetObject;
constinit CArchiveSet& g_archiveSet = g_archiveSetObject.Object();
CStaticObject<FileSearchOrder> g_fileSearchOrderObject;
constinit FileSearchOrder& g_fileSearchOrder = g_fileSearchOrderObject.Object();

namespace {

// A block of size bytes followed by 8 zero bytes, so text readers find a terminator; null when
// the memory cannot be had.
FileBytes AllocateBlock(uint32_t size) {
    // The first size bytes are left uninitialised, so the caller must fill them all.
    FileBytes block(new (std::nothrow) uint8_t[static_cast<size_t>(size) + 8]);
    if (block) std::fill(block.get() + size, block.get() + size + 8, 0);
    return block;
}

// Why file could not be opened as an archive, told from what is on the disk.
ArchiveFault DiagnoseArchive(std::string_view fileName, CMemMapFile& file) {
    // The checks go from the broadest cause to the narrowest. Damaged is what remains once the
    // file exists, opens and begins with the right magic.
    if (!platform::fs::Exists(fileName)) return ArchiveFault::Missing;
    if (platform::File probe; !probe.Open(fileName, platform::FileMode::Read))
        return ArchiveFault::Unreadable;
    const uint8_t* magic = file.GetBytes(0, sizeof kArchiveMagic);
    if (!magic || std::memcmp(magic, kArchiveMagic, sizeof kArchiveMagic) != 0)
        return ArchiveFault::NotAnArchive;
    return ArchiveFault::Damaged;
}

}  // namespace

const char* DescribeArchiveFault(ArchiveFault fault) {
    switch (fault) {
        case ArchiveFault::Missing: return "is missing";
        case ArchiveFault::Unreadable: return "cannot be read";
        case ArchiveFault::NotAnArchive: return "is not an archive";
        case ArchiveFault::Damaged: return "is damaged (its table cannot be read)";
    }
    return "cannot be opened";
}

// ---- names

std::string MakeDataPath(std::string_view name) {
    std::string out = "data\\";
    out += name;
    const size_t colon = out.find(':');
    // Keeps one character before the colon: "data\C:\x" has it at 6, so six characters go and
    // "C:\x" remains.
    if (colon != std::string::npos && colon > 0) out.erase(0, colon - 1);
    for (size_t at = out.find("//"); at != std::string::npos; at = out.find("//")) out.erase(at, 1);
    return out;
}

bool IsFileExist(std::string_view name, bool diskOnly) {
    return g_archiveSet.IsExist(MakeDataPath(name), diskOnly);
}

// ---- CFile

// A save that fails at every exit or every change says so once. The name first, then what failed
// and why: a name alone leaves the player guessing.
void ReportUnwrittenFile(const std::string& name, const std::string& reason) {
    if (platform::ReportUnsavedFile(name, reason)) ShowErrorBox(name + "\ncannot be written: " + reason);
}

CFile::CFile() = default;
CFile::~CFile() { Close(); }

bool WriteFileUnlessSame(std::string_view name, std::string_view text) {
    CFile stored;
    // Opened without the data path and from disk only, because kCreate writes to the name as
    // given. An empty disk file does not open, so an empty text is written each time.
    if (stored.Open(name, CFile::kRead, false, true) &&
        std::string_view(reinterpret_cast<const char*>(stored.GetBuffer()), stored.GetLength()) == text)
        return true;
    CFile file;
    if (!file.Open(name, CFile::kCreate)) return false;
    const bool written = file.Write(text.data(), static_cast<uint32_t>(text.size()));
    file.Close();
    return written;
}

bool CFile::Open(std::string_view name, uint32_t mode, bool useDataPath, bool diskOnly) {
    // Reusing a CFile that was writing commits that earlier file first, under its old name, so
    // this must come before m_name changes.
    Close();
    if (mode == kRead) {
        m_name = useDataPath ? MakeDataPath(name) : std::string(name);
        m_position = 0;
        m_bytes = g_archiveSet.GetData(m_name, m_size, diskOnly);
        if (!m_bytes) m_size = 0;
        return m_bytes != nullptr;
    }
    if ((mode & 1) == 0) return false;
    m_name = std::string(name);
    m_handle = std::make_unique<platform::File>();
    if (!m_handle->Open(m_name, platform::FileMode::Replace)) {
        ReportUnwrittenFile(m_name, m_handle->OpenError());
        // Without a handle, a later Write answers false and Close has nothing to commit, so the
        // failure is not reported again.
        m_handle.reset();
        return false;
    }
    m_size = static_cast<uint32_t>(m_handle->Size());
    return true;
}

bool CFile::Read(void* buffer, uint32_t count) {
    if (m_handle) return m_handle->Read(buffer, count);
    // Written as a subtraction because position plus count could overflow. It cannot wrap, since
    // Read and Seek keep m_position at or below m_size.
    if (!m_bytes || count > m_size - m_position) return false;
    std::copy_n(m_bytes.get() + m_position, count, static_cast<uint8_t*>(buffer));
    m_position += count;
    return true;
}

bool CFile::Write(const void* buffer, uint32_t count) { return m_handle && m_handle->Write(buffer, count); }

bool CFile::Seek(int32_t distance, int32_t origin) {
    if (m_handle) {
        if (origin >= 0 && origin <= 2) m_handle->Seek(distance, static_cast<platform::SeekOrigin>(origin));
        return true;
    }
    if (!m_bytes) return false;
    // Unsigned steps make a backward move wrap: from position 10 of 100, a distance of -20 gives
    // 4294967286, which is past the end, so the position becomes 100 and the answer is false.
    const uint32_t step = static_cast<uint32_t>(distance);
    if (origin == 0) m_position = step;
    if (origin == 1) m_position += step;
    if (origin == 2) m_position = m_size + step;
    if (m_position > m_size) {  // a move below 0 wraps and lands here too
        m_position = m_size;
        return false;
    }
    return true;
}

void CFile::Close() {
    if (m_handle) {
        if (!m_handle->Commit()) ReportUnwrittenFile(m_name, m_handle->CommitError());
        // Dropped even when the commit failed, so a second Close, such as the destructor's, does
        // not try again.
        m_handle.reset();
    } else {
        m_bytes.reset();
    }
}

// ---- CArchiveSet

CArchiveSet::~CArchiveSet() { RemoveAll(); }

bool CArchiveSet::AddPak(std::string_view fileName) {
    Pak entry{std::make_unique<CMemMapFile>(fileName), std::make_unique<CGPak>()};
    CGPak& pak = *entry.pak;
    CMemMapFile& file = *entry.file;
    // Added before it is opened, so an archive that fails still counts in GetPakCount. The
    // references above stay good because the move passes on only the pointers, not the objects.
    m_paks.insert(m_paks.begin(), std::move(entry));
    if (pak.Open(&file)) return true;
    m_failed.push_back({std::string(fileName), DiagnoseArchive(fileName, file)});
    return false;
}

// References taken from GetPak end here; blocks from GetData belong to their readers and live on.
void CArchiveSet::RemoveAll() {
    m_failed.clear();
    for (Pak& p : m_paks) {
        p.file.reset();
        p.pak.reset();
    }
    m_paks.clear();
}

FileBytes CArchiveSet::GetData(std::string_view name, uint32_t& outSize, bool diskOnly) {
    if (diskOnly) return ReadDiskFile(name, outSize);
    // Whichever source goes first, a miss there falls through to the other.
    if (g_fileSearchOrder.readFolder) {
        if (FileBytes bytes = ReadDiskFile(name, outSize)) return bytes;
        return ReadFromPaks(name, outSize);
    }
    if (FileBytes bytes = ReadFromPaks(name, outSize)) return bytes;
    return ReadDiskFile(name, outSize);
}

FileBytes CArchiveSet::ReadDiskFile(std::string_view name, uint32_t& outSize) {
    platform::File file;
    if (!file.Open(name, platform::FileMode::Read)) return nullptr;
    const uint64_t size = file.Size();
    // An empty file counts as missing, as the page allocator refuses a block of 0 bytes.
    if (size == 0 || size > std::numeric_limits<uint32_t>::max() - 8) return nullptr;
    FileBytes block = AllocateBlock(static_cast<uint32_t>(size));
    if (!block) return nullptr;
    uint32_t done = 0;
    file.Read(block.get(), static_cast<uint32_t>(size), &done);
    // The length stays the size read at the start, so the part that was not filled must not show
    // stray memory.
    std::fill(block.get() + done, block.get() + size, 0);  // a file that shrank meanwhile
    outSize = static_cast<uint32_t>(size);
    return block;
}

FileBytes CArchiveSet::ReadFromPaks(std::string_view name, uint32_t& outSize) {
    CHashedName key;
    // Set has cut such a name to its first 251 bytes, and searching with that key could find a
    // different file.
    if (!key.Set(name)) return nullptr;  // longer than any archive name
    for (Pak& p : m_paks) {
        const CArchiveEntry* entry = p.pak->Find(key);
        // An entry that cannot be read does not end the search: an older archive, next in the
        // list, may still supply the name. The same holds when the block or the read below fails.
        if (!entry || !p.pak->IsReadable(*entry)) continue;
        FileBytes block = AllocateBlock(entry->realSize);
        if (block && p.pak->ReadEntry(*entry, block.get())) {
            outSize = entry->realSize;
            return block;
        }
    }
    return nullptr;
}

bool CArchiveSet::IsExist(std::string_view name, bool diskOnly) {
    if (!diskOnly) {
        CHashedName key;
        if (key.Set(name))
            for (const Pak& p : m_paks)
                if (p.pak->Find(key)) return true;
    }
    return platform::fs::Exists(name);
}
