// Sprite images' textures: palette images from the renderer's texture pages; RGBA images from a
// texture of their own.
#include "render/sprite_texture.h"

#include <memory>

#include "render/scene_renderer.h"
#include "render/texture.h"
#include "res/sprite_res.h"

namespace {

// The image owns its texture, so one freed and another loaded at its address never shares it.
CTexture* RgbaImageTexture(const SprImage& image, SpriteTexRect& out) {
    if (!image.texture) {
        auto texture = std::make_shared<CTexture>(image.width, image.height, 1);
        texture->Update(0, 0, image.width, image.height, image.pixels.data(), false, 0);
        image.texture = texture;
    }
    auto* texture = static_cast<CTexture*>(image.texture.get());
    out = {0, 0, float(image.width) / float(texture->Width()),
           float(image.height) / float(texture->Height())};
    return texture;
}

}  // namespace

CTexture* GetSpriteImageTexture(const CSprRes& spr, const SprImage& image, int type, SpriteTexRect& out) {
    if (image.width <= 0 || image.height <= 0 || !g_sceneRendererState.renderer) return nullptr;
    if (type != 0) return RgbaImageTexture(image, out);
    PageCoords uv;
    CTexture* page = g_sceneRendererState.renderer->FindPagedTexture(&image, spr.m_pal, uv);
    if (!page) page = g_sceneRendererState.renderer->AddPagedTexture(&image, spr.m_pal, uv);
    out = {uv.left, uv.top, uv.right, uv.bottom};
    return page;
}
