// The demo data's cart looks (one little cart per look, in its own colour) and the taming slot
// machine with its three reels.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoCartSlotSpriteFiles();
