// The demo data's particle sprites of the scripted effects, and one sprite-animation picture.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoParticleSpriteFiles();
