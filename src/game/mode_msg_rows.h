// The mode message rows: each request file exports the rows of the messages it treats, with the
// guards each passes first, and the mode message operation joins the files' rows into one table.
#pragma once
#include <cstdint>

#include "core/msg_row_table.h"

class CGameMode;
struct ModeMsg;

using ModeMsgOp = intptr_t (*)(CGameMode& mode, const ModeMsg& m);

// The guards, tested in this order.
enum ModeMsgGuard : int {
    kNoGuard = 0,
    kTradeGuard = 1,     // the trade window is open
    kItemTimeGuard = 2,  // an item request within 2000 ms, or the player is down
    kOutfitGuard = 4,    // the player wears the alternative outfit
    kNameGuard = 8,      // a1 is a name of more than 23 characters
    kMannerGuard = 16,   // the server takes no manner reports
};

using ModeMsgRow = MsgTableRow<ModeMsgOp>;
using ModeMsgRows = std::span<const ModeMsgRow>;
// The operation of a step that answers nothing: the message answers 0.
template <void (*kStep)(CGameMode&, const ModeMsg&)>
intptr_t AnswerNothing(CGameMode& mode, const ModeMsg& m) {
    kStep(mode, m);
    return 0;
}

// Files' rows joined, message n at index n - 1.
using ModeMsgTable = MsgRowTable<ModeMsgOp, 1, 300>;

// The game mode's table of every request file's rows, built at first use.
const ModeMsgTable& GameModeMsgTable();
