// Values the client shares with the servers, read from the settings so a deployment can change them.
#pragma once
#include <array>
#include <cstdint>
#include <string>

struct PacketIdSeed {
    uint32_t state;
    uint32_t multiplier;
    uint32_t increment;
};

// The packet-id generator's seed for every map-server connection.
PacketIdSeed GetMapServerSeed();

// The account login's cipher material: a 16-byte key followed by a 16-byte chain.
std::array<uint8_t, 32> GetLoginKeyMaterial();

// The host that receives the login log datagram; empty (the default) sends nothing.
std::string GetLoginLogHost();
