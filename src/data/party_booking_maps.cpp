// The party-booking search's region and map names, asked of the scripts once at start.
#include "core/lua_call_loop.h"
#include "data/party_booking_data.h"

namespace {

// A record's location holds the region and the map index in one byte each, so no region or map
// past these can be shown; a script that answers every number ends there.
constexpr int kLastRegion = 256;
constexpr int kLastMap = 256;

int32_t PackMapBytes(int r4, int r5, int r6) {
    return static_cast<int32_t>((static_cast<uint32_t>(r6 & 0xFF) << 16) |
                                (static_cast<uint32_t>(r5 & 0xFF) << 8) | static_cast<uint32_t>(r4 & 0xFF));
}

std::vector<PartyBookingMapEntry> AskMaps(CLuaCallLoop& calls, int region) {
    std::vector<PartyBookingMapEntry> maps;
    for (int map = 1; map <= kLastMap; ++map) {
        int r1 = 0, r2 = 0, r4 = 0, r5 = 0, r6 = 0;
        const char* name = nullptr;
        if (!calls.Call("queryMapInfo", "dd>ddsddd", region, map, &r1, &r2, &name, &r4, &r5, &r6) || !name)
            break;
        maps.push_back({name, PackMapBytes(r4, r5, r6)});
    }
    return maps;
}

}  // namespace

// A failed call ends its list as a missing answer does: a script without the function would
// otherwise be asked forever. The loop guard shows the first failure's box only.
PartyBookingMapList ReadPartyBookingMapList(CLuaHost* host, int firstRegion) {
    PartyBookingMapList list;
    CLuaCallLoop calls(host);
    int region = firstRegion;
    for (; region <= kLastRegion; ++region) {
        int unused = 0;
        const char* name = nullptr;
        if (!calls.Call("queryRegionInfo", "d>ds", region, &unused, &name) || !name) break;
        list.m_regionNames.push_back(name);
    }
    for (int k = firstRegion; k < region; ++k) list.m_regionMaps.emplace(k, AskMaps(calls, k));
    return list;
}

void CPartyBookingData::LoadMapList(CLuaHost* host) {
    PartyBookingMapList list = ReadPartyBookingMapList(host, 2);
    m_regionNames = std::move(list.m_regionNames);
    m_regionMaps = std::move(list.m_regionMaps);
}
