// The part of GDI the interface draws with: 32-bit DIB sections and memory DCs, DCs over locked display
// surfaces, fonts by face name, height, weight and charset, TextOutW and text extents, the installed
// families of a charset, and embedded (".eot") faces installed for this process. FreeType + fontconfig.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace platform {
struct PixelFormat;
}

namespace platform::gdi {

struct Dc;
struct Bitmap;
struct Font;
using HDC = Dc*;
using HBITMAP = Bitmap*;
using HFONT = Font*;

constexpr int TRANSPARENT = 1, OPAQUE = 2;
constexpr int ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SHIFTJIS_CHARSET = 128, HANGUL_CHARSET = 129,
              GB2312_CHARSET = 134, CHINESEBIG5_CHARSET = 136, TURKISH_CHARSET = 162,
              VIETNAMESE_CHARSET = 163, ARABIC_CHARSET = 178, RUSSIAN_CHARSET = 204, THAI_CHARSET = 222;
constexpr int FW_NORMAL = 400, FW_BOLD = 700;
constexpr int OUT_DEFAULT_PRECIS = 0, OUT_RASTER_PRECIS = 6, CLIP_DEFAULT_PRECIS = 0;
constexpr int DEFAULT_QUALITY = 0, PROOF_QUALITY = 2, NONANTIALIASED_QUALITY = 3, ANTIALIASED_QUALITY = 4;

struct BitmapInfoHeader {
    uint32_t size = 40;
    int32_t width = 0, height = 0;  // a negative height is top-down
    uint16_t planes = 1, bitCount = 32;
    uint32_t compression = 0;  // BI_RGB
    uint32_t sizeImage = 0;
    int32_t xPelsPerMeter = 0, yPelsPerMeter = 0;
    uint32_t clrUsed = 0, clrImportant = 0;
};

// Only 32-bit uncompressed sections; pixels are 0xAARRGGBB, all fill at first. Null (and *bits null)
// on failure.
HBITMAP CreateDIBSection(const BitmapInfoHeader& header, uint32_t** bits, uint32_t fill = 0);
void DeleteBitmap(HBITMAP bitmap);

// A memory DC holding a 1 x 1 stock bitmap until a DIB is selected.
HDC CreateCompatibleDC(HDC like);
// A DC drawing straight into locked pixels of the given format (16 or 32 bits); the pixels must stay
// locked until it is deleted.
HDC CreatePixelDC(void* pixels, int width, int height, int pitch, const PixelFormat& format);
void DeleteDC(HDC dc);
// Both answer the object that was selected before.
HBITMAP SelectBitmap(HDC dc, HBITMAP bitmap);
HFONT SelectFont(HDC dc, HFONT font);
HFONT GetCurrentFont(HDC dc);

int SetBkMode(HDC dc, int mode);
// Colours are 0x00BBGGRR; both answer the previous colour.
uint32_t SetTextColor(HDC dc, uint32_t color);
uint32_t SetBkColor(HDC dc, uint32_t color);

struct LogFont {
    int32_t height = 0;  // > 0 cell height, < 0 character (em) height, in pixels
    int32_t width = 0, escapement = 0, orientation = 0;
    int32_t weight = FW_NORMAL;
    uint8_t italic = 0, underline = 0, strikeOut = 0;
    uint8_t charset = DEFAULT_CHARSET;
    uint8_t outPrecision = 0, clipPrecision = 0, quality = 0, pitchAndFamily = 0;
    std::string faceName;  // UTF-8; empty lets the charset choose
};
// Starts loading the installed fonts' configuration on a thread of its own, so that the first font
// matched after it need not wait for it; fonts matched before it is loaded wait for it.
void PrepareInstalledFonts();
// Null only when no installed font can serve the request at all.
HFONT CreateFontIndirect(const LogFont& font);
void DeleteFont(HFONT font);

struct Size {
    int32_t cx = 0, cy = 0;
};
// (x, y) is the top-left corner of the text cell; characters past the DC's edges are clipped.
bool TextOutW(HDC dc, int x, int y, const char16_t* text, int count);
bool GetTextExtentPoint32W(HDC dc, const char16_t* text, int count, Size* out);

// Polygon regions and solid brushes, for filling shapes into a DC's pixels.
struct Region;
struct Brush;
using HRGN = Region*;
using HBRUSH = Brush*;
struct Point {
    int32_t x = 0, y = 0;
};
constexpr int ALTERNATE = 1, WINDING = 2;
// The area the closed polygon encloses by the fill mode; null for fewer than three points.
HRGN CreatePolygonRgn(const Point* points, int count, int fillMode);
// color is 0x00BBGGRR.
HBRUSH CreateSolidBrush(uint32_t color);
// Paints every pixel whose centre lies in the region, clipped to the DC.
bool FillRgn(HDC dc, HRGN region, HBRUSH brush);
void DeleteRegion(HRGN region);
void DeleteBrush(HBRUSH brush);

// Calls visit with each family name (UTF-8) that can draw the charset, until visit answers false. The
// usual face names of the interface's fonts are reported where an installed family stands in for them.
void EnumFontFamilies(int charset, const std::function<bool(std::string_view face)>& visit);

// Results of LoadEmbeddedFontFile.
constexpr int kEmbedOk = 0, kEmbedNotEmbeddedFont = 256, kEmbedUnsupported = 258, kEmbedNameExists = 270,
              kEmbedFontRefused = 282, kEmbedReadFailed = -1;
// Installs the TrueType/OpenType font inside an ".eot" file for this process under familyName (case is
// ignored when fonts are created). Compressed (MicroType) data is not supported. The font is checked
// now and its bytes read again when a font of the family is first created, so that a face never drawn
// holds no memory.
int LoadEmbeddedFontFile(const std::string& path, std::string_view familyName);
// Installs plain TrueType/OpenType bytes the same way, kept in memory.
int LoadPrivateFont(std::span<const uint8_t> font, std::string_view familyName);
// Forgets every font installed for the process (fonts already created keep theirs).
void RemovePrivateFonts();

}  // namespace platform::gdi
