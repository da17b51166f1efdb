// The bar graphs and gauges on the screen through the real display device: the HP bar's colours
// by percentage and its refusals, the percentage and thin bars, and every gauge kind, with the
// edge values that decide a colour or a fill checked on the controls' own surfaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel_golden.h"
#include "render/dc.h"
#include "support/kept_values.h"
#include "ui/controls/bar_graph.h"
#include "ui/controls/gauge.h"
#include "ui/ui_mode_port.h"

namespace {

template <class Control>
Control* PlaceGauge(UIWindow* parent, int x, int y, int w, int h) {
    auto* control = new Control;
    control->Create(w, h);
    control->Move(x, y);
    parent->AddChild(control);
    return control;
}

uint32_t PixelAt(const UIWindow& window, int x, int y) {
    return window.m_dc->Pixels()[y * window.m_w + x] & 0xFFFFFF;
}

// The values the pointer bars read, kept alive for the whole test.
struct GaugeValues {
    int32_t hp[4][2] = {{24, 100}, {25, 100}, {0, 100}, {120, 100}};
    int32_t thin[2][2] = {{10, 100}, {10, 100}};
    int32_t player[3][2] = {{50, 0}, {30, 100}, {80, 100}};
};

}  // namespace

using GaugesGoldenTest = PanelGoldenTest;

TEST_F(GaugesGoldenTest, EveryGaugeAndItsEdgeValuesOnOnePanel) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    GaugeValues v;
    UIBarGraphPlayerHp* hp[4];
    for (int i = 0; i < 4; ++i) {
        hp[i] = PlaceGauge<UIBarGraphPlayerHp>(m_panel, 8, 8 + i * 16, 100, 11);
        hp[i]->SetValues(&v.hp[i][0], &v.hp[i][1]);
    }
    PlaceGauge<UIBarGraphPlayerSp>(m_panel, 8, 72, 100, 11)->SetValues(&v.player[2][0], &v.player[2][1]);

    auto* percent = PlaceGauge<UIBarGraph2>(m_panel, 8, 92, 120, 15);
    percent->SetRatio(62.5f);
    auto* upright = PlaceGauge<UIBarGraph2>(m_panel, 136, 8, 10, 60);
    upright->m_isVertical = 1;
    upright->SetRatio(40);
    UIBarGraph4* thin[2];
    for (int i = 0; i < 2; ++i) {
        thin[i] = PlaceGauge<UIBarGraph4>(m_panel, 8, 116 + i * 10, 112, 6);
        thin[i]->m_noLowColor = uint8_t(i);
        thin[i]->SetValues(&v.thin[i][0], &v.thin[i][1]);
    }

    PlaceGauge<UIRechargeGage>(m_panel, 160, 8, 60, 6)->SetValues(50, 100);
    auto* pcOne = PlaceGauge<UIPcGage>(m_panel, 160, 20, 60, 5);
    pcOne->SetFirstPair(20, 100);
    auto* pcTwo = PlaceGauge<UIPcGage>(m_panel, 160, 32, 60, 9);
    pcTwo->m_twoBars = 1;
    pcTwo->SetFirstPair(70, 100);
    pcTwo->SetSecondPair(40, 100);
    PlaceGauge<UIMonsterGage>(m_panel, 160, 48, 100 - 20, 11)->SetFirstPair(60, 100);
    auto* playerFull = PlaceGauge<UIPlayerGage>(m_panel, 160, 68, 60, 9);
    playerFull->SetFirstPair(&v.player[0][0], &v.player[0][1]);
    playerFull->SetSecondPair(&v.player[1][0], &v.player[1][1]);
    auto* playerThree = PlaceGauge<UIPlayerGage>(m_panel, 160, 84, 60, 13);
    playerThree->m_kind = 8;
    playerThree->SetFirstPair(&v.player[1][0], &v.player[1][1]);
    playerThree->SetSecondPair(&v.player[2][0], &v.player[2][1]);
    playerThree->SetThirdPair(&v.player[1][0], &v.player[1][1]);
    auto* playerSeven = PlaceGauge<UIPlayerGage>(m_panel, 160, 104, 60, 5);
    playerSeven->m_kind = 7;
    playerSeven->SetThirdPair(&v.player[2][0], &v.player[2][1]);

    ExpectFrameMatches("tests/ui/golden/gauges.png");

    // 24 % is red, 25 % blue (the demo bars' colours), 0 % only the background, and a value
    // above its maximum draws nothing at all.
    EXPECT_EQ(PixelAt(*hp[0], 2, 5), 0xE03030u);
    EXPECT_EQ(PixelAt(*hp[1], 2, 5), 0x3060E0u);
    EXPECT_EQ(PixelAt(*hp[2], 2, 5), 0x707070u);
    for (int x = 0; x < hp[3]->m_w; ++x) ASSERT_EQ(PixelAt(*hp[3], x, 5), 0xFF00FFu) << x;
    // A player gauge whose maximum is 0 counts the current value as the maximum: full.
    EXPECT_EQ(PixelAt(*playerFull, playerFull->m_w - 3, 2), 0x16EA25u);
    // 10 % turns the thin bar red only without the no-low-colour flag.
    EXPECT_EQ(PixelAt(*thin[0], 2, 2), 0xFF0000u);
    EXPECT_NE(PixelAt(*thin[1], 2, 2), 0xFF0000u);
    EXPECT_EQ(PixelAt(*pcOne, 2, 2), 0xEA1616u);  // 20 % in the low colour
}

TEST(GaugeValuesTest, ExtremeValuesFromPacketsStayInRange) {
    EXPECT_EQ(IntegerPercent(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(IntegerPercent(INT32_MIN, 1), INT32_MIN);
    EXPECT_EQ(IntegerPercent(24, 100), 24);
    EXPECT_EQ(BarPixels(1e12), 65536);
    EXPECT_EQ(BarPixels(-1e12), -1);
    EXPECT_EQ(BarPixels(57.9), 57);
}

TEST(GaugeValuesTest, TheThinBarsHoverShowsTenthsOfAPercentAboveIt) {
    std::vector<std::string> shown;
    std::vector<int> ys;
    testing_support::KeptValues kept;  // goes before what the hook writes to
    kept.Keep(g_uiMode.showBalloonText) = [&](const std::string& text, int, int y, uint32_t) {
        shown.push_back(text);
        ys.push_back(y);
    };
    int32_t cur = 1, max = 3;
    UIBarGraph4 bar;
    bar.Move(10, 50);
    bar.OnMouseHover(0, 0);  // no values yet
    bar.SetValues(&cur, &max);
    bar.OnMouseHover(0, 0);
    for (auto [c, m] : {std::pair{4, 3}, {0, 0}}) {
        cur = c, max = m;
        bar.OnMouseHover(0, 0);
    }
    kept.Restore();
    EXPECT_EQ(shown, std::vector<std::string>{"33.3 %"});
    EXPECT_EQ(ys, std::vector<int>{34});
}
