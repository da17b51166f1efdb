// The player's status block: its start values and the refreshes of the windows that show it.
#include <cstdlib>
#include <cstring>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/context_owners.h"
#include "context/equipment_sets.h"
#include "context/game_option_flags.h"
#include "context/login_values.h"
#include "context/options.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "context/window_ids.h"
#include "core/mode_bridge.h"
#include "platform/memory_info.h"

namespace {

// Gives the player's block its start values and turns later changes into redraws of the windows
// that show them. Part of the state lives in this object and part in other owners reached through
// g_clientContext, while windows are reached through callbacks in Owners(). The HP and SP setters
// meet in RefreshHpSpDisplay, which does nothing until the game mode runs. The skill tree, job and
// cart refreshes do not ask for that mode; they store or rebuild first and then notify whichever
// callbacks are set.
constexpr int kRefreshMessage = 60;

constexpr char kPlaceholderName[] = "Unnamed Player";
// sizeof counts the terminating zero, hence the - 1; the build stops if the name is no longer 14
// characters.
static_assert(sizeof kPlaceholderName - 1 == 14);

// About 155 MiB; a machine with exactly this much does not count as low on memory.
constexpr uint64_t kLowMemoryBytes = 163000000;

}  // namespace

void CPlayerStatus::InitPlayerDefaults() {
    // The remainder is 0 to 1023, so the start value is 1 to 1024 and HP never starts at zero: a
    // draw of 1500 gives 476 + 1 = 477.
    const int start = 1 + std::rand() % 1024;
    m_money = static_cast<uint32_t>(start);
    // Written directly rather than through the setters, so the one refresh below sees HP and its
    // maximum already equal.
    m_hp = m_maxHp = static_cast<uint32_t>(start);
    m_statusDisplayValues[0] = m_statusDisplayValues[1] = start;
    RefreshHpSpDisplay();
    g_clientContext.PlayerName().SetPlayerName(kPlaceholderName);

    for (int& cost : m_statRaiseCosts) cost = 2;
    m_statusMaxima[0] = m_statusMaxima[1] = 999999;
    m_worldCellPair[0] = m_worldCellPair[1] = -1;
    ClearStatBonuses();
    const int merchantLimits[3] = {13, 5, 20};
    std::memcpy(m_merchantLimits, merchantLimits, sizeof merchantLimits);
    g_clientContext.EquipmentSets().m_arrowIndex = 0;

    g_clientContext.Options().m_isItemSnap = 0;
    // UpdateMonsterSnap later copies one of these two settings into m_isMonsterSnap, whose start
    // value of 1 matches the with-skill one.
    g_clientContext.Options().m_monsterSnapOn_Skill = 1;
    g_clientContext.Options().m_monsterSnapOn_NoSkill = 0;
    g_clientContext.Options().m_isMonsterSnap = 1;
    g_clientContext.Options().m_bShowBattleFieldIcon = 1;
    GameSwitches& s = g_clientContext.GameOptionFlags().m_switches;
    s.miss = s.aura = s.skillFail = s.loginOut = s.loading = 1;
    g_clientContext.GameOptionFlags().m_isShowName = 1;
    s.noShift = s.noCtrl = s.shopping = s.quickSpell = s.quickSpell2 = 0;
    s.noTalkMsg = s.noTalkMsg2 = s.noTrade = s.battleChat = s.tingOnly = 0;
    g_clientContext.GameOptionFlags().m_isWindowDock = 0;

    const uint64_t memory = platform::TotalPhysicalMemory();
    g_clientContext.GameOptionFlags().m_lowMemory =
        memory != 0 && memory < kLowMemoryBytes;  // 0: the system did not say
    std::memset(g_clientContext.LoginValues().m_loginBlock, 0,
                sizeof g_clientContext.LoginValues().m_loginBlock);
}

void CPlayerStatus::RefreshHpSpDisplay() {
    if (!IsGameModeRunning()) return;
    if (g_clientContext.Owners().windowExists &&
        g_clientContext.Owners().windowExists(window_ids::kBasicInfoWnd)) {
        // A current value above its maximum means only half of a change has arrived, and the
        // return skips the mode's display too. Going from 100/100 to 150/150, SetHp(150) draws
        // nothing because 150 > 100; SetMaxHp(150) then draws both.
        if (m_hp > m_maxHp || m_sp > m_maxSp) return;
        g_clientContext.Owners().invalidateWindow(window_ids::kBasicInfoWnd);
    }
    if (g_clientContext.Owners().updateModeHpSpDisplay) g_clientContext.Owners().updateModeHpSpDisplay();
}

namespace {

// Stores a changed value and says whether it changed.
template <typename T>
bool Store(T& slot, T value) {
    if (slot == value) return false;
    slot = value;
    return true;
}

}  // namespace

void CPlayerStatus::SetHp(uint32_t v) {
    if (Store(m_hp, v)) RefreshHpSpDisplay();
}
void CPlayerStatus::SetMaxHp(uint32_t v) {
    if (Store(m_maxHp, v)) RefreshHpSpDisplay();
}
void CPlayerStatus::SetSp(int v) {
    if (Store(m_sp, v)) RefreshHpSpDisplay();
}
void CPlayerStatus::SetMaxSp(int v) {
    if (Store(m_maxSp, v)) RefreshHpSpDisplay();
}

void CPlayerStatus::RefreshStatusWndA() { InvalidateGameWindow(window_ids::kHomunInfoWnd); }
void CPlayerStatus::RefreshStatusWndB() { InvalidateGameWindow(window_ids::kMerInfoWnd); }

void CPlayerStatus::InvalidateGameWindow(int id) {
    if (IsGameModeRunning() && g_clientContext.Owners().invalidateWindow)
        g_clientContext.Owners().invalidateWindow(id);
}

void CPlayerStatus::RefreshSkillTree() {
    // Rebuilt before the windows are told, so a window that rereads the tree on the message finds
    // the new one.
    g_clientContext.SkillLists().InitSkillTree();
    if (g_clientContext.Owners().sendWindowMsg)
        g_clientContext.Owners().sendWindowMsg(window_ids::kSkillListWnd, kRefreshMessage);
    if (g_clientContext.Owners().invalidateWindow)
        g_clientContext.Owners().invalidateWindow(window_ids::kBasicInfoWnd);
}

void CPlayerStatus::SetPlayerJob(int job) {
    // Stored first, so that the redraws and the tree rebuild below can read the new job.
    SetJob(job);
    if (g_clientContext.Owners().invalidateDataWindows) g_clientContext.Owners().invalidateDataWindows();
    RefreshSkillTree();
}

void CPlayerStatus::ClearStatBonuses() {
    for (int& bonus : m_statBonuses) bonus = 0;
}

// Zeroes only the actor state values; the homunculus's name, level, HP and other fields keep what
// they held.
void CPlayerStatus::ClearHomunInfo() {
    for (int& value : g_clientContext.Companions().m_homunActorState) value = 0;
}

void CPlayerStatus::ClearMercenaryInfo() {
    for (int& value : g_clientContext.Companions().m_mercActorState) value = 0;
}

void CPlayerStatus::SetStartPosition(int x, int y, int dir) {
    m_startX = x;
    m_startY = y;
    m_startDir = dir;
}

void CPlayerStatus::SetCartKind(int value) {
    // Unlike the HP setters there is no test for an equal value, so the equipment window is told
    // on every call.
    m_cartKind = value;
    if (g_clientContext.Owners().sendWindowMsg)
        g_clientContext.Owners().sendWindowMsg(window_ids::kEquipWnd, kRefreshMessage);
}

void CPlayerStatus::UpdateMonsterSnap(bool withSkill) {
    // The != 0 reduces any nonzero setting to 1.
    g_clientContext.Options().m_isMonsterSnap =
        (withSkill ? g_clientContext.Options().m_monsterSnapOn_Skill
                   : g_clientContext.Options().m_monsterSnapOn_NoSkill) != 0;
}

bool CPlayerStatus::IsListedAdministrator(int kind) const {
    return kind == 7 && g_clientContext.Owners().isAdminAid &&
           g_clientContext.Owners().isAdminAid(m_accountId);
}
