// The requests a test makes the client send: every packet the connection is given, as it was
// before its id was scrambled, recorded whether or not a socket is open.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "net/connection.h"

namespace testing_support {

class SentPackets : public CPacketSendTap {
public:
    SentPackets();
    ~SentPackets() override;
    SentPackets(const SentPackets&) = delete;
    SentPackets& operator=(const SentPackets&) = delete;

    void OnSendPacket(std::span<const uint8_t> packet) override {
        packets.emplace_back(packet.begin(), packet.end());
    }
    // The ids in the order sent.
    std::vector<uint16_t> Ids() const;
    void Clear() { packets.clear(); }

    std::vector<std::vector<uint8_t>> packets;

private:
    CPacketSendTap* m_previous;
};

// The little-endian value at an offset of a recorded packet; 0 past its end.
uint32_t U32Of(const std::vector<uint8_t>& packet, size_t at);
uint16_t U16Of(const std::vector<uint8_t>& packet, size_t at);

}  // namespace testing_support
