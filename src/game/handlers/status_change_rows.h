// What the status change handlers share: which statuses have a case in which handler, the line of
// each status, and the special cases.
#pragma once
#include <cstdint>
#include <string>

class CGameActor;
struct HandlerContext;

namespace status_rows {

// The handler and the switch: 0x196 without timing, the timed packets with it.
enum class CaseSet { PlainOn, PlainOff, TimedOn, TimedOff };
// Ids outside the known range have a case nowhere.
bool HasCase(CaseSet set, int32_t statusId);
// The message number of the status's line, 0 for none.
int32_t LineMessage(int32_t statusId, bool on);

struct StatusChange {
    uint32_t actorId = 0;
    bool on = false;
    int32_t statusId = 0;
    uint32_t remaining = 0;
    int32_t first = 0, second = 0;
    bool timed = false;
    CGameActor* player = nullptr;  // set only when the status is the player's
    std::string text;              // the line; a special case may change it
};

// The special case of the status, if any; false when the handler ends there.
bool ApplySpecialCase(HandlerContext& ctx, StatusChange& change);

}  // namespace status_rows
