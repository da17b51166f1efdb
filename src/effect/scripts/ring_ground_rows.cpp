// The ids whose script is one ring or ground-picture routine called with the id's own arguments,
// every frame: each routine decides itself on which frame it launches.
#include <cstddef>
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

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

bool LaunchRingOfRow(CQelEffect& fx, const EffectRow&) {
    const RingArgsRow* row = FindArgsRow(kRingArgsRows, fx.m_effectId);
    if (!row) return true;
    switch (row->shape) {
        case RingRowShape::kWave: fx.LaunchRingWave(row->texture, row->kind); break;
        case RingRowShape::kSurgingWave: fx.LaunchSurgingRingWave(row->texture, row->kind); break;
        case RingRowShape::kExpanding: fx.LaunchExpandingRings(row->texture, row->kind); break;
        case RingRowShape::kTriple: fx.LaunchTripleRing(row->texture, row->kind); break;
        case RingRowShape::kQuad: fx.LaunchQuadRing(row->texture); break;
        case RingRowShape::kWide: fx.LaunchWideRings(row->texture); break;
        case RingRowShape::kTarget: fx.LaunchTargetMarker(); break;
        case RingRowShape::kBeginSpell: fx.BeginSpellCircles(row->texture); break;
    }
    return true;
}

bool LaunchGroundPictureOfRow(CQelEffect& fx, const EffectRow&) {
    const GroundArgsRow* row = FindArgsRow(kGroundArgsRows, fx.m_effectId);
    if (!row) return true;
    switch (row->shape) {
        case GroundRowShape::kTwinHalo: fx.LaunchTwinHaloSized(row->texture, row->kind); break;
        case GroundRowShape::kDecal: fx.LaunchGrowingDecal(row->texture, row->kind); break;
        case GroundRowShape::kFootprint: fx.LaunchFootprint(row->texture, row->kind); break;
        case GroundRowShape::kTurningGlow: fx.LaunchTurningGlow(row->texture); break;
        case GroundRowShape::kCameraGlow: fx.LaunchCameraFacingGlow(row->texture, row->kind); break;
    }
    return true;
}

}  // namespace

EffectRows RingGroundRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 200, .script = LaunchRingOfRow, .duration = 99999999, .alwaysRun = true},
        {.id = 201, .script = LaunchGroundPictureOfRow, .duration = 99999999, .alwaysRun = true},
        {.id = 222, .script = LaunchRingOfRow, .duration = 200},
        {.id = 223, .script = LaunchRingOfRow, .duration = 300},
        {.id = 225, .script = LaunchRingOfRow, .duration = 300},
        {.id = 231, .script = LaunchRingOfRow, .duration = 999},
        {.id = 236, .script = LaunchRingOfRow, .duration = 999},
        {.id = 237, .script = LaunchRingOfRow, .duration = 999},
        {.id = 238, .script = LaunchRingOfRow, .duration = 999},
        {.id = 242, .script = LaunchGroundPictureOfRow, .duration = 29999},
        {.id = 247, .script = LaunchRingOfRow, .duration = 999},
        {.id = 252, .script = LaunchRingOfRow, .duration = 200},
        {.id = 259, .script = LaunchRingOfRow, .duration = 999},
        {.id = 260, .script = LaunchRingOfRow, .duration = 999},
        {.id = 261, .script = LaunchRingOfRow, .duration = 300},
        {.id = 263, .script = LaunchRingOfRow, .duration = 300},
        {.id = 397, .script = LaunchRingOfRow, .duration = 99999999, .alwaysRun = true},
        {.id = 398, .script = LaunchGroundPictureOfRow, .duration = 99999999, .alwaysRun = true},
        {.id = 404, .script = LaunchGroundPictureOfRow, .duration = 29999},
        {.id = 410, .script = LaunchGroundPictureOfRow, .duration = 300},
        {.id = 447, .script = LaunchGroundPictureOfRow, .duration = 340},
        {.id = 448, .script = LaunchGroundPictureOfRow, .duration = 340},
        {.id = 513, .script = LaunchRingOfRow, .duration = 3000},
        {.id = 514, .script = LaunchRingOfRow, .duration = 300},
        {.id = 517, .script = LaunchGroundPictureOfRow, .duration = 29999},
        {.id = 564, .script = LaunchRingOfRow, .duration = 60},
        {.id = 671, .script = LaunchGroundPictureOfRow, .duration = 29999},
        {.id = 672, .script = LaunchGroundPictureOfRow, .duration = 29999},
        {.id = 679, .script = LaunchRingOfRow, .duration = 99999999, .alwaysRun = true},
        {.id = 680, .script = LaunchGroundPictureOfRow, .duration = 99999999, .alwaysRun = true},
        {.id = 773, .script = LaunchRingOfRow, .duration = 300},
    };
    return kRows;
}
