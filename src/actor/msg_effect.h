// CMsgEffect: a sprite, number or balloon object attached to an actor. Least stand-in until the
// attached sprites are built: it keeps what it is told and draws nothing.
#pragma once
#include <cstdint>
#include <vector>

#include "actor/render_object.h"

class CMsgEffect : public CRenderObject {
public:
    CMsgEffect() = default;
    // Tells the owner it goes (message 48), so no field of the owner keeps it.
    ~CMsgEffect() override;

    // Ends once removed (53), told its owner is gone (49) or that its number is over (24).
    bool OnProcess() override { return !m_ended; }
    void Render(const Matrix&) override {}
    // 22 (owner id, kind), 50 attaches to the sender, 64 (position, digit, offset); every message is
    // kept in order.
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;

    CGameObject* m_owner = nullptr;
    uint32_t m_ownerId = 0;
    int32_t m_kind = 0;
    int32_t m_digit = 0;
    int32_t m_offset = 0;
    uint8_t m_shown = 1;
    bool m_ended = false;
    std::vector<int32_t> m_told;
};
