// Every primitive id once: launched with its default parameters and one texture, stepped and drawn
// for its whole duration under the sanitizers, and the step and draw routine its row names.
#include <gtest/gtest.h>

#include <vector>

#include "core/error_box.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "support/effect_stage.h"
#include "support/log_capture.h"

namespace {

using P = CEffectPrim;

struct ExpectedRow {
    int32_t id;
    PrimStep step;
    PrimDraw draw;
};

// Each id's family routines; 83 has no row.
constexpr ExpectedRow kExpectedRows[] = {
    {0, &P::StepScreenSprite, &P::DrawScreenSprite},
    {1, &P::StepScreenOrbit, &P::DrawScreenSprite},
    {2, &P::StepScreenSprite, &P::DrawScreenBlade},
    {3, &P::StepScreenWedge, &P::DrawScreenWedge},
    {4, &P::StepScreenRing, &P::DrawScreenRing},
    {5, &P::StepFlyingSprite, &P::DrawSpriteElements},
    {6, &P::StepBouncingSprite, &P::DrawSpriteElements},
    {7, &P::StepCirclingSprite, &P::DrawSpriteElements},
    {8, &P::StepOrbitingSprite, &P::DrawSpriteElements},
    {9, &P::StepPyramid, &P::DrawPyramid},
    {10, &P::StepRibbon, &P::DrawRibbon},
    {11, &P::StepRibbon, &P::DrawRibbon},
    {12, &P::StepRing, &P::DrawRing},
    {13, &P::StepConeWall, &P::DrawConeWall},
    {14, &P::StepSphere, &P::DrawSphere},
    {15, &P::StepPlane, &P::DrawPlane},
    {16, &P::StepPlane, &P::DrawCrossedPlanes},
    {17, nullptr, nullptr},
    {18, &P::StepCarrier, nullptr},
    {19, &P::StepScreenWedge, &P::DrawScreenWedge},
    {20, &P::StepNeedle, &P::DrawNeedle},
    {21, &P::StepFixedFlyingSprite, &P::DrawSpriteElements},
    {22, &P::StepFixedPlane, &P::DrawScreenQuad},
    {23, &P::StepRingRise, &P::DrawRingWall},
    {24, &P::StepRingBreathe, &P::DrawRingWall},
    {25, &P::StepRingRiseBreath, &P::DrawRingWall},
    {26, &P::StepTurningSquares, &P::DrawGroundSquares},
    {27, &P::StepBubbleCluster, &P::DrawBubbleCluster},
    {28, &P::StepPulsingSquares, &P::DrawGroundSquares},
    {29, &P::StepDriftSquares, &P::DrawDriftSquares},
    {30, &P::StepRingBloom, &P::DrawRingWall},
    {31, &P::StepRingSpread, &P::DrawRingWall},
    {32, &P::StepOrb, &P::DrawOrb},
    {33, &P::StepAmbientMotes, &P::DrawBillboardLayers},
    {34, &P::StepTwistRing, &P::DrawTwistRing},
    {35, &P::StepSparkRing, nullptr},
    {36, &P::StepRingBloomSmall, &P::DrawShortRingWall},
    {37, &P::StepLightBox, &P::DrawLightBox},
    {38, &P::StepTubeBeam, &P::DrawTubeBeam},
    {39, &P::StepSpinningSquares, &P::DrawGroundSquares},
    {40, &P::StepFallingFlake, &P::DrawSpriteElements},
    {41, &P::StepRingLateRise, &P::DrawRingWall},
    {42, &P::StepBoomerang, &P::DrawBillboardLayers},
    {43, &P::StepSpinCard, &P::DrawSpinCard},
    {44, &P::StepRadialStreaks, &P::DrawRadialStreaks},
    {45, &P::StepBurstToward, &P::DrawBillboardLayers},
    {46, &P::StepPinnedSprite, &P::DrawSpriteElements},
    {47, &P::StepBobbingPuffs, &P::DrawBillboardLayers},
    {48, &P::StepWallStrips, &P::DrawWallStrips},
    {49, &P::StepRisingWisps, &P::DrawBillboardLayers},
    {50, &P::StepRingSway, &P::DrawRingWall},
    {51, &P::StepCountedSprite, &P::DrawSpriteElements},
    {52, &P::StepFireworks, &P::DrawFireworks},
    {53, &P::StepArcFlight, &P::DrawBillboardLayers},
    {54, &P::StepRayFade, &P::DrawCameraRays},
    {55, &P::StepGroundQuadFade, &P::DrawGroundRect},
    {56, &P::StepSlidingStrip, &P::DrawSlidingStrip},
    {57, &P::StepRingSurge, &P::DrawRingWall},
    {58, &P::StepPulseFade, &P::DrawBillboardLayers},
    {59, &P::StepBurstScatter, &P::DrawBillboardLayers},
    {60, &P::StepRingWave, &P::DrawRingWall},
    {61, &P::StepDomeShield, &P::DrawDomeShield},
    {62, &P::StepArcBands, &P::DrawArcBands},
    {63, &P::StepRingRipple, &P::DrawRingWall},
    {64, &P::StepBreathingBox, &P::DrawBreathingBox},
    {65, &P::StepRingFunnel, &P::DrawRingWall},
    {66, &P::StepPentaBand, &P::DrawPentaBand},
    {67, &P::StepFadingSquare, &P::DrawGroundSquares},
    {68, &P::StepRingStack, &P::DrawRingStack},
    {69, &P::StepBeamTube, &P::DrawBeamTube},
    {70, &P::StepBounceTrail, &P::DrawBounceTrail},
    {71, &P::StepFramedPanel, &P::DrawFramedPanel},
    {72, &P::StepGridPanel, &P::DrawGridPanel},
    {73, &P::StepGroundRing, &P::DrawGroundRing},
    {74, &P::StepConeRing, &P::DrawConeRing},
    {75, &P::StepRadialSpikes, &P::DrawRadialSpikes},
    {76, &P::StepFeatherWings, &P::DrawFeatherWings},
    {77, &P::StepHoopSpin, &P::DrawHoops},
    {78, &P::StepFallingSquares, &P::DrawFallingSquares},
    {79, &P::StepScrollingColumn, &P::DrawScrollingColumn},
    {80, &P::StepRisingSquares, &P::DrawDriftSquares},
    {81, &P::StepNeedles, &P::DrawNeedles},
    {82, &P::StepGlowPulse, &P::DrawGlowQuads},
    {84, &P::StepRoamingSprite, &P::DrawSpriteElements},
    {85, &P::StepSmokePuff, &P::DrawSpriteElements},
    {86, &P::StepGroundQuadAim, &P::DrawGroundQuads},
    {87, &P::StepFallingImpact, &P::DrawBillboardLayers},
    {88, &P::StepExpandingSquares, &P::DrawGroundSquares},
    {89, &P::StepLightRays, &P::DrawLightRays},
    {90, &P::StepLightFence, &P::DrawLightFence},
    {91, &P::StepHoopTumble, &P::DrawHoops},
    {92, &P::StepGroundQuadSlide, &P::DrawGroundQuads},
    {93, &P::StepRainbow, &P::DrawRainbow},
    {94, &P::StepHopSquare, &P::DrawHopSquare},
    {95, &P::StepGlowFlash, &P::DrawGlowQuads},
    {96, &P::StepRisingSquare, &P::DrawRisingSquare},
    {97, &P::StepSeekerEmitting, &P::DrawBillboardLayers},
    {98, &P::StepUprightDiamond, &P::DrawUprightDiamond},
    {99, &P::StepSparkRing, &P::DrawSparkRingGlow},
    {100, &P::StepArchTrail, &P::DrawArchTrail},
    {101, &P::StepLightningArch, &P::DrawLightningArch},
    {102, &P::StepWaveTrail, &P::DrawWaveTrail},
    {103, &P::StepVortex, &P::DrawVortex},
    {104, &P::StepSideShell, &P::DrawHalfSphere},
    {105, &P::StepSideHalo, &P::DrawHaloBand},
    {106, &P::StepSidePulse, &P::DrawPulseBand},
    {107, &P::StepRingShockwave, &P::DrawRingWall},
    {108, &P::StepRingPulse, &P::DrawRingWall},
    {109, &P::StepArcGlow, &P::DrawArcGlow},
    {110, &P::StepRingWave, &P::DrawShortRingWall},
    {111, &P::StepSparkDrift, &P::DrawSparkBillboards},
    {112, &P::StepTargetDecal, &P::DrawTargetDecal},
    {113, &P::StepRingShrink, &P::DrawRingWall},
    {114, &P::StepSpinBox, &P::DrawSpinBox},
    {115, &P::StepSparkBurst, &P::DrawSparkBillboards},
    {116, &P::StepStraightFlight, &P::DrawBillboardLayers},
    {117, &P::StepPulsedPyramid, &P::DrawPyramid},
    {118, &P::StepRingFlare, &P::DrawRingWall},
    {119, &P::StepSquareToPoint, &P::DrawHomingGroundSquares},
    {120, &P::StepEmitterToPoint, &P::DrawEmitterDrops},
    {121, &P::StepCrescent, &P::DrawCrescent},
    {122, &P::StepSquareHoming, &P::DrawHomingGroundSquares},
    {123, &P::StepFloatingIcons, &P::DrawBillboardLayers},
    {124, &P::StepRisingFlake, &P::DrawSpriteElements},
    {125, &P::StepSquareStrike, &P::DrawHomingGroundSquares},
    {126, &P::StepSquareToPointDim, &P::DrawUprightSquares},
    {127, &P::StepFallingTrail, &P::DrawBillboardLayers},
    {128, &P::StepGlowFlipbook, &P::DrawGlowQuads},
    {129, &P::StepFunnel, &P::DrawFunnel},
    {130, &P::StepFogPuffs, &P::DrawFogPuffs},
    {131, &P::StepRingBurst, &P::DrawRingBurst},
    {132, &P::StepBlades, &P::DrawBlades},
    {133, &P::StepShapeRow, &P::DrawShapeRow},
    {134, &P::StepShapeShot, &P::DrawShapeShot},
    {135, &P::StepArchTube, &P::DrawArchTube},
    {136, &P::StepSpiralColumn, &P::DrawSpiralColumn},
    {137, &P::StepRisingRings, &P::DrawRisingRings},
    {138, &P::StepGlowOrb, &P::DrawGlowOrb},
    {139, &P::StepRingBloomCycle, &P::DrawRingWall},
    {140, &P::StepGlowBursts, &P::DrawGlowQuads},
    {141, &P::StepIceBlades, &P::DrawIceBlades},
    {142, &P::StepWaterColumn, &P::DrawWaterColumn},
    {143, &P::StepSpinningGroundSquare, &P::DrawSpinningGroundSquare},
    {144, &P::StepBubbleRings, &P::DrawBubbleRings},
    {145, &P::StepGlowOrbBursts, &P::DrawGlowOrbBursts},
    {146, &P::StepHillRings, &P::DrawHillRings},
    {147, &P::StepRingStackSoft, &P::DrawRingStack},
    {148, &P::StepCrossfadeGroundSquare, &P::DrawCrossfadeGroundSquare},
    {149, &P::StepWaveRings, &P::DrawWaveRings},
    {150, &P::StepRisingMotes, &P::DrawRisingMotes},
    {151, &P::StepCirclingSpawner, &P::DrawCirclingSpawner},
    {152, &P::StepSpriteEchoes, &P::DrawTripleSprite},
    {153, &P::StepSpriteGlow, &P::DrawSpriteGlow},
    {154, &P::StepTwinBlades, &P::DrawTwinBlades},
    {155, &P::StepWanderOrbs, &P::DrawWanderOrbs},
    {156, &P::StepFlickerGlow, &P::DrawFlickerGlow},
    {157, &P::StepFallingSparks, &P::DrawFallingSparks},
    {158, &P::StepBubbleCone, &P::DrawBubbleCone},
    {159, &P::StepHomingStreaks, &P::DrawHomingStreaks},
    {160, &P::StepStandingPlate, &P::DrawStandingPlate},
    {161, &P::StepPulseFadeSquares, &P::DrawGroundSquares},
    {162, &P::StepRayWedges, &P::DrawRayWedges},
    {163, &P::StepRayBeams, &P::DrawRayBeams},
    {164, &P::StepRayMarch, &P::DrawRayMarch},
    {165, &P::StepCurvedArms, &P::DrawCurvedArms},
    {166, &P::StepScrollBands, &P::DrawScrollBands},
    {167, &P::StepSpriteDrift, &P::DrawSpriteDrift},
    {168, &P::StepSpriteEcho, &P::DrawSpriteEcho},
    {169, &P::StepRingBloomFrom, &P::DrawShortRingWall},
    {170, &P::StepWanderOrbsWide, &P::DrawWanderOrbs},
    {171, &P::StepOrbPulse, &P::DrawOrbPulse},
};

class EveryPrimId : public testing::Test {
protected:
    EveryPrimId() {
        BuildTrigTables();
        SeedEffectRand(172);
        m_renderer.SetScreenSize(640, 480);
        g_sceneRendererState.renderer = &m_renderer;
    }
    ~EveryPrimId() override { g_sceneRendererState.renderer = nullptr; }

    // What one draw of every live primitive queued, over all of the renderer's lists.
    size_t DrawnNow() {
        m_renderer.ClearLists();
        m_stage.Draw(m_view);
        static constexpr uint32_t kListFlags[] = {0,
                                                  kPrimGround,
                                                  kPrimLightMap,
                                                  kPrimBlended | kPrimOwnBlend,
                                                  kPrimBlended | kPrimAdditive | kPrimDepthWrite,
                                                  kPrimBlended | kPrimAdditive | kPrimScreen,
                                                  kPrimBlended | kPrimAdditive,
                                                  kPrimBlended | kPrimDepthWrite,
                                                  kPrimBlended | kPrimScreen,
                                                  kPrimBlended};
        size_t count = m_renderer.Queued2Tex().size();
        for (const uint32_t flags : kListFlags) count += m_renderer.Queued(flags).size();
        return count;
    }

    CSceneRenderer m_renderer{0, nullptr};
    Matrix m_view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 60}};
    testing_support::RecordingActorHost m_host;
    testing_support::EffectStage m_stage{m_host};
};

}  // namespace

TEST(PrimTables, EveryIdsRowNamesItsFamilysRoutines) {
    size_t checked = 0;
    for (const ExpectedRow& expected : kExpectedRows) {
        const PrimRow* row = FindPrimRow(expected.id);
        ASSERT_NE(row, nullptr) << expected.id;
        EXPECT_TRUE(row->step == expected.step) << expected.id;
        EXPECT_TRUE(row->draw == expected.draw) << expected.id;
        ++checked;
    }
    EXPECT_EQ(checked, size_t(kPrimMaxId)) << "every id but 83";
}

TEST_F(EveryPrimId, EachRunsItsWholeDurationAndThePlaceholdersDrawNothing) {
    CErrorBoxesToLog toLog;
    testing_support::LogCapture boxes([](const testing_support::LogLine&) { return true; });
    auto* texture = reinterpret_cast<CTexture*>(uintptr_t{0x100});
    for (int32_t id = 0; id <= kPrimMaxId; ++id) {
        CEffectPrim* prim = m_stage.Launch(id);
        prim->m_textures = {texture};
        const int32_t duration = prim->m_duration;
        size_t drawn = 0;
        int steps = 0;
        // Screen-space ids that end early by their own step stop sooner.
        while (!m_stage.Live().empty() && steps <= duration) {
            m_stage.Run(1);
            ++steps;
            drawn += DrawnNow();
        }
        EXPECT_TRUE(m_stage.Live().empty()) << id << " outlived its duration";
        // Default parameters leave most families' layers unlit; the placeholders never draw at all.
        if (id == 17 || id == 18 || id == 83) {
            EXPECT_EQ(drawn, 0u) << id;
        }
        if (id == 83) {
            EXPECT_EQ(boxes.Count("Illegal Effect PrimitiveId 83"), size_t(steps)) << "one per step";
        }
    }
}

TEST_F(EveryPrimId, EachWithEveryLayerLitStaysInsideItsRecords) {
    CErrorBoxesToLog toLog;
    testing_support::LogCapture boxes([](const testing_support::LogLine&) { return true; });
    auto* texture = reinterpret_cast<CTexture*>(uintptr_t{0x100});
    for (int32_t id = 0; id <= kPrimMaxId; ++id) {
        CEffectPrim* prim = m_stage.Launch(id);
        prim->m_textures = {texture};
        for (PrimLayer& layer : prim->m_layers) {
            layer.state = 1;
            layer.alpha = 200;
            layer.angle2 = 360;
            layer.size = 4;
            layer.radius = 6;
        }
        for (int step = 0; step < 60 && !m_stage.Live().empty(); ++step) {
            m_stage.Run(1);
            DrawnNow();
        }
        prim = m_stage.Live().empty() ? nullptr : m_stage.Live().front();
        if (prim) prim->m_duration = 0;
        m_stage.Run(1);
        EXPECT_TRUE(m_stage.Live().empty()) << id;
    }
}
