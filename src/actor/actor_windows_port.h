// CActorWindowsPort: the floating windows the game attaches over an actor.
#pragma once
#include <cstdint>

class CGameActor;

class CActorWindowsPort {
public:
    // The floating emblem and word windows over the actor.
    virtual void AttachEmblemWnd(CGameActor* actor, int32_t guildId, int32_t version) = 0;
    virtual void AttachWordDisplayWnd(CGameActor* actor) = 0;

protected:
    ~CActorWindowsPort() = default;
};

// The running game's actor windows, or null while no game runs.
CActorWindowsPort* GetActorWindows();
