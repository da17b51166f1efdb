// The demo data's control pictures: plain buttons, OK and cancel buttons in their three states,
// radio buttons and the tab strips of the four styles.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoControlFiles();
