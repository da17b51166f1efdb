// Target copies kept in a picture surface's texture mirror alone, and reading such a mirror back.
#include <epoxy/gl.h>

#include "platform/display_internal.h"

namespace platform::gl {
namespace {

// 32-bit pixels with no alpha and no key: the colour bytes survive the trip through them unchanged and
// an upload gives every texel full alpha, as a target holds it (draws leave its alpha alone; clears and
// uploads write it opaque).
bool MirrorKeepsTargetBytes(const SurfaceDesc& desc) {
    const PixelFormat& f = desc.pixelFormat;
    return f.bitCount == 32 && f.redMask == 0xFF0000 && f.greenMask == 0xFF00 && f.blueMask == 0xFF &&
           !(f.flags & DDPF_ALPHAPIXELS) && !(desc.flags & DDSD_CKSRCBLT);
}

}  // namespace

bool CopyTargetToMirror(const SurfaceGl& src, const Rect& s, Surface* picture, const Rect& d) {
    const SurfaceDesc& desc = SurfaceAccess::Desc(picture);
    const int w = s.right - s.left, h = s.bottom - s.top;
    // The window's frame buffer holds its rows bottom up; only frame buffers of our own are copied.
    if (!src.fbo || !MirrorKeepsTargetBytes(desc) || d.left != 0 || d.top != 0 || w != d.right ||
        h != d.bottom || uint32_t(w) != desc.width || uint32_t(h) != desc.height)
        return false;
    SurfaceGl& gl = SurfaceAccess::Gl(picture);
    ForgetStaleMirror(gl);
    FlushActiveDevice();
    if (!gl.mirrorTex) glGenTextures(1, &gl.mirrorTex);
    glBindTexture(GL_TEXTURE_2D, gl.mirrorTex);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, src.fbo);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, s.left, s.top, w, h, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    gl.mirrorVersion = ++gl.version;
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
