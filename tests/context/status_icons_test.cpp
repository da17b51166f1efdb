// Status bar pictures: the Lua answer first, else the built-in table and its job-dependent pairs.
#include "context/status_icons.h"
#include "context/player_status.h"
#include "context_fixture.h"

namespace {

using StatusIconsTest = ContextTest;

// These tests look up the picture file for a status by state and group, where the answer may come
// from a Lua function, from a built-in table or be null. The built-in rows run with no script
// function defined by the test, the others load a small script first. The job is read from the
// player status, so it must be set before each lookup.
TEST_F(StatusIconsTest, BuiltInTableByGroupAndJob) {
    CClientContext& c = g_clientContext;
    // clang-format off
    const struct { int job; uint32_t state; int group; const char* file; } cases[] = {
        {4001,  8, 0, "effect\\늪수렁.tga"},
        {4001,  8, 1, nullptr},  // listed in another group
        {4001, 215, 1, "effect\\영광송.tga"},
        {4001, 637, 0, "effect\\NORECOVER.TGA"},
        {4045, 90, 0, "effect\\불꽃발사대.tga"},
        {4046, 90, 0, "effect\\i_p_FIRE.tga"},
        {4049, 64, 3, "effect\\i_p_SAINT.tga"},
        {4050, 64, 3, "effect\\룩스아쿠아.tga"},
        {4046,  8, 0, "effect\\늪수렁.tga"},
        {4001,  8, 4, nullptr},
        {4001, 999, 1, nullptr},
    };
    // clang-format on
    for (const auto& k : cases) {
        // The same state can give another picture per job: state 90 in group 0 differs between
        // 4045 and 4046.
        c.PlayerStatus().SetJob(k.job);
        const char* file = c.StatusIcons().GetEfstImgFileName(k.state, k.group);
        // EXPECT_STREQ treats two null pointers as equal, so the nullptr rows check that there is
        // no picture.
        EXPECT_STREQ(file, k.file) << k.job << " " << k.state << " " << k.group;
    }
}

TEST_F(StatusIconsTest, LuaAnswersFirstAndAnEmptyAnswerFallsBack) {
    ASSERT_TRUE(
        Run("function GetEFSTImgFileName(state, group)\n"
            "  if group == 4 then return 'effect\\\\extra.tga' end\n"
            "  return '' end"));
    // The built-in table has nothing for state 8 in group 4, so this name can come just from the
    // script.
    EXPECT_STREQ(g_clientContext.StatusIcons().GetEfstImgFileName(8, 4), "effect\\extra.tga");
    EXPECT_STREQ(g_clientContext.StatusIcons().GetEfstImgFileName(8, 0), "effect\\늪수렁.tga");
}

TEST_F(StatusIconsTest, AMissingFunctionIsReportedOnce) {
    // The script runs but does not define GetEFSTImgFileName.
    ASSERT_TRUE(Run("x = 1"));
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(g_clientContext.StatusIcons().GetEfstImgFileName(8, 0), "effect\\늪수렁.tga");
    // All five lookups fall back to the table, yet a single message box appears.
    EXPECT_EQ(m_boxes.boxes.size(), 1u);
}

}  // namespace
