// The sprite-data table: its rows against the body files' known motion counts, and the check.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/sprite_data_info_mgr.h"

namespace {

// Checks a table that maps body file names to rows of motion counts, one count for each action and
// direction. The base row here repeats 13 action counts over 8 directions, which makes 104 values,
// with a count's index being action * 8 + direction. The tests reduce each stored row to its
// differences from that base and compare them with a list of known exceptions. They then probe the
// mismatch query at the edges of a row, and the create and destroy rules of the shared instance.
const std::vector<int32_t> kBase = [] {
    std::vector<int32_t> row;
    for (int32_t count : {3, 8, 3, 3, 6, 5, 3, 1, 1, 1, 9, 8, 6}) row.insert(row.end(), 8, count);
    return row;
}();

class SpriteDataTable : public testing::Test {
protected:
    // Each test fills its own manager, so the shared instance plays no part in the table checks.
    void SetUp() override { ASSERT_TRUE(m_mgr.Init()); }
    CSpriteDataInfoMgr m_mgr;
};

// Index -> count wherever a row differs from the base row (a longer row's extra values included).
std::map<size_t, int32_t> DifferencesFromBase(const std::vector<int32_t>& row) {
    // A row shorter than the base gives no entry for its lacking values, so the caller has to
    // check the size as well.
    std::map<size_t, int32_t> out;
    for (size_t i = 0; i < row.size(); ++i)
        if (i >= kBase.size() || row[i] != kBase[i]) out[i] = row[i];
    return out;
}

// Gives the differences for one action, in all eight directions unless some are named. Action(3,
// 5, {2, 3, 4, 5}) sets the indexes 26 to 29 to 5.
std::map<size_t, int32_t> Action(int action, int32_t count,
                                 std::vector<int> directions = {0, 1, 2, 3, 4, 5, 6, 7}) {
    std::map<size_t, int32_t> out;
    for (int d : directions) out[static_cast<size_t>(action * 8 + d)] = count;
    return out;
}

TEST_F(SpriteDataTable, EveryRowIsTheBaseRowOrOneOfTheKnownDifferences) {
    // Describes a row that holds 8 throughout. Actions 1 and 11 are 8 in the base already, so they
    // must not be listed as differences; the other 11 actions give 88 entries.
    std::map<size_t, int32_t> everyEight;
    for (size_t i = 0; i < kBase.size(); ++i)
        if (kBase[i] != 8) everyEight[i] = 8;
    // Action 12 changes the indexes 96 to 103, and action 13 adds 104 to 111 past the base row.
    // The keys do not overlap, so merge moves all of them over.
    std::map<size_t, int32_t> eldoraisApostrophes = Action(12, 12);
    eldoraisApostrophes.merge(Action(13, 8));
    const std::map<std::string, std::map<size_t, int32_t>> expected = {
        {"로드코락_남.act", Action(12, 5)},
        {"글리프두헨쁘띠_남.act", Action(12, 5)},
        {"글리프두헨쁘띠2_남.act", Action(12, 5)},
        {"글리프두헨쁘띠3_남.act", Action(12, 5)},
        {"글리프두헨쁘띠4_남.act", Action(12, 5)},
        {"글리프두헨쁘띠5_남.act", Action(12, 5)},
        {"토루토루_기사_남.act", Action(12, 5)},
        {"토루토루_기사_h_남.act", Action(12, 5)},
        {"로그_여.act", Action(12, 5)},
        {"로그_h_여.act", Action(12, 5)},
        {"로드코락_여.act", Action(12, 5)},
        {"글리프두헨쁘띠_여.act", Action(12, 5)},
        {"글리프두헨쁘띠2_여.act", Action(12, 5)},
        {"글리프두헨쁘띠3_여.act", Action(12, 5)},
        {"글리프두헨쁘띠4_여.act", Action(12, 5)},
        {"글리프두헨쁘띠5_여.act", Action(12, 5)},
        {"미라도스켈린_여.act", Action(12, 5)},
        {"도미렌_여.act", Action(12, 5)},
        {"토루토루_기사_여.act", Action(12, 5)},
        {"토루토루_기사_h_여.act", Action(12, 5)},
        {"카림따브랜드_남.act", Action(5, 4)},
        {"카림따브랜드_여.act", Action(5, 4)},
        {"위저드_여.act", Action(5, 4)},
        {"위저드_h_여.act", Action(5, 4)},
        {"검용병.act", Action(6, 2)},
        {"활용병.act", Action(6, 2)},
        {"연금술사멧돼지_남.act", Action(9, 2)},
        {"팔라딘_남.act", Action(9, 2)},
        {"하이위저드_남.act", Action(9, 3)},
        {"상인멧돼지_남.act", Action(0, 4, {7})},
        {"상인멧돼지_여.act", Action(0, 4, {7})},
        {"미케닉_남.act", Action(0, 8, {7})},
        {"궤별융합_여.act", Action(3, 4, {7})},
        {"타조헌터_남.act", Action(3, 5, {2, 3, 4, 5})},
        {"챔피온알파카_남.act", Action(5, 6, {0, 1, 6, 7})},
        {"운영자2_남.act", everyEight},
        {"운영자2_여.act", everyEight},
        {"엘도라이스_남''.act", eldoraisApostrophes},
    };
    // The 282 rows are the 38 listed exceptions and the 244 base rows counted below, so a new row
    // changes two of these numbers.
    ASSERT_EQ(m_mgr.m_data.size(), 282u);
    int baseRows = 0;
    for (const auto& [file, row] : m_mgr.m_data) {
        // The one longer row has 14 actions of 8 directions, 112 values, against 13 actions and
        // 104 values elsewhere.
        EXPECT_EQ(row.size(), file == "엘도라이스_남''.act" ? 112u : 104u) << file;
        const auto differences = DifferencesFromBase(row);
        const auto known = expected.find(file);
        if (known == expected.end()) {
            EXPECT_TRUE(differences.empty()) << file;
            ++baseRows;
        } else {
            EXPECT_EQ(differences, known->second) << file;
        }
    }
    EXPECT_EQ(baseRows, 244);
    // The loop above sees only the files that are in the table, so this one names an expected file
    // that is absent.
    for (const auto& [file, differences] : expected) EXPECT_TRUE(m_mgr.m_data.contains(file)) << file;
    for (const char* file : {"frog_hazumi_남.act", "웨딩.act", "구코락크루세이더_남.act", "활용병.act"})
        EXPECT_TRUE(m_mgr.m_data.contains(file)) << file;
}

TEST_F(SpriteDataTable, MismatchOnlyInsideAKnownRow) {
    // A mismatch needs a known file, an index inside its row and a different count. Index 80 is
    // action 10, direction 0, where the base holds 9, so 8 is a mismatch there. An unknown file or
    // an index outside the row answers false whatever the count.
    struct Case {
        const char* file;
        int32_t index, count;
        bool mismatch;
    };
    // clang-format off
    const Case cases[] = {
        {"검사_남.act", 80, 9, false},  {"검사_남.act", 80, 8, true},
        {"미케닉_남.act", 7, 8, false}, {"미케닉_남.act", 6, 8, true},
        {"엘도라이스_남''.act", 104, 8, false}, {"엘도라이스_남''.act", 104, 9, true},
        {"검사_남.act", 104, 8, false},          // past the row's end
        {"검사_남.act", -1, 0, false},           // before its start
        {"검사_남.act", INT32_MIN, 0, false},
        {"검사_남.ACT", 80, 8, false},           // keys are byte-exact
        {"data\\검사_남.act", 80, 8, false},
        {"pebblet.act", 0, 99, false},
        {"", 0, 99, false},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(m_mgr.IsMotionCountMismatch(c.file, c.index, c.count), c.mismatch)
            << c.file << " " << c.index;
}

TEST(SpriteDataInstance, SecondCreateKeepsTheFirst) {
    CSpriteDataInfoMgr::DestroyInstance();
    ASSERT_TRUE(CSpriteDataInfoMgr::CreateInstance());
    CSpriteDataInfoMgr* first = CSpriteDataInfoMgr::GetInstance();
    EXPECT_TRUE(first->Init());
    EXPECT_FALSE(CSpriteDataInfoMgr::CreateInstance());
    EXPECT_EQ(CSpriteDataInfoMgr::GetInstance(), first);
    // The table is still full, so the refused second create did not replace or empty the first
    // instance.
    EXPECT_EQ(first->m_data.size(), 282u);
    CSpriteDataInfoMgr::DestroyInstance();
    EXPECT_EQ(CSpriteDataInfoMgr::GetInstance(), nullptr);
    // Puts an instance back, as tests that run later in the same process may expect one.
    CSpriteDataInfoMgr::CreateInstance();
}

}  // namespace
