// The login requests' layouts, field by field, and the client-type table.
#include "login/login_requests.h"

#include <gtest/gtest.h>

#include <cstring>

#include "context/character_info.h"
#include "login_fixture.h"
#include "net/connection.h"

using login_test::Text;
using login_test::U16;
using login_test::U32;

namespace {

// Calls the builders of the login requests and checks the bytes they return: ids, offsets, field
// widths, cutting and zero fill. The client-type table and the challenge digest are tested on
// their own, as their results go into those requests. Nothing is sent; CConnection serves only as
// the table of packet lengths. Str keeps embedded zeros, so that U16, U32, Text and substr can
// then read fields by their offset.
std::string Str(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

TEST(LoginRequests, FixedRequestsHaveTheirTableLength) {
    const uint8_t password[24] = {}, digest[16] = {};
    CHARACTER_INFO record{};
    // A fixed request carries no length field, so its size has to match the table entry for its
    // id. The challenge answer is listed three times because its first argument selects the
    // layout.
    const Bytes requests[] = {
        BuildAccountLogin(1, "a", password, 0),
        BuildPasswordEncryptRequest(),
        BuildChallengeAnswer(1, 1, "a", digest, 0, 0),
        BuildChallengeAnswer(5, 1, "a", digest, 0, 0),
        BuildChallengeAnswer(2, 1, "a", digest, 0, 0),
        BuildEnterCharServer(1, 2, 3, 1),
        BuildKeepAlive(1),
        BuildChooseCharacter(1),
        BuildMakeCharacter(record),
        BuildDeleteCharacter(1, 1, "abcdef"),
        BuildDeleteCharacterLong(1, "a"),
        BuildConfirmAnswer(),
        BuildRenameConfirm(1),
        BuildZoneChoice(1, 2),
        BuildListPageRequest(),
        BuildEnterMap(1, 2, 3, 4, 1),
        BuildMacLogin(1, "a", "b", 0, "1.2.3.4", "abc\n"),
    };
    for (const Bytes& r : requests) {
        // The id is in the first two bytes, low byte first: 41 08 gives 0x0841.
        const int id = r[0] | r[1] << 8;
        EXPECT_EQ(static_cast<int>(r.size()), CConnection::GetPacketSize(id)) << std::hex << id;
    }
}

TEST(LoginRequests, ClientTypesByServerAndServiceType) {
    // The code depends on both numbers: service type 2 gives 9, 28 or 3 for server types 1, 5 and
    // 3, while 19 gives 35 for both server types tried. Service type 20 ends at 0.
    struct Case {
        int serverType, serviceType, code;
    } cases[] = {{1, 0, 2},  {5, 0, 0},   {0, 0, 0},   {1, 2, 9},   {5, 2, 28},  {3, 2, 3},   {5, 7, 27},
                 {0, 7, 15}, {1, 15, 33}, {5, 15, 32}, {0, 17, 30}, {1, 19, 35}, {0, 19, 35}, {0, 20, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GetClientTypeCode(c.serverType, c.serviceType), c.code)
            << c.serverType << "/" << c.serviceType;
}

TEST(LoginRequests, TheTokenLoginLaysOutItsTexts) {
    // The part before the token is 92 bytes: id 2, length 2, version 4, client type 1, account 51,
    // hardware address 17 and network address 15. Of the 600 token characters 500 are sent, so the
    // length field reads 592, header included.
    const std::string p = Str(BuildTokenLogin(0x01020304, 22, std::string(30, 'n'), "AA-BB-CC-DD-EE-FF",
                                              "111.111.111.111", std::string(600, 't')));
    ASSERT_EQ(p.size(), 92u + 500u) << "the token is cut at 500 characters";
    EXPECT_EQ(U16(p, 0), 0x825);
    EXPECT_EQ(U16(p, 2), 592);
    EXPECT_EQ(U32(p, 4), 0x01020304u);
    EXPECT_EQ(p[8], 22);
    EXPECT_EQ(Text(p, 9, 51), std::string(24, 'n')) << "at most 24 characters, then zeros";
    EXPECT_EQ(p.substr(60, 17), "AA-BB-CC-DD-EE-FF");
    EXPECT_EQ(p.substr(77, 15), "111.111.111.111") << "fills its field without a terminator";
    EXPECT_EQ(p.substr(92), std::string(500, 't'));
    // Short or empty texts do not move what follows them: the address still starts at 77, and its
    // 8 characters are filled up with 7 zeros.
    const std::string shortAddress = Str(BuildTokenLogin(1, 1, "a", "", "10.0.0.1", "x"));
    EXPECT_EQ(shortAddress.substr(77, 15), std::string("10.0.0.1") + std::string(7, '\0'));
}

TEST(LoginRequests, DeletionAnswers) {
    struct Case {
        int serviceType;
        const char* answer;
        std::string field;
    } cases[] = {
        {3, "abcdefgh", "abcdef"},
        {0, "abcdef", "abcdef"},
        {0, "abcde", std::string(6, '\0')},  // too short for the Korean service: sent empty
        {3, "abc", std::string("abc\0\0\0", 6)},
    };
    for (const Case& c : cases) {
        const std::string p = Str(BuildDeleteCharacter(c.serviceType, 0xA1B2C3D4, c.answer));
        EXPECT_EQ(U32(p, 2), 0xA1B2C3D4u);
        // The field is always six bytes with no room for a terminator: a longer answer is cut, and
        // a shorter one is filled with zeros where the service accepts it.
        EXPECT_EQ(p.substr(6), c.field) << c.answer;
    }
    // The long form has a 50-byte field from offset 6: 49 characters, then a zero at 55 even when
    // the answer is longer.
    const std::string longForm = Str(BuildDeleteCharacterLong(7, std::string(60, 'e')));
    EXPECT_EQ(longForm.substr(6, 49), std::string(49, 'e'));
    EXPECT_EQ(longForm[55], '\0');
}

TEST(LoginRequests, TheChallengeAnswer) {
    // MD5("abc") whichever side of an empty challenge the password is on.
    const uint8_t abc[16] = {0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0,
                             0xd6, 0x96, 0x3f, 0x7d, 0x28, 0xe1, 0x7f, 0x72};
    uint8_t digest[16];
    DigestChallenge({}, "abc", false, digest);
    EXPECT_EQ(0, std::memcmp(digest, abc, 16));
    // With false the challenge comes first, and "ab" followed by "c" gives the known digest of
    // "abc". With true the password leads and the digest must differ.
    const uint8_t challenge[] = {'a', 'b'};
    uint8_t first[16], second[16];
    DigestChallenge(challenge, "c", false, first);
    EXPECT_EQ(0, std::memcmp(first, abc, 16));
    DigestChallenge(challenge, "c", true, second);  // "cab"
    EXPECT_NE(0, std::memcmp(second, abc, 16));

    const std::string p = Str(BuildChallengeAnswer(5, 9, "acct", abc, 7, 13));
    EXPECT_EQ(U16(p, 0), 0x1fa);
    EXPECT_EQ(U32(p, 2), 9u);
    EXPECT_EQ(Text(p, 6, 24), "acct");
    EXPECT_EQ(p.substr(30, 16), std::string(reinterpret_cast<const char*>(abc), 16));
    EXPECT_EQ(p[46], 7);
    EXPECT_EQ(p[47], 13);
    // Type 2 uses another layout: the bytes from 47 on are zeros, and the last argument does not
    // show up there as it does for type 5.
    const std::string other = Str(BuildChallengeAnswer(2, 9, "acct", abc, 7, 13));
    EXPECT_EQ(other.substr(47), std::string(13, '\0'));
}

TEST(LoginRequests, SmallRequests) {
    // The second number is sent as one byte, so only 0x34 of 0x1234 remains.
    EXPECT_EQ(Str(BuildZoneChoice(3, 0x1234)), std::string("\x41\x08\x03\x34", 4));
    EXPECT_EQ(Str(BuildConfirmAnswer()), std::string("\xbf\x01\x01", 3));
    EXPECT_EQ(Str(BuildKeepAlive(0x01020304)), std::string("\x87\x01\x04\x03\x02\x01", 6));
    // The length is passed to std::string because the expected bytes contain zeros, which would
    // end a plain literal early.
    EXPECT_EQ(Str(BuildRenameConfirm(5)), std::string("\x8f\x02\x05\x00\x00\x00", 6));
    const std::string map = Str(BuildEnterMap(1, 2, 3, 4, 1));
    EXPECT_EQ(U32(map, 2), 1u);
    EXPECT_EQ(U32(map, 6), 2u);
    EXPECT_EQ(U32(map, 10), 3u);
    EXPECT_EQ(U32(map, 14), 4u);
    EXPECT_EQ(map[18], 1);
    // The password takes 24 bytes from 30, then come the client type at 54, the address in 16
    // bytes from 55, and the hardware text from 71 with its line end kept.
    const std::string mac = Str(BuildMacLogin(1, "acct", "pw", 4, "10.0.0.1", "0a0b0c0d0e0f\n"));
    EXPECT_EQ(Text(mac, 30, 24), "pw");
    EXPECT_EQ(mac[54], 4);
    EXPECT_EQ(Text(mac, 55, 16), "10.0.0.1");
    EXPECT_EQ(mac.substr(71), "0a0b0c0d0e0f\n");
}
