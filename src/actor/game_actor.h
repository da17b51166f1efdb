// CGameActor: a character, monster or NPC on the map; CPlayer: the local character.
#pragma once
#include "actor/game_object.h"

class CQelEffect;

// Least stand-in until objects carry effects: the running game launches them, nothing keeps them.
class CAbleToMakeEffect : public CGameObject {
public:
    // A new scripted effect attached to this object at the offset, or null outside the game.
    CQelEffect* LaunchEffect(int effectId, const Vector3d& offset, float value);
};

// Least stand-ins until the actors are built: the id the world looks actors up by; no effect is
// attached.
class CGameActor : public CAbleToMakeEffect {
public:
    // Whether an effect of the id is in the actor's list of attached effects.
    bool HasAttachedEffect(int /*effectId*/) const { return false; }

    uint32_t m_id = 0;
};

class CPlayer : public CGameActor {};
