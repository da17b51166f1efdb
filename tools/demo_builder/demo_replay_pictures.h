// The demo data's replay windows' pictures: the control window's base and buttons, the recording
// window's buttons and blinking marks, and the file list's back button.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoReplayPictureFiles();
