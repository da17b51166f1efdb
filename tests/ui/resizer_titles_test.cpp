// The resize grip's drag by edge and its release, the chat-room and shop titles' texts, clicks and
// colours, and the actor markers that follow their actor only when it moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/resource_names.h"
#include "context/window_states.h"
#include "core/mode_msgs.h"
#include "render/dc.h"
#include "ui/controls/actor_markers.h"
#include "ui/controls/actor_titles.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/resizer.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_world_port.h"
#include "ui_fixture.h"

namespace {

// Records the resize reports and the clamps a grip asks of it.
class ResizedWnd : public UIWindow {
public:
    // Keeps the edge, width and height of a resize report and ignores the other messages. The
    // window does not take on the reported size, so it stays 200 x 100 during the drag.
    int SendMsg(UIWindow*, int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t) override {
        if (msg == kCtlResizing) m_reports.push_back({int(v1), int(v2), int(v3)});
        return 0;
    }
    // Counts the call in place of the base class's clamp, so the window is not moved by it.
    void ClampToScreen() override { ++m_clamps; }

    std::vector<std::vector<int>> m_reports;
    int m_clamps = 0;
};

class ResizerTitlesTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Both values live in the global client context and are written by the shop title test, so
        // they are handed to m_kept before any test body runs.
        m_kept.Keep(g_clientContext.WindowStates().m_storeSearchChosenOwner,
                    g_clientContext.GameOptionFlags().m_isOneClickShop);
    }
    // A grip of that edge at the bottom-right of a 200 x 100 window at (50, 40).
    UIResizer* MakeGrip(int edge, ResizedWnd** parent) {
        *parent = new ResizedWnd;
        (*parent)->Create(200, 100);
        (*parent)->Move(50, 40);
        g_windowMgr.AddWindow(*parent);
        auto* grip = new UIResizer;
        grip->Create(10, 10);
        // 190 + 10 and 90 + 10 meet the window's corner, which puts the grip at 240 to 249 by 130
        // to 139 on the screen.
        grip->Move(190, 90);
        grip->SetDirection(edge);
        (*parent)->AddChild(grip);
        return grip;
    }
    // Reads one pixel by row and column from the window's own surface. The top byte is masked off,
    // so a fill of 0xFF102030 compares equal to 0x102030.
    static uint32_t Pixel(const UIWindow& window, int x, int y) {
        return window.m_dc->Pixels()[y * window.m_w + x] & 0xFFFFFF;
    }
};

}  // namespace

TEST_F(ResizerTitlesTest, AGripReportsTheSizeItsEdgeMakesAndClampsItsWindowOnRelease) {
    // clang-format off
    const std::vector<std::vector<int>> sizes = {
        {170, 100}, {230, 100}, {200, 80}, {200, 120}, {170, 80}, {230, 80}, {170, 120}, {230, 120}, {200, 100},
    };
    // clang-format on
    for (int edge = 0; edge < 9; ++edge) {
        ResizedWnd* parent = nullptr;
        UIResizer* grip = MakeGrip(edge, &parent);
        Frame(50 + 195, 40 + 95, 1);  // press on the grip
        // Drops whatever the press itself reported; the loop below is about the drag.
        parent->m_reports.clear();
        // The mouse is now 30 right and 20 down of the press. A right edge gives 200 + 30 = 230, a
        // left edge 200 - 30 = 170, a top edge 100 - 20 = 80 and a bottom edge 120; value 8
        // changes neither.
        Frame(50 + 225, 40 + 115, 2);
        // Repeated without movement: the size is measured from the press, so the 30 and 20 must
        // not be added a second time.
        Frame(50 + 225, 40 + 115, 2);
        ASSERT_FALSE(parent->m_reports.empty()) << edge;
        for (const auto& report : parent->m_reports)
            EXPECT_EQ(report, (std::vector<int>{edge, sizes[size_t(edge)][0], sizes[size_t(edge)][1]}))
                << edge;
        // The release still reaches the grip because it holds the mouse capture, which must be
        // gone afterwards.
        Frame(400, 400, 3);  // released far outside the grip
        EXPECT_EQ(parent->m_clamps, 1) << edge;
        EXPECT_EQ(g_windowMgr.GetCapture(), nullptr);
        const size_t reports = parent->m_reports.size();
        grip->OnMouseMove(300, 300);
        EXPECT_EQ(parent->m_reports.size(), reports);  // the drag is over
        // The next pass puts its window at the same place, so the old one has to go or it could
        // take the press.
        g_windowMgr.RemoveWindow(parent);
    }
}

TEST_F(ResizerTitlesTest, AGripWithoutBitmapDrawsItsFillUnderATwoPixelLine) {
    ResizedWnd* parent = nullptr;
    UIResizer* grip = MakeGrip(7, &parent);
    // The first colour is the line, drawn in rows 0 and 1, and the second is the fill from row 2
    // down.
    grip->SetColors(0xFF102030, 0xFF405060);
    grip->OnDraw();
    EXPECT_EQ(Pixel(*grip, 5, 0), 0x102030u);
    EXPECT_EQ(Pixel(*grip, 5, 1), 0x102030u);
    EXPECT_EQ(Pixel(*grip, 5, 2), 0x405060u);
    EXPECT_EQ(Pixel(*grip, 9, 9), 0x405060u);
}

TEST_F(ResizerTitlesTest, AChatRoomTitleShowsCountsExceptForKind3AndJoinsOnADoubleClick) {
    // A width of 24 leaves no room for tiles, and one pixel more already takes a tile, so a part
    // of a tile counts as a whole one.
    EXPECT_EQ(TitleTileCount(140), 10);
    EXPECT_EQ(TitleTileCount(24), 0);
    EXPECT_EQ(TitleTileCount(25), 1);
    auto* title = new UIChatRoomTitle;
    title->Create(140, 34);
    g_windowMgr.AddWindow(title);
    ChatRoomRecord room{"Trade here", "", 1, 2, 20, 77};
    // The record goes by address through the message value, so it must be alive during the call.
    // Its 2 and 20 become the "(2/20)" after the title.
    title->SendMsg(nullptr, kCtlSetup, reinterpret_cast<intptr_t>(&room), 0, 0, 0);
    EXPECT_EQ(title->m_titleText->GetText(), "Trade here (2/20)");
    title->OnLBtnDblClk(5, 5);
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kJoinChatRoom});

    room.kind = 3;
    // Setting up the same title again replaces its text; with kind 3 the counts are left out. The
    // 2 passed beside the record goes with font type 20.
    title->SendMsg(nullptr, kCtlSetup, reinterpret_cast<intptr_t>(&room), 2, 0, 0);
    EXPECT_EQ(title->m_titleText->GetText(), "Trade here");
    EXPECT_EQ(title->m_titleText->m_fontType, 20);
    title->OnLBtnDblClk(5, 5);
    // Still the one message from before: a double click on a kind 3 room asks for no join.
    EXPECT_EQ(m_modeMsgs.size(), 1u);
}

TEST_F(ResizerTitlesTest, TheChosenShopsTitleIsYellowAndOneClickOpensAShop) {
    UIMerchantShopTitle* titles[2];
    for (int i = 0; i < 2; ++i) {
        titles[i] = new UIMerchantShopTitle(i);
        titles[i]->Create(140, 34);
        g_windowMgr.AddWindowFront(titles[i]);
        // The titles are bound to owners 1000 and 1001, so choosing 1001 below must colour the
        // second title and leave the first white.
        titles[i]->SendMsg(nullptr, kCtlBindTitle, 1000 + i, 0, 0, 0);
    }
    EXPECT_EQ(titles[0]->m_id, 189);
    g_clientContext.WindowStates().m_storeSearchChosenOwner = 1001;
    for (UIMerchantShopTitle* title : titles) title->OnDraw();
    EXPECT_EQ(Pixel(*titles[0], 60, 20), 0xFFFFFFu);
    EXPECT_EQ(Pixel(*titles[1], 60, 20), 0xFFFA7Du);

    titles[0]->OnLBtnDown(5, 5);
    titles[0]->OnRBtnDown(5, 5);
    EXPECT_TRUE(m_modeMsgs.empty());  // one-click shops are off
    // The same left press that sent nothing before now opens the shop. The second title, built
    // with 1, answers a double click with the buying store message, and its right press leaves the
    // shops.
    g_clientContext.GameOptionFlags().m_isOneClickShop = 1;
    titles[0]->OnLBtnDown(5, 5);
    titles[1]->OnLBtnDblClk(5, 5);
    titles[1]->OnRBtnDown(5, 5);
    EXPECT_EQ(m_modeMsgs, (std::vector<int>{mode_msgs::kOpenVendorShop, mode_msgs::kOpenBuyingStore,
                                            mode_msgs::kLeaveVendingShops}));
}

TEST_F(ResizerTitlesTest, AMarkerFollowsItsActorOnlyWhenTheActorMoves) {
    int sx = 300, sy = 200;
    float scale = 1.5f;
    std::vector<bool> ownIsPlayer;
    // Stands in for the world: actor 7 alone has a screen point, and the own flag of each question
    // is noted. It captures this test's locals by reference, so it must not be called after the
    // test ends.
    g_uiWorld.actorScreenPoint = [&](uint32_t id, bool own, int* x, int* y, float* s) {
        ownIsPlayer.push_back(own);
        if (id != 7) return false;
        *x = sx, *y = sy, *s = scale;
        return true;
    };
    auto* marker = new UIWordDisplayWnd;
    g_windowMgr.AddWindow(marker);
    EXPECT_EQ(marker->GetWidth(), 24);
    marker->SendMsg(nullptr, kCtlSetup, 7, 0, 0, 0);
    marker->OnProcess();
    // The offset is 5 by 100 on a 640 x 480 display and grows with the display. At that size and
    // scale 1.5 the marker lands at int(300 - 7.5) = 292 and 200 - 150 = 50.
    const int dx = g_clientContext.m_display.width * 5 / 640,
              dy = g_clientContext.m_display.height * 100 / 480;
    EXPECT_EQ(marker->GetX(), int(300 - dx * 1.5f));
    EXPECT_EQ(marker->GetY(), int(200 - dy * 1.5f));
    // The base class's Move shifts the window behind the marker's back, so a marker placed anew in
    // each OnProcess would jump back and fail the next check.
    marker->UIWindow::Move(10, 10);
    marker->OnProcess();
    EXPECT_EQ(marker->GetX(), 10);  // the actor stayed: not moved again
    sx = 320;
    marker->OnProcess();
    EXPECT_EQ(marker->GetX(), int(320 - dx * 1.5f));
    // One question per OnProcess, including the one that moved nothing: the actor's point is asked
    // for each time and then compared.
    EXPECT_EQ(ownIsPlayer, (std::vector<bool>{true, true, true}));

    auto* emblem = new UIEmblemWnd;
    g_windowMgr.AddWindow(emblem);
    emblem->SendMsg(nullptr, kCtlSetup, 8, 12, 3, 0);
    EXPECT_EQ(emblem->m_emblemName, g_clientContext.ResourceNames().MakeEmblemFileName(12, 3));
    emblem->OnProcess();  // no actor 8: stays
    EXPECT_EQ(emblem->GetX(), 0);
}
