// The demo folder's "Replay" folder: a finished recording of a short walk with chat on the demo map,
// and a recording that was never finished.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their paths below the game folder.
std::vector<std::pair<std::string, std::string>> DemoReplayDiskFiles();
