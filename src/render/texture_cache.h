// The texture cache: textures by image name, shared and purged.
#pragma once

// Least stand-in until the texture cache is built: holds nothing.
class CTextureCache {
public:
    void DestroyAll() {}
};

extern CTextureCache g_textureCache;
