// The item choice lists (repair 107, refine 111, crafting targets 79) and the crafting windows
// (80, 81): the answers, the material slots with what they take from the inventory, and the replay
// blocks.
#include "ui/windows/items/item_choice_list_wnds.h"

#include <array>
#include <string>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "core/mode_msgs.h"
#include "core/tagged_records.h"
#include "ui/controls/list_box.h"
#include "ui/ui_fixture.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/windows/items/make_target_wnds.h"

namespace {

constexpr int kRepairId = 107, kRefineId = 111, kMakeListId = 79, kProcessId = 80, kResultId = 81;
constexpr int kStone = 1000, kGemA = 994, kGemB = 995, kTarget = 1501;

using Record = std::array<uint8_t, 13>;

Record RepairRecord(uint16_t index, uint16_t itemId, uint8_t tail) {
    Record r{};
    r[0] = uint8_t(index), r[1] = uint8_t(index >> 8), r[2] = uint8_t(itemId), r[3] = uint8_t(itemId >> 8);
    for (size_t i = 4; i < r.size(); ++i) r[i] = uint8_t(tail + i);
    return r;
}

class ItemChoiceLists : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        // The repair answer points into the window, which the answer deletes: keep its bytes.
        auto recorder = g_uiMode.sendModeMsg;
        g_uiMode.sendModeMsg = [this, recorder](int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) {
            if (msg == 175 && v1 != -1)
                std::copy_n(reinterpret_cast<const uint8_t*>(v1), 13, m_repairAnswer.begin());
            if (msg == 134) m_dragText = reinterpret_cast<const char*>(v1);
            if (msg == 130 && v2) {
                const auto* materials = reinterpret_cast<const InventoryItem*>(v2);
                for (int i = 0; i < 3; ++i) m_materialIds[size_t(i)] = materials[i].GetItemId();
            }
            return recorder(msg, v1, v2, v3, v4);
        };
        m_oldJob = g_clientContext.PlayerStatus().GetJob();
    }
    void TearDown() override {
        g_clientContext.PlayerStatus().SetJob(m_oldJob);
        UITest::TearDown();
    }
    template <class Wnd>
    Wnd* Make(int id) {
        return dynamic_cast<Wnd*>(g_windowMgr.MakeWindow(id));
    }
    void Command(UIWindow* wnd, int id, intptr_t val4 = 0) { wnd->SendMsg(nullptr, 6, id, 0, 0, val4); }
    std::vector<testing_support::SentModeMsg> Sent(int msg) const {
        std::vector<testing_support::SentModeMsg> out;
        for (const auto& m : m_sentModeMsgs)
            if (m.msg == msg) out.push_back(m);
        return out;
    }
    int Held(int index) const { return g_clientContext.ItemLists().GetInventoryItem(index).m_num; }
    UIMakeTargetProcessWnd* Process(int target) {
        auto* process = Make<UIMakeTargetProcessWnd>(kProcessId);
        process->SendMsg(nullptr, 40, target, 0, 0, 0);
        return process;
    }
    bool Drop(UIMakeTargetProcessWnd* process, int index, int kind = 1) {
        m_drag = {};
        m_drag.m_source = kind;
        m_drag.m_id = index;
        const int filled = FilledSlots(process);
        process->OnDrop(10, 10, &m_drag);
        return FilledSlots(process) > filled;
    }
    static int FilledSlots(const UIMakeTargetProcessWnd* process) {
        int n = 0;
        for (const InventoryItem& slot : process->m_slots) n += slot.m_itemIndex != 0;
        return n;
    }

    Record m_repairAnswer{};
    std::array<int, 3> m_materialIds{-1, -1, -1};
    int m_oldJob = 0;
    std::string m_dragText;
};

TEST_F(ItemChoiceLists, RepairMatchesTheChosenLineToItsRecordByIndex) {
    const Record first = RepairRecord(7, 1201, 0x10), second = RepairRecord(9, 1201, 0x40);
    auto* repair = Make<UIItemRepairWnd>(kRepairId);
    for (const Record& r : {first, second})
        repair->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(r.data()), 0, 0, 0);
    ASSERT_EQ(repair->m_list->RowCount(), 2);
    EXPECT_EQ(repair->m_list->m_rows[0], repair->m_list->m_rows[1]);
    repair->m_list->m_selected = 1;
    Command(repair, kIdOk);
    ASSERT_EQ(Sent(mode_msgs::kRepairItem).size(), 1u);
    EXPECT_EQ(m_repairAnswer, second);
    EXPECT_EQ(g_windowMgr.GetWindow(kRepairId), nullptr);
}

TEST_F(ItemChoiceLists, OkAndCancelOfTheRepairAndRefineLists) {
    struct Case {
        int id, request;
        int lines;
        int selected;
        int button;
        std::vector<intptr_t> sent;  // val1 of each request
        bool stays;
    };
    const Case cases[] = {
        {kRepairId, 175, 1, -1, kIdOk, {}, true},         // nothing selected: nothing happens
        {kRepairId, 175, 1, -1, kIdCancel, {-1}, false},  // cancel refuses even without a selection
        {kRepairId, 175, 0, -1, kIdOk, {-1}, false},      // an empty list refuses
        {kRefineId, 183, 2, 1, kIdOk, {22}, false},       // the chosen line's inventory index
        {kRefineId, 183, 2, -1, kIdCancel, {-1}, false}, {kRefineId, 183, 0, -1, kIdOk, {-1}, false},
    };
    const Record record = RepairRecord(21, 1201, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " button " << c.button << " lines " << c.lines);
        m_sentModeMsgs.clear();
        auto* wnd = dynamic_cast<UIItemChoiceListWnd*>(g_windowMgr.MakeWindow(c.id));
        ASSERT_NE(wnd, nullptr);
        for (int i = 0; i < c.lines; ++i)
            wnd->SendMsg(nullptr, 31, c.id == kRepairId ? reinterpret_cast<intptr_t>(record.data()) : 1201,
                         21 + i, 0, 0);
        wnd->m_list->m_selected = c.selected;
        Command(wnd, c.button);
        std::vector<intptr_t> sent;
        for (const auto& m : Sent(c.request)) sent.push_back(m.val1);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(g_windowMgr.GetWindow(c.id) != nullptr, c.stays);
        g_windowMgr.DeleteWindow(c.id);
    }
}

TEST_F(ItemChoiceLists, ADoubleClickAnswersAsOkAndASecondRefinePacketAppends) {
    auto* refine = Make<UIWeaponRefineWnd>(kRefineId);
    refine->SendMsg(nullptr, 31, 1201, 4, 0, 0);
    // The refine window is found again by the next list packet and collects its lines.
    ASSERT_EQ(Make<UIWeaponRefineWnd>(kRefineId), refine);
    refine->SendMsg(nullptr, 31, 1301, 6, 0, 0);
    EXPECT_EQ(refine->m_indexes, (std::vector<int32_t>{4, 6}));
    EXPECT_EQ(refine->m_list->RowCount(), 2);
    refine->m_list->m_selected = 1;
    refine->m_list->OnLBtnDblClk(5, 20);
    ASSERT_EQ(Sent(mode_msgs::kRefineItem).size(), 1u);
    EXPECT_EQ(Sent(mode_msgs::kRefineItem)[0].val1, 6);
}

TEST_F(ItemChoiceLists, RecordedSelectionIsReplayedAndTheLinesComeBackFromTheBlock) {
    const Record a = RepairRecord(3, 1201, 1), b = RepairRecord(5, 1301, 2);
    auto* repair = Make<UIItemRepairWnd>(kRepairId);
    for (const Record& r : {a, b})
        repair->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(r.data()), 0, 0, 0);
    std::vector<uint8_t> block = repair->GetReplayState();
    // A damaged line record (shorter than a record) is skipped.
    const std::vector<uint8_t> tail(block.end() - 6, block.end());
    block.resize(block.size() - 6);
    AppendTagged(block, 22152, std::vector<uint8_t>(12, 0));
    block.insert(block.end(), tail.begin(), tail.end());
    g_windowMgr.DeleteWindow(kRepairId);
    m_sentModeMsgs.clear();

    repair = Make<UIItemRepairWnd>(kRepairId);
    repair->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(block.data()), intptr_t(block.size()), 0, 0);
    ASSERT_EQ(repair->m_records, (std::vector<Record>{a, b}));
    // Playback takes the selection the click recorded.
    m_playback = true;
    Command(repair, kIdOk, 1);
    EXPECT_EQ(m_repairAnswer, b);

    // A recorded click carries the selected line.
    m_playback = false;
    m_recording = true;
    repair = Make<UIItemRepairWnd>(kRepairId);
    repair->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(a.data()), 0, 0, 0);
    repair->m_list->m_selected = 0;
    m_records.clear();
    Command(repair, kIdCancel);
    ASSERT_EQ(m_records.size(), 1u);
    EXPECT_EQ(testing_support::U32Of(m_records[0], 10), uint32_t(kIdCancel));
    EXPECT_EQ(testing_support::U32Of(m_records[0], 22), 0u);
    m_recording = false;

    // The crafting target list and the refine list write and read their own blocks the same way.
    auto* refine = Make<UIWeaponRefineWnd>(kRefineId);
    refine->SendMsg(nullptr, 31, 1201, 44, 0, 0);
    const std::vector<uint8_t> refineBlock = refine->GetReplayState();
    g_windowMgr.DeleteWindow(kRefineId);
    refine = Make<UIWeaponRefineWnd>(kRefineId);
    refine->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(refineBlock.data()),
                    intptr_t(refineBlock.size()), 0, 0);
    EXPECT_EQ(refine->m_itemIds, (std::vector<int32_t>{1201}));
    EXPECT_EQ(refine->m_indexes, (std::vector<int32_t>{44}));
    EXPECT_EQ(refineBlock[0] | refineBlock[1] << 8, 22200);
}

TEST_F(ItemChoiceLists, ThreeJobsCraftFromTheListOthersPickMaterials) {
    struct Case {
        int job;
        bool direct;
    };
    for (const Case c : {Case{4060, true}, Case{4054, true}, Case{4096, true}, Case{4019, false}}) {
        SCOPED_TRACE(c.job);
        m_sentModeMsgs.clear();
        g_clientContext.PlayerStatus().SetJob(c.job);
        auto* list = Make<UIMakeTargetListWnd>(kMakeListId);
        list->Move(30, 40);
        list->SendMsg(nullptr, 31, kTarget, 0, 0, 0);
        list->m_list->m_selected = 0;
        Command(list, kIdOk);
        EXPECT_EQ(g_windowMgr.GetWindow(kMakeListId), nullptr);
        auto* process = dynamic_cast<UIMakeTargetProcessWnd*>(g_windowMgr.GetWindow(kProcessId));
        if (c.direct) {
            ASSERT_EQ(Sent(mode_msgs::kMakeItem).size(), 1u);
            EXPECT_EQ(Sent(mode_msgs::kMakeItem)[0].val1, kTarget);
            EXPECT_EQ(m_materialIds, (std::array<int, 3>{0, 0, 0}));
            EXPECT_EQ(process, nullptr);
        } else {
            EXPECT_TRUE(Sent(mode_msgs::kMakeItem).empty());
            ASSERT_NE(process, nullptr);
            EXPECT_EQ(process->m_targetId, kTarget);
            EXPECT_EQ(process->m_x, 30);
            EXPECT_EQ(process->m_y, 40);
            g_windowMgr.DeleteWindow(kProcessId);
        }
    }
    // Cancel tells the server that nothing is made; ok on an empty list says nothing.
    m_sentModeMsgs.clear();
    Command(Make<UIMakeTargetListWnd>(kMakeListId), kIdOk);
    EXPECT_TRUE(Sent(mode_msgs::kMakeItem).empty());
    Command(Make<UIMakeTargetListWnd>(kMakeListId), kIdCancel);
    ASSERT_EQ(Sent(mode_msgs::kMakeItem).size(), 1u);
    EXPECT_EQ(Sent(mode_msgs::kMakeItem)[0].val1, 0);
}

TEST_F(ItemChoiceLists, SlotsTakeStonesAndOneGemEachFromTheInventory) {
    CItemLists& lists = g_clientContext.ItemLists();
    lists.AddInventoryItem(Item(1, kStone, 5));
    lists.AddInventoryItem(Item(2, kGemA, 2));
    lists.AddInventoryItem(Item(3, kGemB, 2));
    lists.AddInventoryItem(Item(4, 501, 2));
    auto* process = Process(kTarget);
    EXPECT_TRUE(process->HasMaterialSlots());
    EXPECT_FALSE(Drop(process, 4));     // not a material
    EXPECT_FALSE(Drop(process, 1, 3));  // not from the inventory
    EXPECT_FALSE(Drop(process, 77));    // not held
    EXPECT_TRUE(Drop(process, 2));
    EXPECT_FALSE(Drop(process, 3));  // a second gem
    EXPECT_TRUE(Drop(process, 1));
    EXPECT_TRUE(Drop(process, 1));
    EXPECT_FALSE(Drop(process, 1));  // all three slots filled
    EXPECT_EQ(Held(1), 3);
    EXPECT_EQ(Held(2), 1);
    EXPECT_EQ(Held(3), 2);
    EXPECT_EQ(process->m_slots[1].m_num, 1);
    // Every drop ends the drag.
    EXPECT_EQ(std::count(m_modeMsgs.begin(), m_modeMsgs.end(), 18), 8);

    // Three stones fill the slots of a fresh window; a fourth is refused.
    g_windowMgr.DeleteWindow(kProcessId);
    Frame(-1, -1);  // the manager deletes windows between frames
    process = Process(kTarget);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Drop(process, 1));
    EXPECT_FALSE(Drop(process, 1));
    EXPECT_EQ(Held(1), 2);
}

TEST_F(ItemChoiceLists, SlotsUnderThePointAndTargetsWithoutSlots) {
    g_clientContext.ItemLists().AddInventoryItem(Item(1, kStone, 5));
    auto* process = Process(kTarget);
    ASSERT_TRUE(Drop(process, 1));
    const int h = process->m_h;
    EXPECT_EQ(process->GetMaterialAt(4, h - 40).m_itemIndex, 1);
    EXPECT_EQ(process->GetMaterialAt(34, h - 55).m_itemIndex, 1);
    EXPECT_EQ(process->GetMaterialAt(20, h - 56).m_itemIndex, 0);  // the bounds are exclusive
    EXPECT_EQ(process->GetMaterialAt(20, h - 32).m_itemIndex, 0);
    EXPECT_EQ(process->GetMaterialAt(35, h - 40).m_itemIndex, 0);  // between two slots
    EXPECT_EQ(process->GetMaterialAt(40, h - 40).m_itemIndex, 0);  // the empty second slot
    // A press on a filled slot starts dragging its material out.
    process->OnLBtnDown(10, h - 40);
    ASSERT_EQ(Sent(mode_msgs::kDragMaterial).size(), 1u);
    EXPECT_EQ(m_dragText, "1000");
    g_windowMgr.DeleteWindow(kProcessId);
    Frame(-1, -1);  // the manager deletes windows between frames

    // A target among 994-1000 has no slots: drops are ignored, the request names no materials.
    process = Process(996);
    EXPECT_FALSE(process->HasMaterialSlots());
    EXPECT_FALSE(Drop(process, 1));
    EXPECT_EQ(process->GetMaterialAt(10, process->m_h - 40).m_itemIndex, 0);
    Command(process, kIdOk);
    EXPECT_EQ(Sent(mode_msgs::kMakeItem).back().val1, 996);
    EXPECT_EQ(m_materialIds, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(ItemChoiceLists, MaterialsGoBackUnlessTheRequestTookThem) {
    CItemLists& lists = g_clientContext.ItemLists();
    lists.AddInventoryItem(Item(1, kStone, 5));
    lists.AddInventoryItem(Item(2, kGemA, 2));
    auto fill = [&] {
        auto* process = Process(kTarget);
        Drop(process, 1);
        Drop(process, 2);
        return process;
    };

    // Cancel returns both and gives up.
    Command(fill(), kIdCancel);
    EXPECT_EQ(Held(1), 5);
    EXPECT_EQ(Held(2), 2);
    EXPECT_EQ(Sent(mode_msgs::kMakeItem).back().val1, 0);

    // Message 75 puts back the last slot holding that id.
    auto* process = fill();
    process->SendMsg(nullptr, 75, reinterpret_cast<intptr_t>("994"), 0, 0, 0);
    EXPECT_EQ(Held(2), 2);
    EXPECT_EQ(process->m_slots[1].m_itemIndex, 0);

    // Closed by anything else (the manager, a map change), the window returns what it holds.
    g_windowMgr.DeleteWindow(kProcessId);
    Frame(-1, -1);  // the manager deletes windows between frames
    EXPECT_EQ(Held(1), 5);
    fill();
    g_windowMgr.RemoveAllWindows();
    Frame(-1, -1);  // the manager deletes windows between frames
    EXPECT_EQ(Held(1), 5);
    EXPECT_EQ(Held(2), 2);

    // Ok sends the materials and leaves the inventory to the server's answer.
    Command(fill(), kIdOk);
    Frame(-1, -1);  // the manager deletes windows between frames
    EXPECT_EQ(Sent(mode_msgs::kMakeItem).back().val1, kTarget);
    EXPECT_EQ(m_materialIds, (std::array<int, 3>{kStone, kGemA, 0}));
    EXPECT_EQ(Held(1), 4);
    EXPECT_EQ(Held(2), 1);
}

TEST_F(ItemChoiceLists, ProcessTargetReplaysAndTheResultKeepsSuccess) {
    auto* process = Process(kTarget);
    const std::vector<uint8_t> block = process->GetReplayState();
    g_windowMgr.DeleteWindow(kProcessId);
    process = Make<UIMakeTargetProcessWnd>(kProcessId);
    process->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(block.data()), intptr_t(block.size()), 0, 0);
    EXPECT_EQ(process->m_targetId, kTarget);

    auto* result = Make<UIMakeTargetResultWnd>(kResultId);
    result->SendMsg(nullptr, 40, kTarget, 1, 0, 0);
    result->SendMsg(nullptr, 40, kTarget, 0, 0, 0);
    EXPECT_EQ(result->m_success, 1);
    Command(result, kIdOk);
    EXPECT_EQ(g_windowMgr.GetWindow(kResultId), nullptr);
}

}  // namespace
