// Frost, earth, wall and storm scripts: the frost trail to a target point, crystal and spike bursts
// that shake the view, wall slabs, turning rings, drifting mist, a screen fire ring and a storm.
#include <cstdint>
#include <cstdio>

#include "actor/actor_seams.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_clip_table.h"
#include "effect/scripts/effect_rows.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "math/vector3d.h"

namespace {

// The rows at the end map ids to scripts that all return true, so an effect here ends by its
// m_duration, which the walls and the mist set for themselves. Many scripts launch everything on
// frame 0, while the frost trail adds a crystal a step and keeps its progress in the effect's
// script fields. Crystals and spikes share one sequence: life first, then random placement,
// StandCrystal for the pose, and GrowCrystal or FinishSpike, which derive the fade from that life.
// Random draws come from a shared generator, so their order is part of each script's result.
constexpr int32_t kFrostScreenPrim = 0, kFrostSpritePrim = 5, kFrostMistPrim = 7, kFrostCrystalPrim = 9,
                  kFrostRingPrim = 12, kFrostFacingRingPrim = 13;
constexpr const char* kFrostIceTex = "effect\\ice.tga";
constexpr const char* kFrostStoneTex = "effect\\stone.bmp";
constexpr uint32_t kFrostOwnerLock = 0x1, kFrostOwnColours = 0x200;
constexpr int32_t kFrostAdditiveBlend = 0x200;
// Walls stay until their owner removes them.
constexpr int32_t kFrostLasting = 9999;
// Has to be more than half the trail's step of 2, or a crystal could pass the target without any
// landing within reach.
constexpr float kFrostArrival = 2.5f;

// Gives 0 to n - 1 for a non-negative draw; n must not be zero.
int32_t FrostRand(int32_t n) { return g_actorSeams.rand() % n; }

// A point r out from the owner at heading a, y up.
Vector3d FrostAround(float r, int32_t a, float y) { return {r * SinDeg(a), y, -r * CosDeg(a)}; }

// The crystal stood at its tilt and heading; its second matrix keeps the pose.
void StandCrystal(CEffectPrim* crystal, float angleY, float angleX) {
    crystal->m_angleY = angleY;
    crystal->m_angleX = angleX;
    CQelEffect::SetPrimPlane(crystal);
    // Copied after SetPrimPlane, so that it takes the matrix for the angles set above.
    crystal->m_matrix2 = crystal->m_matrix;
}

// A crystal shooting up at 3 and slowing to a stop over twice its life, fading its last 10 frames.
void GrowCrystal(CEffectPrim* crystal, float lifeForAccel, const char* texture) {
    crystal->m_speed = 3;
    // A life of 40 gives -0.15, which applied once a frame brings the speed from 3 to 0 in 20
    // frames. The life is a separate argument so that a crystal with a long duration can still
    // rise quickly.
    crystal->m_speedAccel = crystal->m_speed / lifeForAccel * -2;
    crystal->m_period = 20;
    // Needs m_duration to be set by the caller beforehand: 40 puts the start of the fade at frame
    // 30.
    crystal->m_fadeOutFrame = crystal->m_duration - 10;
    CQelEffect::SetPrimTextures(crystal, {texture});
}

// A spike of the burst: launched, a heading drawn and one draw spent, as the burst always has.
CEffectPrim* LaunchSpike(CQelEffect& effect, int32_t& a) {
    // The heading comes back through a, which each call overwrites. The discarded draw keeps the
    // later ones at their place in the sequence.
    CEffectPrim* spike = effect.LaunchPrim(kFrostCrystalPrim, 0, 0, 0);
    spike->m_duration = 240;
    a = FrostRand(360);
    (void)g_actorSeams.rand();
    return spike;
}

void FinishSpike(CEffectPrim* spike, float speed, float speedAccel, int32_t period, const char* texture) {
    spike->m_speed = speed;
    spike->m_speedAccel = speedAccel;
    spike->m_alpha = 250;
    spike->m_period = period;
    // LaunchSpike has set a life of 240, so the fade starts at frame 230.
    spike->m_fadeOutFrame = spike->m_duration - 10;
    CQelEffect::SetPrimTextures(spike, {texture});
}

// A crystal a frame every 2 units from 5 out towards the target until one is within 2.5 of it.
void ProcessFrostTrail(CQelEffect& fx, int32_t variant) {
    // With reduced effects nothing is launched or set up, but the driver goes on counting frames.
    if (AreEffectsReduced()) return;
    if (fx.m_frame == 0) {
        fx.SetAngleTowards(fx.m_targetX, fx.m_targetZ);
        Matrix turn;
        turn.MakeYRotation(DegToRad(int(-fx.m_angle)));
        // m_savedPos serves twice: first as the 5-unit start offset, then as the 2-unit step that
        // later frames go on using. The first must be subtracted from m_scriptVec before the
        // second replaces it.
        fx.m_savedPos.Transform({0, 0, 5}, turn);
        Vector3d::Subtract(fx.m_scriptVec, fx.m_scriptVec, fx.m_savedPos);
        fx.m_savedPos.Transform({0, 0, 2}, turn);
    }
    // Set on arrival and checked only here, so the frame that arrives still launches its crystal
    // and the next one stops.
    if (fx.m_scriptInt1) return;
    const Vector3d home = fx.m_pos;
    // DistanceTo measures from m_pos, so the effect is moved to the crystal's place for the test
    // and put back straight after. Without the restore the effect itself would wander along the
    // trail.
    fx.m_pos.Add(fx.m_scriptVec);
    if (fx.DistanceTo(fx.m_targetX, fx.m_targetZ) <= kFrostArrival) fx.m_scriptInt1 = 1;
    fx.m_pos = home;
    CEffectPrim* crystal = fx.LaunchPrim(kFrostCrystalPrim, 0, 0, 0);
    crystal->m_duration = 40;
    crystal->m_flags |= kFrostOwnerLock;
    crystal->m_layers[0].bytes[0] = variant == 3 ? 3 : 0;
    const int32_t a = FrostRand(360);
    // A scatter of 0.5 to 1.4 around the trail's current point.
    const float s = float(FrostRand(10) + 5) / 10;
    crystal->m_ownerOffset = FrostAround(s, a, 30);
    crystal->m_ownerOffset.Add(fx.m_scriptVec);
    crystal->m_scale = float(FrostRand(40) + 60) / 100;
    crystal->m_height = float(FrostRand(30) + 150) / 10;
    // Drawn in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated; the tilt, 75 to 104, has to be the later draw.
    const float angleY = float(FrostRand(360));
    StandCrystal(crystal, angleY, float(FrostRand(30) + 75));
    GrowCrystal(crystal, float(crystal->m_duration), kFrostIceTex);
    // Moves on only after the launch, so the first crystal stands at 5 units, the next at 7 and
    // the one after at 9.
    Vector3d::Subtract(fx.m_scriptVec, fx.m_scriptVec, fx.m_savedPos);
}

bool ProcessFrostLine(CQelEffect& fx, const EffectRow&) {
    ProcessFrostTrail(fx, 0);
    return true;
}

bool ProcessFrostMark(CQelEffect& fx, const EffectRow&) {
    ProcessFrostTrail(fx, 3);
    return true;
}

// Stone spikes (variant 0) or ice ones (2) with a shake of the view.
void ProcessSpikeBurst(CQelEffect& fx, int32_t variant) {
    if (fx.m_frame != 0) return;
    const bool ice = variant == 2;
    if (ice) {
        char name[64];
        std::snprintf(name, sizeof name, "effect\\EF_SleetDart%d.wav", FrostRand(3) + 1);
        fx.PlayEffectWave(name);
    } else {
        fx.PlayEffectWave("effect\\vizrel_earthspike.wav");
    }
    const char* texture = ice ? kFrostIceTex : kFrostStoneTex;
    CQelEffect::ShakeViewForSpikes();
    int32_t a = 0;
    CEffectPrim* centre = LaunchSpike(fx, a);
    // Assigns the flags where the outer spikes or theirs in, so nothing set earlier in m_flags is
    // kept.
    centre->m_flags = kFrostOwnerLock | 0x2;
    centre->m_ownerOffset = {0, 10, 0};
    centre->m_scale = float(FrostRand(50) + 300) / 100;
    centre->m_height = 18;
    const float angleY = float(FrostRand(360));
    StandCrystal(centre, angleY, float(FrostRand(20) + 80));
    FinishSpike(centre, 1, 0.01f, 15, texture);
    // From frame 12 the centre has a new speed of -1.2 with no acceleration, in place of the slow
    // upward 1.
    centre->m_changeFrame = 12;
    centre->m_nextSpeed = -1.2f;
    centre->m_nextSpeedAccel = 0;
    for (int32_t o = 60; o <= 360; o += 60) {
        // The range widens with o: the first spike turns by 0 to 59, the second by 60 to 179 and
        // the last by 300 to 659. It is drawn before LaunchSpike, whose own draw gives the
        // unrelated heading at which the spike is placed.
        const int32_t b = FrostRand(o) + o - 60;
        CEffectPrim* spike = LaunchSpike(fx, a);
        spike->m_flags |= kFrostOwnerLock;
        spike->m_ownerOffset = FrostAround(3.5f, a, 20);
        spike->m_scale = float(FrostRand(100) + 400) / 100;
        spike->m_height = 20;
        StandCrystal(spike, float(b), 100);
        FinishSpike(spike, 1.5f, 0, 2, texture);
    }
}

bool ProcessEarthSpikes(CQelEffect& fx, const EffectRow&) {
    ProcessSpikeBurst(fx, 0);
    return true;
}

bool ProcessIceSpikes(CQelEffect& fx, const EffectRow&) {
    ProcessSpikeBurst(fx, 2);
    return true;
}

bool ProcessCrystalBurst(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    fx.PlayEffectWave("effect\\EF_RimeLancer2.wav");
    for (int i = 0; i < 8; ++i) {
        CEffectPrim* crystal = fx.LaunchPrim(kFrostCrystalPrim, 0, 0, 0);
        crystal->m_duration = 40;
        crystal->m_flags |= kFrostOwnerLock;
        const int32_t a = FrostRand(360);
        const float s = float(FrostRand(4) + 1) / 10;
        crystal->m_ownerOffset = FrostAround(s, a, 30);
        crystal->m_scale = float(FrostRand(250) + 100) / 100;
        crystal->m_height = float(FrostRand(100) + 200) / 10;
        const float angleY = float(FrostRand(360));
        StandCrystal(crystal, angleY, float(FrostRand(20) + 80));
        crystal->m_alpha = 200;
        GrowCrystal(crystal, float(crystal->m_duration), kFrostIceTex);
    }
    return true;
}

void ProcessWallSlabs(CQelEffect& fx, const char* texture) {
    if (fx.m_frame != 0) return;
    fx.PlayEffectWave("effect\\vizrel_icewall.wav");
    // Replaces the row's duration of 250 or 100. The driver compares after the script has run, so
    // it holds from the first frame.
    fx.m_duration = kFrostLasting;
    for (int32_t i : {-2, 0, 2}) {
        CEffectPrim* slab = fx.LaunchPrim(kFrostCrystalPrim, 0, 0, 0);
        slab->m_duration = kFrostLasting;
        slab->m_flags |= kFrostOwnerLock;
        const int32_t a = FrostRand(360);
        // The slabs are spread along z only. Each draws its own heading, so the outer two lie
        // anywhere up to 2 units from the centre, and the middle one stays at 0.
        slab->m_ownerOffset = {0, 30, -float(i) * CosDeg(a)};
        (void)g_actorSeams.rand();
        slab->m_scale = 2.5f;
        slab->m_height = float(FrostRand(100) + 300) / 10;
        const float angleY = float(FrostRand(360));
        StandCrystal(slab, angleY, float(FrostRand(6) + 87));
        slab->m_alpha = 200;
        // The slabs rise as a 40-frame crystal would, however long they stay.
        GrowCrystal(slab, 40, texture);
    }
}

bool ProcessIceWall(CQelEffect& fx, const EffectRow&) {
    ProcessWallSlabs(fx, kFrostIceTex);
    return true;
}

bool ProcessStoneWall(CQelEffect& fx, const EffectRow&) {
    ProcessWallSlabs(fx, kFrostStoneTex);
    return true;
}

bool ProcessTurningRings(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0 && fx.m_frame != 5) return true;
    CEffectPrim* ring = fx.LaunchPrim(kFrostFacingRingPrim, 0, 0, 0);
    // The second ring starts 5 frames later with 15 frames to live, so both end at frame 20. It is
    // also turned by a further 100 degrees and starts at alpha 205 instead of 240.
    ring->m_duration = 20 - fx.m_frame;
    ring->m_angleY = float(fx.FacingAngle() + 20 * fx.m_frame);
    fx.SetPrimPlane(ring);
    ring->m_sizeB = 8;
    ring->m_sizeBSpeed = 0.5f;
    ring->m_sizeBAccel = -0.03f;
    ring->m_sizeA = 3;
    ring->m_sizeASpeed = 0.5f;
    ring->m_sizeAAccel = -0.03f;
    ring->m_height = 3.5f;
    ring->m_alpha = float(240 - 7 * fx.m_frame);
    fx.SetPrimFadeOut(ring, 2);
    fx.SetPrimTextures(ring, {"effect\\ring_blue.tga"});
    // The glow belongs to frame 0 only; the call on frame 5 stops here.
    if (fx.m_frame != 0) return true;
    CEffectPrim* glow = fx.LaunchPrim(kFrostRingPrim, 0, 0, 0);
    glow->m_duration = 50;
    glow->m_renderFlags |= kFrostAdditiveBlend;
    glow->m_angleX = 90;
    glow->m_radius = 8;
    glow->m_radiusSpeed = 0.7f;
    // At this rate 0.7 would reach zero after 30 frames.
    glow->m_radiusAccel = -(glow->m_radiusSpeed / 30);
    glow->m_sizeA = 5;
    glow->m_changeFrame = 20;
    glow->m_nextSpeedAccel = 0;
    glow->m_nextSpeed = 0.08f;
    glow->m_alpha = 45;
    glow->m_fadeOutFrame = 35;
    glow->CopyParamsToElements();
    fx.SetPrimTextures(glow, {"effect\\ring_yellow.tga"});
    return true;
}

bool ProcessDriftingMist(CQelEffect& fx, const EffectRow&) {
    // Launches on frames 0 and 130. The next multiple, 260, lies beyond the duration of 200 set
    // below, so that makes two puffs.
    if (fx.m_frame % 130 != 0) return true;
    fx.m_duration = 200;
    CEffectPrim* mist = fx.LaunchPrim(kFrostMistPrim, 0, 0, 0);
    // Longer than the effect itself, so the puffs do not run out before it ends.
    mist->m_duration = 300;
    mist->m_radius = 0.1f;
    mist->m_radiusSpeed = 0.2f;
    mist->m_riseSpeed = 0.1f;
    mist->m_riseAccel = 0.005f;
    mist->m_angleY = 2;
    mist->m_angleYSpeed = 15;
    mist->m_angleYAccel = -0.01f;
    mist->m_scale = 1.2f;
    mist->m_matrix.MakeYRotation(DegToRad(2));
    // The matrix must be built first, since it turns this offset by the same 2 degrees as
    // m_angleY.
    mist->m_ownerOffset.Transform({0, -30, mist->m_radius}, mist->m_matrix);
    fx.SetPrimSprite(mist, "이팩트\\particle1.spr", "이팩트\\particle1.act");
    mist->CopyParamsToElements();
    return true;
}

bool ProcessScreenFireRing(CQelEffect& fx, const EffectRow&) {
    fx.ProjectOwnerToScreen();
    // Drawn on every call, although only frame 0 uses it. Moving it below the test would change
    // the shared random sequence.
    const int32_t a = FrostRand(360);
    if (fx.m_frame != 0) return true;
    CEffectPrim* ring = fx.LaunchPrim(kFrostScreenPrim, 0, 0, 0);
    ring->m_duration = 30;
    ring->m_ownerOffset.y = -20;
    ring->m_width = 10;
    ring->m_height = 10;
    ring->m_widthSpeed = 5.7f;
    ring->m_heightSpeed = 5.7f;
    ring->m_angleZ = float(a);
    ring->m_angleZSpeed = -18;
    // Works out as -18 / 30 / -2.5, or 0.24. Over 30 frames that adds 7.2, so the spin slows from
    // -18 to about -10.8 without stopping.
    ring->m_angleZAccel = ring->m_angleZSpeed / float(ring->m_duration) / -2.5f;
    fx.SetPrimFadeOut(ring, 2);
    fx.SetPrimTextures(ring, {"effect\\FireRing.tga"});
    ring->m_layers[0].state = 0;
    return true;
}

bool ProcessStorm(CQelEffect& fx, const EffectRow&) {
    // Done on every call, before the frame test, so the effect's position keeps up with the owner
    // after the launch.
    if (fx.m_owner) fx.m_pos = fx.m_owner->m_pos;
    if (fx.m_frame != 0) return true;
    fx.PlayEffectWave("effect\\EF_StormCrash.wav");
    CEffectPrim* storm = fx.LaunchPrim(kFrostSpritePrim, 0, 0, 0);
    // Takes the effect's duration as it stands on frame 0, which is 100 unless a message has
    // changed it.
    storm->m_duration = fx.m_duration;
    storm->m_renderFlags |= kFrostAdditiveBlend;
    storm->m_flags |= kFrostOwnColours;
    storm->m_ownerOffset.y = -4.5f;
    storm->m_frameDelay = 2;
    storm->m_scale = 2.5f;
    fx.SetPrimSprite(storm, "이팩트\\썬더스톰.spr", "이팩트\\썬더스톰.act");
    storm->CopyParamsToElements();
    return true;
}

}  // namespace

EffectRows FrostEarthScriptRows() {
    // The durations for 71, 74 and 732 are only starting values, since their scripts replace them
    // on frame 0.
    static constexpr EffectRow kRows[] = {
        {.id = 27, .script = ProcessFrostLine, .duration = 150},
        {.id = 28, .script = ProcessCrystalBurst, .duration = 100},
        {.id = 50, .script = ProcessScreenFireRing, .duration = 50},
        {.id = 71, .script = ProcessDriftingMist, .duration = 250},
        {.id = 73, .script = ProcessTurningRings, .duration = 250},
        {.id = 74, .script = ProcessIceWall, .duration = 250},
        {.id = 79, .script = ProcessEarthSpikes, .duration = 250},
        {.id = 619, .script = ProcessIceSpikes, .duration = 250},
        {.id = 622, .script = ProcessStorm, .duration = 100},
        {.id = 732, .script = ProcessStoneWall, .duration = 100},
        {.id = 801, .script = ProcessFrostMark, .duration = 150},
    };
    return kRows;
}
