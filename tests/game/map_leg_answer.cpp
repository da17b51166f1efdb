// The map leg's answers to a request sent as the client's first.
#include "map_leg_answer.h"

#include "core/packet_id_generator.h"
#include "net/net_settings.h"
#include "net/packet_builder.h"
#include "writers/login_server_script.h"

namespace game_test {

std::string MapLegAnswer(std::vector<uint8_t> request) {
    // Without two bytes there is no id to scramble, so such a request gets an empty answer.
    if (request.size() < 2) return {};
    // A new generator for each call makes Next() give the first key, the one that a fresh script
    // expects for its first packet.
    CPacketIdGenerator ids;
    const PacketIdSeed seed = GetMapServerSeed();
    ids.Init(seed.state, seed.multiplier, seed.increment);
    const uint16_t id = static_cast<uint16_t>((request[0] | request[1] << 8) ^ ids.Next());
    request[0] = static_cast<uint8_t>(id);
    request[1] = static_cast<uint8_t>(id >> 8);
    LoginServerScript script(LoginServerScript::Leg::Map, {});
    return script.Feed(std::string(request.begin(), request.end()));
}

std::string MapLegAnswerToLine(std::string_view line) {
    // Two bytes of id, two of length and a closing zero make five: "Demo : bye" gives 15.
    PacketBuilder say(0xf3, 5 + line.size());
    say.U16(2, static_cast<uint16_t>(5 + line.size()));
    say.Text(4, line, line.size());
    return MapLegAnswer(say.Take());
}

}  // namespace game_test
