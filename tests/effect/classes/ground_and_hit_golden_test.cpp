// The cell markers of a range-2 ground skill unit on a sloped ground and the ember burst at frame
// 10, drawn on the real display device and compared with their golden images.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../framework/effect_golden_fixture.h"
#include "actor/skill_unit.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/classes/ember_burst_effect.h"
#include "effect/classes/ground_marker_effects.h"
#include "effect/framework/effect_mgr.h"
#include "freed_effect.h"
#include "sloped_ground_host.h"
#include "writers/bmp_writer.h"
#include "writers/tga_writer.h"

namespace {

// A diamond of the colour on black.
std::vector<uint32_t> GoldenDiamond(uint32_t colour) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.push_back(std::abs(2 * x - 15) + std::abs(2 * y - 15) < 15 ? colour : 0xFF000000);
    return pixels;
}

// Bands across the picture, so the quads' texture strips show.
std::vector<uint32_t> GoldenStripes(uint32_t colour) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) pixels.push_back(x / 4 % 2 == 0 ? colour : 0xFF302010);
    return pixels;
}

class GroundAndHitGolden : public effect_testing::EffectGoldenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EffectGoldenFixture::SetUp());
        m_ground.Register();
        m_ground.player = &m_player;
        m_ground.skillObjects = {&m_unit};
        PutData("texture\\effect\\spikeseed.bmp", WriteBmp24(16, 16, GoldenDiamond(0xFFE0A040)));
        PutData("texture\\effect\\ring_yellow.tga", WriteTga(16, 16, GoldenStripes(0xFFF0D060), 32, false));
        PutData("texture\\effect\\대폭발.tga", WriteTga(16, 16, GoldenStripes(0xFFF06020), 32, false));
        g_clientContext.GameOptionFlags().m_isEffectOn = 1;
        CEffectMgr::GetInstance()->Clear();
        SeedEffectRand(5);
        // Looking down at the origin from above and in front.
        m_camera.view.MakeXRotation(-0.7f);
        m_camera.view.AppendTranslation({0, 0, 90});
    }
    void TearDown() override {
        CEffectMgr::GetInstance()->Clear();
        EffectGoldenFixture::TearDown();
    }
    effect_testing::SlopedGroundHost m_ground;
    testing_support::BareActor m_player;
    CSkill m_unit{40};
};

}  // namespace

TEST_F(GroundAndHitGolden, CellMarkersOfRangeTwoOnASlope) {
    // Where the slope crosses height 0, with the camera moved over it.
    m_unit.m_range = 2;
    m_unit.m_pos = {-80, 0, 0};
    m_camera.view.MakeTranslation(80, 0, 0);
    m_camera.view.AppendXRotation(-0.7f);
    m_camera.view.AppendTranslation({0, 0, 180});
    CEffect* cells = CEffectMgr::GetInstance()->CreateEffect(40, CCellRangeEffect::kKind, -80, 0, 0, 0);
    ASSERT_NE(cells, nullptr);
    for (int frame = 0; frame < 3; ++frame) CEffectMgr::GetInstance()->Process();
    EXPECT_TRUE(Matches("cell_range_r2_slope", Frame([] { CEffectMgr::GetInstance()->Render(); })));
}

TEST_F(GroundAndHitGolden, EmberBurstAtFrame10) {
    effect_testing::FreedEffect<CEmberBurst> burst;
    burst.Init();
    for (int frame = 0; frame < 10; ++frame) {
        burst.UpdateParticles();
        ++burst.m_frame;
    }
    EXPECT_TRUE(Matches("ember_burst_frame_10", Frame([&] { burst.RenderParticles(); })));
}
