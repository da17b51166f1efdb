// The guild window's frame and information page: the shared record, tab rights and switches, the
// rights request, the tendency scale, the relation boxes with their menu, and the emblem upload.
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "guild_fixture.h"
#include "support/game_folder.h"
#include "ui/controls/button.h"
#include "ui/ui_mode_port.h"
#include "ui/windows/community/guild_info_manage_wnd.h"
#include "ui/windows/community/guild_msgs.h"
#include "writers/bmp_writer.h"

namespace {

using testing_support::SentModeMsg;

// MakeWindow is asked for the window as a whole but hands back one of its pages. The cast gives
// null when that is no guild page, so callers assert on the result first.
UIGuildWnd* OpenPage() { return dynamic_cast<UIGuildWnd*>(g_windowMgr.MakeWindow(window_ids::kGuildWnd)); }

// The page of the guild window that is open, or -1.
int OpenTab() {
    // The pages' ids follow one another from the information page's, so tab 1 is looked up as
    // kGuildInfoManageWnd + 1. If two pages were open, the lower tab would be reported.
    for (int tab = 0; tab < 7; ++tab)
        if (g_windowMgr.GetWindow(window_ids::kGuildInfoManageWnd + tab)) return tab;
    return -1;
}

// Each case opens the information page under one rights mask and clicks at one x in the label row.
// A click the mask does not allow must leave tab 0 open.
TEST_F(GuildWndTest, TabClicksSwitchOnlyWhereTheRightsAllow) {
    struct Case {
        int32_t rights;
        int x;
        int opened;
    };
    // Bit 0x01 opens tabs 1 and 3, 0x02 tab 2, 0x10 tab 4 and 0x80 tab 5. The mask 0x12 holds 0x10
    // and 0x02 but not 0x01, so the click at x 70, which opens tab 1 under 0x01, stays on tab 0.
    const Case cases[] = {
        {0x01, 70, 1},  {0x01, 200, 3}, {0x01, 140, 0}, {0x01, 270, 0},
        {0x01, 340, 0}, {0x01, 396, 0},  // right of the labels: tab 6, never through the row
        {0x02, 140, 2}, {0x10, 270, 4}, {0x80, 340, 5}, {0x12, 70, 0},
    };
    for (const Case& c : cases) {
        Guild().m_pageAccessMask = c.rights;
        UIGuildWnd* page = OpenPage();
        ASSERT_NE(page, nullptr);
        page->OnLBtnDown(c.x, 30);
        EXPECT_EQ(OpenTab(), c.opened) << c.rights << " at " << c.x;
        g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
        // The record keeps the tab for the next opening. Without this, the case after one that
        // switched would start on that tab instead of tab 0.
        Record().extra[0] = 0;
    }
}

TEST_F(GuildWndTest, ASwitchedPageOpensAtTheSamePlaceAndTheRecordKeepsItsTab) {
    UIGuildWnd* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->Move(120, 90);
    // The first value of kSwitchTab is the tab to open. Sending the message skips the label row
    // and its hit test.
    page->SendMsg(nullptr, MsgNo(GuildMsg::kSwitchTab), 1, 0, 0, 0);
    UIWindow* members = g_windowMgr.GetWindow(window_ids::kGuildMemberManageWnd);
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(members->m_x, 120);
    EXPECT_EQ(members->m_y, 90);
    Frame(790, 590);  // the old page goes now: its late store must not undo the switch
    // The frame after this lets the closing finish, so the record is read once the last page has
    // had its chance to store.
    g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
    Frame(790, 590);
    EXPECT_EQ(Record().extra[0], 1);
    OpenPage();
    EXPECT_EQ(OpenTab(), 1);
}

// The guild hot key toggles the window as a whole: deleting it reports whether a page was open.
TEST_F(GuildWndTest, DeletingTheWholeWindowReportsWhetherAPageWasOpen) {
    ASSERT_NE(OpenPage(), nullptr);
    // Switching first makes the open page one other than the first, so the delete below must find
    // it by more than the information page's id.
    g_windowMgr.GetWindow(window_ids::kGuildInfoManageWnd)
        ->SendMsg(nullptr, MsgNo(GuildMsg::kSwitchTab), 1, 0, 0, 0);
    ASSERT_EQ(OpenTab(), 1);
    EXPECT_TRUE(g_windowMgr.DeleteWindow(window_ids::kGuildWnd));
    EXPECT_EQ(OpenTab(), -1);
    EXPECT_FALSE(g_windowMgr.DeleteWindow(window_ids::kGuildWnd)) << "nothing left to close";
}

// A mask of -1 stands for rights not known yet. The request belongs to the making of a page, so a
// switch made while the mask is still -1 asks again, and one made after the mask is set does not.
TEST_F(GuildWndTest, EveryPageMadeBeforeTheRightsAreKnownAsksForThem) {
    Guild().m_pageAccessMask = -1;
    UIGuildWnd* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Sent(mode_msgs::kGuildRightsRequest).size(), 1u);
    page->SendMsg(nullptr, MsgNo(GuildMsg::kSwitchTab), 1, 0, 0, 0);
    EXPECT_EQ(Sent(mode_msgs::kGuildRightsRequest).size(), 2u);
    Guild().m_pageAccessMask = 0x01;
    // The first page has been switched away from, so this message goes to the member page that
    // replaced it.
    g_windowMgr.GetWindow(window_ids::kGuildMemberManageWnd)
        ->SendMsg(nullptr, MsgNo(GuildMsg::kSwitchTab), 0, 0, 0, 0);
    EXPECT_EQ(Sent(mode_msgs::kGuildRightsRequest).size(), 2u);
}

// Each record has one bad field and is otherwise usable. Four of the five do not hold tab 0, and
// the others' tab 1 is valid in itself, so finding the information page shows that the tab is
// reset together with the place and size.
TEST_F(GuildWndTest, ABadRecordIsResetBeforeThePageOpens) {
    struct Case {
        WndInfo record;
        const char* why;
    };
    const Case cases[] = {
        {{50, 60, 380, 317, {1}}, "width of another page size"}, {{50, 60, 400, 300, {1}}, "height"},
        {{50, 60, 400, 317, {7}}, "tab past the last"},          {{50, 60, 400, 317, {-1}}, "negative tab"},
        {{500, 60, 400, 317, {1}}, "off the screen's right"},
    };
    for (const Case& c : cases) {
        WndInfo& record = Record();
        // The cases list no kind, so assigning one over the shared record would wipe this pointer.
        // It is saved here and put back after the assignment.
        const WndInfoKind* kind = record.kind;
        record = c.record;
        record.kind = kind;
        UIWindow* page = OpenPage();
        ASSERT_NE(page, nullptr) << c.why;
        EXPECT_EQ(page->m_id, window_ids::kGuildInfoManageWnd) << c.why;
        EXPECT_EQ(page->m_x, 0) << c.why;
        EXPECT_EQ(page->m_y, 34) << c.why;
        EXPECT_EQ(Record().w, 400) << c.why;
        g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
    }
}

TEST_F(GuildWndTest, TheTendencyScaleIsTheSinglePrecisionFactor) {
    // The values fit a product cut off toward zero: 100 gives 41, so the factor is at least 0.41,
    // and 50 times that is 20.5 or more, yet 20 is expected. Rounding would give 21, and rounding
    // down would turn -50 into -21.
    const std::pair<int32_t, int> cases[] = {{50, 20}, {-50, -20}, {100, 41}, {0, 0}, {1, 0}};
    for (const auto& [value, offset] : cases)
        EXPECT_EQ(UIGuildInfoManageWnd::TendencyOffset(value), offset) << value;
}

TEST_F(GuildWndTest, TheInformationPageAsksForWhatItLacks) {
    // Cleared before the page is made, because the requests checked below go out during the
    // opening.
    Guild().m_masterName.clear();
    ASSERT_NE(OpenPage(), nullptr);
    const std::vector<SentModeMsg> asked = {{mode_msgs::kGuildPageRequest, 0, 0, 0, 0},
                                            {mode_msgs::kGuildPageRequest, 0, 0, 0, 0},
                                            {mode_msgs::kGuildPageRequest, 1, 0, 0, 0}};
    // The vectors are compared whole, so the number of requests and their order count as well as
    // their values.
    EXPECT_EQ(Sent(mode_msgs::kGuildPageRequest), asked);
    EXPECT_EQ(Sent(mode_msgs::kRequestEmblem),
              (std::vector<SentModeMsg>{{mode_msgs::kRequestEmblem, kGuildId, 0, 0, 0}}))
        << "no emblem file yet";
    EXPECT_EQ(Guild().m_memberListAsked, 1);
    EXPECT_EQ(Guild().m_relationListAsked, 1);
}

TEST_F(GuildWndTest, OnlyTheMasterSeesTheEmblemAndDisbandButtons) {
    for (int32_t master : {1, 0}) {
        Guild().m_isMaster = master;
        auto* page = dynamic_cast<UIGuildInfoManageWnd*>(OpenPage());
        ASSERT_NE(page, nullptr);
        // Both buttons exist for everyone. For a member who is not the master they sit at a
        // negative x, so the test looks at the position and not for a null pointer.
        EXPECT_EQ(page->m_emblemButton->m_x < 0, master == 0);
        EXPECT_EQ(page->m_disbandButton->m_x < 0, master == 0);
        g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
    }
}

class GuildRelationTest : public GuildWndTest {
protected:
    void SetUp() override {
        GuildWndTest::SetUp();
        // The second field is 0 for an ally and 1 for a hostile guild. Thorn stands between the
        // allies on purpose, so a row number in the ally box differs from the index in this list.
        Guild().m_relations = {
            {11, 0, "Ash"}, {12, 1, "Thorn"}, {13, 0, "Birch"}, {14, 0, "Cedar"}, {15, 0, "Dogwood"}};
        m_page = dynamic_cast<UIGuildInfoManageWnd*>(OpenPage());
        ASSERT_NE(m_page, nullptr);
        // Opening the page sends requests of its own, which are dropped here.
        m_sentModeMsgs.clear();
    }
    // Right release at the point, then the menu's first entry picked.
    void DeleteAt(int x, int y) {
        m_page->OnRBtnUp(x, y);
        // The pick is sent only if a menu opened, so a release outside the filled rows ends with
        // nothing sent.
        if (g_windowMgr.GetWindow(window_ids::kMenuWnd)) m_page->SendMsg(nullptr, 48, 0, 0, 0, 0);
    }
    UIGuildInfoManageWnd* m_page = nullptr;
};

TEST_F(GuildRelationTest, TheMenuDropsTheRelationOfTheRowAmongTheFirstThree) {
    struct Case {
        int x, y;
        std::vector<SentModeMsg> sent;
    };
    // Message 127 carries the guild's id and its relation kind. The allies in order are 11, 13, 14
    // and 15, so the third ally row means 14, which is index 3 in the list. The one hostile guild,
    // 12, is sent with kind 1.
    const Case cases[] = {
        {250, 158, {{127, 11, 0, 0, 0}}},
        {250, 190, {{127, 14, 0, 0, 0}}},  // the third ally: Cedar, past the hostile in the list
        {250, 233, {{127, 12, 1, 0, 0}}},
        {250, 250, {}},  // a hostile row with no guild
        {200, 158, {}},  // left of the boxes
        {250, 210, {}},  // between them
    };
    for (const Case& c : cases) {
        m_sentModeMsgs.clear();
        DeleteAt(c.x, c.y);
        EXPECT_EQ(m_sentModeMsgs, c.sent) << c.x << "," << c.y;
    }
}

TEST_F(GuildRelationTest, NoMenuForAnyoneButTheMaster) {
    // The flag changes after the page was made, so the page has to check it at the click and not
    // just when it opens.
    Guild().m_isMaster = 0;
    m_page->OnRBtnUp(250, 158);
    EXPECT_EQ(m_page->m_selectedAlly, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kMenuWnd), nullptr);
}

// The emblem folder below the working folder, with the files a test puts there.
class GuildEmblemTest : public GuildWndTest, protected testing_support::GameFolder {
protected:
    void SetUp() override {
        GuildWndTest::SetUp();
        m_page = dynamic_cast<UIGuildInfoManageWnd*>(OpenPage());
        ASSERT_NE(m_page, nullptr);
        // Installed after the page is open, so the opening's own requests do not land in
        // m_requests. From here on messages come to this function.
        g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t) {
            m_requests.push_back(msg);
            // Message 102 passes a pointer and a length. The bytes are copied during the call, so
            // the test does not depend on how long the page keeps its buffer.
            if (msg == 102) m_uploaded.assign(reinterpret_cast<const char*>(v1), size_t(v2));
            if (msg == 102 || msg == 108) {
                // The guild's id is the third value of 102 but the first of 108.
                EXPECT_EQ(msg == 102 ? v3 : v1, kGuildId);
            }
            return intptr_t(0);
        };
    }
    static std::string Picture(int side) {
        return WriteBmp24(side, side, std::vector<uint32_t>(size_t(side * side), 0x3060C0));
    }
    // Picks the file by name in the picker.
    void Pick(const std::string& name) {
        // This message opens the picker and fills m_emblemFiles. The row is then looked up by
        // name, so no listing order is assumed.
        m_page->SendMsg(nullptr, 6, 237, 0, 0, 0);
        int row = 0;
        for (const std::string& listed : m_page->m_emblemFiles) {
            if (listed == name) break;
            ++row;
        }
        // A fatal assertion in a helper leaves the helper alone: the test goes on after Pick
        // returns, though it is marked failed.
        ASSERT_LT(row, int(m_page->m_emblemFiles.size())) << name << " is not listed";
        m_page->SendMsg(nullptr, 39, row, 0, 0, 0);
    }
    static std::string Inflated(const std::string& packed, size_t size) {
        std::string out(size, '\0');
        uLongf length = size;
        const int result = uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                                      reinterpret_cast<const Bytef*>(packed.data()), packed.size());
        // Data that does not unpack, or unpacks to another length, comes back as an empty string,
        // which cannot equal the picture it is compared with.
        return result == Z_OK && length == size ? out : std::string();
    }

    UIGuildInfoManageWnd* m_page = nullptr;
    std::vector<int> m_requests;
    std::string m_uploaded;
};

TEST_F(GuildEmblemTest, A24By24PictureIsUploadedThenFetchedBack) {
    const std::string file = Picture(24);
    Put("emblem/crest.bmp", file);
    Put("emblem/big.bmp", Picture(32));
    Pick("crest.bmp");
    EXPECT_EQ(m_requests, (std::vector<int>{102, 108}));
    EXPECT_EQ(Inflated(m_uploaded, file.size()), file);
    m_requests.clear();
    Pick("big.bmp");
    EXPECT_TRUE(m_requests.empty()) << "listed, but not an emblem's size";
}

TEST_F(GuildEmblemTest, APictureTooBigForOneUploadSendsNothing) {
    std::string file = Picture(24);
    std::mt19937 random(155);
    // The bytes go after a complete 24 by 24 picture, so its size in pixels still fits. Random
    // bytes hardly compress, which keeps the packed data near 40 KB, and the fixed seed gives the
    // same file on each run.
    for (int i = 0; i < 40 * 1024; ++i) file.push_back(char(random()));
    Put("emblem/noisy.bmp", file);
    Pick("noisy.bmp");
    EXPECT_TRUE(m_requests.empty());
    EXPECT_TRUE(m_page->m_emblemData.empty());
}

TEST_F(GuildEmblemTest, ThePickerIsAtMost160PixelsHigh) {
    // Three rows of 16 pixels make 48. Eleven would make 176, which is cut to 160.
    const std::pair<int, int> cases[] = {{3, 48}, {11, 160}};
    for (const auto& [count, height] : cases) {
        // The second round writes e0 to e2 again and adds e3 to e10, so the folder then holds 11
        // pictures and not 14.
        for (int i = 0; i < count; ++i) Put("emblem/e" + std::to_string(i) + ".bmp", Picture(24));
        Put("emblem/notes.txt", "not a picture");
        m_page->SendMsg(nullptr, 6, 237, 0, 0, 0);
        UIWindow* popup = g_windowMgr.GetWindow(window_ids::kComboBoxWnd);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(m_page->m_emblemFiles.size(), size_t(count));
        EXPECT_EQ(popup->m_w, 160);
        EXPECT_EQ(popup->m_h, height) << count;
    }
}

TEST_F(GuildEmblemTest, AMissingOrBrokenFileIsIgnored) {
    Put("emblem/broken.bmp", "BM not really");
    // Pick asserts that the file is listed, so the picker goes by name and the contents are judged
    // only after the choice.
    Pick("broken.bmp");
    m_page->SendMsg(nullptr, 39, 5, 0, 0, 0);  // no such row
    EXPECT_TRUE(m_requests.empty());
}

}  // namespace
