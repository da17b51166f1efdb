// What the short-cut bar and the quick-slot bar share of the skill delays: finding a delay and its
// clocks, moving and removing clocks, and drawing a bar's clocks.
#pragma once
#include <cstdint>
#include <vector>

#include "context/skill_cool_down.h"

// The clocks of one bar in each delay record.
using BarClocks = std::vector<CoolTimeSlot> SkillDelay::*;

namespace bar_clocks {

// The record a skill's clocks live in: the shared companion delay for homunculus and mercenary
// skills, else the skill's own.
int32_t DelayIdOf(int32_t skillId);
SkillDelay* FindDelay(int32_t id);
CoolTimeSlot* FindClock(std::vector<CoolTimeSlot>& clocks, int32_t index);
// The first clock at the slot, records in list order, leaves its record.
void RemoveFirstClockAt(BarClocks bar, int32_t index);
void RemoveClockAt(std::vector<CoolTimeSlot>& clocks, int32_t index);
// Whether the delay record runs at the given time.
bool Runs(const SkillDelay& delay, uint32_t now);
// Frees the ended records, gives every drawn skill slot that a running record times its clock and
// lays the bar's clocks out at the bar's corner.
void DrawClocks(BarClocks bar, const std::vector<BarSkillSlot>& drawn, int32_t rowLimit, int32_t barX,
                int32_t barY);

}  // namespace bar_clocks
