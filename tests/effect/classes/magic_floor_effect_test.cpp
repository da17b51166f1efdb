// The magic floor: its decals and bands, the bands' alpha cycle from the first update, the decals'
// whole-degree turns, the bands' random tilts and growing arc, and the script's decal values.
#include <gtest/gtest.h>

#include "../framework/effect_fixture.h"
#include "effect/classes/magic_floor_effect.h"

using effect_testing::EffectMgrTest;

namespace {

// Creates one magic floor through the manager and checks its decals and bands as they are updated
// directly. Registration has to come before creation in the constructor, and each test checks the
// pointer for null before using it. Updates are called on the effect itself, so the player's
// distance plays no part. The script test runs the particle setup a second time to show which
// values reach the decals and which leave the bands alone.
class MagicFloor : public EffectMgrTest {
protected:
    MagicFloor() {
        m_mgr->Register(CMagicFloorEffect::kKind, std::make_unique<CEffectAllocator<CMagicFloorEffect>>());
        m_floor =
            static_cast<CMagicFloorEffect*>(m_mgr->CreateEffect(0, CMagicFloorEffect::kKind, 0, 0, 0, 0));
    }
    ~MagicFloor() override { m_mgr->Clear(); }
    CMagicFloorEffect* m_floor;
};

}  // namespace

TEST_F(MagicFloor, BandsFlashTo51AtTheFirstUpdateAndFadeAfterFrame100) {
    ASSERT_NE(m_floor, nullptr);
    ASSERT_EQ(m_floor->m_decals.size(), 6u);
    ASSERT_EQ(m_floor->m_bands.size(), 8u * 21);
    struct Case {
        int32_t frame;
        int32_t alpha;
    };
    const Case cases[] = {{0, 51}, {11, 62}, {100, 62}, {101, 61}, {162, 0}, {300, 51}};
    int32_t done = 0;
    for (const Case& c : cases) {
        // The count carries over between cases, and the update for frame c.frame is included, so
        // frame 0 means one update. Alpha gains 1 a frame from 51 to 62, holds to frame 100, then
        // loses 1 a frame: 61 at 101 and 0 at 162.
        for (; done <= c.frame; ++done) m_floor->UpdateParticles();
        for (const CParticle* band : m_floor->m_bands) ASSERT_EQ(band->m_alpha, c.alpha) << c.frame;
    }
    // The arc grows by 3 degrees a frame to 180.
    EXPECT_EQ(m_floor->m_bands[0]->m_data[1], 180);
}

TEST_F(MagicFloor, DecalPairsTurnByWholeDegreesBothWays) {
    ASSERT_NE(m_floor, nullptr);
    for (int i = 0; i < 3; ++i) m_floor->UpdateParticles();
    // After three updates the pairs have turned by 1, 2 and -1 degrees each time; the last wraps
    // from 0 to 357 instead of going negative.
    const float expected[] = {3, 3, 6, 6, 357, 357};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(m_floor->m_decals[i]->m_angle, expected[i]) << i;
}

TEST_F(MagicFloor, EveryBandParticleDrawsItsOwnTiltFrom80To100) {
    ASSERT_NE(m_floor, nullptr);
    // The limits alone would accept one tilt shared by all bands, so at least one has to differ
    // from the first.
    bool differ = false;
    for (const CParticle* band : m_floor->m_bands) {
        EXPECT_GE(band->m_data[0], 80);
        EXPECT_LE(band->m_data[0], 100);
        differ = differ || band->m_data[0] != m_floor->m_bands[0]->m_data[0];
    }
    EXPECT_TRUE(differ);
    // Heights 48 .. 33 at radius 11, then 28 .. 13 at radius 22.
    EXPECT_EQ(m_floor->m_bands[3 * 21]->m_speed, 33);
    // Bands lie 21 to a row, so row 4 is the first at the larger radius. Its height carries on
    // down in steps of 5, from 33 to 28.
    EXPECT_EQ(m_floor->m_bands[4 * 21]->m_speed, 28);
    EXPECT_EQ(m_floor->m_bands[4 * 21]->m_scale, 22);
}

TEST_F(MagicFloor, TheScriptSetsTheDecalsOnlyFromWords16To19) {
    ASSERT_NE(m_floor, nullptr);
    ASSERT_TRUE(m_floor->SetScriptFloat(16, 12.5f));
    ASSERT_TRUE(m_floor->SetScriptInt(17, 45));
    ASSERT_TRUE(m_floor->SetScriptInt(19, 128));
    m_floor->SetupParticles();
    for (const CParticle* decal : m_floor->m_decals) {
        EXPECT_EQ(decal->m_scale, 12.5f);
        EXPECT_EQ(decal->m_angle, 45);
        EXPECT_EQ(decal->m_alpha, 128);
        EXPECT_EQ(decal->m_destBlend, 7);
        EXPECT_NE(decal->m_texture, nullptr);
    }
    // The bands keep their own alpha of 200 although word 19 gave the decals 128.
    EXPECT_EQ(m_floor->m_bands[0]->m_alpha, 200);
}
