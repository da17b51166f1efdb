// The notice balloon as a player sees it near the top of a 640-pixel-wide screen after the bonus
// rates and after a coloured announcement, drawn by the real device and compared with golden images.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/login_values.h"
#include "core/file.h"
#include "core/msg_string_table.h"
#include "game/mode_name_balloons.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"
#include "support/display_fixture.h"
#include "support/game_folder.h"
#include "support/game_stage.h"
#include "support/golden_image.h"
#include "support/test_env.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/window_mgr.h"
#include "writers/chat_packet_writer.h"
#include "writers/notice_packet_writer.h"

namespace {

class RatesAndAnnouncementGolden : public DisplayTest {
public:
    // The golden images are 640 pixels wide, so the suite fixes the screen size.
    static void SetUpTestSuite() { SetUpSizedSuite(640, 480); }

protected:
    static constexpr int kBandHeight = 128;
    // The message table is written here, not where the tests run.
    std::optional<testing_support::GameFolder> m_folder;

    // The window manager is rebuilt so that no window of an earlier test appears in the image. The
    // folder must exist before the table is written into it, and the table before it is loaded.
    void SetUp() override {
        DisplayTest::SetUp();
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
        m_folder.emplace();
        // Message 2330 gets a real format because its text is drawn; the others read as m and
        // their number.
        std::string table;
        for (int n = 0; n < kMsgStringCount; ++n)
            table += (n == 2330 ? std::string("%.1f%% (%.1f%% + %.1f%% + %.1f%% + %s %.1f%%)")
                                : "m" + std::to_string(n)) +
                     "#\r\n";
        m_folder->PutData("msgStringTable.txt", table);
        LoadMsgStringTable();
    }
    // Windows go before the cached resources they may draw with, and the display comes down last.
    void TearDown() override {
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
        CResourceCache::GetInstance().UnloadAll();
        g_archiveSet.RemoveAll();
        ResetMsgStringTable();
        m_folder.reset();
        DisplayTest::TearDown();
    }

    // One frame of the windows; the band across the top that holds the balloon is compared.
    void ExpectBalloonMatches(const UITransBalloonText* balloon, const std::string& path) {
        ASSERT_NE(balloon, nullptr);
        // A balloon reaching below row 128 would be compared only in part, so this stops the
        // check.
        ASSERT_LT(balloon->m_y + balloon->m_h, kBandHeight);
        ASSERT_TRUE(DrawWindowsFrame(0xFF405060));
        std::vector<uint32_t> band = ReadScreen();
        // Keeps the first 640 times 128 pixels, the top rows of the screen.
        band.resize(size_t(s_width) * kBandHeight);
        EXPECT_TRUE(testing_support::MatchesGolden(path, band, s_width, kBandHeight));
    }
};

}  // namespace

TEST_F(RatesAndAnnouncementGolden, TheRatesThenAnAnnouncementInTheNoticeBalloon) {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    ASSERT_NO_FATAL_FAILURE(Open());
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    ASSERT_NE(g_sceneRendererState.renderer, nullptr);
    g_clientContext.LoginValues().m_serverName = "Brackwater";
    testing_support::StageGame game;

    const std::string rates =
        notice_packets::BonusRates({150000, 20000, 7500}, {{0, {25000, 0, 0}}, {1, {50000, 0, 500}}});
    testing_support::HandlePacket(game, rates);
    ExpectBalloonMatches(game.Balloons().m_broadcastBalloon, "tests/game/golden/bonus_rates_640.png");

    // The three colour bytes differ from one another, so swapped channels would change the image.
    const std::string said =
        chat_packets::WithText(0x1c3, 16, "Quill#herald: the lanterns are lit at the harbour",
                               {{4, 1, 0xFF}, {5, 1, 0xC0}, {6, 1, 0x40}, {10, 2, 14}});
    // Goes to the same game as the rates, so anything the balloon kept from them would be part of
    // the image compared next.
    testing_support::HandlePacket(game, said);
    ExpectBalloonMatches(game.Balloons().m_broadcastBalloon, "tests/game/golden/colour_announcement_640.png");
}
