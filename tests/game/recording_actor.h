// An actor that keeps every message it is sent, with a copy of the record that messages 0, 11, 37
// and the appearance messages carry; one that forwards also lets the base actor handle each message.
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
        ActorAppearInfo standing;
        ActorMoveInfo walking;
        SkillDamageRecord skill;
    };
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override {
        Message m{message, {a1, a2, a3, a4}, {}, {}, {}, {}, {}};
        const auto* record = reinterpret_cast<const void*>(a1);
        if (message == 0) std::memcpy(&m.move, record, sizeof m.move);
        if (message == 11) std::memcpy(&m.action, record, sizeof m.action);
        if (message == 37) std::memcpy(&m.skill, record, sizeof m.skill);
        if (message == 3 || message == 4 || message == 121 || message == 124)
            std::memcpy(&m.standing, record, sizeof m.standing);
        if (message == 5 || message == 6 || message == 122 || message == 123)
            std::memcpy(&m.walking, record, sizeof m.walking);
        messages.push_back(m);
        if (forward) CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
    }
    // The numbers of the messages, in order.
    std::vector<int32_t> Numbers() const {
        std::vector<int32_t> numbers;
        for (const Message& m : messages) numbers.push_back(m.number);
        return numbers;
    }
    std::vector<Message> messages;
    bool forward = false;
};

}  // namespace game_test
