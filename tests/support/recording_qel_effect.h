// A scripted effect that keeps every message it is told, for tests of the code that talks to effects.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/qel_effect.h"

namespace testing_support {

class RecordingQelEffect : public CQelEffect {
public:
    struct Message {
        int32_t message;
        intptr_t args[4];
    };

    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override {
        m_messages.push_back({message, {a1, a2, a3, a4}});
        CQelEffect::SendMsg(sender, message, a1, a2, a3, a4);
    }

    std::vector<Message> m_messages;
};

}  // namespace testing_support
