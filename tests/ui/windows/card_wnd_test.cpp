// The card board: its places, drops of inventory cards (and nothing else), drags off the board
// and back, and the reset button.
#include "ui/windows/items/card_wnd.h"

#include "context/client_context.h"
#include "context/item_lists.h"
#include "core/mode_msgs.h"
#include "ui/ui_fixture.h"

namespace card_wnd_test {
namespace {

constexpr int kBeetle = 4101, kMoth = 4102, kKnife = 1201;

class CardWnd : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        m_board = new UICardWnd;
        m_board->Create(680, 160);
        m_board->Move(0, 100);
        g_windowMgr.AddWindow(m_board);
        AddHeld(1, kBeetle, 6);
        AddHeld(2, kMoth, 6);
        AddHeld(3, kKnife, 4);
    }
    static void AddHeld(int index, int id, uint32_t type) {
        InventoryItem item = Item(index, id, 1);
        item.m_type = type;
        g_clientContext.ItemLists().m_inventory.push_back(item);
    }
    // Drags the inventory entry and drops it on the board at (x, y) in the board's points.
    void DropHeld(int index, int x, int y) {
        StartDrag(1, g_clientContext.ItemLists().GetInventoryItem(index), 1);
        m_board->OnDrop(x, y, &m_drag);
    }
    std::vector<int32_t> Places() const {
        std::vector<int32_t> cards;
        for (const auto& [place, card] : m_board->m_places) cards.push_back(card);
        return cards;
    }

    UICardWnd* m_board = nullptr;
};

TEST_F(CardWnd, APointFindsItsPlaceAndOutsideEveryPlaceTheFirst) {
    const int cases[][3] = {{23, 37, 0},   {98, 137, 0},  {134, 80, 1}, {294, 37, 2}, {304, 137, 3},
                            {490, 100, 4}, {575, 137, 5}, {99, 80, 0},  {300, 36, 0}, {600, 200, 0}};
    for (const auto& c : cases) EXPECT_EQ(UICardWnd::PlaceAt(c[0], c[1]), c[2]) << c[0] << "," << c[1];
}

TEST_F(CardWnd, OnlyCardsFromTheInventoryTakeAPlaceAndEveryDropEndsTheDrag) {
    EXPECT_EQ(Places(), std::vector<int32_t>(6, -1));
    DropHeld(3, 150, 80);  // a knife
    EXPECT_EQ(Places(), std::vector<int32_t>(6, -1));
    DropHeld(1, 150, 80);
    DropHeld(2, 5, 5);  // on no place: the first
    EXPECT_EQ(Places(), (std::vector<int32_t>{kMoth, kBeetle, -1, -1, -1, -1}));
    // Another window's item is not the inventory's, even with a card's index.
    StartDrag(6, g_clientContext.ItemLists().GetInventoryItem(1), 1);
    m_board->OnDrop(230, 80, &m_drag);
    EXPECT_EQ(Places()[2], -1);
    EXPECT_EQ(m_modeMsgs, (std::vector<int>{mode_msgs::kEndDrag, mode_msgs::kEndDrag, mode_msgs::kEndDrag,
                                            mode_msgs::kEndDrag}));
}

TEST_F(CardWnd, ACardDraggedOffTheBoardAndDroppedBackChangesNothingAndResetEmptiesAll) {
    DropHeld(1, 150, 80);
    m_board->OnLBtnDown(150, 80);
    EXPECT_EQ(m_drag.m_source, 23);
    EXPECT_EQ(m_drag.m_value2, 1);
    EXPECT_TRUE(DropAt(m_board->m_x + 450, m_board->m_y + 80));
    EXPECT_EQ(Places(), (std::vector<int32_t>{-1, kBeetle, -1, -1, -1, -1}));
    // Taken by the board's own message, a board card leaves its place.
    m_board->SendMsg(nullptr, kMsgTakeDrop, 450, 80, 0, 0);
    EXPECT_EQ(Places(), std::vector<int32_t>(6, -1));
    DropHeld(1, 150, 80);
    DropHeld(2, 450, 80);
    m_board->SendMsg(nullptr, 6, UICardWnd::kResetId, 0, 0, 0);
    EXPECT_EQ(Places(), std::vector<int32_t>(6, -1));
}

}  // namespace
}  // namespace card_wnd_test
