// The unified-server character choice: its width and columns by the character count, the boxes at
// their slots, at most nine ticks, the ids sent in slot order, and the hover balloon's lines and place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "context/character_info.h"
#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/login_values.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/windows/community/char_info_balloon.h"
#include "ui/windows/community/sel_char_for_userver_wnd.h"
#include "ui/windows/login/message_box.h"
#include "ui_fixture.h"

namespace {

// Checks the window that picks characters for the unified server: its layout by character count,
// the limit on ticks, the order of the ids sent and the hover balloon. Open fills m_records and
// the character count, then makes the window, which fetches characters through the hooked mode
// message. Ticks and confirmations go in as clicks and commands; the modal frame hook notes the
// first row of each message box and answers it with m_answer, and a confirmed choice ends up in
// m_choices.
class UServerTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        CClientContext& c = g_clientContext;
        m_kept.Keep(c.LoginValues().m_unifiedCharCount);
        // The records are zero-filled and set no job, so this is the name the balloon shows for
        // them.
        c.JobNameTables().m_jobNameTable[0] = "Wanderer";
        g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t v2, intptr_t, intptr_t) -> intptr_t {
            if (msg == mode_msgs::kLoginChooseUnifiedChars) {
                // v1 points to v2 ids. They are copied during the call, so the test does not
                // depend on how long the window keeps the array.
                const auto* ids = reinterpret_cast<const uint32_t*>(v1);
                m_choices.emplace_back(ids, ids + v2);
                return 0;
            }
            // Message 8 asks for the record in slot v1 and gets its address, or 0 for a missing
            // slot. Map nodes stay put, so adding other slots does not move a record; erasing one
            // ends its address.
            const auto found = m_records.find(int(v1));
            return msg == 8 && found != m_records.end() ? reinterpret_cast<intptr_t>(&found->second) : 0;
        };
        g_uiMode.runModeFrame = [this] {
            if (auto* box = dynamic_cast<UIMessageBox*>(g_windowMgr.m_modalWnd)) {
                // The text is read before the answer goes out, since the answer may close the box.
                m_boxes.push_back(box->m_textViewer->m_rows.empty() ? "" : box->m_textViewer->m_rows[0]);
                box->SendMsg(nullptr, kMsgCommand, m_answer, 0, 0, 0);
            }
            g_windowMgr.ProcessWindows();
            return true;
        };
    }
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        g_clientContext.JobNameTables().m_jobNameTable.erase(0);
        UITest::TearDown();
    }
    UISelCharForUServerWnd* Open(int count) {
        // The count has to be set before the window is made, because its width, columns and boxes
        // follow from it.
        g_clientContext.LoginValues().m_unifiedCharCount = count;
        for (int slot = 0; slot < count; ++slot) {
            // Values that depend on the slot make a mix-up visible: slot 7 has id 170007, level 27
            // and the name "Hero7". The six stats are 1 to 6.
            CHARACTER_INFO record{};
            record.charId = 170000u + uint32_t(slot);
            record.slot = uint8_t(slot);
            record.baseLevel = int16_t(20 + slot);
            record.baseExp = 4500;
            record.hp = 310;
            record.sp = 42;
            for (size_t i = 0; i < 6; ++i) record.stats[i] = uint8_t(1 + i);
            std::snprintf(record.name, sizeof record.name, "Hero%d", slot);
            m_records[slot] = record;
        }
        return dynamic_cast<UISelCharForUServerWnd*>(
            g_windowMgr.MakeWindow(window_ids::kSelCharForUServerWnd));
    }
    // Tests whether the message starts with the line, not the reverse, because a box row may hold
    // just the first part of a wrapped message. An empty line would match every message, so it is
    // refused.
    static bool Starts(const std::string& line, int msg) {
        return !line.empty() && std::string(GetMsgStr(msg)).starts_with(line);
    }

    std::map<int, CHARACTER_INFO> m_records;
    std::vector<std::string> m_boxes;
    std::vector<std::vector<uint32_t>> m_choices;  // the ids of each choice sent
    int m_answer = kIdAnswerA;
};

TEST_F(UServerTest, TwelveCharactersFitSixColumnsAndThirteenTakeNine) {
    struct Case {
        int count, width, columns;
    };
    // The extra width is three columns of 81 pixels: 783 - 540 = 243. With 13 characters the last
    // one, index 12, is in column 3 of row 1, so its box is at x 63 + 243 = 306 and y 77 + 149 =
    // 226.
    for (const Case c : {Case{12, 540, 6}, Case{13, 783, 9}}) {
        UISelCharForUServerWnd* window = Open(c.count);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->m_w, c.width);
        EXPECT_EQ(window->m_x, (g_windowMgr.GetScreenWidth() - c.width) / 2);
        EXPECT_EQ(window->m_columns, c.columns);
        ASSERT_EQ(window->m_checkBoxes.size(), size_t(c.count));
        const int last = c.count - 1;
        EXPECT_EQ(window->m_checkBoxes[size_t(last)]->m_x, 63 + 81 * (last % c.columns));
        EXPECT_EQ(window->m_checkBoxes[size_t(last)]->m_y, 77 + 149 * (last / c.columns));
        EXPECT_EQ(window->m_slots[size_t(last)].x, 68 + 81 * (last % c.columns));
        EXPECT_EQ(window->m_slots[size_t(last)].y, 191 + 149 * (last / c.columns));
        g_windowMgr.RemoveAllWindows();
    }
}

TEST_F(UServerTest, ACharacterMissingFromItsSlotKeepsItsBoxOutOfSight) {
    UISelCharForUServerWnd* window = Open(3);
    ASSERT_NE(window, nullptr);
    // The first window was needed just to fill the records. A new one is made after the erase,
    // with the count still 3, so slot 1 is missing while it is laid out.
    m_records.erase(1);
    g_windowMgr.RemoveAllWindows();
    window = dynamic_cast<UISelCharForUServerWnd*>(g_windowMgr.MakeWindow(window_ids::kSelCharForUServerWnd));
    ASSERT_NE(window, nullptr);
    // The box is moved out of view but keeps its index, so slot 2 still belongs to box 2.
    EXPECT_EQ(window->m_checkBoxes[1]->m_x, -100);
    EXPECT_EQ(window->m_empty[1], 1);
    EXPECT_EQ(window->m_empty[2], 0);
}

TEST_F(UServerTest, ATenthTickIsRefusedAndUndone) {
    UISelCharForUServerWnd* window = Open(12);
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 9; ++i) window->m_checkBoxes[size_t(i)]->OnLBtnDown(0, 0);
    EXPECT_EQ(window->m_chosen, 9);
    EXPECT_TRUE(m_boxes.empty());
    // The box ticks itself on the click, so the window has to undo that as well as keep its count
    // at 9.
    window->m_checkBoxes[10]->OnLBtnDown(0, 0);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_TRUE(Starts(m_boxes[0], 1212)) << m_boxes[0];
    EXPECT_EQ(window->m_checkBoxes[10]->m_state, 0);
    EXPECT_EQ(window->m_chosen, 9);
    // Unticking at the limit must still work, or the user could not change the choice.
    window->m_checkBoxes[0]->OnLBtnDown(0, 0);
    EXPECT_EQ(window->m_chosen, 8);
}

TEST_F(UServerTest, TheChoiceGoesInSlotOrderAfterTheWarning) {
    UISelCharForUServerWnd* window = Open(13);
    ASSERT_NE(window, nullptr);
    // Ticked out of order on purpose: the ids must come out by slot, 3, 7, 12.
    for (int slot : {12, 3, 7}) window->m_checkBoxes[size_t(slot)]->OnLBtnDown(0, 0);
    m_answer = kIdAnswerB;
    window->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_TRUE(Starts(m_boxes[0], 1211)) << m_boxes[0];
    EXPECT_TRUE(m_choices.empty()) << "a \"no\" sends nothing";
    // A "no" keeps the ticks, so the second confirmation can send the same three.
    EXPECT_EQ(window->m_chosen, 3);
    m_answer = kIdAnswerA;
    window->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    EXPECT_EQ(m_choices, (std::vector<std::vector<uint32_t>>{{170003, 170007, 170012}}));
    g_windowMgr.ProcessInput();  // the frame that destroys the windows removed meanwhile
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kSelCharForUServerWnd), nullptr);
}

TEST_F(UServerTest, ConfirmingWithoutATickSendsNothing) {
    UISelCharForUServerWnd* window = Open(4);
    ASSERT_NE(window, nullptr);
    window->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    // The first box is answered with kIdAnswerA, and the refusal for an empty choice comes as the
    // second.
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_TRUE(Starts(m_boxes[1], 1217)) << m_boxes[1];
    EXPECT_TRUE(m_choices.empty());
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kSelCharForUServerWnd), window);
}

TEST_F(UServerTest, TheBalloonShowsOverACharacterOnlyAndStaysOnTheScreen) {
    UISelCharForUServerWnd* window = Open(8);
    ASSERT_NE(window, nullptr);
    std::memcpy(m_records[0].name, "Xylophonist-of-the-Vale!", 24);  // fills the field, no terminator
    // At the screen's origin, window and screen coordinates agree, so the balloon's place can be
    // read from the mouse: 20 to the right, at the same height.
    window->Move(0, 0);
    window->OnMouseMove(30, 100);  // slot 0
    ASSERT_NE(window->m_balloon, nullptr);
    // This refers into the balloon, so it must not be used after the move below that removes the
    // balloon.
    const std::vector<std::string>& lines = window->m_balloon->m_lines;
    // Labels and values alternate, so the 24 lines are 12 pairs, with the value at the odd index.
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[1], "Xylophonist-of-the-Vale!");
    EXPECT_EQ(lines[3], "Wanderer");
    EXPECT_EQ(lines[4], "Lv. ");
    EXPECT_EQ(lines[5], "20");
    EXPECT_EQ(lines[7], "4500");
    EXPECT_EQ(lines[22], "LUK");
    EXPECT_EQ(lines[23], "6");
    const int nameWidth = window->GetTextWidth(lines[1].c_str(), 0, 0, 12, 0);
    EXPECT_EQ(window->m_balloon->m_w, std::max(nameWidth + 60, 140));
    EXPECT_EQ(window->m_balloon->m_x, 50);
    EXPECT_EQ(window->m_balloon->m_y, 100);
    // x is 512, the last pixel of column 5: (512 - 27) / 81 = 5. Row 1 adds 6, giving slot 11,
    // past the eight characters.
    window->OnMouseMove(27 + 81 * 6 - 1, 300);  // slot 11 of row 1: no character there
    EXPECT_EQ(window->m_balloon, nullptr);
    window->OnMouseMove(27 + 81 + 5, 364);  // slot 7
    ASSERT_NE(window->m_balloon, nullptr);
    EXPECT_EQ(window->m_balloon->m_lines[1], "Hero7");
    EXPECT_EQ(window->m_balloon->m_y, std::min(364, g_windowMgr.GetScreenHeight() - 200 + 3));
    // The first row still answers at y 210, so 211 is the first pixel of the gap.
    for (int y : {211, 230, 249}) {
        window->OnMouseMove(100, y);
        EXPECT_EQ(window->m_balloon, nullptr) << "between the rows, y " << y;
    }
    window->OnMouseMove(26, 100);
    EXPECT_EQ(window->m_balloon, nullptr) << "left of the first column";
}

TEST_F(UServerTest, TheBalloonIsClampedToTheScreensEdges) {
    UISelCharForUServerWnd* window = Open(6);
    ASSERT_NE(window, nullptr);
    const int screenW = g_windowMgr.GetScreenWidth(), screenH = g_windowMgr.GetScreenHeight();
    window->Move(screenW - 540, screenH - 400);
    // The mouse is at screen x screenW - 98, so a balloon 20 to its right and at least 140 wide
    // would leave the screen. Its y, screenH - 190, lies below the limit of screenH - 197, so both
    // edges clamp.
    window->OnMouseMove(27 + 81 * 5 + 10, 210);  // slot 5, its lower edge
    ASSERT_NE(window->m_balloon, nullptr);
    EXPECT_EQ(window->m_balloon->m_x, screenW - window->m_balloon->m_w + 3);
    EXPECT_EQ(window->m_balloon->m_y, screenH - 200 + 3);
}

}  // namespace
