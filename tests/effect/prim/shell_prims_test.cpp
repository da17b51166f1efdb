// The dome shield and the side shells, which turn with the effect's source actor: headings, alphas,
// the arcs they refuse, and what they do once the actor has left.
#include <memory>

#include "solid_prims_stage.h"
#include "support/bare_actor.h"

using testing_support::BareActor;

namespace {

constexpr int32_t kDome = 61, kHalfSphere = 104, kHalo = 105, kPulse = 106;

// The actor lists the effect and the effect points at its owner, so the link runs both ways.
// m_source belongs to the derived class and is destroyed before m_stage in the base, while the
// effect still exists.
class ShellPrims : public SolidPrims {
protected:
    ShellPrims() : m_source(std::make_unique<BareActor>()) {
        m_source->m_effectList.push_back({&m_stage.effect, &m_stage.effect, 0});
        m_stage.effect.m_owner = m_source.get();
    }
    // The actor goes, as it does when it leaves the map: its effects hear that their owner is gone.
    void SourceLeaves() { m_source.reset(); }

    std::unique_ptr<BareActor> m_source;
};

}  // namespace

TEST_F(ShellPrims, DomeFacesItsSourceOrSpinsOnItsOwnAfterTheFirstStep) {
    struct Case {
        uint8_t flag;
        float facing;
        int steps;
        int16_t turn;
    };
    // The heading is the facing less 90, brought into 0 to 359 and cut to a whole degree: 89.9
    // gives -0.1, then 359.9, stored as 359. With flag 1 the facing counts on the first step and
    // later steps add 10, so facing 80 runs 350, 0, 10.
    for (const Case& c : {Case{0, 100, 1, 10}, Case{0, 89.9f, 1, 359}, Case{1, 100, 1, 10},
                          Case{1, 100, 3, 30}, Case{1, 80, 3, 10}}) {
        m_source->m_angle = c.facing;
        CEffectPrim* dome = Launch(kDome);
        Live(dome, 0, 0).flag() = c.flag;
        m_stage.Run(c.steps);
        EXPECT_EQ(dome->m_layers[0].turn, c.turn) << int(c.flag) << " facing " << c.facing << ", " << c.steps;
    }
}

TEST_F(ShellPrims, DomeGlowsToAHundredHoldsThenFadesAsItsOuterShellSwells) {
    CEffectPrim* dome = Launch(kDome);
    // The alpha gains 20 a step while it is below 100, tested before the addition: 90 overshoots
    // to 110, while 0 lands on 100 after five steps. Step 27 starts a fade of 6 a step that stops
    // at 0.
    PrimLayer& from90 = Live(dome, 0, 90);
    PrimLayer& from0 = Live(dome, 1, 0);
    m_stage.Run(1);
    EXPECT_EQ(from90.alpha, 110);
    m_stage.Run(25);
    EXPECT_EQ(from90.alpha, 110);
    EXPECT_EQ(from0.alpha, 100);
    EXPECT_EQ(from0.values[0], 0);
    m_stage.Run(1);
    EXPECT_EQ(from0.alpha, 94);
    EXPECT_FLOAT_EQ(from0.values[0], 0.1f);
    m_stage.Run(20);
    EXPECT_EQ(from0.alpha, 0);
}

TEST_F(ShellPrims, DomeLaysFortyFiveTangentTilesPerLayer) {
    m_source->m_angle = 180;  // heading 90
    CEffectPrim* dome = Launch(kDome);
    PrimLayer& layer = Live(dome, 0, 0);
    layer.size = 10;
    layer.flag() = 2;
    m_stage.Run(1);
    const auto drawn = Drawn(dome);
    // One live layer gives 45 tiles of two triangles. A row has 15 tiles, so index 30 below opens
    // the second row.
    ASSERT_EQ(drawn.size(), 90u) << "drawn at alpha 0 too";
    EXPECT_EQ(RgbOf(drawn[0]), 0xFF9B00u);
    // Top row, first column (longitude 0), inner shell: the grid point (7.07, -19.07, 0) and the
    // corner (2, 2) laid along the parallel and the meridian there.
    const float p = 10 * CosDeg(45), c = 2 * SinDeg(45);
    ExpectAt(drawn[0].vertices[0], {p + c, -p - 12 + c, -2}, "first tile corner");
    // A middle-row tile of the same column: corner (3, 3) at latitude 0.
    ExpectAt(drawn[30].vertices[0], {10, -12 + 3, -3}, "middle row, wider tile");
}

TEST_F(ShellPrims, ShellsRefuseArcsOutsideTheDegreeTables) {
    struct Case {
        int32_t id;
        int16_t sweep, start;
        size_t triangles;
    };
    // The counts fit a whole-number step of sweep / 10 for the half sphere and sweep / 20 for the
    // halo. A sweep of 180 steps by 18 and makes 10 columns of 20 triangles; 19 steps by 1 and
    // makes 19 columns, hence 380. Where the division gives 0 nothing is drawn. A start must stay
    // below 360, though a sweep may equal it.
    const Case cases[] = {
        {kHalfSphere, 180, 0, 200}, {kHalfSphere, 360, 0, 200}, {kHalfSphere, 350, 0, 200},
        {kHalfSphere, 19, 0, 380},  {kHalfSphere, 0, 0, 0},     {kHalfSphere, 9, 0, 0},
        {kHalfSphere, 361, 0, 0},   {kHalfSphere, 180, 360, 0}, {kHalfSphere, -10, 0, 0},
        {kHalo, 360, 0, 40},        {kHalo, 19, 0, 0},          {kHalo, 0, 0, 0},
        {kHalo, 361, 0, 0},         {kHalo, 360, 360, 0},       {kPulse, 360, 0, 80},
        {kPulse, 19, 0, 0},         {kPulse, 361, 0, 0},        {kPulse, 360, 360, 0},
    };
    for (const Case& c : cases) {
        CEffectPrim* shell = Launch(c.id);
        PrimLayer& layer = Live(shell, 0, 30);
        layer.radius = 8;
        layer.values[1] = 45;
        layer.angle2 = c.sweep;
        (c.id == kHalfSphere ? layer.turn : layer.angle3) = c.start;
        EXPECT_EQ(Drawn(shell).size(), c.triangles) << c.id << " sweep " << c.sweep << " from " << c.start;
    }
    CEffectPrim* halo = Launch(kHalo);
    PrimLayer& turned = Live(halo, 0, 30);
    turned.angle2 = 360;
    turned.turn = 360;
    EXPECT_TRUE(Drawn(halo).empty()) << "its heading leaves the tables too";
}

TEST_F(ShellPrims, HaloSpinsTwoLayersAndRunsOutOfStripCellsAtNineteen) {
    m_source->m_angle = 200;
    CEffectPrim* halo = Launch(kHalo);
    for (int k = 0; k < 4; ++k) Live(halo, k, 0).angle3 = 359;
    m_stage.Run(1);
    EXPECT_EQ(halo->m_layers[0].angle3, 0);
    EXPECT_EQ(halo->m_layers[2].angle3, 359);
    EXPECT_EQ(halo->m_layers[0].turn, 20) << "facing + 180, less 360";
    EXPECT_FLOAT_EQ(halo->m_layers[0].corners[1].x, 5 * CosDeg(110)) << "five units to the side";
    EXPECT_EQ(halo->m_layers[0].alpha, 5);

    CEffectPrim* narrow = Launch(kHalo);
    PrimLayer& layer = Live(narrow, 0, 30);
    layer.angle2 = 59;  // steps of 2: 29 segments
    // With two triangles per segment, 37 lies in segment 18 and 57 in segment 28. The texture cell
    // follows the segment up to 19 and stays there.
    const auto drawn = Drawn(narrow);
    ASSERT_EQ(drawn.size(), 58u);
    EXPECT_FLOAT_EQ(drawn[37].vertices[0].u, 18 / 21.0f);
    EXPECT_FLOAT_EQ(drawn[57].vertices[0].u, 19 / 21.0f);
}

TEST_F(ShellPrims, PulseRestartsEveryNinetyOneStepsAndIsCappedToNothingByStepFortyFive) {
    CEffectPrim* pulse = Launch(kPulse);
    PrimLayer& fading = Live(pulse, 0, 0);
    PrimLayer& restarting = Live(pulse, 1, 0);
    // values[1] gains 1 a step and returns to 0 on reaching 91, here on the sixth step. The alpha
    // starts over with it.
    restarting.values[1] = 85;
    m_stage.Run(6);
    EXPECT_EQ(restarting.values[1], 0);
    EXPECT_EQ(restarting.alpha, 10);
    EXPECT_EQ(fading.alpha, 60);
    struct Case {
        int steps;
        int16_t alpha;
    };
    int done = 6;
    // From step 31 the ceiling drops by 4 a step: 60 - 4 * 14 = 4 at step 44, then 0. It follows
    // the layer's age, not its phase, since two restarts bring no alpha back by step 200.
    for (const Case& c : {Case{30, 60}, Case{31, 56}, Case{32, 52}, Case{44, 4}, Case{45, 0}, Case{200, 0}}) {
        m_stage.Run(c.steps - done);
        done = c.steps;
        EXPECT_EQ(fading.alpha, c.alpha) << "step " << c.steps;
    }
    EXPECT_EQ(fading.values[1], 200 - 182) << "restarted at 91 and 182";
}

TEST_F(ShellPrims, ADomeAndShellsWhoseSourceLeavesKeepSteppingAndDrawNothing) {
    m_source->m_angle = 30;
    CEffectPrim* dome = Launch(kDome);
    std::vector<CEffectPrim*> shells = {Launch(kHalfSphere), Launch(kHalo), Launch(kPulse)};
    for (CEffectPrim* prim : shells) Live(prim, 0, 30).angle2 = 180;
    Live(dome, 0, 0).size = 10;
    m_stage.Run(5);
    for (CEffectPrim* prim : shells) EXPECT_FALSE(Drawn(prim).empty()) << prim->m_primId;
    SourceLeaves();
    // Stop here if the owner pointer survived: the next steps would read a destroyed actor.
    ASSERT_EQ(m_stage.effect.m_owner, nullptr);
    m_stage.Run(5);
    shells.push_back(dome);
    // Facing 30 gives the dome 30 - 90 + 360 = 300 and the shells 30 + 180 = 210. A counter of 10
    // shows that the five steps after the departure still ran.
    for (CEffectPrim* prim : shells) {
        EXPECT_EQ(prim->m_layers[0].counter, 10) << prim->m_primId;
        EXPECT_EQ(prim->m_layers[0].turn, prim->m_primId == kDome ? 300 : 210) << "the last heading is kept";
        EXPECT_TRUE(Drawn(prim).empty()) << prim->m_primId;
    }
}
