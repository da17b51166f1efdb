// A local player that keeps the actor messages it is sent in place of acting on them, put into a
// stage's world at a cell.
#pragma once
#include <cstdint>
#include <vector>

#include "actor/player.h"

class CGameMode;

namespace testing_support {

struct ActorMessage {
    int32_t message;
    intptr_t a1, a2;
    bool operator==(const ActorMessage&) const = default;
};

class RecordingPlayer : public CPlayer {
public:
    void SendMsg(CGameObject*, int32_t message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
        received.push_back({message, a1, a2});
    }
    std::vector<ActorMessage> received;
};

// Replaces the world's player (which the world deletes) and stands it on the cell.
RecordingPlayer& PutRecordingPlayer(CGameMode& game, int32_t cellX, int32_t cellY);

}  // namespace testing_support
