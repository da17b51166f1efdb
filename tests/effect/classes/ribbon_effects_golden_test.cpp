// The ribbon effects drawn on the real display device from a camera looking down at them: the
// dark and blue rotating lines and the whirl heel, each compared with its golden image.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../framework/effect_golden_fixture.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/classes/rotate_line_effect.h"
#include "effect/classes/whirl_heel_effect.h"
#include "effect/framework/effect_mgr.h"
#include "writers/tga_writer.h"

namespace {

// A cloud band: bright in the middle rows, dark at the top and bottom edges.
std::vector<uint32_t> RibbonGoldenBand(uint32_t red, uint32_t green, uint32_t blue) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint32_t level = uint32_t(255 - std::abs(2 * y - 15) * 16);
            pixels.push_back(0xFF000000 | (red * level / 255) << 16 | (green * level / 255) << 8 |
                             blue * level / 255);
        }
    return pixels;
}

class RibbonEffectsGolden : public effect_testing::EffectGoldenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EffectGoldenFixture::SetUp());
        m_actors.Register();
        m_actors.player = &m_player;
        Put("cloud11", RibbonGoldenBand(230, 220, 255));
        Put("storm2", RibbonGoldenBand(120, 140, 255));
        g_clientContext.GameOptionFlags().m_isEffectOn = 1;
        CEffectMgr::GetInstance()->Clear();
        SeedEffectRand(23);
        LookFrom(110);
    }
    // Looking down at the origin from above and in front, from the distance.
    void LookFrom(float distance) {
        m_camera.view.MakeXRotation(-0.6f);
        m_camera.view.AppendTranslation({0, 10, distance});
    }
    void TearDown() override {
        CEffectMgr::GetInstance()->Clear();
        EffectGoldenFixture::TearDown();
    }
    void Put(const char* name, const std::vector<uint32_t>& pixels) {
        PutData(std::string("texture\\effect\\") + name + ".tga", WriteTga(16, 16, pixels, 32, false));
    }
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

TEST_F(RibbonEffectsGolden, TheDarkRotatingLineAtFrame30) {
    EXPECT_TRUE(DrawnAfter(CRotateLineEffect::kDarkKind, 30, "rotate_line_986_frame_30"));
}

TEST_F(RibbonEffectsGolden, TheBlueRotatingLineAtFrame30) {
    EXPECT_TRUE(DrawnAfter(CRotateLineEffect::kBlueKind, 30, "rotate_line_1000_frame_30"));
}

TEST_F(RibbonEffectsGolden, TheWhirlHeelAtFrame50) {
    // The tornado's top layer reaches 40 out, 51 up.
    LookFrom(170);
    EXPECT_TRUE(DrawnAfter(CWhirlHeelEffect::kKind, 50, "whirl_heel_frame_50"));
}
