// The demo's text tables: the one login map, named, with music, on a one-group world map.
#include "demo_tables.h"

std::vector<std::pair<std::string, std::string>> DemoTableFiles() {
    return {
        {"data\\mapNameTable.txt", "// map file name#display name#\r\nlogin.rsw#Demo Square#\r\n"},
        {"data\\mp3NameTable.txt", "// map file name#music file#\r\nlogin.rsw#bgm\\01.mp3#\r\n"},
        {"data\\indoorRswTable.txt", "// maps under a roof\r\n"},
        {"data\\BuyingStoreItemList.txt", "// items a buying store may buy\r\n501#502#\r\n"},
        {"data\\mapPosTable.txt", "1@\r\n0#login.rsw#600#450#680#530#\r\n"},
    };
}
