// The demo field's effect-tool script (version 2), the shared readers it leans on, and the smoke and
// paw-print pictures of the emitter and the paw print it sets up.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoEffectToolFiles();
