// Spark billboards: the drift and burst of the sparks, their colours, and the glow point that arcs
// across the screen and leaves trail effects on the actor of an exact id.
#include <map>
#include <memory>

#include "billboard_prim_fixture.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/player_status.h"
#include "support/bare_actor.h"

namespace {

constexpr int32_t kTrailPointMsg = 14;

}  // namespace

TEST_F(BillboardPrims, BurstSparksFlyAtFullStrengthThenSlowAndFade) {
    CEffectPrim* prim = Launch(115);
    PrimLayer& layer = LiveLayer(prim, 0);
    layer.size = 2;
    layer.values[12] = layer.values[13] = layer.values[14] = 230;
    layer.values[2] = 90;  // spark 1 straight up
    layer.values[4] = 90;  // spark 2 along x
    // Step 25 is the last at full strength: the sparks have moved 2 a step, 50 in total, and 230
    // is untouched. Five more steps take off 6 each, 230 - 30 = 200, and shrink the size by a
    // tenth each time; 0.9 to the fifth power is 0.59049.
    m_stage.Run(25);
    EXPECT_EQ(layer.values[12], 230);
    EXPECT_NEAR(layer.corners[2].y, -50, 1e-3f);
    EXPECT_NEAR(layer.corners[0].x, 50, 1e-3f);
    m_stage.Run(5);
    EXPECT_EQ(layer.values[13], 200) << "6 a step from step 26";
    EXPECT_NEAR(layer.size, 2 * 0.59049f, 1e-5f);
}

TEST_F(BillboardPrims, DriftingSparksStopDriftingSidewaysAtTheirBase) {
    CEffectPrim* prim = Launch(111);
    PrimLayer& layer = LiveLayer(prim, 0);
    layer.size = 1;
    for (int a = 0; a < 12; a += 2) {
        layer.values[a] = 90;
        layer.values[a + 1] = 300;
    }
    // y grows downwards and the base is at 0. Spark 1 climbs from -3 to -7 in four steps. Spark 2
    // sinks from -2 through 0 to 2, so its sideways drift ends on the way while its fall goes on.
    // Spark 3 starts on the base itself.
    layer.corners[2] = {0, -3, 0};
    layer.corners[0] = {0, -2, 0};
    layer.corners[3] = {0, 0, 0};
    m_stage.Run(4);
    EXPECT_EQ(layer.corners[2].y, -7) << "spark 1 rises";
    EXPECT_NE(layer.corners[2].x, 0);
    EXPECT_EQ(layer.corners[0].y, 2) << "spark 2 keeps sinking past its base";
    const float stopped = layer.corners[0].x;
    m_stage.Run(2);
    EXPECT_EQ(layer.corners[0].x, stopped) << "and no longer drifts sideways";
    EXPECT_EQ(layer.corners[3].x, 0) << "spark 3 sits at its base";
    EXPECT_EQ(layer.values[12], 120);
}

TEST_F(BillboardPrims, TheColourKindGivesEachSparkItsColour) {
    CEffectPrim* prim = Launch(111);
    PrimLayer& layer = LiveLayer(prim, 0);
    layer.corners[2] = layer.corners[0] = layer.corners[3] = {0, -20, 0};
    m_stage.Run(1);
    struct Case {
        float kind;
        uint32_t rgb[3];
    };
    const Case cases[] = {
        {0, {0x5050FF, 0x5050FF, 0x5050FF}},
        {3, {0xFF7878, 0xFF7878, 0xFF7878}},
        {4, {0x2828FF, 0x0A0AFF, 0x4646FF}},
    };
    // The kind is read when drawing, so one primitive serves these cases without a further step.
    // Three sparks of two triangles make six, and index 2 * s is the first triangle of spark s.
    for (const Case& c : cases) {
        layer.values[15] = c.kind;
        const std::vector<const RenderPrim*> drawn = Drawn();
        ASSERT_EQ(drawn.size(), 6u) << c.kind;
        for (int s = 0; s < 3; ++s) EXPECT_EQ(Rgb(drawn[2 * s]), c.rgb[s]) << c.kind << " spark " << s;
        EXPECT_EQ(drawn[0]->destBlend, 2u) << "additive";
    }
    layer.values[15] = 5;
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(BillboardPrims, TheGlowPointSpeedsAlongItsArcAndStopsAtTheEnd) {
    CEffectPrim* prim = Launch(109);
    PrimLayer& layer = LiveLayer(prim, 0);
    m_stage.Run(30);
    float travelled = 0;
    // Step k moves the point by k / 30, so 30 steps add up to 465 / 30 = 15.5. After 150 steps the
    // sum would be 377.5, but the point stops at 359, which it reaches on step 147.
    for (int k = 1; k <= 30; ++k) travelled += float(k) / 10 / 3;
    EXPECT_NEAR(layer.corners[1].x, travelled, 1e-3f);
    EXPECT_EQ(layer.values[13], 200) << "20 a step for ten steps";
    m_stage.Run(120);
    EXPECT_EQ(layer.corners[1].x, 359);
    EXPECT_NEAR(layer.corners[2].x, 359.0f / 6 - 30, 1e-4f);
}

// The trail effects of the glow point land on the actor whose id the launcher gave, kept whole.
class ArcGlowTrail : public BillboardPrims {
protected:
    void SetUp() override {
        g_clientContext.GameOptionFlags().m_isEffectOn = 1;
        g_clientContext.PlayerStatus().m_accountId = kOwnId;
        m_player.m_gid = kOwnId;
        m_host.player = &m_player;
        // The host's raw pointers stay valid as m_actors grows because the actors live on the
        // heap. As a float, 2^24 + 1 becomes 2^24, the id of actor 0, and 2^24 + 3 becomes 2^24 +
        // 4, the id of actor 3, so an id that passed through a float would pick the wrong actor.
        for (uint32_t id : {kOwnId - 1, kOwnId + 1, kOwnId + 2, kOwnId + 3}) {
            m_actors.push_back(std::make_unique<testing_support::BareActor>());
            m_actors.back()->m_gid = id;
            m_host.actors.push_back(m_actors.back().get());
        }
        m_prim = Launch(109);
        LiveLayer(m_prim, 0);
    }
    // The option lives in the global client context and the last case of the id test leaves it
    // off, so it goes back on for later tests.
    void TearDown() override { g_clientContext.GameOptionFlags().m_isEffectOn = 1; }

    // Which actor got trail effects since the last call, by its index (-1 the player, -2 none), and
    // how many.
    std::pair<int, size_t> Receiver() {
        // Effect counts are compared with those of the previous call and then stored, so a call
        // uses up what it reports. If several actors gained effects, the last one checked is
        // returned. The map starts an unseen actor at 0.
        std::pair<int, size_t> got{-2, 0};
        const auto check = [&](const testing_support::BareActor& actor, int index) {
            size_t& seen = m_seen[index];
            if (actor.m_effectList.size() > seen) got = {index, actor.m_effectList.size() - seen};
            seen = actor.m_effectList.size();
        };
        check(m_player, -1);
        for (size_t i = 0; i < m_actors.size(); ++i) check(*m_actors[i], int(i));
        return got;
    }

    // Above 2^24, where neighbouring ids share one float.
    static constexpr uint32_t kOwnId = (1u << 24) + 1;
    testing_support::BareActor m_player;
    std::vector<std::unique_ptr<testing_support::BareActor>> m_actors;
    CEffectPrim* m_prim = nullptr;
    std::map<int, size_t> m_seen;
};

TEST_F(ArcGlowTrail, TrailsLandOnTheActorOfTheExactId) {
    struct Case {
        uint32_t target;
        bool effectsOn;
        int receiver;
    };
    const Case cases[] = {
        {kOwnId, true, -1},     {kOwnId - 1, true, 0}, {kOwnId + 2, true, 2},
        {kOwnId + 9, true, -2}, {kOwnId, false, -2},
    };
    for (const Case& c : cases) {
        g_clientContext.GameOptionFlags().m_isEffectOn = c.effectsOn ? 1 : 0;
        m_prim->SetTargetId(c.target);
        // Back to 0 so that each case draws at counter 1, well short of the 180 where trails end.
        m_prim->m_layers[0].counter = 0;
        m_stage.Run(1);
        Drawn();
        EXPECT_EQ(Receiver().first, c.receiver) << c.target - kOwnId << " " << c.effectsOn;
    }
}

TEST_F(ArcGlowTrail, EachDrawnFrameLeavesATrailUntilTheCounterReaches180) {
    m_prim->SetTargetId(kOwnId);
    m_stage.Run(1);
    // Trails come from draws and not from steps, so three draws after one step leave three.
    for (int frame = 0; frame < 3; ++frame) Drawn();
    EXPECT_EQ(Receiver(), std::make_pair(-1, size_t{3})) << "three frames drawn in one tick";
    ASSERT_FALSE(m_host.effects.empty());
    const testing_support::RecordingQelEffect& trail = *m_host.effects.back();
    ASSERT_FALSE(trail.m_messages.empty());
    EXPECT_EQ(trail.m_messages.back().message, kTrailPointMsg);
    EXPECT_EQ(trail.m_effectId, 506);
    EXPECT_NEAR(trail.m_launchParam, m_prim->m_layers[0].corners[2].y, 1e-5f) << "the arc point";

    m_prim->m_layers[0].counter = 179;
    m_stage.Run(1);
    Drawn();
    // Receiver has already counted the first three trails, so 0 here means that this draw added
    // none.
    EXPECT_EQ(Receiver().second, 0u) << "counter 180";
    EXPECT_EQ(Drawn().size(), 2u) << "the glow still shows";
}
