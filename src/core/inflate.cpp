// Whole-stream inflation: libdeflate for speed, zlib for the streams libdeflate refuses.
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
    // libdeflate keeps nothing of a stream it refuses; zlib leaves what inflated before the fault.
    uLongf partial = destLength;
    uncompress(dest, &partial, input, inputLength);
    return static_cast<uint32_t>(partial);
}
