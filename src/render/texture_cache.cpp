// Least stand-in for the texture cache.
#include "render/texture_cache.h"

CStaticObject<CTextureCache> g_textureCacheObject;
constinit CTextureCache& g_textureCache = g_textureCacheObject.Object();
