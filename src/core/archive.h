// The resource archive reader: CGPak over the byte source CMemMapFile.
#pragma once
#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

#include "core/hashed_name.h"
#include "core/inflate.h"
#include "platform/file_io.h"

// Magic, header length and table layouts of an archive file.
constexpr char kArchiveMagic[16] = "Dodive du Zuzod";
constexpr uint32_t kArchiveHeaderSize = 46;
constexpr uint32_t kArchiveLayoutOld = 0x0100;
constexpr uint32_t kArchiveLayoutCurrent = 0x0200;
constexpr uint32_t kArchiveLastOldVersion = 0x0103;
// Entry flags.
constexpr uint8_t kEntryZlib = 1;
constexpr uint8_t kEntryCipherA = 2;
constexpr uint8_t kEntryCipherB = 4;

// A source of byte ranges of one file.
class CMemFile {
public:
    virtual ~CMemFile() = default;
    virtual uint32_t GetSize() = 0;
    // count bytes from offset, or null when the range is not in the file. The pointer stays
    // valid until the next GetBytes on the same object.
    virtual const uint8_t* GetBytes(uint32_t offset, uint32_t count) = 0;
};

// Serves an archive file from mapped views; when no view can be mapped it reads into its own
// buffer for good.
class CMemMapFile : public CMemFile {
public:
    static constexpr uint32_t kFirstWindow = 1u << 29;

    explicit CMemMapFile(std::string_view fileName);
    ~CMemMapFile() override;

    uint32_t GetSize() override { return m_fileSize; }
    const uint8_t* GetBytes(uint32_t offset, uint32_t count) override;

    // The view state, for tools and tests.
    uint32_t GetViewStart() const { return m_viewStart; }
    uint32_t GetViewLength() const { return m_viewLength; }
    uint32_t GetWindow() const { return m_window; }

private:
    const uint8_t* MapAround(uint32_t offset, uint32_t count);
    const uint8_t* ReadIntoBuffer(uint32_t offset, uint32_t count);

    platform::File m_file;
    platform::FileMapping m_mapping;
    uint32_t m_fileSize = 0;
    uint32_t m_viewStart = 0;
    uint32_t m_viewLength = 0;
    uint32_t m_window = kFirstWindow;  // 0: read mode
    uint32_t m_offsetMask = 0;
    platform::MappedView m_view;
    std::vector<uint8_t> m_ownBuffer;
};

struct CArchiveEntry {
    uint32_t storedSize = 0;  // bytes the content occupies in the archive
    uint32_t packedSize = 0;  // length of the content's zlib stream
    uint32_t realSize = 0;    // length after decompression
    uint32_t offset = 0;      // from the end of the header
    uint8_t flags = 0;
    CHashedName name;
};

class CGPak {
public:
    CGPak() = default;
    virtual ~CGPak() = default;
    CGPak(const CGPak&) = delete;
    CGPak& operator=(const CGPak&) = delete;

    // Reads the header and the table; on failure the table stays empty and nothing is found.
    bool Open(CMemFile* file);
    // The entry of that name, or null; valid until the archive is opened again or cleared. Needs
    // no lock: the table never changes after Open.
    const CArchiveEntry* Find(const CHashedName& key) const;
    // Whether the entry's bytes lie in the file and can make its real size; checked before a
    // caller allocates for it, so a bad table cannot make us allocate more than the file holds.
    bool IsReadable(const CArchiveEntry& entry) const;
    // dest holds at least entry.realSize bytes; every one of them is written.
    bool ReadEntry(const CArchiveEntry& entry, uint8_t* dest);

    uint32_t GetVersion() const { return m_version; }
    uint32_t GetEntryCount() const { return m_entryCount; }
    // Sorted by name key.
    const std::vector<CArchiveEntry>& GetEntries() const { return m_entries; }

private:
    bool ReadTable();
    bool ReadTableOld();
    void FinishTable();
    size_t SlotOf(uint32_t hash) const;
    void Clear();

    uint32_t m_version = 0;
    uint32_t m_entryCount = 0;
    uint32_t m_tableStart = 0;
    std::vector<CArchiveEntry> m_entries;
    // The entries by name hash, open addressing at most half full: a lookup takes about one probe.
    struct Slot {
        uint32_t hash = 0;
        uint32_t index = 0;  // into m_entries, plus 1; 0 while free
    };
    std::vector<Slot> m_slots;
    uint32_t m_slotShift = 0;
    std::vector<uint8_t> m_workBuffer;
    CInflater m_inflater;  // used under m_lock
    CMemFile* m_file = nullptr;
    std::mutex m_lock;
};
