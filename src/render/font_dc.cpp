// Faces by language, the font cache, text output and extents through a context's DC, charset tags.
#include "render/font_dc.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "core/charset_codes.h"
#include "core/language_bridge.h"
#include "core/service_settings.h"
#include "platform/codepage.h"
#include "render/dc.h"
#include "render/embedded_fonts.h"

namespace gdi = platform::gdi;

// Turns a face kind, height, weight and charset into a cached GDI font, and draws or measures
// code-page text with it. SelectFont only records the choice; SelectInto fetches the font from the
// shared cache and puts it in the DC each time text is drawn or measured. Text may carry charset
// tags, which split it into runs that are converted and drawn each in its own charset, and the
// measured width of one run places the next. Extents are kept in the font's cache entry, so
// contexts using the same font share them. Attach has to come before drawing, and Detach gives the
// DC back.
CStaticObject<CFontCache> g_fontCacheObject;
constinit CFontCache& g_fontCache = g_fontCacheObject.Object();

namespace {

struct SystemFace {
    const char* first;  // bytes in the code page below
    int codePage;
    const char* fallback;
    int charset;
};

// The index is the face kind, so rows cannot be reordered without changing DefaultFace and the
// callers' kinds. SelectFont takes the row's charset, while FindInstalledFace tries the first name
// and then the fallback.
const SystemFace kFaces[12] = {
    {"\xB1\xBC\xB8\xB2", 949, "Gulim", 129},
    {"Arial", 1252, "Arial", 0},
    {"\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E", 932, "MS Gothic", 128},
    {"\xCB\xCE\xCC\xE5", 936, "SimSun", 134},
    {"\xB2\xD3\xA9\xFA\xC5\xE9", 950, "MingLiU", 136},
    {"Tahoma", 1252, "Tahoma", 222},
    {"Arial", 1252, "Arial", 162},
    {"Verdana", 1252, "Verdana", 0},
    {"Verdana", 1252, "Verdana", 0},
    {"Arial", 1252, "Arial", 204},
    {"Arial", 1252, "Arial", 163},
    {"Tahoma", 1252, "Tahoma", 178},
};

constexpr int kLangTurkish = 31;

bool IsEmbedded(int faceKind) {
    return faceKind >= kFirstEmbeddedFace && faceKind < kFirstEmbeddedFace + kEmbeddedFaceCount;
}

// Face kind and added height of the default face on the current language kind.
void DefaultFace(int& faceKind, int& added) {
    // The low ten bits of a Windows language id are the primary language, so the test holds for
    // each regional variant of Turkish.
    const bool turkish = (UserLanguageId() & 0x3FF) == kLangTurkish;
    // The cases below override this where the face needs another height: language type 1 with
    // service type 6 gives face 8 and 2, so a height of 12 becomes 14.
    added = 3;
    switch (g_serviceSettings.languageType) {
        case 1:
            if (g_serviceSettings.serviceType == 6)
                faceKind = 8, added = 2;
            else if (g_serviceSettings.serviceType == 14)
                faceKind = 9;
            else
                faceKind = turkish ? 6 : 1;
            return;
        case 2: faceKind = 2, added = 0; return;
        case 3: faceKind = 3, added = 0; return;
        case 4: faceKind = 4, added = 0; return;
        case 5: faceKind = 5; return;
        case 6:
            if (g_serviceSettings.serviceType == 18 && turkish)
                faceKind = 6;
            else if (g_serviceSettings.serviceType == 12 || g_serviceSettings.serviceType == 18)
                faceKind = 7, added = 1;
            else
                faceKind = 0, added = 0;
            return;
        case 7: faceKind = 10; return;
        case 11: faceKind = 11; return;
        default: faceKind = 0, added = 0; return;
    }
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only. Bytes of multi-byte UTF-8 characters fall outside 'A' to 'Z'
        // and have to match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

int TagDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;  // 'A'-'F' are tag digits that count 0
}

bool IsTagDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The tag starts at its '|': "|81" gives 8 * 16 + 1 = 129.
int TagCharset(const char* tag) { return TagDigit(tag[1]) * 16 + TagDigit(tag[2]); }

// Characters, colour codes and short words are measured over and over, and a text's extent in one
// font hangs on its bytes alone: each is converted and measured once. The table is emptied when
// full, so a stream of different texts cannot grow it without end.
constexpr int kRememberedExtentBytes = 7;
constexpr size_t kRememberedExtents = 4096;

// The length takes the lowest byte and the text the seven above it, which is why seven bytes is
// the limit. "ab" gives 0x626102. Without the length, a text and the same text followed by a zero
// byte would share a key.
uint64_t ExtentKey(const char* text, int length) {
    uint64_t key = uint64_t(length);
    for (int i = 0; i < length; ++i) key |= uint64_t(uint8_t(text[i])) << (8 * (i + 1));
    return key;
}

}  // namespace

CFontCache::~CFontCache() {
    for (FontCacheEntry& e : m_entries) gdi::DeleteFont(e.font);
}

std::string CFontCache::FindInstalledFace(int faceKind, int charset) {
    if (faceKind < 0 || faceKind >= int(std::size(kFaces))) return {};
    const SystemFace& face = kFaces[faceKind];
    for (const std::string& wanted :
         {platform::CodePageToUtf8(face.first, face.codePage), std::string(face.fallback)}) {
        bool found = false;
        // The callback sets found and returns false on a match, so found still holds the match
        // when the enumeration ends there.
        gdi::EnumFontFamilies(charset,
                              [&](std::string_view name) { return !(found = SameName(name, wanted)); });
        if (found) return wanted;
    }
    return {};
}

gdi::HFONT CFontCache::GetFont(int faceKind, int height, int charset, bool bold) {
    return GetEntry(faceKind, height, charset, bold).font;
}

FontCacheEntry& CFontCache::GetEntry(int faceKind, int height, int charset, bool bold) {
    for (FontCacheEntry& e : m_entries)
        if (e.faceKind == faceKind && e.height == height && e.charset == charset && (e.bold != 0) == bold)
            return e;
    gdi::LogFont lf;
    if (IsEmbedded(faceKind)) {
        // Has to come before CreateFontIndirect: GDI would substitute another font for a family
        // not yet installed, and the cache would keep that one.
        CEmbedFont::InstallPending();
        lf.height = -13;  // the embedded faces are drawn 13 pixels high whatever height is asked
        lf.charset = gdi::DEFAULT_CHARSET;
        lf.outPrecision = gdi::OUT_RASTER_PRECIS;
        lf.quality = gdi::PROOF_QUALITY;
        lf.faceName = kEmbeddedFontFiles[faceKind - kFirstEmbeddedFace];
    } else {
        lf.height = height;
        lf.weight = bold ? gdi::FW_BOLD : gdi::FW_NORMAL;
        lf.charset = uint8_t(charset);
        lf.quality = gdi::NONANTIALIASED_QUALITY;
        lf.faceName = FindInstalledFace(faceKind, charset);
    }
    gdi::HFONT font = gdi::CreateFontIndirect(lf);
    // A deque leaves references to its elements valid when it grows at the end. CFontDC keeps a
    // pointer to an entry between calls, so a vector would not do here.
    FontCacheEntry& entry = m_entries.emplace_back();
    entry.faceKind = faceKind, entry.height = height, entry.charset = charset, entry.bold = uint8_t(bold);
    entry.font = font;
    return entry;
}

int FindCharsetTag(const char* text, int n) {
    if (!g_serviceSettings.charsetTagging || !text) return n;
    // The search stops at a terminating zero even when n is larger. Comparing i + 2 with the
    // limit, rather than i with limit - 2, keeps texts shorter than two bytes from wrapping around
    // below zero.
    const size_t limit = strnlen(text, size_t(uint32_t(n)));
    for (size_t i = 0; i + 2 < limit; ++i)
        if (text[i] == '|' && IsTagDigit(text[i + 1]) && IsTagDigit(text[i + 2])) return int(i);
    return n;
}

// Overwrites the held context and DC without releasing them, so Detach has to come between two
// Attach calls. When no DC can be had, m_dc stays null and text calls do nothing.
void CFontDC::Attach(CDC* context) {
    m_context = context;
    m_dc = nullptr;
    m_entry = nullptr;
    if (!context || !context->GetDC(&m_dc)) {
        m_dc = nullptr;
        return;
    }
    m_previousFont = gdi::GetCurrentFont(m_dc);
    gdi::SetBkMode(m_dc, gdi::TRANSPARENT);
}

void CFontDC::Detach() {
    if (m_context && m_dc) {
        // The earlier font goes back before the DC is released, so no cached font stays selected
        // in it. The fields are then cleared, which makes a second Detach, such as the
        // destructor's, harmless.
        gdi::SelectFont(m_dc, m_previousFont);
        m_context->ReleaseDC(m_dc);
    }
    m_context = nullptr, m_dc = nullptr, m_previousFont = nullptr, m_entry = nullptr;
}

int CFontDC::SelectFont(int faceKind, int height, int bold) {
    // Kind 0 asks for the default face of the language, not simply for row 0. With language type 5
    // and height 12 it becomes kind 5, height 15, charset 222.
    if (faceKind == 0) {
        int added = 0;
        DefaultFace(faceKind, added);
        height += added;
    }
    // Faces without a table entry (12-19, and embedded faces off the Korean language) let GDI choose.
    if (faceKind >= 0 && faceKind < int(std::size(kFaces)))
        m_charset = kFaces[faceKind].charset;
    else
        m_charset = IsEmbedded(faceKind) && g_serviceSettings.languageType == 0 ? kFaces[0].charset
                                                                                : gdi::DEFAULT_CHARSET;
    m_faceKind = faceKind, m_height = height, m_bold = bold != 0;
    // The kept entry belongs to the former face, height and weight; Entry looks the new one up
    // when it is next needed.
    m_entry = nullptr;
    return m_charset;
}

void CFontDC::SetTextColor(uint32_t color) { gdi::SetTextColor(m_dc, color); }

bool CFontDC::SelectInto(int charset, FontCacheEntry** selected) {
    if (!m_dc) return false;
    // The charset is the run's, not always m_charset, so a tagged run uses the same face through a
    // separate cache entry. If that entry has no font, the DC keeps the one it holds.
    FontCacheEntry& entry = g_fontCache.GetEntry(m_faceKind, m_height, charset, m_bold != 0);
    if (entry.font) gdi::SelectFont(m_dc, entry.font);
    if (selected) *selected = entry.font ? &entry : nullptr;
    return true;
}

void CFontDC::TextOut(int x, int y, const char* text, int length, int charset) {
    if (!text || length <= 0 || !SelectInto(charset)) return;
    const std::u16string wide =
        platform::CodePageToWide(std::string_view(text, size_t(length)), CharsetToCodePage(charset));
    if (!wide.empty()) gdi::TextOutW(m_dc, x, y, wide.data(), int(wide.size()));
}

void CFontDC::GetTextExtent(gdi::Size* out, const char* text, int length, int charset) {
    *out = {};
    FontCacheEntry* font = nullptr;
    if (!text || length <= 0 || !SelectInto(charset, &font)) return;
    // The table belongs to one font, so the key needs no face or charset. Without a cached font
    // the DC measures with whatever it holds, and that result must not be remembered.
    const bool remembered = font && length <= kRememberedExtentBytes;
    const uint64_t key = remembered ? ExtentKey(text, length) : 0;
    if (remembered) {
        if (const auto known = font->extents.find(key); known != font->extents.end()) {
            *out = known->second;
            return;
        }
    }
    const std::u16string wide =
        platform::CodePageToWide(std::string_view(text, size_t(length)), CharsetToCodePage(charset));
    gdi::GetTextExtentPoint32W(m_dc, wide.data(), int(wide.size()), out);
    if (!remembered) return;
    if (font->extents.size() >= kRememberedExtents) font->extents.clear();
    font->extents.emplace(key, *out);
}

FontCacheEntry* CFontDC::Entry() {
    // A kept entry is returned without selecting its font again, though the DC may hold another
    // run's by now. Measuring goes through GetTextExtent, which selects it first.
    if (!m_entry) SelectInto(m_charset, &m_entry);
    return m_entry;
}

// One or two bytes hold no charset tag, so they are measured in the selected charset as they are.
int CFontDC::CharWidth(const char* text, int length) {
    gdi::Size size;
    FontCacheEntry* font = Entry();
    if (font && length == 1) {
        // The cast keeps bytes from 0x80 up from becoming negative indexes. The reference stays
        // valid during the measuring, which adds to extents but not to this array.
        int32_t& known = font->byteWidths[uint8_t(*text)];
        if (known == FontCacheEntry::kUnmeasured) {
            GetTextExtent(&size, text, 1, m_charset);
            known = size.cx;
        }
        return known;
    }
    if (font && length == 2) {
        // GetTextExtent fills this table: the first call for a pair falls through and measures,
        // later ones end here.
        if (const auto known = font->extents.find(ExtentKey(text, 2)); known != font->extents.end())
            return known->second.cx;
    }
    GetTextExtentOneTag(text, length, &size);
    return size.cx;
}

void CFontDC::TextOutOneTag(int x, int y, const char* text, int length) {
    // For "ab|81cd", length 7, p is 2: "ab" is drawn at x, then the 7 - 2 - 3 = 2 bytes from
    // offset 5 in charset 129, shifted by the width of "ab". A second tag would be drawn as plain
    // text.
    const int p = FindCharsetTag(text, length);
    TextOut(x, y, text, p, m_charset);
    if (p < length) {
        gdi::Size first;
        GetTextExtent(&first, text, p, m_charset);
        TextOut(x + first.cx, y, text + p + 3, length - p - 3, TagCharset(text + p));
    }
}

int CFontDC::GetTextExtentOneTag(const char* text, int length, gdi::Size* out) {
    const int p = FindCharsetTag(text, length);
    GetTextExtent(out, text, p, m_charset);
    if (p < length) {
        gdi::Size rest;
        GetTextExtent(&rest, text + p + 3, length - p - 3, TagCharset(text + p));
        out->cx += rest.cx;
        out->cy = std::max(out->cy, rest.cy);
    }
    return out->cy;
}

void CFontDC::TextOutTagged(int x, int y, const char* text, int length) {
    if (!g_serviceSettings.charsetTagging) return TextOutOneTag(x, y, text, length);
    int charset = m_charset, at = 0;
    while (at < length) {
        // FindCharsetTag counts from at, so at is added back. "ab|81cd|00ef" gives runs at 0, 5
        // and 10, in the selected charset, 129 and 0. A tag at the start or right after another
        // makes an empty run, which is skipped.
        const int tag = at + FindCharsetTag(text + at, length - at);
        const int runLength = tag - at;
        if (runLength > 0) {
            TextOut(x, y, text + at, runLength, charset);
            gdi::Size size;
            GetTextExtent(&size, text + at, runLength, charset);
            x += size.cx;
        }
        // Without a further tag the search gives length, where there are no digits to read.
        if (tag >= length) break;
        charset = TagCharset(text + tag);
        at = tag + 3;
    }
}
