// The notifier buttons and the small windows the factory makes for their ids: what a click opens
// or requests, and what goes on to the parent.
#include <string>
#include <vector>

#include "core/mode_msgs.h"
#include "ui/window_messages.h"
#include "ui/windows/community/emotion_wnd.h"
#include "ui/windows/map/minimap_zoom_wnd.h"
#include "ui/windows/notify/notifier_wnds.h"
#include "ui_fixture.h"

namespace {

class NotifierWndTest : public UITest {
protected:
    // Sends the command straight to the window, with no mouse position involved. The function must
    // return void for ASSERT_NE, and a failed assertion leaves only this helper, not the calling
    // test.
    static void ClickNotifier(int id) {
        UIWindow* notifier = g_windowMgr.GetWindow(id);
        ASSERT_NE(notifier, nullptr) << id;
        notifier->SendMsg(nullptr, kMsgCommand, kIdNotifierButton, 0, 0, 0);
    }
    // The draw list runs from back to front, so its last entry is on top. The list must not be
    // empty.
    static UIWindow* Frontmost() { return g_windowMgr.m_drawList.back(); }
};

TEST_F(NotifierWndTest, TheFactoryMakesTheBuiltClasses) {
    EXPECT_NE(dynamic_cast<UIMinimapZoomWnd*>(g_windowMgr.MakeWindow(14)), nullptr);
    EXPECT_NE(dynamic_cast<UIEmotionWnd*>(g_windowMgr.MakeWindow(86)), nullptr);
    EXPECT_NE(dynamic_cast<UINotifyJobLevelUpWnd*>(g_windowMgr.MakeWindow(49)), nullptr);
    EXPECT_NE(dynamic_cast<UInCash_CallWnd*>(g_windowMgr.MakeWindow(190)), nullptr);
    EXPECT_NE(dynamic_cast<UInQuest_CallWnd*>(g_windowMgr.MakeWindow(206)), nullptr);
    UIWindow* levelUp = g_windowMgr.MakeWindow(21);
    // A dynamic_cast would also accept a derived class; typeid demands exactly this one.
    EXPECT_EQ(typeid(*levelUp), typeid(UINotifyLevelUpWnd));
    UIWindow* quest = g_windowMgr.MakeWindow(143);
    EXPECT_NE(dynamic_cast<UINotifyQuestWnd*>(quest), nullptr);
    // The one button covers the corner, sized to its pictures (none here).
    ASSERT_EQ(quest->m_children.size(), 1u);
    EXPECT_EQ(quest->m_children.front()->m_id, kIdNotifierButton);
    EXPECT_EQ(quest->m_children.front()->m_x, 0);
}

TEST_F(NotifierWndTest, LevelUpRestoresAMinimisedEquipmentWindowThenRaisesIt) {
    // A height of 17 is the minimised window, which must get message 6 with 161 before it is
    // raised. At 167 it is raised without a message.
    for (int height : {17, 167}) {
        SCOPED_TRACE(height);
        // Each round reuses ids 10 and 21, so the windows of the round before have to go first.
        g_windowMgr.RemoveAllWindows();
        ProbeWnd* equip = TopLevel("equip", 10, 10, 280, height, 10);
        // Made after the equipment window and so in front of it; without this the final check
        // would pass even if nothing were raised.
        TopLevel("other", 0, 0, 50, 50);
        g_windowMgr.MakeWindow(21);
        // Drops what was logged while the windows were made, so the next TakeLog shows the click
        // alone.
        TakeLog();
        ClickNotifier(21);
        const std::string restored = height == 17 ? "equip:msg6 161,0" : "";
        EXPECT_EQ(TakeLog(), restored);
        EXPECT_EQ(Frontmost(), equip);
    }
}

TEST_F(NotifierWndTest, TheOtherNotifiersOpenTheirWindowsInFront) {
    struct Case {
        int notifier, opened;
    };
    // Two notifiers lead to the same window 205. Clearing the manager each round makes sure that
    // the click opens it, rather than finding the one left by the round before.
    for (const Case& c : {Case{49, 37}, Case{143, 205}, Case{206, 205}}) {
        SCOPED_TRACE(c.notifier);
        g_windowMgr.RemoveAllWindows();
        g_windowMgr.MakeWindow(c.notifier);
        TopLevel("other", 0, 0, 50, 50);
        ClickNotifier(c.notifier);
        UIWindow* opened = g_windowMgr.GetWindow(c.opened);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(Frontmost(), opened);
    }
}

TEST_F(NotifierWndTest, TheQuestCallLeavesAnOpenQuestWindowAlone) {
    // A probe takes id 205, so the click finds a quest window already there. The same pointer, the
    // unchanged order and the empty log show that it was neither remade, raised nor sent a
    // message.
    ProbeWnd* quest = TopLevel("quest", 0, 0, 600, 422, 205);
    g_windowMgr.MakeWindow(206);
    TopLevel("other", 0, 0, 50, 50);
    TakeLog();
    ClickNotifier(206);
    EXPECT_EQ(g_windowMgr.GetWindow(205), quest);
    EXPECT_NE(Frontmost(), quest);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(NotifierWndTest, EnterAndEscGoOnToTheParentUnchanged) {
    ProbeWnd* parent = TopLevel("parent", 0, 0, 100, 100);
    // Built by hand instead of by the factory, because it has to be a child: the parent's log then
    // shows what is passed up, as messages 0 and 1 with their parameters unchanged.
    auto* notifier = new UINotifyQuestWnd;
    notifier->Create(43, 43);
    parent->AddChild(notifier);
    TakeLog();
    notifier->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    notifier->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0);
    EXPECT_EQ(TakeLog(), "parent:msg0 0,0 | parent:msg1 0,0");
    EXPECT_EQ(g_windowMgr.GetWindow(205), nullptr) << "Enter is not the notifier's button";
}

TEST_F(NotifierWndTest, TheCashShopRequestGoesOutOnlyWithoutAShopWindow) {
    g_windowMgr.MakeWindow(190);
    // Either id counts as an open shop and holds the request back. The notifier itself stays open
    // through both rounds.
    for (int shop : {22, 184}) {
        SCOPED_TRACE(shop);
        ProbeWnd* open = TopLevel("shop", 0, 0, 100, 100, shop);
        m_modeMsgs.clear();
        ClickNotifier(190);
        EXPECT_TRUE(m_modeMsgs.empty());
        // Destroyed at once instead of queued, so the next round tests its own id alone and the
        // last click finds no shop.
        g_windowMgr.DestroyWindowNow(open);
    }
    m_modeMsgs.clear();
    ClickNotifier(190);
    // Comparing the whole list also proves that the request goes out once and nothing else with
    // it.
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kOpenCashShop});
}

}  // namespace
