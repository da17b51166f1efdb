// The MD5 message digest, used to answer the account server's login challenge.
#pragma once
#include <cstdint>

struct MD5Context {
    uint32_t count[2];  // bits added, low word first
    uint32_t state[4];
    uint8_t buffer[64];
};

void MD5Init(MD5Context* context);
// A length of 0 or less adds nothing.
void MD5Update(MD5Context* context, const void* data, int length);
void MD5Final(MD5Context* context, uint8_t digest[16]);
void MD5Transform(MD5Context* context, const uint8_t block[64]);
