// The server's item-list packets, built for tests and fuzz seeds.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/item_records.h"

namespace item_packets {

// A list packet: id, total length, the header bytes after those four, then the records.
std::string ItemList(uint16_t id, const std::string& headerRest, ItemRecordLayout layout,
                     const std::vector<InventoryItem>& items);
// The 24 header bytes of a named storage list: the name, zero-padded.
std::string StorageName(const std::string& name);
// The 41 header bytes of 0x997 after the length: name, job, hair, four looks, two palettes, sex.
std::string InspectedHeader(const std::string& name, int16_t job, int16_t hair, uint8_t sex);

}  // namespace item_packets
