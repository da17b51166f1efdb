// The demo's answers to what the client asks its scripts while playing: status icon tooltips,
// emotions, the skill tree and skill costs, pets, character layer offsets and button tooltips.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoQueryScriptFiles();
