// The bitmap resource: BMP (8 and 24 bits), TGA (true colour, raw or run-length) and JPEG readers.
#include "res/bitmap_res.h"

#include <cstring>
#include <memory>
#include <string_view>

#include "core/byte_reader.h"
#include "core/error_box.h"
#include "core/file.h"
#include "platform/jpeg.h"
#include "platform/log.h"

namespace {

constexpr size_t kBmpHeaderSize = 54;  // file header and information header
constexpr size_t kTgaHeaderSize = 18;
// Far beyond any texture the client draws; a header claiming more is taken as damaged rather
// than allowed to ask for gigabytes.
constexpr uint64_t kMaxPixels = uint64_t(1) << 26;
constexpr uint32_t kJpegKeyPixel = 0x000A0A0A;

uint32_t Le16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t Le32(const uint8_t* p) { return Le16(p) | Le16(p + 2) << 16; }

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// One TGA pixel: blue, green, red and, at 32 bits, alpha.
uint32_t ReadTgaPixel(ByteReader& in, int bytesPerPixel) {
    const uint8_t* p = in.Take(size_t(bytesPerPixel));
    if (!p) return 0;
    return Argb(bytesPerPixel == 4 ? p[3] : 255, p[2], p[1], p[0]);
}

}  // namespace

bool CBitmapRes::Load(const char* path) {
    CFile file;
    if (!file.Open(path)) return false;
    return LoadByExtension(path, file.GetBuffer(), file.GetLength(), false);
}

bool CBitmapRes::LoadByExtension(const char* name, const uint8_t* bytes, size_t size, bool is24x24) {
    const std::string_view text = name ? name : "";
    const size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view extension = text.substr(dot);
    if (EqualsIgnoringCase(extension, ".bmp")) return LoadBmp(bytes, size, is24x24);
    if (EqualsIgnoringCase(extension, ".tga")) return LoadTga(bytes, size);
    if (EqualsIgnoringCase(extension, ".jpg")) return LoadJpg(bytes, size);
    ShowErrorBox("Unsupport fileformat!");
    return false;
}

void CBitmapRes::Reset() {
    m_pixels = {};
    m_tinted = {};
    m_width = m_height = 0;
}

bool CBitmapRes::Allocate(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0 || uint64_t(width) * height > kMaxPixels) return false;
    m_width = int32_t(width), m_height = int32_t(height);
    m_pixels.assign(size_t(width) * height, 0);
    return true;
}

bool CBitmapRes::LoadBmp(const uint8_t* bytes, size_t size, bool is24x24) {
    Reset();
    // The program's own scrambled header variant is not read: such files fail here like any
    // file that is not "BM".
    if (!bytes || size < kBmpHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') return false;
    const uint32_t offset = Le32(bytes + 10);
    const auto width = int32_t(Le32(bytes + 18)), height = int32_t(Le32(bytes + 22));
    const uint32_t bits = Le16(bytes + 28), colors = Le32(bytes + 46);
    if (bits != 24 && bits != 8) {
        platform::log::Write(platform::log::Category::Resource, platform::log::Level::Warn,
                             "Only 16M or 8bit color format supported");
        return false;
    }
    if (is24x24 && (width != 24 || height != width)) return false;
    // Top-down files (negative height) are not read.
    if (width <= 0 || height <= 0) return false;

    uint32_t palette[256] = {};  // indices past the stored entries come out black
    if (bits == 8) {
        const uint32_t entries = colors ? colors : 256;
        if (entries > 256 || offset > kBmpHeaderSize + entries * 4) return false;
        ByteReader in(bytes + kBmpHeaderSize, size - kBmpHeaderSize);
        for (uint32_t i = 0; i < entries; ++i) {
            const uint8_t* e = in.Take(4);
            if (!e) return false;
            palette[i] = Argb(255, e[2], e[1], e[0]);
        }
    } else if (offset > kBmpHeaderSize) {
        return false;
    }
    const size_t pixelBytes = bits / 8;
    const size_t rowUsed = size_t(width) * pixelBytes, rowBytes = (rowUsed + 3) & ~size_t(3);
    // The last row may go without its padding.
    if (offset > size || size - offset < rowUsed || (size - offset - rowUsed) / rowBytes + 1 < size_t(height))
        return false;
    if (!Allocate(uint32_t(width), uint32_t(height))) return false;
    for (int32_t row = 0; row < height; ++row) {
        const uint8_t* in = bytes + offset + size_t(row) * rowBytes;
        uint32_t* out = &m_pixels[size_t(height - 1 - row) * size_t(width)];
        for (int32_t x = 0; x < width; ++x, in += pixelBytes)
            out[x] = bits == 8 ? palette[*in] : Argb(255, in[2], in[1], in[0]);
    }
    m_hasAlpha = 0;
    return true;
}

bool CBitmapRes::LoadTga(const uint8_t* bytes, size_t size) {
    if (!bytes || size < kTgaHeaderSize) return false;
    const uint32_t idLength = bytes[0], mapType = bytes[1], type = bytes[2];
    const uint32_t width = Le16(bytes + 12), height = Le16(bytes + 14);
    const int pixelBytes = bytes[16] == 32 ? 4 : 3;
    if (mapType != 0 || (type != 2 && type != 10)) return false;
    if (kTgaHeaderSize + idLength > size) return false;
    ByteReader in(bytes + kTgaHeaderSize + idLength, size - kTgaHeaderSize - idLength);
    // Each run-length packet takes at least a byte and a pixel and gives at most 128 pixels.
    const uint64_t fillable =
        type == 2 ? in.Remaining() / size_t(pixelBytes) : in.Remaining() / size_t(pixelBytes + 1) * 128;
    if (uint64_t(width) * height > fillable) return false;
    Reset();
    if (!Allocate(width, height)) return false;
    for (uint32_t row = 0; row < height && in.Ok(); ++row) {
        uint32_t* out = &m_pixels[size_t(height - 1 - row) * width];
        for (uint32_t x = 0; x < width && in.Ok();) {
            const uint32_t packet = type == 2 ? 0 : in.U8();
            const uint32_t count = type == 2 ? 1 : (packet & 0x7F) + 1;
            const bool repeated = packet & 0x80;
            uint32_t pixel = repeated ? ReadTgaPixel(in, pixelBytes) : 0;
            // Pixels of a packet that run past the row's end are read and dropped.
            for (uint32_t k = 0; k < count; ++k, ++x) {
                if (!repeated) pixel = ReadTgaPixel(in, pixelBytes);
                if (x < width) out[x] = pixel;
            }
        }
    }
    if (!in.Ok()) {
        Reset();
        return false;
    }
    m_hasAlpha = 1;
    return true;
}

bool CBitmapRes::LoadJpg(const uint8_t* bytes, size_t size) {
    namespace jpeg = platform::jpeg;
    jpeg::Properties jpg;  // its library state is freed when it goes
    if (!jpeg::Init(jpg)) return false;
    jpg.jpegBytes = bytes, jpg.jpegSize = size;
    if (!jpeg::Read(jpg, jpeg::ReadMode::Params)) return false;
    const auto width = uint32_t(jpg.imageWidth), height = uint32_t(jpg.imageHeight);
    if (uint64_t(width) * height > kMaxPixels) return false;
    // Rows are decoded at a pitch padded to 4 bytes and read back at that same pitch. The rows are
    // neither cleared nor the pixels made before the decode succeeds: a file whose data ends early
    // is refused at the first rows, without touching the memory its declared size asks for.
    const size_t rowUsed = size_t(width) * 3, pitch = (rowUsed + 3) & ~size_t(3);
    const auto decoded = std::make_unique_for_overwrite<uint8_t[]>(pitch * height);
    jpg.dib = decoded.get();
    jpg.dibWidth = int(width), jpg.dibHeight = int(height);
    jpg.dibPadBytes = int(pitch - rowUsed);
    jpg.dibChannels = 3, jpg.dibColor = jpeg::kColorBgr;
    if (!jpeg::Read(jpg, jpeg::ReadMode::Image) || !Allocate(width, height)) return false;
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* in = &decoded[y * pitch];
        uint32_t* out = &m_pixels[size_t(y) * width];
        for (uint32_t x = 0; x < width; ++x, in += 3) {
            const uint32_t b = in[0], g = in[1], r = in[2];
            // Compression leaves the magenta key colour only nearly magenta.
            out[x] = r >= 254 && b >= 254 && g <= 3 ? kJpegKeyPixel : Argb(255, r, g, b);
        }
    }
    m_hasAlpha = 0;
    return true;
}

void CBitmapRes::Create(int32_t width, int32_t height) {
    Reset();
    m_hasAlpha = 0;
    if (width > 0 && height > 0 && Allocate(uint32_t(width), uint32_t(height)))
        std::memset(m_pixels.data(), 0xFF, m_pixels.size() * sizeof(uint32_t));
}

uint32_t CBitmapRes::GetPixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0x00FF0000;
    return m_pixels[size_t(y) * size_t(m_width) + size_t(x)];
}

bool CBitmapRes::MakeTintedCopy(int kind) {
    if (m_pixels.empty() || !m_tinted.empty()) return false;
    m_tinted.resize(m_pixels.size());
    for (size_t i = 0; i < m_pixels.size(); ++i) {
        const uint32_t v = m_pixels[i];
        if ((v & 0xFFFFFF) == 0xFF00FF) {
            m_tinted[i] = v;
            continue;
        }
        uint32_t grey = (((v >> 16) & 0xFF) + ((v >> 8) & 0xFF) + (v & 0xFF)) / 3;
        if (grey < 100) grey = 100;
        uint32_t r = grey, g = grey, b = grey;
        if (kind == 1) r = 200;
        if (kind == 2) g = 200;
        if (kind == 3) b = 200;
        m_tinted[i] = Argb(v >> 24, r, g, b);
    }
    return true;
}

void CBitmapRes::FreeTintedCopy() { m_tinted = {}; }
