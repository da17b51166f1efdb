// The map leg's answers to the player's own requests: back to the character list, a stat raised,
// a whisper, an emotion, and the guide's deals with the money and goods that change hands.
#include <algorithm>
#include <cstring>

#include "writers/chat_packet_writer.h"
#include "writers/login_server_script.h"

namespace {

uint16_t U16At(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

constexpr uint16_t kMoneyParam = 20, kStatusPointsParam = 9, kFirstStatParam = 13;
constexpr uint8_t kLastStatValue = 99;

std::string Money(uint32_t money) {
    return chat_packets::Fixed(0xb1, 8, {{2, 2, kMoneyParam}, {4, 4, money}});
}

// An item put into the inventory (0xa0, result 0): identified, at its place when it is equipment.
std::string ItemObtained(int16_t index, uint16_t count, const LoginServerScript::DemoGoods& goods) {
    constexpr uint8_t kWeaponType = 4;
    constexpr uint32_t kHandLocation = 2;
    return chat_packets::Fixed(0xa0, 23,
                               {{2, 2, uint16_t(index)},
                                {4, 2, count},
                                {6, 2, goods.id},
                                {8, 1, 1},
                                {19, 2, goods.type == kWeaponType ? kHandLocation : 0},
                                {21, 1, goods.type}});
}

}  // namespace

// Character select (1) is granted at once; the restart at the save point (0) is no road of the demo.
std::string LoginServerScript::LeaveForCharacterList(const uint8_t* packet, int length) const {
    if (length < 3 || packet[2] != 1) return {};
    return chat_packets::Fixed(0xb3, 3, {{2, 1, 1}});
}

// One point on a base stat while the status points pay for it, with the points left.
std::string LoginServerScript::RaiseStat(uint16_t code) {
    if (code < kFirstStatParam || code >= kFirstStatParam + std::size(m_stats)) return {};
    uint8_t& stat = m_stats[code - kFirstStatParam];
    if (m_statusPoints < kDemoStatRaiseCost || stat >= kLastStatValue)
        return chat_packets::Fixed(0xbc, 6, {{2, 2, code}, {4, 1, 0}, {5, 1, stat}});
    ++stat;
    m_statusPoints -= kDemoStatRaiseCost;
    return chat_packets::Fixed(0xbc, 6, {{2, 2, code}, {4, 1, 1}, {5, 1, stat}}) +
           chat_packets::Fixed(0xb0, 8, {{2, 2, kStatusPointsParam}, {4, 4, m_statusPoints}});
}

// A whisper reaches the demo's known names (result 0); others are no character (result 1).
std::string LoginServerScript::AnswerWhisper(const uint8_t* packet, int length) const {
    constexpr int kNameAt = 4, kNameSize = 24;
    if (length < kNameAt + kNameSize) return {};
    const auto* text = reinterpret_cast<const char*>(packet + kNameAt);
    const std::string_view name(text, strnlen(text, kNameSize));
    const bool known = std::ranges::find(kDemoWhisperNames, name) != std::end(kDemoWhisperNames);
    return chat_packets::Fixed(0x98, 3, {{2, 1, known ? 0u : 1u}});
}

std::string LoginServerScript::Emote(uint8_t emotion) const {
    return chat_packets::Fixed(0xc0, 7, {{2, 4, kAccountId}, {6, 1, emotion}});
}

// A cart of the guide's goods (records of count and item id): refused whole when a good is not his
// or the money does not reach (result 1); otherwise each good enters the inventory, the potions on
// their stack and each piece of equipment at a free index of its own, and the money goes down.
std::string LoginServerScript::BuyGoods(const uint8_t* packet, int length) {
    constexpr int kRecordsAt = 4, kRecordSize = 4;
    const std::string refused = chat_packets::Fixed(0xca, 3, {{2, 1, 1}});
    uint64_t total = 0;
    for (int at = kRecordsAt; at + kRecordSize <= length; at += kRecordSize) {
        const uint16_t count = U16At(packet + at), id = U16At(packet + at + 2);
        const auto* goods = std::ranges::find(kDemoGoods, id, &DemoGoods::id);
        if (goods == std::end(kDemoGoods)) return refused;
        total += uint64_t(goods->price) * count;
    }
    if (total > m_money) return refused;
    std::string answer;
    for (int at = kRecordsAt; at + kRecordSize <= length; at += kRecordSize) {
        const uint16_t count = U16At(packet + at), id = U16At(packet + at + 2);
        const DemoGoods& goods = *std::ranges::find(kDemoGoods, id, &DemoGoods::id);
        if (id == kDemoPotionItem) {
            m_carried[kDemoPotionIndex] += count;
            answer += ItemObtained(kDemoPotionIndex, count, goods);
            continue;
        }
        for (uint16_t piece = 0; piece < count; ++piece) {
            m_carried[m_nextFreeIndex] = 1;
            answer += ItemObtained(m_nextFreeIndex++, 1, goods);
        }
    }
    m_money -= uint32_t(total);
    return answer + Money(m_money) + chat_packets::Fixed(0xca, 3, {{2, 1, 0}});
}

// A cart of the player's items (records of inventory index and count): refused whole when the guide
// does not buy one or the player carries fewer (result 1); otherwise the pieces leave the inventory
// and the money goes up.
std::string LoginServerScript::SellGoods(const uint8_t* packet, int length) {
    constexpr int kRecordsAt = 4, kRecordSize = 4;
    const std::string refused = chat_packets::Fixed(0xcb, 3, {{2, 1, 1}});
    uint64_t total = 0;
    for (int at = kRecordsAt; at + kRecordSize <= length; at += kRecordSize) {
        const int16_t index = int16_t(U16At(packet + at));
        const uint16_t count = U16At(packet + at + 2);
        const auto* bought = std::ranges::find(kDemoBought, index, &DemoBought::index);
        const auto carried = m_carried.find(index);
        if (bought == std::end(kDemoBought) || carried == m_carried.end() || carried->second < count)
            return refused;
        total += uint64_t(bought->price) * count;
    }
    std::string answer;
    for (int at = kRecordsAt; at + kRecordSize <= length; at += kRecordSize) {
        const uint16_t index = U16At(packet + at), count = U16At(packet + at + 2);
        if ((m_carried[int16_t(index)] -= count) == 0) m_carried.erase(int16_t(index));
        answer += chat_packets::Fixed(0xaf, 6, {{2, 2, index}, {4, 2, count}});
    }
    m_money = uint32_t(std::min<uint64_t>(m_money + total, UINT32_MAX));
    return answer + Money(m_money) + chat_packets::Fixed(0xcb, 3, {{2, 1, 0}});
}
