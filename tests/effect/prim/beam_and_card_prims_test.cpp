// The tube beam between the owner and a target actor, and the spinning cards: their targets,
// alphas and the quads their draws queue.
#include "context/client_context.h"
#include "context/player_status.h"
#include "solid_prims_stage.h"
#include "support/bare_actor.h"

using testing_support::BareActor;

namespace {

constexpr int32_t kTubeBeam = 38, kSpinCard = 43;
// Serves as both the account id and the player's gid, so a beam aimed at 7 is aimed at the player.
constexpr uint32_t kOwnAccount = 7;

// The player is kept out of the host's actor list, so its own id can lead to it only through
// m_host.player. The account id lives in the global client context, which outlasts the test, so
// the constructor saves it and the destructor puts it back.
class TubeBeam : public SolidPrims {
protected:
    TubeBeam() {
        m_savedAccount = g_clientContext.PlayerStatus().m_accountId;
        g_clientContext.PlayerStatus().m_accountId = kOwnAccount;
        m_player.m_gid = kOwnAccount;
        m_player.m_pos = {0, 0, 30};
        m_host.player = &m_player;
        m_other.m_gid = 5;
        m_other.m_pos = {20, -4, 0};
        // 2^24 + 1 is 16777217, the first whole number a float cannot hold; it rounds to 16777216,
        // the decoy's id.
        m_far.m_gid = (1u << 24) + 1;
        m_far.m_pos = {-20, 0, 0};
        m_decoy.m_gid = 1u << 24;  // where a float copy of the far id would lead
        m_decoy.m_pos = {0, 0, -30};
        m_host.actors = {&m_other, &m_decoy, &m_far};
    }
    ~TubeBeam() override { g_clientContext.PlayerStatus().m_accountId = m_savedAccount; }

    // Size 1 gives the inner tube a ring radius of 1, so expected ring points lie one unit off the
    // axis.
    CEffectPrim* LaunchBeam(uint32_t target, float mode = 0) {
        CEffectPrim* beam = Launch(kTubeBeam);
        PrimLayer& layer = Live(beam, 0, 0);
        layer.size = 1;
        layer.values[4] = mode;
        beam->SetTargetId(target);
        return beam;
    }

    uint32_t m_savedAccount = 0;
    BareActor m_player, m_other, m_far, m_decoy;
};

}  // namespace

// Corner 1 is the owner's end and corner 3 the target's. Both are raised by 8, and up is negative
// y: the actor at y -4 is met at -12, those at y 0 at -8.
TEST_F(TubeBeam, FindsItsTargetByTheExactIdAndTheOwnIdThroughThePlayer) {
    struct Case {
        uint32_t id;
        Vector3d end;
    };
    for (const Case& c :
         {Case{kOwnAccount, {0, -8, 30}}, Case{5, {20, -12, 0}}, Case{(1u << 24) + 1, {-20, -8, 0}}}) {
        CEffectPrim* beam = LaunchBeam(c.id);
        m_stage.Run(1);
        const PrimLayer& layer = beam->m_layers[0];
        EXPECT_EQ(layer.state, 1) << c.id;
        EXPECT_EQ(layer.corners[3].x, c.end.x) << c.id;
        EXPECT_EQ(layer.corners[3].y, c.end.y) << c.id;
        EXPECT_EQ(layer.corners[3].z, c.end.z) << c.id;
        EXPECT_EQ(layer.corners[1].y, -8) << "the owner's end is raised too";
    }
    // Without a player the own id cannot be resolved, and id 0 matches no actor here; either way
    // the first step leaves the layer off.
    m_host.player = nullptr;
    CEffectPrim* alone = LaunchBeam(kOwnAccount);
    CEffectPrim* none = LaunchBeam(0);
    m_stage.Run(1);
    EXPECT_EQ(alone->m_layers[0].state, 0) << "no player actor to reach";
    EXPECT_EQ(none->m_layers[0].state, 0);
}

// The reach follows a sine that grows 6 degrees a step, so step 15 is at 90 and full length. Step
// 5 is at sin 30 = 0.5: halfway from (0, -8, 0) to (20, -12, 0) is (10, -10, 0), and the ring
// point adds -1 in z.
TEST_F(TubeBeam, ReachesOutOverFifteenStepsAndStaysOffOnceItsTargetLeft) {
    CEffectPrim* beam = LaunchBeam(5);
    m_stage.Run(5);
    auto drawn = Drawn(beam);
    ASSERT_EQ(drawn.size(), 40u);
    // The far corners of the inner tube's first quad sit sin 30 of the way to the target: the
    // target lies along x, so the tube turns across z.
    ExpectAt(drawn[1].vertices[0], {10, -10, -1}, "far end halfway, ring point 0");
    m_host.actors.clear();
    m_stage.Run(1);
    EXPECT_EQ(beam->m_layers[0].state, 0);
    EXPECT_EQ(beam->m_layers[0].alpha, 0);
    // The same actor comes back under the same id, yet a layer already in state 0 must not resume.
    m_host.actors = {&m_other};
    m_stage.Run(3);
    EXPECT_EQ(beam->m_layers[0].state, 0) << "off for good";
    EXPECT_TRUE(Drawn(beam).empty());
}

// With both ends in one place there is no direction to take a heading from; the tubes must still
// be drawn, at heading 270.
TEST_F(TubeBeam, EndsAtOnePlaceTurnTheTubesAcrossAHeadingOfTwoSeventy) {
    m_other.m_pos = {0, 0, 0};
    CEffectPrim* beam = LaunchBeam(5);
    m_stage.Run(22);  // the blink is at 4
    const auto drawn = Drawn(beam);
    ASSERT_EQ(drawn.size(), 40u);
    // At heading 270 every ring point lies in the x = 0 plane: cos 270 is 0.
    for (const RenderTriangle& t : drawn)
        for (const TLVertex& v : t.vertices) EXPECT_NEAR(v.x, Screen({0, -8, 0}).x, 2e-3f);
    ExpectAt(drawn[0].vertices[0], {0, -8, -1}, "the first ring point: (cos 270, 0, sin 270) times r");
}

// The alpha is 114 at steps 19 and 40 and loses 3 at step 41. The last triangle belongs to the
// sheath, whose alpha is doubled: 2 * 114 = 228, still within a byte.
TEST_F(TubeBeam, ModeTwoHoldsOneFourteenAndDrawsTheSheathAtDouble) {
    CEffectPrim* beam = LaunchBeam(5, 2);
    const PrimLayer& layer = beam->m_layers[0];
    m_stage.Run(19);
    EXPECT_EQ(layer.alpha, 114);
    m_stage.Run(21);
    EXPECT_EQ(layer.alpha, 114) << "held to step 40";
    const auto drawn = Drawn(beam);
    ASSERT_EQ(drawn.size(), 40u);
    EXPECT_EQ(AlphaOf(drawn[0]), 114u);
    EXPECT_EQ(RgbOf(drawn[0]), 0x006496u);
    EXPECT_EQ(AlphaOf(drawn[39]), 228u);
    EXPECT_EQ(RgbOf(drawn[39]), 0xFF3200u);
    m_stage.Run(1);
    EXPECT_EQ(layer.alpha, 111);
}

// The counter climbs from -5 to 0 in five steps, which holds back growth and alpha but not the
// spin. Step 6 is the first live one: the radius gains values[0], 4 + 1 = 5.
TEST_F(SolidPrims, SpinCardDelayedByItsCounterStillSpins) {
    CEffectPrim* cards = Launch(kSpinCard);
    PrimLayer& layer = Live(cards, 0, 0);
    layer.counter = -5;
    layer.radius = 4;
    layer.values[0] = 1;
    layer.flag() = 3;
    m_stage.Run(5);
    EXPECT_EQ(layer.radius, 4);
    EXPECT_EQ(layer.alpha, 0);
    EXPECT_EQ(layer.values[2], 25) << "five degrees a step";
    m_stage.Run(1);
    EXPECT_EQ(layer.radius, 5);
    EXPECT_EQ(layer.alpha, 25);
}

// Kind 3 gains 25 a step to 250 at step 10, holds through step 25, then loses 7 a step: 250 - 35 *
// 7 = 5 at step 60, and step 61 stops at 0 instead of -2.
TEST_F(SolidPrims, SpinCardAlphaByKindOverItsLife) {
    struct Case {
        uint8_t kind;
        int steps;
        int16_t alpha;
    };
    for (const Case& c : {Case{3, 10, 250}, Case{3, 25, 250}, Case{3, 26, 243}, Case{3, 60, 5},
                          Case{3, 61, 0}, Case{0, 10, 150}}) {
        CEffectPrim* cards = Launch(kSpinCard);
        Live(cards, 0, 0).flag() = c.kind;
        m_stage.Run(c.steps);
        EXPECT_EQ(cards->m_layers[0].alpha, c.alpha) << int(c.kind) << " at " << c.steps;
    }
}

TEST_F(SolidPrims, SpinCardColoursDepthAndPlaceByKind) {
    struct Case {
        uint8_t kind;
        size_t triangles;
        uint32_t rgb;
        bool onTop;
    };
    for (const Case& c : {Case{1, 2, 0xFAFA9B, false}, Case{6, 2, 0xFA6464, true}, Case{7, 2, 0x0505FF, true},
                          Case{8, 0, 0, false}}) {
        CEffectPrim* cards = Launch(kSpinCard);
        PrimLayer& layer = Live(cards, 0, 100);
        layer.flag() = c.kind;
        layer.radius = 6;
        layer.values[1] = 2;
        // At elevation 90 the card's offset of 6 is wholly vertical, cos 90 being 0, so the
        // heading of 40 leaves no trace in the expected corner.
        layer.angle2 = 90;
        layer.angle3 = 40;
        layer.corners[0] = {3, -10, 0};
        const auto drawn = Drawn(cards);
        ASSERT_EQ(drawn.size(), c.triangles) << int(c.kind);
        if (drawn.empty()) continue;
        EXPECT_EQ(RgbOf(drawn[0]), c.rgb);
        EXPECT_EQ(drawn[0].vertices[0].z == 1e-9f, c.onTop) << int(c.kind);
        // Elevation 90 puts the card straight below the centre, at turn 0 and spin 0 its first
        // corner r along x.
        ExpectAt(drawn[0].vertices[0], {3 + 2, -10 + 6, 0}, "below the centre");
    }
}
