// The rows of each primitive family, for the dispatch that joins them: a new family adds its line
// here, and only the dispatch sees this list.
#pragma once
#include <span>

#include "effect/prim/prim_rows.h"

// Gives access to the tables that tie primitive ids to their step and draw functions. Each
// function returns a read-only view and copies nothing, so the rows behind it must outlive every
// use of the span; a local array would not do. OnProcess and Render reach a row through
// FindPrimRow, which returns a single row per id, so an id belongs in one family only. An id
// without a row brings up an error box in OnProcess, while Render draws nothing for it.
std::span<const PrimRow> ScreenSpacePrimitivesRows();
std::span<const PrimRow> PlaceholderCarrierAndNeedlePrimitivesRows();
std::span<const PrimRow> SpriteAnimationPrimitivesDrawingAndMovingMembersRows();
std::span<const PrimRow> SpriteAnimationPrimitivesLayerDrivenMembersRows();
std::span<const PrimRow> RingConeWallAndSpherePrimitivesRows();
std::span<const PrimRow> TexturedPlanePrimitivesAndTheScreenQuadRows();
std::span<const PrimRow> PyramidPrimitivesRows();
std::span<const PrimRow> SpiralRibbonPrimitiveRows();
std::span<const PrimRow> GroundSquarePrimitivesRows();
std::span<const PrimRow> CirclingBillboardClusterPrimitiveRows();
std::span<const PrimRow> RingWallsRows();
std::span<const PrimRow> ShortAndTwistedRingWallsRows();
std::span<const PrimRow> DriftingSquaresRows();
std::span<const PrimRow> OrbitingOrbRows();
std::span<const PrimRow> LightBoxRows();
std::span<const PrimRow> TubeBeamRows();
std::span<const PrimRow> SpinningCardsRows();
std::span<const PrimRow> BillboardSpriteLayersRows();
std::span<const PrimRow> BillboardSpritesWithGhostTrailsRows();
// Render draws id 35 itself and returns before the row lookup, so a draw function in that id's row
// is not reached from there. Its step still runs through the row.
std::span<const PrimRow> SparkRingsRows();
std::span<const PrimRow> RadialStreaksAndStandingStripsRows();
std::span<const PrimRow> FireworkFlaresRows();
std::span<const PrimRow> CameraPlaneRaysAndFlatGroundStripsRows();
std::span<const PrimRow> TiledDomeShieldRows();
std::span<const PrimRow> OpeningArcBandsRows();
std::span<const PrimRow> GlowQuadsRows();
std::span<const PrimRow> RingStacksRows();
std::span<const PrimRow> RibbonRingsRows();
std::span<const PrimRow> SlidingGroundQuadsRows();
std::span<const PrimRow> CameraFacingPanelsAndHoppingSquaresRows();
std::span<const PrimRow> PrismWallsAndTubesRows();
std::span<const PrimRow> SpikesNeedlesDiamondsAndFallingSquaresRows();
std::span<const PrimRow> ArcBounceAndWaveTrailsRows();
std::span<const PrimRow> VortexRainbowArcAndLightRaysRows();
std::span<const PrimRow> FeatherWingsScrollingColumnAndLightFenceRows();
std::span<const PrimRow> SparkBillboardsRows();
std::span<const PrimRow> FogPuffsRows();
std::span<const PrimRow> HomingGroundSquaresRows();
std::span<const PrimRow> SideShellsRows();
std::span<const PrimRow> TargetDecalRows();
std::span<const PrimRow> SpinningBoxAndBladesRows();
std::span<const PrimRow> RingBandsRows();
std::span<const PrimRow> RingBurstSpiralColumnAndOrbRows();
std::span<const PrimRow> MarchingShapesRows();
std::span<const PrimRow> ArchTubeRows();
std::span<const PrimRow> TexturedRingWallsRows();
std::span<const PrimRow> GlowOrbsRows();
std::span<const PrimRow> RisingMotesAndCirclingSpawnersRows();
std::span<const PrimRow> AnimatedGroundSquaresAndTheWaterColumnRows();
std::span<const PrimRow> IceBladesAndTwinBladesRows();
std::span<const PrimRow> GlowingSpriteCopiesRows();
std::span<const PrimRow> WanderingOrbsAndFallingSparksRows();
std::span<const PrimRow> FlickerGlowAndStandingPlateRows();
std::span<const PrimRow> RayFansRows();
std::span<const PrimRow> CurvedArmsAndScrollingBandsRows();
std::span<const PrimRow> HomingStreaksRows();
std::span<const PrimRow> BubbleConeRows();
// A step's false ends the primitive only for the ids in kResultTested. For other ids OnProcess
// ignores it, and the primitive lives until its frame count passes m_duration, so a new id that
// must end early has to be listed there too.
std::span<const PrimRow> SpriteEchoesAndDriftingSpriteCopiesRows();
