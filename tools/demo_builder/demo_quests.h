// The demo's quest scripts: the catalogue lists, the quest descriptions and the query functions.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoQuestFiles();
