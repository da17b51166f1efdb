// Scripted effects drawn on the real display device and compared with golden images: an effect world
// with its host registered, seeded draws, silent waves, and the primitives' frames drawn from the
// fixed camera.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../framework/effect_golden_fixture.h"
#include "actor/actor_seams.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect_world.h"
#include "support/kept_values.h"

namespace effect_testing {

class ScriptGoldenFixture : public EffectGoldenFixture {
protected:
    explicit ScriptGoldenFixture(uint32_t seed) : m_seed(seed) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EffectGoldenFixture::SetUp());
        m_world.host.Register();  // the display set-up points the actors at no host
        SeedEffectRand(m_seed);
        m_kept.Keep(g_actorSeams.rand) = [] { return EffectRand(); };
        m_kept.Keep(g_actorSeams.playWave) = [](const char*, const Vector3d&, int32_t, int32_t, float) {};
    }
    void TearDown() override {
        m_world.host.owned.clear();
        EffectGoldenFixture::TearDown();
    }
    // One frame of every primitive the effect launched.
    void StepPrims(CQelEffect* effect) {
        for (CEffectPrim* prim : std::vector<CEffectPrim*>(effect->m_prims)) EXPECT_TRUE(prim->OnProcess());
    }
    // The primitives drawn from the fixed camera.
    std::vector<uint32_t> DrawPrims(CQelEffect* effect) {
        return Frame([&] {
            for (CEffectPrim* prim : effect->m_prims) prim->Render(m_camera.view);
        });
    }
    static ::testing::AssertionResult Matches(const std::string& name, const std::vector<uint32_t>& screen) {
        return testing_support::MatchesGolden("tests/effect/scripts/golden/" + name + ".png", screen, kWidth,
                                              kHeight);
    }

    testing_support::KeptValues m_kept;
    testing_support::EffectWorld m_world;

private:
    uint32_t m_seed;
};

}  // namespace effect_testing
