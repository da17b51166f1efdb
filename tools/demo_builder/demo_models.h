// The demo data's scene model: a pillar that stands on the login map.
#pragma once
#include <string>
#include <utility>
#include <vector>

// The model's file name as the login map names it (in the "model\\" folder).
inline constexpr const char kDemoPillarModel[] = "demo\\pillar.rsm";

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoModelFiles();
