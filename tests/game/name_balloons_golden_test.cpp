// The game mode's name overlays on a 400 x 300 screen, drawn by the real display device with the
// demo fonts, against golden images: the target-mode title and hint, and the name balloons of the
// four placements, each with a guild emblem written into the game folder.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/resource_names.h"
#include "core/file.h"
#include "core/msg_string_table.h"
#include "game/actor_names_and_balloons.h"
#include "game/actors_by_job.h"
#include "game/mode_actor_names.h"
#include "game/mode_name_balloons.h"
#include "game/mode_targeting.h"
#include "game/overlays_and_minimap_marks.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"
#include "support/bare_actor.h"
#include "support/display_fixture.h"
#include "support/game_folder.h"
#include "support/game_stage.h"
#include "support/golden_image.h"
#include "ui/controls/name_balloon_text.h"
#include "ui/window_mgr.h"
#include "writers/bmp_writer.h"
#include "writers/emblem_writer.h"

namespace {

// Draws the mode's overlays with the real renderer and compares the whole screen with stored
// images. SetUp writes a message table into a game folder and loads it; each test then opens the
// device on the demo data, has the mode create its windows and renders one frame through
// DrawWindows before reading the screen back. The emblem is written by the test that shows it. The
// window manager, resource cache and archive set are shared by the process, so TearDown empties
// them.
constexpr int kTargetHintNumber = 234;
// Both numbers go into the emblem's file name and into every actor; a mismatch would leave the
// balloons without their emblem.
constexpr int32_t kBalloonGuildId = 12, kBalloonEmblemVersion = 3;

class NameOverlaysGolden : public DisplayTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(400, 300); }

protected:
    void SetUp() override {
        DisplayTest::SetUp();
        m_folder.emplace();
        std::string table;
        // Each entry ends with # and a line break, and its position is its number. The others read
        // m0, m1 and so on, so a wrongly chosen message can be seen in the image.
        for (int n = 0; n < kMsgStringCount; ++n)
            table += (n == kTargetHintNumber ? std::string("Point at the one you mean")
                                             : "m" + std::to_string(n)) +
                     "#\r\n";
        m_folder->PutData("msgStringTable.txt", table);
        LoadMsgStringTable();
    }
    void TearDown() override {
        // m_game is a fixture member and outlives this call, so its pointers are cleared before
        // the windows they point to are removed.
        m_game.Targeting().m_targetModeTitle = m_game.Targeting().m_targetModeHint = nullptr;
        g_windowMgr.RemoveAllWindows();
        CResourceCache::GetInstance().UnloadAll();
        g_archiveSet.RemoveAll();
        ResetMsgStringTable();
        m_folder.reset();
        DisplayTest::TearDown();
    }
    // ASSERT_TRUE needs a void function and leaves just this one on failure, which is why callers
    // wrap the call in ASSERT_NO_FATAL_FAILURE. The windows are drawn in OnDraw before DrawFrame
    // renders the frame.
    void DrawWindows(uint32_t clearColour) {
        g_sceneRendererState.renderer->ClearFrame(true);
        g_displayDevice.Clear(clearColour);
        g_windowMgr.BeginFrame();
        g_windowMgr.OnDraw();
        ASSERT_TRUE(g_sceneRendererState.renderer->DrawFrame());
    }

    // The message table and the emblem are written here, not where the tests run.
    std::optional<testing_support::GameFolder> m_folder;
    testing_support::StageGame m_game;
};

TEST_F(NameOverlaysGolden, TargetModeTitleAndHint) {
    ASSERT_NO_FATAL_FAILURE(OpenOnDemoData());
    m_game.Targeting().m_targetMode = 1;
    m_game.Targeting().m_targetSkillId = 10000;
    // Creates the title and the hint from the target mode and skill set above; both pointers are
    // checked before the frame is drawn.
    UpdateOverlays(m_game);
    ASSERT_NE(m_game.Targeting().m_targetModeTitle, nullptr);
    ASSERT_NE(m_game.Targeting().m_targetModeHint, nullptr);

    ASSERT_NO_FATAL_FAILURE(DrawWindows(0xFF304050));
    EXPECT_TRUE(testing_support::MatchesGolden("tests/game/golden/target_mode_titles_400.png", ReadScreen(),
                                               g_displayDevice.Width(), g_displayDevice.Height()));
}

// One player character per style, each with a name, a first affiliation, a second line and the
// guild's emblem; styles 2 and 3 are the upright balloon.
TEST_F(NameOverlaysGolden, BalloonsOfTheFourStylesWithEmblems) {
    ASSERT_NO_FATAL_FAILURE(OpenOnDemoData());
    std::vector<uint8_t> emblem;
    // Gives a border two pixels wide in colour 1 and diagonal stripes in colours 2 and 3 inside
    // it. At x 2, y 2 the sum 4 / 6 is 0 and gives colour 2; at 5, 5 the sum 10 / 6 is 1 and gives
    // 3. Palette entry 0 is not used.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            emblem.push_back(uint8_t(x < 2 || y < 2 || x > 21 || y > 21 ? 1 : (x + y) / 6 % 2 + 2));
    const std::string emblemName =
        g_clientContext.ResourceNames().MakeEmblemFileName(kBalloonGuildId, kBalloonEmblemVersion);
    // Written before the balloons are filled, because filling looks up the emblem and the loop
    // below requires a name for it.
    m_folder->Put("_tmpEmblem/" + emblemName,
                  WriteEmblem(WriteBmp8(24, 24, emblem, {0xFF00FF, 0x202020, 0xE0C040, 0x3060C0})));

    struct Placed {
        int32_t style;
        int x, y;
    };
    const Placed places[] = {{0, 100, 60}, {1, 300, 160}, {2, 120, 200}, {3, 280, 200}};
    // The vector has its full size from the start, so the actors do not move while their addresses
    // are handed out.
    std::vector<testing_support::BareActor> actors(4);
    std::vector<UINameBalloonText*> balloons(4, nullptr);
    for (size_t i = 0; i < actors.size(); ++i) {
        testing_support::BareActor& actor = actors[i];
        // The ids 150001 to 150004 are distinct because they key both the name table and the name
        // records.
        actor.m_gid = 150001 + uint32_t(i);
        actor.m_job = 1;
        actor.m_checkActFrames = 1;
        actor.m_screenX = places[i].x;
        actor.m_screenY = places[i].y;
        actor.m_screenScale = 1.0f;
        actor.m_guildId = kBalloonGuildId;
        actor.m_emblemVersion = kBalloonEmblemVersion;
        const std::string name = "Wren " + std::to_string(i);
        m_game.Names().m_actorNames[actor.m_gid] = name;
        m_game.Names().m_nameRecords[actor.m_gid] = {name, "Fernhold", "Tidewatch", "Scout"};
        // The style belongs to the mode and not to a balloon, so it is set anew before each one is
        // filled and placed.
        m_game.Balloons().m_nameBalloonStyle = places[i].style;
        // The balloon pointer goes in as null and comes back set, so it can be used on the next
        // line.
        ASSERT_TRUE(FillNameBalloon(m_game, balloons[i], actor)) << i;
        ASSERT_FALSE(balloons[i]->m_emblemName.empty()) << i;
        PlaceNameBalloon(m_game, balloons[i], &actor);
    }

    ASSERT_NO_FATAL_FAILURE(DrawWindows(0xFF405040));
    EXPECT_TRUE(testing_support::MatchesGolden("tests/game/golden/name_balloons_400.png", ReadScreen(),
                                               g_displayDevice.Width(), g_displayDevice.Height()));
}

}  // namespace
