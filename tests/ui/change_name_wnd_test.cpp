// The character rename window: the checks a typed name goes through in their order, the question,
// the rename request with the rename state, and OK before the character's record doing nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "context/character_info.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_text_port.h"
#include "ui/window_messages.h"
#include "ui/windows/community/change_name_wnd.h"
#include "ui/windows/login/message_box.h"
#include "ui_fixture.h"

namespace {

// Drives the rename window with the ports around it replaced by recorders. A test opens the
// window, hands it m_record, sets the edit's text and sends Enter or OK; the window's boxes then
// run through the stubbed modal frame, which logs and answers them, and a confirmed rename reaches
// the stubbed mode message. Tests judge the outcome by m_boxes, m_renames, the login values and
// whether the window still exists. m_answer must be set before the name is submitted, because the
// box is answered while that SendMsg call is still running.
class ChangeNameTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        CLoginValues& login = g_clientContext.LoginValues();
        m_kept.Keep(login.m_renameCharId);
        // The name buffer is zeroed by hand here and in TearDown, while only the id goes through
        // m_kept.
        std::memset(login.m_renameNewName, 0, sizeof login.m_renameNewName);
        // The stub makes the filter's verdict depend on one word alone: text is refused exactly
        // when it contains "rotten", wherever that stands.
        g_uiText.isTextClean = [](std::string_view text) { return text.find("rotten") == text.npos; };
        // Each box's first line is kept and the box answered with m_answer (refusals take any answer).
        g_uiMode.runModeFrame = [this] {
            auto* box = dynamic_cast<UIMessageBox*>(g_windowMgr.m_modalWnd);
            if (box) {
                // The row is copied into m_boxes before the answer goes out, since answering may
                // close the box. A box without rows is logged as an empty string, so the count
                // still matches the boxes shown.
                m_boxes.push_back(box->m_textViewer->m_rows.empty() ? "" : box->m_textViewer->m_rows[0]);
                box->SendMsg(nullptr, kMsgCommand, m_answer, 0, 0, 0);
            }
            g_windowMgr.ProcessWindows();
            return true;
        };
        g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t v2, intptr_t, intptr_t) -> intptr_t {
            // Other mode messages are ignored. v2 is read as a C string up to its first zero byte
            // and copied at once, so the check does not depend on how long the sender's buffer
            // lives.
            if (msg == mode_msgs::kLoginRename)
                m_renames.emplace_back(uint32_t(v1), reinterpret_cast<const char*>(v2));
            return 0;
        };
        m_record.charId = 150077;
        std::strcpy(m_record.name, "Oldname");
    }
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        std::memset(g_clientContext.LoginValues().m_renameNewName, 0, 24);
        UITest::TearDown();
    }
    // Removes an earlier window first, so a loop over cases gets a fresh one each time. With
    // giveRecord false the window exists but has not been told which character it renames.
    UIChangeNameWnd* Open(bool giveRecord = true) {
        g_windowMgr.DeleteWindow(window_ids::kChangeNameWnd);
        g_windowMgr.ProcessWindows();
        auto* window = dynamic_cast<UIChangeNameWnd*>(g_windowMgr.MakeWindow(window_ids::kChangeNameWnd));
        if (window && giveRecord)
            window->SendMsg(nullptr, kMsgApplyLayout, reinterpret_cast<intptr_t>(&m_record), 0, 0, 0);
        return window;
    }
    // Whether a box's first line is the rename question's.
    static bool IsQuestion(const std::string& line) {
        // The question quotes the name, so only the text before the first quote mark is compared.
        // Without a quote mark find gives npos and the whole text becomes the lead.
        const std::string question = GetMsgStr(1213);
        const std::string lead = question.substr(0, question.find('\''));
        return line.starts_with(lead);
    }
    // After the frame that destroys the windows removed meanwhile.
    static bool IsOpen() {
        g_windowMgr.ProcessInput();
        return g_windowMgr.GetWindow(window_ids::kChangeNameWnd) != nullptr;
    }

    CHARACTER_INFO m_record{};
    std::vector<std::string> m_boxes;
    std::vector<std::pair<uint32_t, std::string>> m_renames;  // the requests: character id and name
    // The default answer is the "yes": the request test relies on it, and the test of silent
    // refusals switches to kIdAnswerB.
    int m_answer = kIdAnswerA;
};

TEST_F(ChangeNameTest, TheWindowStartsWithTheCharactersNameEvenAFullField) {
    UIChangeNameWnd* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_w, 184);
    EXPECT_EQ(window->m_nameEdit->m_x, 60);
    EXPECT_EQ(window->m_nameEdit->m_y, 44);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), window->m_nameEdit);
    EXPECT_STREQ(window->m_nameEdit->GetText(), "Oldname");
    std::memcpy(m_record.name, "ABCDEFGHIJKLMNOPQRSTUVWX", 24);  // no terminator in the field
    // A second record on the same window replaces the text. The name fills all 24 bytes, so the
    // window has to stop at the field's length rather than look for a terminator.
    window->SendMsg(nullptr, kMsgApplyLayout, reinterpret_cast<intptr_t>(&m_record), 0, 0, 0);
    EXPECT_STREQ(window->m_nameEdit->GetText(), "ABCDEFGHIJKLMNOPQRSTUVWX");
}

TEST_F(ChangeNameTest, RefusedNamesShowTheirMessagesInOrderAndKeepTheWindow) {
    // Starts from 0 so that the check after the loop shows that no refused name reached the rename
    // state.
    g_clientContext.LoginValues().m_renameCharId = 0;
    struct Case {
        const char* name;
        std::vector<int> msgs;
        const char* leftInField;
    };
    // The order shows in " rotten": message 20 comes first and 199 still follows, so the word
    // check does not end the checks, though "rotten" alone is refused too. Three bytes give 21,
    // and the 24-byte name gives 531 and is the one case that empties the field.
    const Case cases[] = {
        {"abc", {21}, "abc"},
        {"abcd ", {199}, "abcd "},
        {" rotten", {20, 199}, " rotten"},
        {"rotten", {20}, "rotten"},
        {"abcdefghijklmnopqrstuvwx", {531}, ""},  // 24 bytes
    };
    for (const Case& c : cases) {
        m_boxes.clear();
        UIChangeNameWnd* window = Open();
        ASSERT_NE(window, nullptr);
        window->m_nameEdit->SetText(c.name);
        window->SendMsg(window->m_nameEdit, kMsgEnter, 0, 0, 0, 0);
        std::vector<std::string> want;
        for (int msg : c.msgs) want.push_back(GetMsgStr(msg));
        ASSERT_EQ(m_boxes.size(), want.size()) << c.name;
        // The comparison runs from the full message to the box's row, because a long message can
        // wrap and leave just its beginning in the first row.
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_TRUE(want[i].starts_with(m_boxes[i])) << c.name << ": " << m_boxes[i];
        EXPECT_STREQ(window->m_nameEdit->GetText(), c.leftInField) << c.name;
        EXPECT_TRUE(IsOpen()) << c.name;
    }
    EXPECT_TRUE(m_renames.empty());
    EXPECT_EQ(g_clientContext.LoginValues().m_renameCharId, 0u);
}

TEST_F(ChangeNameTest, TheOperatorMarkAndTheStudioNameAreRefusedSilently) {
    struct Case {
        const char* name;
        bool asked;
    };
    // The mark is refused in any mix of case at offsets 0, 1 and 2 but accepted at offset 3, as
    // "xyz[GMkeep" shows. "MySoLVaNe" has its match in mixed case from offset 2, and "Brightwater"
    // is the plain name that must reach the question.
    const Case cases[] = {
        {"[GMkeeper", false}, {"x[Gmkeep", false},  {"xy[gMkeep", false},
        {"xyz[GMkeep", true}, {"MySoLVaNe", false}, {"Brightwater", true},
    };
    m_answer = kIdAnswerB;  // every question answered "no"
    for (const Case& c : cases) {
        m_boxes.clear();
        UIChangeNameWnd* window = Open();
        ASSERT_NE(window, nullptr);
        window->m_nameEdit->SetText(c.name);
        window->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
        // A count of zero is what makes the refusal silent: neither a message nor the question was
        // shown.
        ASSERT_EQ(m_boxes.size(), c.asked ? 1u : 0u) << c.name;
        if (c.asked) {
            EXPECT_TRUE(IsQuestion(m_boxes[0])) << c.name;
        }
        EXPECT_TRUE(IsOpen()) << c.name;
        EXPECT_STREQ(window->m_nameEdit->GetText(), c.name) << "a \"no\" keeps the text";
    }
    EXPECT_TRUE(m_renames.empty());
}

TEST_F(ChangeNameTest, AYesSendsTheZeroPaddedNameAndFillsTheRenameState) {
    UIChangeNameWnd* window = Open();
    ASSERT_NE(window, nullptr);
    // The longest name that passes: one more byte is the case refused with message 531.
    const std::string name = "abcdefghijklmnopqrstuvw";  // 23 bytes: the field's last byte stays 0
    window->m_nameEdit->SetText(name.c_str());
    window->SendMsg(window->m_nameEdit, kMsgEnter, 0, 0, 0, 0);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_TRUE(IsQuestion(m_boxes[0])) << m_boxes[0];
    // Comparing the whole vector also proves that the request went out once.
    EXPECT_EQ(m_renames, (std::vector<std::pair<uint32_t, std::string>>{{150077, name}}));
    const CLoginValues& login = g_clientContext.LoginValues();
    EXPECT_EQ(login.m_renameCharId, 150077u);
    EXPECT_EQ(std::string(login.m_renameNewName), name);
    EXPECT_FALSE(IsOpen());
    EXPECT_STREQ(m_record.name, "Oldname") << "the login mode writes the name once the server agrees";
}

TEST_F(ChangeNameTest, OkBeforeTheCharactersRecordDoesNothing) {
    UIChangeNameWnd* window = Open(false);
    ASSERT_NE(window, nullptr);
    window->m_nameEdit->SetText("Brightwater");
    // Enter in the field and the OK command are separate ways to submit, so both are tried without
    // a record. Cancel must still close the window in that state.
    window->SendMsg(window->m_nameEdit, kMsgEnter, 0, 0, 0, 0);
    window->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(m_renames.empty());
    EXPECT_TRUE(IsOpen());
    window->SendMsg(nullptr, kMsgCommand, kIdCancel, 0, 0, 0);
    EXPECT_FALSE(IsOpen());
}

}  // namespace
