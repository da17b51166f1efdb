// The demo data's world map: the world and monster maps, the title strip, the three buttons and the
// warp-service arrow.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoWorldMapPictureFiles();
