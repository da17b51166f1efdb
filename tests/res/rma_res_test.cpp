// Model action scripts: a table of good and bad scripts, and a script from the writer.
#include "res/rma_res.h"

#include <gtest/gtest.h>

#include "support/test_env.h"
#include "writers/rma_writer.h"

using testing_support::BoxRecorder;
using namespace std::string_view_literals;

namespace {

// Feeds action scripts to CRmaRes and compares the message boxes and parsed fields with expected
// values. The tests go through ParseScript, which parses a text while a recorder collects the
// boxes and hands back the parser together with the box texts. A table pairs scripts with their
// boxes and action counts; the later tests look at filler slots, model indices, overlong lines and
// a script made by WriteRma. The strings here are compared as whole box texts.
const char kSyntax[] = "Syntax Error in Rma";
const char kDuplicate[] = "중복되는 액션이 있음";
const char kTokenizer[] = "Error in CTokenizer :: operator []";

struct Parsed {
    CRmaRes rma;
    std::vector<std::string> boxes;
};

// The recorder has to exist before Parse runs to catch its boxes, and the texts are copied out
// because it ends with this function.
std::unique_ptr<Parsed> ParseScript(const std::string& text) {
    auto parsed = std::make_unique<Parsed>();
    BoxRecorder boxes;
    parsed->rma.Parse(text);
    for (const auto& box : boxes.boxes) parsed->boxes.push_back(box.text);
    return parsed;
}

}  // namespace

TEST(CRmaRes, ScriptsAndTheirBoxes) {
    const struct {
        std::string_view script;
        std::vector<std::string> boxes;
        // An accepted line grows the list to its index plus one, so "#action 2" alone gives 3,
        // while a line refused with a syntax error adds nothing.
        size_t actions;
    } cases[] = {
        {"", {}, 0},
        {"// only a comment\n\n   \n", {}, 0},
        {"#ACTION 0 4 1 2\n", {kSyntax}, 0},
        {"#bogus\n#action 1 4 1 2\n", {kSyntax}, 2},
        {"#action 0 4 1 2\n#action 0 5 6 7\n", {kDuplicate}, 1},
        {"#action 0 4 -1 2\n#action 0 5 6 7\n", {}, 1},  // value 2 of -1 leaves it undefined
        {"#action -3 4 1 2\n", {kSyntax}, 0},
        {"#action 999999999 4 1 2\n", {kSyntax}, 0},
        {"#rsxname a.rsx // trailing comment\r\n#action 2 1 1 1\r\n", {}, 3},
        {"#action 0 4\n", {kTokenizer, "#action", "0", "4", kTokenizer, "#action", "0", "4"}, 1},
        {"#shadowzoom 2\0#bogus\n"sv, {}, 0},  // the text ends at its first NUL byte
        {"#bogus\n#bogus", {kSyntax, kSyntax}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const auto parsed = ParseScript(std::string(c.script));
        EXPECT_EQ(parsed->boxes, c.boxes);
        EXPECT_EQ(parsed->rma.m_actions.size(), c.actions);
        EXPECT_EQ(parsed->rma.m_modelIndices.size(), c.actions);
    }
}

TEST(CRmaRes, ActionsGrowUndefinedAndTakeTheCurrentModel) {
    const auto first = ParseScript("#action 3 5 0 10\n");
    ASSERT_EQ(first->rma.m_actions.size(), 4u);
    // Index 3 makes four slots. Slots 0 to 2 are fillers with model index 0, while slot 3 gets -1
    // because no #rsxname line came before it.
    for (int i = 0; i < 3; ++i) {
        const RmaAction& a = first->rma.m_actions[i];
        EXPECT_FALSE(a.IsDefined());
        EXPECT_EQ(a.value3, -1);
        EXPECT_EQ(a.value1, 4);
        EXPECT_EQ(first->rma.m_modelIndices[i], 0);
    }
    EXPECT_EQ(first->rma.m_actions[3].value1, 5);
    EXPECT_EQ(first->rma.m_actions[3].value2, 0);
    EXPECT_EQ(first->rma.m_actions[3].value3, 10);
    EXPECT_EQ(first->rma.m_modelIndices[3], -1);

    // The second name makes index 1 the current model. The later line for action 0 replaces its
    // values but brings no extras, so 7 and 8 stay.
    const auto second = ParseScript("#rsxname a.rsx\n#rsxname b.rsx\n#action 0 4 1 2 7 8\n#action 0 9 9 9\n");
    EXPECT_EQ(second->rma.m_rsxNames, (std::vector<std::string>{"a.rsx", "b.rsx"}));
    EXPECT_EQ(second->rma.m_modelIndices[0], 1);
    EXPECT_EQ(second->rma.m_actions[0].value1, 9);  // the later line wins
    EXPECT_EQ(second->rma.m_actions[0].extraValues, (std::vector<int32_t>{7, 8}));
}

TEST(CRmaRes, OverlongLinesKeepTheirHead) {
    // The first line has 3019 characters with its value ahead of the filler; the 9 shows that the
    // next line is still read from its own start.
    const auto parsed =
        ParseScript("#interioroffsetx 7 " + std::string(3000, 'x') + "\n#interioroffsety 9\n");
    EXPECT_EQ(parsed->rma.m_interiorOffsetX, 7);
    EXPECT_EQ(parsed->rma.m_interiorOffsetY, 9);
}

TEST(CRmaRes, WriterScriptRoundTrip) {
    RmaScript script;
    script.models = {{"npc\\a.rsx", {{0, 4, 1, 2, {}}, {1, 3, 2, 1, {5, 6}}}},
                     {"npc\\b.rsx", {{2, 8, 0, 0, {}}}}};
    // Both zooms are exact binary fractions, so they can be compared with EXPECT_EQ after the trip
    // through text.
    script.interiorZoom = 1.5f;
    script.shadowZoom = 0.75f;
    script.interiorOffsetX = -4;
    script.interiorOffsetY = 12;
    script.interiorFrames[0] = 3;
    script.interiorFrames[1] = 9;
    const auto parsed = ParseScript(WriteRma(script));
    const CRmaRes& rma = parsed->rma;
    EXPECT_TRUE(parsed->boxes.empty());
    EXPECT_EQ(rma.m_rsxNames, (std::vector<std::string>{"npc\\a.rsx", "npc\\b.rsx"}));
    ASSERT_EQ(rma.m_actions.size(), 3u);
    EXPECT_EQ(rma.m_modelIndices, (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(rma.m_actions[1].extraValues, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(rma.m_actions[2].value1, 8);
    EXPECT_EQ(rma.m_interiorZoom, 1.5f);
    EXPECT_EQ(rma.m_shadowZoom, 0.75f);
    EXPECT_EQ(rma.m_interiorOffsetX, -4);
    EXPECT_EQ(rma.m_interiorOffsetY, 12);
    EXPECT_EQ(rma.m_interiorFrames[0], 3);
    EXPECT_EQ(rma.m_interiorFrames[1], 9);

    const auto empty = ParseScript("#rsxname a.rsx\n");
    EXPECT_EQ(empty->rma.m_interiorZoom, 1.0f);
}
