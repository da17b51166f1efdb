// The demo data's text tables read at start: map names and music, indoor maps, buying-store
// items and the world map.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoTableFiles();
