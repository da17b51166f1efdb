// The machine's own network addresses: the first adapter's hardware address and the host name's address.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace platform::netinfo {

// The hardware address of the first interface that is up and not the loopback, in name order.
std::optional<std::array<uint8_t, 6>> FirstAdapterAddress();
// The first IPv4 address the host name resolves to, in network byte order.
std::optional<uint32_t> HostIPv4Address();
// Dotted-decimal text of an address in network byte order.
std::array<char, 16> DottedText(uint32_t address);

}  // namespace platform::netinfo
