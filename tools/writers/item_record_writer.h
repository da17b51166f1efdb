// Item records in the server's item-list layouts, and skill records in the skill list's.
#pragma once
#include <string>
#include <vector>

#include "data/item_records.h"

// The records back to back, without a packet header.
std::string WriteItemRecords(ItemRecordLayout layout, const std::vector<InventoryItem>& items);
// The 37-byte skill records back to back; the bytes the client skips hold the id name.
std::string WriteSkillRecords(const std::vector<PlayerSkillInfo>& skills);
