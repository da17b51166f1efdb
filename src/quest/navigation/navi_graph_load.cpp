// Builds the navigation graph from the twelve navigation table functions, one step per table.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "core/error_box.h"
#include "core/lua_call_loop.h"
#include "quest/navigation/navi_mgr.h"

namespace {

// Fills the navigation graph row by row from script functions: the load steps ask for numbered
// rows from 1 up, until the table's end row. The maps come first because the later steps find
// their owners by map name, and the links must exist before the distance steps can join them by
// id. LoadNaviGraph runs the steps in that order through a loader that lives for one build and
// writes into the manager. A failed call for a numbered row or block shows one message and ends
// its step, while the later steps still run.
constexpr int kLastMapRow = 1999;
constexpr int kLastRow = 19999;  // of NPCs, monsters and links, and so of a map's lists
constexpr int kLastBlock = 199999;
constexpr int kBlockStep = 3;
constexpr int kLastScrollRow = 199;
// A step list that never answers its end mark ends here, so a broken table cannot hold start-up.
constexpr int kLastPassStep = 19999;
constexpr size_t kReportBytes = 260;  // with the terminator
constexpr char kEndMark[] = "NULL";
constexpr char kHomeMap[] = "tolmerra";

// The step's text with the row or block number, as much as the report buffer holds.
void ReportStep(const char* step, int number) {
    std::string text = std::string(step) + " " + std::to_string(number);
    text.resize(std::min(text.size(), kReportBytes - 1));
    ShowErrorBox(text);
}

// One build: each step asks its functions through loops of their own, so a missing function ends
// only the calls to it, and a step shows at most one script box.
class CNaviGraphLoader {
public:
    CNaviGraphLoader(CNaviMgr& mgr, CLuaHost* host) : m_mgr(mgr), m_host(host) {}

    void LoadMaps();
    void LoadObjects(const char* function, const char* failure, bool monsters);
    void LoadLinks();
    void LoadLinkDistances();
    void LoadScrollLinks();
    void LoadNpcDistances();

private:
    // The distance tables: blocks of one map each, rows of one link or NPC each. visit (map, b, j,
    // id, passes) reads the row's step list.
    template <class Visit>
    void WalkDistanceRows(const char* mapFunction, const char* rowFunction, const char* failure, Visit visit);
    CNavi_Map* FindMap(const char* name) const { return name ? m_mgr.FindMap(name) : nullptr; }
    // A count of 25000 is cut to 19999, and a zero or negative count gives no rows, because the
    // row loop starts at 1.
    static int Rows(int count) { return std::min(count, kLastRow); }

    CNaviMgr& m_mgr;
    CLuaHost* m_host;
};

void CNaviGraphLoader::LoadMaps() {
    CLuaCallLoop calls(m_host);
    for (int i = 1; i <= kLastMapRow; ++i) {
        const char *name = nullptr, *displayName = nullptr;
        int id = 0, width = 0, height = 0;
        // The letters before > describe the arguments and those after it the results, s for text
        // and d for a number, so they must match the pointers in number and order.
        if (!calls.Call("queryNavi_MapInfo", "d>ssddd", i, &name, &displayName, &id, &width, &height))
            return ReportStep("Map 루아 읽기 실패", i);
        if (!name) return;
        m_mgr.AddMap(std::make_unique<CNavi_Map>(m_mgr.GetMapCount(), name, displayName ? displayName : "",
                                                 width, height, id));
    }
}

void CNaviGraphLoader::LoadObjects(const char* function, const char* failure, bool monsters) {
    CLuaCallLoop calls(m_host);
    for (int i = 1; i <= kLastRow; ++i) {
        const char *mapName = nullptr, *name = nullptr, *secondName = nullptr;
        int id = 0, type = 0, subType = 0, x = 0, y = 0;
        if (!calls.Call(function, "d>sdddssdd", i, &mapName, &id, &type, &subType, &name, &secondName, &x,
                        &y))
            return ReportStep(failure, i);
        if (!mapName) return;
        CNavi_Map* map = FindMap(mapName);
        if (!map) continue;
        auto object = std::make_unique<CNavi_Object>(type, subType, name, secondName, x, y, map);
        object->SetId(id);
        if (monsters)
            map->AddMonster(std::move(object));
        else
            map->AddNpc(std::move(object));
    }
}

// A link is stored with its source map and only points at its target, so both maps must be loaded
// or the row is dropped. A null target name counts as an unknown map; only a null source name ends
// the table.
void CNaviGraphLoader::LoadLinks() {
    CLuaCallLoop calls(m_host);
    for (int i = 1; i <= kLastRow; ++i) {
        const char *sourceName = nullptr, *name = nullptr, *secondName = nullptr, *targetName = nullptr;
        int id = 0, type = 0, subType = 0, x = 0, y = 0, targetX = 0, targetY = 0;
        if (!calls.Call("queryNavi_LinkInfo", "d>sdddssddsdd", i, &sourceName, &id, &type, &subType, &name,
                        &secondName, &x, &y, &targetName, &targetX, &targetY))
            return ReportStep("Link 루아 읽기 실패", i);
        if (!sourceName) return;
        CNavi_Map* source = FindMap(sourceName);
        CNavi_Map* target = FindMap(targetName);
        if (!source || !target) continue;
        auto link = std::make_unique<CNavi_Link>(type, subType, name, secondName, x, y, source, target,
                                                 targetX, targetY);
        link->SetId(id);
        source->AddLink(std::move(link));
    }
}

// Block b names a map and its row count, and row j gives the id handed to visit: block 4 with
// count 2 leads to visits for (4, 1) and (4, 2). A failed block call reports and ends the walk, a
// failed row call skips that row without a message, and an unknown map skips the block.
template <class Visit>
void CNaviGraphLoader::WalkDistanceRows(const char* mapFunction, const char* rowFunction, const char* failure,
                                        Visit visit) {
    CLuaCallLoop blocks(m_host), rows(m_host), passes(m_host);
    for (int b = 1; b <= kLastBlock; b += kBlockStep) {
        const char* mapName = nullptr;
        int count = 0;
        if (!blocks.Call(mapFunction, "d>sd", b, &mapName, &count)) return ReportStep(failure, b);
        if (!mapName) return;
        CNavi_Map* map = FindMap(mapName);
        if (!map) continue;
        for (int j = 1; j <= Rows(count); ++j) {
            int id = -1;
            if (rows.Call(rowFunction, "dd>d", b, j, &id)) visit(*map, b, j, id, passes);
        }
    }
}

// Each step adds a neighbour to the row's link: P names a link on the same map, E one on the map
// it leads to. The answer E, 12, 40 looks up id 12 in the target map and adds it at distance 40.
// Other tags are passed over.
void CNaviGraphLoader::LoadLinkDistances() {
    WalkDistanceRows(
        "queryNavi_Distance_Map", "queryNavi_Distance_Link", "워프 길 정보 읽기 실패",
        [](CNavi_Map& map, int b, int j, int id, CLuaCallLoop& passes) {
            CNavi_Link* link = map.GetLink(id, true);
            if (!link) return;
            for (int k = 1; k <= kLastPassStep; ++k) {
                const char* tag = nullptr;
                int passId = -1, distance = 0;
                if (!passes.Call("queryNavi_Distance_Pass", "ddd>sdd", b, j, k, &tag, &passId, &distance))
                    return;
                // A null tag is not the end of the list, so reading goes on; only the end mark, a
                // failed call or kLastPassStep stops it.
                if (!tag) continue;
                if (std::strcmp(tag, kEndMark) == 0) return;
                if (std::strcmp(tag, "P") == 0) {
                    if (CNavi_Link* near = map.GetLink(passId, true)) link->AddLink({near, distance});
                } else if (std::strcmp(tag, "E") == 0 && link->GetTargetMap()) {
                    if (CNavi_Link* far = link->GetTargetMap()->GetLink(passId, true))
                        link->AddFarLink({far, distance});
                }
            }
        });
}

// Scroll links have no source map and get the cell 0, 0, so the manager takes them instead of a
// map. Their far links are looked up on the target map, whose links must therefore be loaded
// before.
void CNaviGraphLoader::LoadScrollLinks() {
    CLuaCallLoop calls(m_host), passes(m_host);
    for (int s = 1; s <= kLastScrollRow; ++s) {
        const char *name = nullptr, *targetName = nullptr;
        int id = 0, subType = 0, targetX = 0, targetY = 0;
        if (!calls.Call("queryNavi_Scroll", "d>sddsdd", s, &name, &id, &subType, &targetName, &targetX,
                        &targetY))
            return ReportStep("Scroll 정보 읽기 실패", s);
        // Both names must be the end mark. A row with only one of them is treated as data and
        // still needs a known target map to be kept.
        if (name && targetName && std::strcmp(name, kEndMark) == 0 && std::strcmp(targetName, kEndMark) == 0)
            return;
        CNavi_Map* target = FindMap(targetName);
        if (!target) continue;
        auto owned = std::make_unique<CNavi_Link>(CNavi_Link::kScrollType, subType, name, nullptr, 0, 0,
                                                  nullptr, target, targetX, targetY);
        owned->SetId(id);
        // The pointer is taken before the move, since owned is empty afterwards and the steps
        // below still fill the link.
        CNavi_Link* scroll = owned.get();
        m_mgr.AddScrollLink(std::move(owned));
        scroll->ClearFarLinks();
        for (int k = 1; k <= kLastPassStep; ++k) {
            int linkId = -1, distance = 0;
            if (!passes.Call("queryNavi_Scroll_Pass", "dd>dd", s, k, &linkId, &distance)) break;
            // Only the pair 0, 0 ends the list: id 5 at distance 0 is still an entry. The break
            // leaves this scroll's list, and the next scroll row is read.
            if (linkId == 0 && distance == 0) break;
            if (CNavi_Link* far = target->GetLink(linkId, true)) scroll->AddFarLink({far, distance});
        }
    }
}

// Each step names a link by map and id, so an NPC can be tied to links of other maps too. A link
// that is not found is dropped and the list goes on; the pair 0, 0 or a failed call ends it.
void CNaviGraphLoader::LoadNpcDistances() {
    WalkDistanceRows("queryNavi_NpcDistance_Map", "queryNavi_NpcDistance_Link", "Npc 워프 길 정보 읽기 실패",
                     [this](CNavi_Map& map, int b, int j, int id, CLuaCallLoop& passes) {
                         CNavi_Object* npc = map.GetNpc(id, true);
                         if (!npc) return;
                         for (int k = 1; k <= kLastPassStep; ++k) {
                             const char* linkMapName = nullptr;
                             int linkId = -1, distance = 0;
                             if (!passes.Call("queryNavi_NpcDistance_Pass", "ddd>sdd", b, j, k, &linkMapName,
                                              &linkId, &distance))
                                 return;
                             if (linkId == 0 && distance == 0) return;
                             // Without a known map the id names a scroll link.
                             const CNavi_Map* linkMap = FindMap(linkMapName);
                             CNavi_Link* link =
                                 linkMap ? linkMap->GetLink(linkId, true) : m_mgr.GetScrollLink(linkId, true);
                             if (link) npc->AddLink({link, distance});
                         }
                     });
}

}  // namespace

// The answer is true even when a step reported a failure, so the graph may be only partly filled.
bool CNaviMgr::LoadNaviGraph(CLuaHost* host) {
    ClearGraph();
    CNaviGraphLoader loader(*this, host);
    loader.LoadMaps();
    loader.LoadObjects("queryNavi_NpcInfo", "Npc 루아 읽기 실패", false);
    loader.LoadObjects("queryNavi_MobInfo", "몬스터 루아 읽기 실패", true);
    loader.LoadLinks();
    loader.LoadLinkDistances();
    // Before the NPC distances, which may lead through a scroll link.
    loader.LoadScrollLinks();
    loader.LoadNpcDistances();
    m_currentMap = FindMap(kHomeMap);
    return true;
}
