// The demo's guild flag: the emblem of the guild whose flag the map leg stands on demo_field.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their paths in the game folder: the emblem in the client's emblem cache, as if received.
std::vector<std::pair<std::string, std::string>> DemoGuildFlagDiskFiles();
