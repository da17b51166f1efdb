// The table both modes join their request files' message rows into: each row names its operation
// and the guards it passes first, so no operation switches on the message again.
#pragma once
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>

// Messages first to last, neighbours that share an operation in one row.
template <class Op>
struct MsgTableRow {
    int first, last;
    Op op;
    int guards = 0;
};

// The row of one message.
template <class Op>
constexpr MsgTableRow<Op> MsgRow(int msg, Op op, int guards = 0) {
    return {msg, msg, op, guards};
}

// Message n at index n - kFirst, so a lookup is one step. A message beyond the table or in two rows is
// a fault of the tables, thrown as std::logic_error when the table is built.
template <class Op, int kFirst, int kCount>
class MsgRowTable {
public:
    static constexpr int kSize = kCount;
    struct Entry {
        Op op = nullptr;
        int guards = 0;
    };

    explicit MsgRowTable(std::initializer_list<std::span<const MsgTableRow<Op>>> files) {
        for (const auto rows : files)
            for (const MsgTableRow<Op>& row : rows)
                for (int n = row.first; n <= row.last; ++n) {
                    if (n < kFirst || n >= kFirst + kCount || !row.op)
                        throw std::logic_error("message row out of the table");
                    Entry& entry = m_entries[static_cast<size_t>(n - kFirst)];
                    if (entry.op) throw std::logic_error("message in two rows");
                    entry = {row.op, row.guards};
                }
    }
    // Null for a message without a row.
    const Entry* Find(int message) const {
        const unsigned index = static_cast<unsigned>(message) - static_cast<unsigned>(kFirst);
        return index < static_cast<unsigned>(kCount) && m_entries[index].op ? &m_entries[index] : nullptr;
    }

private:
    std::array<Entry, kCount> m_entries{};
};
