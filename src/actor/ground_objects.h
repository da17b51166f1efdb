// CItem: an item lying on the ground; CSkill: a skill unit placed on the ground.
#pragma once
#include "actor/game_object.h"

// Least stand-ins until the actors are built: the ids the world looks them up by.
class CItem : public CGameObject {
public:
    uint32_t m_id = 0;
};

class CSkill : public CGameObject {
public:
    uint32_t m_id = 0;
};
