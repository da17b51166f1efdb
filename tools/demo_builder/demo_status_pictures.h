// The demo data's pictures of the character windows: the basic information panel, the status and
// equipment backgrounds and their small buttons.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoStatusPictureFiles();
