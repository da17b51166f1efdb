// The clock sweeps drawn over status icons and bar slots, and the skill delays whose clocks the
// short-cut bar and the quick-slot bar draw.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "render/render_records.h"

// How the moving vertex of one octant is computed.
struct CoolTimeEdge {
    float base = 0;     // where the vertex starts
    float current = 0;  // its last computed value
    int32_t half = 0;   // half the side of the square along which it moves
    bool increasing = false;
    bool set = false;  // a clock keeps the edges of its first layout
};

// One clock: its time state, its octant and its eight triangles. Copies own their edges.
struct CoolTimeSlot {
    static constexpr uint32_t kGrowingColour = 0xAAFFFFFF, kCoverColour = 0xAA000000,
                              kLastMinuteColour = 0xAAFF6633;
    static constexpr int32_t kVertexCount = 24;

    CoolTimeSlot() = default;
    // mode 1: a light wedge growing (status clocks); 0: a dark cover retreating (bar clocks).
    CoolTimeSlot(int32_t index, int32_t x, int32_t y, uint32_t total, uint32_t start, uint32_t offset,
                 int32_t mode);

    // Advances the time state to now and answers the moving coordinate of the current octant.
    float Update(uint32_t now);
    void ComputeSweep(uint32_t elapsed);
    float EdgePoint(const CoolTimeEdge& edge) const;
    void AddEdge(int32_t octant, float base, int32_t half, bool increasing);

    std::array<CoolTimeEdge, 8> m_edges{};
    int32_t m_octant = 0;
    int32_t m_vertexCount = kVertexCount;
    float m_angle = 0;  // after a computation: 90 minus the angle inside the octant
    uint32_t m_total = 0, m_start = 0, m_offset = 0;
    int32_t m_lastMinute = 0;
    int32_t m_mode = 0;
    std::array<TLVertex, kVertexCount> m_vertices{};
    // The icon's screen point (status clocks) or the slot's corner inside its bar (bar clocks).
    int32_t m_x = 0, m_y = 0;
    int32_t m_index = 0;  // the bar slot's number
    uint32_t m_colour = kCoverColour;
};

// A running skill delay: 577 stands for every skill but the homunculus's, 9999 for homunculus and
// mercenary skills. A delay without a duration shows no clock.
struct SkillDelay {
    static constexpr int32_t kSharedDelayId = 577, kCompanionDelayId = 9999;
    int32_t skillId = 0;
    uint32_t endTime = 0;
    uint32_t total = 0;  // 0 when the server left it out
    std::vector<CoolTimeSlot> shortcutTimers;
    std::vector<CoolTimeSlot> quickSlotTimers;
};

// A skill slot a bar drew last: its skill, slot number and icon corner inside the bar.
struct BarSkillSlot {
    int32_t skillId = 0;
    int32_t slot = 0;
    int32_t x = 0, y = 0;
};
