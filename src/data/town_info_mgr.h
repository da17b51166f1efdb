// The town information: the mini-map marks of each town map (shops, smithies, guides, inns,
// storage keepers), fed by "System/Towninfo.lub".
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"

// One mark; an empty icon path means there is none.
struct TownInfo {
    std::string m_npcName;
    int32_t m_x = -1;
    int32_t m_y = -1;
    std::string m_iconPath;
};

class CTownInfoMgr : public CSingleton<CTownInfoMgr> {
    friend class CSingleton<CTownInfoMgr>;

public:
    virtual ~CTownInfoMgr() = default;

    // Runs the town script; false after a box captioned "CTownInfoMgr" when it fails (the marks
    // added until then stay).
    bool Init();
    // Appends a mark to the map's list; an icon number outside the icon table adds nothing.
    void AddEntry(const std::string& mapName, const std::string& npcName, int32_t x, int32_t y, int32_t icon);
    // The index-th mark of the map (its name cut at the first '.'); an empty mark past the list.
    TownInfo GetTownInfoList(const std::string& mapName, int32_t index) const;

    bool m_initOk = false;
    std::map<std::string, std::vector<TownInfo>> m_towns;

private:
    CTownInfoMgr() : m_initOk(true) {}
    bool ConstructedOk() const { return m_initOk; }
};
