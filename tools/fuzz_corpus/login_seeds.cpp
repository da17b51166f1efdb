// Seeds of the packet target from the scripted login servers: what each leg answers to a login.
#include <cstring>
#include <string>

#include "core/packet_id_generator.h"
#include "login/login_requests.h"
#include "net/net_settings.h"
#include "seeds.h"
#include "writers/login_server_script.h"

namespace {

using Leg = LoginServerScript::Leg;
using Road = LoginScriptSettings::ListRoad;

std::string Str(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The packet target's three choice bytes: piece size, a receiving buffer of 16 KB, the character-list state.
std::string Seed(const std::string& answers) { return std::string("\x40\xff\x07", 3) + answers; }

// Feeds three requests to one script and joins the answers: a login, the same login with another
// password, and a request for password encryption.
std::string AccountAnswers() {
    LoginServerScript script(Leg::Account, {});
    const uint8_t good[24] = {'d', 'e', 'm', 'o'}, bad[24] = {'x'};
    std::string out = script.Feed(Str(BuildAccountLogin(1, "demo", good, 0)));
    out += script.Feed(Str(BuildAccountLogin(1, "demo", bad, 0)));
    out += script.Feed(Str(BuildPasswordEncryptRequest()));
    return out;
}

// Runs one character session from entry to choosing a character. The road decides how the list is
// delivered.
std::string CharacterAnswers(Road road) {
    LoginScriptSettings settings;
    settings.road = road;
    settings.characters = 7;
    LoginServerScript script(Leg::Character, settings);
    // The account id's 4 bare bytes are taken apart from the packets.
    std::string out = script.Feed(Str(BuildEnterCharServer(1, 2, 3, 1))).substr(4);
    // Only the paged road asks for more pages, three times; on the other roads the loop ends
    // before its first pass.
    for (int page = 0; road == Road::Paged && page < 3; ++page)
        out += script.Feed(Str(BuildListPageRequest()));
    CHARACTER_INFO record{};
    std::memcpy(record.name, "Newbie", 6);
    record.slot = 8;
    out += script.Feed(Str(BuildMakeCharacter(record)));
    out += script.Feed(Str(BuildDeleteCharacter(3, 150001, "a@b.cd")));
    out += script.Feed(Str(BuildChooseCharacter(1)));
    return out;
}

std::string MapAnswers() {
    LoginServerScript script(Leg::Map, {});
    const PacketIdSeed seed = GetMapServerSeed();
    CPacketIdGenerator ids;
    ids.Init(seed.state, seed.multiplier, seed.increment);
    Bytes enter = BuildEnterMap(1, 2, 3, 4, 1);
    // The id is read low byte first and combined by XOR with the first number of a generator
    // started from the map server's seed. Only these two bytes of the request change.
    const uint16_t id = static_cast<uint16_t>((enter[0] | enter[1] << 8) ^ ids.Next());
    enter[0] = static_cast<uint8_t>(id);
    enter[1] = static_cast<uint8_t>(id >> 8);
    return script.Feed(Str(enter));
}

}  // namespace

void AddLoginSeeds(SeedSet& seeds) {
    // A reference, so the pushes extend the list that AddFileSeeds has already started. Five seeds
    // are added: one account, three character and one map.
    auto& packet = seeds["packet"];
    packet.push_back(Seed(AccountAnswers()));
    for (const Road road : {Road::Plain, Road::Page, Road::Paged})
        packet.push_back(Seed(CharacterAnswers(road)));
    packet.push_back(Seed(MapAnswers()));
}
