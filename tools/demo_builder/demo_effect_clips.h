// The demo data's effect clips: hit flares, the cure and level-up clips, a dust puff, a potion's
// sparkle and a mark over an actor, their textures, and the hit and healing waves that sound with
// them.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoEffectClipFiles();
