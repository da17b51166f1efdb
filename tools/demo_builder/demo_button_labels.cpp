// Labels drawn into button plates through the platform's text output, as the client draws its texts.
#include "demo_button_labels.h"

#include <algorithm>
#include <vector>

#include "demo_controls.h"
#include "platform/gdi.h"
#include "writers/bmp_writer.h"

namespace gdi = platform::gdi;

namespace {

// Draws ASCII words onto a filled plate and returns the picture as BMP bytes. Both public
// functions start from PlatePixels, turn their words into PlacedText entries and pass them to
// DrawTexts, which changes the pixels in place before WriteBmp24 packs them. When DrawTexts gets
// no bitmap, font or DC it leaves the pixels as they were, so the caller still returns the bare
// plate.
constexpr int kLabelHeight = 12;
constexpr uint32_t kShadow = 0x202020, kText = 0xFFFFFF;

// One text of a picture: at (x, y), or centred and then moved by (x, y).
struct PlacedText {
    std::u16string text;
    int x, y;
    uint32_t colour;
    bool centred;
};

// The texts onto the top-down 32-bit pixels through a memory DC; false when no DC or font serves.
bool DrawTexts(std::vector<uint32_t>& pixels, int width, int height, int weight,
               const std::vector<PlacedText>& texts) {
    gdi::BitmapInfoHeader header;
    header.width = width;
    // The negative height makes the bitmap top-down, so its rows run in the same order as pixels
    // and the copies below need no flipping.
    header.height = -height;
    uint32_t* bits = nullptr;
    gdi::HBITMAP bitmap = gdi::CreateDIBSection(header, &bits);
    if (!bitmap) return false;
    gdi::LogFont logFont;
    logFont.height = -kLabelHeight;
    logFont.weight = weight;
    logFont.faceName = "Arial";
    gdi::HFONT font = gdi::CreateFontIndirect(logFont);
    gdi::HDC dc = font ? gdi::CreateCompatibleDC(nullptr) : nullptr;
    if (dc) {
        std::copy(pixels.begin(), pixels.end(), bits);
        gdi::HBITMAP oldBitmap = gdi::SelectBitmap(dc, bitmap);
        gdi::HFONT oldFont = gdi::SelectFont(dc, font);
        gdi::SetBkMode(dc, gdi::TRANSPARENT);
        for (const PlacedText& text : texts) {
            int x = text.x, y = text.y;
            if (text.centred) {
                gdi::Size size;
                gdi::GetTextExtentPoint32W(dc, text.text.data(), static_cast<int>(text.text.size()), &size);
                // A text 20 wide on a plate 42 wide starts at 11, and its shadow, moved by 1, at
                // 12.
                x += (width - size.cx) / 2, y += (height - size.cy) / 2;
            }
            // GDI colours hold red in the low byte, so red and blue change places: 0x6080B0 goes
            // in as 0xB08060.
            gdi::SetTextColor(
                dc, (text.colour & 0xFF) << 16 | (text.colour & 0xFF00) | (text.colour >> 16 & 0xFF));
            gdi::TextOutW(dc, x, y, text.text.data(), static_cast<int>(text.text.size()));
        }
        std::transform(bits, bits + pixels.size(), pixels.begin(), [](uint32_t p) { return p & 0xFFFFFF; });
        // The old objects go back first, because a font or bitmap must not be deleted while a DC
        // still has it selected.
        gdi::SelectFont(dc, oldFont);
        gdi::SelectBitmap(dc, oldBitmap);
        gdi::DeleteDC(dc);
    }
    if (font) gdi::DeleteFont(font);
    gdi::DeleteBitmap(bitmap);
    return dc != nullptr;
}

std::u16string Wide(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

}  // namespace

std::string LabelledPlate(int width, int height, uint32_t fill, std::string_view label) {
    std::vector<uint32_t> pixels = PlatePixels(width, height, fill);
    // Texts are drawn in list order, so the shadow has to come before the white word that covers
    // it.
    DrawTexts(pixels, width, height, gdi::FW_BOLD,
              {{Wide(label), 1, 1, kShadow, true}, {Wide(label), 0, 0, kText, true}});
    return WriteBmp24(width, height, pixels);
}

std::string PlateWithTexts(int width, int height, uint32_t fill, std::initializer_list<PlateText> texts) {
    std::vector<uint32_t> pixels = PlatePixels(width, height, fill);
    std::vector<PlacedText> placed;
    for (const PlateText& text : texts)
        placed.push_back({Wide(text.text), text.x, text.y, text.colour, false});
    DrawTexts(pixels, width, height, gdi::FW_NORMAL, placed);
    return WriteBmp24(width, height, pixels);
}
