// The login window and the server selection window: their controls by service type, the settings
// they remember, and the requests they hand the login mode.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file.h"
#include "core/service_settings.h"
#include "platform/registry.h"
#include "render/scene_renderer.h"
#include "support/game_folder.h"
#include "support/test_env.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/server_list_box.h"
#include "ui/ui_mode_port.h"
#include "ui/windows/login/login_wnd.h"
#include "ui/windows/login/notice_confirm_wnd.h"
#include "ui/windows/login/select_server_wnd.h"
#include "ui_fixture.h"

namespace reg = platform::registry;

namespace {

// The tests make the login windows through the window manager, send them the messages their
// buttons and keys would send, and check two results: the settings written under this registry key
// and the requests handed to the login mode. The fixture catches the requests in m_requests in the
// order sent. Remembered values are checked by removing the first window and making a second,
// which has to read them back. The settings live in a temporary folder set up before any window
// exists.
constexpr char kLoginTestKey[] = "Software\\LoginTest";

// v1 is kept as sent. Where it points to a text, the text is copied during the call, so the test
// does not depend on the window's buffer afterwards.
struct ModeRequest {
    int msg;
    intptr_t v1;
    std::string text;  // v1 as a text for the messages that carry one
};

class LoginWindowsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        testing_support::UseSettingsIn(m_home.path(), kLoginTestKey);
        g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t, intptr_t, intptr_t) {
            // Only these two messages carry a pointer. For others v1 is a plain number, such as
            // the entry index 2, and reading it as a text would crash.
            const bool text = msg == 10007 || msg == 10008;
            m_requests.push_back({msg, v1, text ? reinterpret_cast<const char*>(v1) : ""});
            return 0;
        };
        MountDemo(m_renderer);
    }
    // The windows go first, while the members their requests are stored in still exist. The
    // archives mounted by SetUp are then removed, so they do not reach the next test.
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        g_archiveSet.RemoveAll();
        reg::Reload();
        UITest::TearDown();
    }

    template <class Window>
    Window* Make(int id) {
        // Gives null when the id makes a window of another class, which is why the callers check
        // the result before using it.
        return dynamic_cast<Window*>(g_windowMgr.MakeWindow(id));
    }
    // Searches direct children only and answers null when none has the id, so it also serves to
    // prove that a button is missing.
    static UIWindow* ChildById(UIWindow* parent, int id) {
        for (UIWindow* child : parent->m_children)
            if (child->m_id == id) return child;
        return nullptr;
    }
    // Sends the command to the window itself, without a click on the control. The state matters
    // for the check box, where 1 is set and 0 cleared.
    static void Press(UIWindow* window, int id, intptr_t state = 0) {
        window->SendMsg(nullptr, kMsgCommand, id, state, 0, 0);
    }

    testing_support::TempDir m_home;
    CSceneRenderer m_renderer{4, nullptr};
    std::vector<ModeRequest> m_requests;
};

TEST_F(LoginWindowsTest, LoginButtonsFollowTheServiceTypeAndTheMovieFile) {
    // The movie lies in the game folder, beside the data folder the name is taken from.
    const testing_support::GameFolder game;
    std::filesystem::create_directory(game / "data");
    struct Case {
        int serviceType;
        bool movie;
        bool request, intro;
    };
    // Each case tells something apart: type 14 without the movie keeps button 226 but has no 244,
    // and type 1 lacks both even with the movie there, so the file alone is not enough for 244.
    const Case cases[] = {{0, true, true, true}, {14, false, true, false}, {1, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serviceType);
        // The service type and the movie file are settled before the window is made, because its
        // buttons are chosen then.
        g_serviceSettings.serviceType = c.serviceType;
        if (c.movie)
            testing_support::WriteFile(game / "openning.bik", "movie");
        else
            std::filesystem::remove(game / "openning.bik");
        auto* window = Make<UILoginWnd>(3);
        ASSERT_NE(window, nullptr);
        EXPECT_NE(ChildById(window, 145), nullptr);
        EXPECT_NE(ChildById(window, 180), nullptr);
        EXPECT_EQ(ChildById(window, 226) != nullptr, c.request);
        EXPECT_EQ(ChildById(window, 244) != nullptr, c.intro);
        EXPECT_EQ(window->m_cancelButton->m_x, 434) << "out of sight until message 88";
        window->SendMsg(nullptr, 88, 0, 0, 0, 0);
        EXPECT_EQ(window->m_cancelButton->m_x, 234);
        // The next case needs a newly built window.
        g_windowMgr.RemoveAllWindows();
    }
}

TEST_F(LoginWindowsTest, ConnectRefusesShortTextsAndSendsTheLogin) {
    auto* window = Make<UILoginWnd>(3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_idEdit->m_maxLength, 50);
    EXPECT_EQ(window->m_passwordEdit->m_maxLength, 24);
    EXPECT_EQ(window->m_passwordEdit->m_passwordChar, '*');
    EXPECT_TRUE(window->m_idEdit->IsFocusEdit()) << "an empty id takes the focus";

    // Answers the message boxes at once and records them, so the refusals below do not wait for a
    // player.
    const testing_support::BoxRecorder boxes{platform::BoxAnswer::Ok};
    // One field of each pair has three characters, so each field is refused in turn while the
    // other holds four.
    for (const auto& [id, password] : {std::pair{"demo", "abc"}, std::pair{"abc", "demo"}}) {
        window->m_idEdit->SetText(id);
        window->m_passwordEdit->SetText(password);
        window->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);  // Enter is Connect
    }
    EXPECT_EQ(boxes.boxes.size(), 2u);
    EXPECT_TRUE(m_requests.empty());
    EXPECT_EQ(g_windowMgr.GetWindow(3), window) << "a refusal keeps the window";

    window->m_idEdit->SetText("demo");
    window->m_passwordEdit->SetText("secret");
    Press(window, 145);
    // The password goes first, then the id, and 10000 last, so the mode has both texts when that
    // request arrives.
    ASSERT_EQ(m_requests.size(), 3u);
    EXPECT_EQ(m_requests[0].msg, 10007);
    EXPECT_EQ(m_requests[0].text, "secret");
    EXPECT_EQ(m_requests[1].msg, 10008);
    EXPECT_EQ(m_requests[1].text, "demo");
    EXPECT_EQ(m_requests[2].msg, 10000);

    m_requests.clear();
    window->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0);
    EXPECT_TRUE(m_requests.empty()) << "Esc does nothing";
    // The Cancel button sends a request where Esc does not.
    Press(window, kIdCancel);
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0].msg, 10018);
}

TEST_F(LoginWindowsTest, TheSavedIdComesBackWithTheFocusInThePassword) {
    auto* first = Make<UILoginWnd>(3);
    ASSERT_NE(first, nullptr);
    first->m_idEdit->SetText("player");
    // Setting the box stores the id at once, without a login.
    Press(first, 172, 1);  // the check box, set
    EXPECT_EQ(reg::QueryDword(reg::Root::LocalMachine, kLoginTestKey, "CHECKSAVE"), 1u);
    EXPECT_EQ(reg::QueryDword(reg::Root::LocalMachine, kLoginTestKey, "BITWISE"), 1u);
    const auto stored = reg::Query(reg::Root::LocalMachine, kLoginTestKey, "ID");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->type, reg::kString);
    // The whole field is stored: 50 characters and a terminator, however short the id is.
    ASSERT_EQ(stored->data.size(), 51u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stored->data.data())), "player");
    // Removed so that the second window has to take the id from the registry.
    g_windowMgr.RemoveAllWindows();

    auto* second = Make<UILoginWnd>(3);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->m_idEdit->GetText(), "player");
    EXPECT_EQ(second->m_passwordEdit->GetTextLength(), 0);
    // The id is already filled in, so the focus goes to the password and not to the id as with an
    // empty one.
    EXPECT_TRUE(second->m_passwordEdit->IsFocusEdit());

    Press(second, 172, 0);  // cleared: the id is wiped at once
    const auto wiped = reg::Query(reg::Root::LocalMachine, kLoginTestKey, "ID");
    ASSERT_TRUE(wiped);
    // The value is not deleted but overwritten with 51 zero bytes, so the old id does not remain
    // after the first terminator.
    EXPECT_EQ(wiped->data, std::vector<uint8_t>(51, 0));
}

TEST_F(LoginWindowsTest, AnIdStoredWithoutTerminatorIsCutAtFiftyBytes) {
    // 60 bytes without a zero: reading on to a terminator would run past the data, so the window
    // must stop at the field's 50 characters.
    reg::Set(reg::Root::LocalMachine, kLoginTestKey, "ID",
             reg::Value{reg::kString, std::vector<uint8_t>(60, 'x')});
    reg::SetDword(reg::Root::LocalMachine, kLoginTestKey, "CHECKSAVE", 1);
    auto* window = Make<UILoginWnd>(3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(std::string(window->m_idEdit->GetText()), std::string(50, 'x'));
}

TEST_F(LoginWindowsTest, ServerListRemembersTheChoicePerValue) {
    g_serviceSettings.serviceType = 1;
    auto* window = Make<UISelectServerWnd>(2);
    ASSERT_NE(window, nullptr);
    // Message 80 tells the window which request to send on OK and under which registry value to
    // remember the choice. It comes before the entries and before message 40, which selects the
    // starting row.
    window->SendMsg(nullptr, 80, 10019, reinterpret_cast<intptr_t>("NUMACCOUNT"), 0, 0);
    for (const char* name : {"harbour", "hilltop", "seashore"}) window->AddEntry(name, "");
    window->SendMsg(nullptr, 40, 0, 0, 0, 0);
    // The service type 1 serves as the row here, so the 0 sent with message 40 is not the row to
    // select.
    EXPECT_EQ(window->m_list->m_selected, 1) << "no saved value: the service type";
    EXPECT_LT(window->m_exitButton->m_x, 0) << "Exit is out of sight until message 89";
    window->SendMsg(nullptr, 89, 0, 0, 0, 0);
    EXPECT_EQ(window->m_exitButton->m_x, 234);

    window->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0);
    EXPECT_TRUE(m_requests.empty()) << "Esc does nothing";
    // Down moves from row 1 to row 2, and Enter both sends that index and stores it.
    window->SendMsg(nullptr, kCtlDownArrowDown, 0, 0, 0, 0);
    window->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);  // Enter is OK
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0].msg, 10019);
    EXPECT_EQ(m_requests[0].v1, 2);
    EXPECT_EQ(reg::QueryDword(reg::Root::LocalMachine, kLoginTestKey, "NUMACCOUNT"), 2u);
    g_windowMgr.RemoveAllWindows();

    // The next list under the same value selects the saved entry; a double click is OK.
    m_requests.clear();
    window = Make<UISelectServerWnd>(2);
    // Another request number with the same value name: the remembered row belongs to the name, so
    // row 2 comes back.
    window->SendMsg(nullptr, 80, 10003, reinterpret_cast<intptr_t>("NUMACCOUNT"), 0, 0);
    for (const char* name : {"harbour", "hilltop", "seashore"}) window->AddEntry(name, "");
    window->SendMsg(nullptr, 40, 0, 0, 0, 0);
    EXPECT_EQ(window->m_list->m_selected, 2);
    // The point 0, 0 lies on row 0, yet the request carries 2: the double click confirms the
    // selected row and not the one under the mouse.
    window->m_list->OnLBtnDblClk(0, 0);
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0].msg, 10003);
    EXPECT_EQ(m_requests[0].v1, 2);
}

TEST_F(LoginWindowsTest, ServerListWithoutEntriesIgnoresOkAndCancelGoesBack) {
    auto* window = Make<UISelectServerWnd>(2);
    ASSERT_NE(window, nullptr);
    window->SendMsg(nullptr, 80, 10028, reinterpret_cast<intptr_t>("NUMZONE"), 0, 0);
    // With no entries there is no index to send, so OK must do nothing, while Cancel still works
    // and sends 10006.
    Press(window, kIdOk);
    EXPECT_TRUE(m_requests.empty());
    Press(window, kIdCancel);
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0].msg, 10006);
}

// The notice confirmation carries its buttons; Enter and OK give the reply it was told, Cancel quits.
TEST_F(LoginWindowsTest, TheNoticeConfirmationAnswersWithItsReplyOrQuits) {
    auto* window = Make<UINoticeConfirmWnd>(20);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(ChildById(window, kIdOk), nullptr);
    ASSERT_NE(ChildById(window, kIdCancel), nullptr);
    EXPECT_EQ(ChildById(window, kIdOk)->m_x, 189);
    // Message 80 sets the reply, which Enter and OK then send alike. Cancel ignores it and sends
    // 2. The same window is used for all three, so an answer does not remove it.
    window->SendMsg(nullptr, 80, 10018, 0, 0, 0);
    window->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    Press(window, kIdOk);
    Press(window, kIdCancel);
    ASSERT_EQ(m_requests.size(), 3u);
    EXPECT_EQ(m_requests[0].msg, 10018);
    EXPECT_EQ(m_requests[1].msg, 10018);
    EXPECT_EQ(m_requests[2].msg, 2);
}

}  // namespace
