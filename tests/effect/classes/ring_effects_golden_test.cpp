// The ring effects drawn on the real display device from a camera looking down at them: the magic
// floor, the main level aura, the top-level aura and the map chain, each compared with its golden
// image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effect/classes/level150_effect.h"
#include "effect/classes/level99_effect.h"
#include "effect/classes/magic_floor_effect.h"
#include "effect/classes/map_chain_effect.h"
#include "managed_effect_golden_fixture.h"

namespace {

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

class RingEffectsGolden : public effect_testing::ManagedEffectGoldenFixture {
protected:
    RingEffectsGolden() : ManagedEffectGoldenFixture(11) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ManagedEffectGoldenFixture::SetUp());
        using effect_testing::GoldenBand;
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
        // Looking down at the origin from above and in front.
        m_camera.view.MakeXRotation(-0.7f);
        m_camera.view.AppendTranslation({0, 0, 220});
    }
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
