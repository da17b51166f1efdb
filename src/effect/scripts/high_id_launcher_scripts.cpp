// High-id scripts that pair launchers, each with its own cue or owner flicker: sphere and glow
// cards, a water curtain, prison columns, charges with sonic slashes, weapon bursts, lightning and spark
// fans, and a stasis of rising thunder balls.
#include <cstdint>
#include <iterator>

#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

namespace {

constexpr const char* kStormWhirl = "effect\\storm2.tga";
constexpr const char* kOchreWave = "effect\\hx_ochreanathema.wav";

constexpr struct {
    const char* texture;
    int8_t kind;
} kSphereCards[] = {{"effect\\구체12.bmp", 12},
                    {"effect\\구체3.bmp", 13},
                    {"effect\\구체14.bmp", 11},
                    {"effect\\구체15.bmp", 10}};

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

}  // namespace

void CQelEffect::LaunchGlowCards(const char* glow, int8_t moteKind) {
    LaunchSpriteCard("effect\\b.bmp", 18);
    LaunchSpriteCard(glow, 16);
    LaunchSpriteCard(glow, 17);
    LaunchLightMotes(moteKind);
}

void CQelEffect::LaunchChargedSlashes(int32_t red, int32_t green, int32_t blue) {
    CueAt(20, "effect\\소르멘.wav");
    if (m_frame <= 10) GlowOwner(red, green, blue);
    LaunchSonicSlashes(1);
}

namespace {

bool ProcessHighLaunchers(CQelEffect& fx, const EffectRow&) {
    switch (fx.m_effectId) {
        case 700:
            for (const auto& card : kSphereCards) fx.LaunchSpriteCard(card.texture, card.kind);
            break;
        case 703:
            fx.LaunchUpperGlowColumn("effect\\alpha_upper.tga", 0);
            fx.LaunchLightMotes(4);
            break;
        case 710: fx.LaunchGlowCards("effect\\glow02.bmp", 5); break;
        case 711:
            fx.LaunchWaterCurtain(0, 10, 10);
            fx.LaunchLightMotes(6);
            fx.LaunchLightMotes(6);
            break;
        case 712: fx.LaunchGlowCards("effect\\glow03.bmp", 7); break;
        case 715:
        case 716:
            fx.LaunchPrisonColumns("effect\\ring_blue.tga", 10);
            fx.LaunchPrisonColumns("effect\\ring_blue.tga", 11);
            break;
        case 720: fx.LaunchChargedSlashes(205, 205, 0); break;
        case 733: fx.LaunchChargedSlashes(155, 155, 255); break;
        case 723:
            // Started again on every frame the effect lives, as the hundred hits come.
            fx.PlayOwnerWave("hundred.wav");
            fx.LaunchFacingSprite(12);
            break;
        case 724:
            fx.CueAt(1, kOchreWave);
            fx.LaunchGroundFlash(8);
            break;
        case 726:
            fx.CueAt(10, "effect\\t_에너지방출.wav");
            fx.LaunchGlowDisc("effect\\freeze_a.bmp");
            fx.LaunchSnowPuffs("", 1);
            break;
        case 753:
            if (fx.m_frame == 1) fx.PlayEffectWave("effect\\키르바동.wav");
            fx.LaunchBurstPuffs("effect\\white02.bmp", 1);
            fx.LaunchWhirlDisc(kStormWhirl, 8);
            break;
        case 770:
            if (fx.m_frame <= 31 && fx.m_frame % 10 == 1) fx.PlayOwnerWave("effect\\자르텐.wav");
            for (const char* icon : kWeaponIcons) fx.LaunchIconBurst(icon, 5.0f, 0);
            break;
        case 781:
            fx.CueAt(5, "effect\\LODESTONEZONE.wav");
            fx.LaunchLowLightningFan(0, 0);
            fx.LaunchLowLightningFan(0, 180);
            break;
        case 782:
            fx.LaunchBlessingShield("effect\\오렌사비.tga");
            fx.FlickerOwner(250, 250, 0, 10, 30);
            break;
        case 786:
            fx.FlickerOwner(250, 250, 250, 10, 90);
            fx.LaunchGroundFlash(5);
            fx.LaunchSpriteCard("effect\\target3.bmp", 21);
            break;
        case 794:
            if (fx.m_frame == 0) fx.PlayListenerWave("effect\\THERMALSWEEP.wav");
            fx.LaunchSparkFan(0, 0);
            fx.LaunchSparkFan(0, 1);
            break;
        case 796:
            fx.LaunchWhirlDisc(kStormWhirl, 10);
            fx.LaunchSparkStar("effect\\white01.bmp", 0);
            break;
        case 797:
            if (fx.m_frame == 0) fx.PlayListenerWave(kOchreWave);
            fx.LaunchSpriteAnim(60);
            break;
        case 798:
            for (int i = 0; i < kHitFlashCount; ++i) fx.LaunchHitFlash(2);
            break;
        case 799:
            if (fx.m_frame == 6) fx.PlayListenerWave("effect\\hx_inertia.wav");
            fx.FlickerOwner(0, 0, 255, 6, 40);
            for (size_t i = 0; i < std::size(kThunderBalls); ++i)
                fx.LaunchRisingBillboard(kThunderBalls[i],
                                         kThunderBallFirstDelay - kThunderBallGap * int32_t(i), 3);
            break;
        default: break;
    }
    return true;
}

}  // namespace

EffectRows HighIdLauncherScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 700, .script = ProcessHighLaunchers, .duration = 36000},
        {.id = 703, .script = ProcessHighLaunchers, .duration = 99999999},
        {.id = 710, .script = ProcessHighLaunchers, .duration = 99999999},
        {.id = 711, .script = ProcessHighLaunchers, .duration = 99999999},
        {.id = 712, .script = ProcessHighLaunchers, .duration = 99999999},
        {.id = 715, .script = ProcessHighLaunchers, .duration = 99999999},
        {.id = 716, .script = ProcessHighLaunchers, .duration = 360},
        {.id = 720, .script = ProcessHighLaunchers, .duration = 300},
        {.id = 723, .script = ProcessHighLaunchers, .duration = 100},
        {.id = 724, .script = ProcessHighLaunchers, .duration = 100},
        {.id = 726, .script = ProcessHighLaunchers, .duration = 300},
        {.id = 733, .script = ProcessHighLaunchers, .duration = 300},
        {.id = 753, .script = ProcessHighLaunchers, .duration = 300},
        {.id = 770, .script = ProcessHighLaunchers, .duration = 300},
        {.id = 781, .script = ProcessHighLaunchers, .duration = 300},
        {.id = 782, .script = ProcessHighLaunchers, .duration = 200},
        {.id = 786, .script = ProcessHighLaunchers, .duration = 100},
        {.id = 794, .script = ProcessHighLaunchers, .duration = 300},
        {.id = 796, .script = ProcessHighLaunchers, .duration = 1999},
        {.id = 797, .script = ProcessHighLaunchers, .duration = 300},
        {.id = 798, .script = ProcessHighLaunchers, .duration = 999},
        {.id = 799, .script = ProcessHighLaunchers, .duration = 300},
    };
    return kRows;
}
