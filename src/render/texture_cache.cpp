// The texture cache: load by name, sharing, release, purge by age, reload and destroy.
#include "render/texture_cache.h"

#include <cstring>
#include <vector>

#include "render/texture.h"
#include "res/bitmap_res.h"
#include "res/res_clock.h"
#include "res/resource_cache.h"

CStaticObject<CTextureCache> g_textureCacheObject;
constinit CTextureCache& g_textureCache = g_textureCacheObject.Object();
CStaticObject<TextureDetail> g_textureDetailObject;
constinit TextureDetail& g_textureDetail = g_textureDetailObject.Object();

namespace {

// A texture keeps at most 255 characters of its name; lookups cut the same way so that a long
// name still finds its texture.
std::string KeyOf(const char* name) { return std::string(name, strnlen(name, 255)); }

void Destroy(const std::vector<CTexture*>& doomed) {
    for (CTexture* t : doomed) delete t;
}

}  // namespace

void SetTextureDetail(int textureMode) {
    g_textureDetail.divisor = textureMode == 0 ? 4 : textureMode == 1 ? 2 : 1;
}

CTextureCache::CTextureCache() : m_defaultTexture(std::make_unique<CTexture>(1, 1, 0, nullptr)) {}

CTextureCache::~CTextureCache() { DestroyAll(); }

CTexture* CTextureCache::GetTexture(const char* name, bool blackIsTransparent) {
    if (!name) return m_defaultTexture.get();
    const std::string key = KeyOf(name);
    {
        std::lock_guard guard(m_lock);
        if (const auto it = m_textures.find(key); it != m_textures.end() && it->second) {
            it->second->Touch();
            return it->second;
        }
        if (m_failed.contains(key)) return m_defaultTexture.get();
    }
    CTexture* texture = LoadTexture(name, blackIsTransparent);
    if (!texture) {
        std::lock_guard guard(m_lock);
        m_failed.insert(key);
        return m_defaultTexture.get();
    }
    texture->SetName(key.c_str());
    texture->Touch();
    std::unique_lock guard(m_lock);
    const auto [it, inserted] = m_textures.try_emplace(key, texture);
    if (inserted) return texture;
    // The other thread loaded the same name meanwhile: keep its texture.
    CTexture* winner = it->second;
    winner->Touch();
    guard.unlock();
    delete texture;
    return winner;
}

CTexture* CTextureCache::LoadTexture(const char* name, bool blackIsTransparent) {
    CResourceCache& resources = CResourceCache::GetInstance();
    // Held while the pixels are copied: the other thread may be done with the same bitmap meanwhile.
    CRes* held = resources.GetHeld(name);
    auto* bitmap = dynamic_cast<CBitmapRes*>(held);
    CTexture* texture = nullptr;
    if (bitmap) {
        texture = CreateTextureFromPixels(bitmap->m_width, bitmap->m_height, bitmap->m_pixels.data(),
                                          bitmap->m_hasAlpha ? 1 : 0, blackIsTransparent);
    } else {
        const uint32_t transparent = 0;
        texture = CreateTextureFromPixels(1, 1, &transparent, 0, blackIsTransparent);
    }
    // The texture holds the pixels now; a bitmap someone else holds stays for them.
    if (held) resources.ReleaseHeld(held);
    return texture;
}

CTexture* CTextureCache::CreateTextureFromPixels(int width, int height, const uint32_t* pixels, int kind,
                                                 bool blackIsTransparent) {
    const int d = g_textureDetail.divisor;
    CTexture* texture = CreateTexture(width / d, height / d, kind, nullptr);
    if (texture) texture->Update(0, 0, width, height, pixels, blackIsTransparent, 0);
    return texture;
}

CTexture* CTextureCache::CreateTexture(int width, int height, int kind, platform::Surface* surface) {
    if (width < 0 || height < 0) return nullptr;
    auto* texture = surface ? new CTexture(uint32_t(width), uint32_t(height), kind, surface)
                            : new CTexture(uint32_t(width), uint32_t(height), kind);
    if (texture->GetSurface()) return texture;
    delete texture;
    return nullptr;
}

void CTextureCache::ReleaseTexture(CTexture* texture) {
    if (!texture || texture == m_defaultTexture.get() || texture->RefCount() > 0) return;
    {
        std::lock_guard guard(m_lock);
        const auto it = m_textures.find(texture->Name());
        // Only the texture itself: another of the same name may be in use.
        if (it == m_textures.end() || it->second != texture) return;
        m_textures.erase(it);
    }
    delete texture;
}

void CTextureCache::PurgeUnused() {
    std::vector<CTexture*> doomed;
    {
        std::lock_guard guard(m_lock);
        const uint32_t now = ResNowMs();
        for (auto it = m_textures.begin(); it != m_textures.end();) {
            // The age in wrapping tick arithmetic, as the resource manager's purge counts it.
            if (it->second->RefCount() == 0 && now - it->second->LastUse() > kResourceExpiryMs) {
                doomed.push_back(it->second);
                it = m_textures.erase(it);
            } else {
                ++it;
            }
        }
    }
    Destroy(doomed);
}

void CTextureCache::ReloadAll() {
    std::vector<CTexture*> textures;
    {
        std::lock_guard guard(m_lock);
        for (const auto& [name, texture] : m_textures) textures.push_back(texture);
        // A name that failed at the last setting may load at this one.
        m_failed.clear();
    }
    // Only the main thread destroys cached textures, and it is the one running here.
    CResourceCache& resources = CResourceCache::GetInstance();
    const int d = g_textureDetail.divisor;
    for (CTexture* texture : textures) {
        auto* bitmap = dynamic_cast<CBitmapRes*>(resources.Get(texture->Name()));
        if (!bitmap) continue;
        texture->CreateSurface(uint32_t(bitmap->m_width / d), uint32_t(bitmap->m_height / d),
                               texture->Kind());
        texture->Update(0, 0, bitmap->m_width, bitmap->m_height, bitmap->m_pixels.data(), false, 0);
        if (bitmap->GetUseCount() == 0) resources.Unload(bitmap);
    }
}

void CTextureCache::DestroyAll() {
    std::vector<CTexture*> doomed;
    {
        std::lock_guard guard(m_lock);
        for (const auto& [name, texture] : m_textures) doomed.push_back(texture);
        m_textures.clear();
        m_failed.clear();
    }
    Destroy(doomed);
}

size_t CTextureCache::GetCount() const {
    std::lock_guard guard(m_lock);
    return m_textures.size();
}
