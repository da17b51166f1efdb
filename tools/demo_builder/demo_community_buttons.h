// The demo data's pictures of the friend and party list window and of the basic information window's
// button strip.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoCommunityButtonFiles();
