// The scripted map server's answers to one request, as a fresh map leg gives them to a client whose
// first request it is.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game_test {

// The request's id is scrambled by the map server's seed, as the client sends its first packet.
std::string MapLegAnswer(std::vector<uint8_t> request);
// The answer to a chat line (0xf3).
std::string MapLegAnswerToLine(std::string_view line);

}  // namespace game_test
