// The item merge window (232): the grid's fit and scroll range, the icon hit test, ticks and the
// Ctrl selection, the choice and cancel packets, and the merged count.
#include "ui/windows/items/merge_item_wnd.h"

#include "context/client_context.h"
#include "context/item_lists.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "platform/window.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/scroll_bar.h"
#include "ui/ui_fixture.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"

namespace {

constexpr int kMergeId = 232;

class MergeItemWnd : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        CatchChatLines();
        g_uiInput.isKeyHeld = [this](uint32_t key) { return key == platform::VK_CONTROL && m_ctrl; };
    }
    // Offers the indexes 1..count, each held with the item id the kinds give by position.
    CMergeItemWnd* Offer(std::vector<uint16_t> indexes, const std::vector<int>& kinds = {}) {
        for (size_t i = 0; i < kinds.size(); ++i)
            g_clientContext.ItemLists().AddInventoryItem(Item(indexes[i], kinds[i], 5));
        auto* merge = dynamic_cast<CMergeItemWnd*>(g_windowMgr.MakeWindow(kMergeId));
        merge->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(indexes.data()), intptr_t(indexes.size()), 0,
                       0);
        return merge;
    }
    static std::vector<uint16_t> Indexes(int n) {
        std::vector<uint16_t> out;
        for (int i = 1; i <= n; ++i) out.push_back(uint16_t(i));
        return out;
    }
    static std::vector<int> Ticks(const CMergeItemWnd* merge) {
        std::vector<int> out;
        for (const auto& offer : merge->m_offers)
            if (offer.box->m_state == 1) out.push_back(offer.index);
        return out;
    }
    // The centre of the icon of the list position in the visible grid.
    static std::pair<int, int> IconPoint(const CMergeItemWnd* merge, int position) {
        const int cell = position - merge->m_scrollPos * merge->m_columns;
        return {10 + 35 * (cell % merge->m_columns) + 15, 20 + 35 * (cell / merge->m_columns) + 12};
    }
    void Click(CMergeItemWnd* merge, int position) {
        const auto [x, y] = IconPoint(merge, position);
        merge->OnLBtnDown(x, y);
    }

    bool m_ctrl = false;
};

TEST_F(MergeItemWnd, TheGridFitsWholeCellsAndScrollsByItsRange) {
    auto* merge = Offer(Indexes(12));
    EXPECT_EQ(merge->m_w, 195);
    EXPECT_EQ(merge->m_h, 155);
    struct Case {
        int items, totalRows, highest;
    };
    for (const Case c : {Case{4, 0, 0}, Case{12, 3, 0}, Case{10, 3, 0}, Case{40, 9, 6}}) {
        SCOPED_TRACE(c.items);
        const std::vector<uint16_t> indexes = Indexes(c.items);
        merge->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(indexes.data()), intptr_t(indexes.size()), 0,
                       0);
        EXPECT_EQ(merge->m_columns, 5);
        EXPECT_EQ(merge->m_visibleRows, 3);
        EXPECT_EQ(merge->m_scrollBar->m_total, c.totalRows);
        EXPECT_EQ(merge->m_maxScroll, c.highest);
    }
    // 40 items: the wheel moves two rows, the position stays in range.
    merge->OnWheel(-1);
    EXPECT_EQ(merge->m_scrollPos, 2);
    for (int i = 0; i < 5; ++i) merge->OnWheel(-1);
    EXPECT_EQ(merge->m_scrollPos, 6);
    merge->OnWheel(1);
    EXPECT_EQ(merge->m_scrollPos, 4);

    struct Size {
        int w, h, fitW, fitH, columns, rows;
    };
    for (const Size s : {Size{400, 400, 370, 260, 10, 6}, Size{100, 60, 195, 155, 5, 3},
                         Size{240, 200, 230, 190, 6, 4}, Size{0, 0, 230, 190, 6, 4}}) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        merge->SendMsg(nullptr, 14, 7, s.w, s.h, 0);
        EXPECT_EQ(merge->m_w, s.fitW);
        EXPECT_EQ(merge->m_h, s.fitH);
        EXPECT_EQ(merge->m_columns, s.columns);
        EXPECT_EQ(merge->m_visibleRows, s.rows);
    }
}

TEST_F(MergeItemWnd, HitItemNeedsTheIconsCentre) {
    auto* merge = Offer(Indexes(12));
    struct Case {
        int x, y, index;
    };
    // Cell (0, 0) has its centre at (25, 32); the distance must stay below 10.
    const Case cases[] = {{25, 32, 1},  {34, 32, 1}, {35, 32, -1}, {25, 41, 1},    {31, 39, 1},
                          {32, 40, -1}, {60, 32, 2}, {25, 67, 6},  {165, 102, -1}, {9, 32, -1}};
    for (const Case& c : cases) EXPECT_EQ(merge->HitItem(c.x, c.y), c.index) << c.x << "," << c.y;
    merge->SendMsg(nullptr, 7, 1, 0, 0, 0);
    EXPECT_EQ(merge->m_scrollPos, 0);  // 12 items never scroll
}

TEST_F(MergeItemWnd, OkSendsTheTicksInTheServersOrderAndNeedsTwo) {
    auto* merge = Offer({7, 3, 9, 4}, {501, 501, 501, 501});
    Click(merge, 1);  // index 3
    merge->SendMsg(nullptr, 6, 143, 0, 0, 0);
    EXPECT_TRUE(m_sentModeMsgs.empty());
    ASSERT_EQ(m_chatLines.size(), 1u);
    EXPECT_EQ(m_chatLines[0], (testing_support::ChatLine{GetMsgStr(2170), 255}));
    Click(merge, 2);
    Click(merge, 0);
    merge->SendMsg(nullptr, 6, 143, 0, 0, 0);
    // The ticked indexes live as long as the request's call: the row copies them then.
    std::vector<uint16_t> ticked;
    g_uiMode.sendModeMsg = [&](int msg, intptr_t v1, intptr_t v2, intptr_t, intptr_t) {
        m_modeMsgs.push_back(msg);
        if (msg == mode_msgs::kChooseMergeItems) {
            const auto* indexes = reinterpret_cast<const uint16_t*>(v1);
            ticked.assign(indexes, indexes + v2);
        }
        return intptr_t{0};
    };
    merge->SendMsg(nullptr, 6, 143, 0, 0, 0);
    EXPECT_EQ(ticked, (std::vector<uint16_t>{7, 3, 9}));
    EXPECT_NE(g_windowMgr.GetWindow(kMergeId), nullptr);

    // Cancel and close send the two-byte cancel and close the window.
    for (int button : {144, 160}) {
        m_modeMsgs.clear();
        merge = Offer({7});
        merge->SendMsg(nullptr, 6, button, 0, 0, 0);
        EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kCancelMerge});
        EXPECT_EQ(g_windowMgr.GetWindow(kMergeId), nullptr);
    }
}

TEST_F(MergeItemWnd, CtrlClickTicksOneKindOrClearsAWhollyTickedKind) {
    auto* merge = Offer({1, 2, 3, 4, 5}, {501, 502, 501, 502, 501});
    Click(merge, 1);  // a plain click ticks one
    EXPECT_EQ(Ticks(merge), (std::vector<int>{2}));
    m_ctrl = true;
    Click(merge, 0);
    EXPECT_EQ(Ticks(merge), (std::vector<int>{1, 3, 5}));
    Click(merge, 3);
    EXPECT_EQ(Ticks(merge), (std::vector<int>{2, 4}));
    Click(merge, 3);  // the kind was wholly ticked: every tick goes
    EXPECT_TRUE(Ticks(merge).empty());
    // An item of a kind partly ticked: the kind becomes the ticked set.
    m_ctrl = false;
    Click(merge, 2);
    m_ctrl = true;
    Click(merge, 4);
    EXPECT_EQ(Ticks(merge), (std::vector<int>{1, 3, 5}));
}

TEST_F(MergeItemWnd, TheMergedCountReplacesTheEntryButAMissingIndexAddsNothing) {
    CItemLists& lists = g_clientContext.ItemLists();
    auto* merge = Offer({1, 2}, {501, 501});
    merge->SendMsg(nullptr, 60, 1, 10, 0, 0);
    EXPECT_EQ(lists.GetInventoryItem(1).m_num, 10);
    EXPECT_EQ(lists.GetInventoryItem(1).GetItemId(), 501);
    const int count = lists.GetInventoryCount();
    merge->SendMsg(nullptr, 60, 44, 10, 0, 0);
    EXPECT_EQ(lists.GetInventoryCount(), count);
    EXPECT_FALSE(lists.HasInventoryIndex(0));
}

}  // namespace
