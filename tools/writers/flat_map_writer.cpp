// The flat map's four files.
#include "writers/flat_map_writer.h"

#include "writers/altitude_writer.h"
#include "writers/bmp_writer.h"
#include "writers/file_output.h"
#include "writers/ground_writer.h"
#include "writers/world_writer.h"

// Builds a world description that names its ground and altitude files, then writes all four files
// under the data folder.
bool WriteFlatMap(const std::string& folder, const std::string& name, int32_t width, int32_t height) {
    WorldMap map;
    map.groundFile = name + ".gnd";
    map.attrFile = name + ".gat";
    // The map is centred on the origin at 5 units a cell: width 40 spans -100 to 100.
    const float halfX = 2.5f * static_cast<float>(width), halfZ = 2.5f * static_cast<float>(height);
    map.quadTree = BuildQuadTreeValues(-halfX, halfX, -halfZ, halfZ);
    const std::string data = folder + "/data/";
    const std::string texture = name + "_ground.bmp";
    // Writing stops at the first failure, leaving earlier files in place. Halving drops an odd
    // remainder, so use even sizes.
    return WriteWholeFile(data + name + ".rsw", WriteWorld(map)) &&
           WriteWholeFile(data + name + ".gnd", WriteGround(FlatGround(width / 2, height / 2, texture))) &&
           WriteWholeFile(data + name + ".gat", WriteAltitude(FlatAltitude(width, height))) &&
           WriteWholeFile(data + "texture/" + texture,
                          WriteBmp24(2, 2, {0x408040, 0x408040, 0x408040, 0x408040}));
}
