// The ribbon effects drawn on the real display device from a camera looking down at them: the
// dark and blue rotating lines and the whirl heel, each compared with its golden image.
#include <gtest/gtest.h>

#include "effect/classes/rotate_line_effect.h"
#include "effect/classes/whirl_heel_effect.h"
#include "managed_effect_golden_fixture.h"

namespace {

class RibbonEffectsGolden : public effect_testing::ManagedEffectGoldenFixture {
protected:
    RibbonEffectsGolden() : ManagedEffectGoldenFixture(23) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ManagedEffectGoldenFixture::SetUp());
        Put("cloud11", effect_testing::GoldenBand(230, 220, 255));
        Put("storm2", effect_testing::GoldenBand(120, 140, 255));
        LookFrom(110);
    }
    // Looking down at the origin from above and in front, from the distance.
    void LookFrom(float distance) {
        m_camera.view.MakeXRotation(-0.6f);
        m_camera.view.AppendTranslation({0, 10, distance});
    }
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
