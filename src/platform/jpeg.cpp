// The JPEG library's four operations on libjpeg-turbo's TurboJPEG interface.
#include "platform/jpeg.h"

#include <turbojpeg.h>

namespace platform::jpeg {

namespace {

int PixelFormatOf(const Properties& p) { return p.dibColor == kColorRgb ? TJPF_RGB : TJPF_BGR; }

bool DibFits(const Properties& p) {
    return p.dib && p.dibWidth > 0 && p.dibHeight > 0 && p.dibPadBytes >= 0 && p.dibChannels == 3;
}

}  // namespace

Properties::~Properties() { Free(*this); }

bool Init(Properties& p) {
    Free(p);
    p.decoder = tjInitDecompress();
    p.encoder = tjInitCompress();
    if (p.decoder && p.encoder) return true;
    Free(p);
    return false;
}

bool Read(Properties& p, ReadMode mode) {
    if (!p.decoder || !p.jpegBytes || p.jpegSize == 0 || p.jpegSize > 0xFFFFFFFFu) return false;
    const auto size = static_cast<unsigned long>(p.jpegSize);
    if (mode == ReadMode::Params) {
        int width = 0, height = 0, subsampling = 0, colorspace = 0;
        if (tjDecompressHeader3(p.decoder, p.jpegBytes, size, &width, &height, &subsampling, &colorspace) !=
            0)
            return false;
        p.imageWidth = width, p.imageHeight = height;
        return width > 0 && height > 0;
    }
    if (!DibFits(p)) return false;
    const int pitch = p.dibWidth * 3 + p.dibPadBytes;
    // The decoder's warnings say the data is damaged or ends early; it would go on to fill the whole
    // declared picture from nothing, seconds and hundreds of megabytes for a tiny file, so the first
    // warning refuses the picture.
    return tjDecompress2(p.decoder, p.jpegBytes, size, p.dib, p.dibWidth, pitch, p.dibHeight,
                         PixelFormatOf(p), TJFLAG_STOPONWARNING) == 0;
}

bool Write(Properties& p) {
    if (!p.encoder || !DibFits(p)) return false;
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    const int pitch = p.dibWidth * 3 + p.dibPadBytes;
    const int quality = p.quality < 1 ? 1 : p.quality > 100 ? 100 : p.quality;
    const bool ok = tjCompress2(p.encoder, p.dib, p.dibWidth, pitch, p.dibHeight, PixelFormatOf(p), &out,
                                &outSize, TJSAMP_444, quality, 0) == 0;
    if (ok) p.written.assign(out, out + outSize);
    tjFree(out);
    return ok;
}

void Free(Properties& p) {
    if (p.decoder) tjDestroy(p.decoder);
    if (p.encoder) tjDestroy(p.encoder);
    p.decoder = p.encoder = nullptr;
}

}  // namespace platform::jpeg
