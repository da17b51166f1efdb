// The textures of model nodes, obtained by name from the texture cache.
#pragma once
#include <string>

class CTexture;

// The texture of name (black not transparent) with one reference taken by the caller's node.
CTexture* AcquireModelTexture(const std::string& name);
// Gives back a texture from AcquireModelTexture, so one that nobody else holds leaves the cache.
void ReleaseModelTexture(CTexture* texture);
// Has the cache load name now without keeping a reference.
void PreloadModelTexture(const std::string& name);
