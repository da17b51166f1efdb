// The 600s scripts made of a fixed set of launcher calls every frame: cards, glow rings, wind swirls,
// streaks, magic circles with their motes, item pictures bursting and weather layers. The launchers
// choose their own frames.
#include <algorithm>
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/ambient_scatter_scripts.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/ground_circle_scripts.h"
#include "effect/scripts/link_wall_scripts.h"
#include "effect/scripts/ring_scripts.h"
#include "effect/scripts/slash_spark_scripts.h"
#include "effect/scripts/sprite_card_scripts.h"
#include "effect/scripts/thrown_object_scripts.h"

namespace {

// Wind swirls are counted by the caller; more than this is no picture anyone asked for.
constexpr int32_t kLaunchSetMaxSwirls = 50;
// The number of layer calls made in each run, not over the life of the effect.
constexpr int32_t kLaunchSetWeatherLayers = 80;
constexpr const char* kLaunchSetGlowCentre = "effect\\alpha_center.tga";
// Shared by WindSwirls and WindBlasts, so changing it alters both.
constexpr const char* kLaunchSetWind = "effect\\270바람.tga";
constexpr const char* kLaunchSetMotes = "effect\\mpa3.tga";
constexpr const char* kLaunchSetItemPictures[] = {
    "유저인터페이스\\item\\아르미콘.bmp", "유저인터페이스\\item\\바루세넨.bmp",
    "유저인터페이스\\item\\토르미칸.bmp", "유저인터페이스\\item\\노베린.bmp"};

// One circle of a set: its picture and the kind LaunchGroundCircle is to draw it with.
struct LaunchSetCircle {
    const char* texture;
    int8_t kind;
};

// The two sets by the row's variant.
constexpr LaunchSetCircle kLaunchSetCircles[2][3] = {
    {{"effect\\마법진1-1.bmp", 4}, {"effect\\마법진1-2.bmp", 14}, {"effect\\마법진1-3.bmp", 4}},
    {{"effect\\마법진2-1.bmp", 4}, {"effect\\마법진2-2.bmp", 14}, {"effect\\마법진2-3.bmp", 4}}};

// Covers heights 2, 4, ... 20, ten calls a run. The mode is passed through unchanged:
// MagicCirclesMotes uses 0 and GlowCircleMotes uses 2.
void LaunchSetMotes(CQelEffect& fx, int8_t mode) {
    for (int8_t height = 2; height <= 20; height += 2) LaunchOrbitingMotes(fx, kLaunchSetMotes, height, mode);
}

// Takes both the picture and the card's kind from the row, so a new card needs only a table entry.
bool CuedSpriteCard(CQelEffect& fx, const EffectRow& row) {
    fx.PlaySequenceCues();
    LaunchSpriteCard(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}

bool PetalBurst(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    LaunchPetalBurst(fx);
    // Two rings, steps 0 and 1, with a last argument of 2; GlowRingSteps uses the same picture for
    // six steps with 5.
    for (int8_t step = 0; step < 2; ++step) LaunchCenterGlowRing(fx, kLaunchSetGlowCentre, step, 2);
    return true;
}

bool SpinningBlueRing(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // The kind is fixed at 14 and both float arguments are zero.
    LaunchSpinningRing(fx, "effect\\ring_blue.tga", 14, 0.0f, 0.0f);
    return true;
}

bool WindSwirls(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // The count comes from m_scriptInt2, which must be set on the effect beforehand. A value of 72
    // is cut to 50, and 0 or a negative value launches nothing, though the cues have still been
    // played.
    for (int32_t k = 0; k < std::min(fx.m_scriptInt2, kLaunchSetMaxSwirls); ++k)
        LaunchWindSwirls(fx, kLaunchSetWind, int8_t(k % 2));
    return true;
}

bool LineStreaks(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // Four rounds of the kinds 20 and 21, eight calls in all; ProcessLineStreaks has the same
    // pattern with kinds 0 and 1.
    for (int round = 0; round < 4; ++round) {
        LaunchLineStreaks(fx, 20);
        LaunchLineStreaks(fx, 21);
    }
    return true;
}

bool WindBlasts(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    LaunchWindBlasts(fx, kLaunchSetWind);
    return true;
}

bool ItemPictureBursts(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // All four pictures burst in the same run, each with the same 5.0 and 0.
    for (const char* picture : kLaunchSetItemPictures) LaunchIconBurst(fx, picture, 5.0f, 0);
    return true;
}

bool GlowRingSteps(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // The upper bound is inclusive, so this makes six calls, steps 0 to 5.
    for (int8_t step = 0; step <= 5; ++step) LaunchCenterGlowRing(fx, kLaunchSetGlowCentre, step, 5);
    return true;
}

bool MagicCirclesHalo(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // Kinds 0 and 1 belong to this script; MagicCirclesMotes draws the same two pictures with
    // kinds 2 and 3, so the kind tells the launcher which of the two uses is meant.
    LaunchGroundCircle(fx, "effect\\mjin2.tga", 0);
    LaunchGroundCircle(fx, "effect\\mjin.tga", 1);
    LaunchTwinHalo(fx, "effect\\pikapika2.bmp");
    LaunchTripleRingLow(fx, "effect\\ring_blue.tga");
    return true;
}

bool MagicCirclesMotes(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    LaunchGroundCircle(fx, "effect\\mjin2.tga", 2);
    LaunchGroundCircle(fx, "effect\\mjin.tga", 3);
    // Ten mote calls join the two circles in place of the halo and low rings of MagicCirclesHalo.
    LaunchSetMotes(fx, 0);
    return true;
}

bool LaunchSetCircles(CQelEffect& fx, const EffectRow& row) {
    fx.PlaySequenceCues();
    // The variant picks a set unchecked and must be 0 or 1. In both sets the middle circle has
    // kind 14 and its neighbours kind 4.
    for (const LaunchSetCircle& circle : kLaunchSetCircles[row.params.variant])
        LaunchGroundCircle(fx, circle.texture, circle.kind);
    return true;
}

bool GlowCircleMotes(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    LaunchGroundCircle(fx, "effect\\glow04.bmp", 5);
    LaunchSetMotes(fx, 2);
    return true;
}

bool WeatherLayers(CQelEffect& fx, const EffectRow& row) {
    fx.PlaySequenceCues();
    // Makes 80 identical calls with the row's variant as the kind; the two weather rows differ
    // only in that number, 7 or 8.
    for (int n = 0; n < kLaunchSetWeatherLayers; ++n) LaunchWeatherLayer(fx, int8_t(row.params.variant));
    return true;
}

}  // namespace

EffectRows LaunchSetScriptRows() {
    // The three card rows fill params by position and the others by name. Reordering the members
    // of that type would change what the card rows mean.
    static constexpr EffectRow kRows[] = {
        {.id = 610, .script = CuedSpriteCard, .duration = 100, .params = {"effect\\success.bmp", 3}},
        {.id = 611, .script = CuedSpriteCard, .duration = 100, .params = {"effect\\failed.bmp", 3}},
        {.id = 618, .script = PetalBurst, .duration = 300},
        {.id = 620, .script = SpinningBlueRing, .duration = 29999},
        {.id = 621, .script = WindSwirls, .duration = 200},
        {.id = 623, .script = LineStreaks, .duration = 300},
        {.id = 624, .script = WindBlasts, .duration = 200},
        {.id = 627, .script = ItemPictureBursts, .duration = 300},
        {.id = 628, .script = GlowRingSteps, .duration = 200},
        {.id = 650, .script = MagicCirclesHalo, .duration = 99999999},
        {.id = 651, .script = MagicCirclesMotes, .duration = 99999999},
        {.id = 676,
         .script = CuedSpriteCard,
         .duration = 300,
         .params = {"effect\\boom_snare##clock.bmp", 4}},
        {.id = 687, .script = LaunchSetCircles, .duration = 99999999},
        {.id = 688, .script = LaunchSetCircles, .duration = 99999999, .params = {.variant = 1}},
        {.id = 695, .script = GlowCircleMotes, .duration = 99999999},
        {.id = 697, .script = WeatherLayers, .duration = 99999999, .params = {.variant = 7}},
        {.id = 698, .script = WeatherLayers, .duration = 99999999, .params = {.variant = 8}},
    };
    return kRows;
}
