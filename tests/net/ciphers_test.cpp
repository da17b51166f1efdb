// Rijndael, the login password cipher and MD5, with the settings their shared values come from.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/aes.h"
#include "net/login_password.h"
#include "net/md5.h"
#include "net/net_settings.h"
#include "platform/registry.h"

namespace {

// Reads two digits at a time. An odd last digit is dropped, and a pair that does not start with a
// hex digit makes stoi throw.
std::vector<uint8_t> Hex(const std::string& hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::vector<uint8_t> Counting(int n, int step) {
    std::vector<uint8_t> v(static_cast<size_t>(n));
    // The cast keeps the low byte. With step 0x11 the first sixteen values run from 00 to ff, and
    // the next is 0x110, stored as 10; the longer blocks go on from there.
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = static_cast<uint8_t>(i * step);
    return v;
}

// An empty result means that nothing was thrown, so comparing with a text also proves that the
// call threw. Exceptions not derived from std::exception pass through.
std::string ErrorOf(auto call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

constexpr const char* kNetworkKey = "Software\\Solvane Soft\\Quarnell\\Network";
using platform::registry::Root;

}  // namespace

// Key 00 01 02 ..., plaintext 00 11 22 ...: the 16-byte blocks are the published AES examples; the
// others were worked out with a separate, plain implementation of the cipher's definition.
TEST(Rijndael, KnownAnswersForEveryKeyAndBlockSize) {
    struct Case {
        int key, block;
        const char* cipher;
    } cases[] = {
        {16, 16, "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {24, 16, "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {32, 16, "8ea2b7ca516745bfeafc49904b496089"},
        {16, 24, "e64018d211d8349b350f38893d7d23899fece7a9aca7c6ba"},
        {24, 24, "78be2d48f76d71da6966f3a175fb71ad66b70b2076c3cf1d"},
        {32, 24, "65d851df8d04b5cbb510935fdd1eb17b33efb8cb255ee712"},
        {16, 32, "98c6f98ba9631b91c34f431e0887c561b6ac44c985cecd38dbc4cb30b9170d2f"},
        {24, 32, "3c386395e910345a59a7dd165dcbda604bf072f0a03a6b0055a79b734e668868"},
        {32, 32, "288fa9d23d00d9dc0a39b33fa92867c6488b5e0f18a6f74c072078ec815462e6"},
    };
    for (const Case& c : cases) {
        CAES aes;
        const auto key = Counting(c.key, 1);
        // Long enough for the largest block in the table. Code-book mode encrypts each block by
        // itself, so these values have no part in the expected answers.
        const auto chain = Counting(32, 3);
        aes.SetKey(key.data(), chain.data(), c.key, c.block);
        // The longer of key and block decides the rounds: 16/16 gives 10, while a 16-byte key with
        // a 32-byte block gives 14.
        EXPECT_EQ(aes.GetRounds(), std::max(c.key, c.block) / 4 + 6);
        const auto plain = Counting(c.block, 0x11);
        std::vector<uint8_t> out(plain.size());
        aes.EncryptData(plain.data(), out.data(), static_cast<unsigned>(plain.size()), CAES::kCodeBook);
        EXPECT_EQ(out, Hex(c.cipher)) << c.key << "/" << c.block;
    }
}

TEST(Rijndael, ChainedModesCarryTheChain) {
    CAES aes;
    const auto key = Counting(16, 1);
    const auto chain = Counting(16, 5);
    const auto plain = Counting(32, 0x11);
    // Chaining: c1 = E(p1 ^ chain), c2 = E(p2 ^ c1). Feedback: c1 = p1 ^ E(chain), c2 = p2 ^ E(c1).
    for (int mode : {CAES::kChained, CAES::kFeedback}) {
        // The key is set again for each mode, so both start from the same chain whatever the
        // previous run left in the object.
        aes.SetKey(key.data(), chain.data(), 16, 16);
        std::vector<uint8_t> out(32), expected(32), work(16);
        aes.EncryptData(plain.data(), out.data(), 32, mode);
        // Points at the starting chain for the first block and at the ciphertext just produced for
        // the second.
        const uint8_t* previous = chain.data();
        for (int b = 0; b < 2; ++b) {
            for (int i = 0; i < 16; ++i)
                work[i] = mode == CAES::kChained ? plain[16 * b + i] ^ previous[i] : previous[i];
            aes.EncryptOneBlock(work.data(), expected.data() + 16 * b);
            // In feedback mode the cipher's output only masks the plaintext. The mask must be
            // applied before previous moves on, because the next block is fed with the finished
            // ciphertext, not with the raw cipher output.
            if (mode == CAES::kFeedback) {
                for (int i = 0; i < 16; ++i) expected[16 * b + i] ^= plain[16 * b + i];
            }
            previous = expected.data() + 16 * b;
        }
        EXPECT_EQ(out, expected) << mode;
    }
}

TEST(Rijndael, BadArgumentsThrowTheirTexts) {
    const auto key = Counting(32, 1);
    const auto data = Counting(32, 1);
    std::vector<uint8_t> out(64);
    CAES aes;
    // These two calls have to come before the successful SetKey below; afterwards the object is
    // initialized and they would not throw.
    EXPECT_EQ(ErrorOf([&] { aes.EncryptData(data.data(), out.data(), 16, 0); }), "Object not Initialized");
    EXPECT_EQ(ErrorOf([&] { aes.EncryptOneBlock(data.data(), out.data()); }), "Object not Initialized");
    EXPECT_EQ(ErrorOf([&] { aes.SetKey(nullptr, key.data(), 16, 16); }), "Empty key");
    // 20 is a multiple of four like the valid lengths, but only 16, 24 and 32 appear among the
    // accepted ones.
    EXPECT_EQ(ErrorOf([&] { aes.SetKey(key.data(), key.data(), 20, 16); }), "Incorrect key length");
    EXPECT_EQ(ErrorOf([&] { aes.SetKey(key.data(), key.data(), 16, 20); }), "Incorrect block length");
    aes.SetKey(key.data(), key.data(), 24, 24);
    // The failed calls above do not spoil the object: a valid key still works, and 24 / 4 + 6
    // gives 12 rounds.
    EXPECT_EQ(aes.GetRounds(), 12);
    EXPECT_EQ(ErrorOf([&] { aes.EncryptData(data.data(), out.data(), 25, 0); }),
              "Data not multiple of Block Size");
    // Zero bytes are refused with the same text as a broken length, although zero is a multiple of
    // every block size.
    EXPECT_EQ(ErrorOf([&] { aes.EncryptData(data.data(), out.data(), 0, 0); }),
              "Data not multiple of Block Size");
}

TEST(LoginPassword, OneCodeBookBlockUnderTheSettingsKey) {
    // The password stands in a fixed 24-byte field filled up with zeros, which is exactly one
    // block of the size used here.
    const std::vector<uint8_t> password = {'s', 'e', 'c', 'r', 'e', 't', 0, 0, 0, 0, 0, 0,
                                           0,   0,   0,   0,   0,   0,   0, 0, 0, 0, 0, 0};
    std::vector<uint8_t> out(24), again(24);
    // The built-in default: key "QuarnellLoginKey" followed by the chain's first 8 bytes "Quarnell".
    EncryptLoginPassword(password.data(), out.data(), 24);
    EXPECT_EQ(out, Hex("825b24c4335345e03c675179ad4c81f4a65dbf078aa9ed82"));
    // A second call gives the same bytes, so no chain or other state carries over from one login
    // to the next.
    EncryptLoginPassword(password.data(), again.data(), 24);
    EXPECT_EQ(again, out);

    // The stored value takes effect on the next call, so the key is looked up per call rather than
    // kept from the first one.
    ASSERT_TRUE(
        platform::registry::SetBinary(Root::LocalMachine, kNetworkKey, "LoginCipherKey", Counting(32, 1)));
    EncryptLoginPassword(password.data(), out.data(), 24);
    EXPECT_EQ(out, Hex("f6fb7322ed1a1aa5fbcba1fcdd93e836ffa5d67394242c74"));
    // Removed again so that later calls see the built-in key. The check above is an EXPECT, so a
    // mismatch there does not skip this step.
    platform::registry::DeleteValue(Root::LocalMachine, kNetworkKey, "LoginCipherKey");
}

TEST(NetSettings, MapServerSeedComesFromTheSettings) {
    const PacketIdSeed builtIn = GetMapServerSeed();
    ASSERT_TRUE(platform::registry::SetDword(Root::LocalMachine, kNetworkKey, "PacketSeedMultiplier", 77));
    const PacketIdSeed changed = GetMapServerSeed();
    EXPECT_EQ(changed.multiplier, 77u);
    // Only the multiplier was stored; the state and the increment fall back to their built-in
    // values independently of it.
    EXPECT_EQ(changed.state, builtIn.state);
    EXPECT_EQ(changed.increment, builtIn.increment);
    platform::registry::DeleteValue(Root::LocalMachine, kNetworkKey, "PacketSeedMultiplier");
}

TEST(MD5, DigestsOfTheRfcSuiteAtAnySplit) {
    struct Case {
        std::string text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        // 55 is the longest tail that leaves room in a 64-byte block for the padding byte and the
        // 8-byte length (55 + 1 + 8 = 64), and 64 is one full block. 0 and the whole size leave
        // one of the two updates empty.
        for (size_t split : {size_t{0}, size_t{1}, size_t{55}, size_t{64}, c.text.size()}) {
            // Short texts cannot be cut that late: for "abc" the splits 55 and 64 both become 3.
            const size_t at = std::min(split, c.text.size());
            MD5Context context;
            MD5Init(&context);
            MD5Update(&context, c.text.data(), static_cast<int>(at));
            MD5Update(&context, c.text.data() + at, -1);  // adds nothing
            MD5Update(&context, c.text.data() + at, static_cast<int>(c.text.size() - at));
            uint8_t digest[16];
            MD5Final(&context, digest);
            EXPECT_EQ(std::vector<uint8_t>(digest, digest + 16), Hex(c.digest)) << c.text << " split " << at;
        }
    }
}
