// The textures of model nodes, obtained by name from the texture cache.
#include "res/model_texture.h"

// Least stand-in until the texture cache is built: models keep their texture names and get no textures
// (null), so loading and the data are complete and only drawing waits for the cache.
CTexture* AcquireModelTexture(const std::string&) { return nullptr; }

void ReleaseModelTexture(CTexture*) {}

void PreloadModelTexture(const std::string&) {}
