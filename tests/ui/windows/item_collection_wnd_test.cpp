// The item information windows (12, 256, 82, 272): the toggle, the heights, the card row and its
// slots, placement, the worn counterpart glued beside, card windows, the book buttons, the expiry
// line, the pet egg lines and the book text.
#include "ui/windows/items/item_collection_wnd.h"

#include "context/client_context.h"
#include "context/companions.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/options.h"
#include "context/window_ids.h"
#include "core/language_bridge.h"
#include "core/service_settings.h"
#include "support/game_folder.h"
#include "support/kept_values.h"
#include "ui/controls/button.h"
#include "ui/controls/sprite_button.h"
#include "ui/controls/text_viewer.h"
#include "ui/rect_info.h"
#include "ui/ui_fixture.h"

namespace {

// The ids are resolved by m_tables below; 7001 also names the text file that the foldered book
// test writes.
constexpr int kInfoPotion = 501, kInfoSword = 1101, kInfoHelmet = 2201, kInfoWornHelmet = 2202,
              kInfoCardA = 4001, kInfoCardB = 4002, kInfoBook = 7001, kInfoLongRead = 7002;

std::vector<std::string> DescriptionLines(int n) {
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) lines.push_back("line " + std::to_string(i));
    return lines;
}

class ItemCollection : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        CatchChatLines();
    }
    void TearDown() override {
        // The option and the worn items live in the global context, so left as they are they could
        // open window 256 in a later test.
        g_clientContext.Options().m_isItemCompare = 0;
        g_clientContext.EquipmentSets().ClearEquip();
        UITest::TearDown();
    }
    // Gives null when the window is not open, as dynamic_cast passes null through, so the tests
    // use it to check for closing too.
    UIItemCollectionWnd* Info(int id = 12) {
        return dynamic_cast<UIItemCollectionWnd*>(g_windowMgr.GetWindow(id));
    }
    // The item shown as a right click or a shop click asks for it.
    UIItemCollectionWnd* Show(const InventoryItem& item, int keep = 0, int noComparison = 0, int id = 12) {
        UIWindow* window = g_windowMgr.MakeWindow(id);
        // The values are the item's address, keep, 0 and noComparison. With keep at 0, showing the
        // same item again closes the window.
        if (window) window->SendMsg(nullptr, 24, reinterpret_cast<intptr_t>(&item), keep, 0, noComparison);
        // Looked up again instead of casting `window`, because the message can close the very
        // window it was sent to.
        return Info(id);
    }
    // Type and location go in pairs in these tests: 4 with 2 for the sword, 5 with 256 for the
    // helmets.
    static InventoryItem Equipment(int id, uint32_t type, uint32_t location) {
        InventoryItem item = Item(3, id, 1);
        item.m_type = type;
        item.m_location = location;
        return item;
    }

    // Besides its id and two names an entry gives the number of card slots, the identified lines
    // and then the unidentified ones. The sword has 2 slots, which the right click test depends
    // on, and the caps have 1.
    testing_support::ItemTablesFixture m_tables{
        {{kInfoPotion, "Tonic", "Flask", 0, "", {"Heals a little."}, {"A flask."}},
         {kInfoSword, "Short Sword", "Blade", 2, "", DescriptionLines(6)},
         {kInfoHelmet, "Iron Cap", "Cap", 1, "", DescriptionLines(30)},
         {kInfoWornHelmet, "Bronze Cap", "Cap", 1, "", {"Worn."}},
         {kInfoCardA, "Moth Card", "Card", 0},
         {kInfoCardB, "Wisp Card", "Card", 0},
         {kInfoBook, "Field Notes", "Book", 0, "", {"A book."}, {}, true},
         {kInfoLongRead, "Old Ledger", "Book", 0, "", {"A ledger."}, {}, true}},
        {{kInfoCardA, "Moth", false, "moth"}, {kInfoCardB, "Wisp", false}}};
};

TEST_F(ItemCollection, TheSameItemClosesTheWindowUnlessAShopKeepsIt) {
    const InventoryItem potion = Item(1, kInfoPotion, 3);
    ASSERT_NE(Show(potion), nullptr);
    // Keep is 0 again, so the second call finds its own item on show and closes the window.
    Show(potion);
    EXPECT_EQ(Info(), nullptr);
    // The window is closed by now, so this opens it anew; the next call has the same item and keep
    // 1 and must leave it open.
    ASSERT_NE(Show(potion, 1), nullptr);
    EXPECT_NE(Show(potion, 1), nullptr);
    // Another refine level is another item.
    InventoryItem refined = potion;
    // The next call has keep 0, so the window stays open only because the refine level takes part
    // in the comparison.
    refined.m_refiningLevel = 2;
    EXPECT_NE(Show(refined), nullptr);
}

TEST_F(ItemCollection, HeightsFollowTheCardRowAndTheLinesUpToTheirLimits) {
    // One line fits the base height of 120. The sword's card row raises the base to 149 and its
    // six lines add two rows of 18, which gives 185. The helmet's thirty lines stop at 450.
    const struct {
        InventoryItem item;
        int cardRow, height;
    } cases[] = {
        {Item(1, kInfoPotion, 1), 0, 120},
        {Equipment(kInfoSword, 4, 2), 1, 149 + 18 * 2},
        {Equipment(kInfoHelmet, 5, 256), 1, 450},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.m_itemName);
        UIItemCollectionWnd* info = Show(c.item, 1);
        EXPECT_EQ(info->m_hasCardRow, c.cardRow);
        EXPECT_EQ(std::pair(info->m_w, info->m_h), std::pair(280, c.height));
    }
    // The grip: never below the base height, the width unchanged.
    UIItemCollectionWnd* info = Show(Item(1, kInfoPotion, 1), 1);
    // Grip 7 is dragged to 500, 100: the width ignores the 500 and the height is raised from 100
    // to 120.
    info->SendMsg(nullptr, 14, 7, 500, 100, 0);
    EXPECT_EQ(std::pair(info->m_w, info->m_h), std::pair(280, 120));
    info->SendMsg(nullptr, 14, 7, 500, 200, 0);
    EXPECT_EQ(info->m_h, 200);
    // Without a card row the text area is 40 pixels lower than the window: 200 - 40 = 160.
    EXPECT_EQ(info->m_textViewer->m_h, 160);
}

TEST_F(ItemCollection, AnUnidentifiedItemShowsItsOtherLinesAndNoCardRow) {
    InventoryItem potion = Item(1, kInfoPotion, 1);
    potion.m_isIdentified = 0;
    UIItemCollectionWnd* info = Show(potion);
    EXPECT_EQ(info->m_textViewer->m_rows, std::vector<std::string>{"A flask."});
    InventoryItem sword = Equipment(kInfoSword, 4, 2);
    sword.m_isIdentified = 0;
    // Show runs with keep 0 and its result is used at once, so each item here has to differ from
    // the one before; the same item would close the window and give null.
    EXPECT_EQ(Show(sword)->m_hasCardRow, 0);
    // Made and named items have no card row either.
    sword.m_isIdentified = 1;
    // A 255 in the first slot is enough to hide the row, although the sword is identified again.
    sword.m_slot[0] = 255;
    EXPECT_EQ(Show(sword)->m_hasCardRow, 0);
}

TEST_F(ItemCollection, ASlotIsHitOnlyWhereACardSits) {
    InventoryItem sword = Equipment(kInfoSword, 4, 2);
    sword.m_slot[1] = kInfoCardA;
    sword.m_slot[3] = kInfoCardB;
    UIItemCollectionWnd* info = Show(sword);
    // The row is measured from the bottom edge, so the clicks follow the window's height: 10 up is
    // on the row, 26 up is above it.
    const int rowY = info->m_h - 10;
    int ax = 0, ay = 0;
    // Slots lie 25 pixels apart from x = 10, so 35 is slot 1 and 85 is slot 3, both filled. 10 and
    // 60 fall on the empty slots 0 and 2, 110 lies past the last slot and 28 just left of slot 1's
    // card.
    const struct {
        int x, y, slot;
    } cases[] = {{10, rowY, -1},           {35, rowY, 1}, {60, rowY, -1}, {85, rowY, 3}, {110, rowY, -1},
                 {35, info->m_h - 26, -1}, {28, rowY, -1}};
    for (const auto& c : cases) EXPECT_EQ(info->HitCardSlot(c.x, c.y, &ax, &ay), c.slot) << c.x << "," << c.y;
    // A right click on a card opens the card window with it; beyond the table's slots it keeps it open.
    info->OnRBtnDown(85, rowY);
    UIItemCollectionWnd* card = Info(82);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->m_item.GetItemId(), kInfoCardB);
    // A slot holds just an id, so the click has to give the new item its type, 6 for a card.
    EXPECT_EQ(card->m_item.m_type, 6u);
    // Slot 3 is beyond the sword's two table slots, so showing the same card again does not close
    // the window.
    info->OnRBtnDown(85, rowY);
    EXPECT_NE(Info(82), nullptr);
    // Slot 1 is within the two table slots: the first click replaces card B with card A, the
    // second finds A on show and closes the window.
    info->OnRBtnDown(35, rowY);
    info->OnRBtnDown(35, rowY);
    EXPECT_EQ(Info(82), nullptr);
}

TEST_F(ItemCollection, OnlyAnUnchangedDefaultSizedRectangleOnScreenIsUsed) {
    // The pointer leads into the manager's own record, so writes through it are what the next
    // MakeWindow reads, and what StoreInfo writes can be read back from it.
    WndInfo* rect = g_windowMgr.m_rectInfo.Find("ITEMCOLLECTIONWNDINFO");
    // The second rectangle is 149 high instead of the default 120, and the third would end at 500
    // + 280 = 780 on a screen 640 wide, so both fall back to 280, 126.
    const struct {
        WndInfo stored;
        int x, y;
    } cases[] = {
        {{30, 40, 280, 120}, 30, 40}, {{30, 40, 280, 149}, 280, 126}, {{500, 40, 280, 120}, 280, 126}};
    for (const auto& c : cases) {
        // The stored place is read as the window is made, so the old window has to go first.
        g_windowMgr.DeleteWindow(12);
        rect->x = c.stored.x, rect->y = c.stored.y, rect->w = c.stored.w, rect->h = c.stored.h;
        UIWindow* info = g_windowMgr.MakeWindow(12);
        EXPECT_EQ(std::pair(info->m_x, info->m_y), std::pair(c.x, c.y)) << c.stored.x << "," << c.stored.h;
    }
    // The place is written back as it closes.
    g_windowMgr.GetWindow(12)->Move(50, 60);
    g_windowMgr.GetWindow(12)->StoreInfo();
    EXPECT_EQ(std::pair(rect->x, rect->y), std::pair(50, 60));
}

TEST_F(ItemCollection, TheWornCounterpartIsGluedBesideFollowsAndClosesWithIt) {
    InventoryItem worn = Equipment(kInfoWornHelmet, 5, 256);
    worn.m_wearState = 256;
    // 256 is 1 << 8, and the worn cap sits at index 8 to match.
    g_clientContext.EquipmentSets().m_equip[8] = worn;
    const InventoryItem helmet = Equipment(kInfoHelmet, 5, 256);
    Show(helmet);
    EXPECT_EQ(Info(256), nullptr) << "the option is off";
    g_clientContext.Options().m_isItemCompare = 1;
    // Keep is 1 because the helmet is already on show; with 0 this call would close the window
    // instead of adding the comparison.
    Show(helmet, 1);
    UIItemCollectionWnd* info = Info();
    UIItemCollectionWnd* compare = Info(256);
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->m_item.GetItemId(), kInfoWornHelmet);
    EXPECT_EQ(std::pair(compare->m_x, compare->m_y), std::pair(info->m_x - info->m_w, info->m_y));
    // The counterpart has no close button to press, since it goes when the main window goes.
    EXPECT_EQ(compare->m_closeButton->m_show, 0);
    info->Move(320, 90);
    EXPECT_EQ(std::pair(compare->m_x, compare->m_y), std::pair(320 - 280, 90));
    // Its own move does nothing.
    compare->Move(0, 0);
    // Still 320 - 280, the place given by the main window.
    EXPECT_EQ(compare->m_x, 40);
    // No comparison asked for: it goes.
    Show(helmet, 1, 1);
    EXPECT_EQ(Info(256), nullptr);
    Show(helmet, 1);
    ASSERT_NE(Info(256), nullptr);
    g_windowMgr.DeleteWindow(12);
    EXPECT_EQ(Info(256), nullptr);
}

TEST_F(ItemCollection, TheWornCounterpartsCardOpensBesideTheCardWindow) {
    InventoryItem worn = Equipment(kInfoWornHelmet, 5, 256);
    worn.m_wearState = 256;
    worn.m_slot[0] = kInfoCardB;
    g_clientContext.EquipmentSets().m_equip[8] = worn;
    g_clientContext.Options().m_isItemCompare = 1;
    InventoryItem helmet = Equipment(kInfoHelmet, 5, 256);
    helmet.m_slot[0] = kInfoCardA;
    // Both caps carry a card in slot 0, so the one click at x = 10 opens two windows: 82 for the
    // helmet's card and 272 for the worn cap's.
    UIItemCollectionWnd* info = Show(helmet);
    info->OnRBtnDown(10, info->m_h - 10);
    UIItemCollectionWnd* card = Info(82);
    UIItemCollectionWnd* cardCompare = Info(272);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(cardCompare, nullptr);
    EXPECT_EQ(card->m_item.GetItemId(), kInfoCardA);
    EXPECT_EQ(cardCompare->m_item.GetItemId(), kInfoCardB);
    EXPECT_EQ(std::pair(cardCompare->m_x, cardCompare->m_y), std::pair(card->m_x - 280, card->m_y));
}

TEST_F(ItemCollection, BookButtonsShowOnlyForACarriedBook) {
    g_clientContext.ItemLists().m_inventory.push_back(Item(4, kInfoBook, 1));
    // The carried book has index 4 and the one shown index 1, so they are matched by item id. The
    // ledger is a book too, but nobody carries it.
    const struct {
        int id;
        bool shown;
    } cases[] = {{kInfoBook, true}, {kInfoLongRead, false}, {kInfoPotion, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        UIItemCollectionWnd* info = Show(Item(1, c.id, 1), 1);
        // Hidden buttons are moved 100 pixels up, out of the window: 6 - 100 = -94.
        for (UISpriteButton* button : info->m_bookButtons) EXPECT_EQ(button->m_y, c.shown ? 6 : -94);
        EXPECT_EQ(info->m_bookButtons[1]->m_animate, c.shown ? 1 : 0);
        EXPECT_EQ(info->m_bookFrameTime != 0, c.shown);
    }
    // No book text in the data: a red chat line.
    Info()->SendMsg(nullptr, 6, 246, 0, 0, 0);
    ASSERT_EQ(m_chatLines.size(), 1u);
    EXPECT_EQ(m_chatLines[0], (testing_support::ChatLine{"책이 없습니다", 255}));
}

// Service type 10 keeps book texts in the language folder, where the read-book packet looks too.
TEST_F(ItemCollection, ABookOnFolderedServiceIsFoundInTheLanguageFolder) {
    testing_support::KeptValues kept;
    // Keep takes note of the old value and returns the setting itself, so the 10 lands in the live
    // one.
    kept.Keep(g_serviceSettings.serviceType) = 10;
    SetLanguageHooks({.languageFolder = [](std::string& folder) {
        // The folder brings its own closing backslash; the path goes on with book\7001.txt.
        folder = "german\\";
        return true;
    }});
    const testing_support::GameFolder game;
    game.PutData("german\\book\\7001.txt", "Page one.");
    g_clientContext.ItemLists().m_inventory.push_back(Item(4, kInfoBook, 1));
    Show(Item(1, kInfoBook, 1), 1)->SendMsg(nullptr, 6, 246, 0, 0, 0);
    // A text that is not found prints the chat line of the test above, so silence and an open book
    // window together show that the file was read.
    EXPECT_TRUE(m_chatLines.empty());
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kBookWnd), nullptr);
}

TEST_F(ItemCollection, AnExpiryTimeAddsItsDateLineAndZeroNone) {
    InventoryItem potion = Item(1, kInfoPotion, 1);
    EXPECT_EQ(Show(potion, 1)->m_textViewer->RowCount(), 1);
    // 400 days in seconds. The date goes in at row 0 and pushes the potion's single line to row 1.
    potion.m_extraValue = 86400 * 400;
    UIItemCollectionWnd* info = Show(potion, 1);
    ASSERT_EQ(info->m_textViewer->RowCount(), 2);
    EXPECT_NE(info->m_textViewer->m_rows[0].find("파기일시"), std::string::npos);
}

TEST_F(ItemCollection, PetEggLinesComeBeforeTheItemsLinesAndTheNameIsCut) {
    UIItemCollectionWnd* info = Show(Item(1, kInfoPotion, 1));
    PetDescription pet{std::string(40, 'n'), 12, 50, 200, 1, 1};
    // The message goes to a potion's window, so the pet lines do not depend on the item being an
    // egg.
    info->SendMsg(nullptr, 29, reinterpret_cast<intptr_t>(&pet), 0, 0, 0);
    const std::vector<std::string>& rows = info->m_textViewer->m_rows;
    // At least six pet lines, then the potion's own line as the last row.
    ASSERT_GE(rows.size(), 7u);
    EXPECT_EQ(info->m_petName, std::string(24, 'n'));
    EXPECT_EQ(rows[1], "이름 변경됨");
    EXPECT_EQ(rows[2], "레벨 : 12");
    EXPECT_EQ(rows.back(), "Heals a little.");
}

}  // namespace
