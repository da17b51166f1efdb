// CGameActor: a character, monster or NPC on the map; CPlayer: the local character.
#pragma once
#include "actor/game_object.h"

// Least stand-ins until the actors are built: the id the world looks actors up by.
class CGameActor : public CGameObject {
public:
    uint32_t m_id = 0;
};

class CPlayer : public CGameActor {};
