// Result codes shown as chat lines and boxes, the chat commands' arguments, and stored node
// references resolved against the graph.
#include <cstdint>
#include <string>
#include <vector>

#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "navi_graph_fixture.h"
#include "support/game_folder.h"

namespace {

using testing_support::ChatLine;

class NaviMessages : public NaviGraphTest {
protected:
    // Builds the expected chat line: the text is set into message 2315, the wrapper of navigation
    // lines, and paired with the number these lines carry.
    static ChatLine Line(const std::string& text) {
        return {FormatCheckedMsg(GetMsgStr(2315), {text}), 6467839};
    }
    // Only boxes with this caption count, so a box raised under another caption cannot upset a
    // comparison. The list grows over the whole test, as nothing here clears it.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : m_boxes.boxes)
            if (box.caption == "메시지") texts.push_back(box.text);
        return texts;
    }
};

// Mode 0 writes both a chat line and a box, while mode 1 writes chat lines only. Modes 2 and 3
// leave the chat empty. A code without a text of its own shows as "NoMsg.".
TEST_F(NaviMessages, CodesBecomeChatLinesAndBoxesByMode) {
    Navi().ShowNaviMessage(-91, 0);
    EXPECT_EQ(m_chatLines, std::vector<ChatLine>{Line("NoMsg.")});
    EXPECT_EQ(Boxes(), std::vector<std::string>{"NoMsg."});
    m_chatLines.clear();
    // Codes and message numbers do not run in step: 10 gives 2312 and 9 gives 2313, so the mapping
    // has to be a table or a switch and not an offset.
    Navi().ShowNaviMessage(10, 1);
    Navi().ShowNaviMessage(9, 1);
    Navi().ShowNaviMessage(-100, 1);
    EXPECT_EQ(m_chatLines,
              (std::vector<ChatLine>{Line(GetMsgStr(2312)), Line(GetMsgStr(2313)), Line(GetMsgStr(2294))}));
    m_chatLines.clear();
    Navi().ShowNaviMessage(0, 3);
    Navi().ShowNaviMessage(-92, 2);
    EXPECT_TRUE(m_chatLines.empty());
    // The first text is still the box of the first call. The three calls in mode 1 added none, and
    // the two calls after them added one between them.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"NoMsg.", GetMsgStr(2302)}));
}

TEST_F(NaviMessages, FollowingALegWithoutALegIsOneLine) {
    CNavi_Map *home = Map("home"), *goal = Map("goal");
    // The route holds a link but no leg has been chosen, so the index has to be checked before it
    // is used on the route. Only the heading line is left to show.
    Navi().m_route = {Link(home, 1, 1, goal, 2, 2, 201, "warp")};
    Navi().ShowNaviMessage(5, 1);
    EXPECT_EQ(m_chatLines, std::vector<ChatLine>{Line(GetMsgStr(2308))}) << "route index -1";
}

TEST_F(NaviMessages, CellArgument) {
    struct Case {
        const char* text;
        std::pair<int32_t, int32_t> cell;
    };
    // Both numbers must lie in 0 to 500, and one bad half refuses the whole cell as (-1, -1). Text
    // after the second number is ignored, as in "7/8/9". The long numbers check for overflow:
    // 4294967297 is 2^32 + 1 and would pass as 1 if it were cut to 32 bits.
    const Case cases[] = {
        {"100/100", {100, 100}},
        {"500/0", {500, 0}},
        {"501/10", {-1, -1}},
        {"-1/10", {-1, -1}},
        {"/5", {-1, -1}},
        {"5/", {-1, -1}},
        {"1010", {-1, -1}},
        {"", {-1, -1}},
        {"7/8/9", {7, 8}},
        {"12345678901234567890/5", {-1, -1}},
        {"5/99999999999999999999", {-1, -1}},
        {"4294967297/1", {-1, -1}},
    };
    for (const Case& c : cases) EXPECT_EQ(CNaviMgr::ParseNaviPos(c.text), c.cell) << c.text;
}

TEST_F(NaviMessages, OptionArgument) {
    struct Case {
        const char* text;
        bool ok, first, second, third;
    };
    // Exactly three fields are needed, each 0 or 1. An empty field at the front, in the middle or
    // at the end refuses the text, and so does any other number.
    const Case cases[] = {
        {"1/0/1", true, true, false, true}, {"0/1/0", true, false, true, false},
        {"1/2/0", false, 0, 0, 0},          {"1/0", false, 0, 0, 0},
        {"1//0", false, 0, 0, 0},           {"/0/1", false, 0, 0, 0},
        {"1/0/", false, 0, 0, 0},           {"-1/0/0", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from true exposes a partial write: for "1/0" a parser that stored each field as
        // it went would already have cleared the second flag before finding the third missing.
        bool first = true, second = true, third = true;
        EXPECT_EQ(CNaviMgr::ParseNaviOptions(c.text, first, second, third), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(std::vector<bool>({first, second, third}),
                      std::vector<bool>({c.first, c.second, c.third}))
                << c.text;
        else
            EXPECT_TRUE(first && second && third) << c.text << ": untouched";
    }
}

// A reference record as the saved state writes it.
struct RefWriter {
    std::vector<uint8_t> bytes;
    RefWriter& I32(int32_t v) {
        // Low byte first, so 102 becomes 66 00 00 00 in hex. The cast to unsigned comes before the
        // shift so that negative values are written by their bit pattern.
        for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(uint32_t(v) >> (8 * i)));
        return *this;
    }
    RefWriter& Text(const std::string& text) {
        // The length takes two bytes, low byte first, and the text follows without a terminator:
        // "Ferrin" is 06 00 and six letters. A text must therefore stay below 65536 bytes.
        bytes.push_back(uint8_t(text.size()));
        bytes.push_back(uint8_t(text.size() >> 8));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
};

std::vector<uint8_t> ObjectRef(int32_t type, int32_t x, int32_t y, const std::string& name,
                               const std::string& map) {
    // Type, a zero, the cell, the name, an empty text and the map name, in that order. The vector
    // is copied out before the temporary writer is destroyed.
    return RefWriter().I32(type).I32(0).I32(x).I32(y).Text(name).Text("").Text(map).bytes;
}

TEST_F(NaviMessages, ObjectReferences) {
    CNavi_Map* map = Map("brookhall");
    CNavi_Object* npc = Npc(map, "Ferrin", 30, 40);
    CNavi_Object* monster = Monster(map, "Mudling", 12);
    struct Case {
        std::vector<uint8_t> ref;
        const CNavi_Object* node;
        const char* what;
    };
    // Types up to 104 need both the name and the cell to match, while higher ones look for a
    // monster by name and ignore the cell. That is why 300 finds Mudling at 0, 0 and 150 does not
    // find the NPC Ferrin.
    const Case cases[] = {
        {ObjectRef(102, 30, 40, "Ferrin", "brookhall"), npc, "NPC on its cell"},
        {ObjectRef(102, 31, 40, "Ferrin", "brookhall"), nullptr, "type 102 after the NPC moved"},
        {ObjectRef(104, 30, 40, "Other", "brookhall"), nullptr, "another name on the cell"},
        {ObjectRef(300, 0, 0, "Mudling", "brookhall"), monster, "type 300 by name alone"},
        {ObjectRef(150, 30, 40, "Ferrin", "brookhall"), nullptr, "above 104: a monster name"},
        {ObjectRef(199, 30, 40, "Ferrin", "brookhall"), nullptr, "a link type"},
        {ObjectRef(102, 30, 40, "Ferrin", "nowhere"), nullptr, "no map"},
    };
    for (const Case& c : cases) EXPECT_EQ(Navi().ResolveObjectRef(c.ref), c.node) << c.what;
    // Every shortened record is refused, whatever bytes it ends in.
    const std::vector<uint8_t> whole = ObjectRef(102, 30, 40, "Ferrin", "brookhall");
    // The whole record is 37 bytes, 16 of numbers and 21 of texts, so the cuts from 0 to 36 fall
    // inside numbers, lengths and texts alike.
    for (size_t size = 0; size < whole.size(); ++size)
        EXPECT_EQ(Navi().ResolveObjectRef({whole.data(), size}), nullptr) << size;
}

TEST_F(NaviMessages, LinkReferencesFindTheEqualLink) {
    CNavi_Map *from = Map("brookhall"), *to = Map("saltmere");
    // A second link between the same two maps, made first, so that a search matching the maps
    // alone would return the wrong one.
    Link(from, 5, 5, to, 8, 8);
    CNavi_Link* link = Link(from, 9, 9, to, 3, 4, 201, "ferry");
    // A link record is an object record with the arrival cell and the target map's name added.
    // Only the type, the arrival x and the target vary; the rest equals the ferry link.
    const auto ref = [](int32_t type, int32_t tx, const char* target) {
        return RefWriter()
            .I32(type)
            .I32(0)
            .I32(9)
            .I32(9)
            .Text("ferry")
            .Text("")
            .Text("brookhall")
            .I32(tx)
            .I32(4)
            .Text(target)
            .bytes;
    };
    EXPECT_EQ(Navi().ResolveLinkRef(ref(201, 3, "saltmere")), link);
    EXPECT_EQ(Navi().ResolveLinkRef(ref(201, 2, "saltmere")), nullptr) << "another arrival cell";
    EXPECT_EQ(Navi().ResolveLinkRef(ref(300, 3, "saltmere")), nullptr) << "not a link type";
    EXPECT_EQ(Navi().ResolveLinkRef(ref(201, 3, "nowhere")), nullptr);
    const std::vector<uint8_t> whole = ref(201, 3, "saltmere");
    // One byte short, the last text still claims 8 letters but has 7 left, so the record is
    // refused rather than matched by a shortened name.
    EXPECT_EQ(Navi().ResolveLinkRef({whole.data(), whole.size() - 1}), nullptr);
}

}  // namespace

namespace {

// Message texts of a data folder's table for the route-node lines, whose numbers have no built-in text.
class NaviRouteLines : public NaviMessages, protected testing_support::GameFolder {
protected:
    // A text's number is its position in the file, so all the lines from 0 up must be written to
    // reach 2316. The fillers spell their own number, which makes a wrong lookup readable in a
    // failure.
    void SetUp() override {
        NaviMessages::SetUp();
        std::string table;
        for (int n = 0; n <= 2320; ++n)
            table += (n == 2316   ? "via %s"
                      : n == 2317 ? "warp to %s"
                      : n == 2318 ? "ride to %s"
                      : n == 2319 ? "fly"
                      : n == 2320 ? "walk"
                                  : "t" + std::to_string(n)) +
                     std::string("#\n");
        PutData("msgStringTable.txt", table);
        LoadMsgStringTable();
    }
    void TearDown() override {
        LoadMsgStringTable();
        NaviMessages::TearDown();
    }
    // The route-node lines go to the chat as they are, without the wrapper that Line puts around
    // its text.
    static ChatLine Plain(const std::string& text) { return {text, 6467839}; }
};

TEST_F(NaviRouteLines, FollowingALegNamesTheNodeAndWhereItLeads) {
    CNavi_Map *home = Map("home"), *goal = Map("goal");
    Navi().m_route = {Link(home, 1, 1, goal, 2, 2, 201, "warp"), Link(home, 2, 2, goal, 2, 2, 203, "cart"),
                      Link(home, 3, 3, goal, 2, 2, 205, "ship"), Link(home, 4, 4, goal, 2, 2, 200, "path")};
    // One row for each leg index. Types 201, 203 and 205 name the node and then say how it leads
    // on, while 200 gives a single line. The last row is index 4, one past the four links, and
    // expects nothing after the heading.
    const std::vector<std::vector<std::string>> expected = {
        {"via warp", "warp to goal"}, {"via cart", "ride to goal"}, {"via ship", "fly"}, {"walk"}, {}};
    for (int32_t leg = 0; leg < 5; ++leg) {
        // Chat lines pile up over calls, so each leg starts from an empty list.
        m_chatLines.clear();
        Navi().m_legIndex = leg;
        Navi().ShowNaviMessage(5, 1);
        std::vector<ChatLine> lines{Line(GetMsgStr(2308))};
        for (const std::string& text : expected[size_t(leg)]) lines.push_back(Plain(text));
        EXPECT_EQ(m_chatLines, lines) << leg;
    }
}

TEST_F(NaviRouteLines, ALongLineIsCutToItsBuffer) {
    CNavi_Map* home = Map("home");
    Navi().m_route = {Link(home, 1, 1, home, 2, 2, 202, std::string(400, 'n').c_str())};
    Navi().m_legIndex = 0;
    Navi().ShowNaviMessage(5, 1);
    // The heading, the cut line and the line after it: cutting one text must not stop the next.
    // The assertion also guards the index below.
    ASSERT_EQ(m_chatLines.size(), 3u);
    // 4 characters of "via " and 245 of the name make 249, which with the terminator fills 250
    // bytes.
    EXPECT_EQ(m_chatLines[1].text, "via " + std::string(245, 'n'));
}

}  // namespace
