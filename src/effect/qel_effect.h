// CQelEffect: an effect keyed by effect id, built from primitives, sounds and effect files.
#pragma once
#include <cstdint>

// Least stand-in until the scripted effects are built: messages go nowhere.
class CQelEffect {
public:
    // 14: a pointer to the target point and one to a second point or null; 44: a count.
    void SendMsg(int /*message*/, intptr_t /*arg1*/, intptr_t /*arg2*/) {}

    // Least stand-in for the table of effect durations: every effect lasts no frame.
    static int GetDuration(int /*effectId*/) { return 0; }
};
