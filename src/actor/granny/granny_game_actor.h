// C3dGrannyGameActor: an actor drawn from a skeletal model: its motions, its turning toward its
// facing, and its lit or emblem-carrying drawing.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "actor/game_actor.h"
#include "actor/granny/granny_meshes.h"
#include "res/granny_anim_bank.h"

class C3dGrannyModelRes;

class C3dGrannyGameActor : public CGameActor {
public:
    // Model kinds: drawn lit, drawn lit with a large pick box, the guild flag carrying its emblem.
    static constexpr int32_t kPlainModel = 0, kLargeModel = 1, kEmblemModel = 2;

    explicit C3dGrannyGameActor(std::string modelName);
    ~C3dGrannyGameActor() override;

    bool OnProcess() override;
    void Render(const Matrix& view) override;
    void SetAction(int32_t action, int32_t ignored, int32_t playOnce) override;
    void ProcessMotion() override;
    void SetJobAndSex(int32_t job, int32_t sex, int32_t flag) override;
    void CalcMotionFrame() override {}
    float GetAttackFrame() override { return 0; }
    void SpawnImageCopy() override;

    std::unique_ptr<CTexture> m_emblemTexture;
    C3dGrannyModelRes* m_modelRes = nullptr;
    platform::GrannyModelInstance* m_modelInstance = nullptr;
    CGrannyMeshBuffers m_meshes;
    CGrannyModelClock m_modelClock;
    float m_yaw = 0;
    uint8_t m_alpha = 255;
    int32_t m_motion = 0;
    std::string m_modelName;
    std::array<platform::GrannyControl*, CGrannyAnimBank::kMotions> m_controls{};
    uint8_t m_firstProcess = 1;

private:
    void FreeControls();
    // Model time forward by factor x the seconds elapsed, the pose sampled; a finished attack goes
    // back to standing. True when it did.
    bool AdvanceAnimation(float factor);
    void TurnTowardFacing();
    void RenderLit(const Matrix& view);
    void RenderEmblem(const Matrix& view);
    // The pick record of the drawn model, or the projected position.
    void PlaceOnScreen(const Matrix& view, const Matrix& model, float screenX, float screenY, float rhw);
    CTexture* EmblemTexture();
    // Job 1181's effect on mesh 28, at vertex 64 of it when the mesh has one.
    void LaunchMeshEffect(int mesh, std::span<const platform::GrannyPNT332Vertex> vertices);
};
