// The demo data's effect textures.
#include "demo_effect_textures.h"

#include "writers/numbered_strip_writer.h"

std::vector<std::pair<std::string, std::string>> DemoEffectTextureFiles() {
    return {{"data\\texture\\effect\\numbered_wall.bmp", WriteNumberedStrip(512, 32)}};
}
