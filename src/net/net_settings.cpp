// Network values shared with the servers: settings under the program's key, with built-in defaults.
#include "net/net_settings.h"

#include <cstring>

#include "platform/registry.h"

namespace {

// Reads each value from the machine-wide registry key below and falls back to a built-in default
// when the query yields none. Nothing is cached, so each call queries the registry again.
constexpr const char* kNetworkKey = "Software\\Solvane Soft\\Quarnell\\Network";

uint32_t ReadDword(const char* name, uint32_t fallback) {
    return platform::registry::QueryDword(platform::registry::Root::LocalMachine, kNetworkKey, name)
        .value_or(fallback);
}

}  // namespace

// Each part falls back separately, so setting just one value combines it with the defaults of the
// other two.
PacketIdSeed GetMapServerSeed() {
    return {ReadDword("PacketSeedState", 0x2F6B1C37u), ReadDword("PacketSeedMultiplier", 1664525u),
            ReadDword("PacketSeedIncrement", 1013904223u)};
}

std::array<uint8_t, 32> GetLoginKeyMaterial() {
    std::array<uint8_t, 32> material;
    std::memcpy(material.data(), "QuarnellLoginKeyQuarnellChainVal", material.size());
    const auto value =
        platform::registry::Query(platform::registry::Root::LocalMachine, kNetworkKey, "LoginCipherKey");
    // The value replaces the default only as a whole: a binary value of 16 bytes, for example, is
    // ignored and all 32 default bytes stay.
    if (value && value->type == platform::registry::kBinary && value->data.size() == material.size()) {
        std::memcpy(material.data(), value->data.data(), material.size());
    }
    return material;
}

std::string GetLoginLogHost() {
    return platform::registry::QueryString(platform::registry::Root::LocalMachine, kNetworkKey,
                                           "LoginLogHost")
        .value_or("");
}
