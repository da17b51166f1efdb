// The entry-queue manager: the queue list from the script, its four requests and its eight answers.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "context/window_ids.h"
#include "entry_queue_fixture.h"
#include "net/connection.h"

namespace {

using testing_support::ChatLine;

// Drives the manager from both sides: its requests are checked as sent packets, and its answer
// handlers are fed packets built byte by byte. Each handler is judged by the state it leaves in
// the manager, the windows it opens or closes, and the boxes and chat lines it causes. The queue
// records come from the fixture's script and last as long as the manager does.
TEST_F(EntryQueueTest, TheScriptFillsTheMapFirstOfAnIdKept) {
    std::vector<int32_t> ids;
    for (const auto& [id, info] : g_entryQueueMap) ids.push_back(id);
    // Read as unsigned, -2 is 4294967294, so it sorts after 5 and 9 although the script adds it
    // second.
    EXPECT_EQ(ids, (std::vector<int32_t>{5, 9, -2})) << "by the id read as unsigned";
    const EntryQueueInfo& ridge = *g_entryQueueMap.Find(5);
    EXPECT_STREQ(ridge.m_queueName, "Ridge") << "the repeated id was dropped";
    EXPECT_EQ(ridge.m_teamSize, 3u);
    // The script passes 0x1FF, of which only 0xFF is kept.
    EXPECT_EQ(ridge.m_setting4, 0xFF) << "the low byte";
    EXPECT_EQ(ridge.m_conditionKind, 1);
    EXPECT_STREQ(ridge.m_imageName, "ridge.bmp");
    // The script's text has 300 characters, so this also shows that an overlong text is cut and
    // the record still added.
    EXPECT_EQ(std::string(g_entryQueueMap.Find(9)->m_text1), std::string(259, 'x'));
    EXPECT_EQ(g_entryQueueMap.Find(-2)->m_conditionValue2, 90);
    EXPECT_EQ(g_entryQueueMap.Find(7), nullptr);

    // A wrongly typed or missing argument is the script's error, and adds nothing.
    for (const char* call : {"AddEntryQueue({}, 'N', 'D', 1, 1, 0, 0, 0, 0, 0, 0, 0, '', '', '', '', '')",
                             "AddEntryQueue(8, 'N', 'D', 1, 1, 0, 0, 0, 0, 0, 0, 0, '', '', '', '')"}) {
        // Leaves 1 in Failed when the call raises an error and 0 when it does not. The idiom works
        // because 0 counts as true in Lua. The second call has 16 arguments where a full one has
        // 17.
        Run(std::string("Failed = pcall(function() ") + call + " end) and 0 or 1");
        EXPECT_EQ(Host().GetGlobalNumber("Failed"), 1) << call;
        EXPECT_EQ(g_entryQueueMap.Find(8), nullptr) << call;
    }

    CEntryQueueMgr::DestroyInstance();
    EXPECT_TRUE(g_entryQueueMap.empty()) << "the records go with the manager";
}

TEST_F(EntryQueueTest, EachRequestAtItsTableLength) {
    EntryQueueInfo longName;
    // Thirty letters, more than the 23 a packet has room for, so each request has to cut the name.
    std::snprintf(longName.m_queueName, sizeof longName.m_queueName, "%s", std::string(30, 'q').c_str());
    Mgr().m_current = &longName;
    std::memcpy(Mgr().m_matchName, "Match", 6);
    Mgr().m_applied = 1;
    const std::string name23(23, 'q');
    // nameAt and kindAt are byte offsets in the packet, and a kindAt of -1 means the request has
    // no kind byte. Lengths follow from 24-byte name fields: 0x8e0 has 2 bytes of id, 1 of answer
    // and two names, 51 in all, which puts the match name at 27.
    struct Request {
        void (*send)();
        uint16_t id;
        size_t length, nameAt;
        int kindAt, kind;
    };
    const Request requests[] = {
        {[] { Mgr().RequestApply(4, Mgr().m_current->m_queueName); }, 0x8d7, 28, 4, 2, 4},
        {[] { Mgr().RequestStandByInfo(); }, 0x90a, 26, 2, -1, 0},
        {[] { Mgr().RequestCancel(); }, 0x8da, 26, 2, -1, 0},
        {[] { Mgr().SendReadyAnswer(1); }, 0x8e0, 51, 3, 2, 1},
        {[] { Mgr().SendReadyAnswer(2); }, 0x8e0, 51, 3, 2, 2},
    };
    for (const Request& r : requests) {
        m_sent.Clear();
        r.send();
        ASSERT_EQ(m_sent.packets.size(), 1u) << r.id;
        const std::vector<uint8_t>& p = m_sent.packets[0];
        EXPECT_EQ(testing_support::U16Of(p, 0), r.id);
        EXPECT_EQ(p.size(), r.length) << r.id;
        // The length is checked against the connection's own table as well, so the row, the packet
        // and the table must agree.
        EXPECT_EQ(int(p.size()), CConnection::GetPacketSize(r.id)) << r.id;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&p[r.nameAt]), 23), name23) << r.id;
        EXPECT_EQ(p[r.nameAt + 23], 0) << "cut to 23 bytes and a zero: " << r.id;
        if (r.kindAt >= 0) {
            EXPECT_EQ(p[size_t(r.kindAt)], r.kind) << r.id;
        }
        if (r.id == 0x8e0) {
            EXPECT_STREQ(reinterpret_cast<const char*>(&p[27]), "Match");
        }
    }
    EXPECT_EQ(Mgr().m_applied, 0) << "a refusal ends the applied state";
}

// Every result byte of the three answers that carry one: the box, the stand-by window, the applied
// state and the chat line.
TEST_F(EntryQueueTest, EveryResultByteOfTheAnswers) {
    // Maps a result byte to the number of the message shown in a box, and a byte not listed must
    // show none. The numbers do not simply run on: 9 gives 2108 and 10 gives 2107.
    const std::map<int, int> applyBoxes = {{2, 2100}, {3, 2101}, {4, 2102}, {5, 2103},  {6, 2104},
                                           {7, 2105}, {8, 2106}, {9, 2108}, {10, 2107}, {15, 2109}};
    const std::map<int, int> cancelBoxes = {{1, 2110}, {3, 2111}, {11, 2112}, {14, 2113}};
    const std::map<int, int> resultBoxes = {{3, 2111}, {11, 2112}};
    EntryQueueInfo* ridge = g_entryQueueMap.Find(5);
    const std::string name(24, 'n');  // unterminated
    for (int r = 0; r < 256; ++r) {
        const auto result = static_cast<uint8_t>(r);
        const auto box = [](const std::map<int, int>& boxes, int result) {
            const auto it = boxes.find(result);
            return it == boxes.end() ? std::vector<std::string>{}
                                     : std::vector<std::string>{GetMsgStr(it->second)};
        };
        // 0x8d8
        m_boxes.boxes.clear();
        m_chatLines.clear();
        // Set again in each round, because the cancel answer further down always drops the current
        // queue.
        Mgr().m_current = ridge;
        Mgr().m_applied = 0;
        Mgr().OnApplyResult(Packet({0xd8, 0x08, result}, name, 27));
        const bool applied = r == 1;
        EXPECT_EQ(BoxTexts(), box(applyBoxes, r)) << r;
        EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kEntryQueueStandByWnd) != nullptr, applied) << r;
        EXPECT_EQ(Mgr().m_applied, applied ? 1 : 0) << r;
        if (applied) {
            EXPECT_EQ(m_chatLines,
                      (std::vector<ChatLine>{{"[Ridge Clash]" + std::string(GetMsgStr(2099)), 4678655}}));
            EXPECT_EQ(std::string(Mgr().m_lastName), std::string(23, 'n')) << "23 bytes and a zero";
            // The stand-by window works as a toggle: a second success while it is open closes it
            // instead of making another.
            Mgr().OnApplyResult(Packet({0xd8, 0x08, 1}, name, 27));
            EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kEntryQueueStandByWnd), nullptr)
                << "a second one closes it";
        } else {
            EXPECT_TRUE(m_chatLines.empty()) << r;
        }
        // 0x8db
        m_boxes.boxes.clear();
        m_chatLines.clear();
        g_windowMgr.MakeWindow(window_ids::kEntryQueueStandByWnd);
        Mgr().m_current = ridge;
        Mgr().m_applied = 1;
        Mgr().OnCancelResult(Packet({0xdb, 0x08, result}, name, 27));
        // Only 1 and 14 close the window and end the applied state. Results 3 and 11 show a box
        // but leave both alone, while the chat line and the loss of the current queue come with
        // every value.
        const bool ends = r == 1 || r == 14;
        EXPECT_EQ(BoxTexts(), box(cancelBoxes, r)) << r;
        EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kEntryQueueStandByWnd) == nullptr, ends) << r;
        EXPECT_EQ(Mgr().m_applied, ends ? 0 : 1) << r;
        EXPECT_EQ(m_chatLines, (std::vector<ChatLine>{{"[Ridge Clash]" + std::string(GetMsgStr(2114)), 255}}))
            << r;
        EXPECT_EQ(Mgr().m_current, nullptr) << r;
        // For most results the window is still open here, and the next round's apply check expects
        // none unless the result is 1.
        g_windowMgr.DeleteWindow(window_ids::kEntryQueueStandByWnd);
        // 0x8de
        m_boxes.boxes.clear();
        Mgr().OnResult8DE(Packet({0xde, 0x08, result}, name, 27));
        EXPECT_EQ(BoxTexts(), box(resultBoxes, r)) << r;
    }
}

TEST_F(EntryQueueTest, AStandByNoticeFindsItsQueueByName) {
    g_windowMgr.MakeWindow(window_ids::kEntryQueueWnd);
    Mgr().m_current = nullptr;
    // The name fills its 24 bytes with zeros. The 7 follows at offset 26, and padding to 30 bytes
    // supplies the zeros above it, low byte first.
    Mgr().OnStandByInfo(Packet({0xd9, 0x08}, std::string("Dunes") + std::string(19, '\0') + "\x07", 30));
    EXPECT_EQ(Mgr().m_applied, 1);
    EXPECT_EQ(Mgr().m_current, g_entryQueueMap.Find(-2));
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kEntryQueueWnd), nullptr) << "the queue window closes";
    auto* standBy =
        dynamic_cast<UIEntryQueueStandByWnd*>(g_windowMgr.GetWindow(window_ids::kEntryQueueStandByWnd));
    ASSERT_NE(standBy, nullptr);
    EXPECT_EQ(standBy->m_name, "Dunes");
    // The script lists Dunes with 10 and 10, and the window is given 20.
    EXPECT_EQ(standBy->m_players, 20);
    EXPECT_EQ(standBy->m_count, 7);

    // A name no record has: applied, but nothing to show.
    g_windowMgr.DeleteWindow(window_ids::kEntryQueueStandByWnd);
    Mgr().m_current = nullptr;
    Mgr().m_applied = 0;
    Mgr().OnStandByInfo(Packet({0xd9, 0x08}, "Nowhere", 30));
    EXPECT_EQ(Mgr().m_applied, 1);
    EXPECT_EQ(Mgr().m_current, nullptr);
    standBy = dynamic_cast<UIEntryQueueStandByWnd*>(g_windowMgr.GetWindow(window_ids::kEntryQueueStandByWnd));
    ASSERT_NE(standBy, nullptr);
    EXPECT_EQ(standBy->m_name, "");
}

TEST_F(EntryQueueTest, ASecondReadyNoticeClosesTheQuestionSilently) {
    Mgr().m_current = g_entryQueueMap.Find(5);
    // Two 24-byte names without a zero between them: the first must stop at 23 letters and not run
    // on into the second.
    const std::string names = std::string(24, 'a') + std::string(24, 'm');  // both unterminated
    Mgr().OnReady(Packet({0xdf, 0x08}, names, 50));
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kEntryQueueRequestWnd), nullptr);
    EXPECT_EQ(std::string(Mgr().m_lastName), std::string(23, 'a'));
    EXPECT_EQ(std::string(Mgr().m_matchName), std::string(23, 'm'));
    EXPECT_EQ(m_chatLines,
              (std::vector<ChatLine>{{"[Ridge Clash]" + std::string(GetMsgStr(2115)), 4678655}}));
    Mgr().OnReady(Packet({0xdf, 0x08}, names, 50));
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kEntryQueueRequestWnd), nullptr);
    EXPECT_EQ(m_chatLines.size(), 1u) << "no second line";
}

TEST_F(EntryQueueTest, TheOtherAnswers) {
    Mgr().m_current = g_entryQueueMap.Find(5);
    Mgr().m_applied = 1;
    Mgr().OnNotify8DC(Packet({0xdc, 0x08}, "", 26));
    Mgr().OnForward(Packet({0xe1, 0x08, 2}, "", 51));
    EXPECT_EQ(Mgr().m_applied, 1) << "changes nothing";
    EXPECT_TRUE(m_boxes.boxes.empty());
    EXPECT_TRUE(m_chatLines.empty());
    Mgr().OnReset(Packet({0x0e, 0x09}));
    EXPECT_EQ(Mgr().m_applied, 0);
    EXPECT_EQ(Mgr().m_current, nullptr);
    // The reset has just cleared both values, so they are set again to show that
    // ClearCurrentRequest clears them by itself.
    Mgr().m_current = g_entryQueueMap.Find(5);
    Mgr().m_applied = 1;
    Mgr().ClearCurrentRequest();
    EXPECT_EQ(Mgr().m_applied, 0);
    EXPECT_EQ(Mgr().m_current, nullptr);
}

}  // namespace
