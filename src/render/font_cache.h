// The font cache: one GDI font per face, height, charset and weight in use.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "core/static_object.h"
#include "platform/gdi.h"

struct FontCacheEntry {
    int32_t faceKind = 0;
    int32_t height = 0;
    int32_t charset = 0;
    uint8_t bold = 0;
    platform::gdi::HFONT font = nullptr;
    // Short texts already measured in this font, by ExtentKey of their bytes.
    std::unordered_map<uint64_t, platform::gdi::Size> extents;
    // Each single byte's advance once measured, for walks that measure a text character by character.
    static constexpr int32_t kUnmeasured = INT32_MIN;
    std::array<int32_t, 256> byteWidths = [] {
        std::array<int32_t, 256> widths;
        widths.fill(kUnmeasured);
        return widths;
    }();
};

class CFontCache {
public:
    CFontCache() = default;
    ~CFontCache();
    CFontCache(const CFontCache&) = delete;
    CFontCache& operator=(const CFontCache&) = delete;

    // Created on first use and kept; null when it could not be created (and stays null).
    platform::gdi::HFONT GetFont(int faceKind, int height, int charset, bool bold);
    // The same font's entry; it stays where it is while the cache lives.
    FontCacheEntry& GetEntry(int faceKind, int height, int charset, bool bold);
    // The first of the face's names that an installed family answers to (UTF-8), or empty.
    static std::string FindInstalledFace(int faceKind, int charset);

    size_t Size() const { return m_entries.size(); }

private:
    std::deque<FontCacheEntry> m_entries;
};

// Built and destroyed by the static-object list.
extern CStaticObject<CFontCache> g_fontCacheObject;
extern CFontCache& g_fontCache;
