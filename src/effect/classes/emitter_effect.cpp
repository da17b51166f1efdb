// CEmitterEffect: emission, motion and fading of the emitter's particles.
#include "effect/classes/emitter_effect.h"

#include <algorithm>
#include <cmath>

#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/effect_memory_mgr.h"
#include "effect/framework/particle.h"

namespace {

// Render flags with every bit set: the particle is drawn with all of the renderer's options.
constexpr int32_t kAllRenderFlags = -1;
// Frames a second: lives are counted in seconds, ages in frames.
constexpr float kFramesPerSecond = 60;
// Particles start this far above the emitter point (heights are negative upward).
constexpr float kStartLift = 10;
// Rates past this emit more particles a frame than any pool holds.
constexpr float kMaxRate = 1e6f;

CEffectMemoryMgr* Pools() { return CEffectMemoryMgr::GetInstance(); }

// Colours are stored as unrestricted integers, so they are brought into range whenever they are
// used.
int32_t ColourComponent(int32_t value) { return std::clamp(value, 0, 255); }

}  // namespace

CEmitterEffect::CEmitterEffect() : CEffect(kKind) {
    // Words 14 to 41 hold what generic scripts write; the emitter never reads them.
    m_scriptWordMask = (1u << (42 - kFirstScriptWord)) - 1;
}

CEmitterEffect::~CEmitterEffect() = default;

// Takes the whole stock at once. The same pointers go into the use set and into m_particles, and
// the particles wait with alpha 0 until Emit launches them.
void CEmitterEffect::Init() {
    CEffectMemoryMgr* pools = Pools();
    if (!pools) return;
    for (int32_t i = 0; i < m_particleCount; ++i) {
        CParticle* particle = pools->TakeParticle(m_pos.x, m_pos.y, m_pos.z, kAllRenderFlags);
        if (!particle) continue;
        // Set here because SetupParticle leaves the speed alone; a relaunched particle therefore
        // keeps it.
        particle->m_speed = m_particleSpeed;
        SetupParticle(particle);
        m_useSet.Add(particle);
        m_particles.push_back(particle);
    }
}

// Runs for the first setup and again at each launch, so whatever a flight changes in position,
// direction, alpha and age has to be reset here.
void CEmitterEffect::SetupParticle(CParticle* particle) {
    particle->m_pos = m_pos;
    particle->SetTexture(m_textureName.c_str());
    particle->m_life = RandomTenths(m_lifeMin, m_lifeMax);
    particle->m_scale = RandomTenths(m_sizeMin, m_sizeMax);
    particle->m_dir = {RandomTenths(m_velocityMin.x, m_velocityMax.x),
                       RandomTenths(m_velocityMin.y, m_velocityMax.y),
                       RandomTenths(m_velocityMin.z, m_velocityMax.z)};
    particle->m_move = {RandomTenths(-m_spread.x, m_spread.x),
                        RandomTenths(-m_spread.y, m_spread.y) - kStartLift,
                        RandomTenths(-m_spread.z, m_spread.z)};
    particle->m_alpha = 0;
    particle->m_age = 0;
    if (m_srcBlend != -1) particle->m_srcBlend = m_srcBlend;
    if (m_destBlend != -1) particle->m_destBlend = m_destBlend;
}

// Splits time step times rate into whole particles and a carried fraction. With a step of 0.25 and
// a rate of 10 that is 2.5 a frame: the counts run 2, 2, 3, because a carry of exactly 1 still
// waits for the next frame.
int CEmitterEffect::GetEmitCount() {
    const float rate = std::clamp(RandomTenths(m_rateMin, m_rateMax), 0.0f, kMaxRate);
    const float x = m_timeStep * std::trunc(rate);
    // Turning a value that is not finite or too large into an int is undefined, so it is checked
    // and clamped first.
    const float whole = std::isfinite(x) ? std::trunc(std::clamp(x, 0.0f, kMaxRate)) : 0.0f;
    int count = int(whole);
    m_carry += x - whole;
    if (!std::isfinite(m_carry)) m_carry = 0;
    if (m_carry > 1.0f) {
        const float carried = std::trunc(std::min(m_carry, kMaxRate));
        count += int(carried);
        m_carry -= carried;
    }
    return count;
}

// Out of range, m_far stops emission at once, but m_culled is set only when no particle is left in
// flight, so those already launched finish their flight. Coming near again clears both.
bool CEmitterEffect::Update() {
    if (IsNearPlayer()) {
        m_culled = false;
        m_far = false;
    } else {
        m_far = true;
        if (m_useSet.InUseCount() == 0) m_culled = true;
    }
    return m_culled;
}

void CEmitterEffect::Emit() {
    for (int n = GetEmitCount(); n > 0; --n) {
        CParticle* particle = m_useSet.TakeFree();
        // Every particle flies: the rest of this frame's count has nothing to take either.
        if (!particle) break;
        SetupParticle(particle);
    }
}

void CEmitterEffect::UpdateParticles() {
    // Emission comes first, so a particle launched now makes its first move in this same update.
    if (!m_far) Emit();
    // Every particle of a frame tilts by the same camera latitude and takes the same colour.
    const CEffectHost* host = GetEffectHost();
    const float latitude = host ? host->GetCameraLatitude() * kEffectDegToRad : 0.0f;
    const MoveShared shared{std::cos(latitude), std::sin(latitude), ColourComponent(m_red),
                            ColourComponent(m_green), ColourComponent(m_blue)};
    // The set holds the same particles as m_particles; each one's step stands alone, so its order serves.
    m_useSet.VisitAll([&](CParticle* particle, bool inUse) {
        particle->m_pos = m_pos;
        // A life of 0 does not run out. Otherwise a life of 5 allows 5 * 60 = 300 updates, ages 0
        // to 299. Waiting particles age too, which has no effect because the launch sets the age
        // back to 0.
        const bool flies =
            inUse && (particle->m_life == 0 || particle->m_life * kFramesPerSecond > float(particle->m_age));
        if (flies) MoveParticle(particle, shared);
        ++particle->m_age;
        return flies;
    });
}

void CEmitterEffect::MoveParticle(CParticle* particle, const MoveShared& shared) {
    const float dt = m_timeStep;
    particle->SetColor(shared.red, shared.green, shared.blue);
    const float fade = dt * 255;
    // The last second fades out and the time before it fades in. A life of 5 starts to fade at age
    // 241, when fewer than 60 frames are left.
    if (particle->m_life * kFramesPerSecond - float(particle->m_age) < kFramesPerSecond)
        particle->m_alpha = std::max(0, TruncClamped(float(particle->m_alpha) - fade, 0, 255));
    else
        particle->m_alpha = std::min(255, TruncClamped(float(particle->m_alpha) + fade, 0, 255));
    particle->m_matrix.MakeScale(particle->m_scale, particle->m_scale, 1.0f);
    particle->m_matrix.AppendXRotation(shared.tiltCos, shared.tiltSin);
    const float step = dt * particle->m_speed;
    // m_move is the sum of the flight so far, measured from the emitter. UpdateParticles has just
    // reset the position to the emitter's, so adding it carries the particles along when the
    // emitter moves.
    particle->m_move = {particle->m_move.x + step * particle->m_dir.x,
                        particle->m_move.y + step * particle->m_dir.y,
                        particle->m_move.z + step * particle->m_dir.z};
    particle->m_pos = {particle->m_pos.x + particle->m_move.x, particle->m_pos.y + particle->m_move.y,
                       particle->m_pos.z + particle->m_move.z};
    // The direction is changed after the move, so acceleration is first felt in the next update.
    particle->m_dir = {particle->m_dir.x + dt * m_acceleration.x, particle->m_dir.y + dt * m_acceleration.y,
                       particle->m_dir.z + dt * m_acceleration.z};
}

void CEmitterEffect::RenderParticles() {
    for (CParticle* particle : m_particles) particle->Render(false, 0, 1, 0, 1, 0, m_keepDepth);
}

void CEmitterEffect::FreeParticles() {
    if (CEffectMemoryMgr* pools = Pools())
        for (CParticle* particle : m_particles) pools->GiveBackParticle(particle);
    m_particles.clear();
    // The set holds the same pointers as the list, so it must be emptied too, or Emit could launch
    // a particle that was already given back.
    m_useSet.Destroy();
}

bool CEmitterEffect::IsOwnerAlive() {
    // An end frame of 0 or below sets no limit. With 1250, frame 1250 still counts as alive and
    // 1251 does not.
    if (m_endFrame > 0 && m_endFrame < m_frame) return false;
    return IsOwnerFound();
}

// Restarts the whole stock, including particles in flight, with fresh random values and alpha 0.
void CEmitterEffect::SetupParticles() {
    for (CParticle* particle : m_particles) SetupParticle(particle);
}

void CEmitterEffect::SetParticleCount(int32_t count) {
    count = std::clamp(count, 0, kMaxParticleCount);
    if (count == m_particleCount) return;
    // Must be stored before Init, which takes that many particles. The rebuild drops any flight in
    // progress, which is why an unchanged count returns early.
    m_particleCount = count;
    FreeParticles();
    Init();
}

void CEmitterEffect::SetParticleSpeed(float speed) {
    if (speed == m_particleSpeed) return;
    m_particleSpeed = speed;
    // Particles already taken get the new speed directly, since a launch does not set it.
    for (CParticle* particle : m_particles) particle->m_speed = speed;
}

void CEmitterEffect::SetupSmokeColumn() {
    m_velocityMin = {-2.0f, 2.0f, -2.0f};
    m_velocityMax = {0.0f, -1.0f, 0.0f};
    m_acceleration = {0.0f, -7.5f, 0.0f};
    m_spread = {-1.0f, 2.0f, -1.0f};
    m_red = 255, m_green = 255, m_blue = 100, m_fourth = 100;
    m_rateMin = 20, m_rateMax = 100;
    m_sizeMin = 30, m_sizeMax = 30;
    m_lifeMin = 5, m_lifeMax = 10;
    m_srcBlend = 5, m_destBlend = 2;
    SetParticleSpeed(3.0f);
    // A changed count rebuilds the stock with the texture name held at this moment. The name set
    // below takes effect when Emit sets a particle up again at its launch.
    SetParticleCount(30);
    m_textureName = "smoke2.bmp";
    m_endFrame = 1250;
}
