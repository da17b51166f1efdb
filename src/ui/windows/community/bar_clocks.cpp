// The bars' share of the skill delays.
#include "ui/windows/community/bar_clocks.h"

#include <algorithm>

#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/shortcut_slots.h"
#include "ui/windows/status/cooltimer_mgr.h"

namespace bar_clocks {

namespace {

// Keeps the cooldown clocks of the bars inside the shared list m_skillCoolDowns, where each delay
// record has a separate clock vector per bar, picked by the BarClocks member pointer. DrawClocks
// prunes ended records, adds missing clocks and lays them out; the other functions look up or
// remove single entries.
constexpr int32_t kBarClockIconHalf = 12;

bool IsBarCompanionSkill(int32_t skillId) {
    return CIdClasses::IsHomunSkill(skillId) || CIdClasses::IsMercenarySkill(skillId);
}

// Whether the record times the skill: its own delay, the shared delay of the player's skills, or
// the companions' one.
bool DelayTimesSkill(const SkillDelay& delay, int32_t skillId) {
    if (delay.skillId == skillId) return true;
    if (delay.skillId == SkillDelay::kSharedDelayId && !CIdClasses::IsHomunSkill(skillId)) return true;
    return delay.skillId == SkillDelay::kCompanionDelayId && IsBarCompanionSkill(skillId);
}

}  // namespace

int32_t DelayIdOf(int32_t skillId) {
    return IsBarCompanionSkill(skillId) ? SkillDelay::kCompanionDelayId : skillId;
}

// The pointer refers to the list's own record and holds until that record is erased, which
// DrawClocks does once the delay ends.
SkillDelay* FindDelay(int32_t id) {
    std::list<SkillDelay>& delays = g_clientContext.ShortcutSlots().m_skillCoolDowns;
    const auto it =
        std::find_if(delays.begin(), delays.end(), [id](const SkillDelay& d) { return d.skillId == id; });
    return it == delays.end() ? nullptr : &*it;
}

// The pointer goes into the vector, so adding or removing clocks can invalidate it.
CoolTimeSlot* FindClock(std::vector<CoolTimeSlot>& clocks, int32_t index) {
    const auto it = std::find_if(clocks.begin(), clocks.end(),
                                 [index](const CoolTimeSlot& c) { return c.m_index == index; });
    return it == clocks.end() ? nullptr : &*it;
}

void RemoveClockAt(std::vector<CoolTimeSlot>& clocks, int32_t index) {
    const auto it = std::find_if(clocks.begin(), clocks.end(),
                                 [index](const CoolTimeSlot& c) { return c.m_index == index; });
    if (it != clocks.end()) clocks.erase(it);
}

void RemoveFirstClockAt(BarClocks bar, int32_t index) {
    for (SkillDelay& delay : g_clientContext.ShortcutSlots().m_skillCoolDowns) {
        std::vector<CoolTimeSlot>& clocks = delay.*bar;
        if (!FindClock(clocks, index)) continue;
        RemoveClockAt(clocks, index);
        return;
    }
}

// The clock wraps: the end lies ahead while the difference, taken signed, is positive.
bool Runs(const SkillDelay& delay, uint32_t now) { return int32_t(delay.endTime - now) > 0; }

void DrawClocks(BarClocks bar, const std::vector<BarSkillSlot>& drawn, int32_t rowLimit, int32_t barX,
                int32_t barY) {
    CCooltimerMgr* manager = CCooltimerMgr::GetInstance();
    const uint32_t now = CCooltimerMgr::ClockNow();
    std::list<SkillDelay>& delays = g_clientContext.ShortcutSlots().m_skillCoolDowns;
    for (auto it = delays.begin(); it != delays.end();) {
        if (!Runs(*it, now)) {
            // Erasing yields the next record, so the iterator advances only for survivors. The
            // record's clocks for every bar go with it.
            it = delays.erase(it);
            continue;
        }
        std::vector<CoolTimeSlot>& clocks = (*it).*bar;
        for (const BarSkillSlot& entry : drawn) {
            // A slot gets one clock per record, which makes repeated draws harmless: an existing
            // clock is kept, not added again.
            if (!DelayTimesSkill(*it, entry.skillId) || FindClock(clocks, entry.slot)) continue;
            // The start is worked back from the end: an end of 10000 with a total of 3000 starts
            // at 7000.
            clocks.emplace_back(entry.slot, entry.x, entry.y, it->total, it->endTime - it->total, 0, 0);
        }
        // Without a manager the clocks are still created, only not laid out.
        if (manager)
            for (CoolTimeSlot& clock : clocks)
                manager->LayoutClock(0, 0, kBarClockIconHalf, kBarClockIconHalf, clock, rowLimit, barX, barY);
        ++it;
    }
}

}  // namespace bar_clocks
