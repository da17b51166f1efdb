// Inflating whole zlib streams of a known real size.
#pragma once
#include <cstdint>
#include <memory>

struct libdeflate_decompressor;

// One per reader, kept for its life: libdeflate's decompressor is allocated once, not per entry.
class CInflater {
public:
    CInflater();
    ~CInflater();
    CInflater(const CInflater&) = delete;
    CInflater& operator=(const CInflater&) = delete;

    // Inflates into dest (room for destLength bytes) and returns the bytes written. A stream that
    // is damaged or longer than destLength still yields whatever inflated before the fault.
    // Not for use by two threads at once.
    uint32_t Inflate(const uint8_t* input, uint32_t inputLength, uint8_t* dest, uint32_t destLength);

private:
    struct Free {
        void operator()(libdeflate_decompressor* d) const;
    };
    std::unique_ptr<libdeflate_decompressor, Free> m_decompressor;
};
