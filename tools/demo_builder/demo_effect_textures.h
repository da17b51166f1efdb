// The demo data's effect textures: the numbered strip that the effects' walls are cut from, and the
// target mark of the ground decal, the bands, rims and bubbles of the ring effects and auras, the
// orbiting orbs, the status icons and the demo skill's picture.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoEffectTextureFiles();
