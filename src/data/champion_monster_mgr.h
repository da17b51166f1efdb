// The champion-monster table: a sprite scale and an effect id by monster job, fed by a Lua file.
#pragma once
#include <cstdint>
#include <map>

#include "core/singleton.h"

class CChampionMonsterMgr : public CSingleton<CChampionMonsterMgr> {
    friend class CSingleton<CChampionMonsterMgr>;

public:
    class lcData {
    public:
        virtual ~lcData() = default;
        float m_scale = 0.0f;
        int32_t m_effectId = 0;
    };

    virtual ~CChampionMonsterMgr() = default;

    // Reads "System/monster_size_effect.lub"; false after a box when the file fails.
    bool Init();
    // The first definition of a job wins.
    void InsertItem(int32_t job, float scale, int32_t effectId);
    bool HasEntry(int32_t job) const;
    // 0.0 without a record.
    float GetScale(int32_t job) const;
    // -1 without a record.
    int32_t GetSizeEffect(int32_t job) const;

    uint8_t m_isReady = 0;
    std::map<int32_t, lcData> m_data;

private:
    CChampionMonsterMgr() { m_isReady = 1; }
    bool ConstructedOk() const { return m_isReady != 0; }
};
