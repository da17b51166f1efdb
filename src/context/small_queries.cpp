// Small queries the actors, the game mode and a few windows ask often: companions, the player's
// states, the quest list, per-actor delays, a job's sprite scale and the monster file names.
#include "context/small_queries.h"

#include <algorithm>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/context_owners.h"
#include "context/equipment_sets.h"
#include "context/id_classes.h"
#include "context/job_name_tables.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/shortcut_slots.h"
#include "core/date_time.h"
#include "res/resource_cache.h"

// Answers small questions from state that other context objects own, such as companions, statuses,
// job names, the party and equipment, reached through g_clientContext at each call. The quest
// list, the actor delays and a fourth companion id are kept by this class itself. Missing entries
// give a plain answer such as false, -1, an empty path or a default item, so callers must tell
// these from real data.
bool CSmallQueries::IsCompanionId(int id) const {
    // Refusing -1 first keeps it from matching a companion field that holds -1.
    return id != -1 &&
           (id == g_clientContext.Companions().m_petActorId || id == g_clientContext.Companions().m_homunId ||
            id == g_clientContext.Companions().m_mercId || id == m_companionId4);
}

// The status handlers keep the player's states as the state icons' list.
bool CSmallQueries::HasPlayerState(uint32_t state) const {
    const std::vector<ActiveStatus>& states = g_clientContext.PlayerStatus().m_activeStatuses;
    return std::any_of(states.begin(), states.end(),
                       [state](const ActiveStatus& s) { return uint32_t(s.id) == state; });
}

void QuestListEntry::SetEndDate(int32_t endTime) {
    DateTimeFields date;
    // Negative times are converted as 0, but the hour and minute tests below look at the unclamped
    // value.
    CDateTime(std::max(endTime, 0)).GetFields(date);
    endYear = date.year;
    endMonth = date.month;
    endDay = date.day;
    // For an end time of exactly 0 the clock is forced to 0:00, whatever hour the conversion
    // gives.
    endHour = endTime == 0 ? 0 : date.hour;
    endMinute = endTime == 0 ? 0 : date.minute;
}

bool CSmallQueries::AddQuest(const QuestListEntry& quest) {
    for (QuestListEntry& known : m_questList) {
        if (known.questId != quest.questId) continue;
        // A known quest takes over only the active state; its other fields stay, and the quest
        // display is not invalidated.
        known.active = quest.active;
        return false;
    }
    m_questList.push_back(quest);
    if (g_clientContext.Owners().invalidateWindow)
        g_clientContext.Owners().invalidateWindow(204);  // the quest display
    return true;
}

void CSmallQueries::SetActorDelay(uint32_t actor, int ms) { m_actorDelays[actor] = ms; }

int CSmallQueries::GetActorDelay(uint32_t actor) const {
    const auto found = m_actorDelays.find(actor);
    // -1 means no delay was set, which keeps it apart from a stored delay of 0.
    return found != m_actorDelays.end() ? found->second : -1;
}

float CSmallQueries::GetJobSpriteScale(int job) {
    if (!CIdClasses::IsBabyJob(job)) return 1.0f;
    // Only baby jobs get here: 4025 gives 0.75, while a baby job outside the listed ids gives
    // 0.82.
    return (job >= 4023 && job <= 4029) || job == 4045 || job == 4191 ? 0.75f : 0.82f;
}

bool CSmallQueries::IsSuperTyrelFamilyJob(int job) {
    for (int member : {23, 4045, 4128, 4172, 4190, 4191, 4192, 4193})
        if (job == member) return true;
    return false;
}

// "몬스터\<name><extension>" when the resources hold that file, else empty.
std::string CSmallQueries::GetMonsterFilePath(int job, const char* extension) const {
    // The negative test guards the cast, and the size test guards the name lookup below.
    if (job < 0 || static_cast<size_t>(job) >= g_clientContext.JobNameTables().m_jobNames.size()) return {};
    std::string path = "몬스터\\" + g_clientContext.JobNameTables().m_jobNames[job] + extension;
    return CResourceCache::GetInstance().IsExist(path.c_str()) ? path : std::string();
}

std::string CSmallQueries::GetMonsterActionPath(int job) const { return GetMonsterFilePath(job, ".act"); }
std::string CSmallQueries::GetMonsterSpritePath(int job) const { return GetMonsterFilePath(job, ".spr"); }

bool CSmallQueries::IsPartyMember(uint32_t accountId, bool onlineOnly) const {
    // The first entry with the account decides; with onlineOnly set, an offline member gives false
    // without looking further.
    for (const CPartyFriends::PartyMemberInfo& member : g_clientContext.PartyFriends().m_partyList)
        if (member.accountId == accountId) return !onlineOnly || member.offline == 0;
    return false;
}

InventoryItem CSmallQueries::GetSpecialEquippedItem(int slot) const {
    // A slot outside 0 to kEquipSlots - 1 gives a default item. The result is a copy, so changing
    // it leaves the equipment as it was.
    return slot >= 0 && slot < CEquipmentSets::kEquipSlots
               ? g_clientContext.ShortcutSlots().m_specialEquip[slot]
               : InventoryItem();
}
