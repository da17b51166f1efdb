// Where a replay's bytes live: a file on disk, or memory for tools and tests.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ReplayStore {
public:
    virtual ~ReplayStore() = default;
    virtual bool WriteAt(uint32_t offset, std::span<const uint8_t> bytes) = 0;
    // True only when every byte asked for was read.
    virtual bool ReadAt(uint32_t offset, std::span<uint8_t> out) = 0;
    virtual uint64_t Size() const = 0;
    // A store written to is complete: a file now stands under its name.
    virtual bool Finish() { return true; }
};

// The file by the client's name opened for reading, or, for writing, "<name>.part" created
// (truncated): Finish renames it onto the name, so a recording that never finishes leaves an older
// file of the name whole. Dropped unfinished, the part file is removed. Null when opening fails.
std::unique_ptr<ReplayStore> OpenReplayFileStore(const std::string& name, bool forWriting);
// Removes from folder the part files of recordings named by the wildcard pattern that a kill left
// unfinished; only while none is being recorded.
void RemoveReplayPartFiles(std::string_view folder, std::string_view pattern);

// Bytes held in memory; reads are noted by offset so that a reader's order can be followed.
class MemoryReplayStore : public ReplayStore {
public:
    MemoryReplayStore() = default;
    explicit MemoryReplayStore(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}
    bool WriteAt(uint32_t offset, std::span<const uint8_t> bytes) override;
    bool ReadAt(uint32_t offset, std::span<uint8_t> out) override;
    uint64_t Size() const override { return m_bytes.size(); }

    std::vector<uint8_t> m_bytes;
    std::vector<uint32_t> m_readOffsets;
};
