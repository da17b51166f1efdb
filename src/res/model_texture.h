// The textures of model nodes, obtained by name from the texture cache.
#pragma once
#include <string>
#include <vector>

class ByteReader;
class CTexture;

// The texture of name (black not transparent) with one reference taken by the caller's node.
CTexture* AcquireModelTexture(const std::string& name);
// Gives back a texture from AcquireModelTexture, so one that nobody else holds leaves the cache.
void ReleaseModelTexture(CTexture* texture);
// Has the cache load name now without keeping a reference.
void PreloadModelTexture(const std::string& name);
// A node's texture list: a count, then indices into the model's names. Each name found is
// acquired; false for a bad count or an index outside the names.
bool ReadNodeTextures(ByteReader& r, const std::vector<std::string>& modelNames,
                      std::vector<std::string>& names, std::vector<CTexture*>& textures);
