// CActorDirectoryPort: the world's actors, ground items and owned objects, found by id.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CGameActor;
class CGameObject;
class CRenderObject;

class CActorDirectoryPort {
public:
    // The local player and the actor of an id, or null.
    virtual CGameActor* GetPlayer() const = 0;
    virtual CGameActor* FindActor(uint32_t id) const = 0;
    // The ground skill unit of an id, or null: hits may land on one.
    virtual CGameActor* FindSkillObject(uint32_t id) const = 0;
    // The ids of the world's actors in list order.
    virtual std::vector<uint32_t> GetActorIds() const = 0;
    // The ground item of an id, or null.
    virtual CRenderObject* FindGroundItem(uint32_t id) const = 0;
    // The name the mode knows for an actor id; empty when it knows none.
    virtual std::string GetActorName(uint32_t id) const = 0;
    // The world's owned objects: one more, and one deleted now (nothing when it is not there).
    virtual void AddOwnedObject(CGameObject* object) = 0;
    virtual void DeleteOwnedObject(CGameObject* object) = 0;

protected:
    ~CActorDirectoryPort() = default;
};

// The running game's actors, or null while no game runs.
CActorDirectoryPort* GetActorDirectory();
