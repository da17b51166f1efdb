// CArrowEffect and CRootmaulAttackEffect: a projectile flying to an actor or a point, and an attack
// sprite played once on an actor.
#pragma once
#include <cstdint>

#include "actor/render_object.h"

class CArrowEffect : public CRenderObject {
public:
    // Hidden until it flies; false once the flight is over.
    bool OnProcess() override;
    // 14: start, target id, delay or null, the shooter's job. 64: start, target point, delay or null.
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;

    Vector3d m_startPos;
    Vector3d m_velocity;
    Vector3d m_targetPos;
    float m_flightFactor = 1;
    float m_delay = 0;
    int32_t m_targetId = 0;
    int32_t m_frameCounter = 0;

private:
    void Launch(const char* sprite, const Vector3d& start, const float* delay);
    // The first flying frame: the aim, the speed and the heading; false when there is no way to fly.
    bool TakeAim();
};

class CRootmaulAttackEffect : public CRenderObject {
public:
    CRootmaulAttackEffect();
    // False once its action has played.
    bool OnProcess() override;
    // 14: target id, delay or null, the attacker's job.
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;

    float m_delay = 0;
};
