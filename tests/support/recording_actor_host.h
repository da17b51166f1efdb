// A stand-in for the game that runs the actors: a fixed camera and ground, and a record of the
// mode messages they send.
#pragma once
#include <string>
#include <vector>

#include "actor/actor_host.h"

namespace testing_support {

struct ModeMessage {
    int message;
    intptr_t args[4];
};

// Registered as the actors' host while alive.
class RecordingActorHost : public CActorHost {
public:
    RecordingActorHost();
    ~RecordingActorHost();
    RecordingActorHost(const RecordingActorHost&) = delete;
    RecordingActorHost& operator=(const RecordingActorHost&) = delete;

    void CellToWorld(int32_t cellX, int32_t cellY, float& x, float& z) const override;
    void WorldToCell(float x, float z, int32_t* cellX, int32_t* cellY) override;
    CQelEffect* LaunchEffect(CGameObject*, int, const Vector3d&, float) override { return nullptr; }
    intptr_t SendMsg(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
    float GetCameraLongitude() const override { return longitude; }
    float GetCameraDistance() const override { return distance; }
    float GetSpriteDepthScale() const override { return 9e-6f; }
    float GetSpriteSizeScale() const override { return 3.6e-5f; }
    float GetGroundHeight(float, float) const override { return groundHeight; }
    bool GetGroundLight(int32_t, int32_t, float&, float&, float&) const override { return false; }
    CGameActor* GetPlayer() const override { return player; }
    CGameActor* FindActor(uint32_t) const override { return nullptr; }

    float longitude = 0, distance = 400, groundHeight = 0;
    CGameActor* player = nullptr;
    std::vector<ModeMessage> modeMessages;
};

// The seams of the scene objects pointed at a clock the test sets and a record of played sounds.
class ActorClock {
public:
    ActorClock();
    ~ActorClock();
    ActorClock(const ActorClock&) = delete;
    ActorClock& operator=(const ActorClock&) = delete;

    static inline uint32_t now = 0;
    static inline std::vector<std::string> sounds;
};

}  // namespace testing_support
