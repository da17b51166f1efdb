// The texture cache: textures by image name, shared and purged.
#pragma once
#include "core/static_object.h"

// Least stand-in until the texture cache is built: holds nothing.
class CTextureCache {
public:
    void DestroyAll() {}
};

// Built and destroyed by the static-object list.
extern CStaticObject<CTextureCache> g_textureCacheObject;
extern CTextureCache& g_textureCache;
