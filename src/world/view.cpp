// CView: reset, the eased values, the shake and the view matrix.
#include "world/view.h"

#include <cmath>
#include <cstdlib>

#include "actor/player.h"
#include "effect/framework/effect_values.h"
#include "effect/prim/effect_prim.h"
#include "math/trig_tables.h"
#include "platform/clock.h"
#include "render/projection.h"
#include "render/scene_renderer.h"
#include "res/altitude_res.h"
#include "world/camera_settings.h"
#include "world/world.h"

namespace {

// Moves the camera each tick: the current angles, distance and look-at point ease toward their
// targets, a running shake is added, and the eye and matrices are built from the result. The order
// in Update matters, because the shake offsets the eased values and the matrices must include it.
// Easing also publishes the sprite scales, before this tick's jitter is added.
constexpr float kViewDegreesToRadians = 3.141592f / 180;
constexpr float kViewEaseDivisor = 10;

// value brought into [low, low + 360) by whole turns.
float WrapDegrees(float value, float low) {
    // fmod keeps the sign of its first argument, so -30 with low 0 gives -30 and needs the added
    // turn to become 330.
    value = std::fmod(value - low, 360.0f);
    if (value < 0) value += 360;
    if (value >= 360) value = 0;  // a tiny negative remainder rounds up to a whole turn
    return value + low;
}

// The jitter step of one shake line: a fresh random tenth of -2 .. 2 plus the jitter value, which
// flips its sign each time.
float Jitter(float& value, float divisor) {
    const float step = static_cast<float>(std::rand() % 5 - 2) / divisor + value;
    value = -value;
    return step;
}

}  // namespace

CView::~CView() = default;

void CView::Reset() {
    // Current and target values are set together, so the camera does not glide in from its former
    // place.
    m_latitude = m_targetLatitude = -45;
    m_longitude = m_targetLongitude = 0;
    m_distance = m_targetDistance = 300;
    m_lookAt = m_targetLookAt = Vector3d{};
    m_up = {0, 1, 0};
}

void CView::Update() {
    if (m_world && m_world->m_player) m_targetLookAt = m_world->m_player->m_pos;
    EaseValues();
    ApplyShake();
    BuildViewMatrix();
}

void CView::EaseValues() {
    m_targetLongitude = WrapDegrees(m_targetLongitude, 0);
    // Wrapping the difference into -180 .. 180 turns the camera the short way: from 350 to 10 the
    // raw -340 becomes 20, and the longitude moves to 352.
    const float delta = WrapDegrees(m_targetLongitude - m_longitude, -180);
    m_longitude = WrapDegrees(m_longitude + delta / kViewEaseDivisor, 0);
    m_latitude += (m_targetLatitude - m_latitude) / kViewEaseDivisor;
    // Each tick covers a tenth of what remains, so a distance of 300 with target 400 goes to 310,
    // then 319.
    m_distance += (m_targetDistance - m_distance) / kViewEaseDivisor;
    if (g_cameraSettingsObject.Object().lookAtSnap) {
        m_lookAt = m_targetLookAt;
    } else {
        m_lookAt.x += (m_targetLookAt.x - m_lookAt.x) / kViewEaseDivisor;
        m_lookAt.y += (m_targetLookAt.y - m_lookAt.y) / kViewEaseDivisor;
        m_lookAt.z += (m_targetLookAt.z - m_lookAt.z) / kViewEaseDivisor;
    }
    PublishSpriteScales();
}

// A value whose divisor is 0 (a level or straight-down camera, no screen, no distance) keeps its
// last value rather than turning infinite.
void CView::PublishSpriteScales() {
    CameraSettings& settings = g_cameraSettingsObject.Object();
    // The sign is flipped so that the usual negative latitude gives a positive angle, cut to whole
    // degrees: -45.9 becomes 45.
    const int lat = static_cast<int>(-m_latitude);
    const float sine = SinDeg(lat), cosine = CosDeg(lat);
    // The scale is relative to a height of 480, so a height of 960 gives 2 and halves both sprite
    // scales. Zero stands for no renderer.
    const float screenScale = g_sceneRendererState.renderer
                                  ? static_cast<float>(g_sceneRendererState.renderer->GetHeight()) / 480
                                  : 0;
    if (screenScale != 0 && cosine != 0) {
        g_projectionValues.spriteScaleX = 0.16f * sine / cosine / screenScale;
        g_spriteDepthSlope = g_projectionValues.spriteScaleX;
    }
    if (screenScale != 0 && sine != 0) g_projectionValues.spriteScaleY = 0.16f * cosine / sine / screenScale;
    if (m_distance != 0) {
        // Doubling the distance halves both the depth and the size scale.
        const float nearness = settings.baseViewDistance / m_distance;
        settings.spriteDepthScale = sine / SinDeg(45) * 0.000009f * nearness;
        settings.spriteSizeScale = nearness * 0.000036f;
    }
}

void CView::ApplyShake() {
    if (!m_shakeActive) return;
    if (platform::NowMs() - m_shakeStart >= m_shakeDuration) {  // also across the clock's wrap
        m_shakeActive = 0;
        // The jitter was added to the current values themselves, so they are put straight onto
        // their targets. The longitude is never shaken and goes on easing.
        m_lookAt = m_targetLookAt;
        m_distance = m_targetDistance;
        m_latitude = m_targetLatitude;
        return;
    }
    // Render sets this permission, so several ticks between two drawn frames add only one jitter.
    if (!m_shakeAllowed) return;
    m_shakeAllowed = false;
    CameraSettings& settings = g_cameraSettingsObject.Object();
    // The amplitudes are copied only while jitterTaken is clear; afterwards the values in settings
    // carry on, changing sign with each step.
    if (!settings.jitterTaken) {
        for (int k = 0; k < 3; ++k) settings.jitter[k] = m_shakeAmplitude[k];
        settings.jitterTaken = true;
    }
    const int lon = static_cast<int>(m_longitude);
    // This line reads jitter[0] without flipping it, because the z line uses the same value and
    // flips it afterwards. Calling Jitter in both would flip it twice and undo the alternation. At
    // longitude 0 the sideways push is along x alone.
    m_lookAt.x += CosDeg(lon) * (static_cast<float>(std::rand() % 5 - 2) / 10 + settings.jitter[0]);
    m_lookAt.z -= SinDeg(lon) * Jitter(settings.jitter[0], 10);
    m_distance += Jitter(settings.jitter[1], 10);
    m_latitude += Jitter(settings.jitter[2], 15);
}

void CView::StartShake(int32_t active, int32_t code, float sideways, float distance, float latitude) {
    // Zero ends a running shake without the snap to the targets, so the remaining offset eases
    // away.
    m_shakeActive = active;
    m_shakeStart = platform::NowMs();
    SetShakeAmplitude(sideways, distance, latitude);
    m_shakeDuration = code == 1 ? kShortShakeMs : code == 0 ? kDefaultShakeMs : static_cast<uint32_t>(code);
}

void CView::SetShakeAmplitude(float sideways, float distance, float latitude) {
    m_shakeAmplitude[0] = sideways;
    m_shakeAmplitude[1] = distance;
    m_shakeAmplitude[2] = latitude;
}

Vector3d CView::GetViewDirection() const {
    Vector3d direction;
    Vector3d::Subtract(direction, m_lookAt, m_eye);
    direction.Normalize();
    return direction;
}

void CView::BuildViewMatrix() {
    Matrix rotation;
    // The tilt about x is applied before the turn about y, so the camera tilts relative to its own
    // heading.
    rotation.MakeXRotation(m_latitude * kViewDegreesToRadians);
    rotation.AppendYRotation(m_longitude * kViewDegreesToRadians);
    Vector3d back;
    back.Transform({0, 0, -m_distance}, rotation);
    m_eye = m_lookAt;
    m_eye.Add(back);
    if (m_world && m_world->m_attr) {
        const float ground = m_world->m_attr->GetHeight(m_eye.x, m_eye.z);
        // The eye's y is capped at the terrain height under it: with ground at -20, an eye at -5
        // moves to -20. This must precede the look-at matrix, which is built from the eye.
        if (ground < m_eye.y) m_eye.y = ground;
    }
    m_viewMatrix.MakeLookAt(m_eye, m_lookAt, m_up);
    MatrixInverse(m_inverseViewMatrix, m_viewMatrix);
}
