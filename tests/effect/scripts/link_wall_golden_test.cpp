// A cloudy band and a wide band from the owner to two linked actors, and a prison of two walls and
// two bands, drawn on the real display device and compared with their golden images.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../framework/effect_golden_fixture.h"
#include "actor/actor_seams.h"
#include "context/actor_id_param.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/link_wall_scripts.h"
#include "effect_world.h"
#include "math/matrix.h"
#include "support/bare_actor.h"
#include "support/kept_values.h"
#include "writers/tga_writer.h"

namespace {

// Above 2^24, where a float id would land on its neighbour.
constexpr uint32_t kGoldenLinkedId = (1u << 24) + 3, kGoldenOtherId = (1u << 24) + 2;

// Bright in the middle row, fading to the top and bottom edges.
std::string LinkGlowPicture() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint32_t v = uint32_t(255 - 30 * (y < 8 ? 7 - y : y - 8));
            pixels.push_back(0xFF000000u | v << 16 | v << 8 | v);
        }
    return WriteTga(16, 16, pixels, 32, false);
}

class LinkWallGolden : public effect_testing::EffectGoldenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EffectGoldenFixture::SetUp());
        // The display's set-up rebuilt the program state: the actors' host is ours again.
        m_world.host.Register();
        SeedEffectRand(1570);
        m_kept.Keep(g_actorSeams.rand) = [] { return EffectRand(); };
        for (const char* name : {"cloud11.tga", "alpha_center.tga", "alpha_down.tga"})
            PutData(std::string("texture\\effect\\") + name, LinkGlowPicture());
    }
    void TearDown() override {
        m_world.host.owned.clear();
        m_world.host.actors.clear();
        EffectGoldenFixture::TearDown();
    }

    // The effect's primitive stepped frames times, as the world would.
    CEffectPrim* Launched(CQelEffect* effect, int frames) {
        EXPECT_TRUE(effect->OnProcess());
        CEffectPrim* prim = effect->m_lastPrim;
        for (int f = 0; f < frames; ++f) EXPECT_TRUE(prim->OnProcess());
        return prim;
    }
    ::testing::AssertionResult DrawsLike(const std::string& name, const Matrix& view,
                                         const std::vector<CEffectPrim*>& prims) {
        const std::vector<uint32_t> screen = Frame([&] {
            for (CEffectPrim* prim : prims) prim->Render(view);
        });
        return testing_support::MatchesGolden("tests/effect/scripts/golden/" + name + ".png", screen, kWidth,
                                              kHeight);
    }

    testing_support::KeptValues m_kept;
    testing_support::EffectWorld m_world;
};

}  // namespace

TEST_F(LinkWallGolden, BandsFromTheOwnerToTwoActors) {
    testing_support::BareActor linked, other, decoy;
    linked.m_gid = kGoldenLinkedId;
    linked.m_pos = {40, 0, 0};
    other.m_gid = kGoldenOtherId;
    other.m_pos = {-35, 20, 10};
    // The neighbour the rounded id would find.
    decoy.m_gid = (1u << 24) + 4;
    decoy.m_pos = {0, -60, 0};
    m_world.host.actors = {&decoy, &linked, &other};
    m_world.owner.m_pos = {-10, 0, 0};
    CQelEffect* cloud = m_world.Launch(232, 200);
    cloud->m_launchParam = ActorIdAsLaunchParam(kGoldenLinkedId);
    CQelEffect* wide = m_world.Launch(232, 200);
    wide->m_launchParam = ActorIdAsLaunchParam(kGoldenOtherId);
    CEffectPrim* cloudBand = Launched(cloud, 20);
    LaunchWideActorLink(*wide);
    CEffectPrim* wideBand = wide->m_lastPrim;
    for (int f = 0; f < 20; ++f) ASSERT_TRUE(wideBand->OnProcess());
    const Matrix view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 320}};
    EXPECT_TRUE(DrawsLike("link_bands", view, {cloudBand, wideBand}));
}

TEST_F(LinkWallGolden, APrisonOfTwoWallsAndTwoBands) {
    CQelEffect* prison = m_world.Launch(374, 29999);
    LaunchPrisonColumns(*prison, "effect\\alpha_down.tga", 0);
    CEffectPrim* walls = prison->m_lastPrim;
    for (int f = 0; f < 40; ++f) ASSERT_TRUE(walls->OnProcess());
    Matrix view;
    view.MakeLookAt({0, -90, -190}, {0, -15, 0}, {0, -1, 0});
    EXPECT_TRUE(DrawsLike("prison_walls", view, {walls}));
}
