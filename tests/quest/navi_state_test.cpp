// The navigation state as a replay keeps it: written and read back, and read from damaged records.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "context/client_context.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/tagged_records.h"
#include "navi_graph_fixture.h"
#include "ui/window_mgr.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Lowest byte first: 7 becomes 07 00 00 00. The cast to unsigned comes before the shift so that a
// negative value keeps its bit pattern, -1 giving four FF bytes.
Bytes Int32(int32_t value) {
    Bytes out;
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(uint32_t(value) >> (8 * i)));
    return out;
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The state's begin, the records, and its end unless told not to.
Bytes State(std::initializer_list<std::pair<uint16_t, Bytes>> records, bool ended = true) {
    Bytes out;
    // Tag 8000 opens the state. A reader that does not meet it first returns -1, as the "no begin"
    // case below expects.
    AppendTagged(out, 8000);
    for (const auto& [tag, payload] : records) AppendTagged(out, tag, payload);
    // Leaving out 8001 gives a state whose fields are read but whose view or guidance is not
    // resumed.
    if (ended) AppendTagged(out, 8001);
    return out;
}

// Two maps joined by a link in each direction, with an NPC and a monster on the first. References
// in the written records can thus be resolved to known nodes, and the tests compare the pointers
// read back with the ones kept here.
class NaviState : public NaviGraphTest {
protected:
    void SetUp() override {
        NaviGraphTest::SetUp();
        m_moor = Map("moor", 40, 30, "Moor");
        m_hall = Map("hall", 10, 10, "Hall");
        m_warden = Npc(m_moor, "Warden", 4, 5);
        m_beast = Monster(m_moor, "Mudling", 12);
        m_beast->m_type = 300;
        m_door = Link(m_moor, 7, 7, m_hall, 2, 2, 201, "door");
        m_out = Link(m_hall, 1, 1, m_moor, 8, 8, 200, "out");
    }
    void TearDown() override {
        // Reading a state can open the navigation window, so it is deleted before the base fixture
        // takes the graph down.
        g_windowMgr.DeleteWindow(window_ids::kNavigationWnd);
        NaviGraphTest::TearDown();
    }
    CNavi_Map* m_moor = nullptr;
    CNavi_Map* m_hall = nullptr;
    CNavi_Object* m_warden = nullptr;
    CNavi_Object* m_beast = nullptr;
    CNavi_Link* m_door = nullptr;
    CNavi_Link* m_out = nullptr;
};

TEST_F(NaviState, WrittenStateReadsBackButForTheCellsAndTheRouteNodes) {
    CNaviMgr& navi = Navi();
    CWindowStates& window = g_clientContext.WindowStates();
    navi.m_useZobe = 1, navi.m_usePlane = 1, navi.m_transportKind = 2;
    navi.m_route = {m_door, m_out};
    // The window's position lives in the client context and not in the manager, yet it travels in
    // the same state.
    window.m_navigationX = 40, window.m_navigationY = -3;
    navi.m_windowFlag = 1;
    navi.m_showRouteList = 1, navi.m_searchKind = 2, navi.m_viewKind = 2, navi.m_showMarks = 1;
    navi.m_routeCost = 17, navi.m_watchArrival = 1, navi.m_legIndex = 1, navi.m_noWindow = 1;
    navi.m_windowTab = 0;  // nothing to resume, so every field stays as read
    navi.m_searchText = "moor Warden";
    navi.m_results = {Target(2, m_warden, 4, 5), Target(1, m_moor), Target(3, m_beast), Target(6, m_door)};
    navi.m_pendingTarget = Target(6, m_door, 3, 3);
    navi.m_naviTarget = Target(0, m_moor, 6, 6);
    // Only the last step, (6, 6), matters to the state; it comes back as the goal position and the
    // steps themselves do not.
    navi.m_path.m_steps = {{3, 3, 0, 0}, {4, 4, 1, 1}, {6, 6, 1, 2}};
    Bytes bytes;
    navi.WriteState(bytes);

    // These values are wiped by hand so that the checks below cannot pass on what was left from
    // before the write.
    window.m_navigationX = window.m_navigationY = 0;
    navi.m_windowFlag = 0;
    navi.m_goalMap = nullptr;
    // The return value is the number of bytes consumed, here the whole state.
    ASSERT_EQ(navi.ReadState(bytes), int32_t(bytes.size()));
    EXPECT_EQ(std::vector<int>({navi.m_useZobe, navi.m_useScroll, navi.m_usePlane, navi.m_transportKind}),
              std::vector<int>({1, 0, 1, 2}));
    EXPECT_EQ(navi.m_route, (std::vector<CNavi_Object*>{m_door, m_out}));
    EXPECT_EQ(std::make_pair(window.m_navigationX, window.m_navigationY), std::make_pair(40, -3));
    EXPECT_EQ(std::vector<int>({navi.m_windowFlag, navi.m_showRouteList, navi.m_searchKind, navi.m_viewKind,
                                navi.m_showMarks, navi.m_routeCost, navi.m_watchArrival, navi.m_legIndex,
                                navi.m_noWindow, navi.m_windowTab}),
              std::vector<int>({1, 1, 2, 2, 1, 17, 1, 1, 1, 0}));
    EXPECT_EQ(navi.m_searchText, "moor Warden");
    // Results come back without their cells; a route node has no form of its own and is dropped,
    // leaving no target.
    ASSERT_EQ(navi.m_results.size(), 3u);
    EXPECT_EQ(navi.m_results[0].m_node, m_warden);
    // The warden was written with the cell (4, 5), but the reference carries only the node, so the
    // cell reads as unset.
    EXPECT_EQ(navi.m_results[0].m_x, -1);
    EXPECT_EQ(navi.m_results[1].m_node, m_moor);
    EXPECT_EQ(navi.m_results[2].m_node, m_beast);
    EXPECT_EQ(navi.m_results[2].m_kind, 3);
    // The pending target was a link. With no node to name, its kind falls back to the cell kind
    // instead of staying 6.
    EXPECT_EQ(navi.m_pendingTarget.m_kind, kNaviCellTarget);
    EXPECT_EQ(navi.m_pendingTarget.m_node, nullptr);
    EXPECT_EQ(navi.m_naviTarget.m_node, m_moor);
    EXPECT_EQ(navi.m_naviTarget.m_x, -1);
    // The cell target's cell is the walk's last step.
    EXPECT_EQ(navi.GetGoalMap(), m_moor);
    EXPECT_EQ(navi.GetGoalPos(), std::make_pair(6, 6));
    EXPECT_TRUE(navi.m_path.m_steps.empty());
}

// The tag list is compared in order, so adding, removing or moving a field in WriteState has to be
// matched here. The page record, 8012, stands after the other fields and directly before the end.
TEST_F(NaviState, TheStateHoldsOnlyWhatThereIs) {
    Bytes bytes;
    Navi().WriteState(bytes);
    // An idle manager: every field, no route, text, targets or walk.
    std::vector<uint16_t> tags;
    TaggedRecordReader reader(bytes);
    for (TaggedRecord record; reader.Next(record);) tags.push_back(record.tag);
    EXPECT_EQ(tags, (std::vector<uint16_t>{8000, 8002, 8003, 8004, 8005, 8009, 8010, 8011, 8013, 8014, 8016,
                                           8017, 8018, 8019, 8020, 8023, 8012, 8001}));
    Navi().m_path.m_steps = {{3, 3, 0, 0}};
    Navi().m_searchText = "x";
    // The first write held neither a text nor a walk record, so the two counts below can only come
    // from this second write.
    Navi().WriteState(bytes);
    tags.clear();
    // The reader has run to its end and must be made anew to walk the records from the start.
    reader = TaggedRecordReader(bytes);
    for (TaggedRecord record; reader.Next(record);) tags.push_back(record.tag);
    EXPECT_EQ(std::count(tags.begin(), tags.end(), 8015), 1) << "a text";
    EXPECT_EQ(std::count(tags.begin(), tags.end(), 8021), 0) << "a walk of one step";
}

// Each case breaks one thing and expects the rest to be read. Long payloads count by their leading
// bytes: 8005 with 2 0 0 0 7 7 gives 2, while three bytes leave the field at 0. Pages 7 and -1
// leave the page at 0. The record past the end has tag 0x1F56, which is 8022, and claims 50 bytes
// with one present; the 8002 record before it still counts.
TEST_F(NaviState, DamagedRecordsChangeOnlyWhatTheyHold) {
    const Bytes kDoorRef = CNaviMgr::WriteLinkRef(*m_door);
    Bytes longName = Join({Int32(2), CNaviMgr::WriteObjectRef(*m_warden)});
    // The first 4 bytes are the target's kind; 16 more lead to the length byte inside the object
    // reference.
    longName[4 + 16] = 200;  // the name's length, far past the record
    Bytes cutLink = kDoorRef;
    // Three bytes short, the reference cannot be read whole. In its case a complete copy follows,
    // and the expected route of one link shows that reading goes on after the bad record.
    cutLink.resize(kDoorRef.size() - 3);
    // clang-format off
    const struct {
        const char* what;
        Bytes state;
        // Here -2 stands for "the whole input was consumed" and is replaced by the state's size in
        // the loop. -1 is a real return value, expected when the state does not start with its
        // begin record.
        int32_t result;
        std::vector<int> fields;  // zobe, scroll, plane, transport kind, tab
        size_t routeLinks;
        bool pendingNode;
        // True only where a cell target on a found map comes with a complete walk end of four
        // 32-bit values. A short walk end or a target without a node leaves no goal map.
        bool goal;
    } kCases[] = {
        {"a four-byte option",       State({{8002, {1, 2, 3, 4}}}),          -2, {1, 0, 0, 0, 0}, 0, false, false},
        {"a three-byte 32-bit field", State({{8005, {9, 9, 9}}}),             -2, {0, 0, 0, 0, 0}, 0, false, false},
        {"a wider 32-bit field",      State({{8005, {2, 0, 0, 0, 7, 7}}}),    -2, {0, 0, 0, 2, 0}, 0, false, false},
        {"a three-byte walk end",     State({{8008, Join({Int32(0), {'m', 'o', 'o', 'r'}})}, {8021, {6, 0, 0}}}),
                                                                             -2, {0, 0, 0, 0, 0}, 0, false, false},
        {"a whole walk end",          State({{8008, Join({Int32(0), {'m', 'o', 'o', 'r'}})}, {8021, Join({Int32(1), Int32(1), Int32(6), Int32(6)})}}),
                                                                             -2, {0, 0, 0, 0, 0}, 0, false, true},
        {"a name past its record",    State({{8007, longName}}),              -2, {0, 0, 0, 0, 0}, 0, false, false},
        {"an NPC target of no object", State({{8008, Join({Int32(2), Int32(2), Int32(0), Int32(0)})}, {8021, Join({Int32(1), Int32(1), Int32(6), Int32(6)})}}),
                                                                             -2, {0, 0, 0, 0, 0}, 0, false, false},
        {"a route node as target",    State({{8008, Join({Int32(6), CNaviMgr::WriteObjectRef(*m_warden)})}, {8021, Join({Int32(1), Int32(1), Int32(6), Int32(6)})}}),
                                                                             -2, {0, 0, 0, 0, 0}, 0, false, false},
        {"a cut link",                State({{8022, cutLink}, {8022, kDoorRef}}), -2, {0, 0, 0, 0, 0}, 1, false, false},
        {"a page of 7",               State({{8012, Int32(7)}}),              -2, {0, 0, 0, 0, 0}, 0, false, false},
        {"a page of -1",              State({{8012, Int32(-1)}}),             -2, {0, 0, 0, 0, 0}, 0, false, false},
        {"a record past the end",     Join({State({{8002, {1}}}, false), Bytes{0x56, 0x1f, 50, 0, 0, 0, 'a'}}),
                                                                             -2, {1, 0, 0, 0, 0}, 0, false, false},
        {"no begin",                  Bytes{0x42, 0x1f, 0, 0, 0, 0},          -1, {0, 0, 0, 0, 0}, 0, false, false},
        {"nothing",                   Bytes{},                               -1, {0, 0, 0, 0, 0}, 0, false, false},
    };
    // clang-format on
    CNaviMgr& navi = Navi();
    // All cases share one manager, so each also shows that nothing leaks in from the case before.
    // The goal map is cleared by hand because a route reset keeps it.
    for (const auto& c : kCases) {
        navi.m_searchText = "before";
        navi.m_goalMap = nullptr;
        const int32_t result = navi.ReadState(c.state);
        EXPECT_EQ(result, c.result == -2 ? int32_t(c.state.size()) : c.result) << c.what;
        EXPECT_EQ(std::vector<int>({navi.m_useZobe, navi.m_useScroll, navi.m_usePlane, navi.m_transportKind,
                                    navi.m_windowTab}),
                  c.fields)
            << c.what;
        EXPECT_EQ(navi.m_route.size(), c.routeLinks) << c.what;
        EXPECT_EQ(navi.m_pendingTarget.m_node != nullptr, c.pendingNode) << c.what;
        EXPECT_EQ(navi.GetGoalMap() == m_moor, c.goal) << c.what;
        // A target whose node is not found names none: its kind would send readers to a node.
        for (const NaviTargetInfo* target : {&navi.m_naviTarget, &navi.m_pendingTarget})
            EXPECT_TRUE(target->m_node || target->m_kind == kNaviCellTarget) << c.what;
        char line[64];
        // Text for a target exists exactly when the target has a node, so a damaged one must yield
        // false and not reach through a null pointer.
        EXPECT_EQ(navi.GetTargetText(line, sizeof line), navi.m_naviTarget.m_node != nullptr) << c.what;
        // This holds for the -1 results too: even a state that is refused at once has already
        // reset the route and its search text.
        EXPECT_EQ(navi.m_searchText, "") << c.what << ": the reset comes first";
    }
}

TEST_F(NaviState, TheEndResumesTheViewOrTheGuidance) {
    // The window is looked up afresh on each call, since a read may close it and a kept pointer
    // would then be stale.
    const auto window = [] { return g_windowMgr.GetWindow(window_ids::kNavigationWnd); };
    Bytes naviTarget = Join({Int32(0), {'m', 'o', 'o', 'r'}});
    // The target view: the window opens on it.
    ASSERT_GT(Navi().ReadState(State({{8012, Int32(1)}, {8007, naviTarget}})), 0);
    // The page record stands before the target in this state, so the window can open on the target
    // only if resuming waits for the end record.
    EXPECT_NE(window(), nullptr);
    EXPECT_EQ(Navi().m_viewKind, 1);
    // Without the end nothing resumes, and the window read closed stays closed.
    ASSERT_GT(Navi().ReadState(State({{8012, Int32(1)}, {8007, naviTarget}}, false)), 0);
    // The first read left the window open, so this also shows that a read closes it when the state
    // does not call for it.
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(Navi().m_viewKind, 0);
    // Guidance: restarted from the player's map, told as a chat line; the window stays shut by request.
    PlayerOn("elsewhere");
    // Page 2 asks for guidance, and the 8023 record sets the no-window request, so the outcome has
    // to be looked for in the chat instead.
    ASSERT_GT(Navi().ReadState(State({{8012, Int32(2)}, {8023, {1}}, {8008, naviTarget}})), 0);
    EXPECT_EQ(window(), nullptr);
    ASSERT_FALSE(m_chatLines.empty());
    // The player stands on a map the graph does not know, and the line told is message 2315 with
    // message 2301 filled in.
    EXPECT_EQ(m_chatLines.back().text, FormatCheckedMsg(GetMsgStr(2315), {GetMsgStr(2301)}));
}

}  // namespace
