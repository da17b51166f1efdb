// Ring sets: one ring primitive whose layers are up to four rings, for heal columns and heal rings,
// portal and warp ripples, guard and blessing shields, glass-wall waves, the endless ring aura and
// the shrinking ring pulse; the heal scripts add rising sparkle bursts.
#include <cstdint>
#include <initializer_list>

#include "actor/actor_seams.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/ring_set_scripts.h"
#include "effect/scripts/spark_layer.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "math/vector3d.h"

namespace {

// Ring effects are built here from short specs: a launcher follows the owner, picks its frames,
// gets a primitive from LaunchListedPrim and writes one RingSpec per layer through RingSetLayer.
// Many effects are staged, with further primitives or sparkle bursts launched on later frames, so
// the launchers rely on being called for each frame in turn. State between calls lives in the
// effect: its frame, its position and, for the shrinking rings, a launch counter. Small script
// functions at the end fix texture and kind for the table rows, and some return false to report
// that the last frame is reached.
constexpr int32_t kRingSetWavePrim = 60, kRingSetShieldPrim = 61, kRingSetArcPrim = 62,
                  kRingSetRipplePrim = 63, kRingSetFunnelPrim = 65, kRingSetGroundPrim = 73,
                  kRingSetShockPrim = 107, kRingSetSparklePrim = 59, kRingSetDiscPrim = 12,
                  kRingSetParticlePrim = 7;
// The restart frame lies one below the aura's life, so the frame count is set back before it gets
// there.
constexpr int32_t kRingSetAuraRestart = 99999998, kRingSetAuraLife = 99999999;
constexpr const char* kRingSetHealWave = "_heal_effect.wav";
constexpr const char* kRingSetGlassWave = "effect\\EF_GlassWall.wav";
constexpr const char* kRingSetAlphaDown = "effect\\alpha_down.tga";
constexpr const char* kRingSetCloud = "effect\\cloud11.tga";
constexpr const char* kRingSetViolet = "effect\\magic_violet.tga";
constexpr const char* kRingSetRed = "effect\\ring_red.tga";
constexpr const char* kRingSetBlue = "effect\\ring_blue.tga";

int32_t RingSetRand(int32_t n) { return g_actorSeams.rand() % n; }
// Whole degrees from 0 to 359. Each call draws once from the shared random source, so the order of
// calls decides which ring gets which turn.
int16_t RingSetTurn() { return int16_t(RingSetRand(360)); }

// One ring: radius, growth speed, band width, rotation and the hold value the primitive reads.
struct RingSpec {
    // These names do not match the layer's: radius goes to layer.size, speed to layer.radius,
    // width to layer.angle3 and hold to layer.angle.
    float radius, speed;
    int16_t width, turn, hold;
};

// Writes a full 360-degree ring and returns the layer for changes, which must come after this
// call; arcs and shields overwrite angle2 that way. Counter, alpha, values and bytes are not
// reset, and layers nobody fills stay as the launch left them.
PrimLayer& RingSetLayer(CEffectPrim* prim, int k, const RingSpec& ring) {
    PrimLayer& layer = prim->m_layers[k];
    layer.state = 1;
    layer.size = ring.radius;
    layer.radius = ring.speed;
    layer.angle3 = ring.width;
    layer.turn = ring.turn;
    layer.angle = ring.hold;
    layer.angle2 = 360;
    return layer;
}

// The same mark goes into all bytes of the layer; callers in this unit pass 1, 2 or 3.
void RingSetDone(PrimLayer& layer, uint8_t done) {
    for (uint8_t& byte : layer.bytes) byte = done;
}

void RingSetPoints(PrimLayer& layer, float value) {
    for (float& point : layer.values) point = value;
}

// Three still rings that start 0, -second and -third frames late, turned 25 degrees apart.
void RingSetRipples(CEffectPrim* prim, int16_t hold, int32_t second, int32_t third) {
    const int32_t starts[] = {0, second, third};
    for (int k = 0; k < 3; ++k) {
        // With a speed of 0 the rings do not grow; they differ in width (2, 3, 4), turn (0, 25,
        // 50) and start. For -10 and -20 the second ring begins ten frames after the first and the
        // third twenty.
        PrimLayer& layer = RingSetLayer(prim, k, {6.001f, 0, int16_t(2 + k), int16_t(25 * k), hold});
        layer.counter = starts[k];
        RingSetDone(layer, 1);
    }
}

// Four 30-degree cloud arcs a quarter turn apart.
void RingSetCloudArcs(CEffectPrim* prim, const float (&radii)[4], const float (&speeds)[4], int16_t hold) {
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = RingSetLayer(prim, k, {radii[k], speeds[k], 90, int16_t(90 * k), hold});
        layer.angle2 = 30;
        RingSetPoints(layer, 1.5f);
    }
}

// Sparkles rising from random points of a 13 x 13 square around the effect.
void RingSetSparkles(CQelEffect& effect, std::initializer_list<const char*> textures, float speedBase,
                     float riseBase, uint8_t done) {
    CEffectPrim* prim = effect.LaunchListedPrim(kRingSetSparklePrim, textures, 0);
    // The primitive gets the effect's present position, and the points below are computed from
    // that same position, so callers should follow the owner first.
    prim->m_pos = effect.m_pos;
    const Vector3d& at = effect.m_pos;
    for (PrimLayer& layer : prim->m_layers) {
        // The draws run speed, x, z, rise. A speedBase of 2 gives 2.0 to 2.9, the offsets are
        // whole steps from -6 to 6, and a riseBase of 0.3 gives 0.30 to 0.69.
        const float speed = speedBase + 0.1f * float(RingSetRand(10));
        const float x = at.x + float(RingSetRand(13) - 6);
        const float z = at.z + float(RingSetRand(13) - 6);
        const float rise = riseBase + 0.01f * float(RingSetRand(40));
        FillSparkLayer(layer, {0, speed, {x, at.y, z}, 0, rise, done, 11});
    }
}

// The rings of the aura's frames 1 and 2, which the black pulse shares.
constexpr RingSpec kRingSetAuraRings[2][4] = {
    {{2.5f, 2.5f, 53, 270, 0}, {5, 5, 60, 0, 0}, {7.5f, 7.5f, 55, 90, 0}, {10, 10, 50, 180, 0}},
    {{2.7f, 2.7f, 52, 271, 0}, {5.2f, 5.2f, 59, 1, 0}, {7.7f, 7.7f, 54, 91, 0}, {10.2f, 10.2f, 49, 181, 0}},
};

// set must be 0 or 1. Both callers pass the frame minus 1 and so may call this on frames 1 and 2
// alone.
void RingSetAuraRings(CEffectPrim* prim, int set) {
    for (int k = 0; k < kPrimLayerCount; ++k) RingSetLayer(prim, k, kRingSetAuraRings[set][k]);
}

// The faint disc under the aura, fading in over ten frames and out over its last ten.
void RingSetAuraDisc(CQelEffect& effect) {
    CEffectPrim* disc = effect.LaunchPrim(kRingSetDiscPrim, 0, 0, 0);
    effect.m_lastPrim = disc;
    disc->m_duration = kRingSetAuraLife;
    disc->m_flags |= 0x1;
    disc->m_radius = 15.0f;
    disc->m_ownerOffset.y -= 1.5f;
    // A quarter turn about the X axis lays the disc flat.
    disc->m_angleX = 90.0f;
    disc->m_alpha = 0.0f;
    disc->m_alphaMax = 128.0f;
    // 128 / 10 raises the alpha by 12.8 a frame, which reaches the maximum after ten frames.
    disc->m_alphaSpeed = disc->m_alphaMax / 10;
    disc->m_fadeOutFrame = disc->m_duration - 10;
    // This has to follow the assignments above, since it passes the primitive's parameters on to
    // its elements as they stand now.
    disc->CopyParamsToElements();
    CQelEffect::SetPrimTextures(disc, {kRingSetAlphaDown});
}

// A glittering particle circling the owner one way or the other at 1.5 to 2.5 degrees a frame.
void RingSetAuraParticle(CQelEffect& effect) {
    CEffectPrim* particle = effect.LaunchPrim(kRingSetParticlePrim, 0, 0, 0);
    effect.m_lastPrim = particle;
    // The division is between integers and gives 0 or 1, so the radius is either 4.5 or 5.25 and
    // nothing in between.
    particle->m_radius = 4.5f + 0.75f * float(RingSetRand(200) / 100);
    particle->m_radiusSpeed = 0.0005f;
    particle->m_duration = 70;
    particle->m_angleY = float(RingSetRand(360));
    // Either branch draws exactly once more, so the direction chosen does not change how many
    // random numbers a particle uses.
    if (g_actorSeams.rand() % 2 == 0)
        particle->m_angleYSpeed = 2.5f - 0.1f * float(RingSetRand(11));
    else
        particle->m_angleYSpeed = 0.1f * float(RingSetRand(11)) - 2.5f;
    particle->m_riseSpeed = -0.3f;
    // The acceleration opposes the motion: -0.3 / 70 / -1.5 is about 0.00286 a frame. Over 70
    // frames that adds 0.2, so the speed drops from -0.3 to -0.1 and never turns round.
    particle->m_riseAccel = particle->m_riseSpeed / float(particle->m_duration) / -1.5f;
    // The start point is the radius along Z, turned by the angle drawn above, so radius and angle
    // must be set before these two lines.
    particle->m_matrix.MakeYRotation(DegToRad(int(particle->m_angleY)));
    particle->m_ownerOffset.Transform(Vector3d{0, 0, particle->m_radius}, particle->m_matrix);
    // The result is dropped, but the draw still moves the random source on; without it later
    // random values would shift.
    g_actorSeams.rand();
    particle->m_scale = 0.7f;
    CQelEffect::SetPrimFadeOut(particle, 3);
    CQelEffect::SetPrimParticleSprite(particle);
    particle->CopyParamsToElements();
}

}  // namespace

// Needs at least one texture, because the first is read without a test. A single texture goes in
// with the launch; with several, the whole list is then set on the primitive. size becomes the
// scale, not a ring radius.
CEffectPrim* CQelEffect::LaunchListedPrim(int32_t primId, std::initializer_list<const char*> textures,
                                          float size) {
    CEffectPrim* prim = LaunchStandardPrim(primId, *textures.begin());
    if (textures.size() > 1) SetPrimTextures(prim, textures);
    prim->m_scale = size;
    return prim;
}

void LaunchHealColumn(CQelEffect& fx, const char* texture, int8_t kind) {
    fx.FollowOwnerPosition();
    const bool small = kind == 1;
    if (fx.m_frame == 0) {
        CEffectPrim* prim = fx.LaunchListedPrim(kRingSetWavePrim, {texture}, small ? 5.0f : 9.0f);
        const int16_t hold = small ? 30 : 60;
        // The small column replaces size and growth just below, and the second ring is then built
        // from the first one's final values, always 0.2 faster. Filling the second ring earlier
        // would lose that link.
        PrimLayer& first = RingSetLayer(prim, 0, {40, 4.6f, 90, RingSetTurn(), hold});
        if (small) {
            first.size = float(40 + RingSetRand(20));
            first.radius = 4.5f + 0.005f * float(RingSetRand(100));
        }
        RingSetLayer(prim, 1, {first.size, first.radius + 0.2f, 90, RingSetTurn(), hold});
        fx.PlayEffectWave(kRingSetHealWave);
    }
    // Bursts fall on multiples of 6 after the launch frame: 6, 12, 18 and 24 for the small column,
    // 6 to 48 for the large one.
    if (fx.m_frame > 0 && fx.m_frame <= (small ? 25 : 50) && fx.m_frame % 6 == 0) {
        if (small)
            RingSetSparkles(fx, {"effect\\pok1.tga", "effect\\pok3.tga"}, 2, 0.4f, 1);
        else
            RingSetSparkles(fx, {"effect\\pok1.tga"}, 2, 0.3f, 0);
    }
}

void LaunchPurpleRings(CQelEffect& fx, const char* texture) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    fx.PlayEffectWave("effect\\EF_Teleportation.wav");
    CEffectPrim* prim = fx.LaunchListedPrim(kRingSetWavePrim, {texture}, 4);
    // The wider a ring starts, the slower it grows, from 20 at 2.4 to 180 at 1.8, with the widest
    // in layer 0.
    RingSetLayer(prim, 3, {20, 2.4f, 84, 0, 60});
    RingSetLayer(prim, 2, {45, 2.2f, 86, 90, 60});
    RingSetLayer(prim, 1, {70, 2, 88, 180, 60});
    RingSetLayer(prim, 0, {180, 1.8f, 90, 270, 58});
}

void LaunchGuardShield(CQelEffect& fx, const char* texture, int8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    fx.PlayEffectWave("effect\\bulwa_guard.wav");
    CEffectPrim* prim = fx.LaunchListedPrim(kRingSetShieldPrim, {texture, "effect\\guardK2.tga"}, 11);
    PrimLayer& layer = RingSetLayer(prim, 0, {7.8f, 1.0f, 0, 0, 0});
    // RingSetLayer has just set 360 here, so the shield's start value of 0 must be written after
    // it.
    layer.angle2 = 0;
    layer.values[0] = 0;
    // Only kinds 2 and 3 pass through to the primitive; any other kind counts as 0.
    layer.bytes[0] = kind == 2 || kind == 3 ? uint8_t(kind) : 0;
}

void LaunchBlessingShield(CQelEffect& fx, const char* texture) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    fx.PlayEffectWave("effect\\anvil_surge_strength_sword_bic.wav");
    CEffectPrim* prim = fx.LaunchListedPrim(kRingSetShieldPrim, {texture, "effect\\a01.bmp"}, 11);
    PrimLayer& layer = RingSetLayer(prim, 0, {10, 1, 0, 0, 0});
    layer.angle2 = 0;
    // The guard shield uses the same primitive but writes only 0, 2 or 3 here, so 1 belongs to the
    // blessing shield.
    layer.bytes[0] = 1;
}

void LaunchHealRings(CQelEffect& fx, const char* texture, int8_t kind) {
    fx.FollowOwnerPosition();
    // Kinds 0 and 1 get the heal sound and the sparkles; other kinds show the rings alone.
    const bool white = kind == 0 || kind == 1;
    if (fx.m_frame == 0) {
        CEffectPrim* prim = fx.LaunchListedPrim(kRingSetWavePrim, {texture}, kind == 2 ? 4.0f : 9.0f);
        const int16_t hold = kind == 0 ? 60 : 40;
        const float inner = kind == 0 ? 12.0f : 18.0f;
        RingSetLayer(prim, 0, {60, 4.6f, 90, 0, hold});
        RingSetLayer(prim, 1, {60, 5, 90, 180, hold});
        RingSetLayer(prim, 2, {inner, 5, 50, RingSetTurn(), hold});
        RingSetLayer(prim, 3, {inner, 5.2f, 48, RingSetTurn(), hold});
        if (white) fx.PlayEffectWave(kRingSetHealWave);
    } else if (fx.m_frame <= 50 && fx.m_frame % 6 == 0 && white) {
        RingSetSparkles(fx, {"effect\\pok1.tga", "effect\\pok3.tga"}, 2, kind == 0 ? 0.4f : 0.6f, 1);
    }
    // From here on only kind 1 continues, with a second ring set on frame 1 and extra sparkles.
    if (kind != 1) return;
    if (fx.m_frame == 1) {
        CEffectPrim* prim = fx.LaunchListedPrim(kRingSetWavePrim, {kRingSetAlphaDown}, 9);
        RingSetLayer(prim, 0, {90, 4.2f, 90, 0, 40});
        RingSetLayer(prim, 1, {90, 4.3f, 90, 90, 40});
        RingSetLayer(prim, 2, {10, 5.3f, 46, RingSetTurn(), 30});
        RingSetLayer(prim, 3, {10, 5.4f, 44, RingSetTurn(), 30});
    }
    // These bursts come on frames 2, 11, 20, 29, 38 and 47, none of them a multiple of 6, so they
    // fall between the bursts above.
    if (fx.m_frame <= 50 && fx.m_frame % 9 == 2)
        RingSetSparkles(fx, {"effect\\pok1.tga", "effect\\pok3.tga"}, 2.4f, 0.4f, 1);
}

void LaunchPortalRipples(CQelEffect& fx) {
    // Sound and position are renewed every 14 frames, frame 0 included, so the position is set
    // before the launch below. In between, the effect stays put even if its owner moves.
    if (fx.m_frame % 14 == 0) {
        fx.FollowOwnerPosition();
        fx.PlayEffectWave("effect\\EF_ReadyPortal.wav");
    }
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchListedPrim(kRingSetRipplePrim, {kRingSetBlue}, 5);
    RingSetRipples(prim, 100, -10, -20);
    // The ripples fill layers 0 to 2; of the fourth only this one value is written.
    prim->m_layers[3].angle = 1;
}

void LaunchPeriodicRipples(CQelEffect& fx) {
    // Launches on frames 0, 100, 200 and so on. It does not follow the owner itself, so the
    // ripples appear wherever an earlier call left the effect.
    if (fx.m_frame % 100 != 0) return;
    CEffectPrim* prim = fx.LaunchListedPrim(kRingSetRipplePrim, {"effect\\ring_white.tga"}, 16);
    RingSetRipples(prim, 100, -10, -20);
    prim->m_layers[3].angle = 1;
}

void LaunchWarpRings(CQelEffect& fx, int8_t kind) {
    const bool red = kind == 3;
    if (fx.m_frame == 0) {
        CEffectPrim* prim = fx.LaunchListedPrim(kRingSetWavePrim, {red ? kRingSetRed : kRingSetViolet}, 4);
        // The three rings start equal at 50 and part through their growth of 4, 3 and 2.
        for (int k = 0; k < 3; ++k)
            RingSetDone(RingSetLayer(prim, k, {50, float(4 - k), 90, RingSetTurn(), 1400}), 1);
    } else if (fx.m_frame == 1) {
        // The owner's position is taken on this frame alone; the rings of frame 0 use the position
        // the effect already had.
        fx.FollowOwnerPosition();
        CEffectPrim* prim = fx.LaunchListedPrim(kRingSetRipplePrim, {red ? kRingSetRed : kRingSetBlue}, 4);
        // The red kind doubles the delays, so its ripples start 20 and 40 frames after the first
        // instead of 10 and 20.
        RingSetRipples(prim, 3111, red ? -20 : -10, red ? -40 : -20);
    } else if (fx.m_frame == 2) {
        CEffectPrim* prim = fx.LaunchListedPrim(kRingSetArcPrim, {kRingSetCloud}, red ? 10.0f : 4.0f);
        // The inner arcs grow fastest, 1.5 at 9 against 7.5 at 4.5, so they close up on the outer
        // ones.
        RingSetCloudArcs(prim, {1.5f, 3.5f, 5.5f, 7.5f}, {9, 7.5f, 6, 4.5f}, 0);
    }
}

void LaunchVioletBurstRings(CQelEffect& fx, int8_t kind) {
    if (fx.m_frame == 0) {
        CEffectPrim* prim = fx.LaunchListedPrim(kRingSetWavePrim, {kRingSetViolet}, 4);
        const float speeds[] = {7, 5.5f, 4};
        // The hold is the only thing kind changes: -1 for kind 1, otherwise 1400.
        const int16_t hold = kind == 1 ? -1 : 1400;
        for (int k = 0; k < 3; ++k)
            RingSetDone(RingSetLayer(prim, k, {80, speeds[k], 90, RingSetTurn(), hold}), 3);
    } else if (fx.m_frame == 2) {
        CEffectPrim* prim = fx.LaunchListedPrim(kRingSetArcPrim, {kRingSetCloud}, 4);
        RingSetCloudArcs(prim, {2.5f, 5, 7.5f, 10}, {13, 11, 9, 8}, 3);
    }
}

void LaunchPortalRings(CQelEffect& fx) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    PlayWaveFromPlayer("effect\\EF_Portal.wav", fx.m_pos, -150);
    CEffectPrim* prim = fx.LaunchListedPrim(kRingSetWavePrim, {kRingSetBlue}, 4);
    const RingSpec rings[] = {
        {30, 3.7f, 90, 0, 1400}, {30, 3.4f, 90, 0, 1400}, {4, 3.6f, 10, 0, 1400}, {4, 3.7f, 5, 0, 1400}};
    for (int k = 0; k < kPrimLayerCount; ++k) {
        // The table is constant and holds 0 as the turn, so each spec is copied to receive a
        // random one.
        RingSpec ring = rings[k];
        ring.turn = RingSetTurn();
        RingSetDone(RingSetLayer(prim, k, ring), 2);
    }
}

void LaunchEndlessRingAura(CQelEffect& fx, const char* texture) {
    // Resetting first lets this same call launch a new disc and particle for frame 0; the two ring
    // sets follow on frames 1 and 2.
    if (fx.m_frame == kRingSetAuraRestart) fx.m_frame = 0;
    if (fx.m_frame == 1 || fx.m_frame == 2) {
        fx.FollowOwnerPosition();
        CEffectPrim* prim =
            fx.LaunchListedPrim(kRingSetFunnelPrim, {texture}, fx.m_frame == 1 ? 11.0f : 4.0f);
        RingSetAuraRings(prim, fx.m_frame - 1);
    }
    if (fx.m_frame == 0) RingSetAuraDisc(fx);
    // A particle lasts 70 frames and one is added every 10, so about seven circle the owner at a
    // time.
    if (fx.m_frame % 10 == 0) RingSetAuraParticle(fx);
}

void LaunchBlackRingPulse(CQelEffect& fx, const char* texture) {
    fx.FollowOwnerPosition();
    // Both frames use the aura's ring sets, but on another primitive and with the same scale of
    // 12, where the aura changes from 11 to 4.
    if (fx.m_frame != 1 && fx.m_frame != 2) return;
    CEffectPrim* prim = fx.LaunchListedPrim(kRingSetShockPrim, {texture}, 12);
    RingSetAuraRings(prim, fx.m_frame - 1);
}

bool LaunchGlassWallRings(CQelEffect& fx, const char* texture) {
    fx.FollowOwnerPosition();
    // The frame is read before the clip is stepped, so the end test uses the frame this call began
    // with.
    const int32_t f = fx.m_frame;
    if (f == 0) {
        fx.PlayEffectWave(kRingSetGlassWave);
        CEffectPrim* prim = fx.LaunchListedPrim(kRingSetWavePrim, {texture}, 10);
        RingSetLayer(prim, 0, {34, 3.6f, 90, RingSetTurn(), 5500});
        RingSetLayer(prim, 1, {37, 3.3f, 90, RingSetTurn(), 3080});
        RingSetLayer(prim, 2, {40, 3, 90, RingSetTurn(), 3080});
    }
    // The clip's answer is not used; the return value depends on the frame and duration alone.
    fx.ProcessStrClip(0, -80, 0);
    return f != fx.m_duration;
}

// Sends waves on frames 0 and 30, and for kind 0 also on frame 60. The start sizes step outward:
// 13 to 15, then 34 to 40 (24 to 30 for other kinds), then 74 to 80 at a much slower growth.
// Returns false only when the frame equals the duration.
bool LaunchGlassWallWaves(CQelEffect& fx, const char* texture, int8_t kind) {
    fx.FollowOwnerPosition();
    const float speeds[] = {3.6f, 3.3f, 3};
    if (fx.m_frame == 0) {
        CEffectPrim* prim = fx.LaunchListedPrim(kRingSetWavePrim, {texture}, 16);
        for (int k = 0; k < 3; ++k)
            RingSetLayer(prim, k, {float(13 + k), speeds[k], 25, RingSetTurn(), 3080});
    } else if (fx.m_frame == 30) {
        fx.PlayEffectWave(kRingSetGlassWave);
        CEffectPrim* prim = fx.LaunchListedPrim(kRingSetWavePrim, {texture}, 16);
        const float first = kind == 0 ? 34.0f : 24.0f;
        for (int k = 0; k < 3; ++k)
            RingSetLayer(prim, k, {first + float(3 * k), speeds[k], 90, RingSetTurn(), 3080});
    } else if (fx.m_frame == 60 && kind == 0) {
        CEffectPrim* prim = fx.LaunchListedPrim(kRingSetWavePrim, {texture}, 16);
        const float slow[] = {1.3f, 1.0f, 0.7f};
        for (int k = 0; k < 3; ++k)
            RingSetLayer(prim, k, {float(74 + 3 * k), slow[k], 90, RingSetTurn(), 3080});
    }
    return fx.m_frame != fx.m_duration;
}

void LaunchShrinkingRings(CQelEffect& fx, const char* texture) {
    fx.FollowOwnerPosition();
    // The launch counter lives in the effect, so it must be cleared on frame 0 before the counting
    // below.
    if (fx.m_frame == 0) fx.m_scriptInt1 = 0;
    if (fx.m_frame == 20) fx.PlayEffectWave("shellbak_attack.wav");
    if (fx.m_frame == 30) fx.PlayEffectWave("effect\\EF_MightyBurst.wav");
    // Passes the multiples of 3 from 27 to 54, which makes ten launches when each frame is seen
    // once. The counter on the next line refuses an eleventh.
    if (fx.m_frame < 25 || fx.m_frame > 55 || fx.m_frame % 3 != 0) return;
    if (++fx.m_scriptInt1 >= 11) return;
    CEffectPrim* prim = fx.LaunchListedPrim(kRingSetGroundPrim, {texture}, 5);
    // g counts frames since 25 and shapes both rings. Frame 27 (g = 2) gives radius 18.6, speed
    // 5.4, widths 66 and 58 and turns 12 and 21; frame 45 (g = 20) gives radius 6, speed 9, widths
    // 30 and 22 and turns 120 and 129. Later pairs thus start smaller and grow faster.
    const int32_t g = fx.m_frame - 25;
    for (int j = 0; j < 2; ++j)
        RingSetLayer(prim, j,
                     {20 - 0.7f * float(g), 5 + 0.2f * float(g), int16_t(2 * (35 - 4 * j - g)),
                      int16_t(6 * g + 9 * j), int16_t(j)});
}

namespace {

bool GlassRings(CQelEffect& fx, const EffectRow&) { return LaunchGlassWallRings(fx, kRingSetAlphaDown); }

// The ripples run before the waves, so they use the position set by the previous call; the waves
// then follow the owner and decide the return value.
bool ProcessGlassWall(CQelEffect& fx, const EffectRow&) {
    LaunchPeriodicRipples(fx);
    return LaunchGlassWallWaves(fx, kRingSetAlphaDown, 0);
}

bool ProcessBlackRingPulse(CQelEffect& fx, const EffectRow&) {
    LaunchBlackRingPulse(fx, "effect\\ring_black.tga");
    return true;
}

bool ProcessVioletBurstRings(CQelEffect& fx, const EffectRow&) {
    LaunchVioletBurstRings(fx, 0);
    return true;
}

// Differs from the script above only in kind 1, which gives the rings a hold of -1; row 562 pairs
// it with the endless duration.
bool ProcessLastingVioletRings(CQelEffect& fx, const EffectRow&) {
    LaunchVioletBurstRings(fx, 1);
    return true;
}

// The variant becomes the shield's kind: 2 for row 675 and 3 for row 1032, the two values
// LaunchGuardShield passes on to the primitive.
bool ProcessGuardShield(CQelEffect& fx, const EffectRow& row) {
    LaunchGuardShield(fx, "effect\\guardK.tga", int8_t(row.params.variant));
    return true;
}

}  // namespace

// Rows without params use scripts that fix their own texture and kind, and only row 315 names a
// clip, which LaunchGlassWallRings steps. The table is static, so the rows outlive the call.
EffectRows RingSetScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 315, .script = GlassRings, .duration = 9999, .clip = {"WardScreen.str"}},
        {.id = 487, .script = ProcessBlackRingPulse, .duration = 200},
        {.id = 561, .script = ProcessVioletBurstRings, .duration = 2000},
        {.id = 562, .script = ProcessLastingVioletRings, .duration = 99999999},
        {.id = 675, .script = ProcessGuardShield, .duration = 200, .params = {.variant = 2}},
        {.id = 754, .script = ProcessGlassWall, .duration = 9999},
        {.id = 1032, .script = ProcessGuardShield, .duration = 999, .params = {.variant = 3}},
    };
    return kRows;
}
