// Requests whose packet holds only the message's integer arguments at fixed places: one row each.
#pragma once
#include <cstdint>
#include <span>

#include "game/game_mode_records.h"

class CGameMode;

struct PlainField {
    uint8_t arg = 0;  // 1-4; 0 ends the fields
    uint8_t at = 0;
    uint8_t width = 0;  // 1, 2 or 4 bytes
};

struct PlainRequest {
    int msg = 0;
    uint16_t id = 0;
    uint16_t length = 0;
    PlainField fields[3] = {};
};

// The message's row of the table, or null.
const PlainRequest* FindPlainRequest(std::span<const PlainRequest> table, int msg);
void SendPlainRequest(const PlainRequest& row, const ModeMsg& m);
// Sends the message's row when the table has one; false without a row.
bool SendPlainRow(std::span<const PlainRequest> table, const ModeMsg& m);
// The operation of a row whose packet is only its plain fields.
template <const PlainRequest& kRow>
intptr_t SendPlainRowOp(CGameMode&, const ModeMsg& m) {
    SendPlainRequest(kRow, m);
    return 0;
}
