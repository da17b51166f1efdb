// The champion-monster table and its Lua native.
#include "data/champion_monster_mgr.h"

#include "data/lua_data_file.h"

namespace {

// AddItem(job, scale, effect id)
int L_AddChampionMonster(lua_State* L) {
    constexpr int kCount = 3;
    const std::string failure = CheckLuaDataArgs(L, "nnn");
    // An empty failure text means the arguments passed the check; only then are they read. Both
    // outcomes end in AnswerLuaData.
    if (failure.empty())
        if (CChampionMonsterMgr* mgr = CChampionMonsterMgr::GetInstance())
            mgr->InsertItem(LuaDataInt(L, 1, kCount), LuaDataFloat(L, 2, kCount), LuaDataInt(L, 3, kCount));
    return AnswerLuaData(L, failure);
}

}  // namespace

bool CChampionMonsterMgr::Init() {
    static constexpr LuaDataNative kNatives[] = {{"AddItem", L_AddChampionMonster}};
    return RunLuaDataFile("System/monster_size_effect.lub", "ChampionMonsterMgr", kNatives);
}

void CChampionMonsterMgr::InsertItem(int32_t job, float scale, int32_t effectId) {
    lcData record;
    record.m_scale = scale;
    record.m_effectId = effectId;
    // try_emplace leaves an existing record alone: a job added with scale 1.5 and then 2.0 stays
    // at 1.5, also when the file is run again.
    m_data.try_emplace(job, record);
}

bool CChampionMonsterMgr::HasEntry(int32_t job) const { return m_data.count(job) != 0; }

float CChampionMonsterMgr::GetScale(int32_t job) const {
    // find, unlike operator[], adds no record for an unknown job, so asking for a scale never
    // changes what HasEntry answers.
    const auto it = m_data.find(job);
    return it != m_data.end() ? it->second.m_scale : 0.0f;
}

int32_t CChampionMonsterMgr::GetSizeEffect(int32_t job) const {
    const auto it = m_data.find(job);
    return it != m_data.end() ? it->second.m_effectId : -1;
}
