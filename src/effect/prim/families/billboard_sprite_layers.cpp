// Billboard sprite layers: the rows of their ids and the steps of the members whose four layers move
// on their own (ambient motes, wandering icons, a pulsing glow, rising wisps and two sprays).
#include <algorithm>
#include <climits>
#include <cmath>

#include "actor/ground_port.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/families/billboard_layers.h"
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// Motes whose mode value is 99 or more stay put at their present alpha and only breathe.
constexpr float kBillboardMoteFrozenMode = 99;
// A counter restarted at 300 is already past the 80 steps in which a mode 0 mote brightens, so the
// mote stays dark.
constexpr int32_t kBillboardFlipBookScheme = 23, kBillboardMoteDarkCounter = 300;

// Sweeps current toward target by a degree; on passing it, a new random turning point behind.
void BillboardWalkAngle(float& current, float& target) {
    // Going up from 40.5 to a target of 41 gives 41.5, which passes it, and the new target is
    // drawn from 0 to 40. An angle equal to its target takes the downward branch instead.
    if (current < target) {
        current = std::min(current + 1, 359.0f);
        if (target < current) {
            const int c = BillboardDegrees(current);
            target = c > 0 ? float(EffectRand() % c) : 0;
        }
    } else {
        current = std::max(current - 1, 0.0f);
        if (target >= current) {
            // The check for 0 guards the remainder below. At 99 degrees the new target is drawn
            // from 261 to 359, so the sweep turns upward again.
            const int c = BillboardDegrees(current);
            target = c > 0 ? float(359 - EffectRand() % c) : 359;
        }
    }
}

void BillboardWalkAngles(PrimLayer& layer) {
    BillboardWalkAngle(layer.values[0], layer.values[1]);
    BillboardWalkAngle(layer.values[2], layer.values[3]);
}

void BillboardFadeInMote(const CEffectPrim& prim, PrimLayer& layer, int mode, int32_t n) {
    // From a dark start at counter 0 the peaks differ by mode: 79 steps of 2 give 158, 169 steps
    // of 1 give 169, and 79 steps of 3 give 237. A life shorter than that starts the fade-out
    // early, and both then act at once.
    switch (mode) {
        case 0:
            if (n < 80 && layer.values[6] > prim.m_pos.y) layer.alpha = int16_t(layer.alpha + 2);
            break;
        case 3:
            if (n < 170) layer.alpha = int16_t(layer.alpha + 1);
            break;
        case 2:
        case 5:
            if (n < 80) layer.alpha = int16_t(layer.alpha + 2);
            break;
        default:
            if (n < 80) layer.alpha = int16_t(layer.alpha + 3);
    }
}

// With a non-negative draw, a range of 300 gives whole offsets from -150 to 149.
float BillboardMoteOffset(int range) { return float(EffectRand() % range - range / 2); }

// A faded mote starts again somewhere around the owner, its reach and height by mode.
void BillboardRespawnMote(const CEffectPrim& prim, PrimLayer& layer, int mode) {
    layer.counter = 0;
    layer.alpha = 0;
    Vector3d& centre = layer.corners[0];
    float dx = 0, dz = 0;
    if (mode == 0 || mode == 2 || mode == 3 || mode == 5) {
        // Below its height limit the mode 0 mote restarts dark. Once its counter passes its life
        // it comes back here, so the height is tested again until the mote may brighten.
        if (mode == 0 && layer.values[6] < prim.m_pos.y) layer.counter = kBillboardMoteDarkCounter;
        dx = BillboardMoteOffset(300);
        dz = BillboardMoteOffset(300);
        if (mode == 3) {
            const CGroundPort* host = GetGroundPort();
            // Without a ground port the ground counts as 0. Up is negative y, so the mote starts
            // 20 to 24 units above the ground; the other modes keep the height they had.
            const float ground = host ? host->GetGroundHeight(prim.m_pos.x + dx, prim.m_pos.z + dz) : 0;
            centre.y = ground - 20 - float(EffectRand() % 5);
        }
    } else {
        const int spread = BillboardOnDimmedMap() ? 400 : 200;
        // The distance on each axis is 25 to 224, or up to 424 on the dimmed map, and the sign is
        // drawn apart. This keeps new motes at least 25 units from the owner on both axes.
        dx = float(EffectRand() % spread + 25);
        dz = float(EffectRand() % spread + 25);
        if (EffectRand() % 2 == 0) dx = -dx;
        if (EffectRand() % 2 == 0) dz = -dz;
    }
    centre.x = prim.m_pos.x + dx;
    centre.z = prim.m_pos.z + dz;
}

void BillboardDriftMote(PrimLayer& layer, int mode) {
    const float s1 = SinDeg(BillboardDegrees(layer.values[0])),
                s2 = SinDeg(BillboardDegrees(layer.values[2]));
    struct Drift {
        float x, z;
    };
    Drift drift = {0.05f * s1, 0.05f * s2};
    if (mode == 3) drift = {0.015f * s1, 0.015f * s2};
    // The absolute value keeps x from ever falling, so mode 4 motes stream one way like something
    // blown along, while z still wavers.
    if (mode == 4) drift = {0.2f * std::abs(s1), 0.05f * s2};
    if (mode == 5) drift = {0.035f * s1, 0.035f * s2};
    layer.corners[0].x += drift.x;
    layer.corners[0].z += drift.z;
}

void BillboardMoveAlongTurn(PrimLayer& layer, float speed) {
    // Heading 0 moves along x and heading 90 along z, by speed units a step.
    layer.corners[0].x += CosDeg(layer.turn) * speed;
    layer.corners[0].z += SinDeg(layer.turn) * speed;
}

// Sprays: a layer waits out a negative counter, picks its heading on its first step, brightens,
// then fades out and ends; toward = heading fanned around the target point and sinking, else random
// and rising, with the one blink of the texture on request.
void BillboardBurstStep(CEffectPrim& prim, bool toward) {
    PrimFaceCameraAndFollow(prim);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = prim.m_layers[k];
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        // A negative counter staggers the layers: one launched at -5 sits out five steps and takes
        // its first at the sixth.
        if (n <= 0) continue;
        BillboardTurn(layer.angle2, -5);
        if (n == 1) {
            if (toward) {
                int16_t heading = 0;
                AngleFromVector(prim.m_offset.x - prim.m_pos.x, prim.m_offset.z - prim.m_pos.z, &heading);
                // The fan is 30 degrees to either side. The double remainder brings both ends back
                // into 0 to 359: 350 + 29 becomes 19, and 10 - 30 becomes 340.
                layer.turn = int16_t(((heading + EffectRand() % 60 - 30) % 360 + 360) % 360);
            } else {
                layer.turn = int16_t(EffectRand() % 360);
            }
        }
        // Nine steps of 15 bring a dark layer to 135. Losing 3 a step from step 11, it falls below
        // 0 at step 56 and is switched off.
        if (n >= 2 && n <= 10) layer.alpha = int16_t(layer.alpha + 15);
        if (n > 10) {
            // The texture slot is 1 for two steps, at 35 and 36 for layer 0 and at 14 and 15 for
            // layer 3, so the blink runs from the last layer to the first.
            if (!toward && layer.bytes[1] == 1) layer.flag() = (n == 35 - 7 * k || n == 36 - 7 * k) ? 1 : 0;
            layer.alpha = int16_t(layer.alpha - 3);
            if (layer.alpha < 0) {
                layer.alpha = 0;
                layer.state = 0;
            }
        }
        BillboardMoveAlongTurn(layer, layer.values[1]);
        // Positive y is down, so adding the speed sinks the layer and subtracting it makes it
        // rise.
        layer.corners[0].y += toward ? layer.values[2] : -layer.values[2];
    }
}

bool StepAmbientMotes(CEffectPrim& p) {
    PrimFaceCameraAndFollow(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        if (layer.values[7] < kBillboardMoteFrozenMode) {
            const int mode = BillboardDegrees(layer.values[7]);
            const int32_t n = ++layer.counter;
            // The frame advances once in 14 steps and runs 0 to 5, a round of 84 steps. The order
            // of the tests matters, as the last one changes the flag and must not run for other
            // schemes.
            if (layer.scheme() == kBillboardFlipBookScheme && n % 14 == 0 && ++layer.flag() > 5)
                layer.flag() = 0;
            BillboardFadeInMote(p, layer, mode, n);
            // The turn field holds the mote's life in steps here, not a heading. Past it the alpha
            // drops by 1 a step, and at 0 the mote is placed anew with its counter reset.
            if (n > layer.turn) {
                layer.alpha = int16_t(layer.alpha - 1);
                if (layer.alpha <= 0) BillboardRespawnMote(p, layer, mode);
            }
            BillboardWalkAngles(layer);
            BillboardDriftMote(layer, mode);
        }
        // This stands outside the mode test so that frozen motes breathe too, one breath in 360
        // steps.
        BillboardTurn(layer.depth(), 1);
    }
    return true;
}

bool StepFloatingIcons(CEffectPrim& p) {
    PrimFaceCameraAndFollow(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        // 49 steps of 5 take a dark icon to 245, which stays within a byte's range without a cap.
        if (n < 50) layer.alpha = int16_t(layer.alpha + 5);
        // Unbounded below as the draw skips it; held short of wrapping round to a bright value.
        if (n > layer.turn) layer.alpha = int16_t(std::max(layer.alpha - 5, SHRT_MIN));
        BillboardWalkAngles(layer);
        layer.corners[0].x += 0.1f * SinDeg(BillboardDegrees(layer.values[0]));
        layer.corners[0].z += 0.1f * SinDeg(BillboardDegrees(layer.values[2]));
        BillboardTurn(layer.depth(), 1);
        BillboardTurn(layer.angle2, 1);
    }
    return true;
}

bool StepPulseFade(CEffectPrim& p) {
    PrimFaceCameraAndFollow(p);
    PrimLayer& layer = p.m_layers[0];
    if (layer.state != 1) return true;
    const int32_t n = ++layer.counter;
    BillboardTurn(layer.depth(), 3);
    // From dark, the glow reaches 80 at step 20, holds it to step 100 and is out at step 180. The
    // layer stays live after that and the draw skips it.
    if (n <= 20) layer.alpha = int16_t(layer.alpha + 4);
    if (n >= 101) layer.alpha = int16_t(std::max(layer.alpha - 1, 0));
    return true;
}

bool StepRisingWisps(CEffectPrim& p) {
    PrimFaceCameraAndFollow(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        if (n <= 10) {
            // Ten steps of 25 reach 250, and fifty steps of 5 bring it back to 0 at step 60, when
            // the wisp starts over. The alpha must restart at exactly 0, or the peak would creep
            // from cycle to cycle.
            layer.alpha = int16_t(layer.alpha + 25);
        } else {
            layer.alpha = int16_t(layer.alpha - 5);
            if (layer.alpha < 1) {
                layer.alpha = 0;
                layer.counter = 0;
                // Only the height goes back to the owner here. The wisp climbs 0.2 a step through
                // its fade, about 10 units in a cycle.
                layer.corners[0].y = p.m_pos.y - (layer.bytes[1] ? 5.0f : 0.0f);
            }
            layer.corners[0].y -= 0.2f;
        }
        BillboardTurn(layer.depth(), 5);
        if (layer.bytes[1] == 1) BillboardTurn(layer.angle2, 5);
    }
    return true;
}

bool StepBurstToward(CEffectPrim& p) {
    BillboardBurstStep(p, true);
    return true;
}

bool StepBurstScatter(CEffectPrim& p) {
    BillboardBurstStep(p, false);
    return true;
}

}  // namespace

std::span<const PrimRow> BillboardSpriteLayersRows() {
    static constexpr PrimRow kRows[] = {
        {33, StepAmbientMotes, DrawBillboardLayers}, {45, StepBurstToward, DrawBillboardLayers},
        {49, StepRisingWisps, DrawBillboardLayers},  {58, StepPulseFade, DrawBillboardLayers},
        {59, StepBurstScatter, DrawBillboardLayers}, {123, StepFloatingIcons, DrawBillboardLayers},
    };
    // The rows are static, so the span handed out stays valid after the return.
    return kRows;
}
