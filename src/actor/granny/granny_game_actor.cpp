// C3dGrannyGameActor: model setup, motions, the turn toward the facing and both drawing variants.
#include "actor/granny/granny_game_actor.h"
#include "actor/effect_ids.h"
#include "core/mode_msgs.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "actor/actor_states.h"
#include "actor/camera_port.h"
#include "actor/mode_port.h"
#include "actor/placed_models_port.h"
#include "context/client_context.h"
#include "context/resource_names.h"
#include "render/scene_renderer.h"
#include "render/texture.h"
#include "render/texture_cache.h"
#include "res/emblem_res.h"
#include "res/granny_model_res.h"
#include "res/resource_cache.h"

using namespace platform;

namespace {

// Runs an actor whose body is a skeletal model: SetJobAndSex loads the model and picks one of
// three kinds, SetAction starts a motion, OnProcess turns the yaw, and Render samples the pose and
// draws. The resource comes from the cache by name, while the model instance and the motion
// controls belong to the actor. The process step and the draw can both move the one model clock,
// which counts only the time since it was last read. SetJobAndSex must come first, since without a
// model nothing is played or drawn.
constexpr int32_t kLargeJobA = 1181, kLargeJobB = 1284;
constexpr float kLargePickSize = 30.0f;
constexpr int kEmblemMesh = 1, kEmblemSide = 24;
constexpr int kMeshEffectMesh = 28, kMeshEffectVertex = 64;
constexpr int32_t kAttackMotion = 2, kStandMotion = 0, kAttackState = 2;
constexpr float kYawStep = 6.0f;
constexpr int kYawRest = 12;
constexpr int kLitIntensity = 128, kEmblemIntensity = 100;

// The yaw brought into 0..360 as the turning step does it.
float WrapGrannyYaw(float yaw) {
    // The remainder is taken on whole degrees, so 370.5 becomes 10 and loses its fraction; exactly
    // 360 is left as it is.
    if (yaw > 360) yaw = float(int(yaw) % 360);
    if (yaw < 0) yaw += 360;
    return yaw;
}

C3dGrannyModelRes* GetGrannyModel(const std::string& name) {
    return dynamic_cast<C3dGrannyModelRes*>(CResourceCache::GetInstance().Get(name.c_str()));
}

}  // namespace

C3dGrannyGameActor::C3dGrannyGameActor(std::string modelName) : m_modelName(std::move(modelName)) {}

C3dGrannyGameActor::~C3dGrannyGameActor() {
    FreeControls();
    GrannyFreeModelInstance(m_modelInstance);
}

void C3dGrannyGameActor::SetJobAndSex(int32_t job, int32_t sex, int32_t) {
    SetJobId(job);
    SetSex(sex & 1);
    FreeControls();
    GrannyFreeModelInstance(m_modelInstance);
    // Cleared at once because the model may fail to load below; a stale pointer would then be
    // freed again by the destructor.
    m_modelInstance = nullptr;
    m_modelRes = GetGrannyModel(m_modelName);
    if (m_modelRes) {
        m_modelInstance = m_modelRes->InstantiateModel();
        m_meshes.Setup(*m_modelRes);
    }
    m_modelClock.Start();
    m_granny = kPlainModel;
    if (job == kLargeJobA || job == kLargeJobB) {
        m_granny = kLargeModel;
        if (m_modelRes) m_modelRes->SetBoundSize(kLargePickSize, kLargePickSize);
    } else if (job == kFlagJob) {
        m_granny = kEmblemModel;
        const std::string emblem =
            g_clientContext.ResourceNames().MakeEmblemFileName(GetGuildId(), GetEmblemVersion());
        CModePort* host = GetModePort();
        if (!CResourceCache::GetInstance().IsExist(emblem.c_str()) && host)
            host->SendMsg(mode_msgs::kRequestEmblem, GetGuildId(), 0, 0, 0);
    }
}

void C3dGrannyGameActor::FreeControls() {
    for (GrannyControl*& control : m_controls) {
        C3dGrannyModelRes::FreeControl(control);
        control = nullptr;
    }
}

void C3dGrannyGameActor::SetAction(int32_t action, int32_t, int32_t playOnce) {
    // The state stays the state machine's: a motion written into it would turn a monster hit by a
    // lying-down status (motion 3) into a dead one.
    m_motion = GrannyMotionOfAction(action, false);
    FreeControls();
    // Model time goes back to 0 but the last clock reading stays, so the first advance of the new
    // motion adds the time since the previous advance.
    m_modelClock.Reset();
    if (m_modelRes && m_modelInstance)
        m_controls[size_t(m_motion)] =
            m_modelRes->PlayAnimation(m_motion, m_modelInstance, nullptr, playOnce == 1 ? 1 : 0);
}

bool C3dGrannyGameActor::AdvanceAnimation(float factor) {
    const float seconds = m_modelClock.Advance(factor);
    if (!m_modelRes || !m_modelInstance) return false;
    m_modelRes->SampleWorldPose(seconds, m_modelInstance);
    GrannyControl* attack = m_controls[kAttackMotion];
    // Only an attack that has run out gives way to standing. Its control stays in its slot until
    // FreeControls, and model time runs on into the standing motion.
    if (m_motion != kAttackMotion || !attack || GrannyGetControlDurationLeft(attack) > 0) return false;
    m_motion = kStandMotion;
    m_controls[kStandMotion] =
        m_modelRes->PlayAnimation(kStandMotion, m_modelInstance, m_controls[kStandMotion], 0);
    return true;
}

void C3dGrannyGameActor::ProcessMotion() {
    m_motionFinished = m_state != kAttackState;
    // An attack speed below 1 hastens the motion: 0.5 gives a factor of 4 where the draw uses 2.
    // The draw's next advance counts only the time since this one. Once the attack has given way
    // to standing, the speed goes back to 1.
    if (m_state == kAttackState && m_attackSpeed < 1.0f && AdvanceAnimation(2 / m_attackSpeed))
        m_attackSpeed = 1.0f;
}

bool C3dGrannyGameActor::OnProcess() {
    // The motion step comes first so that m_motionFinished is current when the state step runs,
    // and the turn comes last so that it follows a facing changed during this step.
    ProcessMotion();
    ProcessAmbientEffects();
    ProcessDelayedMsgs();
    UpdateGagePos();
    const bool stays = ProcessState();
    TurnTowardFacing();
    return stays;
}

void C3dGrannyGameActor::TurnTowardFacing() {
    if (TakeFirstGrannyHeading(m_angle, m_firstProcess, m_yaw)) return;
    const int target = 180 - int(m_angle);
    m_yaw = WrapGrannyYaw(m_yaw);
    // This is how far the yaw lies past the target. With the facing at 90 the target is 90: a yaw
    // of 120 gives 30 and steps down to 114, while a yaw of 80 gives -10, then 350, and steps up
    // to 86. The rest zone lies on one side only, so a yaw coming from below goes on through the
    // target, here to 92.
    int d = int(m_yaw - float(target));
    if (d < -360 || d > 360) d %= 360;
    if (d < 0) d += 360;
    if (d > kYawRest) m_yaw += d < 180 ? -kYawStep : kYawStep;
}

void C3dGrannyGameActor::SpawnImageCopy() {
    if (CPlacedModelsPort* host = GetPlacedModels())
        host->PlaceGrannyCorpse(m_pos.x, m_pos.y, m_pos.z, m_yaw, m_modelName.c_str());
}

void C3dGrannyGameActor::Render(const Matrix& view) {
    AdvanceAnimation(2);
    if (m_granny == kEmblemModel)
        RenderEmblem(view);
    else
        RenderLit(view);
}

void C3dGrannyGameActor::LaunchMeshEffect(int mesh, std::span<const GrannyPNT332Vertex> vertices) {
    // The effect sits at a fixed vertex of the model it was made for; a smaller mesh has none.
    if (m_job != kLargeJobA || mesh != kMeshEffectMesh || vertices.size() <= size_t(kMeshEffectVertex))
        return;
    const float* p = vertices[kMeshEffectVertex].Position;
    LaunchEffect(effect_ids::kGrannyMesh, {p[0], p[1], p[2]}, -m_yaw);
}

void C3dGrannyGameActor::RenderLit(const Matrix& view) {
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (m_gid == uint32_t(-1) || !m_modelRes || !renderer) return;
    // The model is drawn 2 units off in x and z, while the screen position below is projected from
    // m_pos itself.
    const Matrix model = GrannyModelMatrix(m_modelName.c_str(), m_yaw, {m_pos.x - 2, m_pos.y, m_pos.z - 2});
    float sx, sy, rhw;
    renderer->ProjectVertex(m_pos, view, sx, sy, rhw);
    Vector3d heading;
    if (CCameraPort* host = GetCameraPort()) host->GetLightHeading(heading);
    GrannyMeshPass pass = GrannyLitPass(model, view, heading, kLitIntensity, m_alpha);
    pass.onMesh = [this](int mesh, std::span<const GrannyPNT332Vertex> vertices, CTexture* own) {
        if (own) LaunchMeshEffect(mesh, vertices);
        return own;
    };
    DrawGrannyMeshes(*m_modelRes, m_meshes, pass);
    PlaceOnScreen(view, model, sx, sy, rhw);
}

void C3dGrannyGameActor::RenderEmblem(const Matrix& view) {
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (m_gid == uint32_t(-1) || !m_modelRes || !renderer) return;
    const Matrix model = GrannyModelMatrix(m_modelName.c_str(), m_yaw, m_pos);
    float sx, sy, rhw;
    renderer->ProjectVertex(m_pos, view, sx, sy, rhw);
    const float* d = renderer->m_viewDirection;
    GrannyMeshPass pass;
    pass.model = &model;
    pass.view = &view;
    pass.meshMatrix = false;
    pass.light.direction.Transform({d[0], d[1], d[2]}, view);
    pass.light.direction.Normalize();
    pass.light.intensity = kEmblemIntensity;
    pass.light.alpha = m_alpha;
    pass.onMesh = [this](int mesh, std::span<const GrannyPNT332Vertex> vertices, CTexture* own) {
        LaunchMeshEffect(mesh, vertices);
        // Mesh 1 takes the emblem in place of its own texture; a null from EmblemTexture makes the
        // draw skip that mesh for this frame.
        return mesh == kEmblemMesh ? EmblemTexture() : own;
    };
    DrawGrannyMeshes(*m_modelRes, m_meshes, pass);
    PlaceOnScreen(view, model, sx, sy, rhw);
}

void C3dGrannyGameActor::PlaceOnScreen(const Matrix& view, const Matrix& model, float screenX, float screenY,
                                       float rhw) {
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    // The rectangle starts inside out, left and top at the screen's full size and right and bottom
    // at 0, so that it covers nothing until the model widens it. Both callers have already checked
    // the renderer and the model resource.
    float rect[5] = {float(renderer->GetWidth()), float(renderer->GetHeight()), 0, 0, rhw};
    if (m_modelRes->GetScreenRect(rect, view, model, GrannyViewEye(view)))
        AddPickInfo({rect[0], rect[1], rect[2], rect[3]}, screenX, screenY);
    else
        SetScreenPos(screenX, screenY);
}

CTexture* C3dGrannyGameActor::EmblemTexture() {
    // Built on first use and then reused; if creation fails the member stays null and the next
    // draw tries again.
    if (m_emblemTexture) return m_emblemTexture.get();
    m_emblemTexture.reset(g_textureCache.CreateTexture(kEmblemSide, kEmblemSide, 0, nullptr));
    if (!m_emblemTexture) return nullptr;
    const std::string name =
        g_clientContext.ResourceNames().MakeEmblemFileName(GetGuildId(), GetEmblemVersion());
    const auto* emblem = dynamic_cast<const CEmblemRes*>(CResourceCache::GetInstance().Get(name.c_str()));
    const CBitmapRes* bitmap = emblem ? &emblem->m_bitmap : nullptr;
    // A bitmap of another size gives what overlaps the emblem; the rest stays black and clear.
    uint32_t pixels[kEmblemSide * kEmblemSide] = {};
    const int width = bitmap ? std::min<int>(bitmap->m_width, kEmblemSide) : 0;
    const int height = bitmap ? std::min<int>(bitmap->m_height, kEmblemSide) : 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[y * kEmblemSide + x] = bitmap->GetPixel(x, y);
    m_emblemTexture->Update(0, 0, kEmblemSide, kEmblemSide, pixels, false, 0);
    return m_emblemTexture.get();
}
