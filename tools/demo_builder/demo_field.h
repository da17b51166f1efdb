// The demo data's game map "demo_field": a wide grass field with pillars near the player's start
// and far from it.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoFieldFiles();
