// The demo data's pictures and model of ground skill units and markers: the graffiti alphabet, the
// ground target circle, one trap and the cell markers of a unit's range.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoSkillUnitFiles();
