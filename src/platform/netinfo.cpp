// Adapter and host addresses from getifaddrs and the resolver.
#include "platform/netinfo.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netdb.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>

namespace platform::netinfo {

std::optional<std::array<uint8_t, 6>> FirstAdapterAddress() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return std::nullopt;
    // getifaddrs gives no stable order; sorting by name keeps "the first adapter" the same each run.
    std::map<std::string, std::array<uint8_t, 6>> adapters;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        // An interface without an address has a null ifa_addr; the AF_PACKET entry is the one that
        // carries the hardware address.
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET) continue;
        if ((a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
        // Hardware addresses of another length are passed over, so the copy below fills the array
        // exactly.
        if (link->sll_halen != 6) continue;
        std::array<uint8_t, 6> address;
        std::memcpy(address.data(), link->sll_addr, address.size());
        adapters.emplace(a->ifa_name, address);
    }
    ::freeifaddrs(list);
    if (adapters.empty()) return std::nullopt;
    // Names compare as text, not by number: eth10 comes before eth2.
    return adapters.begin()->second;
}

std::optional<uint32_t> HostIPv4Address() {
    // The last byte is kept out of the call and stays zero, so a cut name still ends.
    char name[100] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return std::nullopt;
    addrinfo hints{};
    // Asking for IPv4 alone is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &found) != 0 || !found) return std::nullopt;
    const uint32_t address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(found);
    return address;
}

std::array<char, 16> DottedText(uint32_t address) {
    // Four numbers of up to three digits, three dots and the closing zero make 16.
    std::array<char, 16> text{};
    in_addr a{};
    a.s_addr = address;
    ::inet_ntop(AF_INET, &a, text.data(), text.size());
    return text;
}

}  // namespace platform::netinfo
