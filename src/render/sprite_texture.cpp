// Sprite images' textures: palette images from the renderer's texture pages; RGBA images from a
// texture of their own.
#include "render/sprite_texture.h"

#include <map>
#include <memory>

#include "core/static_object.h"
#include "render/scene_renderer.h"
#include "render/texture.h"
#include "res/sprite_res.h"

// Least stand-in until sprites keep the textures of their RGBA images: one texture per image,
// kept while the program-wide objects live.
namespace {

using RgbaImageTextures = std::map<const SprImage*, std::unique_ptr<CTexture>>;
CStaticObject<RgbaImageTextures> g_rgbaImageTexturesObject;

CTexture* RgbaImageTexture(const SprImage& image, SpriteTexRect& out) {
    auto& slot = g_rgbaImageTexturesObject.Get()[&image];
    if (!slot) {
        slot = std::make_unique<CTexture>(image.width, image.height, 1);
        slot->Update(0, 0, image.width, image.height, image.pixels.data(), false, 0);
    }
    out = {0, 0, float(image.width) / float(slot->Width()), float(image.height) / float(slot->Height())};
    return slot.get();
}

}  // namespace

void BuildSpriteImageTextures() { g_rgbaImageTexturesObject.Construct(); }
void DestroySpriteImageTextures() { g_rgbaImageTexturesObject.Destroy(); }

CTexture* GetSpriteImageTexture(const CSprRes& spr, const SprImage& image, int type, SpriteTexRect& out) {
    if (image.width <= 0 || image.height <= 0 || !g_sceneRendererState.renderer) return nullptr;
    if (type != 0) return RgbaImageTexture(image, out);
    PageCoords uv;
    CTexture* page = g_sceneRendererState.renderer->FindPagedTexture(&image, spr.m_pal, uv);
    if (!page) page = g_sceneRendererState.renderer->AddPagedTexture(&image, spr.m_pal, uv);
    out = {uv.left, uv.top, uv.right, uv.bottom};
    return page;
}
