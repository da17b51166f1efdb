// The demo data's login-window pictures: the login window's face, its buttons and check box, and the
// server list's exit and replay buttons.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoLoginPictureFiles();
