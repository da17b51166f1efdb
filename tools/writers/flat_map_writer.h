// A small map of free cells under a flat ground: the world file, its ground, its altitude grid and
// the ground's one texture, for the programs that need a map to stand on and nothing more.
#pragma once
#include <cstdint>
#include <string>

// Writes data/<name>.rsw, .gnd and .gat and data/texture/<name>_ground.bmp under folder, creating
// the folders; a ground cube spans two cells each way. False when a file could not be written.
bool WriteFlatMap(const std::string& folder, const std::string& name, int32_t width, int32_t height);
