// CGrannyCorpse3d: the corpse a skeletal actor leaves: its model playing the dying motion once,
// drawn lit and fading out over its last frames.
#pragma once
#include <string>

#include "actor/game_object.h"
#include "actor/granny/granny_meshes.h"
#include "math/vector3d.h"

class C3dGrannyModelRes;

class CGrannyCorpse3d : public CGameObject {
public:
    // The frames drawn at full alpha, and the last one kept.
    static constexpr int32_t kOpaqueFrames = 355, kLastFrame = 600;

    explicit CGrannyCorpse3d(std::string modelName);
    ~CGrannyCorpse3d() override;

    bool OnProcess() override;
    void Render(const Matrix& view) override;

    Vector3d m_pos;
    C3dGrannyModelRes* m_modelRes = nullptr;
    platform::GrannyModelInstance* m_modelInstance = nullptr;
    platform::GrannyControl* m_control = nullptr;
    CGrannyMeshBuffers m_meshes;
    CGrannyModelClock m_modelClock;
    int32_t m_frameCount = 0;
    float m_yaw = 0;
    uint8_t m_alpha = 255;
    std::string m_modelName;
};
