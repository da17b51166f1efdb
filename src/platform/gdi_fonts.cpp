// Fonts on FreeType: faces found through fontconfig (with stand-ins for the usual interface face names)
// or installed for the process, sized the way GDI sizes them, glyphs rendered and cached.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string>

#include "platform/ascii_case.h"
#include "platform/file_io.h"
#include "platform/gdi_internal.h"

namespace platform::gdi {

// Turns a font request into a sized FreeType face, and characters into cached coverage bitmaps.
// CreateFontIndirect looks among the private fonts first and then asks fontconfig through
// MatchFace; GlyphOf later renders from the font's faces, adding another when they lack a
// character. Both ways of opening a face give a FaceData, which keeps alive whatever the face
// reads from, so a created font survives the removal of its private entry. The helpers that open
// faces take no lock themselves: their callers hold g_lock. The fontconfig configuration is
// started once on its own and waited for before it is used.
struct FaceData {
    FT_Face face = nullptr;
    std::shared_ptr<const std::vector<uint8_t>> bytes;  // memory faces read from here
    File file;                                          // file faces read from here through stream
    FT_StreamRec stream{};
    // The face goes first: this body runs before the members are destroyed, so the bytes, file and
    // stream it reads from still exist while FreeType closes it.
    ~FaceData() {
        if (face) FT_Done_Face(face);
    }
};

namespace {

struct PrivateFont {
    std::string family;
    std::shared_ptr<const std::vector<uint8_t>> bytes;  // null until first used for an ".eot" file
    std::string eotPath;
};

// The interface's usual face names and the free families that stand in for them when installed.
struct Substitute {
    const char8_t* name;
    const char* family;
} const kSubstitutes[] = {
    {u8"굴림", "NanumGothic"},
    {u8"Gulim", "NanumGothic"},
    {u8"굴림체", "NanumGothicCoding"},
    {u8"GulimChe", "NanumGothicCoding"},
    {u8"돋움", "NanumGothic"},
    {u8"Dotum", "NanumGothic"},
    {u8"바탕", "NanumMyeongjo"},
    {u8"Batang", "NanumMyeongjo"},
    {u8"Arial", "Liberation Sans"},
    {u8"Times New Roman", "Liberation Serif"},
    {u8"Courier New", "Liberation Mono"},
    {u8"Verdana", "DejaVu Sans"},
    {u8"Tahoma", "DejaVu Sans"},
    {u8"ＭＳ Ｐゴシック", "WenQuanYi Micro Hei"},
    {u8"MS PGothic", "WenQuanYi Micro Hei"},
    {u8"MS Gothic", "WenQuanYi Micro Hei"},
    {u8"宋体", "WenQuanYi Micro Hei"},
    {u8"SimSun", "WenQuanYi Micro Hei"},
    {u8"細明體", "WenQuanYi Micro Hei"},
    {u8"MingLiU", "WenQuanYi Micro Hei"},
};

// Not recursive, so nothing that takes it, such as CreateFontIndirect, may be called while it is
// held.
std::mutex g_lock;  // FreeType's library and the private fonts
FT_Library g_library = nullptr;
std::vector<PrivateFont> g_private;

// fontconfig's configuration, loaded once (beside the start-up when it was prepared, else at first
// use) and freed at exit. Parsing its files and reading its caches takes milliseconds.
std::once_flag g_fontconfigStarted;
// Kept for the life of the process; dropping the last future of a std::async task would block
// until the task ended.
std::shared_future<void> g_fontconfigLoaded;

// Only the first call's launch mode counts. After an async start, a later deferred call changes
// nothing and its caller just waits for the running load.
void StartLoadingFontconfig(std::launch how) {
    std::call_once(g_fontconfigStarted, [how] {
        g_fontconfigLoaded = std::async(how, [] {
                                 if (FcInit()) std::atexit(FcFini);
                             }).share();
    });
}

// With nothing started before, the deferred task runs here, inside wait(), on the calling thread.
// The load never takes g_lock, so waiting with that lock held cannot deadlock.
void UseFontconfig() {
    StartLoadingFontconfig(std::launch::deferred);
    g_fontconfigLoaded.wait();
}

// Created at first need. A failure leaves the pointer null, so the next call tries again.
FT_Library Library() {
    if (!g_library && FT_Init_FreeType(&g_library) != 0) g_library = nullptr;
    return g_library;
}

// Only ASCII letters are folded; the other bytes of a UTF-8 name must match exactly.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::string_view AsText(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// Null, for DEFAULT_CHARSET or a value not listed, means that no language is asked of fontconfig.
const char* LangOf(int charset) {
    switch (charset) {
        case ANSI_CHARSET: return "en";
        case SHIFTJIS_CHARSET: return "ja";
        case HANGUL_CHARSET: return "ko";
        case GB2312_CHARSET: return "zh-cn";
        case CHINESEBIG5_CHARSET: return "zh-tw";
        case TURKISH_CHARSET: return "tr";
        case VIETNAMESE_CHARSET: return "vi";
        case ARABIC_CHARSET: return "ar";
        case RUSSIAN_CHARSET: return "ru";
        case THAI_CHARSET: return "th";
        default: return nullptr;
    }
}

std::shared_ptr<FaceData> OpenMemory(std::shared_ptr<const std::vector<uint8_t>> bytes) {
    auto data = std::make_shared<FaceData>();
    data->bytes = std::move(bytes);
    // FreeType does not copy the bytes, which is why the FaceData shares their ownership. On
    // failure the face is set back to null so that the destructor does not close it.
    if (!Library() ||
        FT_New_Memory_Face(g_library, data->bytes->data(), FT_Long(data->bytes->size()), 0, &data->face) != 0)
        return data->face = nullptr, nullptr;
    return data;
}

// A private font's face; an ".eot" file's bytes are read at its first use and then kept.
std::shared_ptr<FaceData> OpenPrivate(PrivateFont& font) {
    if (!font.bytes) {
        std::vector<uint8_t> bytes;
        if (ReadEotFile(font.eotPath, bytes) != kEmbedOk) return nullptr;
        font.bytes = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    }
    return OpenMemory(font.bytes);
}

// A read of FreeType's stream; a count of 0 asks whether it may seek to offset (0 answers yes).
unsigned long ReadFaceFile(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                           unsigned long count) {
    if (count == 0) return offset > stream->size ? 1 : 0;
    return static_cast<unsigned long>(
        static_cast<const File*>(stream->descriptor.pointer)->ReadAt(offset, buffer, count));
}

// The file is read a piece at a time as FreeType asks, not mapped: a mapping of a large face keeps
// every page near a touched glyph resident.
std::shared_ptr<FaceData> OpenFile(const char* path, int index) {
    auto data = std::make_shared<FaceData>();
    if (!Library() || !data->file.Open(path, FileMode::Read)) return nullptr;
    data->stream.size = static_cast<unsigned long>(data->file.Size());
    // FreeType keeps these pointers for the life of the face. They stay good because the FaceData
    // is made in place on the heap and handed on only by shared pointer, never moved.
    data->stream.descriptor.pointer = &data->file;
    data->stream.read = ReadFaceFile;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &data->stream;
    // The index picks one face out of a collection file.
    if (FT_Open_Face(g_library, &args, index, &data->face) != 0) return data->face = nullptr, nullptr;
    return data;
}

// fontconfig's best face for a family (or none), the charset's language, a weight and optionally a
// character the face must hold.
std::shared_ptr<FaceData> MatchFace(const std::string& family, int charset, int weight, bool italic,
                                    char32_t needs) {
    UseFontconfig();
    FcPattern* pattern = FcPatternCreate();
    if (!family.empty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (const char* lang = LangOf(charset))
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
    // Two weights are enough here: 600 and up asks for bold, anything lower for regular. GlyphOf
    // thickens the outlines when a bold request ends with a face that is not bold.
    FcPatternAddInteger(pattern, FC_WEIGHT, weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    if (needs) {
        FcCharSet* chars = FcCharSetCreate();
        FcCharSetAddChar(chars, needs);
        FcPatternAddCharSet(pattern, FC_CHARSET, chars);
        FcCharSetDestroy(chars);
    }
    // Both substitutions have to come before FcFontMatch, which expects a pattern already
    // completed by the configuration's rules and the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    // This is the nearest font, not an exact one: the family may differ and the character in needs
    // may be absent, so GlyphOf looks the character up again in the face it gets.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::shared_ptr<FaceData> face;
    FcChar8* file = nullptr;
    int index = 0;
    // The file name belongs to the match, so the face is opened before the match is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        face = OpenFile(reinterpret_cast<const char*>(file), index);
    }
    if (match) FcPatternDestroy(match);
    return face;
}

std::string StandInFamily(std::string_view name) {
    for (const Substitute& s : kSubstitutes)
        if (SameName(AsText(s.name), name)) return s.family;
    return std::string(name);
}

// The face's cell in font units, as GDI measures it: the Windows ascent and descent where the face has them.
void CellUnits(FT_Face face, int& ascent, int& descent) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // Version 0xFFFF marks an OS/2 table that the font does not have. The sum is tested too, since
    // a table with both values zero would give a cell without height.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0)
        ascent = os2->usWinAscent, descent = os2->usWinDescent;
    else
        ascent = face->ascender, descent = -face->descender;
    if (ascent + descent <= 0) ascent = face->units_per_EM, descent = 0;
}

// A width of 0 means the same as the height. The size is state of the FT_Face, so each font opens
// a face of its own rather than sharing one with a font of another size.
bool SizeFace(FT_Face face, int pixelsPerEm) {
    return FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelsPerEm)) == 0;
}

}  // namespace

Font::~Font() = default;

// A character is rendered once and then kept until the font is deleted. The reference stays valid
// as more glyphs are added, because an unordered_map does not move its elements when it grows.
const Glyph& Font::GlyphOf(char32_t c) {
    if (auto it = glyphs.find(c); it != glyphs.end()) return it->second;
    std::lock_guard guard(g_lock);
    FT_Face face = faces[0]->face;
    FT_UInt index = FT_Get_Char_Index(face, c);
    // The first face that holds the character wins, so faces added for earlier characters are
    // tried before fontconfig is asked again.
    for (size_t i = 1; index == 0 && i < faces.size(); ++i)
        if ((index = FT_Get_Char_Index(faces[i]->face, c))) face = faces[i]->face;
    // Control characters are not worth a search; they get the chosen face's glyph 0.
    if (index == 0 && c >= 0x20) {
        // Like GDI's font linking: a face that holds the character is added for it.
        if (auto extra = MatchFace("", charset, embolden ? FW_BOLD : FW_NORMAL, false, c);
            extra && (index = FT_Get_Char_Index(extra->face, c)) && SizeFace(extra->face, pixelsPerEm)) {
            faces.push_back(extra);
            face = extra->face;
        } else {
            // The index may already have been set from the extra face when sizing it failed. It
            // must not be used with faces[0], so glyph 0, the missing-character glyph, is drawn
            // instead.
            index = 0;
        }
    }
    // If loading or rendering fails, the glyph stays empty and is cached like that, so the failure
    // is not repeated at each draw.
    Glyph g;
    const FT_Int32 load = FT_LOAD_DEFAULT | (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    if (FT_Load_Glyph(face, index, load) == 0) {
        // Done between loading and rendering, as it works on the outline. It is skipped for a face
        // that is bold already, which would otherwise be thickened twice.
        if (embolden && !(face->style_flags & FT_STYLE_FLAG_BOLD)) FT_GlyphSlot_Embolden(face->glyph);
        if (FT_Render_Glyph(face->glyph, mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) == 0) {
            const FT_Bitmap& bm = face->glyph->bitmap;
            g.width = int(bm.width), g.height = int(bm.rows);
            g.left = face->glyph->bitmap_left, g.top = face->glyph->bitmap_top;
            g.coverage.resize(size_t(g.width) * g.height);
            for (int y = 0; y < g.height; ++y) {
                // Rows are stepped by the pitch, which can be larger than the width because of
                // padding. In a mono bitmap each byte holds eight pixels, leftmost in the highest
                // bit: x = 10 reads bit 5 of byte 1 and becomes 0 or 255.
                const uint8_t* row = bm.buffer + ptrdiff_t(y) * bm.pitch;
                for (int x = 0; x < g.width; ++x)
                    g.coverage[size_t(y) * g.width + x] = bm.pixel_mode == FT_PIXEL_MODE_MONO
                                                              ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255
                                                              : row[x];
            }
        }
        // The advance is in 1/64 pixel and is rounded to the nearest whole one: 480 (7.5 pixels)
        // gives 512 >> 6 = 8. It is read after emboldening, which can widen it.
        g.advance = int((face->glyph->advance.x + 32) >> 6);
    }
    return glyphs.emplace(c, std::move(g)).first->second;
}

// Made at the first call and shared from then on; DeleteFont leaves it alone. The first call takes
// g_lock through CreateFontIndirect, so it must not be made with the lock held.
Font* StockFont() {
    static Font* stock = [] {
        LogFont lf;
        lf.height = 16;
        lf.weight = FW_BOLD;
        return CreateFontIndirect(lf);
    }();
    return stock;
}

void PrepareInstalledFonts() { StartLoadingFontconfig(std::launch::async); }

HFONT CreateFontIndirect(const LogFont& lf) {
    std::shared_ptr<FaceData> face;
    {
        std::lock_guard guard(g_lock);
        for (PrivateFont& p : g_private)
            if (SameName(p.family, lf.faceName)) face = OpenPrivate(p);
        if (!face)
            face = MatchFace(lf.faceName.empty() ? "" : StandInFamily(lf.faceName), lf.charset, lf.weight,
                             lf.italic != 0, 0);
        // A last try without family, language or slant, for when the first match gave no face that
        // opens.
        if (!face) face = MatchFace("", DEFAULT_CHARSET, lf.weight, false, 0);
    }
    if (!face) return nullptr;
    FT_Face ft = face->face;
    int unitsUp = 0, unitsDown = 0;
    CellUnits(ft, unitsUp, unitsDown);
    const double em = ft->units_per_EM ? ft->units_per_EM : 1000;
    const int height = lf.height == 0 ? 12 : lf.height;
    // A positive height covers ascent plus descent and is scaled down to the em. With 2048 units
    // per em and a cell of 1854 + 434 units, height 16 gives 16 * 2048 / 2288 = 14.3, so 14 pixels
    // per em; ascent is then 13 and descent 3. Height -12 is 12 pixels per em directly, and height
    // 0 is taken as a cell of 12.
    const int ppem =
        std::max(1, int(std::lround(height > 0 ? height * em / (unitsUp + unitsDown) : -height)));
    if (!SizeFace(ft, ppem)) return nullptr;
    auto* font = new Font;
    font->faces.push_back(std::move(face));
    font->pixelsPerEm = ppem;
    font->ascent = int(std::lround(unitsUp * ppem / em));
    font->descent = int(std::lround(unitsDown * ppem / em));
    // A cell height that was asked for is kept exactly, as GDI keeps it.
    if (height > 0) font->descent = height - font->ascent;
    font->charset = lf.charset;
    // Glyphs are smoothed only for ANTIALIASED_QUALITY or the value 5; the others, DEFAULT_QUALITY
    // included, give one-bit glyphs.
    font->mono = lf.quality != ANTIALIASED_QUALITY && lf.quality != 5;
    font->embolden = lf.weight >= 600;
    return font;
}

void DeleteFont(HFONT font) {
    // Compared before the lock is taken, since StockFont may have to create the font and lock for
    // itself.
    if (font == StockFont()) return;
    // Deleting the font can close its faces, which changes the FreeType library they belong to.
    std::lock_guard guard(g_lock);
    delete font;
}

void EnumFontFamilies(int charset, const std::function<bool(std::string_view)>& visit) {
    std::vector<std::string> families;
    {
        std::lock_guard guard(g_lock);
        for (const PrivateFont& p : g_private) families.push_back(p.family);
    }
    UseFontconfig();
    FcPattern* pattern = FcPatternCreate();
    if (const char* lang = LangOf(charset))
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    std::vector<std::string> installed;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* name = nullptr;
        // A font can carry several family names, for instance in different languages; each is
        // listed.
        for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n)
            installed.emplace_back(reinterpret_cast<const char*>(name));
    }
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    for (const Substitute& s : kSubstitutes)
        if (std::find(installed.begin(), installed.end(), s.family) != installed.end())
            families.emplace_back(AsText(s.name));
    families.insert(families.end(), installed.begin(), installed.end());
    // The lock was released long before, so visit may create fonts itself.
    for (const std::string& f : families)
        if (!visit(f)) return;
}

int InstallPrivateFont(std::vector<uint8_t> font, std::string_view familyName, const std::string& eotPath) {
    auto bytes = std::make_shared<const std::vector<uint8_t>>(std::move(font));
    std::lock_guard guard(g_lock);
    for (const PrivateFont& p : g_private)
        if (SameName(p.family, familyName)) return kEmbedNameExists;
    // Opened only as a check; the face is closed again at once, still under the lock.
    if (!OpenMemory(bytes)) return kEmbedFontRefused;
    // With the bytes dropped, the stored path is what OpenPrivate reads them from again. Fonts
    // without a path must keep theirs.
    if (!eotPath.empty()) bytes.reset();
    g_private.push_back({std::string(familyName), std::move(bytes), eotPath});
    return kEmbedOk;
}

int LoadPrivateFont(std::span<const uint8_t> font, std::string_view familyName) {
    return InstallPrivateFont({font.begin(), font.end()}, familyName, {});
}

void RemovePrivateFonts() {
    std::lock_guard guard(g_lock);
    g_private.clear();
}

}  // namespace platform::gdi
