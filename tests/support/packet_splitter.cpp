// Cutting a received byte stream into its packets.
#include "support/packet_splitter.h"

#include <cstdint>

#include "net/packet_framing.h"

namespace testing_support {

// Each cut starts where the last one ended, so the packets come out in stream order and an empty
// stream gives an empty list.
std::vector<std::string> SplitPackets(const std::string& bytes) {
    std::vector<std::string> packets;
    size_t at = 0;
    while (at < bytes.size()) {
        const auto* data = reinterpret_cast<const uint8_t*>(bytes.data() + at);
        const Frame frame = FramePacket(data, static_cast<int>(bytes.size() - at));
        // The first frame that isn't whole ends the walk, and the bytes from there on are dropped.
        if (frame.status != FrameStatus::Whole) break;
        packets.push_back(bytes.substr(at, static_cast<size_t>(frame.length)));
        at += static_cast<size_t>(frame.length);
    }
    return packets;
}

}  // namespace testing_support
