// Objects tossed at a target: each kind has its picture and flight profile, and flies in an arc.
#include "effect/classes/throw_item_effect.h"

#include <algorithm>
#include <cmath>

#include "actor/game_actor.h"
#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/effect_mgr.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"

// One flight profile; a negative step length means the distance / 25 and a negative colour or
// blend keeps the particle's own.
struct ThrowProfile {
    // Null leaves the texture the particle already has, such as the one from its kind's row.
    const char* picture;
    // A negative height leaves m_arcHeight as it is.
    float arcHeight;
    int32_t lifetime;
    float size;
    int red, green, blue;
    // Starting angle in degrees; a row's leader adds 45 to it on each move.
    float spin;
    float step;
    // Taken off the start's y, so the object leaves from above m_pos.
    float lift;
    int32_t destBlend;
};

namespace {

// Compared with == in ApplyProfile, so a profile must use this very constant to get a step worked
// out from the distance.
constexpr float kByDistance = -1.0f;
// A bottle reaches its target in about this many frames whatever the distance.
constexpr float kBottleFrames = 25.0f;

constexpr ThrowProfile kStone{"유저인터페이스\\item\\굼.bmp", 10, 300, 1.0f, 255, 255, 255, 0, 2.0f, 8, 6};
constexpr ThrowProfile kKnife{nullptr, 1, 200, 2.0f, 255, 200, 255, 330, 3.0f, 8, 6};
constexpr ThrowProfile kPoisonKunai{
    "유저인터페이스\\item\\미쿠텐_독.bmp", 1, 200, 3.0f, 255, 200, 255, 330, 1.5f, 8, 6};
constexpr ThrowProfile kCoin{"effect\\coin_a.bmp", 10, 200, 2.5f, 255, 200, 0, 330, 2.0f, 8, 6};
// With no arc height of its own, an orb keeps m_arcHeight at its initial 0 and flies straight to
// the target.
constexpr ThrowProfile kOrb{nullptr, -1, 200, 2.0f, -1, -1, -1, 330, 1.5f, 15, -1};
constexpr ThrowProfile kEmptyBottle{
    "유저인터페이스\\item\\소키.bmp", 30, 300, 1.5f, 135, 255, 135, 0, kByDistance, 8, 6};
constexpr ThrowProfile kVariantBottle{nullptr, 30, 300, 1.5f, -1, -1, -1, 0, kByDistance, 8, 6};
constexpr ThrowProfile kFireBottle{nullptr, 1, 300, 1.5f, 255, 255, 255, 0, kByDistance, 8, 6};

// Picks the Setup method in SetupByKind; kinds that differ only in picture or delay share a
// profile.
enum class Profile { kStone, kKnife, kPoisonKunai, kCoin, kOrb, kEmptyBottle, kVariantBottle, kFireBottle };

struct KindRow {
    int32_t kind;
    // Null when the profile or its Setup method chooses the picture.
    const char* picture;
    Profile profile;
    // Frames that MoveParticle waits before the particles move or show.
    int32_t startDelay;
};

// 983 is thrown as one kunai of 981: the steps written for it end in the kunai's profile anyway.
constexpr KindRow kKinds[] = {
    {298, nullptr, Profile::kEmptyBottle, 0},
    {299, "유저인터페이스\\item\\빈리케병.bmp", Profile::kVariantBottle, 0},
    {308, nullptr, Profile::kStone, 0},
    {539, "유저인터페이스\\item\\카르펜.bmp", Profile::kFireBottle, 5},
    {541, "유저인터페이스\\item\\카렌투리케.bmp", Profile::kVariantBottle, 0},
    {600, "유저인터페이스\\item\\토시카나벨.bmp", Profile::kKnife, 0},
    {613, "유저인터페이스\\item\\하렌쿠.bmp", Profile::kKnife, 0},
    {614, "유저인터페이스\\item\\미쿠텐_독.bmp", Profile::kKnife, 0},
    {615, "유저인터페이스\\item\\세로_열화.bmp", Profile::kKnife, 0},
    {616, "effect\\coin_a.bmp", Profile::kKnife, 0},
    {914, "유저인터페이스\\item\\쿠나베토시로.bmp", Profile::kVariantBottle, 0},
    {980, "유저인터페이스\\item\\시도벨.bmp", Profile::kFireBottle, 10},
    {981, nullptr, Profile::kPoisonKunai, 0},
    {982, nullptr, Profile::kCoin, 0},
    {983, nullptr, Profile::kPoisonKunai, 0},
    {989, nullptr, Profile::kOrb, 0},
};

constexpr int32_t kFanKind = 981, kCoinKind = 982, kOrbKind = 989;

const char* OrbPicture(int32_t orbKind) {
    constexpr const char* kPictures[] = {"effect\\WaterOrb.bmp", "effect\\StoneOrb.bmp",
                                         "effect\\FireOrb.bmp", "effect\\LightningOrb.bmp"};
    // Orb kinds count from 1, so kind 3 takes entry 2. Outside 1 to 4 the result is null and the
    // caller keeps the texture.
    return orbKind >= 1 && orbKind <= 4 ? kPictures[orbKind - 1] : nullptr;
}

// Variants 4 and 6 are white; other unlisted variants keep the colour.
bool VariantColour(int32_t variant, int& red, int& green, int& blue) {
    struct Row {
        int32_t variant;
        int red, green, blue;
    };
    constexpr Row kRows[] = {{1, 255, 135, 135}, {2, 255, 205, 135}, {3, 255, 255, 135},
                             {4, 255, 255, 255}, {5, 135, 135, 255}, {6, 255, 255, 255}};
    for (const Row& row : kRows)
        if (row.variant == variant) {
            red = row.red, green = row.green, blue = row.blue;
            return true;
        }
    // The colours are left untouched, so the caller must test the result before using them.
    return false;
}

float Heading(const CParticle& p) { return p.m_data[0]; }
float Distance(const CParticle& p) { return p.m_data[2]; }

}  // namespace

// Counts come first because Aim divides the circle by m_rows. Filling row by row, copy 0 first,
// gives the order MoveParticle relies on: a leader, then its copies.
void CThrowItemEffect::Init() {
    SetCounts();
    for (int32_t row = 0; row < m_rows; ++row)
        for (int32_t copy = 0; copy < m_perRow; ++copy) {
            CParticle* p = TakeEffectParticle(*this, copy, row);
            if (!p) continue;
            SetupByKind(*p);
            m_particles.push_back(p);
        }
}

// The fan gets 8 rows of 4 copies, 32 particles, and the coins 10 rows. Orbs fly without copies,
// one row for each orb the owner has; with no owner found the defaults stay.
void CThrowItemEffect::SetCounts() {
    if (m_kind == kFanKind) m_rows = 8;
    if (m_kind == kCoinKind) m_rows = 10;
    if (m_kind != kOrbKind) return;
    if (const CGameActor* owner = CEffectMgr::FindOwner(uint32_t(m_ownerId))) {
        // The count comes from the server: a bound keeps a wild value from taking the whole pool.
        m_rows = std::clamp(owner->m_orbCount, 0, 20);
        m_perRow = 1;
    }
}

// Sets the texture and delay from the kind's row, then runs the profile. A kind missing from the
// table gets no profile and is only aimed.
void CThrowItemEffect::SetupByKind(CParticle& p) {
    for (const KindRow& row : kKinds) {
        if (row.kind != m_kind) continue;
        if (row.picture) p.SetTexture(row.picture);
        m_startDelay = row.startDelay;
        // A parameter of -1 counts as variant 1, so the bottle is tinted 255, 135, 135.
        const int32_t variant = m_param == -1 ? 1 : m_param;
        switch (row.profile) {
            case Profile::kStone: SetupStone(p); break;
            case Profile::kKnife: SetupKnife(p); break;
            case Profile::kPoisonKunai: SetupPoisonKunai(p); break;
            case Profile::kCoin: SetupCoin(p); break;
            case Profile::kOrb: SetupOrb(p); break;
            case Profile::kEmptyBottle: SetupEmptyBottle(p); break;
            case Profile::kVariantBottle: SetupVariantBottle(p, variant); break;
            case Profile::kFireBottle: SetupFireBottle(p); break;
        }
    }
    // Must follow the profile: the flight length depends on the step the profile has just set.
    Aim(p);
}

void CThrowItemEffect::ApplyProfile(CParticle& p, const ThrowProfile& profile) {
    // The step is worked out from the distance, which Aim stores. SetupByKind aims again
    // afterwards, to count the frames with the finished step. At distance 50 the step is 2 and the
    // count 26.
    if (profile.step == kByDistance) Aim(p);
    if (profile.picture) p.SetTexture(profile.picture);
    if (profile.arcHeight >= 0) m_arcHeight = profile.arcHeight;
    m_lifetime = profile.lifetime;
    p.m_scale = profile.size;
    p.SetColor(profile.red, profile.green, profile.blue);
    p.m_angle = profile.spin;
    p.m_alpha = 255;
    p.m_speed = profile.step == kByDistance ? Distance(p) / kBottleFrames : profile.step;
    if (profile.destBlend >= 0) p.m_destBlend = profile.destBlend;
    // m_move is the position on the straight line of flight; MoveParticle adds the arc only when
    // it draws.
    p.m_move.Set(m_pos.x, m_pos.y - profile.lift, m_pos.z);
}

void CThrowItemEffect::SetupStone(CParticle& p) { ApplyProfile(p, kStone); }
void CThrowItemEffect::SetupKnife(CParticle& p) { ApplyProfile(p, kKnife); }
void CThrowItemEffect::SetupCoin(CParticle& p) { ApplyProfile(p, kCoin); }
void CThrowItemEffect::SetupEmptyBottle(CParticle& p) { ApplyProfile(p, kEmptyBottle); }
void CThrowItemEffect::SetupFireBottle(CParticle& p) { ApplyProfile(p, kFireBottle); }

void CThrowItemEffect::SetupPoisonKunai(CParticle& p) {
    // Without a target the kunai aims at a point 8 units away at its own height, which gives the
    // later Aim a heading. At 1.5 a frame the flight is 6 frames, as 5 steps cover only 7.5.
    if (m_targetId == 0) m_targetPos.Set(m_pos.x - 8, m_pos.y, m_pos.z);
    ApplyProfile(p, kPoisonKunai);
}

void CThrowItemEffect::SetupOrb(CParticle& p) {
    const CGameActor* owner = CEffectMgr::FindOwner(uint32_t(m_ownerId));
    // Without an owner the particle keeps its own texture, and neither size, step nor lifetime is
    // set from the profile.
    if (!owner) return;
    if (const char* picture = OrbPicture(owner->m_orbKind)) p.SetTexture(picture);
    ApplyProfile(p, kOrb);
}

void CThrowItemEffect::SetupVariantBottle(CParticle& p, int32_t variant) {
    // The profile comes first, since it writes the colour and blend that the variant then
    // replaces.
    ApplyProfile(p, kVariantBottle);
    int red = -1, green = -1, blue = -1;
    if (VariantColour(variant, red, green, blue)) p.SetColor(red, green, blue);
    if (variant == 6) p.m_destBlend = 2;
}

// Stores the heading in m_data[0] and the ground distance in m_data[2]. The rise and the flight
// length go to the effect itself, so all its particles share the values of the last call.
void CThrowItemEffect::Aim(CParticle& p) {
    const float dx = m_targetPos.x - m_pos.x, dz = m_targetPos.z - m_pos.z;
    m_rise = m_targetPos.y - m_pos.y;
    int16_t heading = int16_t(TruncClamped(VectorAngleDeg(dx, dz), -32768, 32767));
    // Spreads the fan evenly round the circle: with 8 rows each is 45 degrees on from the last, so
    // row 3 flies 135 degrees off the target's heading.
    if (m_kind == kFanKind && m_rows > 0) heading = int16_t(heading + int16_t(360 / m_rows * p.m_step));
    p.m_data[0] = float(heading % 360);
    const float distance = std::sqrt(dx * dx + dz * dz);
    p.m_data[2] = distance;
    // Finds the first frame whose travel passes the distance: a step of 2 over 30 units gives 16,
    // since 15 steps only equal it. If no count below the limit is enough, m_flightFrames keeps
    // its former value, 0 at the start.
    for (int32_t n = 0; n < kMaxFlightFrames; ++n)
        if (float(n) * p.m_speed > distance) {
            m_flightFrames = n;
            break;
        }
}

void CThrowItemEffect::UpdateParticles() {
    // Every particle tilts to the camera's latitude: its turn is worked out once.
    const CEffectHost* host = GetEffectHost();
    const TurnCosSin tilt = TurnOf((host ? host->GetCameraLatitude() : 0) * kEffectDegToRad);
    // A row's copies take their leader's spin: its turn is worked out once a row.
    TurnMemo spin;
    // In array order: each copy takes the values of the particle moved just before it.
    for (CParticle* p : m_particles) {
        p->m_pos = m_pos;
        MoveParticle(*p, tilt, spin);
        ++p->m_age;
    }
}

// Works through a row as a chain: the leader moves on its own values, and each copy starts from
// what the particle before it left in the m_prev fields.
void CThrowItemEffect::MoveParticle(CParticle& p, const TurnCosSin& tilt, TurnMemo& spin) {
    if (m_frame < m_startDelay) return;
    m_started = true;
    if (p.m_index == 0) {
        p.m_angle = float(int32_t(p.m_angle + 45) % 360);
    } else {
        // In flight a leader at 255 is followed by copies at 105, 80 and 55.
        m_prevAlpha -= p.m_index == 1 ? 150 : 25;
        p.m_alpha = m_prevAlpha;
        // The copy then takes a step of its own below, so in flight it stands one step further
        // along than the particle before it.
        p.m_move = m_prevPos;
        p.m_angle = m_prevSpin;
    }
    // No flight length means the target was out of reach or on the thrower's spot: fade at once.
    const float progress = m_flightFrames > 0 ? float(m_frame) / float(m_flightFrames) : 2.0f;
    float arc = 0;
    // The flight may overrun by a twentieth: with 16 flight frames, frame 16 still moves and frame
    // 17 starts the fade. A leader at 255 needs 13 frames to reach 0, standing still meanwhile.
    if (progress > 1.05f) {
        p.m_alpha = std::max(p.m_alpha - 20, 0);
    } else {
        const int32_t heading = int32_t(Heading(p));
        // A target straight below or above the thrower has no slope to climb along.
        const float climb = Distance(p) > 0 ? p.m_speed / Distance(p) * m_rise : 0;
        p.m_move.x += CosDeg(heading) * p.m_speed;
        p.m_move.y += climb;
        p.m_move.z += SinDeg(heading) * p.m_speed;
        // Half a sine wave, highest at mid-flight, where 90 degrees gives the full m_arcHeight. It
        // stays out of m_move, or it would add up from frame to frame.
        arc = SinDeg(int32_t(180 * progress)) * m_arcHeight;
    }
    // Saved before the alpha test, because the next copy needs these values even when this
    // particle is no longer visible.
    m_prevPos = p.m_move;
    m_prevSpin = p.m_angle;
    m_prevAlpha = p.m_alpha;
    if (p.m_alpha < 1) return;
    // Scale and turns come before the translation, so that the picture grows and spins about its
    // own centre and not about the origin.
    p.m_matrix.MakeScale(p.m_scale, p.m_scale, 1);
    p.m_matrix.AppendXRotation(tilt.cosine, tilt.sine);
    const TurnCosSin& turn = spin.Of(p.m_angle * kEffectDegToRad);
    p.m_matrix.AppendYRotation(turn.cosine, turn.sine);
    Vector3d at;
    at.Set(p.m_move.x, p.m_move.y - arc, p.m_move.z);
    p.m_matrix.AppendTranslation(at);
    SpinOwner(p);
}

// Lets only the leader of row 0 turn the thrower, so a fan of 32 particles still turns it 45
// degrees a frame. The turning stops once that leader has faded out, as MoveParticle returns
// before this call.
void CThrowItemEffect::SpinOwner(const CParticle& p) {
    if (m_kind != kFanKind || p.m_step != 0 || p.m_index != 0) return;
    if (CGameActor* owner = CEffectMgr::FindOwner(uint32_t(m_ownerId)))
        owner->m_angle = float(int32_t(owner->m_angle + 45) % 360);
}

void CThrowItemEffect::RenderParticles() {
    // Before the first move the particles hold the pool's identity matrix: a square at the origin.
    if (!m_started) return;
    for (CParticle* p : m_particles) p->Render(true, 0, 1, 0, 1, 0, true);
}

void CThrowItemEffect::FreeParticles() { GiveBackParticles(m_particles); }
