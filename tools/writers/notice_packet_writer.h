// The map server's list packets of bonus rates, shop search pages and quests, built for tests and
// fuzz seeds.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace notice_packets {

// Experience, death penalty and drop, in thousandths of a per cent.
struct RateValues {
    int32_t exp = 0, death = 0, drop = 0;
};
struct RateSource {
    uint8_t kind;
    RateValues rates;
};
// 0x8cb (or 0x97b): the totals, then one 13-byte record per source.
std::string BonusRates(const RateValues& total, const std::vector<RateSource>& sources, uint16_t id = 0x8cb);

struct ShopOffer {
    int32_t storeId = 0, ownerId = 0;
    std::string title;  // written into its 80-byte field, cut or zero-padded
    uint16_t itemId = 0;
    uint8_t type = 0;
    int32_t price = 0;
    uint16_t count = 0;
    uint8_t refine = 0;
    uint16_t cards[4] = {};
};
// 0x836: a page of the shop search's results.
std::string ShopSearchPage(uint8_t firstPage, uint8_t morePages, uint8_t remaining,
                           const std::vector<ShopOffer>& offers);

struct HuntEntry {
    uint32_t monsterId = 0;
    int16_t count = 0, required = 0;
    std::string name;  // written into its 24-byte field
};
struct QuestRecord {
    uint32_t id = 0;
    uint8_t active = 0;
    int32_t endTime = 0;
    std::vector<HuntEntry> hunts;
    std::optional<int16_t> huntCount =
        std::nullopt;  // what the record says it holds; none writes the entries' number
};
// 0x97a: the count as given (it need not match the records), then the records.
std::string QuestList(int32_t count, const std::vector<QuestRecord>& quests);

}  // namespace notice_packets
