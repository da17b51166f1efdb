// The item pick lists (73, 74, 90, 94, 99): rows and scrolling, the point lookup, the answers of
// each list, the card list's title and the replay blocks, with the check of a replayed list packet.
#include "ui/windows/items/item_pick_list_wnds.h"

#include <functional>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/item_lists.h"
#include "core/tagged_records.h"
#include "platform/le_bytes.h"
#include "ui/controls/scroll_bar.h"
#include "ui/ui_fixture.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"

namespace {

// Drives the pick lists by window messages, as the game would, and checks the mode messages they
// answer with. The fixture holds nine items at inventory indexes 11 to 19 and a card at 30; Fill
// opens a list through the window manager and offers it the first of them with message 31. Command
// presses a button, and TakeSent collects the answers from the fixture's record. Answering closes
// a list, so tests that go on afterwards open a new one. Message 123 feeds a replay block back in.
constexpr int kIdentifyId = 73, kCardListId = 74, kEggListId = 90, kArrowListId = 94, kSpellListId = 99;

class ItemPickLists : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        CItemLists& lists = g_clientContext.ItemLists();
        // Inventory index 10 + i holds item 1200 + i, so an answer of 12 names the second
        // candidate.
        for (int i = 1; i <= 9; ++i) lists.AddInventoryItem(Item(10 + i, 1200 + i, 1));
        lists.AddInventoryItem(Item(30, 4001, 1));  // a card
        // Hatching an egg writes this field of the global context, which outlives the fixture.
        m_kept.Keep(g_clientContext.Companions().m_petEggIndex);
    }
    // Wnd has to fit the window the manager makes for that id, since the cast result is used at
    // once. Up to nine candidates have an item behind their index.
    template <class Wnd = UIItemIdentifyWnd>
    Wnd* Fill(int id, int candidates) {
        auto* wnd = dynamic_cast<Wnd*>(g_windowMgr.MakeWindow(id));
        for (int i = 1; i <= candidates; ++i) wnd->SendMsg(nullptr, 31, 0, 10 + i, 0, 0);
        return wnd;
    }
    void Command(UIWindow* wnd, int id, intptr_t val3 = 0) { wnd->SendMsg(nullptr, 6, id, 0, val3, 0); }
    // The swap leaves the record empty, so each call returns just what was sent since the one
    // before.
    std::vector<testing_support::SentModeMsg> TakeSent() {
        std::vector<testing_support::SentModeMsg> sent;
        sent.swap(m_sentModeMsgs);
        return sent;
    }
};

using Sent = std::vector<testing_support::SentModeMsg>;

TEST_F(ItemPickLists, FiveCandidatesShowFourRowsAndTheWheelMovesThreeAtMost) {
    auto* list = Fill(kIdentifyId, 5);
    ASSERT_EQ(list->m_entries.size(), 5u);
    EXPECT_EQ(list->m_scrolling, 1);
    // The scroll range counts the rows beyond the view: 5 entries - 4 visible = 1.
    EXPECT_EQ(list->m_scrollBar->m_max, 1);
    EXPECT_EQ(list->m_scrollBar->m_total, 5);
    list->OnWheel(-1);
    EXPECT_EQ(list->m_firstRow, 1);  // three rows down, clamped to the one row beyond the view
    list->OnWheel(1);
    EXPECT_EQ(list->m_firstRow, 0);
    // Message 10 scrolls one row down, from 0 to 1.
    list->SendMsg(nullptr, 10, 0, 0, 0, 0);
    EXPECT_EQ(list->m_firstRow, 1);

    // Four candidates fit: no scrolling, the wheel does nothing.
    list->SendMsg(nullptr, 75, 0, 0, 0, 0);
    // Message 75 has emptied the list and put the view back to the top, so these four are its only
    // entries.
    for (int i = 1; i <= 4; ++i) list->SendMsg(nullptr, 31, 0, 10 + i, 0, 0);
    EXPECT_EQ(list->m_scrolling, 0);
    EXPECT_EQ(list->m_firstRow, 0);
    list->OnWheel(-1);
    EXPECT_EQ(list->m_firstRow, 0);

    // Nine: the wheel moves three rows.
    for (int i = 5; i <= 9; ++i) list->SendMsg(nullptr, 31, 0, 10 + i, 0, 0);
    list->OnWheel(-1);
    EXPECT_EQ(list->m_firstRow, 3);
    list->OnWheel(-1);
    // Three more rows would be 6, but the last full view of nine entries starts at 9 - 4 = 5.
    EXPECT_EQ(list->m_firstRow, 5);
}

TEST_F(ItemPickLists, EntryAtFollowsTheRowsAndTheScroll) {
    auto* list = Fill(kIdentifyId, 5);
    struct Case {
        int x, y, entry;
    };
    // The cases sit on both sides of each border. Columns 4 to 186 belong to the list, and rows
    // start at y 34 and are 32 high: y 65 gives 31 / 32 = row 0, y 66 gives row 1, y 161 gives 127
    // / 32 = row 3, and y 162 would be a fifth row, which is not shown.
    const Case cases[] = {{4, 34, 0},  {3, 40, -1}, {10, 33, -1}, {186, 40, 0}, {187, 40, -1},
                          {10, 65, 0}, {10, 66, 1}, {10, 161, 3}, {10, 162, -1}};
    for (const Case& c : cases) EXPECT_EQ(list->EntryAt(c.x, c.y), c.entry) << c.x << "," << c.y;
    // Message 7 sets the first row to 1, so the entry under a point is its visible row plus one.
    list->SendMsg(nullptr, 7, 1, 0, 0, 0);
    EXPECT_EQ(list->EntryAt(10, 161), 4);
    EXPECT_EQ(list->EntryAt(10, 40), 1);
}

TEST_F(ItemPickLists, OkWithoutASelectionKeepsTheListAndADoubleClickAnswers) {
    auto* list = Fill(kIdentifyId, 3);
    Command(list, kIdOk);
    EXPECT_TRUE(TakeSent().empty());
    ASSERT_EQ(g_windowMgr.GetWindow(kIdentifyId), list);
    // A press on the title bar selects nothing.
    list->OnLBtnDown(10, 10);
    EXPECT_EQ(list->m_selected, -1);
    // At y 70 the row is (70 - 34) / 32 = 1, the second candidate, with inventory index 12. The
    // double click selects and answers in one step.
    list->OnLBtnDblClk(10, 70);
    EXPECT_EQ(TakeSent(), (Sent{{121, 12, 0, 0, 0}}));
    EXPECT_EQ(g_windowMgr.GetWindow(kIdentifyId), nullptr);
}

TEST_F(ItemPickLists, EachListAnswersOkAndCancelInItsOwnWay) {
    struct Case {
        const char* name;
        int id;
        std::function<void(UIItemIdentifyWnd*)> fill;
        Sent ok, cancel;
    };
    // The arrow list is handed the address of an item id, so this variable must live as long as
    // the cases that use it.
    const int32_t arrowId = 1750;
    const Case cases[] = {
        {"identify",
         kIdentifyId,
         [](UIItemIdentifyWnd* w) { w->SendMsg(nullptr, 31, 0, 12, 0, 0); },
         {{121, 12, 0, 0, 0}},
         {{121, -1, 0, 0, 0}}},
        {"card",
         kCardListId,
         [](UIItemIdentifyWnd* w) {
             // The card's own index comes first, and the answer carries it beside the chosen item.
             // Cancel sends -1 for both.
             w->SendMsg(nullptr, 77, 30, 0, 0, 0);
             w->SendMsg(nullptr, 31, 0, 12, 0, 0);
         },
         {{124, 12, 30, 0, 0}},
         {{124, -1, -1, 0, 0}}},
        {"pet egg",
         kEggListId,
         [](UIItemIdentifyWnd* w) { w->SendMsg(nullptr, 31, 0, 12, 0, 0); },
         {{146, 12, 0, 0, 0}},
         {}},
        {"arrows",
         kArrowListId,
         [&](UIItemIdentifyWnd* w) {
             w->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(&arrowId), 0, 0, 0);
             // Kind 2 answers with message 153 and without the kind; kind 5 below answers with 208
             // and carries the kind on cancel too.
             w->SendMsg(nullptr, 34, 2, 0, 0, 0);
         },
         {{153, arrowId, 0, 0, 0}},
         {{153, -1, 0, 0, 0}}},
        {"made by kind",
         kArrowListId,
         [&](UIItemIdentifyWnd* w) {
             w->SendMsg(nullptr, 34, 5, 0, 0, 0);
             w->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(&arrowId), 0, 0, 0);
         },
         {{208, arrowId, 5, 0, 0}},
         {{208, -1, 5, 0, 0}}},
        {"spell",
         kSpellListId,
         [](UIItemIdentifyWnd* w) { w->SendMsg(nullptr, 31, 14, 0, 0, 0); },
         {{164, 14, 0, 0, 0}},
         {{164, 0, 0, 0, 0}}},
        {"spell with a mode",
         kSpellListId,
         [](UIItemIdentifyWnd* w) {
             // The mode changes the answer from message 164 to 257 and travels in it. Spell lists
             // cancel with 0 where the item lists send -1.
             w->SendMsg(nullptr, 27, 3, 0, 0, 0);
             w->SendMsg(nullptr, 31, 14, 0, 0, 0);
         },
         {{257, 14, 3, 0, 0}},
         {{257, 0, 3, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ok and cancel each need a fresh window, because either answer closes the list.
        for (const bool ok : {true, false}) {
            auto* list = dynamic_cast<UIItemIdentifyWnd*>(g_windowMgr.MakeWindow(c.id));
            ASSERT_NE(list, nullptr);
            c.fill(list);
            // Drops whatever filling the list may have sent, so that the checks below see the
            // buttons' messages alone.
            TakeSent();
            // Without a selection ok sends nothing; a spell list too.
            Command(list, kIdOk);
            EXPECT_TRUE(TakeSent().empty());
            list->m_selected = 0;
            Command(list, ok ? kIdOk : kIdCancel);
            // Cancelling the egg list sends nothing, but the window must still go.
            EXPECT_EQ(TakeSent(), ok ? c.ok : c.cancel);
            EXPECT_EQ(g_windowMgr.GetWindow(c.id), nullptr);
        }
    }
}

TEST_F(ItemPickLists, AHatchedEggIsMarkedAndKeptAsThePendingEgg) {
    auto* eggs = Fill(kEggListId, 2);
    // Selection counts entries from 0, so 1 is the egg at inventory index 12; the one at 11 must
    // stay unmarked.
    eggs->m_selected = 1;
    Command(eggs, kIdOk);
    EXPECT_EQ(g_clientContext.ItemLists().GetInventoryItem(12).m_stateFlag, 1);
    EXPECT_EQ(g_clientContext.ItemLists().GetInventoryItem(11).m_stateFlag, 0);
    EXPECT_EQ(g_clientContext.Companions().m_petEggIndex, 12);
}

TEST_F(ItemPickLists, TheCardListNamesAHeldCard) {
    auto* cards = Fill<UIItemCompositionWnd>(kCardListId, 0);
    const std::string plain = cards->m_title;
    cards->SendMsg(nullptr, 77, 99, 0, 0, 0);  // not held: the title stays
    EXPECT_EQ(cards->m_title, plain);
    cards->SendMsg(nullptr, 77, 30, 0, 0, 0);
    const std::string card = g_clientContext.ItemLists().GetInventoryItem(30).GetDisplayName();
    EXPECT_EQ(cards->m_title, plain + " (" + card + ")");
}

TEST_F(ItemPickLists, ReplayedListPacketsGoToTheirHandlerOnlyWhenWhole) {
    std::vector<std::vector<uint8_t>> handed;
    g_uiMode.replayServerPacket = [&](std::span<const uint8_t> p) {
        // A span does not own its bytes, so they are copied to be compared after the call.
        handed.emplace_back(p.begin(), p.end());
    };
    auto* list = Fill(kIdentifyId, 2);
    const std::vector<uint8_t> block = list->GetReplayState();
    // Little-endian: id 0x0177, total length 8, then the indexes 11 and 12. The length counts its
    // own four header bytes: 4 + 2 * 2 = 8.
    const std::vector<uint8_t> packet = {0x77, 0x01, 8, 0, 11, 0, 12, 0};
    list->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(block.data()), intptr_t(block.size()), 0, 0);
    EXPECT_EQ(handed, (std::vector<std::vector<uint8_t>>{packet}));

    // Forged length fields: longer than the record (the handler would read past it), shorter, or
    // another packet's id.
    for (const std::vector<uint8_t>& forged :
         {std::vector<uint8_t>{0x77, 0x01, 0xFF, 0x7F, 11, 0}, std::vector<uint8_t>{0x77, 0x01, 4, 0, 11, 0},
          std::vector<uint8_t>{0x7b, 0x01, 6, 0, 11, 0}, std::vector<uint8_t>{0x77, 0x01}}) {
        // The block around the packet is well formed, opened by 22300 and closed by 22301, so only
        // the packet inside can be the reason for refusing it. The first one claims 0x7FFF = 32767
        // bytes but has 6; the last is too short to hold a length at all.
        std::vector<uint8_t> bad;
        AppendTagged(bad, 22300);
        AppendTagged(bad, 22303, forged);
        AppendTagged(bad, 22301);
        handed.clear();
        list->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(bad.data()), intptr_t(bad.size()), 0, 0);
        EXPECT_TRUE(handed.empty()) << forged.size();
    }

    // The card list rebuilds its own packet; the arrow list keeps its items and kind.
    auto* cards = Fill(kCardListId, 1);
    const std::vector<uint8_t> cardBlock = cards->GetReplayState();
    handed.clear();
    cards->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(cardBlock.data()), intptr_t(cardBlock.size()), 0,
                   0);
    // The same six bytes that the identify list refused above are right here, since 0x017b is the
    // card list's own id.
    EXPECT_EQ(handed, (std::vector<std::vector<uint8_t>>{{0x7b, 0x01, 6, 0, 11, 0}}));

    const int32_t ids[] = {1750, 1751};
    auto* arrows = dynamic_cast<UIMakingArrowListWnd*>(g_windowMgr.MakeWindow(kArrowListId));
    arrows->SendMsg(nullptr, 34, 5, 0, 0, 0);
    // The loop variable is a reference, so the address sent is that of the array's element.
    for (const int32_t& id : ids) arrows->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(&id), 0, 0, 0);
    const std::vector<uint8_t> arrowBlock = arrows->GetReplayState();
    // A new window has neither items nor kind, so what is found below can only come from the
    // block.
    g_windowMgr.DeleteWindow(kArrowListId);
    arrows = dynamic_cast<UIMakingArrowListWnd*>(g_windowMgr.MakeWindow(kArrowListId));
    arrows->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(arrowBlock.data()), intptr_t(arrowBlock.size()),
                    0, 0);
    ASSERT_EQ(arrows->m_entries.size(), 2u);
    EXPECT_EQ(arrows->m_entries[1].GetItemId(), 1751);
    EXPECT_EQ(arrows->m_kind, 5);
}

TEST_F(ItemPickLists, ReplayedAnswersTakeTheRecordedSelection) {
    auto* list = Fill(kIdentifyId, 3);
    m_recording = true;
    list->m_selected = 2;
    m_playback = true;
    // The recorded selection arrives as the third value. It is 1 while the window has 2 selected,
    // so the answer must name index 12 and not 13.
    Command(list, kIdOk, 1);
    EXPECT_EQ(TakeSent(), (Sent{{121, 12, 0, 0, 0}}));
    ASSERT_FALSE(m_records.empty());
    // The answer is recorded again with the selection that was used, the replayed 1, at byte 18 of
    // the record.
    EXPECT_EQ(testing_support::U32Of(m_records.back(), 18), 1u);
}

}  // namespace
