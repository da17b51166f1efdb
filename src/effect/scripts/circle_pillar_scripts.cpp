// Circles on the ground around the owner and animated pillars: layered spell circles of rings,
// bubbles and fire, rippling rings, asura rings, discs, bubble streams and water columns.
#include <algorithm>
#include <cassert>
#include <cstdio>
#include <iterator>

#include "actor/actor_seams.h"
#include "core/message_format.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/circle_pillar_scripts.h"
#include "effect/scripts/effect_rows.h"
#include "render/texture_cache.h"

namespace {

// Launches prims at the owner's position and fills their layers, for this table's scripts and for
// other scripts through the header. Most launchers share one path: follow the owner on each call,
// stop unless the frame is 0, raise m_duration where a minimum applies, then create the prim and
// give it textures, scale and layers. The raise must come first, because LaunchAdditivePrim copies
// m_duration into the prim. The asura rings spread their work over frames 0, 1 and 21, and the
// ripple rings repeat every hundredth frame without following the owner.
constexpr int32_t kTwinRingPrim = 139, kBubbleCirclePrim = 144, kBubbleRingPrim = 158, kFireCirclePrim = 149,
                  kZorvaPrim = 68, kDoubleDiscPrim = 161, kRipplePrim = 63, kBubbleStreamPrim = 146,
                  kAnimatedPillarPrim = 143, kWaterColumnPrim = 142;
constexpr int32_t kCircleAdditive = 5;
constexpr int32_t kTwinRingFrames = 56, kBubbleCircleFrames = 100, kFireCircleFrames = 120,
                  kZorvaFrames = 350;
// Circles of a shorter life show their layers one after another.
constexpr int32_t kCircleStaggerBelow = 61;
constexpr float kCircleWaveHeight = -100;
constexpr const char* kCircleBeginWave = "effect\\EF_BeginSpell.wav";
constexpr const char* kBubblePictures = "effect\\W_bubble%02d.tga";
constexpr int32_t kBubblePictureCount = 27;

// A rotation from a script value, or the fallback when it is out of 0..360 or not a number.
int16_t CircleRotation(float value, int16_t fallback) {
    return value >= 0 && value <= 360 ? int16_t(value) : fallback;
}

// Follows the owner on each call, but the wave and the two casting circles belong to frame 0. The
// kind sets both the scale and the radii: 22 gives scale 5.0 with radii from 15 down to 12.
void SpellCircles(CQelEffect& effect, const char* wave, float waveHeight, const char* first,
                  const char* second, uint8_t kind) {
    effect.FollowOwnerPosition();
    if (effect.m_frame != 0) return;
    PlayWaveFromPlayer(wave, effect.m_pos, waveHeight);
    effect.LaunchCastingCircle(45, first, kind);
    effect.LaunchCastingCircle(25, second, kind);
}

// The asura ring sets: the first-frame counters and the starting offsets of layers 0 to 2.
struct ZorvaSet {
    const char* textures[3];
    int32_t counters[3];
    float offsets[3];
};

// The first index is the set, the second the launch: 0 for frame 1, 1 for frame 21. The second
// launch's offsets are those of the first with the sign turned, such as -6, -18, -30 against 6,
// 18, 30.
constexpr ZorvaSet kZorvaSets[2][2] = {
    {{{"effect\\zorva3.tga", "effect\\zorva2.tga", "effect\\zorva1.tga"}, {-40, -20, 0}, {-6, -18, -30}},
     {{"effect\\zorva4.tga", "effect\\zorva5.tga", "effect\\zorva6.tga"}, {-40, -60, -80}, {6, 18, 30}}},
    {{{"effect\\zorva13.tga", "effect\\zorva12.tga", "effect\\zorva11.tga"}, {-40, -20, 0}, {-8, -24, -40}},
     {{"effect\\zorva14.tga", "effect\\zorva15.tga", "effect\\zorva16.tga"}, {-40, -60, -80}, {8, 24, 40}}},
};

}  // namespace

// Takes m_duration as it stands now; raising it afterwards would not lengthen this prim. The prim
// also becomes m_lastPrim.
CEffectPrim* CQelEffect::LaunchAdditivePrim(int32_t primId) {
    CEffectPrim* prim = LaunchPrim(primId, 0, 0, 0);
    m_lastPrim = prim;
    prim->m_renderFlags = kCircleAdditive;
    prim->m_duration = m_duration;
    return prim;
}

// Switches the other layers off by state alone and leaves their remaining fields as they were.
// Returns layer 0 for the caller to fill.
PrimLayer& CQelEffect::OnlyLayerZero(CEffectPrim* prim) {
    for (PrimLayer& layer : prim->m_layers) layer.state = 0;
    prim->m_layers[0].state = 1;
    prim->m_layers[0].counter = 0;
    return prim->m_layers[0];
}

// Appends to the textures the prim already has, so several calls build one list in call order.
// Both ends count: 2 to 26 by 2 adds 13 pictures. The step must be above zero, or the loop would
// not move towards its end.
void CQelEffect::AddPrimNumberedTextures(CEffectPrim* prim, const char* pattern, int32_t first, int32_t last,
                                         int32_t step) {
    for (int32_t i = first; i <= last; i += step) {
        // Never null: a picture that does not load is the default texture.
        prim->m_textures.push_back(g_textureCache.GetTexture(FormatCheckedMsg(pattern, {i}).c_str()));
    }
    // Counts the whole list, not just this call's share, so it stays right after repeated calls.
    prim->m_motionCount = int32_t(prim->m_textures.size());
}

// Rebuilds each layer from an empty one, so anything a caller wants to differ, such as alpha or
// counter, must be set after this call.
void CQelEffect::FillCircleLayers(CEffectPrim* prim, int32_t phase, uint8_t kind,
                                  const CircleLayout& layout) {
    constexpr int16_t kCircleLayerTurns[kPrimLayerCount] = {180, 270, 0, 90};
    constexpr int16_t kAlphaOverPhase[kPrimLayerCount] = {135, 90, 45, 0};
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer = PrimLayer{};  // points, point bytes and value 1 of the extras cleared
        layer.state = 1;
        layer.angle2 = 360;
        layer.turn = kCircleLayerTurns[k];
        // Phase 45 gives alphas 180, 135, 90 and 45; phase 25 gives 160, 115, 70 and 25.
        layer.alpha = int16_t(phase + kAlphaOverPhase[k]);
        layer.angle3 = layout.widths[k];
        layer.radius = layout.speed;
        layer.size = layout.radii[k];
        layer.angle = kind;
    }
}

// Radii fall by one per layer: kind 2 gives 25, 24, 23, 22, kind 22 starts at 15 and other kinds
// at 20. It reads this effect's m_duration, so the caller must have raised that already.
void CQelEffect::FillCastingLayers(CEffectPrim* prim, int32_t phase, uint8_t kind) {
    CircleLayout layout{.speed = 4.1f, .widths = {80, 80, 80, 80}};
    const float first = kind == 2 ? 25.0f : kind == 22 ? 15.0f : 20.0f;
    for (int k = 0; k < kPrimLayerCount; ++k) layout.radii[k] = first - float(k);
    FillCircleLayers(prim, phase, kind, layout);
    // At 60 frames the layers are staggered, at 61 they keep their phase alphas. Staggered layers
    // start at alpha 0 with counters 0, -5, -10 and -15.
    if (m_duration >= kCircleStaggerBelow) return;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        prim->m_layers[k].alpha = 0;
        prim->m_layers[k].counter = -5 * k;
    }
}

void LaunchTwinRingCircle(CQelEffect& fx, int32_t phase, const char* texture, uint8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    // A life raised from below 56 still lies under the stagger limit of 61, so short twin rings
    // open layer by layer.
    fx.m_duration = std::max(fx.m_duration, kTwinRingFrames);
    CEffectPrim* prim = fx.LaunchAdditivePrim(kTwinRingPrim);
    CQelEffect::SetPrimTextures(prim, {texture});
    prim->m_scale = 4.0f;
    fx.FillCastingLayers(prim, phase, kind);
}

void LaunchBubbleCircle(CQelEffect& fx, int32_t phase, const char*, uint8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    // Kinds 4 and up have no pictures: no caller passes one.
    assert(kind < 4);
    // The assert vanishes in builds that define NDEBUG, so this return still refuses such a kind
    // there, before the duration is touched or a prim is made.
    if (kind >= 4) return;
    fx.m_duration = std::max(fx.m_duration, kBubbleCircleFrames);
    CEffectPrim* prim = fx.LaunchAdditivePrim(kBubbleCirclePrim);
    // Kinds 0 and 1 use the 27 bubble pictures, 2 and 3 a set of 29. Within each pair the odd kind
    // gets scale 4.0 and the even one 0.0.
    if (kind < 2)
        CQelEffect::AddPrimNumberedTextures(prim, kBubblePictures, 1, kBubblePictureCount);
    else
        CQelEffect::AddPrimNumberedTextures(prim, "effect\\W_A_top%02d.tga", 1, 29);
    prim->m_scale = kind == 1 || kind == 3 ? 4.0f : 0.0f;
    // Its life of 100 frames or more never staggers the layers.
    CQelEffect::FillCircleLayers(prim, phase, kind,
                                 {.radii = {30, 29, 28, 27}, .speed = 4.1f, .widths = {80, 80, 80, 80}});
}

void LaunchBubbleRing(CQelEffect& fx, int32_t phase, const char*, uint8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    fx.m_duration = std::max(fx.m_duration, kBubbleCircleFrames);
    CEffectPrim* prim = fx.LaunchAdditivePrim(kBubbleRingPrim);
    CQelEffect::AddPrimNumberedTextures(prim, kBubblePictures, 1, kBubblePictureCount);
    // Here kind 1 alone gets 4.0; the kind does not affect the pictures.
    prim->m_scale = kind == 1 ? 4.0f : 0.0f;
    CQelEffect::FillCircleLayers(prim, phase, kind,
                                 {.radii = {30, 29, 28, 27}, .speed = 3.5f, .widths = {80, 80, 80, 80}});
}

// The phase and texture arguments are not read: the layers are filled at phase 0, and the kind
// picks the pictures. Kind 10 gets four fire pictures, any other kind the bubbles. An m_duration
// of 100 becomes 120, while 400 stays.
void LaunchFireCircle(CQelEffect& fx, int32_t, const char*, uint8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    PlayWaveFromPlayer(kCircleBeginWave, fx.m_pos, kCircleWaveHeight);
    fx.m_duration = std::max(fx.m_duration, kFireCircleFrames);
    CEffectPrim* prim = fx.LaunchAdditivePrim(kFireCirclePrim);
    if (kind == 10)
        CQelEffect::AddPrimNumberedTextures(prim, "effect\\YBfire_%02d.bmp", 1, 4);
    else
        CQelEffect::AddPrimNumberedTextures(prim, kBubblePictures, 1, kBubblePictureCount);
    prim->m_scale = 0.0f;
    CQelEffect::FillCircleLayers(prim, 0, kind,
                                 {.radii = {23, 23, 23, 23}, .speed = 4.3f, .widths = {75, 63, 52, 40}});
    // Has to follow FillCircleLayers, which at phase 0 would leave alphas 135, 90, 45 and 0.
    for (PrimLayer& layer : prim->m_layers) layer.alpha = 0;
}

namespace {

void BlueSpellCircles(CQelEffect& fx) {
    SpellCircles(fx, kCircleBeginWave, kCircleWaveHeight, "effect\\ring_blue.tga", "effect\\ring_blue.tga",
                 5);
}

// Any value but 0 counts as quiet, so row 826's variant 2 acts just as 1 would. It affects the
// wave only; the circle kind is 6 either way.
void BlackSpellCircles(CQelEffect& fx, uint8_t quiet) {
    SpellCircles(fx, quiet == 0 ? kCircleBeginWave : "", 0, "effect\\ring_black.tga",
                 "effect\\ring_black.tga", 6);
}

bool ProcessBlueSpellCircles(CQelEffect& fx, const EffectRow&) {
    BlueSpellCircles(fx);
    return true;
}

bool ProcessBlackSpellCircles(CQelEffect& fx, const EffectRow& row) {
    BlackSpellCircles(fx, uint8_t(row.params.variant));
    return true;
}

bool ProcessWhiteYellowCircles(CQelEffect& fx, const EffectRow&) {
    SpellCircles(fx, "", 0, "effect\\ring_white.tga", "effect\\ring_yellow.tga", 22);
    return true;
}

bool ProcessWhiteSpellCircles(CQelEffect& fx, const EffectRow&) {
    SpellCircles(fx, kCircleBeginWave, kCircleWaveHeight, "effect\\ring_white.tga", "effect\\ring_white.tga",
                 15);
    return true;
}

// Needs to run on frames 0, 1 and 21: the first lays two white casting circles, and each of the
// others launches one prim with three rings. On other frames it just follows the owner.
void LaunchZorvaRings(CQelEffect& fx, uint8_t secondSet) {
    fx.FollowOwnerPosition();
    if (fx.m_frame == 0) {
        // Raised before SpellCircles, so the casting circles also live at least 350 frames. That
        // is past the stagger limit, and they start with their phase alphas.
        fx.m_duration = std::max(fx.m_duration, kZorvaFrames);
        SpellCircles(fx, kCircleBeginWave, 0, "effect\\ring_white.tga", "effect\\ring_white.tga", 2);
        return;
    }
    if (fx.m_frame != 1 && fx.m_frame != 21) return;
    const ZorvaSet& set = kZorvaSets[secondSet ? 1 : 0][fx.m_frame == 1 ? 0 : 1];
    CEffectPrim* prim = fx.LaunchAdditivePrim(kZorvaPrim);
    CQelEffect::SetPrimTextures(prim, {set.textures[0], set.textures[1], set.textures[2]});
    prim->m_scale = 0.0f;
    // All layers go off first because the loop below turns on just three, which leaves any further
    // layer off.
    for (PrimLayer& layer : prim->m_layers) layer.state = 0;
    for (int k = 0; k < 3; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.alpha = 0;
        layer.bytes[0] = uint8_t(k);
        // Clears values 1 to 10, as the end pointer is exclusive. Value 0 gets the set's offset
        // below.
        std::fill(layer.values + 1, layer.values + 11, 0.0f);
        layer.radius = secondSet ? 24.0f : 18.0f;
        layer.bytes[4] = secondSet ? 3 : 0;
        layer.counter = set.counters[k];
        layer.values[0] = set.offsets[k];
    }
}

bool ProcessZorvaRings(CQelEffect& fx, const EffectRow& row) {
    LaunchZorvaRings(fx, uint8_t(row.params.variant));
    return true;
}

}  // namespace

// Sets no minimum life: the prim lives as long as m_duration says at launch. Kind 3 differs in
// radius as well as scale, with 24 against 15.
void LaunchDoubleDisc(CQelEffect& fx, const char* texture, uint8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kDoubleDiscPrim);
    prim->m_renderFlags = 1 | kCircleAdditive;
    CQelEffect::SetPrimTextures(prim, {texture});
    prim->m_scale = kind == 1 ? 15.0f : kind == 2 ? 17.0f : kind == 3 ? 18.0f : 4.0f;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = k < 2 ? 1 : 0;
        if (k >= 2) continue;
        layer.radius = kind == 3 ? 24.0f : 15.0f;
        layer.counter = 0;
        // Puts the second disc half a turn from the first: 0 and 180.
        layer.angle3 = int16_t(180 * k);
        layer.alpha = 200;
        layer.values[0] = -1.0f;
    }
}

// Runs on frames 0, 100, 200 and so on, adding a prim each time. Negative frames need their own
// test, since -100 % 100 is 0 too.
void LaunchRippleRings(CQelEffect& fx, int8_t kind) {
    // Stays where the effect last stood: the case code may have moved it.
    if (fx.m_frame < 0 || fx.m_frame % 100 != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kRipplePrim);
    CQelEffect::SetPrimTextures(prim, {"effect\\ring_white.tga"});
    prim->m_scale = kind == 1 ? 8.0f : kind == 2 ? 6.0f : 4.0f;
    for (int k = 0; k < 3; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer = PrimLayer{};
        layer.state = 1;
        // The three rings start at counters 0, -10 and -20, with turns of 0, 25 and 50 degrees.
        layer.counter = -10 * k;
        layer.angle2 = 360;
        layer.size = 6.001f;
        layer.turn = int16_t(25 * k);
        layer.angle3 = int16_t(2 + k);
        layer.angle = 100;
        std::fill(std::begin(layer.bytes), std::end(layer.bytes), uint8_t(1));
    }
    // Unlike the three rings, this layer is not reset; just these three fields are written.
    PrimLayer& last = prim->m_layers[3];
    last.state = 0;
    last.counter = 0;
    last.angle = 4;
}

// Aims at the target as it stands on frame 0; later calls follow the owner but do not aim again.
void LaunchBubbleStream(CQelEffect& fx, const char*, int8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kBubbleStreamPrim);
    CQelEffect::AddPrimNumberedTextures(prim, kBubblePictures, 2, 26, 2);
    int16_t towards = 0;
    AngleFromVector(fx.m_targetX - fx.m_pos.x, fx.m_targetZ - fx.m_pos.z, &towards);
    // Brought back under a full turn below: a direction of 200 gives 395 and is stored as 35,
    // while 100 gives 295 and stays. One subtraction is enough for directions below 525.
    const int32_t turn = towards + 195;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.counter = -8 * k;
        layer.size = 30.0f;
        layer.turn = int16_t(turn >= 360 ? turn - 360 : turn);
        layer.angle2 = 315;
        layer.alpha = 0;
        // Each layer differs a little from the one before: radius 3.0, 2.9, 2.8, 2.7 and angle3
        // 70, 65, 60, 55, with counters 8 apart.
        layer.radius = 3.0f - 0.1f * float(k);
        layer.angle3 = int16_t((14 - k) * 5);
        layer.corners[0].y = layer.corners[1].x = layer.corners[1].z = 0;
        layer.corners[3].x = kind == 1 ? 7.0f : 0.0f;
    }
}

// The rotation argument counts for kinds other than 2. Kind 2 takes its radius and turn from the
// effect's script values instead, so those must be set before frame 0 runs.
void LaunchAnimatedPillar(CQelEffect& fx, const char*, int8_t kind, int32_t rotation) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kAnimatedPillarPrim);
    if (kind == 1)
        CQelEffect::AddPrimNumberedTextures(prim, "effect\\torch_red%02d.bmp", 1, 13);
    else if (kind == 2)
        CQelEffect::AddPrimNumberedTextures(prim, "effect\\W_c_%02d.tga", 0, 50);
    else
        CQelEffect::AddPrimNumberedTextures(prim, "effect\\dust%02d.bmp", 1, 9);
    PrimLayer& layer = CQelEffect::OnlyLayerZero(prim);
    if (kind == 2) {
        // A script value below 5, or not a number, gives 20: 4.9 becomes 20, 5.0 stays.
        layer.radius = fx.m_scriptFloat >= 5.0f ? fx.m_scriptFloat : 20.0f;
        layer.turn = CircleRotation(fx.m_scriptFloat3, 45);
        layer.values[2] = 1.0f;
    } else {
        layer.radius = 18.0f;
        layer.turn = int16_t(rotation);
        layer.values[2] = 0.0f;
    }
    layer.alpha = 200;
    // Gives pillars launched together different starting angles, below 360.
    layer.angle3 = int16_t(g_actorSeams.rand() % 360);
    layer.values[0] = -2.0f;
    layer.values[1] = 0.0f;
}

namespace {

bool ProcessWaterPillar(CQelEffect& fx, const EffectRow&) {
    // The rotation of 0 is not read for kind 2; the turn comes from m_scriptFloat3, or is 45 when
    // that is out of range.
    LaunchAnimatedPillar(fx, "", 2, 0);
    return true;
}

}  // namespace

// Reads its radius and turn from the script values on frame 0 alone. A radius value below 20
// becomes 40.
void LaunchWaterColumn(CQelEffect& fx, int8_t) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kWaterColumnPrim);
    // The four sets form one list of 30, 30, 27 and 30 pictures, 117 in all. Changing a count or
    // the order of the calls shifts the index of each later picture.
    CQelEffect::AddPrimNumberedTextures(prim, "effect\\W_C_water_%02d.tga", 0, 29);
    CQelEffect::AddPrimNumberedTextures(prim, "effect\\W_B_water_%02d.tga", 0, 29);
    CQelEffect::AddPrimNumberedTextures(prim, kBubblePictures, 1, kBubblePictureCount);
    CQelEffect::AddPrimNumberedTextures(prim, "effect\\W_A_water_%02d.tga", 0, 29);
    PrimLayer& layer = CQelEffect::OnlyLayerZero(prim);
    layer.alpha = 230;
    layer.corners[0].z = 0;
    layer.radius = fx.m_scriptFloat >= 20.0f ? fx.m_scriptFloat : 40.0f;
    // Above 360 means none; so does a value out of any turn's reach or not a number.
    const float turn = fx.m_scriptFloat3;
    // The range is tested before the cast because converting a float that does not fit an int16_t
    // is undefined. Unlike CircleRotation, this accepts negative turns: -90.5 becomes -90.
    layer.turn = turn >= -360 && turn <= 360 ? int16_t(turn) : 0;
}

namespace {

bool ProcessWaterColumn(CQelEffect& fx, const EffectRow&) {
    LaunchWaterColumn(fx, 0);
    return true;
}

bool ProcessFireCircle(CQelEffect& fx, const EffectRow& row) {
    // The variant is the kind: rows 840 to 845 pass 3 to 8 and show bubbles, row 903 passes 10 and
    // shows fire.
    LaunchFireCircle(fx, 45, "", uint8_t(row.params.variant));
    return true;
}

}  // namespace

// The spell circle rows last 60 frames, one below the stagger limit; a row of 61 or more would
// show its circles with all layers at once. Designators must keep the field order of EffectRow,
// with alwaysRun before params.
EffectRows CirclePillarScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 328, .script = ProcessZorvaRings, .duration = 1000, .alwaysRun = true},
        {.id = 367, .script = ProcessWhiteYellowCircles, .duration = 60},
        {.id = 441, .script = ProcessBlueSpellCircles, .duration = 60, .alwaysRun = true},
        {.id = 454, .script = ProcessBlackSpellCircles, .duration = 60, .alwaysRun = true},
        {.id = 510, .script = ProcessZorvaRings, .duration = 1000, .params = {.variant = 1}},
        {.id = 821, .script = ProcessWaterColumn, .duration = 99999999},
        {.id = 826,
         .script = ProcessBlackSpellCircles,
         .duration = 60,
         .alwaysRun = true,
         .params = {.variant = 2}},
        {.id = 837, .script = ProcessBlueSpellCircles, .duration = 60, .alwaysRun = true},
        {.id = 838, .script = ProcessWaterPillar, .duration = 99999999},
        {.id = 840, .script = ProcessFireCircle, .duration = 100, .params = {.variant = 3}},
        {.id = 841, .script = ProcessFireCircle, .duration = 100, .params = {.variant = 4}},
        {.id = 842, .script = ProcessFireCircle, .duration = 100, .params = {.variant = 5}},
        {.id = 843, .script = ProcessFireCircle, .duration = 100, .params = {.variant = 6}},
        {.id = 844, .script = ProcessFireCircle, .duration = 100, .params = {.variant = 7}},
        {.id = 845, .script = ProcessFireCircle, .duration = 100, .params = {.variant = 8}},
        {.id = 903, .script = ProcessFireCircle, .duration = 400, .params = {.variant = 10}},
        {.id = 911, .script = ProcessWhiteSpellCircles, .duration = 60, .alwaysRun = true},
    };
    return kRows;
}
