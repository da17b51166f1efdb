// The client context as a whole: start-up on an empty game folder and the Korean texts it holds.
#include "context/client_context.h"
#include "context/companions.h"
#include "context/lua_data_files.h"
#include "context/options.h"
#include "context/player_status.h"
#include "context/small_queries.h"
#include "context/text_tables.h"

#include "context_fixture.h"
#include "platform/fs.h"
#include "platform/registry.h"

namespace {

using ClientContextStart = ContextTest;

TEST_F(ClientContextStart, ResetAndCreateOnAnEmptyGameFolderGiveTheDefaultsWithoutABox) {
    // A leftover status, so that the check after Reset proves the list is cleared and not merely
    // empty from construction.
    g_clientContext.PlayerStatus().m_activeStatuses.push_back({107, 999999, 0, 0, 0});
    g_clientContext.Reset();
    EXPECT_TRUE(g_clientContext.PlayerStatus().m_activeStatuses.empty()) << "no state is on the player";
    g_clientContext.Create();
    // Reports each box with its words instead of a bare count, so a failure names what start-up
    // complained about.
    for (const auto& box : m_boxes.boxes) ADD_FAILURE() << box.caption << ": " << box.text;

    // Create records the program's folder in the registry, with a slash at the end. The value is
    // optional, so its presence is asserted before it is read.
    const auto folder = platform::registry::QueryString(platform::registry::Root::CurrentUser,
                                                        "Software\\Solvane\\QuarnellOnline", "QelPath");
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(*folder, platform::fs::ProgramDirectory() + "/");

    const CClientContext& c = g_clientContext;
    // Create must leave a script host behind even though the folder holds no data scripts.
    ASSERT_NE(c.LuaDataFiles().GetLuaHost(), nullptr);
    EXPECT_EQ(c.LuaDataFiles().m_canDragWnd, 0);
    EXPECT_TRUE(c.LuaDataFiles().m_shadowFactors.empty());
    // The count starts at -1, which keeps it distinct from a count of 0.
    EXPECT_EQ(c.TextTables().m_mapPosGroupCount, -1);
    EXPECT_EQ(c.Options().m_bgmVolume, 100);
    EXPECT_EQ(c.Options().m_bShowSkillDescript, 0);  // the option's default, not the reset value
    EXPECT_EQ(c.Options().m_isShowWhisperWnd, 1);
    EXPECT_EQ(c.Options().m_bShowBattleFieldIcon, 1);
    EXPECT_EQ(c.Options().m_isMouseExclusive, 1);
    EXPECT_EQ(c.m_display.width, 640);
    EXPECT_EQ(c.m_display.height, 480);
    EXPECT_EQ(c.m_display.bitPerPixel, 16);
    EXPECT_EQ(c.m_display.spriteMode, 2);
    EXPECT_EQ(c.Companions().m_petJob, -1);
    EXPECT_EQ(c.Companions().m_homunKind, -1);
    EXPECT_EQ(c.Companions().m_mercKind, -1);
    EXPECT_EQ(c.SmallQueries().m_companionId4, -1);
    // Given as bytes, so the expectation doesn't depend on how the compiler encodes this file's
    // own literals.
    EXPECT_EQ(c.Companions().m_mercName, "\xBF\xEB\xBA\xB4");
}

// Every client target holds its Korean literals as CP949 bytes; a build without the code-page
// switch fails here.
TEST(KoreanTexts, LiteralsAreHeldInTheKoreanCodePage) {
    // Seven characters at two bytes each make 14 bytes; in UTF-8 they would be 21.
    EXPECT_EQ(std::string("유저인터페이스"), "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA");
    // sizeof also counts the terminating zero, hence the - 1. The slash and one two-byte letter
    // leave 3; UTF-8 would give 4, and the byte offsets the chat-line parser returns would shift
    // with it.
    EXPECT_EQ(sizeof("/ㅠ") - 1, 3u);
}

}  // namespace
