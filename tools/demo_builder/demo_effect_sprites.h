// The demo data's effect sprite: a twirling spark for the sprite primitives, and the coin sounds.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoEffectSpriteFiles();
