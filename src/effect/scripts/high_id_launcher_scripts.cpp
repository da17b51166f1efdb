// High-id scripts that pair launchers, each with its own cue or owner flicker: sphere and glow
// cards, a water curtain, prison columns, charges with sonic slashes, weapon bursts, lightning and spark
// fans, and a stasis of rising thunder balls.
#include <cstdint>
#include <iterator>

#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/ground_flash_scripts.h"
#include "effect/scripts/layered_halo_scripts.h"
#include "effect/scripts/light_mote_scripts.h"
#include "effect/scripts/link_wall_scripts.h"
#include "effect/scripts/ray_lightning_scripts.h"
#include "effect/scripts/ring_set_scripts.h"
#include "effect/scripts/slash_spark_scripts.h"
#include "effect/scripts/spark_puff_scripts.h"
#include "effect/scripts/sprite_card_scripts.h"
#include "effect/scripts/target_trail_scripts.h"
#include "effect/scripts/thrown_object_scripts.h"
#include "effect/scripts/water_column_scripts.h"

namespace {

// Binds effect ids to small scripts that combine launchers, sounds and owner flicker. Each script
// calls its launchers on each frame with the same arguments, leaving it to them to choose their
// own frames, while sounds are mostly tied to a frame by CueAt or by a test. Scripts that serve
// several ids read their texture, variant or colour from the row. No state is kept here between
// calls, and each script returns true.
constexpr const char* kStormWhirl = "effect\\storm2.tga";
constexpr const char* kOchreWave = "effect\\hx_ochreanathema.wav";

// Pairs each texture with the kind it is launched as, so a new card needs only a new entry.
constexpr struct {
    const char* texture;
    int8_t kind;
} kSphereCards[] = {{"effect\\구체12.bmp", 12},
                    {"effect\\구체3.bmp", 13},
                    {"effect\\구체14.bmp", 11},
                    {"effect\\구체15.bmp", 10}};

// WeaponIconBursts walks the whole list on each call, so every icon added means one more launch
// call per frame.
constexpr const char* kWeaponIcons[] = {
    "유저인터페이스\\item\\사미로의활.bmp",     "유저인터페이스\\item\\벨카도의흉기.bmp",
    "유저인터페이스\\item\\파노비카.bmp",       "유저인터페이스\\item\\델로무카벤시.bmp",
    "유저인터페이스\\item\\키르테벤.bmp",       "유저인터페이스\\item\\소마르니펜.bmp",
    "유저인터페이스\\item\\카오루벤다시엔.bmp", "유저인터페이스\\item\\무로칸테.bmp",
};

// The thunder balls rise one after another, each 4 frames behind the one before.
constexpr const char* kThunderBalls[] = {
    "effect\\thunder_ball_0001.bmp", "effect\\thunder_ball_0002.bmp", "effect\\thunder_ball_0003.bmp",
    "effect\\thunder_ball_0004.bmp", "effect\\thunder_ball_0005.bmp", "effect\\thunder_ball_0006.bmp",
};
constexpr int32_t kThunderBallFirstDelay = -10, kThunderBallGap = 4;

constexpr int32_t kHitFlashCount = 16;

// Launches three cards and the motes: a fixed one as kind 18 and the given glow twice, as kinds 16
// and 17. The mote kind is passed through unchanged.
void LaunchGlowCards(CQelEffect& fx, const char* glow, int8_t moteKind) {
    LaunchSpriteCard(fx, "effect\\b.bmp", 18);
    LaunchSpriteCard(fx, glow, 16);
    LaunchSpriteCard(fx, glow, 17);
    LaunchLightMotes(fx, moteKind);
}

// Glows the owner on frames 0 to 10 with a cue on frame 20.
void LaunchChargedSlashes(CQelEffect& fx, int32_t red, int32_t green, int32_t blue) {
    fx.CueAt(20, "effect\\소르멘.wav");
    if (fx.m_frame <= 10) fx.GlowOwner(red, green, blue);
    LaunchSonicSlashes(fx, 1);
}

bool SphereCards(CQelEffect& fx, const EffectRow&) {
    for (const auto& card : kSphereCards) LaunchSpriteCard(fx, card.texture, card.kind);
    return true;
}

bool UpperGlowColumn(CQelEffect& fx, const EffectRow&) {
    LaunchUpperGlowColumn(fx, "effect\\alpha_upper.tga", 0);
    LaunchLightMotes(fx, 4);
    return true;
}

bool GlowCards(CQelEffect& fx, const EffectRow& row) {
    // The row's variant is the kind of the motes, not of the cards: 5 goes with glow02 and 7 with
    // glow03.
    LaunchGlowCards(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}

bool WaterCurtainMotes(CQelEffect& fx, const EffectRow&) {
    LaunchWaterCurtain(fx, 0, 10, 10);
    LaunchLightMotes(fx, 6);
    // Repeats the call above on purpose of number: each frame asks for kind 6 motes twice.
    LaunchLightMotes(fx, 6);
    return true;
}

// Serves ids 715 and 716, which differ only in duration. The two column sets share a texture and
// differ in their last argument, 10 and 11.
bool BluePrisonColumns(CQelEffect& fx, const EffectRow&) {
    LaunchPrisonColumns(fx, "effect\\ring_blue.tga", 10);
    LaunchPrisonColumns(fx, "effect\\ring_blue.tga", 11);
    return true;
}

bool ChargedSlashes(CQelEffect& fx, const EffectRow& row) {
    // The row packs its colour into one number, which the three accessors split into the channels
    // for the owner's glow.
    LaunchChargedSlashes(fx, row.params.Red(), row.params.Green(), row.params.Blue());
    return true;
}

bool HundredHits(CQelEffect& fx, const EffectRow&) {
    // Started again on every frame the effect lives, as the hundred hits come.
    fx.PlayOwnerWave("hundred.wav");
    LaunchFacingSprite(fx, 12);
    return true;
}

bool OchreGroundFlash(CQelEffect& fx, const EffectRow&) {
    // Kind 8 has no sound in the ground flash itself, so this cue supplies it, one frame after the
    // flash is launched on frame 0.
    fx.CueAt(1, kOchreWave);
    LaunchGroundFlash(fx, 8);
    return true;
}

bool FrostGlowDisc(CQelEffect& fx, const EffectRow&) {
    // The sound waits for frame 10, while the disc and the puffs are called from the first frame
    // on.
    fx.CueAt(10, "effect\\t_에너지방출.wav");
    LaunchGlowDisc(fx, "effect\\freeze_a.bmp");
    LaunchSnowPuffs(fx, "", 1);
    return true;
}

bool BurstPuffsWhirl(CQelEffect& fx, const EffectRow&) {
    // Only the sound is limited to frame 1; both launchers below are called on each frame.
    if (fx.m_frame == 1) fx.PlayEffectWave("effect\\키르바동.wav");
    LaunchBurstPuffs(fx, "effect\\white02.bmp", 1);
    LaunchWhirlDisc(fx, kStormWhirl, 8);
    return true;
}

bool WeaponIconBursts(CQelEffect& fx, const EffectRow&) {
    // Plays on frames 1, 11, 21 and 31, four times in all. Without the upper limit it would go on
    // every ten frames for as long as the effect runs.
    if (fx.m_frame <= 31 && fx.m_frame % 10 == 1) fx.PlayOwnerWave("effect\\자르텐.wav");
    for (const char* icon : kWeaponIcons) LaunchIconBurst(fx, icon, 5.0f, 0);
    return true;
}

bool LowLightningFans(CQelEffect& fx, const EffectRow&) {
    fx.CueAt(5, "effect\\LODESTONEZONE.wav");
    LaunchLowLightningFan(fx, 0, 0);
    // The last argument separates the two fans, 0 for the first and 180 for this one.
    LaunchLowLightningFan(fx, 0, 180);
    return true;
}

bool BlessingShieldFlicker(CQelEffect& fx, const EffectRow&) {
    LaunchBlessingShield(fx, "effect\\오렌사비.tga");
    fx.FlickerOwner(250, 250, 0, 10, 30);
    return true;
}

bool TargetCardFlicker(CQelEffect& fx, const EffectRow&) {
    fx.FlickerOwner(250, 250, 250, 10, 90);
    // Kind 5 plays its own sound on frame 0, so this script adds no cue.
    LaunchGroundFlash(fx, 5);
    LaunchSpriteCard(fx, "effect\\target3.bmp", 21);
    return true;
}

bool SparkFans(CQelEffect& fx, const EffectRow&) {
    // Tested here because the launchers below run on each frame; without the test the sound would
    // start again each time.
    if (fx.m_frame == 0) fx.PlayListenerWave("effect\\THERMALSWEEP.wav");
    LaunchSparkFan(fx, 0, 0);
    // Differs from the first fan only in the last argument, 1 instead of 0.
    LaunchSparkFan(fx, 0, 1);
    return true;
}

bool WhirlSparkStar(CQelEffect& fx, const EffectRow&) {
    LaunchWhirlDisc(fx, kStormWhirl, 10);
    LaunchSparkStar(fx, "effect\\white01.bmp", 0);
    return true;
}

bool OchreSpriteAnim(CQelEffect& fx, const EffectRow&) {
    // The same sound as in the ochre ground flash, but played through the listener call and on
    // frame 0 instead of frame 1.
    if (fx.m_frame == 0) fx.PlayListenerWave(kOchreWave);
    fx.LaunchSpriteAnim(60);
    return true;
}

bool HitFlashes(CQelEffect& fx, const EffectRow&) {
    // Sixteen calls with equal arguments on each frame; any difference between the flashes has to
    // come from the launcher.
    for (int i = 0; i < kHitFlashCount; ++i) LaunchHitFlash(fx, 2);
    return true;
}

bool RisingThunderBalls(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 6) fx.PlayListenerWave("effect\\hx_inertia.wav");
    fx.FlickerOwner(0, 0, 255, 6, 40);
    // The delays run -10, -14, -18, -22, -26 and -30 for the six balls. The index is cast to a
    // signed type before the multiplication, since unsigned arithmetic would wrap instead of going
    // below zero.
    for (size_t i = 0; i < std::size(kThunderBalls); ++i)
        LaunchRisingBillboard(fx, kThunderBalls[i], kThunderBallFirstDelay - kThunderBallGap * int32_t(i), 3);
    return true;
}

}  // namespace

// The table is static, so the rows outlive this call. Ids 710 and 712, 715 and 716, and 720 and
// 733 share a script in pairs, so a change to one of those scripts affects both of its ids.
EffectRows HighIdLauncherScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 700, .script = SphereCards, .duration = 36000},
        {.id = 703, .script = UpperGlowColumn, .duration = 99999999},
        {.id = 710,
         .script = GlowCards,
         .duration = 99999999,
         .params = {.texture = "effect\\glow02.bmp", .variant = 5}},
        {.id = 711, .script = WaterCurtainMotes, .duration = 99999999},
        {.id = 712,
         .script = GlowCards,
         .duration = 99999999,
         .params = {.texture = "effect\\glow03.bmp", .variant = 7}},
        {.id = 715, .script = BluePrisonColumns, .duration = 99999999},
        {.id = 716, .script = BluePrisonColumns, .duration = 360},
        {.id = 720, .script = ChargedSlashes, .duration = 300, .params = {.colour = 0xCDCD00}},
        {.id = 723, .script = HundredHits, .duration = 100},
        {.id = 724, .script = OchreGroundFlash, .duration = 100},
        {.id = 726, .script = FrostGlowDisc, .duration = 300},
        {.id = 733, .script = ChargedSlashes, .duration = 300, .params = {.colour = 0x9B9BFF}},
        {.id = 753, .script = BurstPuffsWhirl, .duration = 300},
        {.id = 770, .script = WeaponIconBursts, .duration = 300},
        {.id = 781, .script = LowLightningFans, .duration = 300},
        {.id = 782, .script = BlessingShieldFlicker, .duration = 200},
        {.id = 786, .script = TargetCardFlicker, .duration = 100},
        {.id = 794, .script = SparkFans, .duration = 300},
        {.id = 796, .script = WhirlSparkStar, .duration = 1999},
        {.id = 797, .script = OchreSpriteAnim, .duration = 300},
        {.id = 798, .script = HitFlashes, .duration = 999},
        {.id = 799, .script = RisingThunderBalls, .duration = 300},
    };
    return kRows;
}
