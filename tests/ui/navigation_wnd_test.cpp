// The navigation window against a recorded navigation port: the guidance line, search, lists, the
// route's highlight, picture mode and the close question.
#include <gtest/gtest.h>

#include "core/msg_string_table.h"
#include "navigation_fixture.h"
#include "support/test_env.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/list_box.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/navigation_wnd.h"
#include "ui_fixture.h"

namespace {

// Runs the real navigation window against a FakeNavigation put in place of the global navigation
// object. A test sets the fake's fields, opens window 203, drives it with SendMsg or a direct fill
// call, then checks both the controls and what the fake recorded. The fake has to be installed
// before Open, because making the window already reads and changes it.
class NavigationWndTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        m_oldNavigation = GetNavigation();
        SetNavigation(&m_navi);
    }
    void TearDown() override {
        // The windows go while the fake is still installed, so whatever they ask while closing
        // reaches it and not the restored object.
        g_windowMgr.RemoveAllWindows();
        SetNavigation(m_oldNavigation);
        UITest::TearDown();
    }
    // Gives null both when no window is made and when it has another type, so the tests assert on
    // the result before using it.
    UINavigationWnd* Open() { return dynamic_cast<UINavigationWnd*>(g_windowMgr.MakeWindow(203)); }

    FakeNavigation m_navi;
    CNavigation* m_oldNavigation = nullptr;
};

TEST_F(NavigationWndTest, TheGuidanceLineFollowsFoldAndState) {
    // title is a message number looked up with GetMsgStr, while text is the folded line itself.
    struct Case {
        uint8_t folded;
        int state;
        bool target;
        int title;
        std::string text;
    };
    const std::string unset = GetMsgStr(2220);
    // Unfolded, the folded line keeps its unset text. Folded in state 2 it shows ">>" and the
    // target text, or message 2217 when there is no target. Folded in state 1 it stays unset and
    // the title changes to 2219.
    for (const Case& c : {Case{0, 2, true, 2221, unset}, Case{1, 2, true, 2218, ">>pinewood 7 8"},
                          Case{1, 2, false, 2218, GetMsgStr(2217)}, Case{1, 1, true, 2219, unset}}) {
        SCOPED_TRACE(c.title);
        m_navi.folded = c.folded;
        m_navi.guided = c.target ? Target(2, Node("Elda", "pinewood", 7, 8)) : NaviTargetView{};
        m_navi.targetText = "pinewood 7 8";
        UINavigationWnd* window = Open();
        ASSERT_NE(window, nullptr);
        // The state goes in as an argument. m_navi.state is not set to c.state, so the result
        // rests on the argument.
        window->UpdateTargetLine(c.state);
        EXPECT_EQ(window->Title(), GetMsgStr(c.title));
        EXPECT_EQ(window->FoldedText(), c.text);
        EXPECT_EQ(window->m_w, c.folded ? 180 : 360);
        EXPECT_EQ(window->m_h, c.folded ? 44 : 174);
        g_windowMgr.RemoveAllWindows();
    }
    EXPECT_EQ(m_navi.windowFlag, 0) << "cleared when made";
}

TEST_F(NavigationWndTest, EnterSearchesAndTheResultListShowsHeaderAndLines) {
    UINavigationWnd* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(m_navi.state, 1) << "a refresh leaves idle for waiting";
    window->SearchEdit()->SetText("");
    // Message 0 coming from the search edit is its Enter key.
    window->SendMsg(window->SearchEdit(), 0, 0, 0, 0, 0);
    EXPECT_EQ(m_navi.searches, 0) << "an empty text does nothing";

    // Starts on the route list, so that the later check for 0 proves the search switched the view.
    m_navi.view = 1;
    window->SearchEdit()->SetText("pine");
    window->SendMsg(window->SearchEdit(), 0, 0, 0, 0, 0);
    EXPECT_EQ(m_navi.searches, 1);
    EXPECT_EQ(m_navi.searchText, "pine");
    EXPECT_EQ(m_navi.view, 0) << "the search shows the result list";

    window->FillSearchList();
    EXPECT_TRUE(window->ResultList()->m_rows.empty()) << "no results, no header";
    // The kinds 2, 1 and 3 give the prefixes Npc, Map and Mob. A map result shows just its map,
    // while the other two add the name after a colon.
    m_navi.results = {Target(2, Node("Elda", "pinewood")), Target(1, Node("pinewood", "pinewood")),
                      Target(3, Node("Moss Lurker", "fen"))};
    window->FillSearchList();
    EXPECT_EQ(window->ResultList()->m_rows,
              (std::vector<std::string>{"== 검색 결과(3)==", "Npc)pinewood:Elda", "Map)pinewood",
                                        "Mob)fen:Moss Lurker"}));

    // A click on the header selects nothing; a result row selects its result.
    for (int row : {0, 2}) {
        // The header takes row 0, so row 2 stands for result 1. The list's own selection is set as
        // well because the message is sent by hand, without a click that would have moved it.
        window->ResultList()->m_selected = row;
        window->SendMsg(window->ResultList(), 6, 295, row, 0, 0);
    }
    EXPECT_EQ(m_navi.selected, (std::vector<int>{1}));
}

TEST_F(NavigationWndTest, TheRouteListHighlightsTheFinalLegOnTheTargetsMap) {
    m_navi.state = 2;
    m_navi.guided = Target(2, Node("Elda", "pinewood", 30, 40));
    // Each leg starts where the one before it ended: leg 0 at the player's cell 5,6, leg 1 at the
    // gate's exit 11,12, and the final leg at the bridge's exit 21,22, running to the destination
    // cell 70,80. The warp count of 2 matches the two nodes.
    m_navi.route = {Node("gate", "meadow", 10, 11), Node("bridge", "fen", 20, 21)};
    m_navi.finalMap = true;
    UINavigationWnd* window = Open();
    ASSERT_NE(window, nullptr);
    const std::vector<std::string> expected = {
        "======== 결과 정보 ==========", "거리   : 42 Sell 2 WarpMove",  "목표맵: pinewood vale(pinewood)",
        "목표   : Elda(30, 40)",         "======= 길 안내 정보 =======", " 0) meadow(5,6)=>(10,11)",
        " 1) fen(11,12)=>(20,21)",       "E 2) pinewood(21,22)=>(70,80)"};
    EXPECT_EQ(window->RouteList()->m_rows, expected);
    std::vector<int32_t> marks(expected.size(), 0);
    // Five heading rows come first, so leg n sits on row 5 + n and the final leg, number 2, on row
    // 7.
    marks[7] = 1;
    EXPECT_EQ(window->RouteList()->m_marks, marks) << "no current step: the final leg";

    // finalMap is still true here, so the mark moving to row 5 shows that a current step goes
    // before the final-leg rule.
    m_navi.step = 0;
    window->FillRouteList();
    marks[7] = 0, marks[5] = 1;
    EXPECT_EQ(window->RouteList()->m_marks, marks);
}

TEST_F(NavigationWndTest, PictureModeSwitchesOnlyForNpcAndMonsterTargets) {
    UINavigationWnd* window = Open();
    ASSERT_NE(window, nullptr);
    for (int kind : {0, 1, 6, 2, 3}) {
        SCOPED_TRACE(kind);
        m_navi.shown = Target(kind, Node("x", "y"));
        // Set back on each turn, or the switch to 2 made for kind 2 would still be there when kind
        // 3 is tried.
        m_navi.pictureMode = 1;
        window->SendMsg(nullptr, 6, 243, 0, 0, 0);
        EXPECT_EQ(m_navi.pictureMode, kind >= 2 && kind <= 3 ? 2 : 1);
    }
}

TEST_F(NavigationWndTest, ClosingWhileGuidingAsksAndARefusalKeepsEverything) {
    UINavigationWnd* window = Open();
    ASSERT_NE(window, nullptr);
    m_navi.state = 2;
    // Folded after the window is open, so that the 0 at the end shows the accepted close resetting
    // it.
    m_navi.folded = 1;
    {
        // The inner block ends this recorder before the accepting one is made, so the two answers
        // don't overlap.
        const testing_support::BoxRecorder refuse{platform::BoxAnswer::No};
        window->SendMsg(nullptr, 6, 160, 0, 0, 0);
        ASSERT_FALSE(refuse.boxes.empty());
        EXPECT_EQ(refuse.boxes.back().text, GetMsgStr(2239));
    }
    EXPECT_EQ(g_windowMgr.GetWindow(203), window) << "kept";
    EXPECT_EQ(m_navi.state, 2);
    EXPECT_EQ(m_navi.resets, 0);

    const testing_support::BoxRecorder accept{platform::BoxAnswer::Yes};
    window->SendMsg(nullptr, 6, 160, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(203), nullptr);
    EXPECT_EQ(m_navi.state, 0) << "guidance ends";
    EXPECT_EQ(m_navi.resets, 1);
    EXPECT_EQ(m_navi.folded, 0);
}

TEST_F(NavigationWndTest, ARefusedStartShowsTheManagersMessageAndKeepsTheView) {
    UINavigationWnd* window = Open();
    ASSERT_NE(window, nullptr);
    window->SendMsg(nullptr, 6, 143, 0, 0, 0);
    // The planner's negative result is passed on unchanged as the message code.
    EXPECT_EQ(m_navi.messages, (std::vector<int>{-99}));
    EXPECT_EQ(m_navi.view, 0);
    m_navi.planResult = 3;
    window->SendMsg(nullptr, 6, 143, 0, 0, 0);
    EXPECT_EQ(m_navi.view, 1) << "a started route shows the route list";
}

}  // namespace
