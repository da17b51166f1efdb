// The skills' cool-downs that the shortcut bar and the quick-slot bar draw over their slots.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

// The three values that name a bar slot to its bar.
using BarSlotKey = std::array<int32_t, 3>;

// Least stand-in for the bars' slot timer until the status bars are built: it keeps what it was
// started with.
struct CoolTimeSlot {
    void Init(const BarSlotKey& slot, uint32_t total, uint32_t start, uint32_t elapsed, int colourFlag) {
        m_slot = slot;
        m_total = total;
        m_start = start;
        m_elapsed = elapsed;
        m_colour = colourFlag ? 0xAAFFFFFF : 0xAA000000;
        m_clockVertices = {};
    }
    BarSlotKey m_slot{};
    uint32_t m_total = 0, m_start = 0, m_elapsed = 0;
    uint32_t m_colour = 0;
    std::array<float, 24> m_clockVertices{};
    // Where a status clock's pie is drawn: its icon's screen point.
    int32_t m_x = 0, m_y = 0;
};

struct SkillCoolDown {
    int32_t skillId = 0;
    uint32_t endTime = 0;
    uint32_t total = 0;  // 0 when the server left it out
    std::vector<CoolTimeSlot> shortcutTimers;
    std::vector<CoolTimeSlot> quickSlotTimers;
};

// A bar's slot that shows a skill; the bars fill these lists.
struct BarSkillSlot {
    int32_t skillId = 0;
    BarSlotKey slot{};
};
