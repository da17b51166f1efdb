// The demo data's gauge, title, marker and empty-slot pictures.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoMarkerPictureFiles();
