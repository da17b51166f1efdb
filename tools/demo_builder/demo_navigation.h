// The demo's navigation tables and the altitude grids of the maps they name.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoNavigationFiles();
