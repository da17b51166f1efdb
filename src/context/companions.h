// What the client context knows of the player's pet, homunculus and mercenary.
#pragma once
#include <cstdint>
#include <string>

// -1 for no companion id or kind.
class CCompanions {
public:
    int m_petActorId = -1;
    std::string m_petName;
    int m_petJob = -1;
    int m_petHunger = 100;
    int m_petIntimacy = 100;
    int m_petAccessory = -1;
    int m_petFourthValue = 100;
    // The inventory index of the egg whose pet is out, from the equipment list; the pet windows read it.
    int m_petEggIndex = 0;
    int m_homunId = -1;
    int m_homunActorState[6] = {};
    int m_homunKind = -1;
    std::string m_homunName;
    uint8_t m_homunBlock[32] = {};
    int m_homunMaxExp = 999999, m_homunMaxHp = 999999, m_homunMaxSp = 999999;
    int m_homunValues[3] = {100, 100, 100};
    int m_mercId = -1;
    int m_mercActorState[6] = {};
    int m_mercKind = -1;
    std::string m_mercName;
    int m_mercMaxExp = 999999, m_mercMaxHp = 999999, m_mercMaxSp = 999999;
    // What the companion gauges and scripts read: current values, attack range in cells and attack
    // interval in ms.
    int32_t m_homunHp = 0, m_homunSp = 0, m_homunExp = 0;
    int32_t m_mercHp = 0, m_mercSp = 0;
    int32_t m_petHungerValue = 0, m_petHungerMax = 100;
    int m_homunAttackRange = 0, m_homunAttackInterval = 0;
    int m_mercAttackRange = 0, m_mercAttackInterval = 0;
    // Performance codes a server handler sets (29) and a companion's standing clears.
    int m_homunPerformance = 0, m_mercPerformance = 0;
    // The cursor sprite over the companion's target while the switch is on.
    int m_homunTargetOn = 0, m_mercTargetOn = 0;
    uint32_t m_homunTargetId = 0, m_mercTargetId = 0;
    // What the companion scripts' hosts share: the last attack request of the homunculus and of the
    // mercenary (ms), and the last text traced.
    uint32_t m_lastAttackTime[2] = {};
    std::string m_lastAiTrace;

    // What the companion packets report.
    int m_petPrevHunger = 0, m_petNameChanged = 0, m_petLevel = 0;
    int m_homunPresent = 0, m_homunNameChanged = 0, m_homunLevel = 0, m_homunHunger = 0;
    int m_homunIntimacy = 0, m_homunLook = 0, m_homunSkillPoints = 0, m_homunFurther = 0;
    int m_homunCombat[8] = {};
    // The hunger last warned of, so each starving step warns once.
    int m_homunWarnedHunger = 0;
    int m_mercPresent = 0, m_mercLevel = 0, m_mercFaith = 0, m_mercSummons = 0, m_mercKills = 0;
    int m_mercFurther = 0;
    // The mercenary's skill points left; no packet of this client's sets them, a playback restores them.
    int m_mercSkillPoints = 0;
    int32_t m_mercDeletionTime = 0;
    // The window shows the first seven; the eighth is the attack delay, shown as speed (2000 - delay) / 10.
    int m_mercCombat[8] = {};
    int m_companionId = -1, m_companionHp = 0, m_companionMaxHp = 0, m_companionSp = 0, m_companionMaxSp = 0;
    // Two homunculus words a recording carries and a playback restores, though no step of this
    // client sets them: the one after its hunger and the switch of talk type 644.
    int m_homunCarriedWords[2] = {};
};

// A pet described for the item-description window (window 12, message 29).
struct PetDescription {
    std::string name;
    int level = 0, hunger = 0, intimacy = 0, accessory = 0, nameChanged = 0;
};
