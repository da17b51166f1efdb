// CMousePointer: the animated marker on the ground where the player clicked to walk.
#pragma once
#include "actor/render_object.h"

class CMousePointer : public CRenderObject {
public:
    CMousePointer();
    // Always true: the marker lives as long as the world keeps it.
    bool OnProcess() override;
    // Message 1: a1 points to x and z, a2 not 0 shows it red. Message 2: a1 frames until it
    // hides, 0 hides it at once.
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;

    int32_t m_hideCountdown = 0;
};
