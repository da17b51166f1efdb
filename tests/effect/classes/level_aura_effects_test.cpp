// The level auras: the bubble columns' tilt floor and restart, the bubble picture cycle, the sub
// aura's staggered rows, colours by kind, the top-level aura's glints, ribbon and motes, and the
// auras an actor shows.
#include <gtest/gtest.h>

#include <cmath>

#include "../framework/effect_fixture.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/classes/level150_effect.h"
#include "effect/classes/level150_sub_effect.h"
#include "effect/classes/level99_effect.h"
#include "effect/classes/level99_orb_effects.h"
#include "render/texture_cache.h"

using effect_testing::EffectMgrTest;

namespace {

// Hands the actors' effect requests to the test's manager, as the game's host does.
class AuraHost : public testing_support::RecordingActorHost {
public:
    // Keeps a reference, so the manager has to outlive the host.
    explicit AuraHost(CEffectMgr& mgr) : m_mgr(mgr) {}
    // Passes the request on and reports whether an effect was really made. The last argument is
    // ignored, and 0 goes to the manager in its place.
    bool CreateManagedEffect(uint32_t owner, int32_t type, const Vector3d& at, int32_t) override {
        return m_mgr.CreateEffect(owner, type, at.x, at.y, at.z, 0) != nullptr;
    }
    bool IsEffectRegistered(int32_t type) const override { return m_mgr.IsRegistered(type); }
    void ReleaseEffect(uint32_t owner, int32_t type) override { m_mgr.ReleaseEffect(owner, type); }

private:
    CEffectMgr& m_mgr;
};

// Puts the aura classes and the actor's requests on one manager, so an effect made directly by a
// test and one asked for by the actor are found under the same owner.
class LevelAuras : public EffectMgrTest {
protected:
    // The manager belongs to the base class and so is ready when the host takes its reference. Two
    // classes are registered under two kinds each, and the kind is what later selects their
    // colours.
    LevelAuras() : m_host(*m_mgr) {
        Register<CLevel150Effect>({978, 1022});
        Register<CLevel150SubEffect>({979, 1023});
        Register<CLevel99Effect>({200});
        Register<CLevel99Orb1Effect>({976});
        Register<CLevel99Orb2Effect>({977});
        m_host.player = &m_player;
        m_host.actors = {&m_actor};
        m_host.Register();
    }
    // Effects are cleared while the host is still alive. The aura switch is global and one test
    // sets it to 0, so it is set to 1 again here.
    ~LevelAuras() override {
        m_mgr->Clear();
        g_clientContext.GameOptionFlags().m_switches.aura = 1;
    }
    template <class T>
    void Register(std::initializer_list<int32_t> kinds) {
        for (int32_t kind : kinds) m_mgr->Register(kind, std::make_unique<CEffectAllocator<T>>());
    }
    // Gives null when the kind makes another class, and by default puts the effect on the actor,
    // so several auras can share one owner.
    template <class T>
    T* Make(int32_t kind, uint32_t owner = kActorId) {
        return dynamic_cast<T*>(m_mgr->CreateEffect(owner, kind, 0, 0, 0, 0));
    }
    // Goes through all of the owner's effects instead of asking whether one exists, so a duplicate
    // shows up as 2.
    int32_t CountOf(int32_t kind) const {
        int32_t n = 0;
        for (const CEffect* e : m_mgr->GetOwnerEffects(kActorId)) n += e->m_kind == kind;
        return n;
    }
    AuraHost m_host;
};

// Length of the matrix's first row. A pure rotation has rows of length 1, so what is left is the
// scale along that axis.
float RowLength(const Matrix& m) { return std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1] + m.m[2] * m.m[2]); }

}  // namespace

TEST(LevelAuraColumns, TheTiltStopsAt10AndAFadedOrFlooredColumnRestarts) {
    struct Case {
        int32_t tilt, alpha;
        float scale;
        int32_t tiltAfter, alphaAfter;
        float scaleAfter;
    };
    // Scale decides the phase: 3.6 is already fading by 3 an update, 3.0 is still growing. A
    // restarted column shows 74 and 2.87, one step past 75 and 2.8, because the restart and the
    // usual step fall in the same update.
    const Case cases[] = {
        {50, 100, 3.6f, 49, 97, 3.67f},  // fading
        {50, 2, 3.6f, 74, 0, 2.87f},     // faded out: restarts
        {10, 100, 3.6f, 74, 0, 2.87f},   // at the floor while fading: restarts in the same update
        {10, 100, 3.0f, 10, 10, 3.07f},  // at the floor while growing: brightens from 0
    };
    for (const Case& c : cases) {
        CParticle p(0, 0, 0, 5);
        p.m_data[0] = float(c.tilt);
        p.m_alpha = c.alpha;
        p.m_scale = c.scale;
        p.m_speed = 30;
        CLevel150Effect::MoveColumn(p);
        EXPECT_EQ(p.m_data[0], c.tiltAfter) << c.tilt << " " << c.alpha;
        EXPECT_EQ(p.m_alpha, c.alphaAfter) << c.tilt << " " << c.alpha;
        EXPECT_NEAR(p.m_scale, c.scaleAfter, 1e-5f) << c.tilt << " " << c.alpha;
    }
}

TEST_F(LevelAuras, TheMainAuraHasItsColumnsAndRingsInTheColoursOfItsKind) {
    auto* blue = Make<CLevel150Effect>(978);
    auto* yellow = Make<CLevel150Effect>(1022);
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(yellow, nullptr);
    // The 176 columns are 8 rows of 22, so row r starts at index 22r. Rows 0 to 3 form the first
    // set and rows 4 to 7 the second, which is why the alpha checks below use 3 * 22 and 4 * 22.
    ASSERT_EQ(blue->m_columns.size(), 176u);
    ASSERT_EQ(blue->m_rings.size(), 4u);
    EXPECT_EQ(blue->m_columns[0]->m_blue, 255);
    EXPECT_EQ(yellow->m_columns[0]->m_blue, 100);
    EXPECT_EQ(yellow->m_rings[3]->m_blue, 35);
    // Start alphas: 180 .. 45 by row for the first set, 160 .. 25 for the second.
    EXPECT_EQ(blue->m_columns[3 * 22]->m_alpha, 45);
    EXPECT_EQ(blue->m_columns[4 * 22]->m_alpha, 160);
    // Negative values leave a setting alone: only green changes here, while red stays 105 and the
    // blend stays 2.
    blue->SetColor(-1, 7, -1);
    blue->SetDestBlend(-1);
    EXPECT_EQ(blue->m_rings[0]->m_red, 105);
    EXPECT_EQ(blue->m_rings[0]->m_green, 7);
    EXPECT_EQ(blue->m_rings[0]->m_destBlend, 2);
    // The pictures are numbered from 1 to 27, so the one after 27 is 1 and not 0.
    EXPECT_EQ(CLevel150Effect::BubbleImage(26), 27);
    EXPECT_EQ(CLevel150Effect::BubbleImage(27), 1);
}

TEST_F(LevelAuras, SubAuraRowsStartGrowingTwentyUpdatesApart) {
    auto* sub = Make<CLevel150SubEffect>(1023);
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->m_planes.size(), 8u);
    EXPECT_EQ(sub->m_planes[2]->m_green, 255);
    EXPECT_EQ(sub->m_planes[2]->m_blue, 5);
    // Planes 0 and 2 belong to different rows. A row's first active update only sets the value to
    // 10, and growth by 0.2 starts with the next one.
    sub->UpdateParticles();
    EXPECT_EQ(sub->m_planes[0]->m_data[2], 10);
    sub->UpdateParticles();
    EXPECT_FLOAT_EQ(sub->m_planes[0]->m_data[2], 10.2f);
    // These 19 calls bring the total to 21, where the second row stands at its starting 10. It
    // grows at update 22, twenty after the first row did at update 2.
    for (int i = 2; i <= 20; ++i) sub->UpdateParticles();
    EXPECT_EQ(sub->m_planes[2]->m_data[2], 10);
    sub->UpdateParticles();
    EXPECT_FLOAT_EQ(sub->m_planes[2]->m_data[2], 10.2f);
}

// The message is sent twice because the actor's request goes through the host to the manager each
// time; the second must find the 979 effect already there. With the switch at 0, no 978 effect is
// made.
TEST_F(LevelAuras, TheSecondAuraMessageMakesNoSecondSubAura) {
    g_clientContext.GameOptionFlags().m_switches.aura = 0;
    m_actor.SendMsg(&m_actor, 147, 0, 0, 0, 0);
    m_actor.SendMsg(&m_actor, 147, 0, 0, 0, 0);
    EXPECT_EQ(CountOf(979), 1);
    EXPECT_EQ(CountOf(978), 0);
}

TEST_F(LevelAuras, TheLevelAuraReplacesTheOrbsWithOneTintedLightningAura) {
    // Both orbs have to exist first, or the zero counts below would prove nothing about their
    // removal.
    ASSERT_NE(Make<CLevel99Orb1Effect>(976), nullptr);
    ASSERT_NE(Make<CLevel99Orb2Effect>(977), nullptr);
    m_mgr->SetLevelAura(&m_actor, true, false);
    EXPECT_EQ(CountOf(976), 0);
    EXPECT_EQ(CountOf(977), 0);
    ASSERT_EQ(CountOf(200), 1);
    auto* aura = dynamic_cast<CLevel99Effect*>(m_mgr->FindEffect(kActorId, 200));
    ASSERT_NE(aura, nullptr);
    const CTexture* lightning = g_textureCache.GetTexture("effect\\번개3.bmp");
    ASSERT_EQ(aura->m_segments.size(), 66u);
    for (const auto* list : {&aura->m_glints, &aura->m_segments})
        for (const CParticle* p : *list) {
            EXPECT_EQ(p->m_texture, lightning);
            // The mask drops the alpha byte, so the tint is compared whatever the particle's
            // current alpha.
            EXPECT_EQ(p->Diffuse() & 0xFFFFFF, 0x5050FFu);
        }
}

TEST_F(LevelAuras, GlintsPulseBetweenTheirSizeAndATenthMoreAndTheRibbonEndsDipping) {
    auto* aura = Make<CLevel99Effect>(200);
    ASSERT_NE(aura, nullptr);
    ASSERT_EQ(aura->m_glints.size(), 2u);
    // The extremes start outside the expected span and are gathered over both glints together, so
    // neither glint is checked for its own limits.
    float least = 100, most = 0;
    for (int i = 0; i < 120; ++i) {
        aura->UpdateParticles();
        for (const CParticle* g : aura->m_glints) {
            least = std::min(least, RowLength(g->m_matrix));
            most = std::max(most, RowLength(g->m_matrix));
        }
    }
    EXPECT_NEAR(least, 9.0f, 0.01f);
    EXPECT_NEAR(most, 10.8f, 0.01f);
    // Heights are negative upward: the widest segment's edge rises, the last one's sinks.
    EXPECT_LT(aura->m_segments[11]->m_corners[1].y, 0);
    EXPECT_GT(aura->m_segments[21]->m_corners[1].y, 0);
}

TEST_F(LevelAuras, MotesShowOnlyAboveTheirOwnersOrigin) {
    auto* orbs = Make<CLevel99Orb1Effect>(976);
    auto* frost = Make<CLevel99Orb2Effect>(977);
    ASSERT_NE(orbs, nullptr);
    ASSERT_NE(frost, nullptr);
    ASSERT_EQ(orbs->m_motes.size(), 16u);
    ASSERT_EQ(frost->m_motes.size(), 16u);
    EXPECT_EQ(orbs->m_motes[0]->m_blue, 255);
    EXPECT_EQ(orbs->m_motes[0]->m_red, 80);
    EXPECT_EQ(frost->m_motes[0]->m_red, 255);
    // Guards against an empty pass: motes that stayed at alpha 0 for all 900 frames would satisfy
    // the check in the loop.
    bool shown = false;
    for (int frame = 0; frame < 900; ++frame) {
        orbs->UpdateParticles();
        for (const CParticle* mote : orbs->m_motes) {
            // Offsets are stored four to a step: a mote with index 3 and step 2 uses entry 3 + 4 *
            // 2 = 11. Only the first orb effect is advanced; the second is checked just for its
            // count and colour.
            const Vector3d& at = orbs->m_offsets[size_t(mote->m_index + 4 * mote->m_step)];
            ASSERT_TRUE(mote->m_alpha == 0 || at.y < 0) << frame;
            ASSERT_GE(at.y, -31);
            shown = shown || mote->m_alpha == 255;
        }
    }
    EXPECT_TRUE(shown);
}
