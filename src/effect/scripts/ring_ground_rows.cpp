// The ids whose script is one ring or ground-picture routine called with the id's own arguments,
// every frame: each routine decides itself on which frame it launches.
#include <cstddef>
#include <cstdint>

#include "effect/qel_effect.h"

namespace {

enum class RingRowShape : uint8_t {
    kWave,
    kSurgingWave,
    kExpanding,
    kTriple,
    kQuad,
    kWide,
    kTarget,
    kBeginSpell
};

struct RingArgsRow {
    int16_t id;
    RingRowShape shape;
    const char* texture;
    int8_t kind;
};

constexpr RingArgsRow kRingArgsRows[] = {
    {200, RingRowShape::kTriple, "effect\\ring_blue.tga", 0},
    {222, RingRowShape::kQuad, "effect\\ring_black.tga", 0},
    {223, RingRowShape::kWave, "effect\\ring_white.tga", 2},
    {225, RingRowShape::kWave, "effect\\ring_red.tga", 0},
    {231, RingRowShape::kExpanding, "effect\\ring_blue.tga", 0},
    {236, RingRowShape::kWave, "effect\\ring_blue.tga", 0},
    {237, RingRowShape::kWave, "effect\\magic_green.tga", 0},
    {238, RingRowShape::kWave, "effect\\ring_white.tga", 0},
    {247, RingRowShape::kExpanding, "effect\\ring_blue.tga", 1},
    {252, RingRowShape::kQuad, "effect\\ring_yellow.tga", 0},
    {259, RingRowShape::kExpanding, "effect\\magic_green.tga", 2},
    {260, RingRowShape::kExpanding, "effect\\ring_red.tga", 3},
    {261, RingRowShape::kSurgingWave, "effect\\ring_yellow.tga", 0},
    {263, RingRowShape::kWave, "effect\\ring_yellow.tga", 1},
    {397, RingRowShape::kTriple, "effect\\ring_blue.tga", 0},
    {513, RingRowShape::kTarget, nullptr, 0},
    {514, RingRowShape::kWide, "effect\\ring_blue.tga", 0},
    {564, RingRowShape::kBeginSpell, "effect\\ring_red.tga", 0},
    {679, RingRowShape::kTriple, "effect\\ring_white.tga", 1},
    {773, RingRowShape::kWave, "effect\\ring_purple.tga", 1},
};

enum class GroundRowShape : uint8_t { kTwinHalo, kDecal, kFootprint, kTurningGlow, kCameraGlow };

struct GroundArgsRow {
    int16_t id;
    GroundRowShape shape;
    const char* texture;
    int8_t kind;
};

constexpr GroundArgsRow kGroundArgsRows[] = {
    {201, GroundRowShape::kTwinHalo, "effect\\pikapika2.bmp", 0},
    {242, GroundRowShape::kDecal, "effect\\aaa copy.bmp", 1},
    {398, GroundRowShape::kTwinHalo, "effect\\pikapika2.bmp", 0},
    {404, GroundRowShape::kDecal, "effect\\spiderweb.tga", 2},
    {410, GroundRowShape::kCameraGlow, "effect\\alpha_center.tga", 0},
    {447, GroundRowShape::kFootprint, "effect\\foot_l2.tga", 1},
    {448, GroundRowShape::kFootprint, "effect\\foot_r2.tga", 1},
    {517, GroundRowShape::kTurningGlow, "effect\\white02.bmp", 0},
    {671, GroundRowShape::kDecal, "effect\\hanmoon1.tga", 3},
    {672, GroundRowShape::kDecal, "effect\\hanmoon2.tga", 3},
    {680, GroundRowShape::kTwinHalo, "effect\\pikapika2.bmp", 1},
};

template <typename Row, size_t N>
const Row* FindArgsRow(const Row (&rows)[N], int32_t id) {
    for (const Row& row : rows)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace

bool CQelEffect::LaunchRingOfRow() {
    const RingArgsRow* row = FindArgsRow(kRingArgsRows, m_effectId);
    if (!row) return true;
    switch (row->shape) {
        case RingRowShape::kWave: LaunchRingWave(row->texture, row->kind); break;
        case RingRowShape::kSurgingWave: LaunchSurgingRingWave(row->texture, row->kind); break;
        case RingRowShape::kExpanding: LaunchExpandingRings(row->texture, row->kind); break;
        case RingRowShape::kTriple: LaunchTripleRing(row->texture, row->kind); break;
        case RingRowShape::kQuad: LaunchQuadRing(row->texture); break;
        case RingRowShape::kWide: LaunchWideRings(row->texture); break;
        case RingRowShape::kTarget: LaunchTargetMarker(); break;
        case RingRowShape::kBeginSpell: BeginSpellCircles(row->texture); break;
    }
    return true;
}

bool CQelEffect::LaunchGroundPictureOfRow() {
    const GroundArgsRow* row = FindArgsRow(kGroundArgsRows, m_effectId);
    if (!row) return true;
    switch (row->shape) {
        case GroundRowShape::kTwinHalo: LaunchTwinHaloSized(row->texture, row->kind); break;
        case GroundRowShape::kDecal: LaunchGrowingDecal(row->texture, row->kind); break;
        case GroundRowShape::kFootprint: LaunchFootprint(row->texture, row->kind); break;
        case GroundRowShape::kTurningGlow: LaunchTurningGlow(row->texture); break;
        case GroundRowShape::kCameraGlow: LaunchCameraFacingGlow(row->texture, row->kind); break;
    }
    return true;
}
