// CPlacedModelsPort: the corpses and trap models the game places in the scene for actors.
#pragma once
#include <cstdint>

class C3dModelInstance;
struct Vector3d;

class CPlacedModelsPort {
public:
    // A fading corpse showing the act and sprite files' frame.
    virtual void PlaceCorpse(const Vector3d& position, const char* actName, const char* sprName,
                             int32_t action, int32_t motion, float angle) = 0;
    // A skeletal model's corpse at the position, turned by the yaw (degrees).
    virtual void PlaceGrannyCorpse(float x, float y, float z, float yaw, const char* modelName) = 0;
    // What the ground skill units and markers ask of the world. A still trap model placed in the
    // scene at the position, or null when the model is missing; its play mode; taken out and deleted.
    virtual C3dModelInstance* PlaceTrapModel(const char* modelName, const Vector3d& position) = 0;
    virtual void SetTrapModelPlayMode(C3dModelInstance* model, int32_t playMode) = 0;
    virtual void RemoveTrapModel(C3dModelInstance* model) = 0;

protected:
    ~CPlacedModelsPort() = default;
};

// The running game's scene placer, or null while no game runs.
CPlacedModelsPort* GetPlacedModels();
