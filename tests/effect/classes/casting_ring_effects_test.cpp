// The casting and healing rings: what each heal kind builds by its schedule, the later call's fade
// frames, an unlisted kind that draws nothing, and the petals' fade, sound and lifetime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../framework/effect_fixture.h"
#include "actor/actor_seams.h"
#include "effect/classes/flower_casting_effect.h"
#include "effect/classes/heal_effect.h"

using effect_testing::EffectMgrTest;

namespace {

using CastingRings = EffectMgrTest;

std::vector<std::string> g_castingSounds;

}  // namespace

TEST_F(CastingRings, EachHealKindBuildsItsRingsAndSparksOnSchedule) {
    struct Case {
        int32_t kind;
        size_t first, second, sparks;
    };
    // Sparks come four a call: at steps 0, 6, ... up to the kind's limit, and for 325 also at steps
    // 2, 11, ... 47.
    const Case cases[] = {{253, 42, 42, 0}, {312, 42, 0, 36},  {313, 42, 42, 36},
                          {320, 42, 0, 20}, {325, 84, 84, 60}, {77, 0, 0, 0}};
    for (const Case& c : cases) {
        CHealEffect heal;
        heal.m_kind = c.kind;
        heal.Init();
        EXPECT_EQ(heal.m_lifetime, 100);
        for (int frame = 0; frame < 60; ++frame) heal.UpdateParticles();
        EXPECT_EQ(heal.m_firstRings.size(), c.first) << c.kind;
        EXPECT_EQ(heal.m_secondRings.size(), c.second) << c.kind;
        EXPECT_EQ(heal.m_sparks.size(), c.sparks) << c.kind;
        heal.FreeParticles();
    }
}

TEST_F(CastingRings, Kind325KeepsTheFadeFramesOfItsSecondCall) {
    CHealEffect heal;
    heal.m_kind = 325;
    heal.Init();
    heal.UpdateParticles();
    EXPECT_EQ(heal.m_firstFade, 40);
    EXPECT_EQ(heal.m_secondFade, 40);
    heal.UpdateParticles();
    EXPECT_EQ(heal.m_firstFade, 40);
    EXPECT_EQ(heal.m_secondFade, 30);
    // The later rings start at their own age 0 with nothing shown.
    EXPECT_EQ(heal.m_firstRings[42]->m_texture, heal.m_firstRings[60]->m_texture);
    EXPECT_EQ(heal.m_firstRings[42]->m_alpha, 5);
    EXPECT_EQ(heal.m_firstRings[0]->m_alpha, 10);
    heal.FreeParticles();
}

TEST_F(CastingRings, AnUnlistedHealKindDrawsNothingAndEndsAfter100Frames) {
    m_mgr->Register(59990, std::make_unique<CEffectAllocator<CHealEffect>>());
    CEffect* heal = m_mgr->CreateEffect(0, 59990, 0, 0, 0, 0);
    ASSERT_NE(heal, nullptr);
    effect_testing::LocalRenderer screen;
    for (int frame = 0; frame < 100; ++frame) {
        m_mgr->Process();
        m_mgr->Render();
    }
    EXPECT_TRUE(screen.renderer.Queued(5).empty());
    EXPECT_TRUE(m_mgr->HasEffect(0, 59990));
    // The keep-alive test runs ahead of the next frame.
    m_mgr->Process();
    EXPECT_FALSE(m_mgr->HasEffect(0, 59990));
}

TEST_F(CastingRings, PetalsFadeInThenOutFromFrame111WithTheirSound) {
    const ActorSeams kept = g_actorSeams;
    g_castingSounds.clear();
    g_actorSeams.playWave = [](const char* name, const Vector3d&, int32_t far, int32_t near, float) {
        g_castingSounds.push_back(std::string(name) + " " + std::to_string(far) + " " + std::to_string(near));
    };
    CFlowerCastingEffect flower;
    flower.Init();
    g_actorSeams = kept;
    EXPECT_EQ(g_castingSounds, std::vector<std::string>{"effect\\T_모벤사이룬.wav 250 40"});
    EXPECT_EQ(flower.m_lifetime, 400);
    ASSERT_EQ(flower.m_segments.size(), 168u);
    const CParticle& petal = *flower.m_segments[10];
    struct Case {
        int32_t frame, alpha;
    };
    const Case cases[] = {{0, 0}, {19, 95}, {110, 95}, {111, 94}};
    int32_t done = 0;
    for (const Case& c : cases) {
        for (; done <= c.frame; ++done) flower.UpdateParticles();
        EXPECT_EQ(petal.m_alpha, c.alpha) << c.frame;
    }
    flower.FreeParticles();
}
