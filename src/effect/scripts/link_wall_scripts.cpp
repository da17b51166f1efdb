// Lines and walls: bands joining the owner to another actor, prison walls and bands, floor glows, a
// four-quarter shockwave, slash arcs and line streaks pointed at the target point, and the earth and
// ice spikes of effect 522 with their shake.
#include <cstdint>

#include "actor/actor_directory_port.h"
#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "actor/mode_port.h"
#include "context/actor_id_param.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "core/mode_msgs.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/link_wall_scripts.h"
#include "math/matrix.h"
#include "math/trig_tables.h"

namespace {

// Builds the layers of bands, walls, glows and streaks. A launcher first moves the effect to its
// owner, then checks the frame counter and fills its primitive on one frame only, so it can be
// called again on later frames and just keep the effect following. Looks that depend on the kind
// come from small tables or a chooser function and are copied into the primitive's layers, where
// state 1 turns a layer on and 0 turns it off. The table at the end ties three ids to two scripts
// of the same pattern.
constexpr int32_t kLinkBandPrim = 38, kLinkShockwavePrim = 54, kLinkSlashPrim = 55, kLinkStreakPrim = 56,
                  kLinkFloorGlowPrim = 64, kLinkPrisonPrim = 90, kLinkSpikePrim = 117;
// Alpha blending that keeps the texture's own colours.
constexpr int32_t kLinkBlendOwnColours = 1 | 0x200;
// Tested for equality, so an effect that never gets to frame 40 shows no arcs.
constexpr int32_t kLinkSlashFrame = 40;
// Taken off m_pos.y after LinkFollowOwner has set it; with an owner the next call puts the height
// back, so the offset does not add up.
constexpr float kLinkLowered = 9;

// n must not be zero. As long as the generator gives no negative numbers, the result runs from 0
// to n - 1, so LinkRand(11) ends at 10.
int32_t LinkRand(int32_t n) { return g_actorSeams.rand() % n; }

void LinkFollowOwner(CQelEffect& effect) {
    if (effect.m_owner) effect.m_pos = effect.m_owner->m_pos;
}

void LinkLayersOff(CEffectPrim* prim, int first) {
    for (int k = first; k < kPrimLayerCount; ++k) prim->m_layers[k].state = 0;
}

// Whole degrees 0 to 359 from the effect to its target point.
int16_t LinkHeadingToTarget(const CQelEffect& effect) {
    int16_t heading = 0;
    AngleFromVector(effect.m_targetX - effect.m_pos.x, effect.m_targetZ - effect.m_pos.z, &heading);
    return int16_t(heading >= 360 ? heading - 360 : heading);
}

// The player when the id is the player's own, else the world's actor of the id; none for an id that
// is not positive.
const CGameActor* LinkedActor(uint32_t id) {
    const CActorDirectoryPort* host = GetActorDirectory();
    // The signed reading also refuses ids with the top bit set, such as 0x80000000.
    if (int32_t(id) <= 0 || !host) return nullptr;
    if (id == g_clientContext.PlayerStatus().m_accountId) return host->GetPlayer();
    return host->FindActor(id);
}

// A band from the owner to the actor whose id the launcher carried in m_launchParam.
void LaunchLinkBand(CQelEffect& effect, const char* texture, int16_t alpha, float width, float mode) {
    LinkFollowOwner(effect);
    if (effect.m_frame != 0) return;
    CEffectPrim* prim = effect.LaunchStandardPrim(kLinkBandPrim, texture);
    const uint32_t id = ActorIdFromLaunchParam(effect.m_launchParam);
    PrimLayer& band = prim->m_layers[0];
    band.state = 1;
    band.counter = 0;
    band.alpha = alpha;
    band.radius = 0;
    band.size = width;
    band.values[4] = mode;
    band.corners[1] = effect.m_pos;
    // A float holds every whole number only up to 16777216; 16777217 would come out as 16777216,
    // hence the separate SetTargetId.
    band.values[0] = float(int32_t(id));
    // The band looks its actor up by the whole id, never by the rounded float.
    if (int32_t(id) > 0) prim->SetTargetId(id);
    // The far end is taken from where the actor stands on frame 0. With no actor found the
    // primitive still exists but its layer is off, and this routine does not search again later.
    if (const CGameActor* linked = LinkedActor(id))
        band.corners[3] = linked->m_pos;
    else
        band.state = 0;
    LinkLayersOff(prim, 1);
}

// The walls' and bands' look by kind.
struct LinkPrisonLook {
    float baseRadius;
    int16_t wallAlpha, wallHold, bandHold;
    float wallReach, bandSpeed, bandSpeedStart, bandReach, bandLength;
};

// Each value is chosen by its own test of the kind: kind 11 with a duration of 500 gives radius
// 20, wall alpha 32, both holds 410, wall reach 8.5, band speed 30.2 from 15.1, band reach 9.3 and
// length 18.6.
LinkPrisonLook LinkPrisonLookOf(int8_t c, int32_t duration) {
    const bool wide = c == 0 || c == 10 || c == 20;
    LinkPrisonLook look{};
    look.baseRadius = wide ? 30.0f : 20.0f;
    look.wallAlpha = wide ? 65 : 32;
    look.wallHold = c == 0 || c == 10 ? 2415 : c == 20 ? 2170 : c == 21 ? 2140 : 2385;
    look.bandHold = c >= 20 ? 2170 : 2415;
    if (c >= 10 && c <= 19) {
        // The walls of these kinds hold for as long as the effect runs.
        const int32_t hold = duration > 30000 ? 30000 : duration - 90;
        // The cap at 30000 keeps the cast within int16_t, whose top is 32767: a duration of 99999
        // gives 30000, while 30000 itself gives 29910.
        look.wallHold = look.bandHold = int16_t(hold);
    }
    look.wallReach = c == 0 ? 12.5f : c == 10 || c == 20 ? 7.0f : c == 11 || c == 21 ? 8.5f : 14.0f;
    const bool narrow = c == 10 || c == 11 || c == 20 || c == 21;
    look.bandSpeed = narrow ? 30.2f : 53.2f;
    // narrow includes kinds 11 and 21, so they must be tested before it to get 15.1 instead of 0.
    look.bandSpeedStart = c == 11 || c == 21 ? 15.1f : c == 0 || narrow ? 0.0f : 26.6f;
    look.bandReach = c == 0 ? 13.3f : c == 10 || c == 20 ? 7.8f : c == 11 || c == 21 ? 9.3f : 14.8f;
    look.bandLength = c < 10 ? 26.6f : 18.6f;
    return look;
}

// The streaks' look by the kind's tens.
struct LinkStreakLook {
    float width;
    // Count of 0.1 steps, end not included: 4 steps add 0 to 0.3. speedSteps works the same way.
    int32_t widthSteps;
    int32_t reachBase;
    uint8_t modeBase;
    float speedBase;
    int32_t speedSteps;
};
// Indexed by the kind divided by ten, so the order of the rows matters.
constexpr LinkStreakLook kLinkStreakLooks[] = {
    {0.3f, 4, 20, 0, 1.5f, 21},
    {0.5f, 6, 40, 10, 1.0f, 11},
    {0.4f, 4, 30, 20, 1.5f, 21},
};

}  // namespace

void CQelEffect::ShakeViewForSpikes() {
    CModePort* host = GetModePort();
    if (!host) return;
    host->SendMsg(mode_msgs::kShakeCamera, 1, 0, 0, 0);
    // The message carries the addresses of these locals, so the receiver has to read them before
    // SendMsg returns and must not keep them.
    float strengths[3] = {1.0f, 0.24f, 0.2f};
    host->SendMsg(mode_msgs::kShakeAmplitude, reinterpret_cast<intptr_t>(&strengths[0]),
                  reinterpret_cast<intptr_t>(&strengths[1]), reinterpret_cast<intptr_t>(&strengths[2]), 0);
}

void LaunchActorLink(CQelEffect& fx, int8_t kind) {
    LaunchLinkBand(fx, "effect\\cloud11.tga", 45, 0.4f, kind == 2 ? 4.0f : 0.0f);
}

void LaunchThinActorLink(CQelEffect& fx) { LaunchLinkBand(fx, "effect\\alpha_center.tga", 0, 0.2f, 2.0f); }

void LaunchWideActorLink(CQelEffect& fx) { LaunchLinkBand(fx, "effect\\alpha_center.tga", 0, 0.7f, 3.0f); }

void LaunchPrisonColumns(CQelEffect& fx, const char* texture, int8_t kind) {
    LinkFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kLinkPrisonPrim, texture);
    prim->m_scale = 0;
    const LinkPrisonLook look = LinkPrisonLookOf(kind, fx.m_duration);
    for (int k = 0; k < 2; ++k) {
        PrimLayer& wall = prim->m_layers[k];
        wall.state = 1;
        wall.counter = 0;
        // Walls and bands nest one unit apart: a base radius of 30 gives 30 and 31 here, and 32
        // and 33 for the bands.
        wall.size = float(k) + look.baseRadius;
        wall.alpha = look.wallAlpha;
        wall.angle = look.wallHold;
        wall.values[0] = wall.values[1] = 0.4f * float(k) + look.wallReach;
        wall.values[4] = float(kind);
    }
    for (int j = 0; j < 2; ++j) {
        PrimLayer& band = prim->m_layers[2 + j];
        band.state = 1;
        band.counter = 0;
        band.size = float(j + 2) + look.baseRadius;
        // The two bands differ by one bandSpeed: kind 0 gives 0 and 53.2, kind 11 gives 15.1 and
        // 45.3.
        band.radius = look.bandSpeed * float(j) + look.bandSpeedStart;
        band.values[0] = band.values[1] = look.bandReach;
        band.values[3] = look.bandLength;
        band.alpha = 15;
        band.angle = look.bandHold;
        band.values[4] = float(kind);
    }
}

void LaunchFloorGlow(CQelEffect& fx, const char* texture, int8_t kind) {
    LinkFollowOwner(fx);
    if (fx.m_frame != 0) return;
    struct LinkGlowLook {
        float size;
        int16_t alpha, hold;
        float growth;
    };
    static constexpr LinkGlowLook kLinkGlowLooks[] = {
        {50, 30, 864, 5.0f}, {16, 120, 1880, 2.5f}, {32, 30, 29999, 2.5f}};
    // Kinds other than 0 and 1, negative ones too, get the third look, yet values[3] below still
    // receives the kind unchanged.
    const LinkGlowLook& look = kLinkGlowLooks[kind == 0 ? 0 : kind == 1 ? 1 : 2];
    CEffectPrim* prim = fx.LaunchStandardPrim(kLinkFloorGlowPrim, texture);
    prim->m_scale = 1.0f;
    PrimLayer& glow = prim->m_layers[0];
    glow.state = 1;
    glow.counter = 0;
    glow.angle2 = int16_t(LinkRand(360));
    glow.size = look.size;
    glow.turn = 0;
    glow.alpha = look.alpha;
    glow.angle = look.hold;
    glow.values[0] = glow.values[1] = look.growth;
    glow.values[2] = 0;
    glow.values[3] = float(kind);
    LinkLayersOff(prim, 1);
}

void LaunchShockwave(CQelEffect& fx, int16_t angle) {
    LinkFollowOwner(fx);
    if (fx.m_frame != 0) return;
    fx.m_pos.y -= kLinkLowered;
    CEffectPrim* prim = fx.LaunchStandardPrim(kLinkShockwavePrim, "effect\\shockwave_c.bmp");
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& quarter = prim->m_layers[k];
        quarter.state = 1;
        quarter.counter = 0;
        quarter.radius = 100;
        // An angle of 30 gives 30, 120, 210 and 300; the sums are not folded back below 360.
        quarter.angle3 = int16_t(angle + 90 * k);
        quarter.alpha = 0;
    }
}

void LaunchSlashArcs(CQelEffect& fx, int16_t side) {
    LinkFollowOwner(fx);
    if (fx.m_frame != kLinkSlashFrame) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kLinkSlashPrim, "effect\\slash01.tga");
    prim->m_renderFlags = kLinkBlendOwnColours;
    fx.m_pos.y -= kLinkLowered;
    const int16_t heading = LinkHeadingToTarget(fx);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& arc = prim->m_layers[k];
        arc.state = 1;
        arc.counter = 0;
        arc.radius = 100;
        arc.size = 1;
        // Side 1 fans out as 15, 17.5, 20 and so on; other values of side give the same figures
        // negated.
        arc.values[0] = side == 1 ? 15 + 2.5f * float(k) : -15 - 2.5f * float(k);
        arc.angle3 = heading;
        arc.alpha = 0;
    }
}

void LaunchLineStreaks(CQelEffect& fx, int16_t kind) {
    LinkFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim =
        fx.LaunchStandardPrim(kLinkStreakPrim, kind >= 10 ? "effect\\line3y.tga" : "effect\\line3.tga");
    prim->m_renderFlags = kLinkBlendOwnColours;
    const int32_t tens = kind / 10;
    // Kinds outside the table are clamped: 35 uses the third look and -15 the first.
    const LinkStreakLook& look = kLinkStreakLooks[tens < 0 ? 0 : tens > 2 ? 2 : tens];
    // The last digit chooses the side: 21 goes right, 20 and 22 go left.
    const bool right = kind % 10 == 1;
    const int16_t heading = LinkHeadingToTarget(fx);
    for (PrimLayer& streak : prim->m_layers) {
        streak.state = 1;
        streak.counter = 0;
        streak.radius = 100.0f;
        const float aside = float(15 + LinkRand(11));
        streak.values[0] = right ? aside : -aside;
        streak.values[1] = float(LinkRand(200));
        streak.size = look.width + 0.1f * float(LinkRand(look.widthSteps));
        streak.values[2] = float(look.reachBase + LinkRand(31));
        streak.bytes[0] = uint8_t(look.modeBase + LinkRand(3));
        streak.values[3] = look.speedBase + 0.1f * float(LinkRand(look.speedSteps));
        streak.angle3 = heading;
        streak.alpha = 0;
    }
}

namespace {

bool ProcessEarthAndIceSpikes(CQelEffect& fx, const EffectRow&) {
    LinkFollowOwner(fx);
    if (fx.m_frame != 0) return true;
    fx.ShakeViewForSpikes();
    for (int i = 0; i < 4; ++i) {
        CEffectPrim* spike = fx.LaunchPrim(kLinkSpikePrim, 0, 0, 0);
        // Overwritten on each pass, so after the loop m_lastPrim is the fourth spike.
        fx.m_lastPrim = spike;
        spike->m_duration = fx.m_duration;
        spike->m_flags = 1;
        spike->m_ownerOffset = {0, 10.0f, 0};
        // Drawn in hundredths: 3.00 to 3.49.
        spike->m_scale = float(300 + LinkRand(50)) / 100;
        spike->m_height = 18.0f;
        spike->m_angleY = float(LinkRand(360));
        spike->m_angleX = float(60 + LinkRand(40));
        fx.SetPrimPlane(spike);
        // Copied after SetPrimPlane, so m_matrix2 starts from what that call left in m_matrix.
        spike->m_matrix2 = spike->m_matrix;
        spike->m_speed = 1.0f;
        spike->m_speedAccel = 0.01f;
        spike->m_alpha = 20;
        spike->m_period = 15;
        spike->m_changeFrame = 12;
        spike->m_nextSpeed = -1.2f;
        spike->m_nextSpeedAccel = 0;
        // Needs m_duration set above; a duration of 2000 gives 1990.
        spike->m_fadeOutFrame = spike->m_duration - 10;
        fx.SetPrimTextures(spike, {i < 2 ? "effect\\stone.bmp" : "effect\\ice.tga"});
    }
    return true;
}

bool ProcessActorLink(CQelEffect& fx, const EffectRow& row) {
    LaunchActorLink(fx, int8_t(row.params.variant));
    return true;
}

}  // namespace

EffectRows LinkWallScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 232, .script = ProcessActorLink, .duration = 99999},
        {.id = 522, .script = ProcessEarthAndIceSpikes, .duration = 2000},
        {.id = 819, .script = ProcessActorLink, .duration = 99999, .params = {.variant = 2}},
    };
    return kRows;
}
