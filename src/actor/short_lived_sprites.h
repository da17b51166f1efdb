// CBlowEffect, CCorpse and CNumEffect: a hit flash, a fading corpse and one rising digit that the
// game mode places in the world and forgets; each ends itself when its animation is over.
#pragma once
#include <cstdint>

#include "actor/render_object.h"

// Message 14 (position, red flag): a flash that plays its action once, red or white.
class CBlowEffect : public CRenderObject {
public:
    CBlowEffect();
    bool OnProcess() override;
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;
};

// Holds the last frame of its direction's action while it fades out; its maker sets the rest.
class CCorpse : public CRenderObject {
public:
    CCorpse();
    bool OnProcess() override;
    void SendMsg(CGameObject*, int32_t, intptr_t, intptr_t, intptr_t, intptr_t) override {}
};

// Message 14 (position, digit, horizontal offset): a digit that rises, shrinks and fades.
class CNumEffect : public CRenderObject {
public:
    CNumEffect();
    bool OnProcess() override;
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;

    float m_startY = 0;
    float m_startScale = 5;
};
