// The map-name rules of the game mode: instance maps without their number, and the table of the
// frame's background colours.
#include "game/map_names.h"

#include <algorithm>
#include <initializer_list>

#include "context/resource_names.h"

namespace {

// Picks a map's background colour from its file name. GetMapBackgroundColor compares the name as
// given with a row's whole names and its stripped form with the row's instance names, then lets
// the tower, mist and lava rules replace the result. The name helpers are also used by the map's
// ambient effects, so a change to their matching alters both.
struct ColourRow {
    uint32_t colour;
    std::initializer_list<std::string_view> maps;       // whole names
    std::initializer_list<std::string_view> instances;  // compared without the instance number
};

const ColourRow kBackgroundColours[] = {
    {0xFF99CCFF,
     {"kelt.rsw",        "thyrvane.rsw",   "qcc01.rsw",      "kalvar.rsw",     "skyferry.rsw",
      "skyferry_01.rsw", "dor_gld.rsw",    "brw_vale02.rsw", "que_qdor01.rsw", "gld2_vrn.rsw",
      "que_qdor02.rsw",  "que_qdor03.rsw", "que_qdor04.rsw", "que_qdor05.rsw", "que_qmel01.rsw",
      "que_qmel02.rsw",  "que_qmel03.rsw", "que_qmel04.rsw", "que_qmel05.rsw", "brw_b01.rsw",
      "brw_b02.rsw",     "2009qcc_03.rsw", "2009qcc_07.rsw"},
     {}},
    {0xFF6699CC,
     {"baekdal.rsw", "bae_dun02.rsw", "ve_shrsky.rsw", "que_shrsky.rsw", "aer1.rsw", "bulwark02.rsw"},
     {"1@cloud", "2@cloud"}},
    {0xFFE0D5C2, {"morv_boss.rsw"}, {"1@sand"}},
    {0xFF290086, {"1@ruin", "arc_dun01.rsw"}, {}},
    {0xFF0F3A93, {"arc_vale01.rsw"}, {}},
    {0xFF0F0F62, {}, {"1@deep"}},
    {0xFF061523, {"lum_vale01.rsw", "tesk.rsw", "tesk02.rsw"}, {}},
    {0xFF13003B, {"arc_vale02.rsw"}, {}},
    {0xFFFFAA46, {}, {"1@ember"}},
};
constexpr uint32_t kTowerColour = 0xFF330033, kMistColour = 0xFF290086, kLavaColour = 0xFF1A0A08;

}  // namespace

bool IsNameInList(std::initializer_list<std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string StripInstancePrefix(const std::string& name) {
    return CResourceNames::GetInstanceMapKey(name).substr(0, 15);
}

bool IsInstanceNameAt(std::string_view name, std::string_view instance) {
    return name.size() >= 3 + instance.size() && name.substr(3, instance.size()) == instance;
}

uint32_t GetMapBackgroundColor(const char* mapName) {
    // A std::string must not be built from null, so a null name becomes an empty one.
    const std::string name = mapName ? mapName : "";
    const std::string stripped = StripInstancePrefix(name);
    uint32_t colour = 0;
    for (const ColourRow& row : kBackgroundColours)
        if (IsNameInList(row.maps, name) || IsNameInList(row.instances, stripped)) {
            colour = row.colour;
            // The first matching row wins, so the order of the rows matters for a name listed
            // twice.
            break;
        }
    // These run after the table and replace its colour. A bare "5@tower" has 7 characters, fewer
    // than the 10 the position test needs, and so gets its own whole-name comparison.
    if (IsInstanceNameAt(name, "5@tower"))
        colour = kTowerColour;
    else if (IsInstanceNameAt(name, "1@mist"))
        colour = kMistColour;
    else if (name == "5@tower")
        colour = kTowerColour;
    // Tested last and on the stripped name, so lava overrides everything before it.
    if (stripped == "1@lava") colour = kLavaColour;
    return colour;
}
