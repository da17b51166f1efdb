// The demo data's game map "demo_field": a wide grass field with pillars near the player's start
// and far from it.
#include "demo_field.h"

#include "demo_models.h"
#include "writers/altitude_writer.h"
#include "writers/ground_writer.h"
#include "writers/world_writer.h"

namespace {

// 800 x 800 world units: 80 x 80 ground cubes of 10 and 160 x 160 altitude cells of 5. A player
// starting at the middle cell (80, 80) stands at (2.5, 2.5).
constexpr int32_t kFieldCubes = 80;
constexpr float kFieldHalf = 400.0f;

// Pillars every 100 units from -350 to 350 in x and z: twelve stand within 200 units of the
// middle and are made while the map loads, the other 52 are left to the loading thread.
std::string FieldWorld() {
    WorldMap world;
    world.groundFile = "demo_field.gnd";
    world.attrFile = "demo_field.gat";
    world.sourceFile = "demo_field.src";
    world.bounds[0] = world.bounds[2] = -400;
    world.bounds[1] = world.bounds[3] = 400;
    world.quadTree = BuildQuadTreeValues(-kFieldHalf, kFieldHalf, -kFieldHalf, kFieldHalf);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            WorldModel pillar;
            pillar.name = "pillar";
            pillar.fileName = kDemoPillarModel;
            pillar.nodeName = "pillar";
            pillar.position[0] = -350.0f + 100.0f * static_cast<float>(column);
            pillar.position[2] = -350.0f + 100.0f * static_cast<float>(row);
            world.objects.push_back(pillar);
        }
    }
    return WriteWorld(world);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoFieldFiles() {
    return {{"data\\demo_field.rsw", FieldWorld()},
            {"data\\demo_field.gnd", WriteGround(FlatGround(kFieldCubes, kFieldCubes, "login_ground.bmp"))},
            {"data\\demo_field.gat", WriteAltitude(FlatAltitude(2 * kFieldCubes, 2 * kFieldCubes))}};
}
