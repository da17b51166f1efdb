// The whole packets of a byte stream that a peer received, cut as the client cuts them.
#pragma once
#include <string>
#include <vector>

namespace testing_support {

// Framed by the packet-length table; a partial packet at the end is left out.
std::vector<std::string> SplitPackets(const std::string& bytes);

}  // namespace testing_support
