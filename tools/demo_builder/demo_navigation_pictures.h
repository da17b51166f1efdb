// The demo data's navigation window pictures: its command buttons, help button and check boxes.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoNavigationPictureFiles();
