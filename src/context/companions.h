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
};
