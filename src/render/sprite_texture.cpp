// Least stand-in until the texture cache's texture pages (FindPagedTexture / AddPagedTexture) and the
// sprites' RGBA textures are built: one texture per image and palette, kept for the process.
#include "render/sprite_texture.h"

#include <map>
#include <memory>
#include <utility>

#include "res/sprite_res.h"
#include "render/texture.h"

CTexture* GetSpriteImageTexture(const CSprRes& spr, const SprImage& image, int type, SpriteTexRect& out) {
    static std::map<std::pair<const SprImage*, const uint32_t*>, std::unique_ptr<CTexture>> textures;
    if (image.width <= 0 || image.height <= 0) return nullptr;
    auto& slot = textures[{&image, type == 0 ? spr.m_pal : nullptr}];
    if (!slot) {
        slot = std::make_unique<CTexture>(image.width, image.height, type == 0 ? 0 : 1);
        if (type == 0)
            slot->UploadSprite(0, 0, image.width, image.height, image.width, image.height, image.data, spr.m_pal);
        else
            slot->Update(0, 0, image.width, image.height, image.pixels.data(), false, 0);
    }
    out = {0, 0, float(image.width) / float(slot->Width()), float(image.height) / float(slot->Height())};
    return slot.get();
}
