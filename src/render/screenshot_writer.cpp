// The screenshot writers: the back buffer read back, the logo stamped, saved as BMP or JPEG.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/jpeg.h"
#include "platform/le_bytes.h"
#include "render/display_device.h"
#include "render/scene_renderer.h"
#include "res/bitmap_res.h"

namespace {

// Blue, green, red rows of the screen; stride is a multiple of 4, as both file formats keep rows.
struct ScreenCopy {
    int width = 0, height = 0, stride = 0;
    std::vector<uint8_t> bgr;
};

struct LockedScreen {
    const uint8_t* pixels;
    int pitch;
    int bytesPerPixel;
    int width, height;
};

bool IsLogoKey(uint32_t argb, bool is16Bit) {
    if (!is16Bit) return (argb & 0xFFFFFF) == 0xFF00FF;
    // On a 16-bit screen the colours that pack like the key are hidden as well.
    return g_displayDevice.PackRgb(argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF) ==
           g_displayDevice.PackRgb(255, 0, 255);
}

// Screen row r (0 at the top) as blue, green, red triples, stamped with the logo where it lies.
void ConvertRow(const LockedScreen& screen, int r, const CBitmapRes* logo, uint8_t* out) {
    const uint8_t* row = screen.pixels + size_t(r) * screen.pitch;
    const bool is16Bit = screen.bytesPerPixel == 2;
    for (int c = 0; c < screen.width; ++c, out += 3) {
        const uint8_t* p = row + size_t(c) * screen.bytesPerPixel;
        if (is16Bit) {
            const uint32_t v = p[0] | p[1] << 8;
            out[0] = uint8_t(g_displayDevice.BlueOf(v));
            out[1] = uint8_t(g_displayDevice.GreenOf(v));
            out[2] = uint8_t(g_displayDevice.RedOf(v));
        } else {
            out[0] = p[0], out[1] = p[1], out[2] = p[2];
        }
    }
    if (!logo || logo->m_pixels.empty()) return;
    const int left = screen.width - logo->m_width, top = screen.height - logo->m_height;
    if (r < top) return;
    out -= size_t(screen.width) * 3;
    for (int c = std::max(left, 0); c < screen.width; ++c) {
        const uint32_t argb = logo->m_pixels[size_t(r - top) * logo->m_width + (c - left)];
        if (IsLogoKey(argb, is16Bit)) continue;
        out[c * 3] = uint8_t(argb), out[c * 3 + 1] = uint8_t(argb >> 8), out[c * 3 + 2] = uint8_t(argb >> 16);
    }
}

// The whole back buffer, rows bottom up (BMP) or top down (JPEG); the lock is held only here.
bool CopyBackBuffer(CSceneRenderer& renderer, const CBitmapRes* logo, bool bottomUp, ScreenCopy& out) {
    platform::Surface* target = g_displayDevice.RenderTarget();
    platform::SurfaceDesc desc;
    if (!target || target->GetSurfaceDesc(&desc) < 0 || !renderer.LockBackBuffer()) return false;
    const LockedScreen screen{static_cast<const uint8_t*>(renderer.BackBufferPixels()),
                              renderer.BackBufferPitch(), renderer.BackBufferBits() / 8, int(desc.width),
                              int(desc.height)};
    const bool readable = screen.pixels && (screen.bytesPerPixel == 2 || screen.bytesPerPixel >= 3);
    if (readable) {
        out.width = screen.width;
        out.height = screen.height;
        out.stride = (screen.width * 3 + 3) & ~3;
        out.bgr.assign(size_t(out.stride) * screen.height, 0);
        for (int r = 0; r < screen.height; ++r) {
            const int line = bottomUp ? screen.height - 1 - r : r;
            ConvertRow(screen, r, logo, out.bgr.data() + size_t(line) * out.stride);
        }
    }
    target->Unlock(nullptr);
    return readable;
}

// A full disk, a failed write or a crash never leaves a partial picture under the final name.
bool WriteWholeFile(const char* path, const uint8_t* bytes, size_t size) {
    platform::File file;
    return size <= UINT32_MAX && file.Open(path, platform::FileMode::Replace) &&
           file.Write(bytes, uint32_t(size)) && file.Commit();
}

}  // namespace

bool CSceneRenderer::SaveScreenshotBmp(const char* path, const CBitmapRes* logo) {
    ScreenCopy copy;
    if (!CopyBackBuffer(*this, logo, true, copy)) return false;
    constexpr uint32_t kHeaders = 54;
    std::vector<uint8_t> file;
    file.reserve(kHeaders + copy.bgr.size());
    file.push_back('B');
    file.push_back('M');
    AppendU32(file, uint32_t(kHeaders + copy.bgr.size()));
    AppendU32(file, 0);  // two reserved 16-bit words
    AppendU32(file, kHeaders);
    AppendU32(file, 40);
    AppendU32(file, uint32_t(copy.width));
    AppendU32(file, uint32_t(copy.height));  // positive: rows bottom up
    AppendU16(file, 1);
    AppendU16(file, 24);
    for (int i = 0; i < 6; ++i) AppendU32(file, 0);  // compression, image size, resolutions, colours
    file.insert(file.end(), copy.bgr.begin(), copy.bgr.end());
    return WriteWholeFile(path, file.data(), file.size());
}

bool CSceneRenderer::SaveScreenshotJpeg(const char* path, const CBitmapRes* logo) {
    ScreenCopy copy;
    if (!CopyBackBuffer(*this, logo, false, copy)) return false;
    platform::jpeg::Properties properties;
    if (!platform::jpeg::Init(properties)) return false;
    properties.dib = copy.bgr.data();
    properties.dibWidth = copy.width;
    properties.dibHeight = copy.height;
    properties.dibPadBytes = copy.stride - copy.width * 3;
    properties.dibChannels = 3;
    properties.dibColor = platform::jpeg::kColorBgr;
    const bool encoded = platform::jpeg::Write(properties);
    platform::jpeg::Free(properties);
    return encoded && WriteWholeFile(path, properties.written.data(), properties.written.size());
}
