// The packet rows: each handler file exports the rows of the ids it treats, and the dispatch joins
// the files' rows into one table indexed by id.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

struct HandlerContext;

using Packet = std::span<const uint8_t>;
using PacketTreatment = void (*)(HandlerContext&, Packet);

struct PacketRow {
    uint16_t id;
    PacketTreatment treatment;
};
using PacketRows = std::span<const PacketRow>;

// Files' rows joined: a lookup is one step. An id beyond the span or in two rows is a fault of the
// tables, thrown as std::logic_error when the table is built.
class PacketTable {
public:
    static constexpr size_t kIdSpan = 0xa00;

    explicit PacketTable(std::initializer_list<PacketRows> files);
    PacketTreatment Find(uint16_t id) const { return id < kIdSpan ? m_treatments[id] : nullptr; }

private:
    std::array<PacketTreatment, kIdSpan> m_treatments{};
};

// The game mode's table of every handler file's rows, built at first use.
const PacketTable& GamePacketTable();

// Which packet ids the game mode's dispatch has a row for; every other id breaks the stream.
bool HasPacketRow(uint16_t id);
