// CAbleToMakeEffect, CGameActor, CPc and CPlayer: the actor branch of the scene objects.
#pragma once
#include "actor/render_object.h"

class CQelEffect;

// Least stand-in until objects carry effects: the running game launches them, nothing keeps them.
class CAbleToMakeEffect : public CRenderObject {
public:
    // A new scripted effect attached to this object at the offset, or null outside the game.
    CQelEffect* LaunchEffect(int effectId, const Vector3d& offset, float value);
};

// Least stand-in until the actors are built: it stays in the world and draws nothing.
class CGameActor : public CAbleToMakeEffect {
public:
    bool OnProcess() override { return true; }
    void Render(const Matrix&) override {}
    // Whether an effect of the id is in the actor's list of attached effects.
    bool HasAttachedEffect(int /*effectId*/) const { return false; }
};

class CPc : public CGameActor {};

// The local player: until its own Parts are built, the body of the player's job and sex, played
// standing and drawn with its shadow.
class CPlayer : public CPc {
public:
    CPlayer();
    bool OnProcess() override;
    void Render(const Matrix& view) override { CRenderObject::Render(view); }
};
