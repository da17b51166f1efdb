// Whole-stream inflation: libdeflate for the streams it takes, zlib for the rest, which keeps
// whatever inflated before a fault.
#include "core/inflate.h"

#include <libdeflate.h>
#include <zlib.h>

CInflater::CInflater() : m_decompressor(libdeflate_alloc_decompressor()) {}

CInflater::~CInflater() = default;

void CInflater::Free::operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }

uint32_t CInflater::Inflate(const uint8_t* input, uint32_t inputLength, uint8_t* dest, uint32_t destLength) {
    size_t written = 0;
    if (m_decompressor && libdeflate_zlib_decompress(m_decompressor.get(), input, inputLength, dest,
                                                     destLength, &written) == LIBDEFLATE_SUCCESS)
        return static_cast<uint32_t>(written);
    // libdeflate keeps nothing of a stream it refuses; zlib's bytes are the same as far as it gets.
    uLongf partial = destLength;
    uncompress(dest, &partial, input, inputLength);
    return static_cast<uint32_t>(partial);
}
