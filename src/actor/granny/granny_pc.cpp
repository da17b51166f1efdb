// CGrannyPc: the five parts and their names, motions, the turn toward the facing, drawing every
// third frame afresh and the ground shadow.
#include "actor/granny/granny_pc.h"

#include <algorithm>
#include <cmath>

#include "actor/actor_states.h"
#include "actor/camera_port.h"
#include "actor/ground_port.h"
#include "actor/pc_shared_messages.h"
#include "actor/pc_shared_states.h"
#include "actor/player_orders.h"
#include "render/scene_renderer.h"
#include "render/texture.h"
#include "render/texture_cache.h"
#include "res/resource_cache.h"

using namespace platform;

namespace {

// Builds a character from several models moved by one base skeleton and draws it with a shadow on
// the ground. SetAppearance loads the base, the hair and the other parts, and binds the latter to
// the base so that a single sampled pose moves them. Render deforms on one frame in three and
// projects the kept vertices again on the other two, so the model clock and the shadow image
// advance only on the deforming frames. Everything hangs on the base part: without it no motion
// starts and nothing is drawn.
constexpr const char* kGrannyPcBase = "SWM@hd기본_3.gr2";
constexpr const char* kGrannyPcPartLetters[] = {"bd", "pt", "le"};
constexpr int32_t kPcAttackMotion = 2, kPcStandMotion = 0, kPcDeadMotion = 3, kPcSitMotion = 6;
constexpr float kPcYawStep = 16.0f, kPcScale = 0.3f, kPcShadowScale = 0.35f;
constexpr float kPcAttackEnding = 0.1f;
constexpr int kPcIntensity = 128, kPcRedrawFrames = 3;
constexpr uint8_t kPcShadowCore = 0x5F, kPcShadowEdge = 0x2F;

C3dGrannyModelRes* GetGrannyPart(const std::string& name) {
    if (name.empty()) return nullptr;
    return dynamic_cast<C3dGrannyModelRes*>(CResourceCache::GetInstance().Get(name.c_str()));
}

}  // namespace

CGrannyPc::CGrannyPc() : m_shadowAlpha(size_t(kShadowSide * kShadowSide)) {
    m_shadowTexture.reset(g_textureCache.CreateTexture(kShadowSide, kShadowSide, 0, nullptr));
    m_shadowPoints.reserve(4900 / sizeof(float) / 3);
}

CGrannyPc::~CGrannyPc() {
    FreeParts();
    RemovePcHpGauge(m_hpGauge);
}

std::string CGrannyPc::HairPartName(const std::string& baseName) {
    const size_t at = baseName.find('@');
    std::string hair = at == std::string::npos ? baseName : baseName.substr(at + 1);
    if (const size_t hd = hair.find("hd"); hd != std::string::npos) hair.replace(hd, 2, "hr");
    if (const size_t underscore = hair.find('_'); underscore != std::string::npos)
        hair.resize(underscore + 1);
    else
        hair = hair.substr(0, hair.find('.')) + "_";
    return hair + "99.gr2";
}

std::string CGrannyPc::PartName(const std::string& baseName, const char* letters) {
    const size_t at = baseName.find('@');
    // Two characters must follow the @ to be replaced; otherwise the empty name makes
    // GetGrannyPart answer null and the part is left out.
    if (at == std::string::npos || at + 2 >= baseName.size()) return {};
    std::string name = baseName;
    name.replace(at + 1, 2, letters);
    return name;
}

void CGrannyPc::FreeParts() {
    for (GrannyControl*& control : m_controls) {
        C3dGrannyModelRes::FreeControl(control);
        control = nullptr;
    }
    GrannyFreeModelInstance(m_modelInstance);
    m_modelInstance = nullptr;
    // The base resource was given the address of this character's m_hairPivot. It comes from the
    // cache and can outlive the character, so it is told to let go while the pointer to it is
    // still at hand.
    if (m_partModels[kBasePart]) m_partModels[kBasePart]->SetHairPivotTarget(nullptr);
    m_partModels = {};
    m_hairPart = 0;
}

void CGrannyPc::SetAppearance2(int32_t job, int32_t sex, int32_t head, uint32_t weaponWord, int32_t acc1,
                               int32_t acc2, int32_t acc3, int32_t shield, int32_t headPalette,
                               int32_t bodyPalette, int32_t) {
    SetAppearance(job, sex, head, int32_t(weaponWord), acc1, acc2, acc3, shield, headPalette, bodyPalette);
}

void CGrannyPc::SetAppearance(int32_t job, int32_t sex, int32_t head, int32_t weapon, int32_t acc1,
                              int32_t acc2, int32_t acc3, int32_t shield, int32_t headPalette, int32_t) {
    SetSex(sex);
    SetJobId(job);
    SetHead(head);
    SetWeapon(weapon);
    SetAccessory1(acc1);
    SetAccessory2(acc2);
    SetAccessory3(acc3);
    SetShield(shield);
    SetHeadPalette(headPalette);
    FreeParts();
    const std::string base = kGrannyPcBase;
    C3dGrannyModelRes* baseModel = m_partModels[kBasePart] = GetGrannyPart(base);
    // With no base the new looks stay recorded but there are no parts, which is why SetAction,
    // SetState and Render test the base first.
    if (!baseModel) return;
    m_modelInstance = baseModel->InstantiateModel();
    m_partModels[kHairPart] = GetGrannyPart(HairPartName(base));
    for (int part = kBodyPart; part < kPartCount; ++part) {
        C3dGrannyModelRes* model = m_partModels[size_t(part)] =
            GetGrannyPart(PartName(base, kGrannyPcPartLetters[part - kBodyPart]));
        // Rebound to the base so that the base's pose can move these meshes; the hair is left as
        // it is and hangs on the pivot instead.
        if (model) model->RebindMeshes(*baseModel);
    }
    for (int part = 0; part < kPartCount; ++part)
        if (m_partModels[size_t(part)]) m_partMeshes[size_t(part)].Setup(*m_partModels[size_t(part)]);
    m_modelClock.Start();
    if (m_partModels[kHairPart]) {
        baseModel->SetHairPivotTarget(&m_hairPivot);
        baseModel->FindHairPivot();
        m_hairPart = 1;
    }
}

void CGrannyPc::PlayMotion(int32_t motion, int32_t loopCount) {
    // The caller must have checked that the base exists. The old control of the same motion is
    // handed to PlayAnimation, while those of other motions stay in their slots.
    C3dGrannyModelRes* base = m_partModels[kBasePart];
    m_motion = motion;
    m_controls[size_t(motion)] =
        base->PlayAnimation(motion, m_modelInstance, m_controls[size_t(motion)], loopCount);
}

void CGrannyPc::SetAction(int32_t action, int32_t, int32_t playOnce) {
    if (!m_partModels[kBasePart]) return;
    // As for the skeletal actors, the state stays the state machine's.
    const int32_t motion = GrannyMotionOfAction(action, true);
    for (GrannyControl*& control : m_controls) {
        C3dGrannyModelRes::FreeControl(control);
        control = nullptr;
    }
    // Motion 6 gets loop count 0 even when asked to play once. The model clock runs on here, where
    // C3dGrannyGameActor::SetAction puts it back to 0.
    PlayMotion(motion, playOnce == 1 && motion != kPcSitMotion ? 1 : 0);
}

void CGrannyPc::ProcessMotion() {
    const GrannyControl* attack = m_controls[kPcAttackMotion];
    // An attack counts as finished in its last 0.1 seconds. Its control stays in its slot after
    // standing takes over, so the flag holds until that control is freed or replaced. In the
    // attack state with no attack control the flag is false.
    m_motionFinished =
        m_state != kStateAttack || (attack && GrannyGetControlDurationLeft(attack) < kPcAttackEnding);
}

int32_t CGrannyPc::StateAction(int32_t state, int32_t job, int32_t sex) {
    using player_orders::InList;
    constexpr int32_t kPerformanceState = 7;
    switch (state) {
        case kStateStand: return 32;
        case kStateSit: return 16;
        case kStateFacingPose: return 96;
        case kPerformanceState:
            // In state 7, job 19 gives 32, job 15 gives 96 when the sex is 1 and 32 otherwise, and
            // a job in neither list gives 96.
            if (InList(job,
                       {14, 19, 20, 4015, 4020, 4021, 4037, 4042, 4043, 4066, 4068, 4069, 4073, 4075, 4076}))
                return 32;
            if (InList(job, {15, 4016, 4038, 4070, 4077})) return sex == 1 ? 96 : 32;
            return 96;
        default: return 0;
    }
}

void CGrannyPc::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                        intptr_t a4) {
    if (!HandlePcMessage(*this, {m_headDir, m_hpGauge, m_counterKind, m_counterValue, m_shield}, message, a1,
                         a2, false))
        CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
}

bool CGrannyPc::ProcessState() { return ProcessPcState(*this); }

void CGrannyPc::SetState(int32_t state, uint8_t force) {
    const int32_t before = m_state;
    SetPcState(*this, {m_headDir, m_weapon}, state, force, StateAction(state, GetEffectiveJob(), m_sex));
    // Played only on the change into death, so setting the dead state again does not start the
    // motion over.
    if (m_state == kStateDead && before != kStateDead && m_partModels[kBasePart])
        PlayMotion(kPcDeadMotion, 1);
}

bool CGrannyPc::OnProcess() {
    ProcessMotion();
    ProcessAmbientEffects();
    ProcessDelayedMsgs();
    PlacePcHpGauge(*this, m_hpGauge);
    UpdateGagePos();
    const bool stays = ProcessState();
    TurnTowardFacing();
    return stays;
}

void CGrannyPc::TurnTowardFacing() {
    if (TakeFirstGrannyHeading(m_angle, m_firstProcess, m_yaw)) return;
    // This is how far the yaw lies past the target. With the target at 90, a yaw of 120 gives 30
    // and steps down to 104, while a yaw of 80 gives 350 and steps up to 96; both then lie within
    // the 16 degrees of rest.
    int d = int(m_yaw - float(180 - int(m_angle))) % 360;
    if (d < 0) d += 360;
    if (d > kPcYawStep) m_yaw += d < 180 ? -kPcYawStep : kPcYawStep;
    if (m_yaw < 0) m_yaw += 360;
    if (m_yaw > 360) m_yaw -= 360;
}

GrannyWorldPose* CGrannyPc::AdvanceAnimation() {
    const float seconds = m_modelClock.Advance(2);
    const GrannyControl* attack = m_controls[kPcAttackMotion];
    if (m_motion == kPcAttackMotion && attack && GrannyGetControlDurationLeft(attack) <= 0)
        PlayMotion(kPcStandMotion, 0);
    // Advance doubles the elapsed time and the half here undoes it, so the pose runs at real
    // speed. The frames between two calls lose no time, as the clock adds all the seconds since
    // its last reading.
    return m_partModels[kBasePart]->SampleWorldPose(seconds * 0.5f, m_modelInstance);
}

void CGrannyPc::Render(const Matrix& view) {
    C3dGrannyModelRes* base = m_partModels[kBasePart];
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!base || !m_isVisible || m_gid == 0 || m_gid == uint32_t(-1) || !renderer) return;
    const bool deform = m_frameCounter == 0;
    GrannyWorldPose* basePose = deform ? AdvanceAnimation() : nullptr;
    // The literal 90 chooses the quarter turn about x in GrannyModelMatrix, as the base's own file
    // name does not hold it.
    const Matrix model = GrannyModelMatrix("90", m_yaw, {m_pos.x - 2, m_pos.y, m_pos.z - 2}, kPcScale);
    Vector3d heading;
    if (CCameraPort* host = GetCameraPort()) host->GetLightHeading(heading);
    GrannyMeshPass pass;
    pass.view = &view;
    pass.deform = deform;
    pass.light.direction = heading;
    pass.light.direction.Normalize();
    pass.light.intensity = kPcIntensity;
    pass.light.inverted = true;
    pass.light.alpha = m_alpha;
    for (int part = 0; part < kPartCount; ++part) {
        C3dGrannyModelRes* res = m_partModels[size_t(part)];
        if (!res) continue;
        // The hair hangs on the base's pivot in its own rest pose; the other parts take the base's.
        Matrix partModel = model;
        if (part == kHairPart) MatrixMultiply(partModel, m_hairPivot.matrix, model);
        pass.model = &partModel;
        pass.pose = part == kBasePart || part == kHairPart ? nullptr : basePose;
        DrawGrannyMeshes(*res, m_partMeshes[size_t(part)], pass);
    }
    // Must follow the drawing of the parts, since it reads the vertices that the deforming pass
    // has just kept for the base.
    if (deform) UpdateShadow(model);
    DrawShadow(view);
    float sx, sy, rhw;
    renderer->ProjectVertex(m_pos, view, sx, sy, rhw);
    float rect[5] = {float(renderer->GetWidth()), float(renderer->GetHeight()), 0, 0, rhw};
    if (base->GetScreenRect(rect, view, model, GrannyViewEye(view)))
        AddPickInfo({rect[0], rect[1], rect[2], rect[3]}, sx, sy);
    else
        SetScreenPos(sx, sy);
    m_frameCounter = (m_frameCounter + 1) % kPcRedrawFrames;
}

void CGrannyPc::MarkShadow(std::span<const Vector3d> points, const Vector3d& centre, float heading,
                           std::vector<uint8_t>& alpha) {
    alpha.assign(size_t(kShadowSide * kShadowSide), 0);
    const float radians = heading * 3.14159265f / 180, c = std::cos(radians), s = std::sin(radians);
    const auto mark = [&](int x, int y, uint8_t value) {
        // Points beyond the image, however far, are left out rather than written past it.
        if (x < 0 || y < 0 || x >= kShadowSide || y >= kShadowSide) return;
        uint8_t& cell = alpha[size_t(y * kShadowSide + x)];
        // The larger value wins, so the 0x2F edge of one point does not weaken the 0x5F core of
        // another, and overlapping points do not add up.
        cell = std::max(cell, value);
    };
    for (const Vector3d& p : points) {
        const float dx = (p.x - centre.x) * kPcShadowScale, dz = (p.z - centre.z) * kPcShadowScale;
        // A point 20 units along x from the centre lands 20 x 0.35 = 7 cells from the middle:
        // across the columns at heading 0, down the rows at heading 90.
        const float fx = dx * c - dz * s + kShadowSide / 2, fy = dx * s + dz * c + kShadowSide / 2;
        // Checked before the casts, since converting a non-finite or far too large float to int is
        // undefined.
        if (!std::isfinite(fx) || !std::isfinite(fy) || std::fabs(fx) > 1e6f || std::fabs(fy) > 1e6f)
            continue;
        const int x = int(std::floor(fx)), y = int(std::floor(fy));
        for (int oy = -1; oy <= 1; ++oy)
            for (int ox = -1; ox <= 1; ++ox) mark(x + ox, y + oy, ox || oy ? kPcShadowEdge : kPcShadowCore);
    }
}

void CGrannyPc::UpdateShadow(const Matrix& model) {
    m_shadowPoints.clear();
    const CGrannyMeshBuffers& meshes = m_partMeshes[kBasePart];
    for (int i = 0; i < meshes.Count(); ++i) {
        for (const GrannyPNT332Vertex& v : meshes.Vertices(i)) {
            Vector3d p;
            p.Transform({v.Position[0], v.Position[1], v.Position[2]}, model);
            m_shadowPoints.push_back(p);
        }
    }
    MarkShadow(m_shadowPoints, m_pos, m_yaw, m_shadowAlpha);
    if (!m_shadowTexture) return;
    std::vector<uint32_t> pixels(m_shadowAlpha.size());
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint32_t(m_shadowAlpha[i]) << 24;
    m_shadowTexture->Update(0, 0, kShadowSide, kShadowSide, pixels.data(), false, 0);
}

// The image lies flat on the ground under the character, turned back by the heading its points were
// turned by, so that each cell falls under the points that marked it.
void CGrannyPc::DrawShadow(const Matrix& view) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer || !m_shadowTexture) return;
    const CGroundPort* host = GetGroundPort();
    const float ground = host ? host->GetGroundHeight(m_pos.x, m_pos.z) : m_pos.y;
    const float radians = m_yaw * 3.14159265f / 180, c = std::cos(radians), s = std::sin(radians);
    // The inverse of the marking scale, so that a cell covers 1 / 0.35, about 2.9 world units,
    // just as it did when it was marked.
    constexpr float kWorldSide = kShadowSide / kPcShadowScale;
    constexpr float kCornerU[4] = {0, 1, 0, 1}, kCornerV[4] = {0, 0, 1, 1};
    RenderPrim* prim = renderer->AllocPrim();
    for (int i = 0; i < 4; ++i) {
        const float a = (kCornerU[i] - 0.5f) * kWorldSide, b = (kCornerV[i] - 0.5f) * kWorldSide;
        float xyzw[4];
        renderer->ProjectPoint({m_pos.x + a * c + b * s, ground, m_pos.z - a * s + b * c}, view, xyzw);
        // One corner without a finite projection drops the shadow for this frame, as the prim is
        // then not submitted.
        if (!std::all_of(xyzw, xyzw + 4, [](float f) { return std::isfinite(f); })) return;
        prim->SetVertexXYZW(i, xyzw);
        prim->quad[i].diffuse = 0xFFFFFFFF;
        prim->quad[i].u = kCornerU[i];
        prim->quad[i].v = kCornerV[i];
    }
    prim->texture = m_shadowTexture.get();
    prim->srcBlend = 5;
    prim->destBlend = 6;
    renderer->AddPrim(prim, kPrimBlended);
}
