// The login password cipher: one Rijndael block in code-book mode under the shared key material.
#include "net/login_password.h"

#include <cstring>

#include "net/aes.h"
#include "net/net_settings.h"

void EncryptLoginPassword(const uint8_t* data, uint8_t* out, int length) {
    // The key runs on into the chain's first bytes for keys longer than 16; the chain is padded with
    // zeros past its 16 bytes and takes no part in code-book mode.
    const std::array<uint8_t, 32> material = GetLoginKeyMaterial();
    uint8_t chain[32] = {};
    std::memcpy(chain, material.data() + 16, 16);
    CAES aes;
    aes.SetKey(material.data(), chain, length, length);
    uint8_t work[128] = {};
    aes.EncryptData(data, work, static_cast<unsigned>(length), CAES::kCodeBook);
    std::memcpy(out, work, static_cast<size_t>(length));
}
