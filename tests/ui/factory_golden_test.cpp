// Windows made by id on a 1024 x 768 screen through the real display device: the basic info, item
// and equipment windows with the status window, each at its table place, against a golden image.
#include <gtest/gtest.h>

#include "core/file.h"
#include "panel_golden.h"
#include "platform/window.h"
#include "render/scene_renderer.h"
#include "support/test_env.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

constexpr int kFactoryGoldenWidth = 1024, kFactoryGoldenHeight = 768;

// The panel fixture's frame and clean-up on a screen of the design size the table is tested at.
class FactoryGoldenTest : public PanelGoldenTest {
public:
    static void SetUpTestSuite() { MakeMainWindow(kFactoryGoldenWidth, kFactoryGoldenHeight); }
};

}  // namespace

TEST_F(FactoryGoldenTest, BasicInfoItemEquipmentAndStatusWindowsSitWhereTheTablePutsThem) {
    OpenScreen(kFactoryGoldenWidth, kFactoryGoldenHeight);
    // Only the asked windows: the basic info window would re-open the chat window.
    g_windowMgr.m_rectInfo.m_chatWndShow = 0;

    // The status window shares the basic info window's corner, so the basic info window comes last,
    // on top.
    for (int id : {10, 11, 8, 0}) ASSERT_NE(g_windowMgr.MakeWindow(id), nullptr) << id;
    const UIWindow* equipment = g_windowMgr.GetWindow(10);
    // Placed by the table, then moved by its saved layout's first place.
    EXPECT_EQ(equipment->m_x, 185);
    EXPECT_EQ(equipment->m_y, 300);
    ExpectFrameMatches("tests/ui/golden/factory_1024.png");
}
