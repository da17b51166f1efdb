// CTextureCache: the textures of named bitmaps, shared by name, protected by their reference
// counts and purged once idle for the program-wide age; and the default texture.
//
//     CTexture* t = g_textureCache.GetTexture("effect\\ring_blue.tga");  // never null
//     t->AddRef();  // only when kept across purges; Release, then ReleaseTexture when done
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "core/static_object.h"

class CTexture;
namespace platform {
class Surface;
}

class CTextureCache {
public:
    CTextureCache();
    ~CTextureCache();
    CTextureCache(const CTextureCache&) = delete;
    CTextureCache& operator=(const CTextureCache&) = delete;

    // The cached texture of the bitmap, loaded on first use; a missing file gives a cached 1 x 1
    // transparent texture, a texture that cannot be made the default texture, and that name is
    // not tried (nor its failure reported) again until ReloadAll or DestroyAll.
    CTexture* GetTexture(const char* name, bool blackIsTransparent = false);
    // A new texture of the bitmap, owned by the caller; null when none could be made.
    CTexture* LoadTexture(const char* name, bool blackIsTransparent);
    // A texture of (width / divisor) x (height / divisor) holding the pixels; owned by the caller.
    CTexture* CreateTextureFromPixels(int width, int height, const uint32_t* pixels, int kind,
                                      bool blackIsTransparent);
    // Over surface when one is given; owned by the caller.
    CTexture* CreateTexture(int width, int height, int kind, platform::Surface* surface);
    // Destroys the cached texture unless something holds a reference to it.
    void ReleaseTexture(CTexture* texture);
    // Destroys the unreferenced textures idle for longer than kResourceExpiryMs.
    void PurgeUnused();
    // Rebuilds every texture from its bitmap at the current texture-detail divisor and forgets the
    // names that failed.
    void ReloadAll();
    // Destroys every cached texture and forgets the names that failed.
    void DestroyAll();

    size_t GetCount() const;
    // 1 x 1, without a surface: drawing with it sets no texture. Never cached or freed.
    CTexture* DefaultTexture() const { return m_defaultTexture.get(); }

private:
    std::unique_ptr<CTexture> m_defaultTexture;
    // Keys are the textures' own names (cut as the textures cut them), compared byte by byte.
    std::map<std::string, CTexture*> m_textures;
    // Names no texture could be made for: asked for every frame, each would otherwise be loaded,
    // and its failure reported, every frame.
    std::set<std::string, std::less<>> m_failed;
    // The model-loading thread asks for textures alongside the main thread. Never held while the
    // resource manager is asked, since that thread asks here from inside the manager's lock.
    mutable std::mutex m_lock;
};

// Built and destroyed by the static-object list.
extern CStaticObject<CTextureCache> g_textureCacheObject;
extern CTextureCache& g_textureCache;

struct TextureDetail {
    int divisor = 1;  // textures from pixels are made this many times smaller on each side: 4, 2 or 1
};

// Built and destroyed by the static-object list.
extern CStaticObject<TextureDetail> g_textureDetailObject;
extern TextureDetail& g_textureDetail;
// The divisor of the option TEXTUREMODE: 0 gives 4, 1 gives 2, any other value 1.
void SetTextureDetail(int textureMode);
