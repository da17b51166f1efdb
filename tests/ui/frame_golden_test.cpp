// A frame window drawn with the interface pictures and composed on the screen through the real display
// device: title bar with its buttons, body, button bar, tile box, a colour-coded line, an item icon with
// its count and amounts in the colours of their size, against a golden image.
#include <gtest/gtest.h>

#include <memory>

#include "data/inventory_item.h"
#include "data/item_text_tables.h"
#include "panel_golden.h"
#include "render/scene_renderer.h"
#include "res/bitmap_res.h"
#include "res/resource_cache.h"
#include "support/display_fixture.h"
#include "support/game_folder.h"
#include "support/golden_image.h"
#include "support/test_env.h"
#include "ui/frame_wnd.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"
#include "writers/bmp_writer.h"
#include "writers/ui_pictures.h"

namespace {

class SampleFrame : public UIFrameWnd {
public:
    void OnCreate(int, int) override {
        MakeBaseButton();
        MakeCloseButton("Close", 0);
        MakeMiniButton("Minimise", 0);
    }
    void OnDraw() override {
        ClearDC(0xFFFF00FF);
        const int top = DrawTitleBar(0, "Frame", 0);
        DrawBody(top, 0, nullptr);
        DrawButtonBar(1, m_w, 1);
        DrawSysBox(8, top + 6, 92, 44);
        int colour = 0x000000;
        TextOutEx(14, top + 20, "^C00000red ^008000green ^0000C0blue", 0, &colour, 0, 12);
        DrawItemWinMid(112, top + 6);
        InventoryItem item;
        item.SetItemId(501);
        item.m_num = 1234;
        DrawItemWithCount(114, top + 8, item, false, false);
        DrawNewItemMark(140, top + 6);
        const int64_t amounts[] = {7, 750, 75000, 7500000, 750000000};
        for (int i = 0; i < 5; ++i)
            DrawAmountText(amounts[i], std::to_string(amounts[i]).c_str(), 14, top + 56 + i * 13);
    }
};

class FrameGoldenTest : public DisplayTest, protected testing_support::GameFolder {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
        g_uiInput.now = [] { return 50000u; };
        CResourceCache::GetInstance().RegisterType("bmp", "texture\\", std::make_unique<CBitmapRes>());
        for (const auto& [name, bytes] : InterfacePictureFiles()) PutData(name, bytes);
        // The icon of item 501, named by its resource name in the item table.
        ITEM_DESC& fruit = g_itemTextTables.m_items[501];
        fruit.m_identifiedResourceName = fruit.m_unidentifiedResourceName = "달빛열매";
        PutData("texture\\유저인터페이스\\item\\달빛열매.bmp",
                WriteBmp24(24, 24, std::vector<uint32_t>(24 * 24, 0x40A060)));
    }
    void TearDown() override {
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
        g_itemTextTables.m_items.erase(501);
        CResourceCache::GetInstance().UnloadAll();
        DisplayTest::TearDown();
    }
    testing_support::BoxRecorder m_boxes;
};

}  // namespace

TEST_F(FrameGoldenTest, AFrameWindowShowsItsCommonParts) {
    Open();
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    ASSERT_NE(g_sceneRendererState.renderer, nullptr);
    auto* frame = new SampleFrame;
    frame->Create(220, 168);
    frame->Move(18, 12);
    g_windowMgr.AddWindow(frame);

    ASSERT_TRUE(DrawWindowsFrame(0xFF304050));
    EXPECT_TRUE(m_boxes.boxes.empty()) << "a picture is missing";
    EXPECT_TRUE(
        testing_support::MatchesGolden("tests/ui/golden/frame_wnd.png", ReadScreen(), kWidth, kHeight));

    // The chip's cells come back by column and row; outside it, red.
    int red = 0, green = 0, blue = 0;
    EXPECT_EQ(GetColorChip(14, 6, &red, &green, &blue), int(ColorChipCells()[11] & 0xFF));
    EXPECT_EQ(red << 16 | green << 8 | blue, int(ColorChipCells()[11]));
    GetColorChip(-1, 2, &red, &green, &blue);
    EXPECT_EQ(red << 16 | green << 8 | blue, 0xFF0000);
    GetColorChip(2, 8, &red, &green, &blue);
    EXPECT_EQ(red << 16 | green << 8 | blue, 0xFF0000);
}
