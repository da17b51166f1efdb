// What the display modules share inside the platform layer: pixel conversion, the GL context and the
// GL side of surfaces.
#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/display.h"

namespace platform {

// Pixels in GL are RGBA bytes; as a 32-bit value R is the low byte.
uint32_t ToRgba(uint32_t pixel, const PixelFormat& format);
uint32_t FromRgba(uint32_t rgba, const PixelFormat& format);
uint32_t BytesPerPixel(const PixelFormat& format);
uint32_t ReadPixel(const uint8_t* at, uint32_t bytes);
void WritePixel(uint8_t* at, uint32_t bytes, uint32_t value);

// The GL objects of a surface. A 3D target draws into its frame buffer (0 is the window's); a picture
// surface gets a texture mirror, refreshed when its pixels changed since the last upload.
struct SurfaceGl {
    bool target = false;
    uint32_t width = 0, height = 0;  // of a target
    uint32_t fbo = 0, colorTex = 0, depthRb = 0;
    uint32_t mirrorTex = 0;
    uint32_t mirrorVersion = 0;
    std::atomic<uint32_t> version{1};
    uint32_t generation = 0;  // of the GL context that made the objects
    // A locked target is read into the surface's pixels; they are written back when they changed.
    Rect lockRect;
    uint32_t lockFlags = 0;
    std::vector<uint8_t> lockSnapshot;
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
// The texture of a picture surface, uploaded when stale; 0 when it cannot be made.
uint32_t Mirror(Surface* surface);
void ReadTarget(const SurfaceGl& gl, const Rect& rect, std::vector<uint32_t>& rgba);
void WriteTarget(const SurfaceGl& gl, const Rect& rect, const std::vector<uint32_t>& rgba);
// Draws a picture's rectangle onto a target's; keyed drops the key colour (alpha 0 in the mirror).
void DrawPicture(const SurfaceGl& dst, const Rect& dstRect, uint32_t texture, uint32_t texWidth,
                 uint32_t texHeight, const Rect& srcRect, bool keyed);
// Copies a target's rectangle onto another target's (the window's frame buffer included), scaling.
void CopyTarget(const SurfaceGl& src, const Rect& srcRect, const SurfaceGl& dst, const Rect& dstRect);
void FillTarget(const SurfaceGl& gl, const Rect& rect, uint32_t rgba);
// Binds a target for drawing with rows top first; the window's frame buffer is upside down. Returns
// the viewport's size, the target's whole.
struct TargetSize {
    int width, height;
};
TargetSize BindTarget(const SurfaceGl& gl);
void Present();
void DrawableSize(int& width, int& height);
int MaxTextureSize();

}  // namespace gl
}  // namespace platform
