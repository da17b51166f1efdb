// Rijndael encryption with 16, 24 or 32-byte blocks and keys (AES for 16-byte blocks).
#pragma once
#include <cstdint>

class CAES {
public:
    enum Mode { kCodeBook = 0, kChained = 1, kFeedback = 2 };

    CAES() = default;
    virtual ~CAES() = default;

    // Every bad argument throws a std::runtime_error whose text names it.
    void SetKey(const uint8_t* key, const uint8_t* chain, int keyLength, int blockSize);
    // length must be a whole number of blocks; the chained modes carry the current chain on.
    void EncryptData(const uint8_t* in, uint8_t* out, unsigned length, int mode);
    void EncryptOneBlock(const uint8_t* in, uint8_t* out);

    int GetRounds() const { return m_rounds; }

private:
    void ExpandKey(const uint8_t* key);

    bool m_keySet = false;
    uint32_t m_roundKeys[15][8] = {};
    int m_keyLength = 0;
    int m_blockSize = 0;
    int m_rounds = 0;
    uint8_t m_initialChain[32] = {};
    uint8_t m_chain[32] = {};
};
