// Billboard sprites with ghost trails: the rows of their ids and the steps of the members whose
// layers 1 to 3 trail behind a moving head in layer 0.
#include <algorithm>
#include <limits>

#include "actor/actor_directory_port.h"
#include "actor/game_actor.h"
#include "actor/mode_port.h"
#include "actor/qel_effect_msgs.h"
#include "core/mode_msgs.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/families/billboard_layers.h"
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"

namespace {

// The head loses the larger amount into the first copy and each later copy loses 25 more. A head
// at 255 in flight leaves copies of 105, 80 and 55.
constexpr int kGhostHeadLossFlying = 150, kGhostHeadLossFalling = 100, kGhostTrailLoss = 25;
constexpr int kGhostTrailEffectId = 416;
constexpr uint8_t kGhostEveryStepScheme = 1;

// The copies move one place down the chain, the oldest first, once the head has counted far enough.
void ShiftGhostTrail(CEffectPrim& prim, int32_t n, int headLoss) {
    PrimLayer* l = prim.m_layers;
    // The order keeps the places apart: copying the head first would hand its new place down to
    // all three copies in one pass. The counts let the chain grow by one copy at steps 2, 3 and 4
    // when it shifts on each step.
    if (n > 3) CopyBillboardLayer(l[2], l[3], kGhostTrailLoss);
    if (n > 2) CopyBillboardLayer(l[1], l[2], kGhostTrailLoss);
    if (n > 1) CopyBillboardLayer(l[0], l[1], headLoss);
}

// Faces the camera, follows the owner and counts the head; 0 or less when the head waits or is off.
int32_t GhostCountHead(CEffectPrim& prim) {
    PrimFaceCameraAndFollow(prim);
    PrimLayer& head = prim.m_layers[0];
    // A head launched at -3 returns -2, -1 and 0 before its first real step. The steps that call
    // this return early on all of those, so a waiting head neither moves nor sheds copies.
    return head.state == 1 ? ++head.counter : 0;
}

void GhostFlyAlongTurn(PrimLayer& head) {
    head.corners[0].x += CosDeg(head.turn) * head.values[1];
    head.corners[0].z += SinDeg(head.turn) * head.values[1];
}

void GhostAimAtTarget(CEffectPrim& prim) {
    PrimLayer& head = prim.m_layers[0];
    // The heading is taken from the head's own place, not the owner's, and written straight into
    // its turn. The flights call this at step 1, so a target that moves later is not followed.
    AngleFromVector(prim.m_offset.x - head.corners[0].x, prim.m_offset.z - head.corners[0].z, &head.turn);
}

void GhostFadeHead(PrimLayer& head, int by) { head.alpha = int16_t(std::max(head.alpha - by, 0)); }

// What the boomerang and the seeker share before they move: brightening, trail, spin and aim.
void GhostStartFlyingStep(CEffectPrim& prim, int32_t n) {
    PrimLayer& head = prim.m_layers[0];
    const bool everyStep = head.scheme() == kGhostEveryStepScheme;
    if (everyStep) {
        // Ten steps of 25 bring a dark head to 250. Heads of the other schemes keep the alpha they
        // were launched with.
        if (n <= 10) head.alpha = int16_t(head.alpha + 25);
        if (head.alpha >= 255) head.alpha = 255;
    }
    // Shifting comes before the callers move the head, so the first copy takes the place the head
    // is about to leave. Shifting on every third step spreads the copies three times as far apart.
    if (everyStep || n % 3 == 0) ShiftGhostTrail(prim, n, kGhostHeadLossFlying);
    BillboardTurn(head.angle2, -15);
    if (n == 1) GhostAimAtTarget(prim);
}

void GhostSendCameraShake() {
    if (CModePort* host = GetModePort()) host->SendMsg(mode_msgs::kShakeCamera, 0, 0, 0, 0);
}

// The falling head hangs at its offset from the owner, the offset dropping by the head's speed.
void GhostDropHead(CEffectPrim& prim, bool spin) {
    PrimLayer& head = prim.m_layers[0];
    if (spin) {
        BillboardTurn(head.angle2, -15);
        // The offset is changed before the place is rebuilt from it, so the fall shows in the same
        // step. Without spin the head hangs at its last offset but still moves with the owner.
        head.corners[2].y += head.values[1];
    }
    head.corners[0] = prim.m_pos;
    head.corners[0].Add(head.corners[2]);
}

bool StepBoomerang(CEffectPrim& p) {
    const int32_t n = GhostCountHead(p);
    if (n <= 0) return true;
    PrimLayer& head = p.m_layers[0];
    GhostStartFlyingStep(p, n);
    // Phase 0 flies out, phase 1 wheels round towards the owner and phase 2 fades while still
    // flying.
    uint8_t& phase = head.bytes[1];
    if (phase == 0) {
        // The distance flown is worked out from the step count: at speed 2 and a reach of 50 the
        // phase ends at step 26, where 52 first exceeds 50.
        if (float(n) * head.values[1] > head.size) {
            if (head.scheme() == kGhostEveryStepScheme) {
                phase = 2;
                // Tripled once, as the phase has just left 0. The head then shoots off up to 44
                // degrees to either side of its course.
                head.values[1] *= 3;
                const int veer = EffectRand() % 45;
                head.turn = int16_t(((head.turn + (EffectRand() % 2 == 0 ? veer : -veer)) % 360 + 360) % 360);
            } else {
                phase = 1;
            }
        }
        head.corners[0].y += head.values[2];
    } else if (phase == 1) {
        int16_t home = 0;
        AngleFromVector(p.m_pos.x - head.corners[0].x, p.m_pos.z - head.corners[0].z, &home);
        // A plain comparison: a heading just across 0 from home goes the long way round.
        if (home - 4 <= head.turn && head.turn <= home + 4)
            phase = 2;
        else
            BillboardTurn(head.turn, 5);
    } else {
        // A head at 250 is dark after 21 steps. Its state is not cleared, so it goes on counting
        // and flying unseen.
        GhostFadeHead(head, 12);
        head.corners[0].y -= head.values[2];
    }
    GhostFlyAlongTurn(head);
    return true;
}

bool StepSeekerEmitting(CEffectPrim& p) {
    const int32_t n = GhostCountHead(p);
    if (n <= 0) return true;
    GhostStartFlyingStep(p, n);
    GhostFlyAlongTurn(p.m_layers[0]);
    // On each fourth step a separate effect is launched on the player and told to sit where the
    // head is now, after its move. Without a player the flight goes on and leaves nothing behind.
    if (n % 4 != 0) return true;
    const CActorDirectoryPort* host = GetActorDirectory();
    CGameActor* player = host ? host->GetPlayer() : nullptr;
    if (!player) return true;
    if (CQelEffect* made = player->LaunchEffect(kGhostTrailEffectId, {}, 0)) {
        const Vector3d point = p.m_layers[0].corners[0];
        SendEffectTarget(*made, &p, &point);
    }
    return true;
}

bool StepArcFlight(CEffectPrim& p) {
    PrimFaceCameraAndFollow(p);
    PrimLayer& head = p.m_layers[0];
    if (head.state != 1) return true;
    const int32_t n = ++head.counter;
    if (n > 0 && n % 2 == 1) ShiftGhostTrail(p, n, kGhostHeadLossFlying);
    BillboardTurn(head.angle2, head.scheme() == 15 ? 45 : 10);
    if (n == 1) GhostAimAtTarget(p);
    // A flight of no steps is over before it starts.
    const auto length = float(int8_t(head.bytes[1]));
    const float t = length != 0 ? float(n) / length : std::numeric_limits<float>::infinity();
    // With a length of 10 the arc is complete at step 10 and the fade begins at step 11, where 1.1
    // passes the limit. The early return leaves the head hanging where it landed.
    if (t > 1.05f) {
        GhostFadeHead(head, 20);
        return true;
    }
    // The sloping base line is kept apart from the drawn height. Adding the arc to the height
    // itself would pile it up from step to step.
    float& base = head.corners[2].y;
    base += head.values[2];
    // Half way, the angle is 90 degrees and the head stands a full rise above the base line.
    // Holding the fraction at 1 stops the arc from dipping below the line in its last steps.
    const float h = SinDeg(TruncClamped(std::min(t, 1.0f) * 180, -360, 360));
    const float rise = head.scheme() == 0 ? 10.0f : head.scheme() == 15 ? 1.0f : 30.0f;
    head.corners[0].y = base - h * rise;
    GhostFlyAlongTurn(head);
    return true;
}

bool StepStraightFlight(CEffectPrim& p) {
    const int32_t n = GhostCountHead(p);
    if (n <= 0) return true;
    PrimLayer& head = p.m_layers[0];
    if (n % 3 == 0) ShiftGhostTrail(p, n, kGhostHeadLossFlying);
    BillboardTurn(head.angle2, -15);
    // From dark, five steps of 45 reach 225. The fade starts at step 15 and the head is dark at
    // step 37.
    if (n <= 5) head.alpha = int16_t(std::min(head.alpha + 45, 255));
    if (n >= 15) GhostFadeHead(head, 10);
    GhostFlyAlongTurn(head);
    return true;
}

bool StepFallingImpact(CEffectPrim& p) {
    const int32_t n = GhostCountHead(p);
    if (n <= 0) return true;
    PrimLayer& head = p.m_layers[0];
    ShiftGhostTrail(p, n, kGhostHeadLossFalling);
    if (n <= 10) head.alpha = int16_t(head.alpha + 20);
    if (head.kind() == 4) {
        GhostDropHead(p, true);
        // The fall ends within 60 units of the owner's height and with the spin in a window 31
        // degrees wide, so turns of 15 cannot jump it. Clearing the kind leaves this branch, and
        // later steps go by the count.
        if (head.corners[2].y >= -60 && head.angle2 >= 250 && head.angle2 <= 280) {
            head.kind() = 0;
            GhostSendCameraShake();
        }
    } else if (n > 32) {
        // The exact count sends one shake as the fall ends, while the fade below repeats on each
        // later step.
        if (head.kind() == 0 && n == 33) GhostSendCameraShake();
        GhostFadeHead(head, 5);
    } else {
        // Kind 0 falls through step 32. The other kinds stop falling after step 24 and hang at
        // their offset for eight steps before they fade.
        GhostDropHead(p, head.kind() == 0 || n <= 24);
    }
    return true;
}

bool StepFallingTrail(CEffectPrim& p) {
    const int32_t n = GhostCountHead(p);
    if (n <= 0) return true;
    PrimLayer& head = p.m_layers[0];
    ShiftGhostTrail(p, n, kGhostHeadLossFalling);
    if (n <= 10) head.alpha = int16_t(head.alpha + 20);
    // The kind byte is the step at which falling turns to fading. It is read as signed, so 128 or
    // more counts as negative and the head fades from its first step without dropping.
    if (n >= int8_t(head.kind()))
        GhostFadeHead(head, 10);
    else
        GhostDropHead(p, true);
    return true;
}

bool StepBobbingPuffs(CEffectPrim& p) {
    PrimFaceCameraAndFollow(p);
    PrimLayer* l = p.m_layers;
    if (l[0].state != 1) return true;
    const int32_t n = ++l[0].counter;
    if (n % 6 == 0) {
        // Each puff is bigger and paler than the one before it; a layer launched off sheds none.
        constexpr int kPuffLoss = 50;
        constexpr float kPuffGrowth = 0.5f;
        for (int k = 3; k >= 1; --k)
            if (int8_t(l[k].state) > 0) CopyBillboardLayer(l[k - 1], l[k], kPuffLoss, kPuffGrowth);
    }
    BillboardTurn(l[0].depth(), 5);
    // The turn field is the phase of the bob here, not a heading, and one bob takes 360 steps.
    BillboardTurn(l[0].turn, 1);
    Vector3d& centre = l[0].corners[0];
    centre.x = p.m_pos.x;
    centre.z = p.m_pos.z;
    // The bob is centred 6 units above the owner, so the head moves between 3 and 9 above. It is
    // rebuilt from the owner each step and cannot drift.
    l[0].corners[2].y = p.m_pos.y - 6;
    centre.y = l[0].corners[2].y + 3 * SinDeg(l[0].turn);
    if (l[0].scheme() == 7) BillboardTurn(l[0].angle2, 10);
    return true;
}

}  // namespace

std::span<const PrimRow> BillboardSpritesWithGhostTrailsRows() {
    static constexpr PrimRow kRows[] = {
        {42, StepBoomerang, DrawBillboardLayers},      {47, StepBobbingPuffs, DrawBillboardLayers},
        {53, StepArcFlight, DrawBillboardLayers},      {87, StepFallingImpact, DrawBillboardLayers},
        {97, StepSeekerEmitting, DrawBillboardLayers}, {116, StepStraightFlight, DrawBillboardLayers},
        {127, StepFallingTrail, DrawBillboardLayers},
    };
    return kRows;
}
