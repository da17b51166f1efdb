// The town marks, their icons and the script's AddTownInfo.
#include "data/town_info_mgr.h"

#include <iterator>

#include "data/lua_data_file.h"

namespace {

// clang-format off
constexpr const char* kTownIcons[] = {
    "유저인터페이스\\Information\\Store.bmp",
    "유저인터페이스\\Information\\Weaponshop.bmp",
    "유저인터페이스\\Information\\ArmorShops.bmp",
    "유저인터페이스\\Information\\Smithy.bmp",
    "유저인터페이스\\Information\\Guide.bmp",
    "유저인터페이스\\Information\\Inn.bmp",
    "유저인터페이스\\Information\\davud.bmp",
};
// clang-format on

// AddTownInfo(map name, NPC name, x, y, icon number)
int L_AddTownInfo(lua_State* L) {
    constexpr int kCount = 5;
    const std::string failure = CheckLuaDataArgs(L, "ssnnn");
    if (failure.empty())
        if (CTownInfoMgr* mgr = CTownInfoMgr::GetInstance())
            mgr->AddEntry(LuaDataText(L, 1, kCount), LuaDataText(L, 2, kCount), LuaDataInt(L, 3, kCount),
                          LuaDataInt(L, 4, kCount), LuaDataInt(L, 5, kCount));
    return AnswerLuaData(L, failure);
}

}  // namespace

bool CTownInfoMgr::Init() {
    static constexpr LuaDataNative kNatives[] = {{"AddTownInfo", L_AddTownInfo}};
    return RunLuaDataFile("System/Towninfo.lub", "CTownInfoMgr", kNatives);
}

void CTownInfoMgr::AddEntry(const std::string& mapName, const std::string& npcName, int32_t x, int32_t y,
                            int32_t icon) {
    // An empty icon path would end the map's list early for every reader, so an unknown icon
    // number adds no mark at all.
    if (icon < 0 || icon >= static_cast<int32_t>(std::size(kTownIcons))) return;
    m_towns[mapName].push_back({npcName, x, y, kTownIcons[icon]});
}

TownInfo CTownInfoMgr::GetTownInfoList(const std::string& mapName, int32_t index) const {
    const auto town = m_towns.find(mapName.substr(0, mapName.find('.')));
    if (town == m_towns.end() || index < 0 || static_cast<size_t>(index) >= town->second.size()) return {};
    return town->second[static_cast<size_t>(index)];
}
