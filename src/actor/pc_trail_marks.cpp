// The marks a character leaves behind while it walks: every period-th drawn frame with a logic tick,
// a mark turned to the way it went, left and right in turn.
#include "actor/effect_maker_port.h"
#include "actor/mode_port.h"
#include "actor/player.h"
#include "math/trig_tables.h"
#include "math/vector3d.h"

namespace {

constexpr int32_t kTrailPeriodEffectState = 12, kTrailPeriodRenderFlag = 7;
constexpr int32_t kTrailLeftMark = 326, kTrailRightMark = 327, kTrailLeftMark2 = 447, kTrailRightMark2 = 448;
constexpr int32_t kTrailLauncherLife = 333;
constexpr float kTrailCosineSlack = 1e-6f;

// The way from (dx, dz), in whole degrees of the cosine table, turned by 135.
int32_t TrailMarkHeading(float dx, float dz) {
    const float length = FloatSqrt(dx * dx + dz * dz);
    const float nx = dx / length, nz = dz / length;
    // The table's pi stand-in leaves cos 90 a hair above 0: a walk straight along z is still at 90.
    int32_t a = 0;
    while (a < 180 && CosDeg(a) > nx + kTrailCosineSlack) ++a;
    if (nz < 0) a = 360 - a;
    a += 135;
    return a >= 360 ? a - 360 : a;
}

}  // namespace

void CPc::SpawnTrailMarks(uint32_t variant) {
    const int32_t period = variant == 1 ? kTrailPeriodEffectState : kTrailPeriodRenderFlag;
    // Without a host every drawn frame counts as ticked, as for the effects.
    CModePort* host = GetModePort();
    CEffectMakerPort* makers = GetEffectMakers();
    if (host && host->GetFrameTickCount() <= 0) return;
    // A fresh count starts from where the character stands, so standing still leaves no mark.
    if (m_trailStep <= 0) m_trailPos = m_pos;
    if (++m_trailStep > 2 * period) m_trailStep = 1;
    if (m_trailStep != period && m_trailStep != 2 * period) return;
    const float dx = m_pos.x - m_trailPos.x, dz = m_pos.z - m_trailPos.z;
    m_trailPos = m_pos;
    if (dx == 0 && dz == 0) return;
    const bool left = m_trailStep == period;
    int32_t effectId;
    if (variant == 1) {
        effectId = left ? kTrailLeftMark : kTrailRightMark;
    } else if (variant == 2 && m_fxSpareStep > period) {
        // The trail's age: the frames its effect has run.
        effectId = left ? kTrailLeftMark2 : kTrailRightMark2;
    } else {
        return;
    }
    if (host)
        makers->SpawnDummyEffectLauncher(&m_trailPos, effectId, kTrailLauncherLife, TrailMarkHeading(dx, dz));
}
