// Least stand-in for the texture cache.
#include "render/texture_cache.h"

CTextureCache g_textureCache;
