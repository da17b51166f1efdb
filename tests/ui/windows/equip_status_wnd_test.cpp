// The equipment window (10 own, 139 viewed) and the status window (11): the slot hit test, drops by
// item type, drags and double clicks that take off, the take-off button and the raise buttons.
#include "ui/windows/status/equip_wnd.h"

#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "core/mode_msgs.h"
#include "ui/controls/button.h"
#include "ui/ui_fixture.h"
#include "ui/windows/status/status_msgs.h"
#include "ui/windows/status/status_wnd.h"

namespace equip_status_wnd_test {
namespace {

using testing_support::SentModeMsg;

// Opens the own window with nothing worn before each test. Worn items live in the shared client
// context, so they are cleared on both sides of a test, while the player status is saved because
// the take-off test overwrites its cart and effect state.
class EquipWnd : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        m_kept.Keep(g_clientContext.PlayerStatus());
        g_clientContext.EquipmentSets().ClearEquip();
        m_own = static_cast<UIEquipWnd*>(g_windowMgr.MakeWindow(10));
        ASSERT_NE(m_own, nullptr);
    }
    void TearDown() override {
        g_clientContext.EquipmentSets().ClearEquip();
        UITest::TearDown();
    }
    // An inventory entry of that type, location and worn location.
    static InventoryItem& AddItem(int index, uint32_t type, uint32_t location, uint32_t worn,
                                  bool identified) {
        // The returned reference points into the inventory vector, so it holds until the next push
        // or clear; the drop test copies the item for that reason.
        InventoryItem item = Item(index, 2200 + index, 1);
        item.m_type = type, item.m_location = location, item.m_wearState = worn;
        item.m_isIdentified = identified;
        g_clientContext.ItemLists().m_inventory.push_back(item);
        return g_clientContext.ItemLists().m_inventory.back();
    }
    // The worn bits decide where SetEquipItem puts the item: bit n stands for slot n, so 0x2 is
    // slot 1 and 0x101 covers slots 0 and 8.
    static void Wear(int index, uint32_t worn, int count = 1) {
        InventoryItem item = Item(index, 2300 + index, count);
        item.m_wearState = worn;
        g_clientContext.EquipmentSets().SetEquipItem(item);
    }

    UIEquipWnd* m_own = nullptr;
};

TEST_F(EquipWnd, TheHitTestFindsColumnsRowsAndTheArrowOnlyOnTheOwnOrdinaryPage) {
    // Slots 8 and 9 head the left and right columns, with 0 to 3 and 4 to 7 below them. Rows are
    // 26 apart from T + 43 on: at T + 100 the offset is 57, which is row 2, and on the right that
    // is slot 6. The points come in pairs on either side of an edge, such as 145 and 146 at the
    // bottom. Slot 15 is the arrow's box in the middle.
    const int T = UIEquipWnd::kSlotTop;
    const struct {
        int x, y, slot;
    } cases[] = {{6, T + 17, 8},  {29, T + 42, 8},   {30, T + 20, -1},  {251, T + 20, 9},  {274, T + 42, 9},
                 {10, T + 43, 0}, {10, T + 145, 3},  {10, T + 146, -1}, {260, T + 100, 6}, {10, T + 16, -1},
                 {140, 30, -1},   {116, T + 45, 15}, {138, T + 67, 15}, {115, T + 50, -1}};
    for (const auto& c : cases) EXPECT_EQ(m_own->SlotAt(c.x, c.y), c.slot) << c.x << "," << c.y;
    // Message 22 with 1 leaves the ordinary page. The point tested next lies inside the arrow's
    // box, so -1 shows that the arrow is gone there.
    m_own->SendMsg(nullptr, 22, 1, 0, 0, 0);
    EXPECT_EQ(m_own->SlotAt(120, T + 50), -1);
    auto* viewed = static_cast<UIEquipWnd*>(g_windowMgr.MakeWindow(139));
    ASSERT_NE(viewed, nullptr);
    EXPECT_TRUE(viewed->IsViewed());
    EXPECT_EQ(viewed->SlotAt(120, T + 50), -1);
}

TEST_F(EquipWnd, ADropWearsByTypeAndAlwaysEndsTheDrag) {
    // Type 4 sends message 19 with the item's index and location, provided it is identified, not
    // worn and has a location; each of the next three rows breaks one of these. Type 10 goes out
    // as message 87 although it is unidentified and its location is 0. Message 18 closes each
    // list, also when nothing is worn.
    const struct {
        uint32_t type, location, worn;
        bool identified;
        std::vector<SentModeMsg> sent;
    } cases[] = {
        {4, 2, 0, true, {{19, 5, 2, 0, 0}, {18, 0, 0, 0, 0}}},
        {4, 2, 0, false, {{18, 0, 0, 0, 0}}},
        {4, 2, 2, true, {{18, 0, 0, 0, 0}}},
        {4, 0, 0, true, {{18, 0, 0, 0, 0}}},
        {10, 0, 0, false, {{87, 5, 0, 0, 0}, {18, 0, 0, 0, 0}}},
        {19, 0x8000, 0, true, {{87, 5, 0x8000, 0, 0}, {18, 0, 0, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type * 100 + c.location);
        // Each case reuses index 5, so the previous item must go or the lookup by index could find
        // it instead.
        g_clientContext.ItemLists().m_inventory.clear();
        const InventoryItem item = AddItem(5, c.type, c.location, c.worn, c.identified);
        m_sentModeMsgs.clear();
        m_drag = {};
        m_drag.m_source = 1;
        m_drag.m_id = item.m_itemIndex;
        m_own->OnDrop(20, 40, &m_drag);
        EXPECT_EQ(m_sentModeMsgs, c.sent);
    }
    // The trade window takes no wearing; the viewed window takes nothing at all.
    TopLevel("trade", 0, 0, 10, 10, 31);
    // The drag still carries the last case's item, which was sent with message 87 a moment ago, so
    // its absence here is due to the trade window alone.
    m_sentModeMsgs.clear();
    m_own->OnDrop(20, 40, &m_drag);
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kEndDrag, 0, 0, 0, 0}}));
    m_sentModeMsgs.clear();
    // Not even the end of the drag is sent here, unlike the refusals of the own window.
    g_windowMgr.MakeWindow(139)->OnDrop(20, 40, &m_drag);
    EXPECT_TRUE(m_sentModeMsgs.empty());
}

TEST_F(EquipWnd, DragsAndDoubleClicksTakeOffByTheWornSlot) {
    const int T = UIEquipWnd::kSlotTop;
    Wear(7, 0x2);          // slot 1
    Wear(8, 0x100 | 0x1);  // slots 0 and 8: the first slot stands for the item
    // T + 43 + 26 is the second row of the left column, slot 1. The click at T + 20 hits slot 8,
    // yet 0 is sent, the lowest slot of the item worn there.
    m_own->OnLBtnDblClk(10, T + 43 + 26);
    m_own->OnLBtnDblClk(10, T + 20);
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kTakeOffItem, 1, 0, 0, 0},
                                                        {mode_msgs::kTakeOffItem, 0, 0, 0, 0}}));
    m_own->OnLBtnDown(10, T + 20);
    EXPECT_EQ(std::tuple(m_drag.m_source, m_drag.m_id, m_drag.m_value), std::tuple(2, 8, 1));
    // A worn location that names no slot: the clicked slot goes instead of -1.
    g_clientContext.EquipmentSets().m_equip[5] = Item(9, 2400, 1);
    m_sentModeMsgs.clear();
    m_own->OnLBtnDblClk(260, T + 43 + 26);
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kTakeOffItem, 5, 0, 0, 0}}));
    // The viewed window neither drags nor takes off.
    g_clientContext.EquipmentSets().SetViewedEquipItem(Item(3, 2500, 1));
    // The drag from the own window left source 2 behind, so it is reset for the check below to
    // mean anything.
    m_drag = {};
    m_sentModeMsgs.clear();
    UIWindow* viewed = g_windowMgr.MakeWindow(139);
    viewed->OnLBtnDown(10, T + 20);
    viewed->OnLBtnDblClk(10, T + 20);
    EXPECT_EQ(m_drag.m_source, 0);
    EXPECT_TRUE(m_sentModeMsgs.empty());
}

TEST_F(EquipWnd, TheTakeOffButtonShowsOnlyWithSomethingToTakeOff) {
    // A hidden button is pushed 230 further down, which puts it at the window's height plus 170,
    // below the bottom edge.
    const int placedY = m_own->m_h - 20 - 40;
    EXPECT_EQ(m_own->m_takeOffButton->m_y, placedY + 230);
    m_own->SendMsg(nullptr, kMsgCommand, UIEquipWnd::kTakeOffCommand, 0, 0, 0);
    EXPECT_TRUE(m_sentModeMsgs.empty());
    // The cart goes first: with a cart, bit 4 gives 223 and 80, and without one the same bit gives
    // 441 and 132. The other three bits share message 133 and differ in their text. Zeros mean
    // there is nothing to take off.
    const struct {
        int cart;
        uint32_t state;
        int text, msg;
    } cases[] = {{1, 1u << 4, 223, 80},    {0, 1u << 4, 441, 132},   {0, 1u << 5, 442, 133},
                 {0, 1u << 24, 1463, 133}, {0, 1u << 22, 1464, 133}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        g_clientContext.PlayerStatus().SetCartKind(c.cart);
        g_clientContext.PlayerStatus().m_effectState = c.state;
        const UIEquipWnd::TakeOff rule = UIEquipWnd::GetTakeOffRule();
        EXPECT_EQ(std::pair(rule.textMsg, rule.modeMsg), std::pair(c.text, c.msg));
        // The state was written directly, so the refresh is what moves the buttons. The cart
        // button follows the cart kind alone, whatever the effect bits say.
        m_own->SendMsg(nullptr, kMsgRefresh, 0, 0, 0, 0);
        EXPECT_EQ(m_own->m_takeOffButton->m_y, c.msg ? placedY : placedY + 230);
        EXPECT_EQ(m_own->m_cartButton->m_y, m_own->m_h - 80 + (c.cart ? 0 : 230));
    }
    // The loop ended with no cart, so bit 4 alone decides what the command sends.
    g_clientContext.PlayerStatus().m_effectState = 1u << 4;
    m_own->SendMsg(nullptr, kMsgCommand, UIEquipWnd::kTakeOffCommand, 0, 0, 0);
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kRemoveFalcon});
}

TEST_F(EquipWnd, TheStatusWindowDocksUnderTheOwnWindowAndTheTextButtonDetachesIt) {
    // No test step opens window 11: it came up along with the own window in SetUp.
    UIWindow* status = g_windowMgr.GetWindow(11);
    ASSERT_NE(status, nullptr);
    m_own->Move(100, 60);
    EXPECT_EQ(std::pair(status->m_x, status->m_y), std::pair(m_own->m_x, m_own->m_y + m_own->m_h));
    // The same command toggles: the first closes the status window and the second opens it again.
    m_own->SendMsg(nullptr, 98, UIEquipWnd::kStatusButtonCommand, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(11), nullptr);
    m_own->SendMsg(nullptr, 98, UIEquipWnd::kStatusButtonCommand, 0, 0, 0);
    EXPECT_NE(g_windowMgr.GetWindow(11), nullptr);
}

// The raise test writes points and costs into the shared player status, so that is saved before
// the window opens.
class StatusWnd : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        m_kept.Keep(g_clientContext.PlayerStatus());
        m_wnd = static_cast<UIStatusWnd*>(g_windowMgr.MakeWindow(11));
        ASSERT_NE(m_wnd, nullptr);
    }
    UIStatusWnd* m_wnd = nullptr;
};

TEST_F(StatusWnd, ARaiseIsOfferedOnlyWhileThePointsCoverACostThatIsNotZero) {
    CPlayerStatus& status = g_clientContext.PlayerStatus();
    // Points equal to the cost are enough, as in 6 against 6. A cost of zero blocks the raise even
    // with 99 points, so comparing the two numbers is not sufficient.
    const struct {
        int points, cost;
        bool offered;
    } cases[] = {{5, 6, false}, {6, 6, true}, {99, 0, false}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points * 100 + c.cost);
        status.m_statusPoints = c.points;
        // Index 2 ties the parts together: this cost belongs to the third raise button, to command
        // 166 and to the 15 in the request.
        status.m_statRaiseCosts[2] = c.cost;
        m_wnd->SendMsg(nullptr, MsgNo(StatusWndMsg::kPlaceButtons), 0, 0, 0, 0);
        // A raise not on offer moves its button to 79 - 340 = -261, left of the window.
        EXPECT_EQ(m_wnd->m_raiseButtons[2]->m_x, c.offered ? 79 : 79 - 340);
        m_sentModeMsgs.clear();
        // The command is sent even while the button is out of view, so the handler has to check
        // points and cost itself.
        m_wnd->SendMsg(nullptr, kMsgCommand, 166, 0, 0, 0);
        const std::vector<SentModeMsg> raise = {{mode_msgs::kRaiseStatus, 15, 1, 0, 0}};
        EXPECT_EQ(m_sentModeMsgs, c.offered ? raise : std::vector<SentModeMsg>());
    }
}

}  // namespace
}  // namespace equip_status_wnd_test
