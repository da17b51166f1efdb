// The login requests' layouts.
#include "login/login_requests.h"

#include "context/character_info.h"
#include "net/md5.h"
#include "net/packet_builder.h"

namespace {

// Lays out each login request as bytes: a PacketBuilder gets the packet id and total size, the
// fields go in at fixed offsets, and Take yields the finished block. Nothing here reads the mode's
// state or sends anything; the callers pass every value in and hand the bytes to SendLoginRequest.
// Offsets start at 2, behind the id, except in the token login, whose varying length is written
// there first. The client-type code and the challenge digest are worked out separately and passed
// to the builders as plain values.
constexpr int kServiceTypes = 20;
// clang-format off
// By service type: the test server's code, the PK server's, every other server type's.
constexpr uint8_t kClientTypes[kServiceTypes][3] = {
    {2, 0, 0},   {14, 0, 1},  {9, 28, 3},  {4, 0, 4},   {5, 0, 5},   {10, 29, 7},  {13, 34, 12},
    {18, 27, 15}, {16, 0, 16}, {17, 0, 17}, {20, 0, 20}, {21, 0, 21}, {22, 0, 22}, {23, 0, 23},
    {25, 0, 25}, {33, 32, 26}, {2, 0, 0},  {2, 0, 30},  {2, 0, 31},  {35, 0, 35},
};
// clang-format on

constexpr size_t kTokenHeader = 92;
// The longest token login is 92 + 500 = 592 bytes, well within the 16-bit length field.
constexpr size_t kTokenMax = 500;

}  // namespace

uint8_t GetClientTypeCode(int serverType, int serviceType) {
    // An unknown service type gives 0, a code that the table also holds for known ones, so 0 does
    // not mark an error.
    if (serviceType < 0 || serviceType >= kServiceTypes) return 0;
    // Service type 5 has the row 10, 29, 7: server type 1 gets 10, server type 5 gets 29 and any
    // other gets 7.
    const int column = serverType == 1 ? 0 : serverType == 5 ? 1 : 2;
    return kClientTypes[serviceType][column];
}

Bytes BuildAccountLogin(uint32_t version, std::string_view account, std::span<const uint8_t, 24> password,
                        uint8_t clientType) {
    PacketBuilder p(0x64, 55);
    p.U32(2, version);
    p.Text(6, account, 24);
    p.Bytes(30, password.data(), password.size());
    p.U8(54, clientType);
    // The password ends at 30 + 24 = 54, where the client type takes the last of the 55 bytes. The
    // span's fixed extent of 24 keeps the password from reaching it.
    return p.Take();
}

Bytes BuildTokenLogin(uint32_t version, uint8_t clientType, std::string_view account,
                      std::string_view macText, std::string_view localAddress, std::string_view token) {
    // Cut before anything is sized: the builder's size, the length field and the copied text all
    // use token.size() and have to agree.
    token = token.substr(0, kTokenMax);
    PacketBuilder p(0x825, kTokenHeader + token.size());
    p.U16(2, static_cast<uint16_t>(kTokenHeader + token.size()));
    p.U32(4, version);
    p.U8(8, clientType);
    p.Text(9, account.substr(0, 24), 50);  // the field's last byte stays the terminator
    // These fields meet without a gap: 60 + 17 = 77 and 77 + 15 = 92, which is kTokenHeader.
    // Widening either one would run into the next.
    p.Text(60, macText, 17);
    p.Text(77, localAddress, 15);
    p.Text(kTokenHeader, token, token.size());
    return p.Take();
}

Bytes BuildPasswordEncryptRequest() { return PacketBuilder(0x1db, 2).Take(); }

// Exactly one of the two conditions holds, so the challenge is hashed once, before or after the
// password; MD5 depends on that order. The password goes in by its length, without a terminator.
void DigestChallenge(std::span<const uint8_t> challenge, std::string_view password, bool passwordFirst,
                     uint8_t digest[16]) {
    MD5Context md5;
    MD5Init(&md5);
    if (!passwordFirst) MD5Update(&md5, challenge.data(), static_cast<int>(challenge.size()));
    MD5Update(&md5, password.data(), static_cast<int>(password.size()));
    if (passwordFirst) MD5Update(&md5, challenge.data(), static_cast<int>(challenge.size()));
    MD5Final(&md5, digest);
}

Bytes BuildChallengeAnswer(int serviceType, uint32_t version, std::string_view account,
                           std::span<const uint8_t, 16> digest, uint8_t clientType, uint8_t connectionByte) {
    const uint16_t id = serviceType == 5 ? 0x1fa : serviceType == 2 ? 0x27c : 0x1dd;
    // The shared fields end with the client type at byte 46, which makes 47 bytes. Id 0x1fa adds
    // the connection byte at 47 and so needs 48.
    PacketBuilder p(id, id == 0x1fa ? 48 : id == 0x27c ? 60 : 47);
    p.U32(2, version);
    p.Text(6, account, 24);
    p.Bytes(30, digest.data(), digest.size());
    p.U8(46, clientType);
    if (id == 0x1fa) p.U8(47, connectionByte);
    return p.Take();
}

Bytes BuildEnterCharServer(uint32_t accountId, uint32_t loginId1, uint32_t loginId2, uint8_t sex) {
    PacketBuilder p(0x65, 17);
    p.U32(2, accountId);
    p.U32(6, loginId1);
    p.U32(10, loginId2);
    // The three ids end at byte 13 and sex sits at 16; the two bytes between are not written here.
    p.U8(16, sex);
    return p.Take();
}

Bytes BuildKeepAlive(uint32_t accountId) {
    // The poll routes an incoming packet of this same id to Ignore.
    PacketBuilder p(0x187, 6);
    p.U32(2, accountId);
    return p.Take();
}

Bytes BuildChooseCharacter(uint8_t slot) {
    PacketBuilder p(0x66, 3);
    p.U8(2, slot);
    return p.Take();
}

Bytes BuildMakeCharacter(const CHARACTER_INFO& record) {
    PacketBuilder p(0x970, 31);
    // strnlen stops at the array's size, so a name that fills the whole array without a terminator
    // is still read within bounds.
    p.Text(2, std::string_view(record.name, strnlen(record.name, sizeof record.name)), 24);
    p.U8(26, record.slot);
    p.U16(27, static_cast<uint16_t>(record.headPalette));
    p.U16(29, static_cast<uint16_t>(record.head));
    return p.Take();
}

Bytes BuildDeleteCharacter(int serviceType, uint32_t charId, std::string_view answer) {
    PacketBuilder p(0x829, 12);
    p.U32(2, charId);
    if (serviceType != 0 || answer.size() >= 6) p.Text(6, answer, 6);
    return p.Take();
}

Bytes BuildDeleteCharacterLong(uint32_t charId, std::string_view answer) {
    PacketBuilder p(0x1fb, 56);
    p.U32(2, charId);
    p.Text(6, answer, 49);
    return p.Take();
}

Bytes BuildConfirmAnswer() {
    PacketBuilder p(0x1bf, 3);
    p.U8(2, 1);
    return p.Take();
}

Bytes BuildRenameConfirm(uint32_t charId) {
    PacketBuilder p(0x28f, 6);
    p.U32(2, charId);
    return p.Take();
}

Bytes BuildZoneChoice(uint8_t slot, uint32_t zoneIndex) {
    PacketBuilder p(0x841, 4);
    p.U8(2, slot);
    // The index has one byte on the wire, so it must stay below 256: 300 would go out as 44.
    p.U8(3, static_cast<uint8_t>(zoneIndex));
    return p.Take();
}

Bytes BuildListPageRequest() { return PacketBuilder(0x9a1, 2).Take(); }

Bytes BuildMacLogin(uint32_t version, std::string_view account, std::string_view password, uint8_t clientType,
                    std::string_view localAddress, std::string_view adapterText) {
    PacketBuilder p(0x277, 84);
    p.U32(2, version);
    p.Text(6, account, 24);
    p.Text(30, password, 24);
    p.U8(54, clientType);
    p.Text(55, localAddress, 15);
    // The address text ends by byte 69, and 71 + 13 = 84 is the packet's full size.
    p.Text(71, adapterText, 13);
    return p.Take();
}
