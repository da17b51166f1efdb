// The demo data's second-password keypad pictures: its body, its large command buttons, and the digit
// and reset keys.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoKeypadPictureFiles();
