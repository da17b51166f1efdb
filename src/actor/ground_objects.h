// CItem: an item lying on the ground; CSkill: a skill unit placed on the ground.
#pragma once
#include "actor/game_actor.h"

// Least stand-in until ground items are built: it stays in the world and draws nothing.
class CItem : public CRenderObject {
public:
    bool OnProcess() override { return true; }
    void Render(const Matrix&) override {}
};

// Least stand-in until ground skill units are built: it stays in the world and draws nothing.
class CSkill : public CGameActor {
public:
    bool OnProcess() override { return true; }
    void Render(const Matrix&) override {}
};
