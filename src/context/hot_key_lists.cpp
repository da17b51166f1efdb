// The client's hot-key rows on the Lua hot-key lists and the chosen use level of any skill.
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/lua_data_files.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "core/window_scripts.h"

namespace {

// List 1 keeps two rows that the client never shows.
constexpr int kHotKeyListWithHiddenRows = 1;
bool IsHiddenHotKeyRow(int row) { return row == 30 || row == 36; }

}  // namespace

// Counts the hidden rows that lie before a shown row. Each one found pushes the limit one further,
// because the shown row then sits one place later: for 36 the limit grows to 37 at row 30 and to
// 38 at row 36, which gives 2.
int CPlayerName::CountHiddenHotKeyRows(int list, int row) const {
    if (list != kHotKeyListWithHiddenRows) return 0;
    int count = 0;
    for (int r = 30, limit = row; r < limit; ++r) {
        if (IsHiddenHotKeyRow(r)) {
            ++count;
            ++limit;
        }
    }
    return count;
}

int CPlayerName::GetOriginalHotKeyRow(int list, int shownRow) const {
    int row = shownRow + CountHiddenHotKeyRows(list, shownRow);
    // The sum can itself land on a hidden row: shown row 35 gives 35 + 1 = 36, which moves on to
    // 37.
    if (list == kHotKeyListWithHiddenRows)
        while (IsHiddenHotKeyRow(row)) ++row;
    // Stays 0 if the script sets no size, and the row is then answered with -1.
    int size = 0;
    CallWindowScript(g_clientContext.LuaDataFiles().m_luaHost.get(),
                     &window_scripts::kGetOriginalHotKeyListSize, list + 1, &size);
    return row < size ? row : -1;
}

bool CPlayerName::ResetTheHotKey() {
    CallLuaFunction(g_clientContext.LuaDataFiles().m_luaHost.get(), "ResetTheHotKey", "dddd", 1, 132, 192,
                    18);
    return CallLuaFunction(g_clientContext.LuaDataFiles().m_luaHost.get(), "ResetTheHotKey", "dddd", 1, 135,
                           36, 18);
}

int CPlayerName::GetAnySkillValue(int skill) const {
    // Homunculus and mercenary skills keep their levels apart from the player's own, so their ids
    // are sorted out first.
    if (CIdClasses::IsHomunSkill(skill)) return g_clientContext.PlayerStatus().GetHomunSkillValue(skill);
    if (CIdClasses::IsMercenarySkill(skill))
        return g_clientContext.PlayerStatus().GetMercenarySkillValue(skill);
    return g_clientContext.PlayerStatus().GetSkillValue(skill);
}
