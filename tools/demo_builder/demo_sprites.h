// The demo data's sprites: the mouse cursors, the shadow and one character body with a palette.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoSpriteFiles();
