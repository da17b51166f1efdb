// PrimRecords: records of one effect primitive, made a block at a time as they are first reached.
#pragma once
#include <array>
#include <cassert>
#include <memory>

// Most primitives use a few records of their arrays or none: blocks keep those small. A block, once
// made, never moves. A record that was never written reads as a fresh one.
template <class Record, int kCount, int kBlockSize>
class PrimRecords {
public:
    Record& operator[](int i) {
        assert(i >= 0 && i < kCount);
        std::unique_ptr<Block>& block = m_blocks[size_t(i) / kBlockSize];
        if (!block) block = std::make_unique<Block>();
        return (*block)[size_t(i) % kBlockSize];
    }
    const Record& operator[](int i) const {
        assert(i >= 0 && i < kCount);
        static const Record kFresh{};
        const std::unique_ptr<Block>& block = m_blocks[size_t(i) / kBlockSize];
        return block ? (*block)[size_t(i) % kBlockSize] : kFresh;
    }

private:
    static_assert(kCount % kBlockSize == 0);
    using Block = std::array<Record, kBlockSize>;
    std::array<std::unique_ptr<Block>, kCount / kBlockSize> m_blocks;
};
