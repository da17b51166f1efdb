// The demo data's Lua files and the files beside the program that start-up reads from disk.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoScriptFiles();
// Files by their paths under the game folder: the option script and the Korean service's fonts.
std::vector<std::pair<std::string, std::string>> DemoDiskFiles();
