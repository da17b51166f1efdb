// The launcher rows: ids whose script is a fixed call, or a few, of the shared launchers with the
// row's texture, kind and count; and the heart of red marks, the water curtains and the thunder card.
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/ambient_scatter_scripts.h"
#include "effect/scripts/clip_steps.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/flame_bolt_scripts.h"
#include "effect/scripts/glow_layer_scripts.h"
#include "effect/scripts/glow_spray_scripts.h"
#include "effect/scripts/ground_circle_scripts.h"
#include "effect/scripts/light_mote_scripts.h"
#include "effect/scripts/link_wall_scripts.h"
#include "effect/scripts/ray_lightning_scripts.h"
#include "effect/scripts/ring_scripts.h"
#include "effect/scripts/ring_set_scripts.h"
#include "effect/scripts/slash_spark_scripts.h"
#include "effect/scripts/sprite_anim_effects.h"
#include "effect/scripts/sprite_card_scripts.h"
#include "effect/scripts/target_trail_scripts.h"
#include "effect/scripts/thrown_object_scripts.h"
#include "effect/scripts/water_column_scripts.h"

namespace {

// Ties effect ids to small scripts that pass the work on to shared launchers. Control goes from a
// row of the table to the script it names, which gets the effect and the row, takes the texture,
// variant and count it needs out of the row's params, narrows the numbers to the launcher's type
// and makes the call. The scripts keep no state between calls, and but for the heart marks they do
// not test the frame counter themselves, so timing lies with what they call. One script returns
// the result of its clip step; the others return true.
constexpr const char* kMidBeginSpellWave = "effect\\EF_BeginSpell.wav";
// Only the thunder card's sparks read this; the rows of ids 340 and 347 spell out the same path,
// so a change here does not reach them.
constexpr const char* kMidWhiteTexture = "effect\\white02.bmp";
constexpr const char* kMidCrossTexture = "effect\\cross_old.bmp";

struct MidGroundPoint {
    float x, z;
};

// Beside the owner, in drawing order: down the left lobe to the point, up the right one.
constexpr MidGroundPoint kMidHeartPoints[] = {
    {0.0f, 9.99f},    {-3.51f, 11.88f},  {-7.83f, 12.96f}, {-12.42f, 11.34f}, {-15.12f, 7.02f},
    {-15.39f, 1.62f}, {-13.77f, -3.24f}, {-10.8f, -7.02f}, {-6.75f, -10.26f}, {-2.7f, -12.69f},
    {0.0f, -16.2f},   {2.97f, -12.69f},  {7.02f, -10.26f}, {11.07f, -7.02f},  {14.04f, -3.24f},
    {15.66f, 1.62f},  {15.39f, 7.02f},   {12.69f, 11.34f}, {8.1f, 12.96f},    {3.78f, 11.88f},
};

// Drops launched by one run of ProcessWaterCurtains, chosen by bit 1 of its variant.
constexpr int kMidWideSplashes = 40, kMidNarrowSplashes = 20;

bool WorldsEndShockwaves(CQelEffect& fx, const EffectRow&) {
    fx.CueAt(0, "worldsend_attack.wav");
    // LaunchShockwave places its quarters 90 degrees apart, so the two calls together give eight
    // directions: 30, 120, 210, 300 and 60, 150, 240, 330. Both do their setup on frame 0 only.
    LaunchShockwave(fx, 30);
    // With an owner this call first puts the effect back at the owner's height, so the second wave
    // is lowered by 9 like the first, not by 18.
    LaunchShockwave(fx, 60);
    return true;
}
bool FireworkSound(CQelEffect& fx, const EffectRow&) {
    PlayFireworkSound(fx);
    return true;
}
bool ManifestationSprite(CQelEffect& fx, const EffectRow&) {
    LaunchManifestationSprite(fx);
    return true;
}
bool TeleportRings(CQelEffect& fx, const EffectRow& row) {
    LaunchTeleportRings(fx, row.params.texture, int16_t(row.params.variant));
    return true;
}
// Six rows share this script and one texture; the variants 0, 1, 2, 10, 11 and 12 tell them apart,
// along with the duration.
bool CloudColumn(CQelEffect& fx, const EffectRow& row) {
    LaunchCloudColumn(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}
bool ItemArc(CQelEffect& fx, const EffectRow& row) {
    ThrowItemArc(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}
bool HealSparkle(CQelEffect& fx, const EffectRow&) {
    LaunchHealSparkle(fx);
    return true;
}
// A count of zero or less launches nothing; id 310 asks for 20 sprays each time the script runs.
bool ThunderSprays(CQelEffect& fx, const EffectRow& row) {
    for (int i = 0; i < row.params.count; ++i) LaunchThunderSpray(fx);
    return true;
}
// Ids 312 and 320 differ in the variant only, 0 against 1, and both set alwaysRun.
bool HealColumn(CQelEffect& fx, const EffectRow& row) {
    LaunchHealColumn(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}
// Ids 313 and 325 split the same way between variants 0 and 1.
bool HealRings(CQelEffect& fx, const EffectRow& row) {
    LaunchHealRings(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}
bool PurpleRings(CQelEffect& fx, const EffectRow& row) {
    LaunchPurpleRings(fx, row.params.texture);
    return true;
}
bool PortalRipples(CQelEffect& fx, const EffectRow&) {
    LaunchPortalRipples(fx);
    return true;
}
bool WarpRings(CQelEffect& fx, const EffectRow& row) {
    LaunchWarpRings(fx, int8_t(row.params.variant));
    return true;
}
// The variant picks one of the glow looks in LaunchFloorGlow: 0 gives size 50 and hold 864, 1
// gives size 16 and hold 1880, anything else size 32 and hold 29999. Id 405 uses 2, and its
// duration of 29999 equals that hold.
bool FloorGlow(CQelEffect& fx, const EffectRow& row) {
    LaunchFloorGlow(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}
bool EndlessRingAura(CQelEffect& fx, const EffectRow& row) {
    LaunchEndlessRingAura(fx, row.params.texture);
    return true;
}
// Ids 326 and 327 differ only in the texture, foot_l_b against foot_r_b.
bool Footprint(CQelEffect& fx, const EffectRow& row) {
    LaunchFootprint(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}
bool DashTrails(CQelEffect& fx, const EffectRow&) {
    LaunchDashTrails(fx);
    return true;
}
// The variant is cut to uint8_t, so it has to lie in 0 to 255; -1 would arrive as 255.
// FollowingGlow and PoisonGlow have the same range.
bool RayBurst(CQelEffect& fx, const EffectRow& row) {
    LaunchRayBurst(fx, uint8_t(row.params.variant));
    return true;
}
bool FollowingGlow(CQelEffect& fx, const EffectRow& row) {
    LaunchFollowingGlow(fx, uint8_t(row.params.variant));
    return true;
}
bool PoisonGlow(CQelEffect& fx, const EffectRow& row) {
    LaunchPoisonGlow(fx, uint8_t(row.params.variant));
    return true;
}
bool GuardShield(CQelEffect& fx, const EffectRow& row) {
    LaunchGuardShield(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}
// The first circle steps the effect's clip; its end does not end this effect.
bool GreenMagicCircles(CQelEffect& fx, const EffectRow&) {
    LaunchGreenMagicCircle(fx, 0);
    LaunchGreenMagicCircle(fx, 45);
    return true;
}
bool AngelSprites(CQelEffect& fx, const EffectRow& row) {
    // Each sprite gets its own index, 0 to 3 for the count of 4 in id 338. The counter is an
    // int8_t, so count has to stay at 127 or below for the loop to end.
    for (int8_t k = 0; k < row.params.count; ++k) LaunchAngelSprite(fx, k, 0);
    return true;
}
bool ShrinkingRings(CQelEffect& fx, const EffectRow& row) {
    LaunchShrinkingRings(fx, row.params.texture);
    return true;
}
bool LateFlashDisc(CQelEffect& fx, const EffectRow& row) {
    LaunchLateFlashDisc(fx, row.params.texture);
    return true;
}
bool SpellCircles(CQelEffect& fx, const EffectRow& row) {
    BeginSpellCircles(fx, row.params.texture);
    return true;
}
bool PortalRings(CQelEffect& fx, const EffectRow&) {
    LaunchPortalRings(fx);
    return true;
}
bool Wings(CQelEffect& fx, const EffectRow& row) {
    LaunchWings(fx, row.params.texture);
    return true;
}
// Five bursts 9 degrees apart.
bool IvyBursts(CQelEffect& fx, const EffectRow& row) {
    // The end value is included: 0, 9, 18, 27 and 36. A bound of 35 would lose the fifth burst.
    for (int32_t angle = 0; angle <= 36; angle += 9) LaunchIvyBurst(fx, row.params.texture, angle, 0);
    return true;
}
// Id 347 fills its params by position as texture, variant, count, so its 50 is the count and the 0
// before it is a variant this script does not read.
bool WeddingConfetti(CQelEffect& fx, const EffectRow& row) {
    for (int i = 0; i < row.params.count; ++i) LaunchWeddingConfetti(fx, row.params.texture, 0);
    return true;
}
bool GhostOrBat(CQelEffect& fx, const EffectRow& row) {
    LaunchGhostOrBat(fx, int8_t(row.params.variant));
    return true;
}
// Ids 202, 362, 678 and 692 take variants 0 to 3 in that order; the first three set alwaysRun and
// 692 does not.
bool LightMotes(CQelEffect& fx, const EffectRow& row) {
    LaunchLightMotes(fx, int8_t(row.params.variant));
    return true;
}
// Five ids select variants 0 to 4 in table order; 545 also lasts 200 where the other four last
// 100.
bool EventSprite(CQelEffect& fx, const EffectRow& row) {
    LaunchEventSprite(fx, int8_t(row.params.variant));
    return true;
}
bool FallingCross(CQelEffect& fx, const EffectRow&) {
    // The cue is tied to frame 3, while the two launches below are called from the first run on.
    // The file name is not plain ASCII, so saving this source in another encoding can change the
    // bytes of the name that is looked up.
    fx.CueAt(3, "effect\\게른달.wav");
    LaunchFallingItem(fx, kMidCrossTexture, 0);
    LaunchRisingBillboard(fx, "effect\\explosive_1_128.bmp", -28, 0);
    return true;
}
bool FloatingIcon(CQelEffect& fx, const EffectRow& row) {
    LaunchFloatingIcon(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}

bool LeapingStreaks(CQelEffect& fx, const EffectRow& row) {
    LaunchLeapingStreaks(fx, int8_t(row.params.variant));
    return true;
}
// Bit 0 of the variant picks the side, bit 1 the shape.
bool WaterCurtain(CQelEffect& fx, const EffectRow& row) {
    const int32_t place = row.params.variant;
    // Variant 3 gives side 1 and shape 1, variant 2 gives side 0 and shape 1. The shift is not
    // masked, so a variant of 4 would pass shape 2, not a third flag as in ProcessWaterCurtains.
    LaunchWaterCurtain(fx, place & 1, int8_t(place >> 1), 0);
    return true;
}
bool SpriteAnimOverClip(CQelEffect& fx, const EffectRow& row) {
    fx.LaunchSpriteAnim(int8_t(row.params.variant));
    // The result of the clip step becomes the script's own result, so the clip has a say in what
    // the caller is told; the other scripts here answer true whatever happens.
    return StepClipAbove(fx);
}
// Ids 689, 690, 691 and 696 map to variants 0 to 3.
bool TorchFlame(CQelEffect& fx, const EffectRow& row) {
    LaunchTorchFlame(fx, int8_t(row.params.variant));
    return true;
}
bool FlyingTorch(CQelEffect& fx, const EffectRow& row) {
    LaunchFlyingTorch(fx, int8_t(row.params.variant));
    return true;
}
// Makes the same launch as SpriteAnimOverClip without stepping a clip, so its row names none. The
// variant 88 of id 1054 still fits int8_t, whose top is 127.
bool SpriteAnim(CQelEffect& fx, const EffectRow& row) {
    fx.LaunchSpriteAnim(int8_t(row.params.variant));
    return true;
}

bool WhiteLightMotes(CQelEffect& fx, const EffectRow& row) {
    LaunchWhiteLightMotes(fx, int8_t(row.params.variant));
    return true;
}
bool StarBurst(CQelEffect& fx, const EffectRow& row) {
    // Count goes first here and variant second, the reverse of their order in the params. Both are
    // cast to int8_t, so swapping them would compile without complaint: id 203 must arrive as 1,
    // then 0. SmallStarBurst keeps the same order.
    LaunchStarBurst(fx, int8_t(row.params.count), int8_t(row.params.variant));
    return true;
}
bool SmallStarBurst(CQelEffect& fx, const EffectRow& row) {
    LaunchSmallStarBurst(fx, int8_t(row.params.count), int8_t(row.params.variant));
    return true;
}
// Variants 0, 2 and 3 are in use, by ids 506, 850 and 932; no row of this table passes 1.
bool TargetLightBurst(CQelEffect& fx, const EffectRow& row) {
    LaunchTargetLightBurst(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}

bool ProcessHeartMarks(CQelEffect& fx, const EffectRow&) {
    // Keeps the wave and the marks to a single run; without it each later frame would play the
    // sound and call for twenty more marks.
    if (fx.m_frame != 0) return true;
    fx.PlayOwnerWave(kMidBeginSpellWave);
    for (const MidGroundPoint& point : kMidHeartPoints)
        LaunchGroundMark(fx, "effect\\ring_red.tga", point.x, point.z);
    return true;
}

bool ProcessWaterCurtains(CQelEffect& fx, const EffectRow& row) {
    const int32_t bits = row.params.variant;
    // Three flags packed in the variant: 6 is binary 110, so side 0, narrow 1, set 1; 5 is 101, so
    // side 1, narrow 0, set 1. Ids 349 to 356 count through all eight combinations.
    const auto side = int8_t(bits & 1), narrow = int8_t((bits >> 1) & 1), set = int8_t((bits >> 2) & 1);
    LaunchWaterfall(fx, "", side, narrow, set);
    // Only the narrow flag decides: variants 2, 3, 6 and 7 use 20, while 0, 1, 4 and 5 use 40.
    const int splashes = narrow ? kMidNarrowSplashes : kMidWideSplashes;
    for (int i = 0; i < splashes; ++i) LaunchSplashDrops(fx, side, narrow);
    return true;
}

bool ProcessThunderCardSparks(CQelEffect& fx, const EffectRow&) {
    LaunchSpriteCard(fx, "effect\\thunder_center.bmp", 0);
    // All 80 calls are made on every run of the script, after the card's; any limit by frame has
    // to lie in LaunchWhiteSpark.
    for (int i = 0; i < 80; ++i) LaunchWhiteSpark(fx, kMidWhiteTexture);
    return true;
}

}  // namespace

EffectRows MidRangeScriptRows() {
    // Designated initialisers have to follow the order in which EffectRow declares its members, so
    // a new row keeps id, script, duration, alwaysRun, clip, params. The ids do not rise all the
    // way through, since 202 comes after 1054, so a lookup must not rely on sorted rows. An id
    // entered twice would still compile.
    static constexpr EffectRow kRows[] = {
        {.id = 300, .script = WorldsEndShockwaves, .duration = 300},
        {.id = 301, .script = FireworkSound, .duration = 99999999},
        {.id = 302, .script = ManifestationSprite, .duration = 99999},
        {.id = 304, .script = TeleportRings, .duration = 200, .params = {"effect\\Magic_Violet.tga", 0}},
        {.id = 307, .script = CloudColumn, .duration = 36000, .params = {"effect\\cloud11.tga", 0}},
        {.id = 308, .script = ItemArc, .duration = 200, .params = {"유저인터페이스\\item\\굼.bmp", 2}},
        {.id = 309, .script = HealSparkle, .duration = 299},
        {.id = 310, .script = ThunderSprays, .duration = 300, .params = {.count = 20}},
        {.id = 312,
         .script = HealColumn,
         .duration = 100,
         .alwaysRun = true,
         .params = {"effect\\alpha_down.tga", 0}},
        {.id = 313,
         .script = HealRings,
         .duration = 100,
         .alwaysRun = true,
         .params = {"effect\\ring_white.tga", 0}},
        {.id = 314, .script = PurpleRings, .duration = 200, .params = {"effect\\ring_purple.tga"}},
        {.id = 316, .script = PortalRipples, .duration = 200},
        {.id = 317, .script = WarpRings, .duration = 9999, .params = {.variant = 0}},
        {.id = 318, .script = FloorGlow, .duration = 9999, .params = {"effect\\ring_red.tga", 0}},
        {.id = 319, .script = FloorGlow, .duration = 9999, .params = {"effect\\alpha_down.tga", 1}},
        {.id = 320,
         .script = HealColumn,
         .duration = 100,
         .alwaysRun = true,
         .params = {"effect\\alpha_down.tga", 1}},
        {.id = 321, .script = EndlessRingAura, .duration = 99999999, .params = {"effect\\ring_blue.tga"}},
        {.id = 322, .script = CloudColumn, .duration = 36000, .params = {"effect\\cloud11.tga", 1}},
        {.id = 323, .script = CloudColumn, .duration = 36000, .params = {"effect\\cloud11.tga", 2}},
        {.id = 324, .script = CloudColumn, .duration = 36000, .params = {"effect\\cloud11.tga", 10}},
        {.id = 325,
         .script = HealRings,
         .duration = 100,
         .alwaysRun = true,
         .params = {"effect\\ring_white.tga", 1}},
        {.id = 326, .script = Footprint, .duration = 340, .params = {"effect\\foot_l_b.tga", 0}},
        {.id = 327, .script = Footprint, .duration = 340, .params = {"effect\\foot_r_b.tga", 0}},
        {.id = 329, .script = DashTrails, .duration = 100},
        {.id = 330, .script = RayBurst, .duration = 200, .params = {.variant = 0}},
        {.id = 334, .script = FollowingGlow, .duration = 99999999, .params = {.variant = 0}},
        {.id = 335, .script = PoisonGlow, .duration = 99999999, .params = {.variant = 0}},
        {.id = 336, .script = GuardShield, .duration = 200, .params = {"effect\\guardK.tga", 0}},
        {.id = 337, .script = GreenMagicCircles, .duration = 200, .clip = {"JobLvUP.str"}},
        {.id = 338, .script = AngelSprites, .duration = 200, .params = {.count = 4}},
        {.id = 339, .script = ShrinkingRings, .duration = 100, .params = {"effect\\ring_yellow.tga"}},
        {.id = 340, .script = LateFlashDisc, .duration = 3000, .params = {"effect\\white02.bmp"}},
        {.id = 341, .script = WarpRings, .duration = 9999, .params = {.variant = 3}},
        {.id = 342, .script = SpellCircles, .duration = 1000, .params = {"effect\\ring_red.tga"}},
        {.id = 343, .script = ProcessHeartMarks, .duration = 1000},
        {.id = 344, .script = PortalRings, .duration = 100},
        {.id = 345, .script = Wings, .duration = 99999999, .params = {"effect\\wing003.bmp"}},
        {.id = 346, .script = IvyBursts, .duration = 99999999, .params = {"effect\\blue_ivy.bmp"}},
        {.id = 347, .script = WeddingConfetti, .duration = 9999, .params = {"effect\\white02.bmp", 0, 50}},
        {.id = 348, .script = ProcessThunderCardSparks, .duration = 1000},
        {.id = 349, .script = ProcessWaterCurtains, .duration = 99999999, .params = {.variant = 0}},
        {.id = 350, .script = ProcessWaterCurtains, .duration = 99999999, .params = {.variant = 1}},
        {.id = 351, .script = ProcessWaterCurtains, .duration = 99999999, .params = {.variant = 2}},
        {.id = 352, .script = ProcessWaterCurtains, .duration = 99999999, .params = {.variant = 3}},
        {.id = 353, .script = ProcessWaterCurtains, .duration = 99999999, .params = {.variant = 4}},
        {.id = 354, .script = ProcessWaterCurtains, .duration = 99999999, .params = {.variant = 5}},
        {.id = 355, .script = ProcessWaterCurtains, .duration = 99999999, .params = {.variant = 6}},
        {.id = 356, .script = ProcessWaterCurtains, .duration = 99999999, .params = {.variant = 7}},
        {.id = 358, .script = GhostOrBat, .duration = 4000, .params = {.variant = 0}},
        {.id = 359, .script = GhostOrBat, .duration = 4000, .params = {.variant = 1}},
        {.id = 360, .script = GhostOrBat, .duration = 4000, .params = {.variant = 2}},
        {.id = 362, .script = LightMotes, .duration = 99999999, .alwaysRun = true, .params = {.variant = 1}},
        {.id = 363, .script = EventSprite, .duration = 100, .params = {.variant = 0}},
        {.id = 364, .script = EventSprite, .duration = 100, .params = {.variant = 1}},
        {.id = 365, .script = FallingCross, .duration = 300},
        {.id = 370, .script = FloatingIcon, .duration = 19999, .params = {"effect\\cross_old.bmp", 9}},
        {.id = 405, .script = FloorGlow, .duration = 29999, .params = {"effect\\ring_white.tga", 2}},
        {.id = 430, .script = LeapingStreaks, .duration = 200, .params = {.variant = 3}},
        {.id = 509, .script = EventSprite, .duration = 100, .params = {.variant = 2}},
        {.id = 519, .script = EventSprite, .duration = 100, .params = {.variant = 3}},
        {.id = 545, .script = EventSprite, .duration = 200, .params = {.variant = 4}},
        {.id = 557, .script = WaterCurtain, .duration = 99999999, .params = {.variant = 0}},
        {.id = 558, .script = WaterCurtain, .duration = 99999999, .params = {.variant = 1}},
        {.id = 559, .script = WaterCurtain, .duration = 99999999, .params = {.variant = 2}},
        {.id = 560, .script = WaterCurtain, .duration = 99999999, .params = {.variant = 3}},
        {.id = 581, .script = CloudColumn, .duration = 180, .params = {"effect\\cloud11.tga", 11}},
        {.id = 612,
         .script = SpriteAnimOverClip,
         .duration = 100,
         .clip = {"itempangsu.str"},
         .params = {.variant = 14}},
        {.id = 689, .script = TorchFlame, .duration = 99999999, .params = {.variant = 0}},
        {.id = 690, .script = TorchFlame, .duration = 99999999, .params = {.variant = 1}},
        {.id = 691, .script = TorchFlame, .duration = 99999999, .params = {.variant = 2}},
        {.id = 696, .script = TorchFlame, .duration = 99999999, .params = {.variant = 3}},
        {.id = 719, .script = CloudColumn, .duration = 999, .params = {"effect\\cloud11.tga", 12}},
        {.id = 787, .script = FlyingTorch, .duration = 200, .params = {.variant = 0}},
        {.id = 1054, .script = SpriteAnim, .duration = 9999, .params = {.variant = 88}},
        {.id = 202, .script = LightMotes, .duration = 99999999, .alwaysRun = true, .params = {.variant = 0}},
        {.id = 203,
         .script = StarBurst,
         .duration = 99999,
         .alwaysRun = true,
         .params = {.variant = 0, .count = 1}},
        {.id = 418,
         .script = SmallStarBurst,
         .duration = 99999999,
         .alwaysRun = true,
         .params = {.variant = 2, .count = 2}},
        {.id = 455, .script = StarBurst, .duration = 1500, .params = {.variant = 1, .count = 2}},
        {.id = 485, .script = SmallStarBurst, .duration = 99999, .params = {.variant = 1, .count = 2}},
        {.id = 486, .script = SmallStarBurst, .duration = 99999, .params = {.variant = 0, .count = 2}},
        {.id = 506,
         .script = TargetLightBurst,
         .duration = 100,
         .alwaysRun = true,
         .params = {"effect\\whitelight.tga", 0}},
        {.id = 678, .script = LightMotes, .duration = 99999999, .alwaysRun = true, .params = {.variant = 2}},
        {.id = 692, .script = LightMotes, .duration = 99999999, .params = {.variant = 3}},
        {.id = 713, .script = WhiteLightMotes, .duration = 99999999, .params = {.variant = 0}},
        {.id = 714, .script = WhiteLightMotes, .duration = 99999999, .params = {.variant = 1}},
        {.id = 850,
         .script = TargetLightBurst,
         .duration = 100,
         .alwaysRun = true,
         .params = {"effect\\whitelight.tga", 2}},
        {.id = 932,
         .script = TargetLightBurst,
         .duration = 100,
         .alwaysRun = true,
         .params = {"effect\\whitelight.tga", 3}},
        {.id = 946, .script = WhiteLightMotes, .duration = 99999999, .params = {.variant = 2}},
    };
    // The table has static storage, so what is returned stays valid after the call.
    return kRows;
}
