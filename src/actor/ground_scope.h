// CGroundScope: the turning target circle on the ground while a ground skill is cast.
#pragma once
#include <cstdint>

#include "actor/able_to_make_effect.h"

class CGroundScope : public CAbleToMakeEffect {
public:
    // True until its end time has passed.
    bool OnProcess() override;
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;
    // The cells, turned by the angle, which moves on in frames that ran a tick.
    void Render(const Matrix& view) override;

    // Cells on a side of the ground area of a skill; 0 for a skill without one.
    static int32_t AreaSize(int32_t skillId);

    int32_t m_casterId = 0;
    int32_t m_cellX = 0, m_cellY = 0;
    uint32_t m_endTime = 0;
    int32_t m_size = 1;
    // Turns m_angle, in degrees.
    float m_angleStep = 0;
};
