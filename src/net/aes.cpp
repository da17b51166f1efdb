// Rijndael encryption from its definition: key expansion, then byte-wise rounds over Nb columns.
#include "net/aes.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace {

// Encrypts blocks with tables and round keys derived at run time. SetKey must come first: it
// checks the sizes, stores the chain, fixes the round count and expands the key, and the
// encrypting methods throw until it has succeeded. EncryptData walks the buffer and hands each
// block to EncryptOneBlock, carrying m_chain from block to block in the chained modes. The byte
// arithmetic underneath is that of the field GF(2^8), where addition is XOR and doubling is XTime.
uint8_t XTime(uint8_t a) { return static_cast<uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1B : 0)); }

// Adds a doubled once per bit of b, for the bits that are set: 3 times 3 is 3 ^ 6 = 5.
uint8_t Multiply(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    for (; b; b >>= 1, a = XTime(a)) {
        if (b & 1) product ^= a;
    }
    return product;
}

uint8_t RotateLeft(uint8_t b, int n) { return static_cast<uint8_t>((b << n) | (b >> (8 - n))); }

// Built from the field inverse and the affine map rather than typed in, so no entry can be mistyped.
const std::array<uint8_t, 256>& SBox() {
    // A function-local static is built on the first call and reused afterwards, so the slow search
    // for inverses runs once.
    static const std::array<uint8_t, 256> box = [] {
        std::array<uint8_t, 256> b{};
        for (int x = 0; x < 256; ++x) {
            // Zero has no inverse and keeps 0 here, so its entry becomes 0x63.
            uint8_t inverse = 0;
            for (int y = 1; x && y < 256; ++y) {
                if (Multiply(static_cast<uint8_t>(x), static_cast<uint8_t>(y)) == 1)
                    inverse = static_cast<uint8_t>(y);
            }
            // For x = 1 the inverse is 1, the rotations XOR to 0x1F, and the entry is 0x7C.
            b[x] = inverse ^ RotateLeft(inverse, 1) ^ RotateLeft(inverse, 2) ^ RotateLeft(inverse, 3) ^
                   RotateLeft(inverse, 4) ^ 0x63;
        }
        return b;
    }();
    return box;
}

uint32_t SubWord(uint32_t w) {
    const auto& s = SBox();
    return static_cast<uint32_t>(s[w >> 24]) << 24 | static_cast<uint32_t>(s[(w >> 16) & 0xFF]) << 16 |
           static_cast<uint32_t>(s[(w >> 8) & 0xFF]) << 8 | s[w & 0xFF];
}

uint32_t LoadWord(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// Row r of the state moves left by this many columns; the offsets depend on the block's columns.
int RowShift(int columns, int row) {
    static const int eight[4] = {0, 1, 3, 4};
    return columns == 8 ? eight[row] : row;
}

void Fail(const char* text) { throw std::runtime_error(text); }

bool IsRijndaelLength(int n) { return n == 16 || n == 24 || n == 32; }

}  // namespace

void CAES::SetKey(const uint8_t* key, const uint8_t* chain, int keyLength, int blockSize) {
    // The checks come before the first member is changed, so a rejected call leaves an earlier key
    // and chain usable.
    if (!key) Fail("Empty key");
    if (!IsRijndaelLength(keyLength)) Fail("Incorrect key length");
    if (!IsRijndaelLength(blockSize)) Fail("Incorrect block length");
    m_keyLength = keyLength;
    m_blockSize = blockSize;
    std::memset(m_initialChain, 0, sizeof m_initialChain);
    // Copies blockSize bytes, so chain must hold a whole block; a null chain starts from zeros.
    if (chain) std::memcpy(m_initialChain, chain, static_cast<size_t>(blockSize));
    std::memcpy(m_chain, m_initialChain, sizeof m_chain);
    // The larger of key and block decides: 16 bytes give 10 rounds, 24 give 12 and 32 give 14.
    m_rounds = (keyLength > blockSize ? keyLength : blockSize) / 4 + 6;
    ExpandKey(key);
    m_keySet = true;
}

void CAES::ExpandKey(const uint8_t* key) {
    const int nk = m_keyLength / 4;
    const int nb = m_blockSize / 4;
    const int total = nb * (m_rounds + 1);
    // Room for the largest case, 14 rounds plus the initial key addition at 8 columns each.
    uint32_t w[15 * 8];
    uint8_t roundConstant = 1;
    for (int i = 0; i < total; ++i) {
        if (i < nk) {
            w[i] = LoadWord(key + 4 * i);
            continue;
        }
        uint32_t t = w[i - 1];
        if (i % nk == 0) {
            // The word is rotated by one byte before substitution, and the constant goes into its
            // top byte.
            t = SubWord(t << 8 | t >> 24) ^ static_cast<uint32_t>(roundConstant) << 24;
            roundConstant = XTime(roundConstant);
        } else if (nk > 6 && i % nk == 4) {
            // Keys of 8 words get an extra substitution halfway through each key-length group.
            t = SubWord(t);
        }
        w[i] = w[i - nk] ^ t;
    }
    // Words are produced in key-sized groups but used in block-sized ones: with a 24-byte key and
    // 16-byte blocks, w[6] is column 2 of round 1.
    for (int i = 0; i < total; ++i) m_roundKeys[i / nb][i % nb] = w[i];
}

void CAES::EncryptOneBlock(const uint8_t* in, uint8_t* out) {
    if (!m_keySet) Fail("Object not Initialized");
    const int nb = m_blockSize / 4;
    const auto& s = SBox();
    uint8_t state[32];
    uint8_t shifted[32];
    auto addRoundKey = [&](int round) {
        for (int c = 0; c < nb; ++c) {
            for (int r = 0; r < 4; ++r)
                state[4 * c + r] ^= static_cast<uint8_t>(m_roundKeys[round][c] >> (24 - 8 * r));
        }
    };
    std::memcpy(state, in, static_cast<size_t>(m_blockSize));
    addRoundKey(0);
    for (int round = 1; round <= m_rounds; ++round) {
        for (int c = 0; c < nb; ++c) {
            // Substitutes and shifts in one pass. It writes to a second buffer because the source
            // columns are still needed: with 4 columns, row 1 of column 3 reads column 0.
            for (int r = 0; r < 4; ++r) shifted[4 * c + r] = s[state[4 * ((c + RowShift(nb, r)) % nb) + r]];
        }
        std::memcpy(state, shifted, static_cast<size_t>(m_blockSize));
        // The last round leaves out the column mixing.
        if (round < m_rounds) {
            for (int c = 0; c < nb; ++c) {
                uint8_t* col = state + 4 * c;
                // The four old bytes are saved, since each new byte depends on all of them. col[0]
                // ends as 2 * a0 ^ 3 * a1 ^ a2 ^ a3 in field arithmetic.
                const uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
                const uint8_t all = a0 ^ a1 ^ a2 ^ a3;
                col[0] ^= all ^ XTime(a0 ^ a1);
                col[1] ^= all ^ XTime(a1 ^ a2);
                col[2] ^= all ^ XTime(a2 ^ a3);
                col[3] ^= all ^ XTime(a3 ^ a0);
            }
        }
        addRoundKey(round);
    }
    // Output is written only after the work on the local state is done, so in and out may be the
    // same block.
    std::memcpy(out, state, static_cast<size_t>(m_blockSize));
}

void CAES::EncryptData(const uint8_t* in, uint8_t* out, unsigned length, int mode) {
    if (!m_keySet) Fail("Object not Initialized");
    const unsigned block = static_cast<unsigned>(m_blockSize);
    if (length == 0 || length % block != 0) Fail("Data not multiple of Block Size");
    uint8_t work[32];
    for (unsigned at = 0; at < length; at += block) {
        if (mode == kChained) {
            for (unsigned i = 0; i < block; ++i) work[i] = in[at + i] ^ m_chain[i];
            EncryptOneBlock(work, out + at);
            // The ciphertext becomes the next block's chain and stays in m_chain after the call,
            // so splitting data over several calls gives the same result as one call.
            std::memcpy(m_chain, out + at, block);
        } else if (mode == kFeedback) {
            // Here the chain is encrypted and the data only XORed with the result.
            EncryptOneBlock(m_chain, work);
            for (unsigned i = 0; i < block; ++i) out[at + i] = in[at + i] ^ work[i];
            std::memcpy(m_chain, out + at, block);
        } else {
            EncryptOneBlock(in + at, out + at);
        }
    }
}
