// The textures of model nodes, obtained by name from the texture cache.
#include "res/model_texture.h"

#include "render/texture.h"
#include "render/texture_cache.h"

CTexture* AcquireModelTexture(const std::string& name) {
    CTexture* texture = g_textureCache.GetTexture(name.c_str(), false);
    texture->AddRef();
    return texture;
}

void ReleaseModelTexture(CTexture* texture) {
    texture->Release();
    g_textureCache.ReleaseTexture(texture);
}

void PreloadModelTexture(const std::string& name) { g_textureCache.GetTexture(name.c_str(), false); }
