// The demo data's cash shop pictures: the window's face, its nine category buttons and the page
// arrows.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoCashShopPictureFiles();
