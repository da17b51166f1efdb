// The small queries of the client context: companion ids, the player's states, the quest list,
// actor delays, party membership, special-set slots and the monster resource paths.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/inventory_item.h"

// A quest of the quest list: its id, active flag, end date in local time and hunt entries.
struct QuestListEntry {
    static constexpr size_t kMaxHunts = 3, kHuntNameSize = 51;

    int32_t questId = 0;
    int32_t active = 0;
    uint16_t endYear = 0, endMonth = 0, endDay = 0, endHour = 0, endMinute = 0;
    uint8_t huntCount = 0;  // at most kMaxHunts
    uint32_t huntMonsterIds[kMaxHunts] = {};
    int16_t huntCounts[kMaxHunts] = {};
    std::array<std::string, kMaxHunts> huntNames = {};  // each shorter than kHuntNameSize
    int16_t huntRequired[kMaxHunts] = {};

    // The end date in local time from seconds since 1970; a negative time counts as 0, and time 0
    // keeps its date with hour and minute 0.
    void SetEndDate(int32_t endTime);
};

class CSmallQueries {
public:
    bool IsCompanionId(int id) const;
    bool IsCompanionId3(int id) const { return id != -1 && id == m_companionId3; }
    // Whether the player carries the state: the status handlers keep the states as the state icons.
    bool HasPlayerState(uint32_t state) const;
    // The states that refuse typed chat lines and the creation of chat rooms.
    bool IsChatBlockedByState() const { return HasPlayerState(107); }
    bool IsChatRoomBlockedByState() const { return HasPlayerState(29); }
    // False after taking the active flag of the known quest, true after adding it.
    bool AddQuest(const QuestListEntry& quest);
    void ClearQuestList() { m_questList.clear(); }
    void SetActorDelay(uint32_t actor, int ms);
    int GetActorDelay(uint32_t actor) const;  // -1 when none is stored
    // With onlineOnly, a member who is offline does not count.
    bool IsPartyMember(uint32_t accountId, bool onlineOnly) const;
    // A copy of the special set's slot; slot 15 or one outside 0-9 gives the empty record.
    InventoryItem GetSpecialEquippedItem(int slot) const;
    static float GetJobSpriteScale(int job);
    static bool IsSuperTyrelFamilyJob(int job);
    // A job that only the other sex (0 female, 1 male) can have.
    static bool IsJobOfOtherSex(int job, int sex);
    std::string GetMonsterFilePath(int job, const char* extension) const;
    std::string GetMonsterActionPath(int job) const;
    std::string GetMonsterSpritePath(int job) const;

    std::vector<QuestListEntry> m_questList;
    // The third and fourth companion ids; -1 for none.
    int m_companionId3 = -1;
    int m_companionId4 = -1;
    // What skill 154 spends, and the companion value that limits pet commands (tenths).
    int m_skill154Count = 0;
    int m_companionValue = 0;

private:
    // Kept by actor id: the hit code asks often and nothing reads their order.
    std::map<uint32_t, int> m_actorDelays;
};
