// Ray and lightning layer scripts: white ray bursts and fountains, fans of electric bolts and bolts
// pointed at the target point. Each primitive carries four rays in its four layers.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "actor/actor_seams.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/ray_lightning_scripts.h"

namespace {

constexpr int32_t kRayBurstPrim = 70, kRayFountainPrim = 100, kLightningFanPrim = 101,
                  kLightningTargetPrim = 102;
// LaunchRayLayers indexes m_layers with this, so it must not exceed the layers a primitive has.
constexpr int32_t kRayLayerCount = 4;
constexpr const char* kRayTexture = "effect\\white02.bmp";
constexpr const char* kLightningTexture = "effect\\elec1.tga";
// Kind 1's rays start grown by ten steps of 6, the head never past 180.
constexpr int32_t kRayPreGrowSteps = 10;
// Ten steps of 6 bring a head from 0 to 60, well under the limit, which matters only if steps or
// size are raised.
constexpr float kRayPreGrowStep = 6, kRayHeadLimit = 180;

int32_t RayRand(int32_t n) { return g_actorSeams.rand() % n; }

// One primitive of four rays from the effect's position; fill sets each layer's own values after
// its points are cleared.
template <class Fill>
CEffectPrim* LaunchRayLayers(CQelEffect& effect, int32_t primId, const char* texture, int32_t style,
                             Fill fill) {
    CEffectPrim* prim = effect.LaunchStandardPrim(primId, texture);
    prim->m_scale = 0;
    for (int32_t k = 0; k < kRayLayerCount; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        std::fill(std::begin(layer.values), std::end(layer.values), 0.0f);
        std::fill(std::begin(layer.bytes), std::end(layer.bytes), uint8_t{0});
        // Runs after the values and bytes are cleared, so what it sets there stays. The start
        // point and angle are written after it, so anything it puts in corners[0] or angle is
        // lost.
        fill(layer, k);
        layer.corners[0] = effect.m_pos;
        layer.angle = int16_t(style);
    }
    // Returned for callers that must change a layer after its start point is set, as LaunchBoltFan
    // does.
    return prim;
}

// The head grows by a step, the trail points move up behind it.
void PreGrowRayLayer(PrimLayer& layer) {
    // The number of trail points is kept in corners[1].y, which the caller must have set. It is
    // also the highest index used in values.
    const int32_t trail = int32_t(layer.corners[1].y);
    for (int32_t step = 0; step < kRayPreGrowSteps; ++step) {
        layer.values[0] = std::min(layer.values[0] + kRayPreGrowStep, kRayHeadLimit);
        // Runs from the tail down so that each point is copied before it is overwritten. With a
        // head from 0 and three trail points, ten steps leave 60, 60, 54, 48.
        for (int32_t j = trail; j >= 1; --j) layer.values[j] = layer.values[j - 1];
    }
}

// Eight bolts 45 degrees apart from two calls; low fans start 5 units higher up.
void LaunchBoltFan(CQelEffect& effect, int32_t first, uint8_t style, int32_t startAngle, bool low) {
    // Comes before the frame test, so the position is followed even on frames that launch nothing.
    effect.FollowOwnerPosition();
    // Four frames, first to first + 3, and each launches its own primitive of four bolts.
    if (effect.m_frame < first || effect.m_frame > first + 3) return;
    CEffectPrim* fan = LaunchRayLayers(effect, kLightningFanPrim, kLightningTexture, style,
                                       [&](PrimLayer& layer, int32_t k) {
                                           layer.counter = 0;
                                           layer.size = 0.1f;
                                           layer.alpha = 0;
                                           // A start angle of 0 gives 0, 45, 90 and 135; a second
                                           // call with 180 gives 180 to 315 and closes the circle.
                                           layer.angle3 = int16_t(45 * k + startAngle);
                                           layer.radius = 0;
                                           layer.corners[1].x = 0.01f * float(RayRand(11));
                                           layer.corners[1].y = 20.0f;
                                           layer.angle2 = low ? 3 : 0;
                                       });
    if (!low) return;
    // Has to wait until LaunchRayLayers returns, because it writes corners[0] after the fill.
    // Taking 5 from y moves the start up.
    for (PrimLayer& layer : fan->m_layers) layer.corners[0].y -= 5;
}

}  // namespace

void LaunchRayBurst(CQelEffect& fx, uint8_t style) {
    fx.FollowOwnerPosition();
    // Frames 0 to 3 launch one primitive each, sixteen rays in all for one call a frame.
    if (fx.m_frame > 3) return;
    LaunchRayLayers(fx, kRayBurstPrim, kRayTexture, style, [](PrimLayer& layer, int32_t) {
        // Each ray draws its own count, from -25 to 0, so the four in a primitive do not run in
        // step.
        layer.counter = -RayRand(26);
        layer.size = 0.1f;
        // An alpha from 125 to 175.
        layer.alpha = int16_t(125 + RayRand(51));
        layer.angle3 = int16_t(RayRand(360));
        layer.radius = float(6 + RayRand(8));
    });
}

namespace {

// Kind 1 on frames 0 and 1, grown ahead; kind 3 on frames 0 to 4; any other kind never.
void LaunchRayFountain(CQelEffect& fx, uint8_t kind) {
    fx.FollowOwnerPosition();
    // Kinds other than 1 and 3 have an empty window.
    const int32_t last = kind == 1 ? 1 : kind == 3 ? 4 : -1;
    // Kind 1 launches two primitives and kind 3 five, one on each frame of the window.
    if (fx.m_frame < 0 || fx.m_frame > last) return;
    LaunchRayLayers(fx, kRayFountainPrim, kRayTexture, kind, [kind](PrimLayer& layer, int32_t) {
        // Kind 1 draws -10 to 0 and kind 3 draws -70 to -30, so the two ranges never meet.
        layer.counter = kind == 1 ? -RayRand(11) : kind == 3 ? -30 - RayRand(41) : -RayRand(26);
        layer.size = kind == 3 ? 0.07f : 0.1f;
        // Up to 175 for kind 1 and up to 245 for kind 3; both start at 125.
        layer.alpha = int16_t(125 + RayRand(kind <= 2 ? 51 : 121));
        layer.angle3 = int16_t(RayRand(360));
        if (kind == 1) {
            layer.radius = float(5 + RayRand(5));
            layer.corners[1].y = 3.0f;
        } else {
            layer.radius = float(6 + RayRand(6));
            layer.corners[1].y = kind == 3 ? 4.0f : 5.0f;
        }
        layer.values[0] = 0;
        layer.corners[1].x = 0.6f + 0.1f * float(RayRand(7));
        // Must stay last: it reads the trail length from corners[1].y and grows the head from
        // values[0], both set above.
        if (kind == 1) PreGrowRayLayer(layer);
    });
}

// Frames 6 to 9.
void LaunchDelayedRayFountain(CQelEffect& fx, uint8_t kind) {
    fx.FollowOwnerPosition();
    // Four launches, one a frame. The position is followed from the start all the same, so the
    // first ray begins where the owner is by then.
    if (fx.m_frame < 6 || fx.m_frame > 9) return;
    LaunchRayLayers(fx, kRayFountainPrim, kRayTexture, kind, [kind](PrimLayer& layer, int32_t) {
        layer.counter = -RayRand(31);
        layer.size = kind == 3 ? 0.05f : 0.1f;
        layer.alpha = int16_t(125 + RayRand(121));
        layer.angle3 = int16_t(RayRand(360));
        layer.radius = float(6 + RayRand(6));
        layer.corners[1].x = 0.8f + 0.1f * float(RayRand(7));
        layer.corners[1].y = 4.0f;
    });
}

}  // namespace

void LaunchLateLightningFan(CQelEffect& fx, uint8_t style, int32_t startAngle) {
    // Launches on frames 20 to 23.
    LaunchBoltFan(fx, 20, style, startAngle, false);
}

void LaunchMidLightningFan(CQelEffect& fx, uint8_t style, int32_t startAngle) {
    // Launches on frames 11 to 14.
    LaunchBoltFan(fx, 11, style, startAngle, false);
}

void LaunchLowLightningFan(CQelEffect& fx, uint8_t style, int32_t startAngle) {
    // Launches on frames 0 to 3, with the raised start points.
    LaunchBoltFan(fx, 0, style, startAngle, true);
}

namespace {

// Frame 0: four bolts at the target point.
void LaunchLightningAtTarget(CQelEffect& fx, uint8_t style, int32_t) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    int16_t heading = 0;
    // The heading is taken in the ground plane, x and z only, from the position as it stands after
    // the follow above. It is worked out once and shared by all four bolts.
    AngleFromVector(fx.m_targetX - fx.m_pos.x, fx.m_targetZ - fx.m_pos.z, &heading);
    LaunchRayLayers(fx, kLightningTargetPrim, kLightningTexture, style,
                    [heading](PrimLayer& layer, int32_t k) {
                        layer.counter = 0;
                        layer.size = 0.1f;
                        layer.alpha = 0;
                        layer.angle3 = heading;
                        layer.radius = 0;
                        // Bolts 0 and 2 start at 0 and bolts 1 and 3 at 180, so bolts with the
                        // same heading begin in two opposite states.
                        layer.values[0] = k % 2 == 0 ? 0.0f : kRayHeadLimit;
                        layer.corners[1].x = 0.2f + 0.01f * float(RayRand(6));
                        layer.corners[1].y = 20.0f;
                    });
}

// A row with a colour lights its owner in it for a while.
bool ProcessRayBurst(CQelEffect& fx, const EffectRow& row) {
    LaunchRayBurst(fx, uint8_t(row.params.variant));
    const EffectParams& p = row.params;
    // A colour of 0 means none, so black cannot be asked for. The light covers eleven frames, 10
    // to 20, and the owner is tested first as it may be absent.
    if (p.colour && fx.m_owner && fx.m_frame >= 10 && fx.m_frame <= 20) {
        // Or-ed in, so the owner's other render flags are kept.
        fx.m_owner->m_renderFlags |= 0x8;
        fx.m_owner->SetArgb(-1, p.Red(), p.Green(), p.Blue());
    }
    return true;
}

bool ProcessRayFountain(CQelEffect& fx, const EffectRow& row) {
    LaunchRayFountain(fx, uint8_t(row.params.variant));
    return true;
}

bool ProcessDelayedRayFountain(CQelEffect& fx, const EffectRow&) {
    LaunchDelayedRayFountain(fx, 3);
    return true;
}

bool ProcessTargetLightning(CQelEffect& fx, const EffectRow&) {
    // Two calls on frame 0 make eight bolts on one heading; the pair differ only in the random
    // part of corners[1].x.
    LaunchLightningAtTarget(fx, 0, 0);
    LaunchLightningAtTarget(fx, 0, 0);
    return true;
}

bool ProcessMidLightningFans(CQelEffect& fx, const EffectRow&) {
    // The half turn between the calls completes the circle of eight, on frames 11 to 14.
    LaunchMidLightningFan(fx, 0, 0);
    LaunchMidLightningFan(fx, 0, 180);
    return true;
}

}  // namespace

EffectRows RayLightningScriptRows() {
    // The variant picks the kind of fountain or the style of burst, so one script serves several
    // ids; the delayed fountain and the lightning scripts take nothing from params.
    static constexpr EffectRow kRows[] = {
        {.id = 376, .script = ProcessRayBurst, .duration = 200, .params = {.variant = 2, .colour = 0xFF7832}},
        {.id = 428, .script = ProcessRayFountain, .duration = 200},
        {.id = 429, .script = ProcessDelayedRayFountain, .duration = 200},
        {.id = 431, .script = ProcessRayFountain, .duration = 200, .params = {.variant = 3}},
        {.id = 433, .script = ProcessTargetLightning, .duration = 300},
        {.id = 434, .script = ProcessRayFountain, .duration = 50, .params = {.variant = 1}},
        {.id = 887, .script = ProcessRayBurst, .duration = 200, .params = {.variant = 8}},
        {.id = 888, .script = ProcessMidLightningFans, .duration = 150},
    };
    return kRows;
}
