// The textures of model nodes, obtained by name from the texture cache.
#include "res/model_texture.h"

#include "core/byte_fields.h"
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

bool ReadNodeTextures(ByteReader& r, const std::vector<std::string>& modelNames, std::vector<std::string>& names,
                      std::vector<CTexture*>& textures) {
    int32_t count = 0;
    if (!ReadCount(r, 4, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t index = ReadI32(r);
        if (index < 0 || static_cast<size_t>(index) >= modelNames.size()) return false;
        names.push_back(modelNames[static_cast<size_t>(index)]);
        textures.push_back(AcquireModelTexture(names.back()));
    }
    return true;
}
