// The demo data's game map "demo_field": a wide grass field with pillars near the player's start
// and far from it.
#include "demo_field.h"

#include "demo_models.h"
#include "writers/altitude_writer.h"
#include "writers/ground_writer.h"

namespace {

// 800 x 800 world units: 80 x 80 ground cubes of 10 and 160 x 160 altitude cells of 5. A player
// starting at the middle cell (80, 80) stands at (2.5, 2.5).
constexpr int32_t kFieldCubes = 80;
constexpr float kFieldHalf = 400.0f;

// Pillars every 100 units from -350 to 350 in x and z: twelve stand within 200 units of the
// middle and are made while the map loads, the other 52 are left to the loading thread.
std::string FieldWorld() {
    WorldMap world = DemoSquareWorld("demo_field", kFieldHalf);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column)
            world.objects.push_back(DemoPillar(-350.0f + 100.0f * static_cast<float>(column),
                                               -350.0f + 100.0f * static_cast<float>(row)));
    }
    return WriteWorld(world);
}

}  // namespace

WorldMap DemoSquareWorld(const std::string& name, float half) {
    WorldMap world;
    world.groundFile = name + ".gnd";
    world.attrFile = name + ".gat";
    world.sourceFile = name + ".src";
    const auto bound = static_cast<int32_t>(half);
    world.bounds[0] = world.bounds[2] = -bound;
    world.bounds[1] = world.bounds[3] = bound;
    world.quadTree = BuildQuadTreeValues(-half, half, -half, half);
    return world;
}

WorldModel DemoPillar(float x, float z) {
    WorldModel pillar;
    pillar.name = "pillar";
    pillar.fileName = kDemoPillarModel;
    pillar.nodeName = "pillar";
    pillar.position[0] = x;
    pillar.position[2] = z;
    return pillar;
}

std::vector<std::pair<std::string, std::string>> DemoFieldFiles() {
    return {{"data\\demo_field.rsw", FieldWorld()},
            {"data\\demo_field.gnd", WriteGround(FlatGround(kFieldCubes, kFieldCubes, "login_ground.bmp"))},
            {"data\\demo_field.gat", WriteAltitude(FlatAltitude(2 * kFieldCubes, 2 * kFieldCubes))}};
}
