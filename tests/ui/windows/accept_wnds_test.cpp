// The accept dialogs: the trade request's lines, each member's question and answers, Enter, the
// saved rectangle, packet 0x998 and the replay blocks, forged ones among them.
#include <gtest/gtest.h>

#include <cstring>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/service_settings.h"
#include "core/tagged_records.h"
#include "shop_fixture.h"
#include "support/sent_packets.h"
#include "ui/rect_info.h"
#include "ui/ui_mode_port.h"
#include "ui/windows/dialogs/accept_wnds.h"
#include "ui/windows/dialogs/partner_code.h"

namespace accept_wnds_test {
namespace {

using testing_support::SentModeMsg;

// Drives the accept dialogs by messages alone. A test makes a dialog by its window id, fills it
// with the message number its member expects, and then answers with command 143 to accept or 144
// to refuse. The results are read from the rows of the dialog's text view, from the recorded mode
// messages and from whether the window manager still knows the id. Replay is tested through the
// same door: a block taken from a dialog, or built by hand, goes back in with message 123.
class AcceptWnds : public ShopWndTest {
protected:
    // The failure is an EXPECT because a function that returns a value can't use ASSERT. A null
    // result therefore reaches the caller, which dereferences it at once.
    UIExchangeAcceptWnd* Dialog(int id) {
        auto* dialog = dynamic_cast<UIExchangeAcceptWnd*>(g_windowMgr.MakeWindow(id));
        EXPECT_NE(dialog, nullptr) << id;
        return dialog;
    }
    // Returns a copy, so rows taken before a refill can still be compared with the rows after it.
    static std::vector<std::string> Rows(const UIExchangeAcceptWnd* dialog) {
        return dialog->m_textView->m_rows;
    }
    // Joins the rows with nothing between them. A blank lost where a line wrapped stays lost, so
    // compare the result with blanks removed from both sides.
    static std::string Joined(const UIExchangeAcceptWnd* dialog) {
        std::string text;
        for (const std::string& row : dialog->m_textView->m_rows) text += row;
        return text;
    }
    // Passes the bare address, so the characters must stay alive for as long as the receiver reads
    // them. String literals always do.
    static intptr_t Text(const char* text) { return reinterpret_cast<intptr_t>(text); }

    WndInfo m_rect;  // outlives the dialog that keeps it
};

// The second line needs a non-zero number and a level from 1 to 99: levels 0 and 100 and number 0
// each leave a single row. The service type then picks its form. Type 6 shows the level without
// the letter code, and type 12 writes Nv. where type 0 writes Lv.
TEST_F(AcceptWnds, ATradeRequestShowsTheSecondLineOnlyForANumberAndALevelBelow100) {
    const struct {
        int service;
        int32_t number;
        int level;
        std::string second;
    } cases[] = {
        {0, 123, 0, ""},          {0, 123, 100, ""},
        {0, 0, 50, ""},           {0, 123, 99, "PN : " + PartnerLetterCode(123) + "     Lv.99"},
        {6, 123, 1, "     Lv.1"}, {12, 5, 42, "PN : " + PartnerLetterCode(5) + "     Nv.42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.service << " " << c.number << " " << c.level);
        m_kept.Keep(g_serviceSettings.serviceType) = c.service;
        UIExchangeAcceptWnd* dialog = Dialog(window_ids::kExchangeAcceptWnd);
        // Message 50 carries the name, the number and the level in that order. Other members' fill
        // messages put the name in a different place.
        dialog->SendMsg(nullptr, 50, Text("Brannoc"), c.number, c.level, 0);
        std::vector<std::string> rows = {"(Brannoc)" + Msg(93)};
        if (!c.second.empty()) rows.push_back(c.second);
        EXPECT_EQ(Rows(dialog), rows);
    }
}

// Each decimal digit has one letter; the expected values give K X M B Z H T V R W for 0 to 9.
// Leading zeros write nothing, so 0 gives an empty text, while zeros inside a number count: 1020
// is X, K, M, K.
TEST_F(AcceptWnds, TheLetterCodeWritesEachDigitFromTheHundredMillionsDown) {
    EXPECT_EQ(PartnerLetterCode(0), "");
    EXPECT_EQ(PartnerLetterCode(7), "V");
    EXPECT_EQ(PartnerLetterCode(1020), "XKMK");
    EXPECT_EQ(PartnerLetterCode(1234567890), "MBZHTVRWK") << "the billions digit is left out";
}

// The name travels in the first, second or third value depending on the fill message, and most
// answers echo the request's own numbers followed by 1 or 0. Window 32 differs: it sends 3 to
// accept and 4 to refuse.
TEST_F(AcceptWnds, EachMemberAsksItsQuestionAndAnswersByItsRequest) {
    const struct {
        int id, fillMsg;
        intptr_t v1, v2, v3;
        std::string text;
        // An empty list means that the answer sends nothing, as when 105 is accepted or when 119,
        // 163 or 138 is refused.
        std::vector<SentModeMsg> accept, refuse;
        // Whether the answer writes replay records. The same value holds for accepting and for
        // refusing.
        bool records;
    } cases[] = {
        {32, 50, Text("Tiv"), 0, 0, "(Tiv)" + Msg(93), {{50, 3, 0, 0, 0}}, {{50, 4, 0, 0, 0}}, true},
        {35, 56, 61, Text("Tiv"), 0, "(Tiv)" + Msg(94), {{60, 61, 1, 0, 0}}, {{60, 61, 0, 0, 0}}, true},
        {70, 73, 62, Text("Oaks"), 0, "(Oaks)" + Msg(377), {{114, 62, 1, 0, 0}}, {{114, 62, 0, 0, 0}}, true},
        {72, 74, 68, Text("Oaks"), 0, "(Oaks)" + Msg(393), {{120, 68, 1, 0, 0}}, {{120, 68, 0, 0, 0}}, false},
        {109, 95, 63, 64, Text("Tiv"), Msg(818, {"Tiv"}), {{176, 63, 64, 1, 0}}, {{176, 63, 64, 0, 0}}, true},
        {104, 90, 65, Text("Tiv"), 0, "(Tiv)" + Msg(737), {{168, 65, 1, 0, 0}}, {{168, 65, 0, 0, 0}}, false},
        {105, 91, 66, Text("Tiv"), 0, "(Tiv)" + Msg(794), {}, {{174, 66, 0, 0, 0}}, true},
        {110, 91, 67, 0, 0, Msg(888), {{174, 67, 1, 0, 0}}, {{174, 67, 0, 0, 0}}, true},
        {119, 91, 10, 0, 0, Msg(1263), {{191, 10, 0, 0, 0}}, {}, true},
        {119, 91, 3, 0, 0, Msg(1028), {{191, 3, 0, 0, 0}}, {}, true},
        {163, 91, 1, 0, 0, Msg(1584), {{263, 0, 0, 0, 0}}, {}, false},
        {138, 91, 5, 6, 0, Msg(1327), {{mode_msgs::kAnswerYourItem, 5, 6, 0, 0}}, {}, false},
    };
    for (const auto& c : cases) {
        // An answer closes the dialog, so each of the two needs a dialog made and filled anew.
        for (const bool accept : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.id << (accept ? " accept" : " refuse"));
            UIExchangeAcceptWnd* dialog = Dialog(c.id);
            dialog->SendMsg(nullptr, c.fillMsg, c.v1, c.v2, c.v3, 0);
            EXPECT_EQ(WithoutBlanks(Joined(dialog)), WithoutBlanks(c.text));
            // Cleared after the fill, and recording is on only around the command, so what is
            // checked below comes from the answer and not from the request.
            m_sentModeMsgs.clear();
            m_records.clear();
            m_recording = true;
            dialog->SendMsg(nullptr, kMsgCommand, accept ? 143 : 144, 0, 0, 0);
            m_recording = false;
            // Must run before the checks: some answers and closings may only be complete once the
            // manager has processed its windows.
            g_windowMgr.ProcessWindows();
            EXPECT_EQ(m_sentModeMsgs, accept ? c.accept : c.refuse);
            EXPECT_EQ(g_windowMgr.GetWindow(c.id), nullptr) << "the dialog closes";
            EXPECT_EQ(!m_records.empty(), c.records);
            if (c.id == window_ids::kBabyAcceptWnd && accept) {
                EXPECT_NE(g_windowMgr.GetWindow(window_ids::kBabyAcceptWnd2), nullptr) << "it asks again";
            }
        }
    }
}

TEST_F(AcceptWnds, EnterAcceptsAndEscIsIgnored) {
    UIExchangeAcceptWnd* dialog = Dialog(window_ids::kJoinPartyAcceptWnd);
    dialog->SendMsg(nullptr, 56, 9, Text("Tiv"), 0, 0);
    dialog->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0);
    EXPECT_TRUE(m_sentModeMsgs.empty());
    // The same dialog still takes Enter after the cancel message, so the cancel neither answered
    // the invitation nor lost its number 9.
    dialog->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kAnswerPartyInvite, 9, 1, 0, 0}}));
}

TEST_F(AcceptWnds, TheAllianceAnswerLeavesAfterItsWindowIsGone) {
    std::vector<bool> openWhenSent;
    // Replaces the recording hook, so nothing is added to m_sentModeMsgs here. It holds a
    // reference to a local and may be called only while this test runs.
    g_uiMode.sendModeMsg = [&openWhenSent](int, intptr_t, intptr_t, intptr_t, intptr_t) {
        openWhenSent.push_back(g_windowMgr.GetWindow(window_ids::kAllyGuildAcceptWnd) != nullptr);
        return intptr_t{0};
    };
    UIExchangeAcceptWnd* dialog = Dialog(window_ids::kAllyGuildAcceptWnd);
    dialog->SendMsg(nullptr, 74, 7, Text("Oaks"), 0, 0);
    dialog->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    g_windowMgr.ProcessWindows();
    // One entry that is false proves two things: exactly one message was sent, and the window
    // could no longer be found at that moment.
    EXPECT_EQ(openWhenSent, std::vector<bool>{false});
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kAllyGuildAcceptWnd), nullptr);
}

TEST_F(AcceptWnds, TheItemConfirmationSendsItsOwnPacket) {
    UIExchangeAcceptWnd* dialog = Dialog(window_ids::kYourItemWnd);
    // The first number needs more than 16 bits and the second is negative as an int32_t, so a
    // value that was narrowed or lost its sign on the way would not match below.
    dialog->SendMsg(nullptr, 91, 0x12345, int32_t(0xCAFEF00D), 0, 0);
    dialog->SendMsg(nullptr, kMsgCommand, 144, 0, 0, 0);
    EXPECT_TRUE(m_sentModeMsgs.empty()) << "a refusal sends nothing";
    dialog = Dialog(window_ids::kYourItemWnd);
    dialog->SendMsg(nullptr, 91, 0x12345, int32_t(0xCAFEF00D), 0, 0);
    dialog->SendMsg(nullptr, kMsgCommand, 143, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs,
              (std::vector<SentModeMsg>{{mode_msgs::kAnswerYourItem, 0x12345, int32_t(0xCAFEF00D), 0, 0}}));
}

// The height of 120 is right and only the width differs, 300 against 280, yet the whole rectangle
// is replaced, position included. The correction is written into the caller's record, and the
// dialog then moves to the corrected place.
TEST_F(AcceptWnds, AWrongSizedSavedRectangleIsReplacedBeforeTheDialogMoves) {
    UIExchangeAcceptWnd* dialog = Dialog(window_ids::kExchangeAcceptWnd);
    m_rect.x = 10, m_rect.y = 20, m_rect.w = 300, m_rect.h = 120;
    dialog->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(&m_rect), 0, 0, 0);
    EXPECT_EQ(std::vector<int>({m_rect.x, m_rect.y, m_rect.w, m_rect.h}),
              std::vector<int>({200, 200, 280, 120}));
    EXPECT_EQ(std::make_pair(dialog->m_x, dialog->m_y), std::make_pair(200, 200));
}

TEST_F(AcceptWnds, ReplayBlocksBringTheNameBackWhateverTheLineWrapping) {
    // A long name without a blank, so the line may wrap inside it and the rows alone would not
    // show where it ends.
    const std::string name24 = "Abcdefghijklmnopqrstuvwx";
    const struct {
        int id, fillMsg;
        intptr_t v1, v2, v3;
    } cases[] = {
        {32, 50, Text(name24.c_str()), 0, 0},  {35, 56, 1, Text(name24.c_str()), 0},
        {70, 73, 1, Text(name24.c_str()), 0},  {109, 95, 1, 2, Text(name24.c_str())},
        {105, 91, 1, Text(name24.c_str()), 0},
    };
    std::vector<std::string> partners;
    g_uiMode.setTradePartnerName = [&partners](const std::string& name) { partners.push_back(name); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        UIExchangeAcceptWnd* dialog = Dialog(c.id);
        dialog->SendMsg(nullptr, c.fillMsg, c.v1, c.v2, c.v3, 0);
        const std::vector<std::string> rows = Rows(dialog);
        const std::vector<uint8_t> block = dialog->GetReplayState();
        // A fill with a null name comes between saving and restoring, so the block is played into
        // a dialog that has been refilled since.
        dialog->SendMsg(nullptr, c.fillMsg, 0, 0, 0, 0);
        dialog->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(block.data()), intptr_t(block.size()), 0, 0);
        EXPECT_EQ(dialog->m_name, name24);
        EXPECT_EQ(Rows(dialog), rows);
    }
    // Exactly one call over all five dialogs, although the trade dialog is filled, refilled
    // without a name and restored.
    EXPECT_EQ(partners, std::vector<std::string>{name24}) << "the trade request's name is the partner's";
}

TEST_F(AcceptWnds, AForgedReplayNameIsCutAndARecordPastTheBlockIsNotRead) {
    UIExchangeAcceptWnd* dialog = Dialog(window_ids::kExchangeAcceptWnd);
    std::vector<uint8_t> block;
    // Records 21650 and 21651 carry no data and stand around the name record 21652.
    AppendTagged(block, 21650);
    const std::vector<uint8_t> longName(400, 'q');
    AppendTagged(block, 21652, longName);
    AppendTagged(block, 21651);
    dialog->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(block.data()), intptr_t(block.size()), 0, 0);
    // 400 characters come in and 259 are kept.
    EXPECT_EQ(dialog->m_name, std::string(259, 'q'));

    std::vector<uint8_t> forged;
    AppendTagged(forged, 21650);
    AppendTagged(forged, 21652, longName);
    forged.resize(forged.size() - 100);  // the length says more than there is
    // The vector keeps its capacity after the resize, so the removed 100 bytes would still be
    // readable there. An allocation of the exact size lets a memory checker notice a read past the
    // end.
    auto held = std::make_unique<uint8_t[]>(forged.size());
    std::memcpy(held.get(), forged.data(), forged.size());
    // Gives the dialog a known name, so that even a partly read record would show as a change.
    dialog->SendMsg(nullptr, 50, Text("Tiv"), 0, 0, 0);
    dialog->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(held.get()), intptr_t(forged.size()), 0, 0);
    EXPECT_EQ(dialog->m_name, "Tiv");
}

}  // namespace
}  // namespace accept_wnds_test
