// The step and draw tables, gathered from the families' rows once.
#include <array>

#include "effect/prim/prim_family_rows.h"

namespace {

using RowSource = std::span<const PrimRow> (*)();

// Each entry is a function returning its family's rows, and PrimTable calls them in this order.
// The order matters only if two families claim the same id, since the later row then replaces the
// earlier one.
constexpr RowSource kFamilies[] = {
    ScreenSpacePrimitivesRows,
    PlaceholderCarrierAndNeedlePrimitivesRows,
    SpriteAnimationPrimitivesDrawingAndMovingMembersRows,
    SpriteAnimationPrimitivesLayerDrivenMembersRows,
    RingConeWallAndSpherePrimitivesRows,
    TexturedPlanePrimitivesAndTheScreenQuadRows,
    PyramidPrimitivesRows,
    SpiralRibbonPrimitiveRows,
    GroundSquarePrimitivesRows,
    CirclingBillboardClusterPrimitiveRows,
    RingWallsRows,
    ShortAndTwistedRingWallsRows,
    DriftingSquaresRows,
    OrbitingOrbRows,
    LightBoxRows,
    TubeBeamRows,
    SpinningCardsRows,
    BillboardSpriteLayersRows,
    BillboardSpritesWithGhostTrailsRows,
    SparkRingsRows,
    RadialStreaksAndStandingStripsRows,
    FireworkFlaresRows,
    CameraPlaneRaysAndFlatGroundStripsRows,
    TiledDomeShieldRows,
    OpeningArcBandsRows,
    GlowQuadsRows,
    RingStacksRows,
    RibbonRingsRows,
    SlidingGroundQuadsRows,
    CameraFacingPanelsAndHoppingSquaresRows,
    PrismWallsAndTubesRows,
    SpikesNeedlesDiamondsAndFallingSquaresRows,
    ArcBounceAndWaveTrailsRows,
    VortexRainbowArcAndLightRaysRows,
    FeatherWingsScrollingColumnAndLightFenceRows,
    SparkBillboardsRows,
    FogPuffsRows,
    HomingGroundSquaresRows,
    SideShellsRows,
    TargetDecalRows,
    SpinningBoxAndBladesRows,
    RingBandsRows,
    RingBurstSpiralColumnAndOrbRows,
    MarchingShapesRows,
    ArchTubeRows,
    TexturedRingWallsRows,
    GlowOrbsRows,
    RisingMotesAndCirclingSpawnersRows,
    AnimatedGroundSquaresAndTheWaterColumnRows,
    IceBladesAndTwinBladesRows,
    GlowingSpriteCopiesRows,
    WanderingOrbsAndFallingSparksRows,
    FlickerGlowAndStandingPlateRows,
    RayFansRows,
    CurvedArmsAndScrollingBandsRows,
    HomingStreaksRows,
    BubbleConeRows,
    SpriteEchoesAndDriftingSpriteCopiesRows,
};

struct PrimTable {
    std::array<PrimRow, kPrimMaxId + 1> rows{};
    // Marks which ids a family has filled, so a lookup can tell an empty slot from a real row.
    std::array<bool, kPrimMaxId + 1> known{};

    PrimTable() {
        for (RowSource source : kFamilies)
            for (const PrimRow& row : source()) {
                // The id is used as an index unchecked, so every row must stay within 0 to
                // kPrimMaxId. A negative id would become a huge index through the cast.
                rows[size_t(row.id)] = row;
                known[size_t(row.id)] = true;
            }
    }
};

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// pointer. The range test runs before the flag is read, and an unclaimed id gives null.
const PrimRow* FindPrimRow(int32_t id) {
    static const PrimTable table;
    if (id < 0 || id > kPrimMaxId || !table.known[size_t(id)]) return nullptr;
    return &table.rows[size_t(id)];
}
