// The bonus-rate, shop-search and quest-list packets for tests and seeds.
#include "writers/notice_packet_writer.h"

#include "writers/byte_writer.h"

namespace notice_packets {

namespace {

void Rates(ByteWriter& w, const RateValues& r) {
    w.I32(r.exp);
    w.I32(r.death);
    w.I32(r.drop);
}

// The id, the length patched in once the body is written, the body.
std::string Finish(uint16_t id, const ByteWriter& body) {
    ByteWriter w;
    w.U16(id);
    // The length counts the whole packet, so 4 is added for the id and the length field itself. It
    // has 16 bits, so a packet must stay below 65536 bytes.
    w.U16(static_cast<uint16_t>(body.Size() + 4));
    w.Bytes(body.Data());
    return w.Str();
}

}  // namespace

// Two sources make 4 + 12 + 2 * 13 = 42 bytes. No source count is written; a reader has to work it
// out from the length.
std::string BonusRates(const RateValues& total, const std::vector<RateSource>& sources, uint16_t id) {
    ByteWriter body;
    Rates(body, total);
    for (const RateSource& s : sources) {
        body.U8(s.kind);
        Rates(body, s.rates);
    }
    return Finish(id, body);
}

// The three page bytes are written as given and aren't checked against the offers. Each offer
// takes 106 bytes, so a page of two is 4 + 3 + 212 = 219 bytes long.
std::string ShopSearchPage(uint8_t firstPage, uint8_t morePages, uint8_t remaining,
                           const std::vector<ShopOffer>& offers) {
    ByteWriter body;
    body.U8(firstPage);
    body.U8(morePages);
    body.U8(remaining);
    for (const ShopOffer& o : offers) {
        body.I32(o.storeId);
        body.I32(o.ownerId);
        body.FixedText(o.title, 80);
        body.U16(o.itemId);
        body.U8(o.type);
        body.I32(o.price);
        body.U16(o.count);
        body.U8(o.refine);
        for (uint16_t card : o.cards) body.U16(card);
    }
    return Finish(0x836, body);
}

std::string QuestList(int32_t count, const std::vector<QuestRecord>& quests) {
    ByteWriter body;
    body.I32(count);
    for (const QuestRecord& q : quests) {
        body.U32(q.id);
        body.U8(q.active);
        body.U32(0);
        body.I32(q.endTime);
        // A set huntCount replaces the real number in the record only; the loop below still writes
        // each entry of hunts, so a test can make the two disagree. A record is 15 bytes plus 32
        // for each hunt.
        body.U16(static_cast<uint16_t>(q.huntCount.value_or(static_cast<int16_t>(q.hunts.size()))));
        for (const HuntEntry& h : q.hunts) {
            body.U32(h.monsterId);
            body.U16(static_cast<uint16_t>(h.count));
            body.U16(static_cast<uint16_t>(h.required));
            body.FixedText(h.name, 24);
        }
    }
    return Finish(0x97a, body);
}

}  // namespace notice_packets
