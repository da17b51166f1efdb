// The demo data's pictures of the image menu and the tree view: the auction menu with one highlight
// per cell, the tree's closed and open icons, and the moonfruit item icon that rich texts show.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoRichControlFiles();
