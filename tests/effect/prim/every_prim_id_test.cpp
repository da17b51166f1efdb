// Every primitive id once: launched with its default parameters and one texture, stepped and drawn
// for its whole duration under the sanitizers, and the step and draw routine its row names.
#include <gtest/gtest.h>

#include <map>
#include <string>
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

// The routines are their family files' own, so the table names them and the test checks that ids
// share a routine exactly where their names match.
struct ExpectedRow {
    // Ids run upwards from 0 to 171 without 83, which makes 171 entries; the table test compares
    // that number with kPrimMaxId.
    int32_t id;
    // A label that is compared only with the other labels of this column, never with a symbol in
    // the program. Null means that the row must have no step routine, as for 17.
    const char* step;
    // Null where the row must have no draw routine: 17, 18 and 35. Such a primitive may still have
    // a step, so the two columns are checked apart.
    const char* draw;
};

// Each id's family routines; 83 has no row.
constexpr ExpectedRow kExpectedRows[] = {
    {0, "StepScreenSprite", "DrawScreenSprite"},
    {1, "StepScreenOrbit", "DrawScreenSprite"},
    {2, "StepScreenSprite", "DrawScreenBlade"},
    {3, "StepScreenWedge", "DrawScreenWedge"},
    {4, "StepScreenRing", "DrawScreenRing"},
    {5, "StepFlyingSprite", "DrawSpriteElements"},
    {6, "StepBouncingSprite", "DrawSpriteElements"},
    {7, "StepCirclingSprite", "DrawSpriteElements"},
    {8, "StepOrbitingSprite", "DrawSpriteElements"},
    {9, "StepPyramid", "DrawPyramid"},
    {10, "StepRibbon", "DrawRibbon"},
    {11, "StepRibbon", "DrawRibbon"},
    {12, "StepRing", "DrawRing"},
    {13, "StepConeWall", "DrawConeWall"},
    {14, "StepSphere", "DrawSphere"},
    {15, "StepPlane", "DrawPlane"},
    {16, "StepPlane", "DrawCrossedPlanes"},
    {17, nullptr, nullptr},
    {18, "StepCarrier", nullptr},
    {19, "StepScreenWedge", "DrawScreenWedge"},
    {20, "StepNeedle", "DrawNeedle"},
    {21, "StepFixedFlyingSprite", "DrawSpriteElements"},
    {22, "StepFixedPlane", "DrawScreenQuad"},
    {23, "StepRingRise", "DrawRingWall"},
    {24, "StepRingBreathe", "DrawRingWall"},
    {25, "StepRingRiseBreath", "DrawRingWall"},
    {26, "StepTurningSquares", "DrawGroundSquares"},
    {27, "StepBubbleCluster", "DrawBubbleCluster"},
    {28, "StepPulsingSquares", "DrawGroundSquares"},
    {29, "StepDriftSquares", "DrawDriftSquares"},
    {30, "StepRingBloom", "DrawRingWall"},
    {31, "StepRingSpread", "DrawRingWall"},
    {32, "StepOrb", "DrawOrb"},
    {33, "StepAmbientMotes", "DrawBillboardLayers"},
    {34, "StepTwistRing", "DrawTwistRing"},
    {35, "StepSparkRing", nullptr},
    {36, "StepRingBloomSmall", "DrawShortRingWall"},
    {37, "StepLightBox", "DrawLightBox"},
    {38, "StepTubeBeam", "DrawTubeBeam"},
    {39, "StepSpinningSquares", "DrawGroundSquares"},
    {40, "StepFallingFlake", "DrawSpriteElements"},
    {41, "StepRingLateRise", "DrawRingWall"},
    {42, "StepBoomerang", "DrawBillboardLayers"},
    {43, "StepSpinCard", "DrawSpinCard"},
    {44, "StepRadialStreaks", "DrawRadialStreaks"},
    {45, "StepBurstToward", "DrawBillboardLayers"},
    {46, "StepPinnedSprite", "DrawSpriteElements"},
    {47, "StepBobbingPuffs", "DrawBillboardLayers"},
    {48, "StepWallStrips", "DrawWallStrips"},
    {49, "StepRisingWisps", "DrawBillboardLayers"},
    {50, "StepRingSway", "DrawRingWall"},
    {51, "StepCountedSprite", "DrawSpriteElements"},
    {52, "StepFireworks", "DrawFireworks"},
    {53, "StepArcFlight", "DrawBillboardLayers"},
    {54, "StepRayFade", "DrawCameraRays"},
    {55, "StepGroundQuadFade", "DrawGroundRect"},
    {56, "StepSlidingStrip", "DrawSlidingStrip"},
    {57, "StepRingSurge", "DrawRingWall"},
    {58, "StepPulseFade", "DrawBillboardLayers"},
    {59, "StepBurstScatter", "DrawBillboardLayers"},
    {60, "StepRingWave", "DrawRingWall"},
    {61, "StepDomeShield", "DrawDomeShield"},
    {62, "StepArcBands", "DrawArcBands"},
    {63, "StepRingRipple", "DrawRingWall"},
    {64, "StepBreathingBox", "DrawBreathingBox"},
    {65, "StepRingFunnel", "DrawRingWall"},
    {66, "StepPentaBand", "DrawPentaBand"},
    {67, "StepFadingSquare", "DrawGroundSquares"},
    {68, "StepRingStack", "DrawRingStack"},
    {69, "StepBeamTube", "DrawBeamTube"},
    {70, "StepBounceTrail", "DrawBounceTrail"},
    {71, "StepFramedPanel", "DrawFramedPanel"},
    {72, "StepGridPanel", "DrawGridPanel"},
    {73, "StepGroundRing", "DrawGroundRing"},
    {74, "StepConeRing", "DrawConeRing"},
    {75, "StepRadialSpikes", "DrawRadialSpikes"},
    {76, "StepFeatherWings", "DrawFeatherWings"},
    {77, "StepHoopSpin", "DrawHoops"},
    {78, "StepFallingSquares", "DrawFallingSquares"},
    {79, "StepScrollingColumn", "DrawScrollingColumn"},
    {80, "StepRisingSquares", "DrawDriftSquares"},
    {81, "StepNeedles", "DrawNeedles"},
    {82, "StepGlowPulse", "DrawGlowQuads"},
    {84, "StepRoamingSprite", "DrawSpriteElements"},
    {85, "StepSmokePuff", "DrawSpriteElements"},
    {86, "StepGroundQuadAim", "DrawGroundQuads"},
    {87, "StepFallingImpact", "DrawBillboardLayers"},
    {88, "StepExpandingSquares", "DrawGroundSquares"},
    {89, "StepLightRays", "DrawLightRays"},
    {90, "StepLightFence", "DrawLightFence"},
    {91, "StepHoopTumble", "DrawHoops"},
    {92, "StepGroundQuadSlide", "DrawGroundQuads"},
    {93, "StepRainbow", "DrawRainbow"},
    {94, "StepHopSquare", "DrawHopSquare"},
    {95, "StepGlowFlash", "DrawGlowQuads"},
    {96, "StepRisingSquare", "DrawRisingSquare"},
    {97, "StepSeekerEmitting", "DrawBillboardLayers"},
    {98, "StepUprightDiamond", "DrawUprightDiamond"},
    {99, "StepSparkRing", "DrawSparkRingGlow"},
    {100, "StepArchTrail", "DrawArchTrail"},
    {101, "StepLightningArch", "DrawLightningArch"},
    {102, "StepWaveTrail", "DrawWaveTrail"},
    {103, "StepVortex", "DrawVortex"},
    {104, "StepSideShell", "DrawHalfSphere"},
    {105, "StepSideHalo", "DrawHaloBand"},
    {106, "StepSidePulse", "DrawPulseBand"},
    {107, "StepRingShockwave", "DrawRingWall"},
    {108, "StepRingPulse", "DrawRingWall"},
    {109, "StepArcGlow", "DrawArcGlow"},
    {110, "StepRingWave", "DrawShortRingWall"},
    {111, "StepSparkDrift", "DrawSparkBillboards"},
    {112, "StepTargetDecal", "DrawTargetDecal"},
    {113, "StepRingShrink", "DrawRingWall"},
    {114, "StepSpinBox", "DrawSpinBox"},
    {115, "StepSparkBurst", "DrawSparkBillboards"},
    {116, "StepStraightFlight", "DrawBillboardLayers"},
    {117, "StepPulsedPyramid", "DrawPyramid"},
    {118, "StepRingFlare", "DrawRingWall"},
    {119, "StepSquareToPoint", "DrawHomingGroundSquares"},
    {120, "StepEmitterToPoint", "DrawEmitterDrops"},
    {121, "StepCrescent", "DrawCrescent"},
    {122, "StepSquareHoming", "DrawHomingGroundSquares"},
    {123, "StepFloatingIcons", "DrawBillboardLayers"},
    {124, "StepRisingFlake", "DrawSpriteElements"},
    {125, "StepSquareStrike", "DrawHomingGroundSquares"},
    {126, "StepSquareToPointDim", "DrawUprightSquares"},
    {127, "StepFallingTrail", "DrawBillboardLayers"},
    {128, "StepGlowFlipbook", "DrawGlowQuads"},
    {129, "StepFunnel", "DrawFunnel"},
    {130, "StepFogPuffs", "DrawFogPuffs"},
    {131, "StepRingBurst", "DrawRingBurst"},
    {132, "StepBlades", "DrawBlades"},
    {133, "StepShapeRow", "DrawShapeRow"},
    {134, "StepShapeShot", "DrawShapeShot"},
    {135, "StepArchTube", "DrawArchTube"},
    {136, "StepSpiralColumn", "DrawSpiralColumn"},
    {137, "StepRisingRings", "DrawRisingRings"},
    {138, "StepGlowOrb", "DrawGlowOrb"},
    {139, "StepRingBloomCycle", "DrawRingWall"},
    {140, "StepGlowBursts", "DrawGlowQuads"},
    {141, "StepIceBlades", "DrawIceBlades"},
    {142, "StepWaterColumn", "DrawWaterColumn"},
    {143, "StepSpinningGroundSquare", "DrawSpinningGroundSquare"},
    {144, "StepBubbleRings", "DrawBubbleRings"},
    {145, "StepGlowOrbBursts", "DrawGlowOrbBursts"},
    {146, "StepHillRings", "DrawHillRings"},
    {147, "StepRingStackSoft", "DrawRingStack"},
    {148, "StepCrossfadeGroundSquare", "DrawCrossfadeGroundSquare"},
    {149, "StepWaveRings", "DrawWaveRings"},
    {150, "StepRisingMotes", "DrawRisingMotes"},
    {151, "StepCirclingSpawner", "DrawCirclingSpawner"},
    {152, "StepSpriteEchoes", "DrawTripleSprite"},
    {153, "StepSpriteGlow", "DrawSpriteGlow"},
    {154, "StepTwinBlades", "DrawTwinBlades"},
    {155, "StepWanderOrbs", "DrawWanderOrbs"},
    {156, "StepFlickerGlow", "DrawFlickerGlow"},
    {157, "StepFallingSparks", "DrawFallingSparks"},
    {158, "StepBubbleCone", "DrawBubbleCone"},
    {159, "StepHomingStreaks", "DrawHomingStreaks"},
    {160, "StepStandingPlate", "DrawStandingPlate"},
    {161, "StepPulseFadeSquares", "DrawGroundSquares"},
    {162, "StepRayWedges", "DrawRayWedges"},
    {163, "StepRayBeams", "DrawRayBeams"},
    {164, "StepRayMarch", "DrawRayMarch"},
    {165, "StepCurvedArms", "DrawCurvedArms"},
    {166, "StepScrollBands", "DrawScrollBands"},
    {167, "StepSpriteDrift", "DrawSpriteDrift"},
    {168, "StepSpriteEcho", "DrawSpriteEcho"},
    {169, "StepRingBloomFrom", "DrawShortRingWall"},
    {170, "StepWanderOrbsWide", "DrawWanderOrbs"},
    {171, "StepOrbPulse", "DrawOrbPulse"},
};

// Gives each test its own renderer and stage, so lists and live primitives do not carry over
// between tests. Within one test they do carry over from id to id, which is why both loops below
// check that the stage is empty before they go on.
class EveryPrimId : public testing::Test {
protected:
    // The members are already built when this body runs, so the tables, the seed and the global
    // renderer are in place before the first launch, though not before m_stage is constructed.
    EveryPrimId() {
        BuildTrigTables();
        // A fixed seed repeats the same effect random sequence in each test, so a failure at some
        // id can be reproduced.
        SeedEffectRand(172);
        m_renderer.SetScreenSize(640, 480);
        g_sceneRendererState.renderer = &m_renderer;
    }
    // The global points at a member. This body runs before the members are destroyed, so the
    // pointer is cleared while m_renderer still exists.
    ~EveryPrimId() override { g_sceneRendererState.renderer = nullptr; }

    // What one draw of every live primitive queued, over all of the renderer's lists.
    size_t DrawnNow() {
        // Without this the triangles of earlier draws would stay queued and be counted again at
        // each step.
        m_renderer.ClearLists();
        m_stage.Draw(m_view);
        // Each entry is one combination of flags to ask Queued() for. Triangles queued under a
        // combination that is not listed here are not counted, so a new one has to be added for
        // the zero check on the placeholders to cover it.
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
        // Triangles with two textures are kept in a list of their own that takes no flags, so they
        // are added apart from the loop.
        size_t count = m_renderer.Queued2Tex().size();
        for (const uint32_t flags : kListFlags) count += m_renderer.Queued(flags).size();
        return count;
    }

    CSceneRenderer m_renderer{0, nullptr};
    // No rotation, and a shift of 60 along z, so that primitives launched at the origin do not sit
    // on the camera itself.
    Matrix m_view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 60}};
    testing_support::RecordingActorHost m_host;
    // Built from m_host, so it must stay declared after it: members are constructed in this order
    // and destroyed in reverse.
    testing_support::EffectStage m_stage{m_host};
};

}  // namespace

// Checks a one-to-one match between names and routines in both directions, since the routines
// cannot be named from here. Ids 10 and 11 share "StepRibbon" and must share a pointer, while 12,
// under "StepRing", must have another.
TEST(PrimTables, EveryIdsRowNamesItsFamilysRoutines) {
    // Steps and draws have different function types, so each column keeps its own record of the
    // names seen so far.
    std::map<std::string, PrimStep> steps;
    std::map<std::string, PrimDraw> draws;
    // A name seen before is the same routine; a new name is a routine no other name had.
    const auto same = [](auto& seen, const char* name, auto routine) {
        // Has to come first: the lookup below builds a std::string from the name, which is not
        // allowed from a null pointer.
        if (!name) return routine == nullptr;
        // A repeated name settles the matter here. The pointer stored at its first use must be the
        // one in this row.
        if (auto it = seen.find(name); it != seen.end()) return it->second == routine;
        // The other direction: a new name must not bring a routine already stored under another
        // name. Without this scan, two families wired to one routine by mistake would pass.
        for (const auto& entry : seen)
            if (entry.second == routine) return false;
        seen.emplace(name, routine);
        // A named routine that is null in the row fails here, so a label in the table also demands
        // that the routine exists.
        return routine != nullptr;
    };
    size_t checked = 0;
    for (const ExpectedRow& expected : kExpectedRows) {
        const PrimRow* row = FindPrimRow(expected.id);
        // Stops the test instead of going on, because the row is dereferenced in the next two
        // checks.
        ASSERT_NE(row, nullptr) << expected.id;
        EXPECT_TRUE(same(steps, expected.step, row->step)) << expected.id;
        EXPECT_TRUE(same(draws, expected.draw, row->draw)) << expected.id;
        ++checked;
    }
    // Ids 0 to 171 are 172 values, and leaving out 83 makes 171, which equals the highest id.
    // Raising kPrimMaxId for a new primitive fails here until the table above has its row.
    EXPECT_EQ(checked, size_t(kPrimMaxId)) << "every id but 83";
}

// Runs the ids one after another on the same stage, each with its default parameters. Apart from
// the sanitizers, it checks that each primitive ends in time, that the three placeholders queue
// nothing, and that the id without a row reports itself at each step.
TEST_F(EveryPrimId, EachRunsItsWholeDurationAndThePlaceholdersDrawNothing) {
    // Must be in place before the loop, as stepping 83 raises error boxes. They go to the log,
    // where the capture below can count them.
    CErrorBoxesToLog toLog;
    testing_support::LogCapture boxes([](const testing_support::LogLine&) { return true; });
    // Only a marker: no texture lives at this address. Steps and draws may pass the pointer on to
    // the queue, but reading through it would crash.
    auto* texture = reinterpret_cast<CTexture*>(uintptr_t{0x100});
    for (int32_t id = 0; id <= kPrimMaxId; ++id) {
        CEffectPrim* prim = m_stage.Launch(id);
        // Replaces the whole list, so there is exactly one texture. A routine that indexes a
        // second slot without checking the size reads outside the vector, which the sanitizers can
        // catch.
        prim->m_textures = {texture};
        // Copied now because the primitive may be gone by the time the loop condition needs the
        // value.
        const int32_t duration = prim->m_duration;
        size_t drawn = 0;
        // Counting from 0 with <= allows one step more than the duration: with 10, the loop may
        // run 11 times. A primitive still live after that fails the check below.
        int steps = 0;
        // Screen-space ids that end early by their own step stop sooner.
        while (!m_stage.Live().empty() && steps <= duration) {
            m_stage.Run(1);
            ++steps;
            // Adds up over the whole life, so a placeholder that drew at just one step would still
            // show.
            drawn += DrawnNow();
        }
        EXPECT_TRUE(m_stage.Live().empty()) << id << " outlived its duration";
        // Default parameters leave most families' layers unlit; the placeholders never draw at all.
        if (id == 17 || id == 18 || id == 83) {
            EXPECT_EQ(drawn, 0u) << id;
        }
        if (id == 83) {
            // The capture spans all ids, but 83 is launched once, so all matches come from this
            // run. A second report from the draw would double the count and fail.
            EXPECT_EQ(boxes.Count("Illegal Effect PrimitiveId 83"), size_t(steps)) << "one per step";
        }
    }
}

// Switches on all layers so that the draw routines do real work, which the default parameters
// mostly prevent. It makes no claim about what is drawn; the value lies in running steps and draws
// under the sanitizers with records full of nonzero input.
TEST_F(EveryPrimId, EachWithEveryLayerLitStaysInsideItsRecords) {
    CErrorBoxesToLog toLog;
    testing_support::LogCapture boxes([](const testing_support::LogLine&) { return true; });
    auto* texture = reinterpret_cast<CTexture*>(uintptr_t{0x100});
    for (int32_t id = 0; id <= kPrimMaxId; ++id) {
        CEffectPrim* prim = m_stage.Launch(id);
        prim->m_textures = {texture};
        // Done before the first step, so that step already sees lit layers. Fields not set here
        // keep what the launch gave them.
        for (PrimLayer& layer : prim->m_layers) {
            layer.state = 1;
            layer.alpha = 200;
            // A full circle, the widest sweep the crescent accepts, so arc walkers that take their
            // sweep from this field visit as many degrees as they can.
            layer.angle2 = 360;
            layer.size = 4;
            layer.radius = 6;
        }
        // Sixty steps bound the time spent on long-lived ids; shorter ones leave as soon as the
        // stage is empty.
        for (int step = 0; step < 60 && !m_stage.Live().empty(); ++step) {
            m_stage.Run(1);
            DrawnNow();
        }
        // The pointer from the launch may be stale after the loop, so the primitive is fetched
        // again from the stage, or taken as null when it has already ended.
        prim = m_stage.Live().empty() ? nullptr : m_stage.Live().front();
        // A zero duration makes the next step end it, however long it had left.
        if (prim) prim->m_duration = 0;
        m_stage.Run(1);
        // The next id relies on this: a leftover primitive would be drawn along with it and could
        // be the one that front() returns.
        EXPECT_TRUE(m_stage.Live().empty()) << id;
    }
}
