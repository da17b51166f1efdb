// The party-booking and memorial-dungeon window tests' common ground: a script host with a small
// booking map list, and the booking data and dungeon status fresh before and after each test.
#pragma once
#include <memory>
#include <string>

class CLuaHost;

class BookingScripts {
public:
    // Regions 1 (any), 2 and 3; region 2 has two maps in colours, region 3 one map.
    static constexpr char kMapList[] =
        "local regions = { [1] = 'Anywhere', [2] = 'Fenlands', [3] = 'Uplands' }\n"
        "local maps = { [1] = { 'Any map' }, [2] = { 'Reedholm', 'Mirewatch' }, [3] = { 'Cragton' } }\n"
        "function queryRegionInfo(r) return r, regions[r] end\n"
        "function queryMapInfo(r, m)\n"
        "  local name = maps[r] and maps[r][m]\n"
        "  return r, m, name, 200, 40 * m, 20\n"
        "end\n"
        "function GetPartyBookingHelp(i) return 'Find a party: pick and press find.' end\n";

    explicit BookingScripts(const std::string& script = kMapList);
    ~BookingScripts();
    BookingScripts(const BookingScripts&) = delete;
    BookingScripts& operator=(const BookingScripts&) = delete;

private:
    std::unique_ptr<CLuaHost> m_previous;
};

// Empties the booking data and the dungeon status.
void ResetBookingState();
