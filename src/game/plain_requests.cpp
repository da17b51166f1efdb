// Building the requests that only place the message's arguments.
#include "game/plain_requests.h"

#include <algorithm>

#include "game/request_sender.h"

// Finds a message's row in a table and copies the arguments the row names into a packet of the
// row's id and length. The first matching row wins, and a message without one sends nothing.
const PlainRequest* FindPlainRequest(std::span<const PlainRequest> table, int msg) {
    const auto found =
        std::find_if(table.begin(), table.end(), [msg](const PlainRequest& row) { return row.msg == msg; });
    return found == table.end() ? nullptr : &*found;
}

void SendPlainRequest(const PlainRequest& row, const ModeMsg& m) {
    const intptr_t args[4] = {m.a1, m.a2, m.a3, m.a4};
    PacketBuilder packet(row.id, row.length);
    for (const PlainField& field : row.fields) {
        if (field.arg == 0) break;
        // Arguments count from 1, so arg 2 reads args[1]. The value is cut to 32 bits here and
        // further to the field's width below; any width but 1 or 2 writes four bytes.
        const auto value = static_cast<uint32_t>(args[field.arg - 1]);
        if (field.width == 1)
            packet.U8(field.at, static_cast<uint8_t>(value));
        else if (field.width == 2)
            packet.U16(field.at, static_cast<uint16_t>(value));
        else
            packet.U32(field.at, value);
    }
    SendRequest(packet);
}

bool SendPlainRow(std::span<const PlainRequest> table, const ModeMsg& m) {
    const PlainRequest* row = FindPlainRequest(table, m.msg);
    if (row) SendPlainRequest(*row, m);
    return row != nullptr;
}
