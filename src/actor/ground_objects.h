// CItem: an item lying on the ground; CSkill: a skill unit placed on the ground.
#pragma once
#include "actor/game_actor.h"
#include "actor/skill_unit.h"

// Least stand-in until ground items are built: it stays in the world and draws nothing.
class CItem : public CRenderObject {
public:
    bool OnProcess() override { return true; }
    void Render(const Matrix&) override {}
};
