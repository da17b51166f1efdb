// The texture pages' index from an image in a palette within a size bucket to its first cell:
// open addressed with linear probing, so that a frame's finds cost a multiply and a compare or two
// rather than a division per look-up. The slots are a power of two, at most half in use; a slot
// whose bucket is negative is free.
#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

struct PageCellKey {
    const void* image = nullptr;
    const uint32_t* palette = nullptr;
    int bucket = 0;
    bool operator==(const PageCellKey&) const = default;
};

template <class Entry>
class PageCellIndex {
public:
    PageCellIndex() { Grow(); }
    // The key's entry, or null. The pointer holds until the index next changes.
    Entry* Find(const PageCellKey& key) {
        Slot& slot = m_slots[SlotOf(key)];
        return slot.key.bucket < 0 ? nullptr : &slot.entry;
    }
    // The key's entry, and whether it was added with the given one.
    std::pair<Entry*, bool> TryEmplace(const PageCellKey& key, const Entry& entry) {
        if (2 * (m_count + 1) > m_slots.size()) Grow();
        Slot& slot = m_slots[SlotOf(key)];
        if (slot.key.bucket >= 0) return {&slot.entry, false};
        slot = {key, entry};
        ++m_count;
        return {&slot.entry, true};
    }
    void Set(const PageCellKey& key, const Entry& entry) {
        if (const auto [held, added] = TryEmplace(key, entry); !added) *held = entry;
    }
    // Closes the gap by moving back each later slot of the run that may sit there, so that no
    // probe stops short of its key.
    void Erase(const PageCellKey& key) {
        size_t gap = SlotOf(key);
        if (m_slots[gap].key.bucket < 0) return;
        for (size_t next = (gap + 1) & m_mask; m_slots[next].key.bucket >= 0; next = (next + 1) & m_mask) {
            if (((next - Home(m_slots[next].key)) & m_mask) < ((next - gap) & m_mask)) continue;
            m_slots[gap] = m_slots[next];
            gap = next;
        }
        m_slots[gap] = {};
        --m_count;
    }
    void Clear() {
        m_slots.assign(m_slots.size(), {});
        m_count = 0;
    }

private:
    struct Slot {
        PageCellKey key{nullptr, nullptr, -1};
        Entry entry{};
    };

    // Image and palette only: an image in several buckets is rare, and the bucket then need not be
    // worked out before the probe starts.
    size_t Home(const PageCellKey& key) const {
        const uint64_t mixed =
            uint64_t(reinterpret_cast<uintptr_t>(key.image) ^ reinterpret_cast<uintptr_t>(key.palette));
        return size_t(mixed * 0x9e3779b97f4a7c15ull >> m_shift);
    }
    // The key's slot, or the free slot where it would go.
    size_t SlotOf(const PageCellKey& key) const {
        size_t i = Home(key);
        while (m_slots[i].key.bucket >= 0 && !(m_slots[i].key == key)) i = (i + 1) & m_mask;
        return i;
    }
    void Grow() {
        std::vector<Slot> old(std::max<size_t>(64, 2 * m_slots.size()));
        old.swap(m_slots);
        m_mask = m_slots.size() - 1;
        m_shift = 64 - std::countr_zero(m_slots.size());
        for (const Slot& slot : old)
            if (slot.key.bucket >= 0) m_slots[SlotOf(slot.key)] = slot;
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0, m_mask = 0;
    int m_shift = 64;
};
