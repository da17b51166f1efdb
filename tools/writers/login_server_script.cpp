// The login servers' answers to the client's requests.
#include "writers/login_server_script.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "login/login_requests.h"
#include "net/net_settings.h"
#include "net/packet_framing.h"
#include "net/packet_length_table.h"
#include "writers/login_packet_writer.h"

namespace lp = login_packets;

namespace {

// Plays one server of the login chain over a byte stream. Feed collects the bytes, restores each
// packet's id, cuts off whole packets and joins the answers that the current leg's handler gives.
// The account leg hands out the character server's port and the character leg the map server's,
// which leads the client from one leg to the next. Created characters and the page counter live in
// the object, so they last as long as it does and a new script starts without them.
constexpr uint32_t kLoopback = 0x0100007F;  // 127.0.0.1 in network byte order
constexpr int kPageRecords = 3;

// Reads a text field that ends at its first zero byte, its width or the packet's end, whichever
// comes first. In a 40-byte packet a 24-wide field at 30 yields at most 10 characters, and one at
// 40 or beyond is empty.
std::string Text(const uint8_t* packet, int length, int at, int width) {
    if (at >= length) return {};
    const char* text = reinterpret_cast<const char*>(packet + at);
    return std::string(text, strnlen(text, static_cast<size_t>(std::min(width, length - at))));
}

// Low byte first: 8A 84 1E 00 reads as 2000010. The top byte is widened before its shift so that
// it does not run into an int's sign bit.
uint32_t U32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

}  // namespace

LoginServerScript::LoginServerScript(Leg leg, LoginScriptSettings settings)
    : m_leg(leg), m_settings(settings) {
    // The generator has to start where the client's does, since Feed combines each packet id with
    // its next value.
    const PacketIdSeed seed = leg == Leg::Map ? GetMapServerSeed() : PacketIdSeed{0, 0, 0};
    m_ids.Init(seed.state, seed.multiplier, seed.increment);
    for (const DemoSkill& skill : kDemoSkills) m_skillLevels[skill.id] = skill.level;
    // The running totals start from the record the character list is built from, so both show the
    // same money, stats and points.
    const CHARACTER_INFO demo = DemoCharacter(0, "");
    m_skillPoints = uint32_t(demo.skillPoints);
    m_money = demo.money;
    std::copy(std::begin(demo.stats), std::end(demo.stats), m_stats);
    m_statusPoints = uint32_t(demo.statusPoints);
    m_carried = {{kDemoPotionIndex, kDemoPotionCount}, {kDemoKnifeIndex, 1}};
}

std::vector<CHARACTER_INFO> LoginServerScript::Characters() const {
    static constexpr const char* kNames[] = {"Demo",  "Second", "Third",  "Fourth",
                                             "Fifth", "Sixth",  "Seventh"};
    std::vector<CHARACTER_INFO> list;
    for (int i = 0; i < m_settings.characters; ++i) {
        const auto slot = static_cast<uint8_t>(i);
        // The names repeat after seven: index 7 is "Demo" again, told apart by its slot and
        // character id.
        const char* name = kNames[i % std::size(kNames)];
        if (!m_settings.demoLooks) {
            list.push_back(DemoCharacter(slot, name));
            continue;
        }
        CHARACTER_INFO c = DemoCharacter(slot, name, kMapName);
        c.job = 0;
        c.head = 1;
        c.renameValue = 1;  // the selection offers the rename command
        list.push_back(c);
    }
    list.insert(list.end(), m_created.begin(), m_created.end());
    return list;
}

std::string LoginServerScript::Feed(std::string_view bytes) {
    m_pending.append(bytes);
    std::string answers;
    while (m_pending.size() >= 2) {
        // A packet may arrive over several Feed calls, but its id must be restored once and the
        // generator advanced once. If 20 of 55 bytes come first, this call restores the id and
        // stops; the flag makes the next call skip the step.
        if (!m_idRestored) {
            const uint16_t id = static_cast<uint16_t>(GetPacketId(m_pending.data()) ^ m_ids.Next());
            m_pending[0] = static_cast<char>(id);
            m_pending[1] = static_cast<char>(id >> 8);
            m_idRestored = true;
        }
        const auto* data = reinterpret_cast<const uint8_t*>(m_pending.data());
        const Frame frame = FramePacket(data, static_cast<int>(m_pending.size()));
        if (frame.status == FrameStatus::Incomplete) break;
        // Without a usable length the start of the next packet cannot be found, so everything
        // pending goes.
        if (frame.status == FrameStatus::Unframeable) {
            m_log.push_back("length field below the header: stream dropped");
            m_pending.clear();
            break;
        }
        char line[64];
        std::snprintf(line, sizeof line, "packet 0x%04X, %d bytes%s", GetPacketId(data), frame.length,
                      frame.status == FrameStatus::Malformed ? " (shorter than its fixed part)" : "");
        m_log.push_back(line);
        // A malformed packet is logged and removed like a whole one, which keeps the stream
        // aligned, but it is neither stored nor answered.
        if (frame.status == FrameStatus::Whole) {
            m_packets.emplace_back(m_pending.data(), static_cast<size_t>(frame.length));
            answers += Answer(data, frame.length);
        }
        // data points into m_pending, so the packet must be stored and answered before this erase.
        m_pending.erase(0, static_cast<size_t>(frame.length));
        m_idRestored = false;
    }
    return answers;
}

std::string LoginServerScript::Answer(const uint8_t* packet, int length) {
    const uint16_t id = GetPacketId(packet);
    switch (m_leg) {
        case Leg::Account: return AnswerAccount(id, packet, length);
        case Leg::Character: return AnswerCharacter(id, packet, length);
        case Leg::Map: return AnswerMap(id, packet, length);
    }
    return {};
}

std::string LoginServerScript::Accept() const {
    return lp::LoginAccept(kLoginId1, kAccountId, kLoginId2, kSex,
                           {{kLoopback, m_settings.charPort, "Demo", 10}});
}

std::string LoginServerScript::AnswerAccount(uint16_t id, const uint8_t* packet, int length) {
    bool accepted = false;
    switch (id) {
        case 0x64:
            accepted = Text(packet, length, 6, 24) == kAccount && Text(packet, length, 30, 24) == kPassword;
            break;
        case 0x825: accepted = Text(packet, length, 9, 51) == kAccount; break;
        case 0x1db: return lp::Challenge(kChallenge);
        case 0x1dd:
        case 0x1fa:
        case 0x27c: {
            // The challenge is the constant that 0x1db is answered with, so nothing has to be
            // remembered between the two requests. The digest is made with the flag both ways, and
            // a match with either one passes.
            const auto challenge =
                std::span(reinterpret_cast<const uint8_t*>(kChallenge.data()), kChallenge.size());
            uint8_t after[16], before[16];
            DigestChallenge(challenge, kPassword, false, after);
            DigestChallenge(challenge, kPassword, true, before);
            accepted = Text(packet, length, 6, 24) == kAccount && (std::memcmp(packet + 30, after, 16) == 0 ||
                                                                   std::memcmp(packet + 30, before, 16) == 0);
            break;
        }
        // An unknown request gets no answer at all, not a refusal.
        default: return {};
    }
    return accepted ? Accept() : lp::LoginRefuse(1, "");
}

std::string LoginServerScript::CharacterListPackets() {
    const std::vector<CHARACTER_INFO> list = Characters();
    switch (m_settings.road) {
        case LoginScriptSettings::ListRoad::Plain:
            return lp::CharacterList(list) + lp::SecondPasswordState(0, 0, 0);
        case LoginScriptSettings::ListRoad::Page: return lp::CharacterListPage(list);
        case LoginScriptSettings::ListRoad::Paged:
            // A fresh list request starts again at the first page.
            m_pagesSent = 0;
            return lp::SlotInfo(static_cast<uint8_t>(m_settings.slots), 0, 0,
                                static_cast<uint8_t>(m_settings.slots),
                                static_cast<uint8_t>(m_settings.slots)) +
                   lp::PageCount(static_cast<uint32_t>(list.size() / kPageRecords + 1));
    }
    return {};
}

std::string LoginServerScript::NextPage() {
    const std::vector<CHARACTER_INFO> list = Characters();
    // With three characters the first call sends records 0 to 2, the second starts at 3 and sends
    // an empty page, and the third starts at 6 and sends nothing. The list is rebuilt on each
    // call, so it includes characters created since.
    const size_t first = static_cast<size_t>(m_pagesSent++) * kPageRecords;
    if (first > list.size()) return {};
    const size_t end = std::min(list.size(), first + kPageRecords);
    return lp::CharacterListEx(std::vector<CHARACTER_INFO>(list.begin() + static_cast<long>(first),
                                                           list.begin() + static_cast<long>(end)));
}

std::string LoginServerScript::AnswerCharacter(uint16_t id, const uint8_t* packet, int length) {
    switch (id) {
        case 0x65: {
            // The account id goes out as four bare bytes, low byte first, with no packet id, ahead
            // of the list packets.
            std::string accountId(4, '\0');
            for (int i = 0; i < 4; ++i)
                accountId[static_cast<size_t>(i)] = static_cast<char>(kAccountId >> (8 * i));
            return accountId + CharacterListPackets();
        }
        case 0x9a1: return NextPage();
        case 0x66:
        case 0x841: {
            // Stays 0 when no listed character has the requested slot; the address is sent all the
            // same.
            uint32_t charId = 0;
            for (const CHARACTER_INFO& c : Characters())
                if (c.slot == packet[2]) charId = c.charId;
            return lp::ZoneServerAddress(charId, kMapName, kLoopback, m_settings.mapPort);
        }
        case 0x970: {
            const std::string name = Text(packet, length, 2, 24);
            // The name must differ from those of the demo characters as well as the created ones;
            // the comparison is case-sensitive.
            for (const CHARACTER_INFO& c : Characters())
                if (name == c.name) return lp::ByteCode(0x6e, 0);
            CHARACTER_INFO record = DemoCharacter(packet[26], name);
            // Created ids count up from 160000, clear of the demo characters' 150000 plus slot,
            // which ends at 150255.
            record.charId = 160000u + static_cast<uint32_t>(m_created.size());
            record.headPalette = static_cast<int16_t>(packet[27] | packet[28] << 8);
            record.head = static_cast<int16_t>(packet[29] | packet[30] << 8);
            m_created.push_back(record);
            return lp::CharacterCreated(record);
        }
        case 0x829:
        case 0x1fb: return lp::Fixed(0x6f, "");
        // The character id from the request is echoed as the first field.
        case 0x827: return lp::Words(0x828, {U32(packet + 2), 1, 86400});
        default: return {};
    }
}
