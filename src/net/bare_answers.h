// The bare packets that the map server sends to be answered at once, each with its own answer id.
#pragma once
#include <cstdint>
#include <span>

struct BareAnswer {
    uint16_t received;
    uint16_t answer;
};

// Every pair; a test server answers from the same table.
std::span<const BareAnswer> BareAnswers();
// The answer id of a received id; 0 when the id asks for none.
uint16_t FindBareAnswer(uint16_t id);
