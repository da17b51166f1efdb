// The textures of model nodes, obtained by name from the texture cache through the hooks.
#include "res/model_texture.h"

#include "core/byte_fields.h"
#include "res/res_hooks.h"

// Passes a node's texture requests on to the hooks. ReadNodeTextures takes one reference per index
// read, a repeated index included, and each needs its own ReleaseModelTexture.
CTexture* AcquireModelTexture(const std::string& name) {
    return GetResHooks().acquireTexture(name.c_str(), false);
}

void ReleaseModelTexture(CTexture* texture) {
    // The reference goes first, because releaseTexture destroys only a texture that nothing holds.
    GetResHooks().dropTextureReference(texture);
    GetResHooks().releaseTexture(texture);
}

void PreloadModelTexture(const std::string& name) { GetResHooks().preloadTexture(name.c_str()); }

bool ReadNodeTextures(ByteReader& r, const std::vector<std::string>& modelNames,
                      std::vector<std::string>& names, std::vector<CTexture*>& textures) {
    int32_t count = 0;
    if (!ReadCount(r, 4, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t index = ReadI32(r);
        // On a bad index the earlier entries stay in both lists, their references still held.
        if (index < 0 || static_cast<size_t>(index) >= modelNames.size()) return false;
        names.push_back(modelNames[static_cast<size_t>(index)]);
        textures.push_back(AcquireModelTexture(names.back()));
    }
    return true;
}
