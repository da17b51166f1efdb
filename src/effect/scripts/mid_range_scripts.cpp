// The mid-range scripts: fixed calls of the shared launchers, the heart of red marks, the water
// curtains and the thunder card.
#include <cstdint>

#include "effect/qel_effect.h"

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

}  // namespace

bool CQelEffect::ProcessMidLaunchers() {
    switch (m_effectId) {
        case 300:
            CueAt(0, "worldsend_attack.wav");
            LaunchShockwave(30);
            LaunchShockwave(60);
            break;
        case 301: PlayFireworkSound(); break;
        case 302: LaunchManifestationSprite(); break;
        case 304: LaunchTeleportRings("effect\\Magic_Violet.tga", 0); break;
        case 307: LaunchCloudColumn("effect\\cloud11.tga", 0); break;
        case 322: LaunchCloudColumn("effect\\cloud11.tga", 1); break;
        case 323: LaunchCloudColumn("effect\\cloud11.tga", 2); break;
        case 324: LaunchCloudColumn("effect\\cloud11.tga", 10); break;
        case 308: ThrowItemArc("유저인터페이스\\item\\굼.bmp", 2); break;
        case 309: LaunchHealSparkle(); break;
        case 310:
            for (int i = 0; i < 20; ++i) LaunchThunderSpray();
            break;
        case 312:
        case 320: LaunchHealColumn("effect\\alpha_down.tga", m_effectId == 320 ? 1 : 0); break;
        case 313:
        case 325: LaunchHealRings("effect\\ring_white.tga", m_effectId == 325 ? 1 : 0); break;
        case 314: LaunchPurpleRings("effect\\ring_purple.tga"); break;
        case 316: LaunchPortalRipples(); break;
        case 317:
        case 341: LaunchWarpRings(m_effectId == 341 ? 3 : 0); break;
        case 318: LaunchFloorGlow("effect\\ring_red.tga", 0); break;
        case 319: LaunchFloorGlow("effect\\alpha_down.tga", 1); break;
        case 321: LaunchEndlessRingAura("effect\\ring_blue.tga"); break;
        case 326: LaunchFootprint("effect\\foot_l_b.tga", 0); break;
        case 327: LaunchFootprint("effect\\foot_r_b.tga", 0); break;
        case 329: LaunchDashTrails(); break;
        case 330: LaunchRayBurst(0); break;
        case 334: LaunchFollowingGlow(0); break;
        case 335: LaunchPoisonGlow(0); break;
        case 336: LaunchGuardShield("effect\\guardK.tga", 0); break;
        case 337:
            // The first circle steps the effect's clip; its end does not end this effect.
            LaunchGreenMagicCircle(0);
            LaunchGreenMagicCircle(45);
            break;
        case 338:
            for (int8_t k = 0; k < 4; ++k) LaunchAngelSprite(k, 0);
            break;
        case 339: LaunchShrinkingRings("effect\\ring_yellow.tga"); break;
        case 340: LaunchLateFlashDisc(kMidWhiteTexture); break;
        case 342: BeginSpellCircles("effect\\ring_red.tga"); break;
        case 344: LaunchPortalRings(); break;
        case 345: LaunchWings("effect\\wing003.bmp"); break;
        case 346:
            for (int32_t angle = 0; angle <= 36; angle += 9) LaunchIvyBurst("effect\\blue_ivy.bmp", angle, 0);
            break;
        case 347:
            for (int i = 0; i < 50; ++i) LaunchWeddingConfetti(kMidWhiteTexture, 0);
            break;
        case 358:
        case 359:
        case 360: LaunchGhostOrBat(int8_t(m_effectId - 358)); break;
        case 362: LaunchLightMotes(1); break;
        case 363:
        case 364: LaunchEventSprite(int8_t(m_effectId - 363)); break;
        case 365:
            CueAt(3, "effect\\게른달.wav");
            LaunchFallingItem(kMidCrossTexture, 0);
            LaunchRisingBillboard("effect\\explosive_1_128.bmp", -28, 0);
            break;
        case 370: LaunchFloatingIcon(kMidCrossTexture, 9); break;
        default: break;
    }
    return true;
}

bool CQelEffect::ProcessHeartMarks() {
    if (m_frame != 0) return true;
    PlayOwnerWave(kMidBeginSpellWave);
    for (const MidGroundPoint& point : kMidHeartPoints)
        LaunchGroundMark("effect\\ring_red.tga", point.x, point.z);
    return true;
}

bool CQelEffect::ProcessWaterCurtains() {
    const int32_t bits = m_effectId - kMidFirstCurtainId;
    const auto side = int8_t(bits & 1), narrow = int8_t((bits >> 1) & 1), set = int8_t((bits >> 2) & 1);
    LaunchWaterfall("", side, narrow, set);
    const int splashes = narrow ? kMidNarrowSplashes : kMidWideSplashes;
    for (int i = 0; i < splashes; ++i) LaunchSplashDrops(side, narrow);
    return true;
}

bool CQelEffect::ProcessThunderCardSparks() {
    LaunchSpriteCard("effect\\thunder_center.bmp", 0);
    for (int i = 0; i < 80; ++i) LaunchWhiteSpark(kMidWhiteTexture);
    return true;
}
