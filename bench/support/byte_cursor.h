// The textbook readers' cursor over a file's bytes: little-endian fields taken one by one, each take
// checking the bytes left, and a short file stopping the reading.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

struct Cursor {
    const uint8_t* at;
    const uint8_t* end;
    bool ok = true;

    const uint8_t* Take(size_t n) {
        if (!ok || size_t(end - at) < n) return ok = false, nullptr;
        const uint8_t* taken = at;
        at += n;
        return taken;
    }
    uint32_t U32() {
        const uint8_t* b = Take(4);
        return b ? uint32_t(b[0] | b[1] << 8 | b[2] << 16) | uint32_t(b[3]) << 24 : 0;
    }
    int32_t I32() { return int32_t(U32()); }
    uint16_t U16() {
        const uint8_t* b = Take(2);
        return b ? uint16_t(b[0] | b[1] << 8) : 0;
    }
    uint8_t U8() {
        const uint8_t* b = Take(1);
        return b ? b[0] : 0;
    }
    float F32() {
        const uint32_t bits = U32();
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    void Floats(float* out, int n) {
        for (int i = 0; i < n; ++i) out[i] = F32();
    }
    std::string Text(size_t n) {
        const uint8_t* b = Take(n);
        return b ? std::string(reinterpret_cast<const char*>(b), strnlen(reinterpret_cast<const char*>(b), n))
                 : std::string();
    }
    // A count of records of size bytes that the bytes left can hold.
    bool Fits(int32_t count, size_t size) {
        return ok && count >= 0 && uint64_t(count) * size <= size_t(end - at);
    }
};
