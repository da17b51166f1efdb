// The bytes of every request the login mode sends, built from the values each carries.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "net/map_requests.h"

struct CHARACTER_INFO;

// Hands a built request to the connection.
void SendLoginRequest(Bytes bytes);

// The client-type byte of the login requests by server type and service type.
uint8_t GetClientTypeCode(int serverType, int serviceType);

// The account login; password is the 24-byte field as it goes on the wire.
Bytes BuildAccountLogin(uint32_t version, std::string_view account, std::span<const uint8_t, 24> password,
                        uint8_t clientType);
// The token login: the account name (at most 24 characters, in a 51-byte field), the adapter and local
// address texts, then the token (at most 500 characters).
Bytes BuildTokenLogin(uint32_t version, uint8_t clientType, std::string_view account,
                      std::string_view macText, std::string_view localAddress, std::string_view token);
Bytes BuildPasswordEncryptRequest();
// The answer to the account server's challenge: id 0x1fa on service type 5, 0x27c on 2, else 0x1dd.
Bytes BuildChallengeAnswer(int serviceType, uint32_t version, std::string_view account,
                           std::span<const uint8_t, 16> digest, uint8_t clientType, uint8_t connectionByte);
// The challenge digest: challenge then password, or password first when passwordFirst is set.
void DigestChallenge(std::span<const uint8_t> challenge, std::string_view password, bool passwordFirst,
                     uint8_t digest[16]);

Bytes BuildEnterCharServer(uint32_t accountId, uint32_t loginId1, uint32_t loginId2, uint8_t sex);
Bytes BuildKeepAlive(uint32_t accountId);
Bytes BuildChooseCharacter(uint8_t slot);
Bytes BuildMakeCharacter(const CHARACTER_INFO& record);
// The short deletion request carries the answer's first six characters; on service type 0 an answer
// shorter than six goes as an empty field.
Bytes BuildDeleteCharacter(int serviceType, uint32_t charId, std::string_view answer);
Bytes BuildDeleteCharacterLong(uint32_t charId, std::string_view answer);
Bytes BuildConfirmAnswer();
Bytes BuildRenameConfirm(uint32_t charId);
Bytes BuildZoneChoice(uint8_t slot, uint32_t zoneIndex);
Bytes BuildListPageRequest();
// The adapter-address login of the web utilities (not sent by the login flow).
Bytes BuildMacLogin(uint32_t version, std::string_view account, std::string_view password, uint8_t clientType,
                    std::string_view localAddress, std::string_view adapterText);
