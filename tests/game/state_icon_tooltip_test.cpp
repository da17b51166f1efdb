// The state icons' tooltip on a 640 x 480 screen (eight icons a column, the right edge at 622): the
// icon under the cursor, its gaps, the script's description lines with the time filled in, and an
// end to a description that never ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/player_status.h"
#include "core/lua_host.h"
#include "game/mode_name_balloons.h"
#include "game/overlays_and_minimap_marks.h"
#include "packet_pump.h"
#include "ui/controls/trans_balloon_text.h"

namespace game_test::state_icon_tooltip {
namespace {

// Calls GetStateIconTooltip with cursor positions and reads the lines of the balloon it leaves in
// m_stateIconTooltip. Each test loads its own GetTimeLimitInfo and GetStateIconDescript into the
// shared Lua host, replacing the earlier ones. m_tooltipIconId remembers the icon shown, so the
// tests reset it to -1 before a lookup that must build its text afresh. Columns start at kRight
// and go left, rows start at kTop and go down.
constexpr int kRight = 622, kTop = 168;

class StateIconTooltip : public PacketPump {
protected:
    void SetUp() override {
        PacketPump::SetUp();
        std::unique_ptr<CLuaHost>& host = g_clientContext.LuaDataFiles().m_luaHost;
        if (!host) host = std::make_unique<CLuaHost>();
        host->Open();
        // Nine icons: 46 to 53 fill the first column of eight and 54 starts the second.
        Icons({46, 47, 48, 49, 50, 51, 52, 53, 54});
    }
    void TearDown() override {
        // The statuses live in the global client context, so they would otherwise stay for the
        // next test.
        g_clientContext.PlayerStatus().m_activeStatuses.clear();
        PacketPump::TearDown();
    }
    // A failed ASSERT leaves only this helper, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    static void Script(const std::string& source) {
        ASSERT_TRUE(g_clientContext.LuaDataFiles().GetLuaHost()->RunChunk(
            "test", reinterpret_cast<const uint8_t*>(source.data()), source.size()));
    }
    static void Icons(const std::vector<int32_t>& ids) {
        std::vector<ActiveStatus>& icons = g_clientContext.PlayerStatus().m_activeStatuses;
        icons.clear();
        for (int32_t id : ids) icons.push_back({id, 0, 0, 0, 0});
    }
    // Gives an empty list both for a tooltip never made and for one that is hidden, so the tests
    // need not tell them apart.
    std::vector<std::string> Lines() {
        UITransBalloonText* tooltip = Game().Balloons().m_stateIconTooltip;
        return tooltip && tooltip->IsShow() ? tooltip->m_lines : std::vector<std::string>{};
    }
};

TEST_F(StateIconTooltip, TheCursorFindsTheIconOffItsGaps) {
    // The description has one line; the empty string for i = 2 ends it. The -1 names no line for a
    // time.
    ASSERT_NO_FATAL_FAILURE(Script(R"(
        function GetTimeLimitInfo(h) return 0, -1 end
        function GetStateIconDescript(h, i) if i == 1 then return "icon " .. h, 255, 0, 0 end return "" end
    )"));
    struct Case {
        int x, y;
        int32_t tooltipId;  // the icon shown, or -1 for none
    };
    // clang-format off
    const Case cases[] = {
        {kRight - 5, kTop + 5, 46},
        {kRight - 5, kTop + 35 * 7 + 30, 53},
        {kRight - 50, kTop + 2, 54},            // the second column's first icon
        {kRight - 35, kTop + 5, -1},            // the 14 pixels between two columns
        {kRight - 5, kTop + 35 + 32, -1},       // the 4 pixels between two rows
        {kRight - 50, kTop + 35 + 5, -1},       // the second column holds one icon only
        {kRight - 100, kTop + 5, -1},           // left of the columns
    };
    // clang-format on
    for (const Case& c : cases) {
        Game().Balloons().m_tooltipIconId = -1;
        GetStateIconTooltip(Game(), c.x, c.y);
        const std::vector<std::string> lines = Lines();
        if (c.tooltipId < 0) {
            EXPECT_TRUE(lines.empty()) << c.x << ',' << c.y;
            continue;
        }
        EXPECT_EQ(lines, std::vector<std::string>{"icon " + std::to_string(c.tooltipId)})
            << c.x << ',' << c.y;
        EXPECT_EQ(Game().Balloons().m_tooltipIconId, c.tooltipId);
    }
    Game().Balloons().m_tooltipIconId = 46;
    GetStateIconTooltip(Game(), kRight - 100, kTop + 5);
    EXPECT_EQ(Game().Balloons().m_tooltipIconId, -1) << "leaving the area forgets the icon";
}

TEST_F(StateIconTooltip, DescriptionLinesCarryTheTimeAndEndEvenWithoutAnEmptyLine) {
    Icons({46});
    g_clientContext.PlayerStatus().m_activeStatuses[0].endTime = kNow + 65000;
    testing_support::StageClock::now = kNow;
    // The 2 names the line that takes the time, so "%s" in the second line is filled in. Past the
    // third line lines[i] is nil, and the empty string ends the description.
    ASSERT_NO_FATAL_FAILURE(Script(R"(
        function GetTimeLimitInfo(h) return 1, 2 end
        local lines = { "Stone skin", "%s left", "Harder to hit" }
        function GetStateIconDescript(h, i) return lines[i] or "", 0, 0, 0 end
    )"));
    GetStateIconTooltip(Game(), kRight - 5, kTop + 5);
    int found = 0;
    // The expected text comes from the formatter itself; the clock stands still, so both calls see
    // the same 65000 left.
    const std::string time = FormatStateIconTime(Game(), 46, found);
    ASSERT_FALSE(time.empty());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Stone skin", time + " left", "Harder to hit"}));

    ASSERT_NO_FATAL_FAILURE(Script(R"(
        function GetTimeLimitInfo(h) return 0, -1 end
        function GetStateIconDescript(h, i) return "again", 0, 0, 0 end
    )"));
    // Icon 46 is still remembered from the lookup above; forgetting it makes the new script run.
    // That script never returns an empty line, so the count stops at 64.
    Game().Balloons().m_tooltipIconId = -1;
    GetStateIconTooltip(Game(), kRight - 5, kTop + 5);
    EXPECT_EQ(Lines().size(), 64u);
}

}  // namespace
}  // namespace game_test::state_icon_tooltip
