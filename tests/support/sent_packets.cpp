// The recorder of sent requests, installed on the one connection while it lives.
#include "support/sent_packets.h"

namespace testing_support {

// The earlier tap gets no packets while this one is installed. Nested recorders must go in reverse
// order, or a stale pointer is put back.
SentPackets::SentPackets() : m_previous(GetConnection()->m_sendTap) { GetConnection()->m_sendTap = this; }

SentPackets::~SentPackets() { GetConnection()->m_sendTap = m_previous; }

std::vector<uint16_t> SentPackets::Ids() const {
    std::vector<uint16_t> ids;
    for (const std::vector<uint8_t>& packet : packets) ids.push_back(U16Of(packet, 0));
    return ids;
}

uint16_t U16Of(const std::vector<uint8_t>& packet, size_t at) {
    // Low byte first: bytes 34 12 (hex) give 0x1234.
    return at + 2 <= packet.size() ? static_cast<uint16_t>(packet[at] | packet[at + 1] << 8) : 0;
}

uint32_t U32Of(const std::vector<uint8_t>& packet, size_t at) {
    // The range check covers all four bytes, so a value cut off by the packet's end gives 0 and
    // not its lower half.
    return at + 4 <= packet.size() ? U16Of(packet, at) | static_cast<uint32_t>(U16Of(packet, at + 2)) << 16
                                   : 0;
}

}  // namespace testing_support
