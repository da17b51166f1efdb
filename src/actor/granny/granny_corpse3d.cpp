// CGrannyCorpse3d: setup with the dying motion, the fade by frame count and the lit drawing.
#include "actor/granny/granny_corpse3d.h"

#include "res/granny_model_res.h"
#include "res/resource_cache.h"

namespace {

// Loads one skeletal model by name, starts its motion 3 for a single run at construction, then
// counts process steps to decide when to fade and when to go. Each draw samples the pose from the
// model clock, and OnProcess sets the alpha that the draw uses.
constexpr int kCorpseMotion = 3;
constexpr int kCorpseIntensity = 100;
// The light hangs over the corpse's own place in view space.
constexpr Vector3d kCorpseLight{0, -300, 0};

}  // namespace

CGrannyCorpse3d::CGrannyCorpse3d(std::string modelName) : m_modelName(std::move(modelName)) {
    m_modelRes = dynamic_cast<C3dGrannyModelRes*>(CResourceCache::GetInstance().Get(m_modelName.c_str()));
    if (m_modelRes) {
        m_modelInstance = m_modelRes->InstantiateModel();
        m_meshes.Setup(*m_modelRes);
    }
    m_modelClock.Start();
    if (m_modelRes && m_modelInstance)
        m_control = m_modelRes->PlayAnimation(kCorpseMotion, m_modelInstance, m_control, 1);
}

CGrannyCorpse3d::~CGrannyCorpse3d() {
    C3dGrannyModelRes::FreeControl(m_control);
    platform::GrannyFreeModelInstance(m_modelInstance);
}

bool CGrannyCorpse3d::OnProcess() {
    const int32_t n = m_frameCount;
    // Step 356 gives -268 % 256 = -12, stored as 244; the alpha then falls by one a step and
    // reaches 0 at step 600, where -512 % 256 is 0.
    if (n > kOpaqueFrames) m_alpha = uint8_t((88 - n) % 256);
    m_frameCount = n + 1;
    return n <= kLastFrame;
}

void CGrannyCorpse3d::Render(const Matrix& view) {
    const float seconds = m_modelClock.Advance(2);
    if (!m_modelRes || !m_modelInstance) return;
    m_modelRes->SampleWorldPose(seconds, m_modelInstance);
    const Matrix model = GrannyModelMatrix(m_modelName.c_str(), m_yaw, m_pos);
    DrawGrannyMeshes(*m_modelRes, m_meshes,
                     GrannyLitPass(model, view, kCorpseLight, kCorpseIntensity, m_alpha));
}
