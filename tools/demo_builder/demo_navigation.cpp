// The demo's navigation graph: a town with its halls, two fields, a marsh and the demo field, the
// NPCs and monsters on them, the ways between them and a scroll into the marsh.
#include "demo_navigation.h"

#include "writers/altitude_writer.h"
#include "writers/navi_table_script.h"

namespace {

// Supplies a small navigation world as Lua table scripts, plus a flat altitude file for five of
// its maps. The tables refer to each other by map name and by number: links name the maps they
// join, and the distance and scroll tables name links and NPCs by id. DemoNavigationFiles pairs
// each script with its file name and adds the query functions from NaviQueryFunctions. A changed
// id or map name must be changed in all the tables that use it.
constexpr char kNaviFolder[] = "data\\LuaFiles514\\Lua Files\\Navigation\\";
constexpr char kNaviSuffix[] = "_krpri.lua";
// Must agree with the 64, 64 that kNaviMaps gives for the maps whose altitude files are written
// below.
constexpr int kNaviMapCells = 64;

constexpr char kNaviMaps[] = R"(NaviMaps = {
  { "tolmerra", "Tolmerra", 101, 64, 64 },
  { "tolmerra_in", "Tolmerra Halls", 102, 64, 64 },
  { "brakewood", "Brakewood", 103, 64, 64 },
  { "fenreach", "Fenreach", 104, 64, 64 },
  { "ashmoor", "Ashmoor Marsh", 105, 64, 64 },
  { "demo_field", "Demo Field", 5001, 160, 160 },
}
)";

constexpr char kNaviNpcs[] = R"(NaviNpcs = {
  { "tolmerra", 1, 1, 4001, "Wenna the Guide", "guide", 30, 34 },
  { "tolmerra_in", 2, 1, 4002, "Keeper Ardo", "keeper", 20, 12 },
  { "fenreach", 3, 1, 4003, "Ferryman Olt", "ferry", 50, 10 },
}
)";

// A monster's x is its level.
constexpr char kNaviMobs[] = R"(NaviMobs = {
  { "brakewood", 11, 3, 1501, "Moss Beetle", "", 8, 0 },
  { "brakewood", 12, 3, 1502, "Thorn Hound", "", 24, 0 },
  { "fenreach", 13, 3, 1503, "Reed Lurker", "", 41, 0 },
  { "ashmoor", 14, 3, 1504, "Ash Wisp", "", 77, 0 },
}
)";

// Each row gives the start map, the link's id, its cell, and then the target map and arrival cell.
// Arrivals lie off the link that leads back: East Gate arrives at 3, 32 in brakewood, while West
// Path starts at 2, 32.
constexpr char kNaviLinks[] = R"(NaviLinks = {
  { "tolmerra", 1, 201, 0, "East Gate", "", 60, 32, "brakewood", 3, 32 },
  { "brakewood", 2, 201, 0, "West Path", "", 2, 32, "tolmerra", 58, 32 },
  { "tolmerra", 3, 203, 0, "Hall Door", "", 32, 40, "tolmerra_in", 32, 4 },
  { "tolmerra_in", 4, 203, 0, "Hall Exit", "", 32, 2, "tolmerra", 32, 38 },
  { "brakewood", 5, 202, 0, "Fen Trail", "", 32, 60, "fenreach", 32, 3 },
  { "fenreach", 6, 202, 0, "Wood Trail", "", 32, 2, "brakewood", 32, 58 },
  { "fenreach", 7, 204, 0, "Ferry", "", 50, 12, "ashmoor", 10, 10 },
  { "ashmoor", 8, 205, 0, "Ferry Back", "", 8, 10, "tolmerra", 30, 30 },
}
)";

// The ids are those of kNaviLinks. A "P" step names another link on the same map, with the same
// distance both ways: links 1 and 3 are 30 apart in both rows. Each list closes with a "NULL"
// step.
constexpr char kNaviLinkDistances[] = R"(NaviLinkDistances = {
  { map = "tolmerra", rows = {
      { id = 1, steps = { { "P", 3, 30 }, { "E", 5, 40 }, { "NULL", 0, 0 } } },
      { id = 3, steps = { { "P", 1, 30 }, { "NULL", 0, 0 } } },
  } },
  { map = "brakewood", rows = {
      { id = 2, steps = { { "P", 5, 45 }, { "E", 3, 30 }, { "NULL", 0, 0 } } },
      { id = 5, steps = { { "P", 2, 45 }, { "E", 7, 50 }, { "NULL", 0, 0 } } },
  } },
  { map = "fenreach", rows = {
      { id = 6, steps = { { "P", 7, 48 }, { "NULL", 0, 0 } } },
      { id = 7, steps = { { "P", 6, 48 }, { "E", 3, 28 }, { "NULL", 0, 0 } } },
  } },
}
)";

// Here the row ids are those of kNaviNpcs, and a step names a map and a link: Ferryman Olt at 50,
// 10 is 2 cells from link 7 at 50, 12. The 900 is the Marsh Scroll's number in kNaviScrolls. These
// lists have no "NULL" step.
constexpr char kNaviNpcDistances[] = R"(NaviNpcDistances = {
  { map = "tolmerra_in", rows = { { id = 2, steps = { { "tolmerra_in", 4, 10 } } } } },
  { map = "fenreach", rows = { { id = 3, steps = { { "fenreach", 7, 2 }, { "", 900, 1 } } } } },
}
)";

// The 8 in the steps matches the id of Ferry Back, the one link that starts on ashmoor, where the
// scroll leads.
constexpr char kNaviScrolls[] = R"(NaviScrolls = {
  { "Marsh Scroll", 900, 7201, "ashmoor", 12, 12, steps = { { 8, 6 } } },
}
)";

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoNavigationFiles() {
    // The copy into a std::string is needed because two character arrays cannot be joined with +.
    const std::string folder = kNaviFolder;
    std::vector<std::pair<std::string, std::string>> files = {
        {folder + "Navi_f" + kNaviSuffix, NaviQueryFunctions()},
        {folder + "Navi_Map" + kNaviSuffix, kNaviMaps},
        {folder + "Navi_Npc" + kNaviSuffix, kNaviNpcs},
        {folder + "Navi_Mob" + kNaviSuffix, kNaviMobs},
        {folder + "Navi_Link" + kNaviSuffix, kNaviLinks},
        {folder + "Navi_LinkDistance" + kNaviSuffix, kNaviLinkDistances},
        {folder + "Navi_NpcDistance" + kNaviSuffix, kNaviNpcDistances},
        {folder + "Navi_Scroll" + kNaviSuffix, kNaviScrolls},
    };
    // The list leaves out demo_field, which is 160 x 160 in kNaviMaps and would not fit the shared
    // size. A further 64-cell map needs an entry both here and in that table.
    for (const char* map : {"tolmerra", "tolmerra_in", "brakewood", "fenreach", "ashmoor"})
        files.emplace_back(std::string("data\\") + map + ".gat",
                           WriteAltitude(FlatAltitude(kNaviMapCells, kNaviMapCells)));
    return files;
}
