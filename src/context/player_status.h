// The player's own state: the status block and appearance, HP and SP, the start position, the
// server clock estimate, the per-skill values and the record of skills whose level rose.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "context/replay_carried_values.h"
#include "data/player_skill_info.h"
#include "platform/clock.h"

// An active status of the player: its id, end time (999999 while it lasts until removed), value,
// total time and the time left when it arrived. The status icons draw their clocks from the list.
struct ActiveStatus {
    int32_t id = 0;
    uint32_t endTime = 0;
    int32_t value = 0;
    int32_t totalTime = 0;
    int32_t remainingTime = 0;
};
inline constexpr uint32_t kStatusUntilRemoved = 999999;

// A timer of a status kept apart from the icons' list, under its own key.
struct SpecialTimer {
    int32_t key = 0;
    uint32_t endTime = 0;
    uint32_t totalTime = 0;
};

class CPlayerStatus {
public:
    // Clocks. Server ticks, estimated from m_nowMs; unsigned and wrapping.
    void SetServerTime(uint32_t tick);
    uint32_t GetServerTime() const;
    void SyncServerTime(uint32_t tick);
    // A round trip of a time request; the ping is the integer average of the last three.
    void AddPingSample(uint32_t ms);
    // A millisecond count nine hours ahead of UTC with every month 31 days long, wrapping.
    static uint32_t CalendarClockMs(int64_t unixMs);
    static int64_t UtcNowMs();

    // The refreshes act only while the game mode runs.
    void InitPlayerDefaults();
    void RefreshHpSpDisplay();
    void RefreshStatusWndA();
    void RefreshStatusWndB();
    void RefreshSkillTree();
    void InvalidateGameWindow(int id);
    void ClearStatBonuses();
    void ClearHomunInfo();
    void ClearMercenaryInfo();
    void SetStartPosition(int x, int y, int dir);
    // The cart kind from status change 673; 0 or less without a cart. The equipment window rereads it.
    void SetCartKind(int value);
    void UpdateMonsterSnap(bool withSkill);
    // Asked with kind 7: the player's account is on the client information's administrator list.
    bool IsListedAdministrator(int kind) const;
    // A new value is stored and refreshes the HP and SP display; an equal one changes nothing.
    void SetHp(uint32_t v);
    void SetMaxHp(uint32_t v);
    void SetSp(int v);
    void SetMaxSp(int v);
    void SetJob(int job) { m_job = job; }
    // The job stored, the data windows redrawn and the skill tree rebuilt.
    void SetPlayerJob(int job);
    uint32_t GetHp() const { return m_hp; }
    uint32_t GetMaxHp() const { return m_maxHp; }
    int GetSp() const { return m_sp; }
    // The values themselves, for the gauges that read them each frame (kept as signed 32-bit).
    const int32_t* HpValue() const { return reinterpret_cast<const int32_t*>(&m_hp); }
    const int32_t* MaxHpValue() const { return reinterpret_cast<const int32_t*>(&m_maxHp); }
    const int32_t* SpValue() const { return &m_sp; }
    const int32_t* MaxSpValue() const { return &m_maxSp; }
    int GetMaxSp() const { return m_maxSp; }
    int GetJob() const { return m_job; }
    int GetStartX() const { return m_startX; }
    int GetStartY() const { return m_startY; }
    int GetStartDir() const { return m_startDir; }
    int GetCartKind() const { return m_cartKind; }
    uint32_t GetServerTickBase() const { return m_serverTickBase; }
    // The estimate forgotten, as before the first server tick.
    void ResetServerClock() { m_serverTickBase = 0, m_serverTickDrift = 0; }
    // HP and SP stored with no refresh: a replay's restore redraws every window once instead.
    void RestoreHpSp(uint32_t hp, uint32_t maxHp, int sp, int maxSp) {
        m_hp = hp, m_maxHp = maxHp, m_sp = sp, m_maxSp = maxSp;
    }
    int GetServerTickDrift() const { return m_serverTickDrift; }

    // Skill values; ids outside a table are ignored, read as 0. The tables are sized at start, every
    // value 0.
    void InitSkillValueTables();
    void SetSkillValue(int id, int value);
    int GetSkillValue(int id) const;
    void SetHomunSkillValue(int id, int value);
    int GetHomunSkillValue(int id) const;
    void SetMercenarySkillValue(int id, int value);
    int GetMercenarySkillValue(int id) const;
    void NoteSkillLevelRise(const PlayerSkillInfo& skill);
    void TakeSkillOldLevel(int& out, int id, int asked);
    // Every recorded rise gives its old level again to the next raise of its own skill.
    void ArmSkillLevelChanges();
    void ForgetSkillLevelRise(int id);
    void ForgetDoneSkillLevelRises();
    void ClearFirstSkillLevelRise();

    // The statuses on the player, in the order they came.
    std::vector<ActiveStatus> m_activeStatuses;
    // Every record of the status leaves the list, the others keep their order; the count removed
    // (status_timers.cpp).
    size_t RemoveActiveStatus(int32_t statusId);
    bool HasActiveStatus(int32_t statusId) const;
    std::vector<SpecialTimer> m_specialTimers;
    // While 1, monsters are drawn with the substitute sprite of the day.
    int32_t m_monsterDisguise = 0;
    // The guild's skill values, by skill id from 10000.
    std::vector<int32_t> m_guildSkillValues;
    std::string m_currentMapName;
    uint32_t m_ping = 0;
    std::vector<uint32_t> m_pingSamples;  // oldest first
    uint32_t m_startTick = 0;
    int m_calendarOffset = 0;
    // The server clock's source, replaceable in tests.
    uint32_t (*m_nowMs)() = platform::NowMs;
    // The status block.
    uint32_t m_accountId = 0;  // 0 until the login is accepted
    uint32_t m_effectState = 0;
    int32_t m_bodyState = 0, m_healthState = 0;
    // The player's side on a battlefield, as 0x2dd tells it.
    int32_t m_battleSide = 0;
    // The two sides' scores of 0x2de; -1 each on a new map, until they come.
    int32_t m_battleScores[2] = {-1, -1};
    // The player's attack range (0x13a).
    int32_t m_attackRange = 20;
    // The tick at which the player last became rank 1 on a ranked map; 0 while not rank 1.
    uint32_t m_firstRankTime = 0;
    int m_statusDisplayValues[2] = {};
    int m_statBonuses[6] = {};
    int m_statRaiseCosts[6] = {};
    int m_statusMaxima[2] = {};
    int m_worldCellPair[2] = {};  // read by the world
    int m_merchantLimits[3] = {};
    int m_walkSpeed = 0, m_baseLevel = 0, m_skillPoints = 0, m_statusPoints = 0;
    int m_stats[6] = {};
    uint32_t m_baseExp = 0, m_money = 0, m_jobExp = 0, m_param3 = 0, m_jobLevel = 0;
    // What the player carries and may carry, as the server reports them.
    uint32_t m_weight = 0, m_maxWeight = 0;
    int32_t m_param4 = 0;
    // The experience the next base and job level need, and the combat values of parameter codes
    // 41 to 54 in code order.
    uint32_t m_nextBaseExp = 0, m_nextJobExp = 0;
    int32_t m_combatValues[14] = {};
    uint8_t m_charFlag = 0;
    int8_t m_fontKind = 0;  // the player's chat font: 0 the default, 1..9 one of the others
    // The appearance.
    int m_head = 0, m_weapon = 0, m_accessory1 = 0, m_shield = 0, m_bodyPalette = 0, m_headPalette = 0;
    int m_accessory2 = 0, m_accessory3 = 0;
    uint32_t m_extraLook = 0;
    uint32_t m_stateValues[3] = {};
    // Skills whose level rose: old and new level, whether the old level is still to be taken, and
    // the skills done with.
    std::map<int, std::pair<int, int>> m_skillLevelRises;
    std::map<int, uint8_t> m_skillLevelRiseFlags;
    std::vector<int> m_skillLevelRiseDone;
    ReplayCarriedValues m_replayCarried;

private:
    // Skill values by skill id: the player's (1-5300), the mercenary's (from 8200) and the
    // homunculus's (from 8000).
    std::vector<int32_t> m_skillValues;
    std::vector<int32_t> m_mercSkillValues;
    std::vector<int32_t> m_homunSkillValues;
    // Clocks: the server tick estimate's base and its run of readings ahead.
    uint32_t m_serverTickBase = 0;
    int m_serverTickDrift = 0;
    int m_job = 0;
    uint32_t m_hp = 0, m_maxHp = 0;
    int m_sp = 0, m_maxSp = 0;
    // The cell and direction of the zone entry.
    int m_startX = 0, m_startY = 0, m_startDir = 0;
    int m_cartKind = 0;
};
