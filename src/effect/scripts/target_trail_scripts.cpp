// Work toward the effect's target point, or a single sprite: ivy strikes and cloud or light trails
// running to the target, sprites facing it by quadrant or standing on the owner, a sound cue and the
// player's random chat line.
#include <cstdint>

#include "actor/actor_directory_port.h"
#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "actor/mode_port.h"
#include "core/mode_msgs.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/target_trail_scripts.h"
#include "math/trig_tables.h"
#include "math/vector3d.h"

namespace {

constexpr int32_t kTrailIvyPrim = 42, kTrailSeekingIvyPrim = 97, kTrailCloudPrim = 69, kTrailFacingPrim = 46,
                  kTrailStandingPrim = 51;
constexpr int32_t kTrailOwnColours = 0x200, kTrailHoldLastFrame = 0x800;
constexpr const char* kTrailLightTexture = "effect\\alpha_center.tga";

int32_t TrailRand(int32_t n) { return g_actorSeams.rand() % n; }

// How one set of trails starts and runs: the random part of a value is step × r(100) unless named.
struct TrailLook {
    const char* texture;
    int32_t delayBase, delayRange;  // fr = -(delayBase + r(delayRange))
    float half, step;               // start square corner offset and step per draw
    float radiusBase, radiusStep;   // r = radiusBase + radiusStep × r(11), no draw when radiusStep is 0
    float lengthBase, lengthStep;   // p[0]
    bool fromDistance;              // s starts at the distance to the target, else at 20
    float speedStep;
    float tail;  // p[4]
};

constexpr TrailLook kTrailDash{"effect\\cloud11.tga", 0, 20, 3, 0.06f, 0.25f, 0, 8, 0.04f, false, 0.2f, 0};
constexpr TrailLook kTrailShot{kTrailLightTexture, 45, 20, 4, 0.08f, 0.05f, 0, 8, 0.04f, true, 0.6f, 2};
constexpr TrailLook kTrailVolley{
    kTrailLightTexture, 30, 110, 4, 0.08f, 0.02f, 0.008f, 4, 0.06f, true, 0.3f, 3};

// Four trails from a square behind the effect, each set back along the heading by a random run-up.
void LaunchTrailSet(CQelEffect& effect, const TrailLook& look) {
    const Vector3d& at = effect.m_pos;
    const float dx = effect.m_targetX - at.x, dz = effect.m_targetZ - at.z;
    const float d = FloatSqrt(dx * dx + dz * dz);
    CEffectPrim* prim = effect.LaunchListedPrim(kTrailCloudPrim, {look.texture}, 0);
    prim->m_offset = {effect.m_targetX, effect.m_launchParam, effect.m_targetZ};
    for (PrimLayer& layer : prim->m_layers) {
        layer.state = 1;
        layer.counter = -(look.delayBase + TrailRand(look.delayRange));
        AngleFromVector(dx, dz, &layer.turn);
        layer.alpha = 0;
        Vector3d& start = layer.corners[0];
        start.x = at.x - look.half + look.step * float(TrailRand(100));
        start.z = at.z - look.half + look.step * float(TrailRand(100));
        start.y = at.y;
        layer.values[1] = 0.15f * float(TrailRand(100));
        start.x -= CosDeg(layer.turn) * layer.values[1];
        start.z -= SinDeg(layer.turn) * layer.values[1];
        layer.corners[1] = {start.x, at.y, start.z};
        layer.size = look.radiusBase + (look.radiusStep != 0 ? look.radiusStep * float(TrailRand(11)) : 0.0f);
        layer.values[0] = look.lengthBase + look.lengthStep * float(TrailRand(100));
        layer.radius = (look.fromDistance ? d : 20.0f) + look.speedStep * float(TrailRand(100));
        layer.values[4] = look.tail;
    }
}

// On the owner from frame 0, the other layers off.
CEffectPrim* LaunchStandingSprite(CQelEffect& effect, float size, float drop, uint8_t counted) {
    CEffectPrim* prim = effect.LaunchPrim(kTrailStandingPrim, 0, 0, 0);
    effect.m_lastPrim = prim;
    prim->m_duration = effect.m_duration;
    PrimLayer& layer = prim->m_layers[0];
    layer.state = 1;
    layer.counter = 0;
    layer.size = 0;
    prim->m_scale = size;
    layer.corners[2] = {effect.m_pos.x, effect.m_pos.y - drop, effect.m_pos.z};
    layer.bytes[4] = counted;
    return prim;
}

void FinishStandingSprite(CEffectPrim* prim, const char* spr, const char* act) {
    CQelEffect::SetPrimSprite(prim, spr, act);
    prim->SetAction(0, 16, 0);
    prim->CopyParamsToElements();
    for (int k = 1; k < kPrimLayerCount; ++k) prim->m_layers[k].state = 0;
}

// The facing sprite's action: 0 looks away for 180 to 269 degrees, then 1, 2 and 3 a quarter each.
int32_t QuadrantAction(int32_t heading) {
    if (heading >= 180 && heading < 270) return 0;
    if (heading >= 90 && heading < 180) return 1;
    if (heading < 90) return 2;
    return 3;
}

// An ivy running from the owner to the target point; seeking takes the homing primitive, silent.
void LaunchIvyStrike(CQelEffect& fx, bool seeking) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    if (!seeking) fx.PlayEffectWave("effect\\asc_키모르단.wav");
    const float dx = fx.m_targetX - fx.m_pos.x, dz = fx.m_targetZ - fx.m_pos.z;
    const float d = FloatSqrt(dx * dx + dz * dz);
    CEffectPrim* prim =
        fx.LaunchListedPrim(seeking ? kTrailSeekingIvyPrim : kTrailIvyPrim, {"effect\\blue_ivy.bmp"}, 0);
    prim->m_offset = {fx.m_targetX, fx.m_launchParam, fx.m_targetZ};
    PrimLayer& ivy = prim->m_layers[0];
    ivy.state = 1;
    ivy.counter = -15;
    ivy.size = d;
    ivy.radius = 2 + 0.4f * float(fx.m_scriptInt2);
    ivy.values[8] = 0;
    ivy.alpha = 5;
    ivy.corners[0] = {fx.m_pos.x, fx.m_pos.y - 8, fx.m_pos.z};
    ivy.turn = 0;
    ivy.values[1] = 2;
    // The climb per unit of the run; a target on the effect itself has no run to climb along.
    ivy.values[2] = d > 0 ? ivy.values[1] / d * (fx.m_launchParam - fx.m_pos.y) : 0.0f;
    ivy.angle2 = 0;
    ivy.bytes[0] = 0;
    ivy.bytes[1] = 0;
    ivy.bytes[2] = 1;
    ivy.values[7] = 0;
    for (int k = 1; k < kPrimLayerCount; ++k) {
        prim->m_layers[k].state = 1;
        prim->m_layers[k].alpha = 0;
    }
}

}  // namespace

void LaunchDashTrails(CQelEffect& fx) {
    fx.FollowOwnerPosition();
    if (fx.m_frame == 0 || fx.m_frame == 1) LaunchTrailSet(fx, kTrailDash);
    if (fx.m_frame == 10 || fx.m_frame == 30) fx.PlayEffectWave("effect\\EF_hit2.wav");
    if (fx.m_frame == 20) fx.PlayEffectWave("effect\\EF_hit4.wav");
}

void LaunchShotTrails(CQelEffect& fx) {
    fx.FollowOwnerPosition();
    if (fx.m_frame >= 0 && fx.m_frame <= 3) LaunchTrailSet(fx, kTrailShot);
}

void LaunchVolleyTrails(CQelEffect& fx) {
    fx.FollowOwnerPosition();
    if (fx.m_frame >= 0 && fx.m_frame <= 8) LaunchTrailSet(fx, kTrailVolley);
}

void LaunchFacingSprite(CQelEffect& fx, int8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    if (kind == 0) fx.PlayEffectWave("effect\\asc_루벤타.wav");
    CEffectPrim* prim = fx.LaunchPrim(kTrailFacingPrim, 0, 0, 0);
    fx.m_lastPrim = prim;
    prim->m_duration = fx.m_duration;
    PrimLayer& layer = prim->m_layers[0];
    layer.state = 1;
    layer.size = 0;
    layer.corners[2] = {fx.m_targetX, fx.m_launchParam, fx.m_targetZ};
    const char* sprite = nullptr;
    const char* act = nullptr;
    switch (kind) {
        case 0:
            sprite = "이팩트\\루벤타_.spr";
            act = "이팩트\\루벤타_.act";
            break;
        case 1:
            sprite = "이팩트\\wink.spr";
            act = "이팩트\\wink.act";
            break;
        case 2:
            sprite = "이팩트\\fvoice.spr";
            act = "이팩트\\fvoice.act";
            break;
        case 12:
            sprite = "이팩트\\파스코레니벨트.spr";
            act = "이팩트\\파스코레니벨트.act";
            break;
        default: break;
    }
    if (sprite) CQelEffect::SetPrimSprite(prim, sprite, act);
    if (kind == 0) {
        prim->m_alpha = 200;
        prim->m_frameDelay = 2;
        prim->m_scale = 2.5f;
    } else if (sprite) {
        prim->m_frameDelay = 6;
        prim->m_scale = 1.0f;
        prim->m_loop = 0;
        prim->m_flags |= kTrailOwnColours;
    }
    prim->m_renderFlags |= kTrailOwnColours;
    prim->SetAction(QuadrantAction(fx.TargetHeading()), 16, 1);
    prim->CopyParamsToElements();
    for (int k = 1; k < kPrimLayerCount; ++k) prim->m_layers[k].state = 0;
}

void LaunchManifestationSprite(CQelEffect& fx) {
    if (fx.m_frame != 0) return;
    fx.FollowOwnerPosition();
    CEffectPrim* prim = LaunchStandingSprite(fx, 1.2f, 1, 0);
    prim->m_alpha = 200;
    prim->m_frameDelay = 4;
    FinishStandingSprite(prim, "이팩트\\오르바시렌토카.spr", "이팩트\\오르바시렌토카.act");
}

namespace {

void LaunchStopSprite(CQelEffect& fx, int8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    fx.FollowOwnerPosition();
    const bool grapple = kind == 2;
    CEffectPrim* prim = LaunchStandingSprite(fx, 1.0f, grapple ? 0.0f : 7.0f, 1);
    prim->m_renderFlags |= kTrailOwnColours;
    if (grapple) {
        prim->m_alpha = 100;
        prim->m_frameDelay = 12;
        prim->m_loop = 0;
        prim->m_flags = kTrailHoldLastFrame;
        FinishStandingSprite(prim, "이팩트\\cgrapple.spr", "이팩트\\cgrapple.act");
    } else {
        prim->m_alpha = 200;
        prim->m_frameDelay = 4;
        FinishStandingSprite(prim, "이팩트\\스톱.spr", "이팩트\\스톱.act");
    }
}

}  // namespace

void PlayMagicRodSound(CQelEffect& fx) {
    if (fx.m_frame != 0) return;
    fx.PlayOwnerWave("effect\\seer_magic rod.wav");
}

namespace {

// Mode message 166 on frame 0, only from an effect on the player's own actor.
void SayRandomLine(CQelEffect& fx, int8_t kind) {
    if (fx.m_frame != 0) return;
    // The line goes out as the player's own chat: only an effect on the player's actor may send it.
    CActorDirectoryPort* host = GetActorDirectory();
    CModePort* mode = GetModePort();
    const CGameActor* player = host ? host->GetPlayer() : nullptr;
    if (!player || fx.m_owner != player) return;
    mode->SendMsg(mode_msgs::kRandomLine, kind, 0, 0, 0);
}

bool ProcessIvyStrike(CQelEffect& fx, const EffectRow&) {
    LaunchIvyStrike(fx, false);
    return true;
}

bool ProcessSeekingIvyStrike(CQelEffect& fx, const EffectRow&) {
    LaunchIvyStrike(fx, true);
    return true;
}

bool ProcessFacingSprite(CQelEffect& fx, const EffectRow& row) {
    LaunchFacingSprite(fx, int8_t(row.params.variant));
    return true;
}

bool ProcessStopSprite(CQelEffect& fx, const EffectRow& row) {
    LaunchStopSprite(fx, int8_t(row.params.variant));
    return true;
}

bool ProcessRandomLine(CQelEffect& fx, const EffectRow& row) {
    SayRandomLine(fx, int8_t(row.params.variant));
    return true;
}

}  // namespace

EffectRows TargetTrailScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 265, .script = ProcessIvyStrike, .duration = 300},
        {.id = 267, .script = ProcessFacingSprite, .duration = 16},
        {.id = 295, .script = ProcessRandomLine, .duration = 999, .params = {.variant = 1}},
        {.id = 296, .script = ProcessRandomLine, .duration = 999},
        {.id = 412, .script = ProcessSeekingIvyStrike, .duration = 300},
        {.id = 453, .script = ProcessStopSprite, .duration = 99999},
        {.id = 604, .script = ProcessStopSprite, .duration = 99999, .params = {.variant = 2}},
        {.id = 606, .script = ProcessFacingSprite, .duration = 100, .params = {.variant = 2}},
        {.id = 607, .script = ProcessFacingSprite, .duration = 100, .params = {.variant = 1}},
    };
    return kRows;
}
