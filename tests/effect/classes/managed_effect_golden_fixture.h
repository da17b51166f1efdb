// Effects of the manager drawn on the real display device and compared with golden images: a player
// to follow, effects switched on, seeded draws, the test's pictures, and one effect run for some
// frames and drawn from the fixed camera.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../framework/effect_golden_fixture.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/effect_mgr.h"
#include "support/bare_actor.h"
#include "support/recording_actor_host.h"
#include "writers/tga_writer.h"

namespace effect_testing {

// A band picture: bright in the middle rows, dark at the top and bottom edges.
inline std::vector<uint32_t> GoldenBand(uint32_t red, uint32_t green, uint32_t blue) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint32_t level = uint32_t(255 - std::abs(2 * y - 15) * 16);
            pixels.push_back(0xFF000000 | (red * level / 255) << 16 | (green * level / 255) << 8 |
                             blue * level / 255);
        }
    return pixels;
}

class ManagedEffectGoldenFixture : public EffectGoldenFixture {
protected:
    explicit ManagedEffectGoldenFixture(uint32_t seed) : m_seed(seed) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EffectGoldenFixture::SetUp());
        m_actors.Register();
        m_actors.player = &m_player;
        g_clientContext.GameOptionFlags().m_isEffectOn = 1;
        CEffectMgr::GetInstance()->Clear();
        SeedEffectRand(m_seed);
    }
    void TearDown() override {
        CEffectMgr::GetInstance()->Clear();
        EffectGoldenFixture::TearDown();
    }
    void Put(const char* name, const std::vector<uint32_t>& pixels) {
        PutData(std::string("texture\\effect\\") + name + ".tga", WriteTga(16, 16, pixels, 32, false));
    }
    // The effect of the kind at the origin after the frames, drawn.
    ::testing::AssertionResult DrawnAfter(int32_t kind, int frames, const char* golden) {
        if (!CEffectMgr::GetInstance()->CreateEffect(0, kind, 0, 0, 0, 0))
            return ::testing::AssertionFailure() << "no effect " << kind;
        for (int frame = 0; frame < frames; ++frame) CEffectMgr::GetInstance()->Process();
        return Matches(golden, Frame([] { CEffectMgr::GetInstance()->Render(); }));
    }

    testing_support::RecordingActorHost m_actors;
    testing_support::BareActor m_player;

private:
    uint32_t m_seed;
};

}  // namespace effect_testing
