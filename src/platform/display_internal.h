// What the display modules share inside the platform layer: pixel conversion, the GL context and the
// GL side of surfaces.
#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/display.h"

namespace platform {

// Pixels in GL are RGBA bytes; as a 32-bit value R is the low byte. The codec works a format's channel
// layout out once, so loops over many pixels convert each with shifts and small table look-ups.
class PixelCodec {
public:
    explicit PixelCodec(const PixelFormat& format);
    uint32_t ToRgba(uint32_t pixel) const {
        return m_red.Read(pixel) | m_green.Read(pixel) << 8 | m_blue.Read(pixel) << 16 |
               m_alpha.Read(pixel) << 24 | m_opaque;
    }
    uint32_t FromRgba(uint32_t rgba) const {
        return m_red.Place(rgba & 0xFF) | m_green.Place((rgba >> 8) & 0xFF) |
               m_blue.Place((rgba >> 16) & 0xFF) | m_alpha.Place(rgba >> 24);
    }

private:
    // One channel; an absent one (mask 0) reads and places as 0.
    struct Channel {
        uint32_t mask = 0;
        int shift = 0, bits = 8;
        uint8_t widened[128] = {};  // a narrow channel's values widened to 8 bits
        void Init(uint32_t channelMask);
        uint32_t Read(uint32_t pixel) const {
            const uint32_t v = (pixel & mask) >> shift;
            return bits >= 8 ? v >> (bits - 8) : widened[v & 0x7F];  // the and keeps a broken mask in bounds
        }
        uint32_t Place(uint32_t value8) const {
            const uint32_t v = bits >= 8 ? value8 << (bits - 8) : value8 >> (8 - bits);
            return (v << shift) & mask;
        }
    };
    Channel m_red, m_green, m_blue, m_alpha;
    uint32_t m_opaque = 0;  // the alpha byte of a format without alpha
};
uint32_t BytesPerPixel(const PixelFormat& format);
uint32_t ReadPixel(const uint8_t* at, uint32_t bytes);
void WritePixel(uint8_t* at, uint32_t bytes, uint32_t value);

// The GL objects of a surface. A 3D target draws into its frame buffer (0 is the window's); a picture
// surface gets a texture mirror, refreshed when its pixels changed since the last upload.
struct SurfaceGl {
    // Tells this surface from any other of the process, a later one at the same address included.
    const uint64_t serial = NextSerial();
    bool target = false;
    uint32_t width = 0, height = 0;  // of a target
    uint32_t fbo = 0, colorTex = 0, depthRb = 0;
    uint32_t mirrorTex = 0;
    uint32_t mirrorVersion = 0;
    // Every texel of the mirror has zero alpha: no draw that takes its alpha from it passes an alpha test.
    bool mirrorClear = false;
    // Every texel of the mirror has full alpha: a draw that takes its alpha from it alone passes every
    // alpha test that full alpha passes, and blends by its alpha as a plain copy.
    bool mirrorOpaque = false;
    std::atomic<uint32_t> version{1};
    uint32_t generation = 0;  // of the GL context that made the objects
    // A whole target copied into the mirror leaves it the only copy: the pixels are read from it at
    // first use, so a screen kept for a moment (the fade-out's) is never held twice.
    bool pixelsOnGl = false;
    // A locked target is read into the surface's pixels; they are written back when they changed.
    Rect lockRect;
    uint32_t lockFlags = 0;
    std::vector<uint8_t> lockSnapshot;

private:
    static uint64_t NextSerial() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }
};

struct SurfaceAccess {
    static SurfaceGl& Gl(Surface* s) { return *s->m_gl; }
    static const SurfaceDesc& Desc(const Surface* s) { return s->m_desc; }
    // Empty when a processor-side surface cannot get its pixels.
    static std::vector<uint8_t>& Pixels(Surface* s) {
        s->MakePixels();
        return s->m_pixels;
    }
    static Surface* Z(Surface* s) { return s->m_attachedZ; }
};

namespace gl {

// One context on the main window, shared by every DirectDraw object.
bool AcquireContext();
void ReleaseContext();
bool ContextAlive(uint32_t generation);
uint32_t Generation();
bool OnMainThread();

// GL names of objects freed on another thread are deleted by the main thread later.
void DeleteSurfaceObjects(SurfaceGl& gl);
void CollectGarbage();

// The device that batches draws; its batch is drawn before a target is read or written.
void SetActiveDevice(Device3D* device);
void FlushActiveDevice();

bool MakeTarget(SurfaceGl& gl, uint32_t width, uint32_t height);
bool AttachDepth(SurfaceGl& gl);
uint32_t CompileProgram(const char* vertex, const char* fragment);
// A program linked from the binary kept for these sources on this driver; 0 when there is none or the
// driver refuses it.
uint32_t LoadKeptProgram(const char* vertex, const char* fragment);
// Keeps a linked program's binary on disk for LoadKeptProgram in later starts.
void KeepProgram(uint32_t program, const char* vertex, const char* fragment);
// The texture of a picture surface, uploaded when stale; 0 when it cannot be made.
uint32_t Mirror(Surface* surface);
// Defines the bound texture as a surface's pixels in RGBA bytes, the format of every mirror: handed to
// GL in a 16-bit layout of its where the surface has one (and no colour key, which needs an alpha of
// its own), otherwise converted here.
void UploadPixels(const SurfaceDesc& desc, const std::vector<uint8_t>& pixels);
// Whether a surface's texels all sample as fully transparent (its format has alpha and no texel has
// any), or all as fully opaque (no alpha in its format, or all of it in every texel; never with a key,
// whose texels go clear), however filtered.
struct TexelAlphas {
    bool allClear = false, allOpaque = false;
};
TexelAlphas TexelAlphasOf(const SurfaceDesc& desc, const std::vector<uint8_t>& pixels);
void ReadTarget(const SurfaceGl& gl, const Rect& rect, std::vector<uint32_t>& rgba);
// A mirror made by an earlier GL context is gone: forgotten, to be made again.
void ForgetStaleMirror(SurfaceGl& gl);
// Copies srcRect of a target into the whole of a picture's mirror when the result is what reading the
// target into the pixels and uploading them would give; false leaves the copy to the caller.
bool CopyTargetToMirror(const SurfaceGl& src, const Rect& srcRect, Surface* picture, const Rect& dstRect);
// The RGBA texels of a mirror that is its surface's only copy; false when the GL context that held
// it is gone.
bool ReadMirror(const SurfaceGl& gl, uint32_t width, uint32_t height, std::vector<uint32_t>& rgba);
void WriteTarget(const SurfaceGl& gl, const Rect& rect, const std::vector<uint32_t>& rgba);
// Draws a picture's rectangle onto a target's; keyed drops the key colour (alpha 0 in the mirror).
void DrawPicture(const SurfaceGl& dst, const Rect& dstRect, uint32_t texture, uint32_t texWidth,
                 uint32_t texHeight, const Rect& srcRect, bool keyed);
// GL rows of a rectangle of the target given top first.
int GlY(const SurfaceGl& gl, const Rect& r);
// Copies a target's rectangle onto another target's (the window's frame buffer included), scaling.
void CopyTarget(const SurfaceGl& src, const Rect& srcRect, const SurfaceGl& dst, const Rect& dstRect);
void FillTarget(const SurfaceGl& gl, const Rect& rect, uint32_t rgba);
// Binds a target for drawing with rows top first; the window's frame buffer is upside down. Returns
// the viewport's size, the target's whole.
struct TargetSize {
    int width, height;
};
TargetSize BindTarget(const SurfaceGl& gl);
// Whether a target's frame buffer holds its rows bottom up as drawn (the window's, without a way to
// turn its origin to the top).
bool RowsFlipped(const SurfaceGl& gl);
void Present();
void DrawableSize(int& width, int& height);
int MaxTextureSize();
// The current context's vendor, renderer and version in one line.
std::string DriverIdentity();

}  // namespace gl
}  // namespace platform
