// The character creation window: its starting record, the OK checks in their order, the silent
// drops, the hair bars and turning; the wait and loading windows beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/login_values.h"
#include "context/player_name.h"
#include "core/file.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "render/scene_renderer.h"
#include "support/test_env.h"
#include "ui/controls/bar_graph.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_shell_port.h"
#include "ui/ui_text_port.h"
#include "ui/windows/login/loading_wnd.h"
#include "ui/windows/login/make_char_wnd.h"
#include "ui/windows/login/wait_wnd.h"
#include "ui_fixture.h"

namespace {

// Drives the login windows through g_windowMgr while a recorder stands in for the mode. SetUp
// installs a lambda that answers message 10016 with the fixture's eight parameters and logs the
// other messages as MakeCharRequest entries. A test sets the shared client context first, since
// the creation window reads it when made, then sends commands or bar messages and compares the
// log, the window's fields and the stored record. The wait and loading window tests reuse the same
// fixture and ports.
struct MakeCharRequest {
    int msg;
    intptr_t v1;
    std::string name;             // 10015's text
    std::vector<int32_t> params;  // 10017's eight values
};

class MakeCharTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t, intptr_t, intptr_t) -> intptr_t {
            // A query, answered with the address of m_params and returned before the push, so it
            // never shows up in RequestMsgs().
            if (msg == 10016) return reinterpret_cast<intptr_t>(m_params);
            MakeCharRequest request{msg, v1, {}, {}};
            // For 10015 and 10017 v1 is really a pointer. The contents are copied during the call,
            // because the tests compare them after the window has finished with its buffers.
            if (msg == 10015) request.name = reinterpret_cast<const char*>(v1);
            if (msg == 10017) {
                const auto* values = reinterpret_cast<const int32_t*>(v1);
                request.params.assign(values, values + 8);
            }
            m_requests.push_back(request);
            return 0;
        };
        MountDemo(m_renderer);
        m_kept.Keep(g_clientContext.PlayerName().m_playerSex, g_clientContext.LoginValues().m_newCharacter);
    }
    void TearDown() override {
        // The windows go first, while the archives, the renderer and the fixture captured by the
        // lambda still exist.
        g_windowMgr.RemoveAllWindows();
        g_archiveSet.RemoveAll();
        UITest::TearDown();
    }

    // Gives nullptr if number 4 yields no window or one of another type, so callers assert on it
    // before use.
    UIMakeCharWnd* MakeWindow() { return dynamic_cast<UIMakeCharWnd*>(g_windowMgr.MakeWindow(4)); }
    // Types the name and presses OK; the texts of the boxes shown, in order.
    std::vector<std::string> PressOk(UIMakeCharWnd* window, const char* name) {
        // The recorder answers each box with Ok and has to live across SendMsg; the texts are
        // copied out before it goes out of scope.
        const testing_support::BoxRecorder boxes{platform::BoxAnswer::Ok};
        window->m_nameEdit->SetText(name);
        window->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
        std::vector<std::string> texts;
        for (const auto& box : boxes.boxes) texts.push_back(box.text);
        return texts;
    }
    std::vector<int> RequestMsgs() const {
        std::vector<int> msgs;
        for (const auto& r : m_requests) msgs.push_back(r.msg);
        return msgs;
    }

    // The first six values become the record's stats, the seventh is the hair palette and the
    // eighth the head.
    int32_t m_params[8] = {9, 8, 7, 6, 5, 4, 3, 2};
    std::vector<MakeCharRequest> m_requests;
    CSceneRenderer m_renderer{4, nullptr};
};

TEST_F(MakeCharTest, TheNewRecordTakesTheParametersButStartsWithoutHairColour) {
    // Has to be set before MakeWindow(), which copies the slot into the new record.
    g_clientContext.LoginValues().m_selectedSlot = 5;
    auto* window = MakeWindow();
    ASSERT_NE(window, nullptr);
    const CHARACTER_INFO& r = window->m_newChar;
    EXPECT_EQ(r.hp, 100u);
    EXPECT_EQ(r.maxHp, 100u);
    EXPECT_EQ(r.sp, 100);
    EXPECT_EQ(r.maxSp, 100);
    EXPECT_EQ(r.baseLevel, 1);
    EXPECT_EQ(r.skillPoints, 1);
    EXPECT_EQ(r.job, 0);
    EXPECT_EQ(r.head, 2);
    EXPECT_EQ(r.headPalette, 0) << "the parameters' palette 3 is not taken";
    EXPECT_EQ(r.slot, 5);
    EXPECT_EQ(std::vector<int>(r.stats, r.stats + 6), (std::vector<int>{9, 8, 7, 6, 5, 4}));
    // The hair style is one below the head for this sex: head 2 from the parameters gives style 1,
    // and the bar starts there too.
    EXPECT_EQ(window->m_hairStyle, 1);
    EXPECT_EQ(window->m_hairColor, 0);
    EXPECT_EQ(window->m_hairStyleBar->GetPos(), 1);
    EXPECT_EQ(window->m_hairColorBar->GetPos(), 0);
    EXPECT_EQ(window->m_alpha, 128u);
    EXPECT_EQ(window->m_alphaTarget, 255u);
    EXPECT_TRUE(window->m_nameEdit->IsFocusEdit());
}

TEST_F(MakeCharTest, HeadThirteenBecomesFourteenForSexOne) {
    // Index 7 is the head. Sex 0 keeps 13, while sex 1 gets 14.
    m_params[7] = 13;
    for (const auto& [sex, head] : {std::pair{0, 13}, std::pair{1, 14}}) {
        g_clientContext.PlayerName().m_playerSex = sex;
        auto* window = MakeWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->m_newChar.head, head) << "sex " << sex;
        // Each sex needs a newly built window, because the head is settled when the window is
        // made.
        g_windowMgr.RemoveAllWindows();
    }
}

TEST_F(MakeCharTest, OkShowsTheRefusalsInTheirOrderAndStoresTheChoices) {
    g_serviceSettings.serviceType = 1;
    // Stands in for the word filter: only text containing "bad" is refused, so the table controls
    // which names fail that check.
    g_uiText.isTextClean = [](std::string_view text) { return text.find("bad") == std::string_view::npos; };
    // Each row lists the message numbers of the boxes expected, in order. A name of two or three
    // bytes stops at 21. Longer names go through the remaining checks without stopping at the
    // first failure: "bad" text or a control byte gives 20, two-byte characters mixed with ASCII
    // letters give 190, and a space at either end gives 199. The row with all three faults
    // therefore shows three boxes.
    struct Case {
        const char* name;
        std::vector<int> messages;
    };
    // clang-format off
    const Case cases[] = {
        {"abc",                  {21}},
        {"ab",                   {21}},
        {"bad\xB0\xA1name ",     {20, 190, 199}},
        {"bad name",             {20}},
        {"ok\x01name",           {20}},
        {"ok\x7Fname ",          {20, 199}},
        {"\xB0\xA1\xB0\xA1 ok ", {190, 199}},
        {"\xB0\xA1\xB0\xA1okay", {190}},
        {" okay",                {199}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* window = MakeWindow();
        ASSERT_NE(window, nullptr);
        // Drops the previous row's requests, so that index 0 below is this row's 10015.
        m_requests.clear();
        std::vector<std::string> expected;
        for (int message : c.messages) expected.push_back(GetMsgStr(message));
        EXPECT_EQ(PressOk(window, c.name), expected);
        // Even a refused name is passed on with 10015 and the choices with 10017; only 10005, the
        // creation request, is missing.
        EXPECT_EQ(RequestMsgs(), (std::vector<int>{10015, 10017})) << "no creation request";
        EXPECT_EQ(m_requests[0].name, c.name) << "the mode remembers the typed name";
        EXPECT_EQ(std::string(window->m_nameEdit->GetText()), c.name) << "the name stays";
        EXPECT_EQ(g_windowMgr.GetWindow(4), window);
        g_windowMgr.RemoveAllWindows();
    }
}

TEST_F(MakeCharTest, ANameOfTwentyFourBytesIsEmptiedWithoutMore) {
    auto* window = MakeWindow();
    ASSERT_NE(window, nullptr);
    // The literal is exactly 24 bytes, the size of the record's name field, which would leave no
    // room for the closing zero. Unlike the other refusals, this one sends neither 10015 nor
    // 10017.
    EXPECT_EQ(PressOk(window, "abcdefghijklmnopqrstuvwx"), (std::vector<std::string>{GetMsgStr(531)}));
    EXPECT_TRUE(m_requests.empty());
    EXPECT_EQ(window->m_nameEdit->GetTextLength(), 0);
}

TEST_F(MakeCharTest, AReservedNameIsDroppedSilently) {
    auto* window = MakeWindow();
    ASSERT_NE(window, nullptr);
    // No box and no request: the bracketed prefix ends the OK handling before anything is reported
    // or stored.
    EXPECT_TRUE(PressOk(window, "[GM]Kell").empty());
    EXPECT_TRUE(m_requests.empty());
    EXPECT_TRUE(g_windowMgr.m_deleteQueue.empty()) << "the window stays";
}

TEST_F(MakeCharTest, AnAcceptedNameSendsTheRecordAndTheChoices) {
    g_clientContext.LoginValues().m_selectedSlot = 2;
    auto* window = MakeWindow();
    ASSERT_NE(window, nullptr);
    // Two steps right take the colour from 0 to 2. Once moved, the palette is one above the bar
    // position, so 3 is sent.
    window->SendMsg(window->m_hairColorBar, kCtlPageRight, 0, 0, 0, 0);
    window->SendMsg(window->m_hairColorBar, kCtlPageRight, 0, 0, 0, 0);
    // The value is a distance, not a position: 1 + 4 gives style 5, which is head 6.
    window->SendMsg(window->m_hairStyleBar, kCtlScrollH, 4, 0, 0, 0);
    EXPECT_TRUE(PressOk(window, "abc[gm").empty()) << "the prefix only counts near the start";
    // The creation request comes first, then the name and the choices are stored.
    EXPECT_EQ(RequestMsgs(), (std::vector<int>{10005, 10015, 10017}));
    EXPECT_EQ(m_requests[1].name, "abc[gm");
    EXPECT_EQ(m_requests[2].params, (std::vector<int32_t>{9, 8, 7, 6, 5, 4, 3, 6}));
    const CHARACTER_INFO& sent = g_clientContext.LoginValues().m_newCharacter;
    // Compares the whole 24-byte field, so the 18 bytes after the six letters must be zero as
    // well.
    EXPECT_EQ(std::string(sent.name, sizeof sent.name), std::string("abc[gm") + std::string(18, '\0'));
    EXPECT_EQ(sent.slot, 2);
    EXPECT_EQ(sent.head, 6);
    EXPECT_EQ(sent.headPalette, 3);
    const auto& queue = g_windowMgr.m_deleteQueue;
    // Removal is queued rather than immediate, so the pointer is looked up in the queue.
    EXPECT_NE(std::find(queue.begin(), queue.end(), window), queue.end()) << "the window removed itself";
}

TEST_F(MakeCharTest, HairBarsClampAndReportTheDistance) {
    auto* window = MakeWindow();
    ASSERT_NE(window, nullptr);
    UIScrollBar* style = window->m_hairStyleBar;
    UIScrollBar* colour = window->m_hairColorBar;
    // The return value is the distance really moved. From 1, a move of 30 stops at 22, which is 21
    // steps.
    EXPECT_EQ(window->SendMsg(style, kCtlScrollH, 30, 0, 0, 0), 21);
    EXPECT_EQ(window->m_hairStyle, 22);
    EXPECT_EQ(window->SendMsg(style, kCtlPageRight, 0, 0, 0, 0), 0) << "no wrap past 22";
    EXPECT_EQ(style->GetPos(), 22);
    // The record follows the bar at its limit: style 22 is stored as head 23.
    EXPECT_EQ(window->m_newChar.head, 23);
    EXPECT_EQ(window->SendMsg(colour, kCtlPageLeft, 0, 0, 0, 0), 0) << "no wrap below 0";
    // From 0, a move of 100 stops at 7, and the palette becomes 8.
    EXPECT_EQ(window->SendMsg(colour, kCtlScrollH, 100, 0, 0, 0), 7);
    EXPECT_EQ(window->m_newChar.headPalette, 8);
    EXPECT_EQ(colour->GetPos(), 7);

    // Spoils the style bar's range on purpose, to show that ResetScrollRanges() puts the limits
    // back.
    style->SetRange(3, 3, 3);
    window->ResetScrollRanges();
    EXPECT_EQ(style->m_max, 22);
    EXPECT_EQ(colour->m_max, 7);
}

TEST_F(MakeCharTest, TurningWrapsBothWays) {
    auto* window = MakeWindow();
    ASSERT_NE(window, nullptr);
    // Command 185 turns one step down, from 0 round to 7; 186 turns one step up, from 7 round to
    // 0.
    window->SendMsg(nullptr, kMsgCommand, 185, 0, 0, 0);
    EXPECT_EQ(window->m_direction, 7);
    window->SendMsg(nullptr, kMsgCommand, 186, 0, 0, 0);
    EXPECT_EQ(window->m_direction, 0);
}

TEST_F(MakeCharTest, CancelGoesBackToTheList) {
    auto* window = MakeWindow();
    ASSERT_NE(window, nullptr);
    window->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0);
    EXPECT_TRUE(m_requests.empty()) << "Esc has no effect";
    window->SendMsg(nullptr, kMsgCommand, kIdCancel, 0, 0, 0);
    // Leaving is mode message 0 with 10004 as its value, sent only by the Cancel button.
    ASSERT_EQ(RequestMsgs(), (std::vector<int>{0}));
    EXPECT_EQ(m_requests[0].v1, 10004);
}

TEST_F(MakeCharTest, WaitWindowShowsItsTextAndGivesUpOnCancel) {
    auto* window = dynamic_cast<UIWaitWnd*>(g_windowMgr.MakeWindow(6));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->m_textViewer->m_rows.size(), 1u);
    EXPECT_EQ(window->m_textViewer->m_rows[0], GetMsgStr(121));
    // The text is 48 characters long. "one two three four five six seven" takes 33, and adding "
    // eight" would make 39, so the second row starts there.
    window->SetText("one two three four five six seven eight nine ten");
    EXPECT_EQ(window->m_textViewer->m_rows.size(), 2u) << "wrapped at 38 characters, the old text gone";

    UIBitmapButton* cancel = window->m_cancelButton;
    EXPECT_EQ(cancel->m_x, (280 - cancel->m_w) / 2);
    EXPECT_EQ(cancel->m_y, 50);
    // Message 88 moves the button from y 50 to 5 pixels above the bottom of a window 120 high.
    window->SendMsg(nullptr, 88, 0, 0, 0, 0);
    EXPECT_EQ(cancel->m_y, 120 - cancel->m_h - 5);

    window->SendMsg(nullptr, kMsgCommand, kIdCancel, 0, 0, 0);
    EXPECT_EQ(RequestMsgs(), (std::vector<int>{10021}));
}

TEST_F(MakeCharTest, LoadingPicturesComeInTurnThenTheFirstPicture) {
    const std::vector<std::string> listed = {"a.jpg", "b.jpg", "c.jpg"};
    // The port hands out a pointer to this local vector, so the vector has to outlive the picks.
    g_uiShell.loadingPictures = [&listed] { return &listed; };
    g_windowMgr.m_nextLoadingPicture = 0;
    const char* first = "유저인터페이스\\loading00.jpg";
    std::vector<std::string> shown;
    // One round is the three listed pictures plus the built-in one, so the fifth pick is the first
    // listed picture again.
    for (int i = 0; i < 5; ++i) shown.push_back(PickLoadingPicture());
    EXPECT_EQ(shown, (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg", first, "a.jpg"}));

    m_kept.Keep(g_clientContext.GameOptionFlags().m_switches.loading) = 0;  // "/loading" turned it off
    // Ten picks are more than two full rounds of four, enough for the built-in picture to turn up
    // if it were still in turn.
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(std::find(listed.begin(), listed.end(), PickLoadingPicture()), listed.end());
    const std::vector<std::string> none;
    // The loading switch is still off here, yet an empty list falls back to the built-in picture.
    g_uiShell.loadingPictures = [&none] { return &none; };
    EXPECT_EQ(PickLoadingPicture(), first);
}

TEST_F(MakeCharTest, LoadingWindowSetsItsBarAndShowsThePicture) {
    g_windowMgr.m_nextLoadingPicture = 0;
    auto* window = dynamic_cast<UILoadingWnd*>(g_windowMgr.MakeWindow(7));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_pictureName, "유저인터페이스\\loading00.jpg");
    // Message 17 carries the progress as a whole number, which the bar stores as its ratio: 40
    // becomes 40.0.
    window->SendMsg(nullptr, 17, 40, 0, 0, 0);
    EXPECT_EQ(window->m_bar->m_ratio, 40.0f);
}

}  // namespace
