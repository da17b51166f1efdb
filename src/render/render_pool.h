// A pool of render records that lives as long as the renderer: handed out in the same order every
// frame, rewound instead of freed, grown one record at a time when a frame needs more (it starts
// empty, so a screen that draws little holds little).
#pragma once
#include <cstddef>
#include <deque>
#include <vector>

template <class T>
class RecordPool {
public:
    // Records are built from args when first needed; they never move, so they may point into themselves.
    template <class... Args>
    T* Alloc(const Args&... args) {
        if (m_cursor == m_order.size()) [[unlikely]]
            Grow(args...);
        return m_order[m_cursor++];
    }
    void Rewind() { m_cursor = 0; }
    size_t Size() const { return m_records.size(); }
    // The records handed out since the last rewind.
    template <class Fn>
    void ForEachInUse(Fn fn) {
        for (size_t i = 0; i < m_cursor; ++i) fn(*m_order[i]);
    }

private:
    // Out of the handing out: a frame grows the pool only while it draws more than any frame before.
    template <class... Args>
    [[gnu::noinline, gnu::cold]] void Grow(const Args&... args) {
        m_order.push_back(&m_records.emplace_back(args...));
    }

    std::deque<T> m_records;  // a deque keeps every record where it is as the pool grows
    // The records in the order they are handed out: reaching one through the deque's blocks costs
    // several times more, once per record each frame.
    std::vector<T*> m_order;
    size_t m_cursor = 0;
};
