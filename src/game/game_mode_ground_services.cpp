// CGameMode as the ground skill units' host: their trap models in the scene, textures laid on ground
// cells and the changes they make to their effects.
#include "effect/qel_effect.h"
#include "game/game_mode.h"
#include "res/model_res.h"
#include "res/resource_cache.h"
#include "world/ground15.h"
#include "world/model_instance.h"
#include "world/world.h"

namespace {

// A trap stands a third of its model's size, lit by a fixed light rather than the map's.
constexpr float kTrapScale = 1.0f / 3;
constexpr Vector3d kTrapLight{0.5f, 0.7f, 0.5f}, kTrapDiffuse{1, 1, 1}, kTrapAmbient{0.5f, 0.5f, 0.5f};
constexpr int32_t kTrapFrame = 3;

}  // namespace

C3dModelInstance* CGameMode::PlaceTrapModel(const char* modelName, const Vector3d& position) {
    if (!m_world || !modelName) return nullptr;
    auto* model = dynamic_cast<C3dModelRes*>(CResourceCache::GetInstance().Get(modelName));
    if (!model) return nullptr;
    auto* instance = new C3dModelInstance;
    instance->SetScale(kTrapScale, kTrapScale, kTrapScale);
    instance->CopyVolumeBoxes(model->m_boxes);
    instance->SetPosition(position.x, position.y, position.z);
    instance->SetModel(*model);
    instance->m_name = modelName;
    instance->SetAnimFrame(kTrapFrame);
    instance->m_playMode = 0;
    instance->m_frameCount = 0;
    instance->m_speed = 0;
    instance->ApplyLighting(kTrapLight, kTrapDiffuse, kTrapAmbient, m_world->m_ground.get());
    m_world->QuadTreeInsert(&m_world->m_rootNode, instance, 0);
    return instance;
}

void CGameMode::SetTrapModelPlayMode(C3dModelInstance* model, int32_t playMode) {
    if (model) model->m_playMode = playMode;
}

void CGameMode::RemoveTrapModel(C3dModelInstance* model) {
    if (!model) return;
    if (m_world) m_world->m_rootNode.RemoveInstance(model, 0);
    delete model;
}

void CGameMode::DrawCellQuad(const Matrix& view, int32_t a, int32_t b, uint32_t colour, CTexture* texture,
                             const float uv[8]) {
    if (m_world && m_world->m_ground) m_world->m_ground->DrawCellQuad(view, a, b, colour, texture, uv);
}

void CGameMode::KeepEffectAlive(CQelEffect* effect, int32_t frames) {
    if (effect) effect->KeepAlive(frames);
}

void CGameMode::SetEffectColour(CQelEffect* effect, int32_t red, int32_t green, int32_t blue) {
    if (!effect) return;
    effect->m_colourOverride[0] = red;
    effect->m_colourOverride[1] = green;
    effect->m_colourOverride[2] = blue;
}
