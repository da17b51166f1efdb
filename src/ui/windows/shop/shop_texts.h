// The NPC shop windows' words and numbers: the currency of a shop, prices, totals and the balloon
// over an entry, with every total in 64 bits.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct DragInfo;
struct InventoryItem;

namespace shop_texts {

// "Zobe" outside a point shop; in one the service's point word.
std::string CurrencyWord(bool pointShop);
// The one-letter mark of the shop list's rows.
std::string CurrencyMark(bool pointShop);
// Grouped digits of any total.
std::string Thousands(int64_t value);
// " %s %s" when both prices are equal, else " %d -> %s %s".
std::string PriceText(const InventoryItem& item, const std::string& word);
// The balloon: name, (count and the "ea" word when withCount), then the price text.
std::string BalloonText(const InventoryItem& item, bool withCount, const std::string& word);
// "Total : %s <word>".
std::string TotalLine(int64_t total, const std::string& word);
// Count times second price over the entries.
int64_t Total(const std::vector<InventoryItem>& list);
// The item a drag record carries: its index, prices, count, type and id text.
InventoryItem ItemFromDrag(const DragInfo& drag);
// The chat window brought up and the text printed in the error colour.
void ErrorLine(const std::string& text);

}  // namespace shop_texts
