// Tube beam: two coaxial tubes from the owner to a target actor, reaching out over 15 steps.
#include "actor/actor_directory_port.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "effect/prim/families/solid_quads.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// Draws a beam as two ten-sided tubes around one axis, the outer twice as wide as the inner. Each
// step refreshes both end points and the alpha in the first layer, and the draw builds the tubes
// from those stored values. The mode number in the layer's values picks both the alpha curve and
// the colours, so the two mode functions must be kept in agreement.
constexpr int32_t kBeamReachSteps = 15, kBeamSides = 10;
// The limit is 2 to the 24th, beyond which a float skips whole numbers: 16777217 would come back
// as 16777216.
constexpr float kBeamLift = 8, kBeamFloatIdLimit = 16777216.0f;

// The exact id when the launcher set it; a float id only while floats hold it whole.
uint32_t BeamTargetId(const CEffectPrim& prim) {
    if (prim.m_targetId != 0) return prim.m_targetId;
    const float id = prim.m_layers[0].values[0];
    // Values below 1, not-a-number and values past the limit become 0, which BeamTarget treats as
    // no target.
    return id >= 1 && id < kBeamFloatIdLimit ? uint32_t(id) : 0;
}

const CGameActor* BeamTarget(uint32_t id) {
    const CActorDirectoryPort* host = GetActorDirectory();
    if (id == 0 || !host) return nullptr;
    // The player's own id is resolved through GetPlayer instead of the lookup by id.
    if (id == g_clientContext.PlayerStatus().m_accountId) return host->GetPlayer();
    return host->FindActor(id);
}

void BeamAlphaStep(PrimLayer& beam, int32_t n) {
    const float mode = beam.values[4];
    if (mode == 2) {
        // From 0 the alpha reaches 114 at step 19, holds through step 40, then loses 3 a step and
        // hits 0 at step 78.
        if (n < 20) beam.alpha = int16_t(beam.alpha + 6);
        if (n >= 41) beam.alpha = int16_t(beam.alpha > 3 ? beam.alpha - 3 : 0);
    } else if (mode == 3) {
        if (n < 81) ++beam.alpha;
        // The tube breathes slowly.
        beam.size += 0.005f * SinDeg(n % 360);
    } else {
        // Ten steps cancel out. The alpha swings from 8 above its starting value to 2 below it.
        beam.alpha = int16_t(beam.alpha + (n % 10 < 5 ? 2 : -2));
    }
}

struct BeamPaints {
    QuadPaint inner, outer;
};

// Modes other than 2, 3 and 4 get the yellow and blue pair. Except in mode 4, the outer tube has
// twice the inner one's alpha.
BeamPaints BeamPaintsOf(float mode, int32_t alpha) {
    if (mode == 2)
        return {{alpha, kQuadAdditive, 0, 100, 150, true}, {2 * alpha, kQuadAdditive, 255, 50, 0, true}};
    if (mode == 3)
        return {{alpha, kQuadAdditive, 255, 89, 182, true}, {2 * alpha, kQuadAdditive, 255, 89, 182, true}};
    if (mode == 4) {
        const QuadPaint grey = {alpha / 2, kQuadBlended, 50, 50, 50, true};
        return {grey, grey};
    }
    return {{alpha, kQuadAdditive, 255, 255, 0, true}, {2 * alpha, kQuadAdditive, 0, 0, 255, true}};
}

bool StepTubeBeam(CEffectPrim& p) {
    PrimLayer& beam = p.m_layers[0];
    SolidFollowOwner(p);
    const int32_t n = ++beam.counter;
    // Taken after the owner has been followed, so the near end uses the position of this step.
    beam.corners[1] = {p.m_pos.x, p.m_pos.y - kBeamLift, p.m_pos.z};
    BeamAlphaStep(beam, n);
    if (const CGameActor* target = BeamTarget(BeamTargetId(p))) {
        beam.corners[3] = {target->m_pos.x, target->m_pos.y - kBeamLift, target->m_pos.z};
        return true;
    }
    // A lost target switches the beam off for good, even if it comes back.
    beam.alpha = 0;
    beam.state = 0;
    return true;
}

void DrawTubeBeam(CEffectPrim& p, const Matrix& view) {
    const PrimLayer& beam = p.m_layers[0];
    if (beam.state != 1 || beam.alpha <= 0) return;
    const Vector3d& a = beam.corners[1];
    const Vector3d& b = beam.corners[3];
    int16_t heading = 0;
    AngleFromVector(a.x - b.x, a.z - b.z, &heading);
    // A quarter turn from the beam's ground direction gives the sideways axis of the tube rings.
    // The rings stand upright even when the beam slopes.
    const int32_t h = SolidWrap360(heading + 90);
    Vector3d e = b;
    if (beam.counter < kBeamReachSteps) {
        // Count 5 reaches halfway. Count 15 would give a sine of 1, so switching to the full end
        // point there causes no jump.
        const float reach = SinDeg(6 * beam.counter);
        e = {a.x + (b.x - a.x) * reach, a.y + (b.y - a.y) * reach, a.z + (b.z - a.z) * reach};
    }
    const BeamPaints paints = BeamPaintsOf(beam.values[4], beam.alpha);
    int32_t counter = 0;
    for (int tube = 0; tube < 2; ++tube) {
        const float rho = tube == 0 ? beam.size : 2 * beam.size;
        const auto offset = [&](int k) {
            // 36 degrees is a full circle divided by kBeamSides, so the two must change together
            // or the tube no longer closes.
            const float c = rho * CosDeg(36 * k);
            return Vector3d{CosDeg(h) * c, rho * SinDeg(36 * k), SinDeg(h) * c};
        };
        for (int k = 1; k <= kBeamSides; ++k)
            EmitFullQuad(p, &counter, tube == 0 ? paints.inner : paints.outer, SolidPlus(a, offset(k - 1)),
                         SolidPlus(a, offset(k)), SolidPlus(e, offset(k)), SolidPlus(e, offset(k - 1)), view);
    }
}

}  // namespace

std::span<const PrimRow> TubeBeamRows() {
    static constexpr PrimRow kRows[] = {
        {38, StepTubeBeam, DrawTubeBeam},
    };
    return kRows;
}
