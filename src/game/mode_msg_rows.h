// The mode message rows: each request file exports the rows of the messages it treats, with the
// guards each passes first, and the mode message operation joins the files' rows into one table.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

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

// Messages first to last, neighbours that share an operation in one row.
struct ModeMsgRow {
    int first, last;
    ModeMsgOp op;
    int guards = kNoGuard;
};
using ModeMsgRows = std::span<const ModeMsgRow>;
// The row of one message.
constexpr ModeMsgRow MsgRow(int msg, ModeMsgOp op, int guards = kNoGuard) { return {msg, msg, op, guards}; }
// The operation of a step that answers nothing: the message answers 0.
template <void (*kStep)(CGameMode&, const ModeMsg&)>
intptr_t AnswerNothing(CGameMode& mode, const ModeMsg& m) {
    kStep(mode, m);
    return 0;
}

// Files' rows joined, message n at index n - 1: a lookup is one step. A message beyond the table or
// in two rows is a fault of the tables, thrown as std::logic_error when the table is built.
class ModeMsgTable {
public:
    static constexpr int kSize = 292;
    struct Entry {
        ModeMsgOp op = nullptr;
        int guards = kNoGuard;
    };

    explicit ModeMsgTable(std::initializer_list<ModeMsgRows> files);
    // Null for a message without a row.
    const Entry* Find(int message) const;

private:
    std::array<Entry, kSize> m_entries{};
};

// The game mode's table of every request file's rows, built at first use.
const ModeMsgTable& GameModeMsgTable();
