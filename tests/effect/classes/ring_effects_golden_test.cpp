// The ring effects drawn on the real display device from a camera looking down at them: the magic
// floor, the main level aura, the top-level aura and the map chain, each compared with its golden
// image.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../framework/effect_golden_fixture.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/classes/level150_effect.h"
#include "effect/classes/level99_effect.h"
#include "effect/classes/magic_floor_effect.h"
#include "effect/classes/map_chain_effect.h"
#include "effect/framework/effect_mgr.h"
#include "writers/tga_writer.h"

namespace {

// A band picture: bright in the middle rows, dark at the top and bottom edges.
std::vector<uint32_t> GoldenBand(uint32_t red, uint32_t green, uint32_t blue) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint32_t level = uint32_t(255 - std::abs(2 * y - 15) * 16);
            pixels.push_back(0xFF000000 | (red * level / 255) << 16 | (green * level / 255) << 8 |
                             blue * level / 255);
        }
    return pixels;
}

// A ring picture: a circle's rim on black.
std::vector<uint32_t> GoldenRim(uint32_t colour) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int d = (2 * x - 15) * (2 * x - 15) + (2 * y - 15) * (2 * y - 15);
            pixels.push_back(d > 120 && d < 225 ? colour : 0xFF000000);
        }
    return pixels;
}

class RingEffectsGolden : public effect_testing::EffectGoldenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EffectGoldenFixture::SetUp());
        m_actors.Register();
        m_actors.player = &m_player;
        for (const char* name : {"ring_blue", "ring_white", "cloud11"}) Put(name, GoldenBand(200, 220, 255));
        // Dim: the chain's twelve rows of each ring overlap under additive blending.
        Put("hero_005", GoldenBand(24, 40, 60));
        for (const char* name :
             {"hero_011", "hero_001", "hero_021", "hero_002", "hero_031", "hero_003", "cir0002", "emp shock"})
            Put(name, GoldenRim(0xFFE0C060));
        for (int image = 1; image <= CLevel150Effect::kBubbleImages; ++image) {
            const std::string name =
                std::string("W_bubble") + (image < 10 ? "0" : "") + std::to_string(image);
            Put(name.c_str(), GoldenRim(0xFF80A0FF + uint32_t(image)));
        }
        g_clientContext.GameOptionFlags().m_isEffectOn = 1;
        CEffectMgr::GetInstance()->Clear();
        SeedEffectRand(11);
        // Looking down at the origin from above and in front.
        m_camera.view.MakeXRotation(-0.7f);
        m_camera.view.AppendTranslation({0, 0, 220});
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
};

}  // namespace

TEST_F(RingEffectsGolden, TheMagicFloorAtFrame60) {
    EXPECT_TRUE(DrawnAfter(CMagicFloorEffect::kKind, 60, "magic_floor_frame_60"));
}

TEST_F(RingEffectsGolden, TheMainLevelAuraAtFrame40) {
    EXPECT_TRUE(DrawnAfter(CLevel150Effect::kBlueKind, 40, "level150_aura_frame_40"));
}

TEST_F(RingEffectsGolden, TheTopLevelAuraAtFrame30) {
    EXPECT_TRUE(DrawnAfter(CLevel99Effect::kKind, 30, "level99_aura_frame_30"));
}

TEST_F(RingEffectsGolden, TheMapChainAtFrame100) {
    EXPECT_TRUE(DrawnAfter(CMapChainEffect::kKind, 100, "map_chain_frame_100"));
}
