// The demo data's scroll bar, combo box and list pictures: the tiled bar in both directions, the
// chat boxes' and slider's flat pieces, the system box corners and the combo's drop button.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoListControlFiles();
