// The status window's face: the stats with bonuses and costs, and the derived values beside them.
#include <cstdio>
#include <string>

#include "context/client_context.h"
#include "context/player_status.h"
#include "data/guild_info.h"
#include "ui/ui_bitmaps.h"
#include "ui/windows/status/status_wnd.h"

namespace {

// Paints the window from the player status on each draw and keeps no values of its own. OnDraw
// lays the background, has DrawStatRows write the left columns, then writes the derived values,
// right-aligned in two columns. The background has to come first or it would cover the text.
constexpr uint32_t kStatusBlack = 0x000000;

// The combat values by their place in the status block (parameter codes 41 on).
enum StatusCombat : int {
    // These values index m_combatValues directly, so their order must match that array; inserting
    // one shifts all that follow, up to kAttackDelay at 12.
    kAttack = 0,
    kAttackBonus,
    kMagicAttackLow,
    kMagicAttackHigh,
    kDefence,
    kDefenceBonus,
    kMagicDefence,
    kMagicDefenceBonus,
    kHit,
    kFlee,
    kFleeBonus,
    kCritical,
    kAttackDelay
};

std::string StatusNumbers(int a) { return std::to_string(a); }

// Joins a base and its bonus, so 7 and 3 read "7 + 3".
std::string StatusNumbers(int a, int b) { return std::to_string(a) + " + " + std::to_string(b); }

}  // namespace

void UIStatusWnd::OnDraw() {
    DrawBitmap(0, 0, LoadUIBitmap("유저인터페이스\\basic_interface\\statwin_bg.bmp"), 0);
    DrawStatRows();
    const CPlayerStatus& status = g_clientContext.PlayerStatus();
    const int32_t* c = status.m_combatValues;
    // Each entry owns its text, which keeps the c_str pointers valid through the loop below. Magic
    // attack is written high value first. The attack delay is turned into a speed that grows as
    // the delay falls: 500 shows (2000 - 500) / 10 = 150, and the division drops any remainder.
    const struct {
        int right, y;
        std::string text;
    } values[] = {
        {192, 4, StatusNumbers(c[kAttack], c[kAttackBonus])},
        {192, 20, StatusNumbers(c[kMagicAttackHigh], c[kMagicAttackLow])},
        {192, 36, StatusNumbers(c[kHit])},
        {192, 52, StatusNumbers(c[kCritical])},
        {273, 4, StatusNumbers(c[kDefence], c[kDefenceBonus])},
        {273, 20, StatusNumbers(c[kMagicDefence], c[kMagicDefenceBonus])},
        {273, 36, StatusNumbers(c[kFlee], c[kFleeBonus])},
        {273, 52, StatusNumbers((2000 - c[kAttackDelay]) / 10)},
        {273, 68, StatusNumbers(status.m_statusPoints)},
    };
    for (const auto& value : values)
        TextOutRight(value.right, value.y, value.text.c_str(), 0, 1, 14, kStatusBlack);
    const std::string& guild = g_guildInfoObject.Object().m_guildName;
    // Without a guild name the line stays blank.
    if (!guild.empty()) TextOutRight(273, 84, guild.c_str(), 0, 0, 12, kStatusBlack);
}

void UIStatusWnd::DrawStatRows() {
    const CPlayerStatus& status = g_clientContext.PlayerStatus();
    for (int i = 0; i < kStats; ++i) {
        const int y = RowY(i), value = status.m_stats[i], bonus = status.m_statBonuses[i];
        TextOut(54 - kTextXOffset, y - 1, std::to_string(value).c_str(), 0, 1, 14, kStatusBlack);
        // A bonus of 0 is left out together with its plus sign.
        if (bonus != 0) {
            const std::string number = std::to_string(bonus);
            // Three-digit values leave less room: the bonus goes smaller and two pixels lower.
            if (value <= 99) {
                TextOut(51, y - 1, "+", 0, 1, 14, kStatusBlack);
                TextOut(58, y - 1, number.c_str(), 0, 1, 14, kStatusBlack);
            } else {
                TextOut(56, y + 1, "+", 0, 1, 10, kStatusBlack);
                TextOut(62, y + 1, number.c_str(), 0, 1, 12, kStatusBlack);
            }
        }
        // The cost is written even when it is 0, the case in which CanRaise offers no button.
        TextOutRight(103, y - 1, std::to_string(status.m_statRaiseCosts[i]).c_str(), 0, 1, 14, kStatusBlack);
    }
}
