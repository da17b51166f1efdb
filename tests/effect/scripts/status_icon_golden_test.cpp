// The status-icon column drawn on the real display device at two screen sizes: ten statuses make two
// columns on the small screen and one on the large.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../framework/effect_golden_fixture.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect_world.h"
#include "scripted_answers.h"
#include "writers/tga_writer.h"

namespace {

template <int W, int H>
class StatusIconGolden : public effect_testing::EffectGoldenFixture {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(W, H); }

protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EffectGoldenFixture::SetUp());
        m_world.host.Register();
        // After the program state is rebuilt, so the answers go to the context that runs.
        m_answers.emplace();
    }
    void TearDown() override {
        m_world.host.owned.clear();
        m_answers.reset();
        EffectGoldenFixture::TearDown();
    }
    void ExpectColumnMatches(const std::string& name) {
        SeedEffectRand(1);
        const uint32_t colours[] = {0xFFE04040, 0xFF40C060, 0xFF4060E0};
        for (int i = 0; i < 3; ++i)
            PutData("texture\\effect\\icon_" + std::to_string(i) + ".tga",
                    WriteTga(2, 2, std::vector<uint32_t>(4, colours[i]), 32, false));
        // Ten statuses, icons of three colours by id; the first has another in pass 2 that never shows,
        // the last only one in pass 2.
        ASSERT_TRUE(m_answers->Run(
            std::string(effect_script_testing::ScriptedAnswers::kIconScript) +
            "for id = 901, 909 do icons[id] = { [0] = 'effect\\\\icon_' .. (id % 3) .. '.tga' } end\n"
            "icons[901][2] = 'effect\\\\icon_2.tga'\n"
            "icons[910] = { [2] = 'effect\\\\icon_0.tga' }"));
        m_answers->SetStatuses({901, 902, 903, 904, 905, 906, 907, 908, 909, 910});
        CQelEffect* effect = m_world.Launch(164, 99999999);
        m_world.Pass();
        ASSERT_EQ(effect->m_prims.size(), 10u);
        const std::vector<uint32_t> screen = Frame([&] {
            for (CEffectPrim* icon : effect->m_prims) icon->Render(m_camera.view);
        });
        EXPECT_TRUE(
            testing_support::MatchesGolden("tests/effect/scripts/golden/" + name + ".png", screen, W, H));
    }

    testing_support::EffectWorld m_world;
    std::optional<effect_script_testing::ScriptedAnswers> m_answers;
};

using StatusIconsSmallScreen = StatusIconGolden<640, 480>;
using StatusIconsLargeScreen = StatusIconGolden<1024, 768>;

}  // namespace

TEST_F(StatusIconsSmallScreen, TenIconsTakeTwoColumns) { ExpectColumnMatches("status_icons_640x480"); }

TEST_F(StatusIconsLargeScreen, TenIconsTakeOneColumn) { ExpectColumnMatches("status_icons_1024x768"); }
