// The window manager's lists: raising with companions, the map-change clean-up, refreshes once a
// frame and once a second, lookups by id and the per-window-id flags.
#include <gtest/gtest.h>

#include "core/mode_msgs.h"
#include "ui/drag_info.h"
#include "ui_fixture.h"

using WindowMgrTest = UITest;

namespace {

// The vector is first made as long as the draw list so that GetWindowIds has room to write through
// the raw pointer, then cut to the count it returns. Ids come bottom window first, so a raised
// window ends up last.
std::vector<int> Ids() {
    std::vector<int> ids(g_windowMgr.m_drawList.size());
    ids.resize(size_t(g_windowMgr.GetWindowIds(ids.data())));
    return ids;
}

}  // namespace

TEST_F(WindowMgrTest, RaisingACollectionWindowKeepsItsComparisonWindowDirectlyBelow) {
    TopLevel("collection", 0, 0, 1, 1, 12);
    TopLevel("compare", 0, 0, 1, 1, 256);
    TopLevel("cards", 0, 0, 1, 1, 82);
    TopLevel("cardcompare", 0, 0, 1, 1, 272);
    TopLevel("other", 0, 0, 1, 1, 30);
    // From 12, 256, 82, 272, 30 the pair 12 and 256 moves to the end, 256 first, and the other
    // three keep their order.
    g_windowMgr.BringToFront(g_windowMgr.GetWindow(12));
    EXPECT_EQ(Ids(), (std::vector<int>{82, 272, 30, 256, 12}));
    g_windowMgr.BringToFront(g_windowMgr.GetWindow(82));
    EXPECT_EQ(Ids(), (std::vector<int>{30, 256, 12, 272, 82}));
    // While the character creation window exists nothing moves.
    TopLevel("create", 0, 0, 1, 1, 4);
    // If the raise took effect, 30 would end up behind 4. Id 4 is last only because it was added
    // last.
    g_windowMgr.BringToFront(g_windowMgr.GetWindow(30));
    EXPECT_EQ(Ids(), (std::vector<int>{30, 256, 12, 272, 82, 4}));
    // Adding at the front puts a window beneath all others, and the presence of window 4 doesn't
    // hold that back.
    auto* bottom = new ProbeWnd("bottom", nullptr);
    bottom->m_id = 77;
    g_windowMgr.AddWindowFront(bottom);
    EXPECT_EQ(Ids().front(), 77);
}

TEST_F(WindowMgrTest, AMapChangeKeepsTheChatWindowsAndTheirRectanglesOnly) {
    auto* chat = TopLevel("chat", 0, 0, 1, 1, 1);
    auto* sub = TopLevel("sub", 0, 0, 1, 1, 130);
    g_windowMgr.m_subChatWnds[0] = sub;
    auto* item = TopLevel("item", 0, 0, 1, 1, 8);
    auto* queuedChild = Child(item, "queued", 0, 0, 1, 1);
    // RemoveWindow only queues the child, so it is still waiting when the clean-up runs. It has to
    // be deleted exactly once, not again along with its parent.
    g_windowMgr.RemoveWindow(queuedChild);
    // The map is keyed by window pointer, so an entry outliving its window would dangle. Empty
    // rectangles will do, as only the number of entries is checked.
    g_windowMgr.m_rectMap[chat] = {};
    g_windowMgr.m_rectMap[sub] = {};
    g_windowMgr.m_rectMap[item] = {};
    // The chat window survives the clean-up, so the null focus at the end shows that focus is
    // dropped even when its holder stays.
    g_windowMgr.SetFocusEdit(chat);
    // Taking the log also empties it, which leaves only the clean-up's own entries for the next
    // comparison.
    TakeLog();
    g_windowMgr.RemoveGameWindows();
    // The store entry has to come before the deletion, while the window still exists to be stored.
    EXPECT_EQ(TakeLog(), "item:store 0,0 | item:deleted 0,0 | queued:deleted 0,0");
    EXPECT_EQ(Ids(), (std::vector<int>{1, 130}));
    EXPECT_EQ(g_windowMgr.m_rectMap.size(), 2u);
    EXPECT_TRUE(g_windowMgr.m_deleteQueue.empty());
    EXPECT_EQ(g_windowMgr.GetWindow(1), chat);
    EXPECT_EQ(g_windowMgr.m_subChatWnds.at(0), sub);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), nullptr);

    // Without a chat window every window goes.
    g_windowMgr.DestroyWindowNow(chat);
    // With id 1 gone, the sub chat window 130 is no longer spared, and its entry in the map goes
    // with it.
    g_windowMgr.RemoveGameWindows();
    EXPECT_TRUE(g_windowMgr.m_drawList.empty());
    EXPECT_TRUE(g_windowMgr.m_subChatWnds.empty());
}

TEST_F(WindowMgrTest, DataWindowsRedrawOnceAFrameAndQueuedWindowsOnceASecond) {
    auto* data = TopLevel("data", 0, 0, 1, 1);
    auto* plain = TopLevel("plain", 0, 0, 1, 1);
    data->m_refreshTarget = true;
    // New windows start dirty, so both flags are cleared to make a later 1 the work of the call
    // under test.
    data->m_isDirty = plain->m_isDirty = 0;
    g_windowMgr.InvalidateDataWindows();
    EXPECT_EQ(data->m_isDirty, 1);
    EXPECT_EQ(plain->m_isDirty, 0);
    data->m_isDirty = 0;
    // A second call within the same frame leaves the flag alone; BeginFrame is what arms the
    // refresh again.
    g_windowMgr.InvalidateDataWindows();
    EXPECT_EQ(data->m_isDirty, 0);
    g_windowMgr.BeginFrame();
    g_windowMgr.InvalidateDataWindows();
    EXPECT_EQ(data->m_isDirty, 1);

    plain->m_isDirty = 0;
    g_windowMgr.AddUniqueWindow(plain);
    g_windowMgr.AddUniqueWindow(plain);
    EXPECT_EQ(g_windowMgr.m_timedRefreshList.size(), 1u);
    // The tick marks the queued window dirty and empties the list, so a window must be queued
    // again for every further refresh.
    g_windowMgr.OnSecondTick();
    EXPECT_EQ(plain->m_isDirty, 1);
    EXPECT_TRUE(g_windowMgr.m_timedRefreshList.empty());
    g_windowMgr.AddUniqueWindow(plain);
    // Destroying a window has to take it off the timed list too, or the next tick would reach a
    // deleted window.
    g_windowMgr.DestroyWindowNow(plain);
    EXPECT_TRUE(g_windowMgr.m_timedRefreshList.empty());
}

TEST_F(WindowMgrTest, WindowsAreFoundByIdThroughTheirMembersOrTheIdMap) {
    auto* chat = TopLevel("chat", 0, 0, 1, 1, 1);
    auto* box = TopLevel("box", 0, 0, 1, 1, 142);
    auto* last = TopLevel("last", 0, 0, 1, 1, 99);
    g_windowMgr.m_lastModalBox = last;
    EXPECT_EQ(g_windowMgr.GetWindow(1), chat);
    EXPECT_EQ(g_windowMgr.GetWindow(142), box);
    m_playback = true;
    // The same id now gives m_lastModalBox, although that window's own id is 99.
    EXPECT_EQ(g_windowMgr.GetWindow(142), last);
    EXPECT_EQ(g_windowMgr.GetWindow(-5), nullptr);
    // Three windows are listed, yet a null buffer yields a count of 0 and nothing is written.
    EXPECT_EQ(g_windowMgr.GetWindowIds(nullptr), 0);
    // The character selection members go as soon as their window is queued.
    auto* select = TopLevel("select", 0, 0, 1, 1, 5);
    g_windowMgr.RemoveWindow(select);
    EXPECT_EQ(g_windowMgr.m_windowMembers[5], nullptr);
}

TEST_F(WindowMgrTest, SlotWindowsHearThatTheirSlotsChanged) {
    TopLevel("item", 0, 0, 1, 1, 8);
    TopLevel("quick", 0, 0, 1, 1, 159);
    g_windowMgr.RefreshSlotWindows();
    EXPECT_EQ(TakeLog(), "item:msg23 0,0 | quick:msg23 0,0");
}

TEST_F(WindowMgrTest, TheFlagTableStartsWithItsListsAndGuardsItsRange) {
    struct Case {
        // The last two fields are the answers expected outside playback and during it.
        int flag, id, outside, playback;
    };
    // clang-format off
    const Case cases[] = {
        {3, 15, 1, 0}, {3, 14, 1, 1}, {3, 300, 1, 0}, {3, -1, 1, 0},
        {5, 8, 1, 1}, {5, 9, 0, 0}, {6, 203, 1, 1}, {7, 215, 1, 1},
        {8, 1, 0, 0}, {-1, 1, 0, 0}, {0, 273, 0, 0}, {7, 274, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        m_playback = false;
        // Flag 3 shows the range rule: ids 300 and -1 still answer 1 outside playback, while flag
        // 7 answers 0 for id 274.
        EXPECT_EQ(g_windowMgr.GetWndFlag(c.flag, c.id), c.outside) << c.flag << "/" << c.id;
        m_playback = true;
        EXPECT_EQ(g_windowMgr.GetWndFlag(c.flag, c.id), c.playback) << c.flag << "/" << c.id;
    }
    // The table is indexed by id first and flag second, the reverse of GetWndFlag's arguments, so
    // this sets what GetWndFlag(5, 9) reads.
    g_windowMgr.m_wndFlags[9][5] = 1;
    g_windowMgr.ClearWndFlags();
    EXPECT_EQ(g_windowMgr.GetWndFlag(5, 9), 0);
}

TEST_F(WindowMgrTest, DropsGoToTheWindowUnderThePointInItsOwnCoordinates) {
    auto* frame = TopLevel("frame", 100, 100, 50, 50);
    auto* slot = Child(frame, "slot", 10, 10, 20, 20);
    DragInfo drag;
    EXPECT_FALSE(g_windowMgr.ProcessDrop(5, 5, &drag));
    // Within the frame the point is (15, 12), which lies in the slot's 10 to 30 range on both
    // axes, so the child gets the drop and not the frame.
    EXPECT_TRUE(g_windowMgr.ProcessDrop(115, 112, &drag));
    EXPECT_EQ(drag.m_dropTarget, slot);
    // Two drops leave one message, since the one that hit no window sends nothing.
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kEndDrag});
}
