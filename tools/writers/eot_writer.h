// Writer of embedded OpenType (".eot") files around TrueType/OpenType font bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t kEotVersion1 = 0x00010000, kEotVersion21 = 0x00020001, kEotVersion22 = 0x00020002;
constexpr uint32_t kEotFlagCompressed = 0x4, kEotFlagXor = 0x10000000;

// An uncompressed file of the version; with kEotFlagXor the font bytes are stored XOR 0x50.
std::string WriteEot(const std::vector<uint8_t>& font, const std::u16string& familyName,
                     uint32_t version = kEotVersion21, uint32_t flags = 0);
