// The demo data's pictures of the character creation and wait windows.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoMakeCharPictureFiles();
