// The replay stores.
#include "replay/replay_store.h"

#include <algorithm>

#include "platform/file_io.h"
#include "platform/fs.h"

namespace {

// Keeps replay bytes behind one interface, in a file or in a memory buffer. For a file being
// written, a non-empty m_partName means the recording is unfinished. Open sets it, a successful
// Finish clears it, and the destructor deletes the file it names if it is still set. Stores opened
// for reading leave it empty, so both Finish and the destructor's removal step do nothing for
// them.
constexpr char kPartSuffix[] = ".part";

class FileReplayStore : public ReplayStore {
public:
    ~FileReplayStore() override {
        if (m_partName.empty()) return;
        // Closed first, because some platforms refuse to delete a file that is still open.
        m_file.Close();
        platform::fs::RemoveFile(m_partName);
    }
    bool Open(const std::string& name, bool forWriting) {
        if (!forWriting) return m_file.Open(name, platform::FileMode::Read);
        if (!m_file.Open(name + kPartSuffix, platform::FileMode::CreateReadWrite)) return false;
        // The names are set only after the create succeeded, so a failed open leaves the
        // destructor nothing to remove.
        m_name = name;
        m_partName = name + kPartSuffix;
        return true;
    }
    bool Finish() override {
        if (m_partName.empty()) return true;
        // Synced before the rename, so the final name is not given to data still waiting to be
        // written. If either step fails, m_partName stays set and the destructor drops the file.
        const bool synced = m_file.Sync();
        m_file.Close();
        if (!synced || !platform::fs::Rename(m_partName, m_name)) return false;
        m_partName.clear();
        return true;
    }
    bool WriteAt(uint32_t offset, std::span<const uint8_t> bytes) override {
        return m_file.Seek(offset, platform::SeekOrigin::Begin) &&
               m_file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    }
    bool ReadAt(uint32_t offset, std::span<uint8_t> out) override {
        return m_file.ReadAt(offset, out.data(), out.size()) == out.size();
    }
    uint64_t Size() const override { return m_file.Size(); }

private:
    platform::File m_file;
    // While writing: the name the finished file takes and the file written meanwhile.
    std::string m_name, m_partName;
};

}  // namespace

std::unique_ptr<ReplayStore> OpenReplayFileStore(const std::string& name, bool forWriting) {
    auto store = std::make_unique<FileReplayStore>();
    if (!store->Open(name, forWriting)) return nullptr;
    return store;
}

void RemoveReplayPartFiles(std::string_view folder, std::string_view pattern) {
    const std::string folderName(folder);
    for (const platform::fs::DirEntry& entry :
         platform::fs::List(folderName, std::string(pattern) + kPartSuffix))
        if (!entry.isDirectory) platform::fs::RemoveFile(folderName + '\\' + entry.name);
}

bool MemoryReplayStore::WriteAt(uint32_t offset, std::span<const uint8_t> bytes) {
    // A write past the end grows the buffer and zero-fills the gap: with 4 bytes held, 2 bytes at
    // offset 10 make 12.
    if (m_bytes.size() < size_t{offset} + bytes.size()) m_bytes.resize(size_t{offset} + bytes.size());
    std::copy(bytes.begin(), bytes.end(), m_bytes.begin() + offset);
    return true;
}

bool MemoryReplayStore::ReadAt(uint32_t offset, std::span<uint8_t> out) {
    m_readOffsets.push_back(offset);
    // The offset is tested first so the subtraction cannot wrap: with 10 bytes held, 3 bytes at
    // offset 8 fail because 3 > 2.
    if (offset > m_bytes.size() || out.size() > m_bytes.size() - offset) return false;
    std::copy_n(m_bytes.begin() + offset, out.size(), out.begin());
    return true;
}
