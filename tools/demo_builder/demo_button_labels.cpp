// Labels drawn into button plates through the platform's text output, as the client draws its texts.
#include "demo_button_labels.h"

#include <algorithm>
#include <vector>

#include "demo_controls.h"
#include "platform/gdi.h"
#include "writers/bmp_writer.h"

namespace gdi = platform::gdi;

namespace {

constexpr int kLabelHeight = 12;
constexpr uint32_t kShadow = 0x202020, kText = 0xFFFFFF;

// The label onto the top-down 32-bit pixels through a memory DC; false when no DC or font serves.
bool DrawLabel(std::vector<uint32_t>& pixels, int width, int height, const std::u16string& label) {
    gdi::BitmapInfoHeader header;
    header.width = width;
    header.height = -height;
    uint32_t* bits = nullptr;
    gdi::HBITMAP bitmap = gdi::CreateDIBSection(header, &bits);
    if (!bitmap) return false;
    gdi::LogFont logFont;
    logFont.height = -kLabelHeight;
    logFont.weight = gdi::FW_BOLD;
    logFont.faceName = "Arial";
    gdi::HFONT font = gdi::CreateFontIndirect(logFont);
    gdi::HDC dc = font ? gdi::CreateCompatibleDC(nullptr) : nullptr;
    if (dc) {
        std::copy(pixels.begin(), pixels.end(), bits);
        gdi::HBITMAP oldBitmap = gdi::SelectBitmap(dc, bitmap);
        gdi::HFONT oldFont = gdi::SelectFont(dc, font);
        gdi::SetBkMode(dc, gdi::TRANSPARENT);
        gdi::Size size;
        gdi::GetTextExtentPoint32W(dc, label.data(), static_cast<int>(label.size()), &size);
        const int x = (width - size.cx) / 2, y = (height - size.cy) / 2;
        for (const auto& [offset, colour] : {std::pair{1, kShadow}, std::pair{0, kText}}) {
            gdi::SetTextColor(dc, colour);
            gdi::TextOutW(dc, x + offset, y + offset, label.data(), static_cast<int>(label.size()));
        }
        std::transform(bits, bits + pixels.size(), pixels.begin(), [](uint32_t p) { return p & 0xFFFFFF; });
        gdi::SelectFont(dc, oldFont);
        gdi::SelectBitmap(dc, oldBitmap);
        gdi::DeleteDC(dc);
    }
    if (font) gdi::DeleteFont(font);
    gdi::DeleteBitmap(bitmap);
    return dc != nullptr;
}

}  // namespace

std::string LabelledPlate(int width, int height, uint32_t fill, std::string_view label) {
    std::vector<uint32_t> pixels = PlatePixels(width, height, fill);
    DrawLabel(pixels, width, height, std::u16string(label.begin(), label.end()));
    return WriteBmp24(width, height, pixels);
}
