// How long used skills stay unusable: the cool-down records the bars draw, with one timer per bar
// slot that shows the skill.
#include <algorithm>

#include "context/client_context.h"
#include "context/shortcut_slots.h"
#include "game/deadline_clock.h"
#include "game/game_mode.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "net/packet_fields.h"

namespace {

// Keeps the client's list of cool-down records up to date from three packets and hangs bar timers
// on them. OnSkillDelay starts one cool-down and leaves a running record alone, OnSkillDelayList
// appends records that have only an end time, and OnSkillDelayList985 replaces the whole list. The
// handlers share m_skillCoolDowns and read the two bars' skill slots, so the slots must be filled
// before a packet can give them timers.
constexpr size_t kCoolDownListHeader = 4, kCoolDownDelaySize = 6, kCoolDownRemainingSize = 10;

bool IsCoolingDown(const CShortcutSlots& bars, int32_t skillId) {
    return std::any_of(bars.m_skillCoolDowns.begin(), bars.m_skillCoolDowns.end(),
                       [skillId](const SkillDelay& c) { return c.skillId == skillId; });
}

CoolTimeSlot CoolDownTimer(const BarSkillSlot& slot, uint32_t total, uint32_t start, uint32_t elapsed) {
    return CoolTimeSlot(slot.slot, slot.x, slot.y, total, start, elapsed, 0);
}

}  // namespace

// Skill cool-downs (handlers/skill_cool_down_packets.cpp).
void OnSkillDelay(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    CShortcutSlots& bars = ctx.client.ShortcutSlots();
    const int32_t skillId = U16At(p, 2);
    const uint32_t delay = U32At(p, 4);
    // A skill that already has a record keeps it, so a repeated packet neither restarts nor
    // extends the cool-down.
    if (IsCoolingDown(bars, skillId)) return;
    SkillDelay record{skillId, DeadlineClockNow(mode) + delay, delay, {}, {}};
    // Only the first slot that shows the skill, in either bar, gets a timer.
    for (const auto& [slots, timers] : {std::pair{&bars.m_shortcutBarSkills, &record.shortcutTimers},
                                        std::pair{&bars.m_quickSlotBarSkills, &record.quickSlotTimers}}) {
        for (const BarSkillSlot& slot : *slots) {
            if (slot.skillId != skillId) continue;
            // The start works out as the current clock: at 1000 with a delay of 500, endTime is
            // 1500 and the timer starts at 1000 with nothing elapsed.
            timers->push_back(CoolDownTimer(slot, delay, record.endTime - delay, 0));
            // The list takes a copy, so the timer has to be in the record before this line. A
            // skill on neither bar never gets here and leaves no record.
            bars.m_skillCoolDowns.push_back(record);
            return;
        }
    }
}

void OnSkillDelayList(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    CShortcutSlots& bars = ctx.client.ShortcutSlots();
    const size_t count = RecordCount(p, kCoolDownListHeader, kCoolDownDelaySize);
    for (size_t i = 0; i < count; ++i) {
        // Record 2 starts at 4 + 2 * 6 = 16, with its skill id at 16 and its delay at 18.
        const size_t at = kCoolDownListHeader + i * kCoolDownDelaySize;
        bars.m_skillCoolDowns.push_back({U16At(p, at), mode.m_clock() + U32At(p, at + 2), 0, {}, {}});
    }
}

void OnSkillDelayList985(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    CShortcutSlots& bars = ctx.client.ShortcutSlots();
    // The packet states the full set, so records it doesn't repeat must go.
    bars.m_skillCoolDowns.clear();
    const uint32_t now = DeadlineClockNow(mode);
    const size_t count = RecordCount(p, kCoolDownListHeader, kCoolDownRemainingSize);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = kCoolDownListHeader + i * kCoolDownRemainingSize;
        const int32_t skillId = U16At(p, at);
        const uint32_t total = U32At(p, at + 2), remaining = U32At(p, at + 6);
        // A remaining time past the total starts the clock at its beginning.
        const uint32_t elapsed = remaining > total ? 0 : total - remaining;
        // With a total of 10000 and 4000 remaining, the record ends 4000 from now and its timers
        // begin with 6000 elapsed.
        SkillDelay record{skillId, now + remaining, total, {}, {}};
        // Every matching slot of both bars gets its own timer here, where OnSkillDelay stops at
        // the first.
        for (const BarSkillSlot& slot : bars.m_shortcutBarSkills)
            if (slot.skillId == skillId)
                record.shortcutTimers.push_back(CoolDownTimer(slot, total, now, elapsed));
        for (const BarSkillSlot& slot : bars.m_quickSlotBarSkills)
            if (slot.skillId == skillId)
                record.quickSlotTimers.push_back(CoolDownTimer(slot, total, now, elapsed));
        bars.m_skillCoolDowns.push_back(std::move(record));
    }
}

PacketRows SkillCoolDownPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x43d, OnSkillDelay},
        {0x43e, OnSkillDelayList},
        {0x985, OnSkillDelayList985},
    };
    return kRows;
}
