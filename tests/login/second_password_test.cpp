// The second-password keypad: its deal for a seed, its buttons by status, its entry steps and the
// requests it sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/login_values.h"
#include "login_fixture.h"
#include "net/connection.h"
#include "ui/controls/button.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/second_password_wnd.h"
#include "ui/windows/login/second_pwd_random.h"

using login_test::Peer;
using login_test::SplitPackets;
using login_test::Text;
using login_test::U16;
using login_test::U32;

namespace {

// Id of the key for digit 0. Digit d has id 252 + d, so the ten keys take 252 to 261 wherever they
// are dealt.
constexpr int kDigitId = 252;

class SecondPasswordTest : public login_test::LoginTest {
protected:
    // The windows' requests go to the login mode, as the program binds them.
    void SetUp() override {
        // The base set-up runs first so that this hook is the last one written; Keep saves the old
        // value before the assignment replaces it.
        LoginTest::SetUp();
        m_kept.Keep(g_uiMode.sendModeMsg) = [this](int msg, intptr_t v1, intptr_t v2, intptr_t v3,
                                                   intptr_t v4) {
            return m_mode.SendMsg(msg, v1, v2, v3, v4);
        };
    }
    // Makes window 199 or 200 in the given status. The window reads these login values while it is
    // being made, so they have to be set before MakeWindow.
    UISecondPasswordInputWnd* Open(int id, int status, int settingUp = 0, uint32_t seed = 0x5EED) {
        g_clientContext.LoginValues().m_secondPasswordState = status;
        g_clientContext.LoginValues().m_secondPasswordEdit = settingUp;
        g_clientContext.LoginValues().m_secondPasswordSeed = seed;
        // Requests carry this value right after their two-byte opcode, low byte first: d4 c3 b2
        // a1. Four different bytes make a wrong byte order show.
        g_clientContext.LoginValues().m_secondPasswordValue = 0xA1B2C3D4;
        return dynamic_cast<UISecondPasswordInputWnd*>(g_windowMgr.MakeWindow(id));
    }
    // Sends the command by id without looking at the button, so a button that is out of view can
    // be pressed too.
    static void Press(UIWindow* window, int id) { window->SendMsg(nullptr, kMsgCommand, id, 0, 0, 0); }
    // Types the code whose characters are keypad places: the key dealt to each place is pressed.
    static void TypePlaces(UISecondPasswordInputWnd* window, const std::string& places) {
        // Each character must be '0' to '9'. The default seed deals 5 4 6 8 7 3 9 0 2 1, so "90"
        // presses the keys of digits 1 and 5, ids 253 and 257.
        for (char place : places) Press(window, kDigitId + window->m_dealtOrder[place - '0']);
    }
    // The whole packets the peer has once it holds this many bytes.
    std::vector<std::string> Sent(const Peer& peer, size_t bytes) {
        // A time-out marks the test failed but the split still runs, so callers check the packet
        // count before they index the result.
        EXPECT_TRUE(
            testing_support::PollUntil(*GetConnection(), [&] { return peer.ReceivedSize() >= bytes; }));
        return SplitPackets(peer.Received());
    }
};

TEST(SecondPwdRandom, StepsAndDealsAreFixedForASeed) {
    CSecondPwdRandom random(0x5EED);
    // One generator steps three times, so each number also depends on the state the step before it
    // left.
    for (uint32_t expected : {0xFEE12422u, 0x1B6487B3u, 0x76F6E870u}) EXPECT_EQ(random.Next(), expected);

    // The codes sent are keypad places, so a seed must deal the same keypad on every build.
    struct Case {
        // The seeds include both ends of the 32-bit range. order[k] is the digit at place k, and
        // each row holds every digit once.
        uint32_t seed;
        uint8_t order[kSecondPwdKeyCount];
    } const cases[] = {
        {0, {8, 2, 6, 9, 0, 5, 1, 3, 4, 7}},
        {1, {7, 2, 0, 8, 9, 1, 4, 3, 6, 5}},
        {0x5EED, {5, 4, 6, 8, 7, 3, 9, 0, 2, 1}},
        {0xFFFFFFFF, {5, 8, 4, 2, 6, 1, 7, 3, 9, 0}},
    };
    for (const Case& c : cases) {
        uint8_t order[kSecondPwdKeyCount];
        DealSecondPwdOrder(c.seed, order);
        // Vectors compare the ten values; bare arrays would decay to pointers and compare
        // addresses.
        EXPECT_EQ(std::vector<uint8_t>(order, order + 10), std::vector<uint8_t>(c.order, c.order + 10))
            << c.seed;
    }
}

TEST_F(SecondPasswordTest, TheKeypadShowsTheSeedsDealAndTheStatusButtons) {
    UISecondPasswordInputWnd* window = Open(199, 0);
    ASSERT_NE(window, nullptr);
    // Three columns and the rows are 60 apart, starting at 219, 78: place 4 is column 1, row 1, so
    // 279, 138. The tenth key stands alone at the left of the fourth row.
    const int slots[10][2] = {{219, 78},  {279, 78},  {339, 78},  {219, 138}, {279, 138},
                              {339, 138}, {219, 198}, {279, 198}, {339, 198}, {219, 258}};
    const uint8_t dealt[10] = {5, 4, 6, 8, 7, 3, 9, 0, 2, 1};
    for (int k = 0; k < 10; ++k) {
        UIBitmapButton* key = window->m_digitButtons[k];
        // The id goes with the digit and the coordinates with the place, so a deal changes which
        // id lies in which slot.
        EXPECT_EQ(key->m_id, kDigitId + dealt[k]);
        EXPECT_EQ(key->m_x, slots[k][0]);
        EXPECT_EQ(key->m_y, slots[k][1]);
        // FindDigitPosition is the inverse of the deal: dealt[7] is 0, so digit 0 is found at
        // place 7.
        EXPECT_EQ(window->FindDigitPosition(dealt[k]), k);
    }
    // 10 is one past the last digit and gives the not-found result.
    EXPECT_EQ(window->FindDigitPosition(10), -1);
    EXPECT_EQ(window->m_resetButton->m_id, 262);
    EXPECT_EQ(window->m_currentRowY, 91);
    EXPECT_EQ(window->m_row3Y, 168);

    struct Case {
        int status;
        bool okShown, nextShown, changeDisabled;
    } const cases[] = {
        {0, false, true, false}, {2, true, false, false}, {4, false, true, true}, {5, false, true, true}};
    for (const Case& c : cases) {
        // The old window has to go first, so that Open builds one from the new status. Pointers to
        // the earlier window are dead from here on.
        g_windowMgr.RemoveAllWindows();
        UISecondPasswordInputWnd* w = Open(200, c.status);
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(c.status);
        EXPECT_EQ(w->m_okButton->m_show != 0, c.okShown);
        EXPECT_EQ(w->m_nextButton->m_show != 0, c.nextShown);
        EXPECT_EQ(w->m_changeButton->m_isDisabled != 0, c.changeDisabled);
        EXPECT_EQ(w->m_hiddenButton->m_show, 0);
    }
}

TEST_F(SecondPasswordTest, KeysMoveAfterEachDigitButTheCodeKeepsTheFirstDealsPlace) {
    UISecondPasswordInputWnd* window = Open(199, 2);
    // Place 3 holds digit 8 under the default seed. The keys lie elsewhere after the first press,
    // yet the second press of 8 must add '3' again, because the code follows m_dealtOrder and not
    // the key's present slot.
    const int digit = window->m_dealtOrder[3];
    for (int i = 0; i < 2; ++i) Press(window, kDigitId + digit);
    EXPECT_STREQ(window->m_firstCode, "33");
    EXPECT_EQ(window->m_starOffset, 10);
}

TEST_F(SecondPasswordTest, AFifthDigitIsRefusedAndOkSendsTheFour) {
    // Ten bytes are the opcode (2), the login value (4) and four digits.
    Peer peer({Peer::Expect(10)});
    Connect(peer);
    UISecondPasswordInputWnd* window = Open(199, 2);
    TypePlaces(window, "90215");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m1887"});
    // The fifth press brings up the box and leaves the four digits already typed as they were.
    EXPECT_STREQ(window->m_firstCode, "9021");
    Press(window, kIdOk);
    const auto sent = Sent(peer, 10);
    ASSERT_EQ(sent.size(), 1u);
    // The literal is split because a hex escape takes in every hex digit after it: "\xa19021" in
    // one piece would be read as a single oversized character.
    EXPECT_EQ(sent[0], std::string("\xb8\x08\xd4\xc3\xb2\xa1"
                                   "9021",
                                   10));
    // Once the code is sent, the ten digit keys and the cancel button are locked.
    for (UIBitmapButton* key : window->m_digitButtons) EXPECT_EQ(key->m_isDisabled, 1);
    EXPECT_EQ(window->m_cancelButton->m_isDisabled, 1);
    EXPECT_EQ(window->m_cancelButton->m_show, 1) << "locked keys stay in view";
}

TEST_F(SecondPasswordTest, ShortCodesRestartTheirStep) {
    UISecondPasswordInputWnd* window = Open(199, 2);
    TypePlaces(window, "12");
    // Two digits are too few: OK shows the box, empties the code and stays in step 0, and nothing
    // is kept of the "12".
    Press(window, kIdOk);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m1887"});
    EXPECT_STREQ(window->m_firstCode, "");
    EXPECT_EQ(window->m_entryState, 0);
    TypePlaces(window, "1234");
    EXPECT_STREQ(window->m_firstCode, "1234") << "the step takes four digits again";
}

TEST_F(SecondPasswordTest, AChangeSendsTheOldAndTheRepeatedNewCode) {
    Peer peer({Peer::Expect(14)});
    Connect(peer);
    UISecondPasswordInputWnd* window = Open(199, 3);
    // 251 is the change button, which turns status 3's window to the change steps and disables
    // itself.
    Press(window, 251);
    EXPECT_EQ(window->m_changeButton->m_isDisabled, 1);
    TypePlaces(window, "1111");
    // 177 moves on to the next step. The three steps fill m_firstCode (old), m_secondCode (new)
    // and m_thirdCode (new, repeated).
    Press(window, 177);
    TypePlaces(window, "2345");
    Press(window, 177);
    EXPECT_EQ(window->m_currentRowY, window->m_row3Y);
    EXPECT_EQ(window->m_okButton->m_show, 1);
    // One digit differs from the 2345 of the step before, so OK refuses it and goes back to step
    // 2, where the new code is typed from the start.
    TypePlaces(window, "2346");
    Press(window, kIdOk);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m1016"});
    EXPECT_EQ(window->m_entryState, 2);
    EXPECT_STREQ(window->m_firstCode, "1111") << "a mismatch keeps the old code";
    EXPECT_STREQ(window->m_secondCode, "");
    TypePlaces(window, "2345");
    Press(window, 177);
    TypePlaces(window, "2345");
    Press(window, kIdOk);
    const auto sent = Sent(peer, 14);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(U16(sent[0], 0), 0x8be);
    EXPECT_EQ(U32(sent[0], 2), 0xA1B2C3D4u);
    // The old code, then the new one once. The repeat is compared in the window and not sent,
    // which makes 2 + 4 + 8 = 14 bytes.
    EXPECT_EQ(sent[0].substr(6), "11112345");
}

TEST_F(SecondPasswordTest, TheEditWindowChecksAndSetsWithItsOwnRequests) {
    Peer peer({Peer::Expect(20)});
    Connect(peer);
    UISecondPasswordInputWnd* check = Open(200, 2);
    TypePlaces(check, "4321");
    // In window 200 this id sends the check request, 0x8bc.
    Press(check, 263);
    g_windowMgr.RemoveAllWindows();
    // A first code: the window opens on the new code, and a reset there stays on it.
    UISecondPasswordInputWnd* create = Open(200, 5, 1);
    EXPECT_EQ(create->m_entryState, 2);
    TypePlaces(create, "5555");
    // OK here only moves from the new code to its repeat; the request goes out with the OK after
    // the repeat.
    Press(create, kIdOk);
    TypePlaces(create, "55");
    // Reset in the middle of the repeat drops the full new code as well as the "55", so both have
    // to be typed again.
    Press(create, 262);
    EXPECT_EQ(create->m_entryState, 2);
    EXPECT_STREQ(create->m_secondCode, "");
    EXPECT_STREQ(create->m_thirdCode, "");
    TypePlaces(create, "5555");
    Press(create, kIdOk);
    TypePlaces(create, "5555");
    Press(create, kIdOk);
    // Both windows' requests are collected together, ten bytes each; the first came from a window
    // that is already removed.
    const auto sent = Sent(peer, 20);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(U16(sent[0], 0), 0x8bc);
    EXPECT_EQ(Text(sent[0], 6, 4), "4321");
    EXPECT_EQ(U16(sent[1], 0), 0x8ba);
    EXPECT_EQ(Text(sent[1], 6, 4), "5555");
}

TEST_F(SecondPasswordTest, TheHiddenButtonNeedsAWholeCode) {
    Peer peer({Peer::Expect(10)});
    Connect(peer);
    UISecondPasswordInputWnd* window = Open(199, 2);
    TypePlaces(window, "7");
    // One digit is refused as with OK, and the code is emptied. The packet count below shows that
    // this press sent nothing.
    Press(window, 377);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m1887"});
    EXPECT_STREQ(window->m_firstCode, "");
    TypePlaces(window, "7070");
    Press(window, 377);
    const auto sent = Sent(peer, 10);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::string("\xc3\x08\xd4\xc3\xb2\xa1"
                                   "7070",
                                   10));
}

TEST_F(SecondPasswordTest, CancelQuitsOnlyWhenThePlayerSaysYes) {
    std::vector<int> modeMsgs;
    testing_support::KeptValues kept;  // goes before modeMsgs, which the hook writes to
    // Replaces the fixture's hook, so the cancel message is recorded and does not reach the login
    // mode.
    kept.Keep(g_uiMode.sendModeMsg) = [&](int msg, intptr_t, intptr_t, intptr_t, intptr_t) {
        modeMsgs.push_back(msg);
        return 0;
    };
    for (const auto& [answer, quits] :
         {std::pair{platform::BoxAnswer::No, false}, {platform::BoxAnswer::Yes, true}}) {
        // Made anew in each round, so its answer holds for that round's question only.
        const testing_support::BoxRecorder boxes(answer);
        modeMsgs.clear();
        Press(Open(199, 2), kIdCancel);
        EXPECT_EQ(modeMsgs, quits ? std::vector<int>{2} : std::vector<int>{});
        EXPECT_EQ(g_windowMgr.GetWindow(199) == nullptr, quits);
        // After a No the window is still open and would be in the way of the next round's.
        g_windowMgr.RemoveAllWindows();
    }
}

}  // namespace
