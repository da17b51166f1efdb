// A long monster's still for the monster picture window: wider than that window's box.
#pragma once
#include <string>
#include <utility>
#include <vector>

std::vector<std::pair<std::string, std::string>> DemoMonsterPictureFiles();
