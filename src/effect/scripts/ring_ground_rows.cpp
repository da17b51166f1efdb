// The ids whose script is one ring or ground-picture routine called with the row's texture and its
// variant as the kind, every frame: each routine decides itself on which frame it launches.
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/ground_circle_scripts.h"
#include "effect/scripts/ring_scripts.h"

namespace {

// Small adapters with one shared signature take the texture and variant out of an EffectRow and
// hand them to a ring or ground launcher, then return true whatever the launcher did. They hold no
// state of their own: the launchers read the frame number and owner from fx. The table at the end
// ties effect ids to these adapters, so another id using the same routine needs only a new row.
// The variant is narrowed to int8_t on the way, so a row must keep it between -128 and 127.
bool RingWaveOfRow(CQelEffect& fx, const EffectRow& row) {
    LaunchRingWave(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}

// Here the variant is no kind: the surging wave stores it as the hold value of all its rings, and
// row 261 passes 0.
bool SurgingRingWaveOfRow(CQelEffect& fx, const EffectRow& row) {
    LaunchSurgingRingWave(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}

// The variant picks the look: 1 gives faster rings with a higher alpha, 2 and 3 only raise the
// scale to 7 and 6, and 0 keeps scale 4.
bool ExpandingRingsOfRow(CQelEffect& fx, const EffectRow& row) {
    LaunchExpandingRings(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}

// Variant 1 (row 679) raises the scale from 4 to 7. The routine sets the frame count back to 0 on
// frame 99999998, which is why its rows carry a duration one above that.
bool TripleRingOfRow(CQelEffect& fx, const EffectRow& row) {
    LaunchTripleRing(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}

// The routine takes no kind, so a variant written into one of these rows would change nothing.
bool QuadRingOfRow(CQelEffect& fx, const EffectRow& row) {
    LaunchQuadRing(fx, row.params.texture);
    return true;
}

bool WideRingsOfRow(CQelEffect& fx, const EffectRow& row) {
    LaunchWideRings(fx, row.params.texture);
    return true;
}

// The row goes unread because the marker has a fixed texture, so row 513 needs no params.
bool TargetMarkerOfRow(CQelEffect& fx, const EffectRow&) {
    LaunchTargetMarker(fx);
    return true;
}

bool BeginSpellRingsOfRow(CQelEffect& fx, const EffectRow& row) {
    BeginSpellCircles(fx, row.params.texture);
    return true;
}

// Its three rows stand beside the triple ring rows and repeat their duration and variant: 200 with
// 201, 397 with 398, 679 with 680. Change such a pair together.
bool TwinHaloOfRow(CQelEffect& fx, const EffectRow& row) {
    LaunchTwinHaloSized(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}

bool GrowingDecalOfRow(CQelEffect& fx, const EffectRow& row) {
    LaunchGrowingDecal(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}

// Rows 447 and 448 differ only in their texture; both pass variant 1, so the left or right picture
// comes from the row's file name.
bool FootprintOfRow(CQelEffect& fx, const EffectRow& row) {
    LaunchFootprint(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}

bool TurningGlowOfRow(CQelEffect& fx, const EffectRow& row) {
    LaunchTurningGlow(fx, row.params.texture);
    return true;
}

bool CameraGlowOfRow(CQelEffect& fx, const EffectRow& row) {
    LaunchCameraFacingGlow(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}

}  // namespace

// The table has static storage, so the rows outlive the call even if EffectRows only refers to
// them. The adapters are local to this unit and are reached from outside through these script
// pointers.
EffectRows RingGroundRows() {
    // Ids stand in ascending order. For the plain ring wave the variant does two jobs: row 223
    // passes 2, which selects the narrow rings and is also stored as their hold value, while rows
    // 263 and 773 pass 1 and change the hold alone.
    static constexpr EffectRow kRows[] = {
        {.id = 200,
         .script = TripleRingOfRow,
         .duration = 99999999,
         .alwaysRun = true,
         .params = {"effect\\ring_blue.tga", 0}},
        {.id = 201,
         .script = TwinHaloOfRow,
         .duration = 99999999,
         .alwaysRun = true,
         .params = {"effect\\pikapika2.bmp", 0}},
        {.id = 222, .script = QuadRingOfRow, .duration = 200, .params = {"effect\\ring_black.tga"}},
        {.id = 223, .script = RingWaveOfRow, .duration = 300, .params = {"effect\\ring_white.tga", 2}},
        {.id = 225, .script = RingWaveOfRow, .duration = 300, .params = {"effect\\ring_red.tga", 0}},
        {.id = 231, .script = ExpandingRingsOfRow, .duration = 999, .params = {"effect\\ring_blue.tga", 0}},
        {.id = 236, .script = RingWaveOfRow, .duration = 999, .params = {"effect\\ring_blue.tga", 0}},
        {.id = 237, .script = RingWaveOfRow, .duration = 999, .params = {"effect\\magic_green.tga", 0}},
        {.id = 238, .script = RingWaveOfRow, .duration = 999, .params = {"effect\\ring_white.tga", 0}},
        {.id = 242, .script = GrowingDecalOfRow, .duration = 29999, .params = {"effect\\aaa copy.bmp", 1}},
        {.id = 247, .script = ExpandingRingsOfRow, .duration = 999, .params = {"effect\\ring_blue.tga", 1}},
        {.id = 252, .script = QuadRingOfRow, .duration = 200, .params = {"effect\\ring_yellow.tga"}},
        {.id = 259, .script = ExpandingRingsOfRow, .duration = 999, .params = {"effect\\magic_green.tga", 2}},
        {.id = 260, .script = ExpandingRingsOfRow, .duration = 999, .params = {"effect\\ring_red.tga", 3}},
        {.id = 261,
         .script = SurgingRingWaveOfRow,
         .duration = 300,
         .params = {"effect\\ring_yellow.tga", 0}},
        {.id = 263, .script = RingWaveOfRow, .duration = 300, .params = {"effect\\ring_yellow.tga", 1}},
        {.id = 397,
         .script = TripleRingOfRow,
         .duration = 99999999,
         .alwaysRun = true,
         .params = {"effect\\ring_blue.tga", 0}},
        {.id = 398,
         .script = TwinHaloOfRow,
         .duration = 99999999,
         .alwaysRun = true,
         .params = {"effect\\pikapika2.bmp", 0}},
        {.id = 404, .script = GrowingDecalOfRow, .duration = 29999, .params = {"effect\\spiderweb.tga", 2}},
        {.id = 410, .script = CameraGlowOfRow, .duration = 300, .params = {"effect\\alpha_center.tga", 0}},
        {.id = 447, .script = FootprintOfRow, .duration = 340, .params = {"effect\\foot_l2.tga", 1}},
        {.id = 448, .script = FootprintOfRow, .duration = 340, .params = {"effect\\foot_r2.tga", 1}},
        {.id = 513, .script = TargetMarkerOfRow, .duration = 3000},
        {.id = 514, .script = WideRingsOfRow, .duration = 300, .params = {"effect\\ring_blue.tga"}},
        {.id = 517, .script = TurningGlowOfRow, .duration = 29999, .params = {"effect\\white02.bmp"}},
        {.id = 564, .script = BeginSpellRingsOfRow, .duration = 60, .params = {"effect\\ring_red.tga"}},
        {.id = 671, .script = GrowingDecalOfRow, .duration = 29999, .params = {"effect\\hanmoon1.tga", 3}},
        {.id = 672, .script = GrowingDecalOfRow, .duration = 29999, .params = {"effect\\hanmoon2.tga", 3}},
        {.id = 679,
         .script = TripleRingOfRow,
         .duration = 99999999,
         .alwaysRun = true,
         .params = {"effect\\ring_white.tga", 1}},
        {.id = 680,
         .script = TwinHaloOfRow,
         .duration = 99999999,
         .alwaysRun = true,
         .params = {"effect\\pikapika2.bmp", 1}},
        {.id = 773, .script = RingWaveOfRow, .duration = 300, .params = {"effect\\ring_purple.tga", 1}},
    };
    return kRows;
}
