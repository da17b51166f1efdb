// The mid-range scripts: fixed calls of the shared launchers, the heart of red marks, the water
// curtains and the thunder card.
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

namespace {

constexpr const char* kMidBeginSpellWave = "effect\\EF_BeginSpell.wav";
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

constexpr int32_t kMidFirstCurtainId = 349;
constexpr int kMidWideSplashes = 40, kMidNarrowSplashes = 20;

bool ProcessMidLaunchers(CQelEffect& fx, const EffectRow&) {
    switch (fx.m_effectId) {
        case 300:
            fx.CueAt(0, "worldsend_attack.wav");
            fx.LaunchShockwave(30);
            fx.LaunchShockwave(60);
            break;
        case 301: fx.PlayFireworkSound(); break;
        case 302: fx.LaunchManifestationSprite(); break;
        case 304: fx.LaunchTeleportRings("effect\\Magic_Violet.tga", 0); break;
        case 307: fx.LaunchCloudColumn("effect\\cloud11.tga", 0); break;
        case 322: fx.LaunchCloudColumn("effect\\cloud11.tga", 1); break;
        case 323: fx.LaunchCloudColumn("effect\\cloud11.tga", 2); break;
        case 324: fx.LaunchCloudColumn("effect\\cloud11.tga", 10); break;
        case 308: fx.ThrowItemArc("유저인터페이스\\item\\굼.bmp", 2); break;
        case 309: fx.LaunchHealSparkle(); break;
        case 310:
            for (int i = 0; i < 20; ++i) fx.LaunchThunderSpray();
            break;
        case 312:
        case 320: fx.LaunchHealColumn("effect\\alpha_down.tga", fx.m_effectId == 320 ? 1 : 0); break;
        case 313:
        case 325: fx.LaunchHealRings("effect\\ring_white.tga", fx.m_effectId == 325 ? 1 : 0); break;
        case 314: fx.LaunchPurpleRings("effect\\ring_purple.tga"); break;
        case 316: fx.LaunchPortalRipples(); break;
        case 317:
        case 341: fx.LaunchWarpRings(fx.m_effectId == 341 ? 3 : 0); break;
        case 318: fx.LaunchFloorGlow("effect\\ring_red.tga", 0); break;
        case 319: fx.LaunchFloorGlow("effect\\alpha_down.tga", 1); break;
        case 321: fx.LaunchEndlessRingAura("effect\\ring_blue.tga"); break;
        case 326: fx.LaunchFootprint("effect\\foot_l_b.tga", 0); break;
        case 327: fx.LaunchFootprint("effect\\foot_r_b.tga", 0); break;
        case 329: fx.LaunchDashTrails(); break;
        case 330: fx.LaunchRayBurst(0); break;
        case 334: fx.LaunchFollowingGlow(0); break;
        case 335: fx.LaunchPoisonGlow(0); break;
        case 336: fx.LaunchGuardShield("effect\\guardK.tga", 0); break;
        case 337:
            // The first circle steps the effect's clip; its end does not end this effect.
            fx.LaunchGreenMagicCircle(0);
            fx.LaunchGreenMagicCircle(45);
            break;
        case 338:
            for (int8_t k = 0; k < 4; ++k) fx.LaunchAngelSprite(k, 0);
            break;
        case 339: fx.LaunchShrinkingRings("effect\\ring_yellow.tga"); break;
        case 340: fx.LaunchLateFlashDisc(kMidWhiteTexture); break;
        case 342: fx.BeginSpellCircles("effect\\ring_red.tga"); break;
        case 344: fx.LaunchPortalRings(); break;
        case 345: fx.LaunchWings("effect\\wing003.bmp"); break;
        case 346:
            for (int32_t angle = 0; angle <= 36; angle += 9)
                fx.LaunchIvyBurst("effect\\blue_ivy.bmp", angle, 0);
            break;
        case 347:
            for (int i = 0; i < 50; ++i) fx.LaunchWeddingConfetti(kMidWhiteTexture, 0);
            break;
        case 358:
        case 359:
        case 360: fx.LaunchGhostOrBat(int8_t(fx.m_effectId - 358)); break;
        case 362: fx.LaunchLightMotes(1); break;
        case 363:
        case 364: fx.LaunchEventSprite(int8_t(fx.m_effectId - 363)); break;
        case 365:
            fx.CueAt(3, "effect\\게른달.wav");
            fx.LaunchFallingItem(kMidCrossTexture, 0);
            fx.LaunchRisingBillboard("effect\\explosive_1_128.bmp", -28, 0);
            break;
        case 370: fx.LaunchFloatingIcon(kMidCrossTexture, 9); break;
        default: break;
    }
    return true;
}

bool ProcessHeartMarks(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    fx.PlayOwnerWave(kMidBeginSpellWave);
    for (const MidGroundPoint& point : kMidHeartPoints)
        fx.LaunchGroundMark("effect\\ring_red.tga", point.x, point.z);
    return true;
}

bool ProcessWaterCurtains(CQelEffect& fx, const EffectRow&) {
    const int32_t bits = fx.m_effectId - kMidFirstCurtainId;
    const auto side = int8_t(bits & 1), narrow = int8_t((bits >> 1) & 1), set = int8_t((bits >> 2) & 1);
    fx.LaunchWaterfall("", side, narrow, set);
    const int splashes = narrow ? kMidNarrowSplashes : kMidWideSplashes;
    for (int i = 0; i < splashes; ++i) fx.LaunchSplashDrops(side, narrow);
    return true;
}

bool ProcessThunderCardSparks(CQelEffect& fx, const EffectRow&) {
    fx.LaunchSpriteCard("effect\\thunder_center.bmp", 0);
    for (int i = 0; i < 80; ++i) fx.LaunchWhiteSpark(kMidWhiteTexture);
    return true;
}

}  // namespace

EffectRows MidRangeScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 300, .script = ProcessMidLaunchers, .duration = 300},
        {.id = 301, .script = ProcessMidLaunchers, .duration = 99999999},
        {.id = 302, .script = ProcessMidLaunchers, .duration = 99999},
        {.id = 304, .script = ProcessMidLaunchers, .duration = 200},
        {.id = 307, .script = ProcessMidLaunchers, .duration = 36000},
        {.id = 308, .script = ProcessMidLaunchers, .duration = 200},
        {.id = 309, .script = ProcessMidLaunchers, .duration = 299},
        {.id = 310, .script = ProcessMidLaunchers, .duration = 300},
        {.id = 312, .script = ProcessMidLaunchers, .duration = 100, .alwaysRun = true},
        {.id = 313, .script = ProcessMidLaunchers, .duration = 100, .alwaysRun = true},
        {.id = 314, .script = ProcessMidLaunchers, .duration = 200},
        {.id = 316, .script = ProcessMidLaunchers, .duration = 200},
        {.id = 317, .script = ProcessMidLaunchers, .duration = 9999},
        {.id = 318, .script = ProcessMidLaunchers, .duration = 9999},
        {.id = 319, .script = ProcessMidLaunchers, .duration = 9999},
        {.id = 320, .script = ProcessMidLaunchers, .duration = 100, .alwaysRun = true},
        {.id = 321, .script = ProcessMidLaunchers, .duration = 99999999},
        {.id = 322, .script = ProcessMidLaunchers, .duration = 36000},
        {.id = 323, .script = ProcessMidLaunchers, .duration = 36000},
        {.id = 324, .script = ProcessMidLaunchers, .duration = 36000},
        {.id = 325, .script = ProcessMidLaunchers, .duration = 100, .alwaysRun = true},
        {.id = 326, .script = ProcessMidLaunchers, .duration = 340},
        {.id = 327, .script = ProcessMidLaunchers, .duration = 340},
        {.id = 329, .script = ProcessMidLaunchers, .duration = 100},
        {.id = 330, .script = ProcessMidLaunchers, .duration = 200},
        {.id = 334, .script = ProcessMidLaunchers, .duration = 99999999},
        {.id = 335, .script = ProcessMidLaunchers, .duration = 99999999},
        {.id = 336, .script = ProcessMidLaunchers, .duration = 200},
        {.id = 337, .script = ProcessMidLaunchers, .duration = 200, .clip = {"JobLvUP.str"}},
        {.id = 338, .script = ProcessMidLaunchers, .duration = 200},
        {.id = 339, .script = ProcessMidLaunchers, .duration = 100},
        {.id = 340, .script = ProcessMidLaunchers, .duration = 3000},
        {.id = 341, .script = ProcessMidLaunchers, .duration = 9999},
        {.id = 342, .script = ProcessMidLaunchers, .duration = 1000},
        {.id = 343, .script = ProcessHeartMarks, .duration = 1000},
        {.id = 344, .script = ProcessMidLaunchers, .duration = 100},
        {.id = 345, .script = ProcessMidLaunchers, .duration = 99999999},
        {.id = 346, .script = ProcessMidLaunchers, .duration = 99999999},
        {.id = 347, .script = ProcessMidLaunchers, .duration = 9999},
        {.id = 348, .script = ProcessThunderCardSparks, .duration = 1000},
        {.id = 349, .script = ProcessWaterCurtains, .duration = 99999999},
        {.id = 350, .script = ProcessWaterCurtains, .duration = 99999999},
        {.id = 351, .script = ProcessWaterCurtains, .duration = 99999999},
        {.id = 352, .script = ProcessWaterCurtains, .duration = 99999999},
        {.id = 353, .script = ProcessWaterCurtains, .duration = 99999999},
        {.id = 354, .script = ProcessWaterCurtains, .duration = 99999999},
        {.id = 355, .script = ProcessWaterCurtains, .duration = 99999999},
        {.id = 356, .script = ProcessWaterCurtains, .duration = 99999999},
        {.id = 358, .script = ProcessMidLaunchers, .duration = 4000},
        {.id = 359, .script = ProcessMidLaunchers, .duration = 4000},
        {.id = 360, .script = ProcessMidLaunchers, .duration = 4000},
        {.id = 362, .script = ProcessMidLaunchers, .duration = 99999999, .alwaysRun = true},
        {.id = 363, .script = ProcessMidLaunchers, .duration = 100},
        {.id = 364, .script = ProcessMidLaunchers, .duration = 100},
        {.id = 365, .script = ProcessMidLaunchers, .duration = 300},
        {.id = 370, .script = ProcessMidLaunchers, .duration = 19999},
    };
    return kRows;
}
