// The goods records that the NPC shop and the point shop share: 11 bytes each, price, second
// price, type and item id, added to the shop list as goods for sale.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

struct HandlerContext;

namespace shop_records {

inline constexpr size_t kBuyRecordSize = 11;

// Each whole record after the header, as an entry of index -1, identified.
void AddBuyRecords(HandlerContext& ctx, std::span<const uint8_t> p, size_t header);

}  // namespace shop_records
