// The demo data's game map "demo_field": a wide grass field with pillars near the player's start
// and far from it.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "writers/world_writer.h"

// A square map of the demo data from -half to half in x and z, its ground and altitude files named
// after it, with the stored quadtree over it and no objects yet.
WorldMap DemoSquareWorld(const std::string& name, float half);
// The demo pillar standing at (x, 0, z).
WorldModel DemoPillar(float x, float z);

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoFieldFiles();
