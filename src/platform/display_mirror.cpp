// A picture surface's texture mirror: its pixels uploaded, target copies kept in it alone, and reading
// such a mirror back.
#include <epoxy/gl.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/display_internal.h"

namespace platform::gl {
namespace {

// Mirrors are converted through a buffer of at most this many texels.
constexpr uint32_t kMirrorBandTexels = 1 << 16;

struct PackedLayout {
    GLenum format, type;
};

// The GL layout a 16-bit surface's pixels are handed over in as they are, for the driver to widen
// them to RGBA bytes as the conversion would. Every mirror holds RGBA bytes whatever its surface's
// format: a software driver compiles its drawing code per texel format, and a frame drawing pictures
// of two formats waited for two compilations of the same drawing.
std::optional<PackedLayout> PackedLayoutOf(const SurfaceDesc& desc) {
    const PixelFormat& f = desc.pixelFormat;
    if (f.bitCount != 16 || (desc.flags & DDSD_CKSRCBLT) || desc.pitch % 2 != 0) return std::nullopt;
    const uint32_t alpha = (f.flags & DDPF_ALPHAPIXELS) ? f.alphaMask : 0;
    const auto masks = [&](uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
        return alpha == a && f.redMask == r && f.greenMask == g && f.blueMask == b;
    };
    // Five bits a colour with a spare bit is converted here: handed over, the spare bit would be alpha.
    if (masks(0, 0xF800, 0x07E0, 0x001F)) return PackedLayout{GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    if (masks(0x8000, 0x7C00, 0x03E0, 0x001F)) return PackedLayout{GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV};
    if (masks(0xF000, 0x0F00, 0x00F0, 0x000F)) return PackedLayout{GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV};
    return std::nullopt;
}

// Converted a band of rows at a time, so that a large surface needs no second copy of itself.
void UploadConverted(const SurfaceDesc& desc, const std::vector<uint8_t>& pixels) {
    const uint32_t bytes = BytesPerPixel(desc.pixelFormat);
    const bool keyed = (desc.flags & DDSD_CKSRCBLT) != 0;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(desc.width), GLsizei(desc.height), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    const uint32_t bandRows = std::max(1u, kMirrorBandTexels / desc.width);
    std::vector<uint32_t> rgba(size_t(desc.width) * std::min(bandRows, desc.height));
    const PixelCodec codec(desc.pixelFormat);
    for (uint32_t top = 0; top < desc.height; top += bandRows) {
        const uint32_t rows = std::min(bandRows, desc.height - top);
        for (uint32_t y = 0; y < rows; ++y) {
            const uint8_t* row = pixels.data() + size_t(top + y) * uint32_t(desc.pitch);
            for (uint32_t x = 0; x < desc.width; ++x) {
                const uint32_t p = ReadPixel(row + x * bytes, bytes);
                uint32_t c = codec.ToRgba(p);
                if (keyed && p >= desc.srcBltKey.low && p <= desc.srcBltKey.high) c &= 0x00FFFFFF;
                rgba[size_t(y) * desc.width + x] = c;
            }
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, GLint(top), GLsizei(desc.width), GLsizei(rows), GL_RGBA,
                        GL_UNSIGNED_BYTE, rgba.data());
    }
}

// 32-bit pixels with no alpha and no key: the colour bytes survive the trip through them unchanged and
// an upload gives every texel full alpha, as a target holds it (draws leave its alpha alone; clears and
// uploads write it opaque).
bool MirrorKeepsTargetBytes(const SurfaceDesc& desc) {
    const PixelFormat& f = desc.pixelFormat;
    return f.bitCount == 32 && f.redMask == 0xFF0000 && f.greenMask == 0xFF00 && f.blueMask == 0xFF &&
           !(f.flags & DDPF_ALPHAPIXELS) && !(desc.flags & DDSD_CKSRCBLT);
}

// The and and the or of the alpha bits of every pixel; the width in bytes fixed at compile time, so
// that the loop over a large surface is a few instructions a pixel.
template <uint32_t kBytes>
std::pair<uint32_t, uint32_t> AlphaBits(const SurfaceDesc& desc, const std::vector<uint8_t>& pixels) {
    const uint32_t mask = desc.pixelFormat.alphaMask;
    uint32_t all = mask, any = 0;
    for (uint32_t y = 0; y < desc.height; ++y) {
        const uint8_t* row = pixels.data() + size_t(y) * uint32_t(desc.pitch);
        for (uint32_t x = 0; x < desc.width; ++x) {
            uint32_t p = 0;
            for (uint32_t i = 0; i < kBytes; ++i) p |= uint32_t(row[x * kBytes + i]) << (8 * i);
            all &= p, any |= p;
        }
    }
    return {all & mask, any & mask};
}

}  // namespace

void UploadPixels(const SurfaceDesc& desc, const std::vector<uint8_t>& pixels) {
    const std::optional<PackedLayout> packed = PackedLayoutOf(desc);
    if (!packed) return UploadConverted(desc, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, desc.pitch / 2);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(desc.width), GLsizei(desc.height), 0, packed->format,
                 packed->type, pixels.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

TexelAlphas TexelAlphasOf(const SurfaceDesc& desc, const std::vector<uint8_t>& pixels) {
    const PixelFormat& f = desc.pixelFormat;
    const uint32_t bytes = BytesPerPixel(f);
    const bool keyed = (desc.flags & DDSD_CKSRCBLT) != 0;
    if (!(f.flags & DDPF_ALPHAPIXELS) || f.alphaMask == 0) return {false, !keyed};
    if (desc.width == 0 || desc.height == 0 || desc.pitch < 0 ||
        pixels.size() < size_t(desc.pitch) * (desc.height - 1) + size_t(desc.width) * bytes)
        return {};
    std::pair<uint32_t, uint32_t> bits;
    switch (bytes) {
        case 1: bits = AlphaBits<1>(desc, pixels); break;
        case 2: bits = AlphaBits<2>(desc, pixels); break;
        case 3: bits = AlphaBits<3>(desc, pixels); break;
        case 4: bits = AlphaBits<4>(desc, pixels); break;
        default: return {};
    }
    return {bits.second == 0, !keyed && bits.first == f.alphaMask};
}

bool CopyTargetToMirror(const SurfaceGl& src, const Rect& s, Surface* picture, const Rect& d) {
    const SurfaceDesc& desc = SurfaceAccess::Desc(picture);
    const int w = s.right - s.left, h = s.bottom - s.top;
    if (!MirrorKeepsTargetBytes(desc) || d.left != 0 || d.top != 0 || w != d.right || h != d.bottom ||
        uint32_t(w) != desc.width || uint32_t(h) != desc.height)
        return false;
    SurfaceGl& gl = SurfaceAccess::Gl(picture);
    ForgetStaleMirror(gl);
    FlushActiveDevice();
    if (!gl.mirrorTex) glGenTextures(1, &gl.mirrorTex);
    glBindTexture(GL_TEXTURE_2D, gl.mirrorTex);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, src.fbo);
    if (src.fbo) {
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, s.left, s.top, w, h, 0);
    } else {
        // The window's frame buffer holds its rows bottom up: a blit into the mirror turns them over.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        GLuint fbo = 0;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl.mirrorTex, 0);
        glDisable(GL_SCISSOR_TEST);
        const int sy = GlY(src, s);
        glBlitFramebuffer(s.left, sy, s.right, sy + h, 0, h, w, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &fbo);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    gl.mirrorVersion = ++gl.version;
    gl.mirrorClear = gl.mirrorOpaque = false;
    gl.pixelsOnGl = true;
    return true;
}

bool ReadMirror(const SurfaceGl& gl, uint32_t width, uint32_t height, std::vector<uint32_t>& rgba) {
    if (!gl.mirrorTex || gl.generation != Generation() || !OnMainThread()) return false;
    FlushActiveDevice();
    rgba.resize(size_t(width) * height);
    glBindTexture(GL_TEXTURE_2D, gl.mirrorTex);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return true;
}

}  // namespace platform::gl
