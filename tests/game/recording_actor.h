// An actor that keeps every message it is sent, with a copy of the record that messages 0 and 11 carry.
#pragma once
#include <array>
#include <cstring>
#include <vector>

#include "actor/actor_records.h"
#include "support/bare_actor.h"

namespace game_test {

class RecordingActor : public testing_support::BareActor {
public:
    struct Message {
        int32_t number;
        std::array<intptr_t, 4> values;
        MoveRecord move;
        AttackRecord action;
    };
    void SendMsg(CGameObject*, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
        Message m{message, {a1, a2, a3, a4}, {}, {}};
        if (message == 0) std::memcpy(&m.move, reinterpret_cast<const void*>(a1), sizeof m.move);
        if (message == 11) std::memcpy(&m.action, reinterpret_cast<const void*>(a1), sizeof m.action);
        messages.push_back(m);
    }
    std::vector<Message> messages;
};

}  // namespace game_test
