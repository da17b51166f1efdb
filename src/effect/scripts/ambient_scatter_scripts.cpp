// Pieces strewn around an actor or the player: falling petals and leaves, rising ghosts and bats,
// angels and feathers, weather quads, scattered item pictures and the repeating firework sound.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "actor/actor_directory_port.h"
#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "actor/ground_port.h"
#include "actor/mode_port.h"
#include "core/mode_msgs.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/ambient_scatter_scripts.h"
#include "effect/scripts/effect_rows.h"
#include "math/trig_tables.h"
#include "math/vector3d.h"

namespace {

// Launches primitives for strewn ambient effects and fills in their random places, sizes and
// angles. A routine here is meant to run on each frame of its effect and reads m_frame to decide
// whether to launch. The usual path is to refresh m_pos from the owner or the player, restart the
// counter if the effect is endless, launch a primitive, fill its layers and give it a sprite or
// textures. Launches read m_pos and m_duration, so those steps have to come first. Three routines
// are reached through the row table at the end, and the others are called directly by other
// scripts.
constexpr int32_t kScatterFallingSpritePrim = 40, kScatterPetalBurstPrim = 124, kScatterRisingSpritePrim = 84,
                  kScatterAngelPrim = 85, kScatterRingBurstPrim = 75, kScatterWeatherPrim = 33,
                  kScatterItemPrim = 123, kScatterFireworkPrim = 52;
// The restart frame lies one below the endless duration, so the counter goes back to 0 before it
// can reach the end of the effect.
constexpr int32_t kScatterRestartFrame = 99999998, kScatterEndlessDuration = 99999999;
constexpr int32_t kScatterOwnColours = 0x200;
constexpr const char* kScatterWideStarMap = "lum_vale01.rsw";
constexpr const char* kScatterPetalSpr = "이팩트\\sakura01.spr";
constexpr const char* kScatterPetalAct = "이팩트\\sakura01.act";

// Gives 0 to n - 1, so n must be above zero. Ranges below follow from this: ScatterRand(300) - 150
// runs from -150 to 149.
int32_t ScatterRand(int32_t n) { return g_actorSeams.rand() % n; }
int32_t ScatterAngle() { return ScatterRand(360); }

// Runs before a script tests m_frame, so the call that resets the counter already sees frame 0 and
// launches again. The test is for equality, so it relies on the counter landing exactly on the
// restart frame.
void ScatterRestartEndlessly(CQelEffect& effect) {
    if (effect.m_frame != kScatterRestartFrame) return;
    effect.m_frame = 0;
    effect.m_duration = kScatterEndlessDuration;
}

// Without an owner the effect keeps the position it already has.
void ScatterFollowOwner(CQelEffect& effect) {
    if (effect.m_owner) effect.m_pos = effect.m_owner->m_pos;
}

// With no directory or no player the last position stays, so the effect goes on where it was.
void ScatterFollowPlayer(CQelEffect& effect) {
    const CActorDirectoryPort* host = GetActorDirectory();
    if (const CGameActor* player = host ? host->GetPlayer() : nullptr) effect.m_pos = player->m_pos;
}

// The sprite routines fill layer 0 alone and call this with 1, so that the remaining layers take
// no part.
void ScatterLayersOffFrom(CEffectPrim* prim, int first) {
    for (int k = first; k < kPrimLayerCount; ++k) prim->m_layers[k].state = 0;
}

// Fills values[0] to values[3] with whole degrees from 0 to 359. The weather and item layers keep
// other data in values[6] to values[8], which this leaves alone.
void ScatterTumblingAngles(PrimLayer& layer) {
    for (int i = 0; i < 4; ++i) layer.values[i] = float(ScatterAngle());
}

// The sprite takes over the effect's whole duration as it stands at launch, so a change to
// m_duration has to come before this call.
CEffectPrim* ScatterLaunchSprite(CQelEffect& effect, int32_t primId) {
    CEffectPrim* prim = effect.LaunchPrim(primId, 0, 0, 0);
    effect.m_lastPrim = prim;
    prim->m_duration = effect.m_duration;
    return prim;
}

// Call this after scale and alpha are set, because its last step passes the primitive's parameters
// on to its elements.
void ScatterFinishSprite(CEffectPrim* prim, const char* spr, const char* act, int32_t action,
                         int32_t motion) {
    CQelEffect::SetPrimSprite(prim, spr, act);
    prim->SetAction(action, 36, motion);
    prim->CopyParamsToElements();
}

// One falling sprite of the petal pattern, starting at start; the caller has chosen its sizes.
CEffectPrim* ScatterLaunchFallingSprite(CQelEffect& effect, int32_t primId, float radius, float scale,
                                        const Vector3d& start) {
    // Only layer 0 is prepared here. The caller still has to set the alpha, finish the sprite and
    // switch off the other layers.
    CEffectPrim* prim = ScatterLaunchSprite(effect, primId);
    PrimLayer& layer = prim->m_layers[0];
    layer.state = 1;
    layer.size = radius;
    prim->m_scale = scale;
    ScatterTumblingAngles(layer);
    layer.corners[2] = start;
    // Zero is the petals' value; the maple script overwrites it with 1 after this helper returns.
    layer.bytes[0] = 0;
    return prim;
}

// Anywhere in a 300-unit square centred on the effect, rise units up.
Vector3d ScatterSquareAbove(const CQelEffect& effect, float rise) {
    const float x = effect.m_pos.x + float(ScatterRand(300) - 150);
    // Height grows towards negative y, so going up means subtracting: a rise of 200 from y = 10
    // gives -190.
    const float y = effect.m_pos.y - rise;
    const float z = effect.m_pos.z + float(ScatterRand(300) - 150);
    return {x, y, z};
}

bool ScatterOnWideStarMap() {
    CModePort* host = GetModePort();
    // The message result is an integer that carries a pointer to the map name. It is tested for
    // null before the compare, so having no mode or no name counts as not being on that map.
    const auto* name =
        host ? reinterpret_cast<const char*>(host->SendMsg(mode_msgs::kMapName, 0, 0, 0, 0)) : nullptr;
    return name && std::strcmp(name, kScatterWideStarMap) == 0;
}

float ScatterGroundHeight(float x, float z) {
    const CGroundPort* host = GetGroundPort();
    // Without a ground port the ground is taken to be at height 0.
    return host ? host->GetGroundHeight(x, z) : 0.0f;
}

// Keeps or flips the sign with equal chance. Used on 25 + ScatterRand(200), it gives -224 to -25
// or 25 to 224, which leaves a gap around the player on both axes.
float ScatterNegated(float value) { return ScatterRand(2) != 1 ? -value : value; }

// The layer's offset from the player by weather kind; y is already the final height.
Vector3d ScatterWeatherPlacement(int8_t kind, const Vector3d& player) {
    Vector3d p;
    // Kinds that break out of the switch share the z draw below it, while kind 9 and the default
    // draw their own z and return at once. Except for kind 3, y is a fixed world height that
    // ignores the player's: kind 0 gives -125 to -116, for example.
    switch (kind) {
        case 0: p = {float(ScatterRand(300) - 150), float(ScatterRand(10) - 125), 0}; break;
        case 2: p = {float(ScatterRand(300) - 150), float(ScatterRand(10)), 0}; break;
        case 5: p = {float(ScatterRand(300) - 150), float(ScatterRand(10) + 20), 0}; break;
        case 3: p = {float(ScatterRand(300) - 150), 0, 0}; break;
        case 9: {
            // The named map doubles the spread, so the distance on each axis runs from 25 to 424
            // instead of 25 to 224.
            const int32_t spread = ScatterOnWideStarMap() ? 400 : 200;
            p.y = float(ScatterRand(10) + 80);
            p.x = ScatterNegated(float(25 + ScatterRand(spread)));
            p.z = ScatterNegated(float(25 + ScatterRand(spread)));
            return {p.x + player.x, p.y, p.z + player.z};
        }
        default: {
            p.y = float(ScatterRand(10) + 40);
            p.x = ScatterNegated(float(25 + ScatterRand(200)));
            p.z = ScatterNegated(float(25 + ScatterRand(200)));
            return {p.x + player.x, p.y, p.z + player.z};
        }
    }
    p.z = float(ScatterRand(300) - 150);
    // This must wait until z is drawn, because the ground is sampled under the layer's own spot.
    // The layer ends up 20 to 24 units above that ground.
    if (kind == 3) p.y = ScatterGroundHeight(p.x + player.x, p.z + player.z) - 20 - float(ScatterRand(5));
    return {p.x + player.x, p.y, p.z + player.z};
}

// The result goes into bytes[2] of every layer of the weather primitive; kinds without a case of
// their own get 0.
uint8_t ScatterWeatherDrawMode(int8_t kind) {
    switch (kind) {
        case 3: return 12;
        case 5: return 14;
        case 7: return 16;
        case 8: return 17;
        case 9: return 23;
        default: return 0;
    }
}

// Called once per launch, so all layers of one primitive share the picture drawn here. Kind 9
// never gets here, as its caller gives it six textures of its own.
const char* ScatterWeatherTexture(int8_t kind) {
    static constexpr const char* kFog[] = {"effect\\fog1.tga", "effect\\fog2.tga", "effect\\fog3.tga"};
    static constexpr const char* kCloud[] = {"effect\\cloud4.tga", "effect\\cloud1.tga",
                                             "effect\\cloud2.tga"};
    return kind == 3 ? kFog[ScatterRand(3)] : kCloud[ScatterRand(3)];
}

// The kind is the key that callers pass in, blend is written to m_renderFlags, and rise is how far
// above the effect the sprite starts.
struct ScatterAngelSprite {
    int8_t kind;
    const char* spr;
    const char* act;
    int32_t blend;
    float rise;
};

// The kinds jump from 4 to 10, so rows are found by search and not by index.
constexpr ScatterAngelSprite kScatterAngelSprites[] = {
    {0, "이팩트\\천사.spr", "이팩트\\천사.act", 5, 40},
    {1, "이팩트\\천사날개.spr", "이팩트\\천사날개.act", 5, 40},
    {2, "이팩트\\깃털1.spr", "이팩트\\깃털1.act", 5, 40},
    {3, "이팩트\\깃털2.spr", "이팩트\\깃털2.act", 5, 40},
    {4, "이팩트\\깃털3.spr", "이팩트\\깃털3.act", 5, 40},
    {10, "이팩트\\사라네보.spr", "이팩트\\사라네보.act", 1 | kScatterOwnColours, 30},
    {11, "이팩트\\사라네보(날개).spr", "이팩트\\사라네보(날개).act", 5, 30},
};

// Returns null for a kind without a row, such as 5; the caller then uses a rise of 40 and sets no
// sprite.
const ScatterAngelSprite* ScatterFindAngelSprite(int8_t kind) {
    for (const ScatterAngelSprite& sprite : kScatterAngelSprites)
        if (sprite.kind == kind) return &sprite;
    return nullptr;
}

void ScatterLaunchRingBurst(CQelEffect& effect, int32_t turnOffset) {
    CEffectPrim* ring = effect.LaunchStandardPrim(kScatterRingBurstPrim, "effect\\ring_blue.tga");
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = ring->m_layers[k];
        layer.state = 1;
        layer.counter = 0;
        layer.size = 2;
        // Layers stand a quarter turn apart. With an offset of 45 the first two are at 45 and 135
        // degrees, halfway between those of a burst launched with 0.
        layer.turn = int16_t(90 * k + turnOffset);
        layer.alpha = 0;
        layer.radius = 2;
        layer.values[0] = 1;
        layer.bytes[0] = 0;
    }
}

}  // namespace

// Sets just one texture, whatever the count. A caller with several calls SetPrimTextures again
// afterwards with the full list, as kind 9 of the weather and the fireworks do.
CEffectPrim* CQelEffect::LaunchStandardPrim(int32_t primId, const char* texture, int32_t textureCount) {
    CEffectPrim* prim = LaunchPrim(primId, 0, 0, 0);
    m_lastPrim = prim;
    prim->m_renderFlags = 5;
    prim->m_duration = m_duration;
    SetPrimTextures(prim, {texture});
    // The empty slots are never drawn.
    prim->m_motionCount = textureCount;
    // Pads the texture list with null up to the count, and keeps at least one slot if the count is
    // 0 or less. With a count of 3 and one texture, two slots are null.
    prim->m_textures.resize(size_t(std::max(textureCount, 1)), nullptr);
    return prim;
}

namespace {

bool ProcessCherryPetals(CQelEffect& fx, const EffectRow&) {
    ScatterFollowOwner(fx);
    ScatterRestartEndlessly(fx);
    // Launches on even frames below 300, which makes 150 petals for each run of the counter.
    if (fx.m_frame >= 300 || fx.m_frame % 2 != 0) return true;
    const float radius = 0.1f * float(2 + ScatterRand(2));
    // The scale runs from 0.22 to 0.27. The sum is made a float before the division, since whole
    // numbers would give 0.
    const float scale = float(22 + ScatterRand(6)) / 100;
    CEffectPrim* petal =
        ScatterLaunchFallingSprite(fx, kScatterFallingSpritePrim, radius, scale, ScatterSquareAbove(fx, 200));
    petal->m_alpha = 200;
    ScatterFinishSprite(petal, kScatterPetalSpr, kScatterPetalAct, ScatterRand(3), 0);
    ScatterLayersOffFrom(petal, 1);
    return true;
}

bool LaunchMapleLeaves(CQelEffect& fx, const EffectRow&) {
    ScatterFollowOwner(fx);
    ScatterRestartEndlessly(fx);
    // Launches on even frames below 200, so 100 leaves for each run of the counter.
    if (fx.m_frame >= 200 || fx.m_frame % 2 != 0) return true;
    const float radius = 0.03f * float(2 + ScatterRand(4));
    const float scale = float(35 + ScatterRand(6)) / 100;
    CEffectPrim* leaf =
        ScatterLaunchFallingSprite(fx, kScatterFallingSpritePrim, radius, scale, ScatterSquareAbove(fx, 200));
    // Has to follow the launch helper, which sets this byte to 0.
    leaf->m_layers[0].bytes[0] = 1;
    leaf->m_alpha = 200;
    ScatterFinishSprite(leaf, "이팩트\\단풍.spr", "이팩트\\단풍.act", 0, 0);
    ScatterLayersOffFrom(leaf, 1);
    return true;
}

}  // namespace

// Launches one petal on each frame from 0 to 19, starting on a circle of radius 8 around the
// effect at its own height.
bool LaunchPetalBurst(CQelEffect& fx) {
    ScatterFollowOwner(fx);
    if (fx.m_frame > 19) return true;
    // Four frames in a row each play one of three waves picked at random, so the same wave can
    // come up more than once.
    if (fx.m_frame >= 12 && fx.m_frame <= 15) {
        char wave[40];
        std::snprintf(wave, sizeof wave, "effect\\EF_BlazeDart%d.wav", 1 + ScatterRand(3));
        fx.PlayEffectWave(wave);
    }
    const float radius = 0.15f * float(2 + ScatterRand(3));
    const float scale = float(22 + ScatterRand(6)) / 70;
    const int32_t a = ScatterAngle();
    const Vector3d start{fx.m_pos.x + 8 * CosDeg(a), fx.m_pos.y, fx.m_pos.z + 8 * SinDeg(a)};
    CEffectPrim* petal = ScatterLaunchFallingSprite(fx, kScatterPetalBurstPrim, radius, scale, start);
    petal->m_alpha = 250;
    ScatterFinishSprite(petal, kScatterPetalSpr, kScatterPetalAct, ScatterRand(3), 0);
    ScatterLayersOffFrom(petal, 1);
    return true;
}

// Launches one sprite on each of the frames 0 to 9. Kind 0 is the ghost; any other kind gets the
// bat, and kind 2 also differs in its layer values.
void LaunchGhostOrBat(CQelEffect& fx, int8_t kind) {
    ScatterFollowOwner(fx);
    if (fx.m_frame > 9) return;
    CEffectPrim* prim = ScatterLaunchSprite(fx, kScatterRisingSpritePrim);
    PrimLayer& layer = prim->m_layers[0];
    layer.state = 1;
    layer.counter = 0;
    layer.corners[0] = fx.m_pos;
    prim->m_scale = 1.5f;
    layer.turn = 0;
    layer.angle3 = 0;
    layer.bytes[0] = kind == 2 ? 2 : 1;
    // The value falls by 3 with each launch, from 30 on frame 0 to 3 on frame 9. Kind 2 starts
    // with 250 instead and then joins the same row with 27 on frame 1.
    layer.values[1] = kind == 2 && fx.m_frame == 0 ? 250.0f : float(30 - 3 * fx.m_frame);
    layer.bytes[2] = uint8_t(kind);
    layer.radius = 16;
    layer.size = 4;
    prim->m_alpha = 0;
    prim->m_frameDelay = 2;
    prim->m_renderFlags = 1 | kScatterOwnColours;
    if (kind == 0)
        CQelEffect::SetPrimSprite(prim, "이팩트\\유령.spr", "이팩트\\유령.act");
    else
        CQelEffect::SetPrimSprite(prim, "이팩트\\박쥐.spr", "이팩트\\박쥐.act");
    prim->SetAction(0, 16, 1);
    prim->CopyParamsToElements();
    ScatterLayersOffFrom(prim, 1);
}

void LaunchAngelSprite(CQelEffect& fx, int8_t kind, int32_t) {
    ScatterFollowOwner(fx);
    // Kinds 1 and 11 launch on frames 0, 3, 6 and so on up to 18, seven sprites in all. Other
    // kinds launch once, on frame 0.
    const bool repeats = (kind == 1 || kind == 11) && fx.m_frame <= 18 && fx.m_frame % 3 == 0;
    if (fx.m_frame == 0 || repeats) {
        const ScatterAngelSprite* sprite = ScatterFindAngelSprite(kind);
        CEffectPrim* prim = ScatterLaunchSprite(fx, kScatterAngelPrim);
        PrimLayer& layer = prim->m_layers[0];
        layer.state = 1;
        layer.counter = 0;
        prim->m_scale = 1.0f;
        layer.corners[0] = {fx.m_pos.x, fx.m_pos.y - (sprite ? sprite->rise : 40), fx.m_pos.z};
        layer.bytes[0] = uint8_t(kind);
        // Stores the launch frame, which tells the repeated sprites of kinds 1 and 11 apart.
        layer.bytes[1] = uint8_t(fx.m_frame);
        prim->m_alpha = 0;
        // A kind without a sprite shows nothing, as an empty sprite would.
        if (sprite) {
            prim->m_renderFlags = sprite->blend;
            CQelEffect::SetPrimSprite(prim, sprite->spr, sprite->act);
        }
        prim->SetAction(0, 16, 1);
        prim->CopyParamsToElements();
        prim->m_loop = 1;
        prim->m_curAction = 0;
        ScatterLayersOffFrom(prim, 1);
    }
    // Only the two kinds 0 and 10 go on to the ring bursts, launched on two successive frames with
    // the second turned by 45 degrees.
    if (kind != 0 && kind != 10) return;
    if (fx.m_frame == 65) ScatterLaunchRingBurst(fx, 0);
    if (fx.m_frame == 66) ScatterLaunchRingBurst(fx, 45);
}

// The position and restart steps stand before the frame test so that they run on every call. The
// effect thus keeps following the player after the launch, and a restarted counter launches a new
// layer.
void LaunchWeatherLayer(CQelEffect& fx, int8_t kind) {
    ScatterFollowPlayer(fx);
    ScatterRestartEndlessly(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = nullptr;
    if (kind == 9) {
        prim = fx.LaunchStandardPrim(kScatterWeatherPrim, "effect\\star01.bmp", 6);
        // Replaces the single texture from the launch with the full set, matching the count of 6
        // passed above.
        CQelEffect::SetPrimTextures(prim, {"effect\\star01.bmp", "effect\\star02.bmp", "effect\\star03.bmp",
                                           "effect\\star04.bmp", "effect\\star05.bmp", "effect\\star06.bmp"});
    } else {
        prim = fx.LaunchStandardPrim(kScatterWeatherPrim, ScatterWeatherTexture(kind), 3);
    }
    for (PrimLayer& layer : prim->m_layers) {
        layer.state = 1;
        layer.counter = 0;
        layer.values[7] = float(kind);
        layer.angle2 = 45;
        if (kind == 0) {
            layer.values[6] = -152;
            // With negative y upwards, this holds while the player is lower than 152 units up; the
            // counter then starts at 300 instead of 0.
            if (-152 < fx.m_pos.y) layer.counter = 300;
        }
        layer.alpha = 0;
        layer.bytes[0] = 0;
        layer.turn = int16_t(300 + ScatterRand(200));
        layer.corners[0] = ScatterWeatherPlacement(kind, fx.m_pos);
        ScatterTumblingAngles(layer);
        layer.radius = kind == 3 ? float(35 + ScatterRand(10)) : float(30 + ScatterRand(20));
        layer.values[8] = float(ScatterAngle());
        layer.bytes[2] = ScatterWeatherDrawMode(kind);
    }
}

// Everything is placed on frame 0 around the player's position at that moment. Later calls just
// move m_pos.
void LaunchScatteredItems(CQelEffect& fx, int8_t kind) {
    ScatterFollowPlayer(fx);
    if (fx.m_frame != 0) return;
    static constexpr const char* kMixed[] = {"유저인터페이스\\item\\카르펜.bmp",
                                             "유저인터페이스\\item\\시도벨.bmp",
                                             "유저인터페이스\\item\\베로신.bmp"};
    // The random pick is made only for kinds other than 0 and 1, and all layers of the primitive
    // show the one picture chosen.
    const char* picture = kind == 0   ? "유저인터페이스\\item\\하얀누벨.bmp"
                          : kind == 1 ? "유저인터페이스\\item\\화이트미네리케.bmp"
                                      : kMixed[ScatterRand(3)];
    CEffectPrim* prim = fx.LaunchStandardPrim(kScatterItemPrim, picture);
    for (PrimLayer& layer : prim->m_layers) {
        layer.counter = 0;
        layer.values[7] = 3.0f;
        layer.angle2 = int16_t(ScatterAngle());
        layer.alpha = 0;
        layer.bytes[0] = 0;
        layer.turn = int16_t(fx.m_duration - 50);
        const float x = float(ScatterRand(160) - 80);
        const float z = float(ScatterRand(160) - 80);
        // Samples the ground at the item's own spot, then lifts the item 5 to 70 units above it,
        // so items follow sloping land.
        const float y = ScatterGroundHeight(fx.m_pos.x + x, fx.m_pos.z + z) - 5 - float(ScatterRand(66));
        layer.corners[0] = {x + fx.m_pos.x, y, z + fx.m_pos.z};
        ScatterTumblingAngles(layer);
        layer.radius = 3 + 0.1f * float(ScatterRand(11));
        layer.values[8] = float(ScatterAngle());
        layer.bytes[2] = 7;
    }
}

namespace {

bool ProcessFireworks(CQelEffect& fx, const EffectRow&) {
    ScatterFollowPlayer(fx);
    if (fx.m_frame != 0) return true;
    // The shift happens on frame 0 alone, after the player's position was copied. The corners
    // below keep it, while the next call sets m_pos from the player again.
    fx.m_pos.x -= 15;
    CEffectPrim* prim = fx.LaunchStandardPrim(kScatterFireworkPrim, "effect\\pok1.tga", 3);
    fx.SetPrimTextures(prim, {"effect\\pok1.tga", "effect\\pok3.tga", "effect\\pok2.tga"});
    for (PrimLayer& layer : prim->m_layers) {
        // Starts between -300 and -349, so the layers are out of step with one another by up to 49
        // counts.
        layer.counter = -300 - ScatterRand(50);
        layer.turn = int16_t(ScatterAngle());
        for (Vector3d& corner : layer.corners) corner = fx.m_pos;
        layer.alpha = 0;
        layer.size = 2.0f;
        layer.bytes[0] = uint8_t(ScatterRand(5));
        layer.bytes[1] = 0;
        layer.bytes[3] = 0;
        // One of the four values 0, 20, 40 and 60.
        layer.bytes[2] = uint8_t(20 * ScatterRand(4));
        layer.radius = 0.4f + 0.004f * float(ScatterRand(100));
        layer.angle2 = int16_t(ScatterAngle());
        layer.angle3 = int16_t(ScatterAngle());
    }
    return true;
}

}  // namespace

void PlayFireworkSound(CQelEffect& fx) {
    if (fx.m_frame == 300) g_actorSeams.playWave("effect\\폭죽.wav", Vector3d{}, 250, 40, 1.0f);
    // Going back to 299 lets a counter that moves by one per call reach 300 again on the next
    // call. The sound then repeats every 2002 calls.
    if (fx.m_frame > 2300) fx.m_frame = 299;
}

// The table is static, so the returned rows can refer to it after the call ends.
EffectRows AmbientScatterScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 163, .script = ProcessCherryPetals, .duration = 99999999},
        {.id = 297, .script = ProcessFireworks, .duration = 99999999},
        {.id = 333, .script = LaunchMapleLeaves, .duration = 99999999},
    };
    return kRows;
}
