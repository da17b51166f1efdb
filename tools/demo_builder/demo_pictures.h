// The demo data's plain pictures: logos, the login ground's texture, a loading picture and the
// game-grade mark, in each bitmap kind the client reads.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoPictureFiles();
