// Item records in the server's item-list layouts, written from item records.
#pragma once
#include <string>
#include <vector>

#include "data/item_records.h"

// The records back to back, without a packet header.
std::string WriteItemRecords(ItemRecordLayout layout, const std::vector<InventoryItem>& items);
