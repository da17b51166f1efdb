// The guild emblem: inflating ".ebm" files into a 24 x 24 bitmap, white when they do not decode.
#include "res/emblem_res.h"

#include <zlib.h>

#include <memory>

#include "core/file.h"

bool CEmblemRes::Load(const char* path) {
    CFile file;
    if (!file.Open(path)) return false;
    Decode(file.GetBuffer(), file.GetLength());
    return true;
}

bool CEmblemRes::Decode(const uint8_t* bytes, size_t size) {
    bool decoded = false;
    if (size <= kMaxBytes) {
        // Inflating stops at the buffer's end, so a stream that would grow past it (a zip bomb)
        // costs no more than this; a full buffer may be a cut one and is not trusted.
        const auto bmp = std::make_unique<uint8_t[]>(kMaxBytes);
        uLongf length = kMaxBytes;
        // A stream that ends early or fails its checksum is damaged, whatever it gave so far.
        decoded = uncompress(bmp.get(), &length, bytes, static_cast<uLong>(size)) == Z_OK &&
                  length < kMaxBytes && m_bitmap.LoadByExtension("_emblem.bmp", bmp.get(), length, true);
    }
    // Nothing is clamped to 24: with the 24-by-24 flag the reader refuses any other size.
    if (!decoded) {
        Reset();
        m_bitmap.Create(kSize, kSize);
    }
    return decoded;
}
