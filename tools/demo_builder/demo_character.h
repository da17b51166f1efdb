// The layer files of the road's character that the body files leave: the hair, three headgear
// pieces and the hair and body palettes its appearance names.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoCharacterFiles();
