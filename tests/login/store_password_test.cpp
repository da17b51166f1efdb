// Window 115: a code of 4 to 8 digits typed in order, checked at OK, changed through the new code
// twice, and handed to the mode as numbers.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "login_fixture.h"
#include "ui/controls/button.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/store_password_input_wnd.h"

namespace {

using ModeMsg = std::tuple<int, intptr_t, intptr_t>;

// Records the mode messages the window sends through g_uiMode, so a test can compare the codes
// handed over without a real mode receiving them.
class StorePasswordTest : public login_test::LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // Keep hands back the slot it was given, so the assignment replaces the hook in g_uiMode
        // itself. The last two arguments are dropped, which means a test cannot notice a change in
        // them.
        m_kept.Keep(g_uiMode.sendModeMsg) = [this](int msg, intptr_t v1, intptr_t v2, intptr_t, intptr_t) {
            m_modeMsgs.emplace_back(msg, v1, v2);
            return intptr_t{0};
        };
    }

    // Digits press their keys; O is OK, C change and X cancel, each sent while the window is open.
    static void Play(const std::string& script) {
        for (char c : script) {
            // Looked up again for every key, because OK or cancel may have closed the window. The
            // rest of the script is then ignored instead of being sent to a dead window.
            UIWindow* window = g_windowMgr.GetWindow(115);
            if (!window) return;
            // Digit keys have consecutive ids from 252, so '7' presses 259. Any character other
            // than O, C and X goes through this sum too, so scripts must hold nothing else.
            const int id = c == 'O' ? kIdOk : c == 'C' ? 251 : c == 'X' ? kIdCancel : 252 + (c - '0');
            window->SendMsg(nullptr, kMsgCommand, id, 0, 0, 0);
        }
    }

    std::vector<ModeMsg> m_modeMsgs;
};

TEST_F(StorePasswordTest, TheFactoryMakesTheKeypadInDigitOrder) {
    auto* window = dynamic_cast<UIStorePasswordInputWnd*>(g_windowMgr.MakeWindow(115));
    ASSERT_NE(window, nullptr);
    std::vector<int> ids;
    for (UIWindow* child : window->m_children) ids.push_back(child->m_id);
    // The digits 0 to 9 come first as 252 to 261, and Play depends on that numbering; change (251)
    // sits between the last two buttons.
    EXPECT_EQ(ids, (std::vector<int>{252, 253, 254, 255, 256, 257, 258, 259, 260, 261, 143, 251, 144}));
    EXPECT_EQ(window->m_okId, kIdOk);
    EXPECT_EQ(window->m_cancelId, kIdCancel);
}

TEST_F(StorePasswordTest, EntriesByLengthChangeAndMismatch) {
    struct Case {
        const char* script;
        std::vector<std::string> boxes;
        // A plain entry sends the code and 0, a change sends the old code and the new one. Codes
        // travel as numbers, so leading zeros vanish: "0042" arrives as 42.
        std::vector<ModeMsg> sent;
        bool open;
    };
    // clang-format off
    const Case cases[] = {
        {"1234O",                       {},        {{189, 1234, 0}},         false},
        {"123O4O",                      {"m1011"}, {{189, 1234, 0}},         false},
        {"O",                           {"m1011"}, {},                       true},
        // Presses past the eighth are dropped.
        {"123456789O",                  {},        {{189, 12345678, 0}},     false},
        {"0042O",                       {},        {{189, 42, 0}},           false},
        {"C1111O22222O22222O",          {},        {{189, 1111, 22222}},     false},
        {"C1111O222O",                  {"m1011"}, {},                       true},
        {"C1111O2222O2223O3333O3333O",  {"m1016"}, {{189, 1111, 3333}},      false},
        {"12X",                         {},        {},                       false},
        // Change starts over from the current code.
        {"99C5555O6666O6666O",          {},        {{189, 5555, 6666}},      false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        m_modeMsgs.clear();
        m_boxes.boxes.clear();
        ASSERT_NE(g_windowMgr.MakeWindow(115), nullptr);
        Play(c.script);
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(m_modeMsgs, c.sent);
        EXPECT_EQ(g_windowMgr.GetWindow(115) != nullptr, c.open);
        // Two cases end with the window still open, so it is removed here before the next case
        // makes its own.
        g_windowMgr.DeleteWindow(115);
    }
}

TEST_F(StorePasswordTest, AMismatchAsksForTheNewCodeAgain) {
    auto* window = dynamic_cast<UIStorePasswordInputWnd*>(g_windowMgr.MakeWindow(115));
    ASSERT_NE(window, nullptr);
    // 1111 is taken as the current code, 2222 as the new one, and 2223 fails to repeat it. The
    // current code survives the mismatch, while both new entries are emptied and typing returns to
    // the second row.
    Play("C1111O2222O2223O");
    EXPECT_EQ(window->m_entryState, UIStorePasswordInputWnd::kEnterNew);
    EXPECT_EQ(window->m_currentRowY, window->m_row2Y);
    EXPECT_STREQ(window->m_firstCode, "1111");
    EXPECT_STREQ(window->m_secondCode, "");
    EXPECT_STREQ(window->m_thirdCode, "");
    EXPECT_EQ(window->m_digitCount, 0);
}

}  // namespace
