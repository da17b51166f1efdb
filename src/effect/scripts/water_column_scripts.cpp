// Standing sheets and columns: waterfalls and water curtains with their splash drops, cloud and glow
// rings stacked over an actor, and the healing fountain.
#include <cstdint>
#include <utility>

#include "actor/actor_seams.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/water_column_scripts.h"

namespace {

// Launches sheets, drops and columns by writing the starting state of a primitive's layers on
// frame 0. The Launch routines return on any other frame and otherwise take the owner's position
// first, as the column tops are computed from it. Waterfalls and curtains share WaterLaunchSheet
// and WaterSheetLayer; the two columns share WaterColumnRing and store their top in the effect's
// target fields. The healing fountain fills its layers itself and also follows the owner after
// frame 0.
constexpr int32_t kWaterFountainPrim = 62, kWaterCloudColumnPrim = 66, kWaterSheetPrim = 79,
                  kWaterSplashPrim = 80, kWaterGlowColumnPrim = 129;
// Layer widths of a sheet: from 80, 13 less each layer.
constexpr float kWaterSheetWidths[kPrimLayerCount] = {80, 67, 54, 41};
// Where a splash primitive's four drops go, in the order they are drawn.
constexpr int kWaterDropCorners[] = {2, 0, 3, 1};
// Whole-number bytes taken from a float stay within this before they are cut to 8 bits.
constexpr int32_t kWaterByteLimit = 1 << 30;

int32_t WaterRand(int32_t n) { return g_actorSeams.rand() % n; }

// With first = 0 all layers go off, and the column routines then switch on the ones they use.
void WaterLayersOffFrom(CEffectPrim* prim, int first) {
    for (int k = first; k < kPrimLayerCount; ++k) prim->m_layers[k].state = 0;
}

// A water sheet with the three pictures of its set: 1 the second waterfall, 10 the white curtain,
// any other the first waterfall.
CEffectPrim* WaterLaunchSheet(CQelEffect& effect, int8_t set) {
    static constexpr const char* kFirst[] = {"effect\\waterfall11.tga", "effect\\waterfall12.tga",
                                             "effect\\waterfall13.tga"};
    static constexpr const char* kSecond[] = {"effect\\waterfall31.tga", "effect\\waterfall32.tga",
                                              "effect\\waterfall33.tga"};
    static constexpr const char* kWhite[] = {"effect\\alpha_down.tga", "effect\\alpha_down.tga",
                                             "effect\\alpha_down.tga"};
    const char* const* names = set == 1 ? kSecond : set == 10 ? kWhite : kFirst;
    CEffectPrim* prim = effect.LaunchStandardPrim(kWaterSheetPrim, names[0]);
    // The launch call takes one picture, so the full set of three is put in afterwards, with the
    // first one repeated.
    CQelEffect::SetPrimTextures(prim, {names[0], names[1], names[2]});
    return prim;
}

// Layer k of a sheet falling from the side given, its drop points 40 units apart.
PrimLayer& WaterSheetLayer(CEffectPrim* prim, int k, int32_t side) {
    PrimLayer& layer = prim->m_layers[k];
    layer.state = 1;
    layer.counter = 0;
    layer.bytes[0] = uint8_t(side);
    // Fills values 0 to 19 with 0, 40, 80 and so on up to 760.
    for (int i = 0; i < 20; ++i) layer.values[i] = float(40 * i);
    return layer;
}

// Layer k of a column of rings standing on base and reaching to top.
void WaterColumnRing(CEffectPrim* prim, int k, int16_t alpha, float size, const Vector3d& base,
                     const Vector3d& top, int8_t mark) {
    PrimLayer& layer = prim->m_layers[k];
    layer.state = 1;
    layer.counter = 0;
    layer.alpha = alpha;
    layer.radius = 0;
    layer.size = size;
    // The size is written twice, here and in size, so the starting size can still be read if the
    // other one changes.
    layer.values[0] = size;
    layer.turn = int16_t(25 * k);
    layer.corners[1] = base;
    layer.corners[3] = top;
    layer.bytes[0] = uint8_t(mark);
}

// The top takes the place of the effect's target point, so a target given at launch is lost after
// a column has been launched.
void WaterSetTop(CQelEffect& effect, const Vector3d& top) {
    effect.m_targetX = top.x;
    effect.m_launchParam = top.y;
    effect.m_targetZ = top.z;
}

}  // namespace

// The picture argument is unnamed and unused: set alone picks the pictures. speedKind 1 halves the
// base radius from 36 to 18.
void LaunchWaterfall(CQelEffect& fx, const char*, int8_t side, int8_t speedKind, int8_t set) {
    if (fx.m_frame != 0) return;
    fx.FollowOwnerPosition();
    CEffectPrim* prim = WaterLaunchSheet(fx, set);
    // Clamped first because converting a float beyond the integer range is undefined. The cast
    // then keeps the low 8 bits, so 300 becomes 44.
    const auto fall = uint8_t(TruncClamped(fx.m_scriptFloat, -kWaterByteLimit, kWaterByteLimit));
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = WaterSheetLayer(prim, k, side);
        layer.alpha = 80;
        layer.radius = float((speedKind == 1 ? 18 : 36) + k);
        layer.bytes[2] = fall;
        // The layers stand one unit apart in depth, at -1, 0, 1 and 2. The curtain packs them
        // closer, at steps of 0.25.
        layer.corners[0].z = float(k - 1);
        layer.size = kWaterSheetWidths[k];
        layer.bytes[1] = 0;
    }
}

// Shape 10 gives a fainter sheet that starts with no width, shape 1 a narrow one, and any other
// shape the full waterfall widths. Byte 2 is fixed at 10, where the waterfall takes it from
// m_scriptFloat.
void LaunchWaterCurtain(CQelEffect& fx, int32_t side, int8_t shape, int8_t set) {
    if (fx.m_frame != 0) return;
    fx.FollowOwnerPosition();
    CEffectPrim* prim = WaterLaunchSheet(fx, set);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = WaterSheetLayer(prim, k, side);
        layer.alpha = shape == 10 ? 70 : 120;
        layer.radius = float(36 + k);
        layer.bytes[2] = 10;
        layer.corners[0].z = 0.25f * float(k) - 1;
        // Shape 1 gives widths of 30, 24, 18 and 12 for layers 0 to 3.
        layer.size = shape == 10 ? 0.0f : shape == 1 ? float(30 - 6 * k) : kWaterSheetWidths[k];
        layer.bytes[1] = shape == 10 ? 10 : 1;
    }
}

void LaunchSplashDrops(CQelEffect& fx, int8_t swap, int8_t narrow) {
    if (fx.m_frame != 0) return;
    fx.FollowOwnerPosition();
    // Drawn once per call, with a chance of one in ten, so the drops of a primitive share one
    // picture and the radius that suits it.
    const bool waterDrop = WaterRand(10) == 0;
    CEffectPrim* prim = fx.LaunchStandardPrim(
        kWaterSplashPrim, waterDrop ? "effect\\waterp1.tga" : "effect\\freeze_a_small.bmp");
    prim->m_scale = 4.0f;
    for (PrimLayer& layer : prim->m_layers) {
        layer.state = 1;
        layer.size = 0.05f;
        layer.bytes[11] = uint8_t(swap);
        layer.bytes[12] = uint8_t(narrow);
        layer.radius = waterDrop ? 7.0f : 4.5f;
        for (int drop = 0; drop < 4; ++drop) {
            // Narrow drops spread from -11 to 11, the others from -22 to 22.
            float x = float(narrow ? WaterRand(23) - 11 : WaterRand(45) - 22);
            const float y = float(WaterRand(30));
            float z = float(WaterRand(11) - 5);
            // Each drop owns four values in a row: drop 2 fills values 8 to 11.
            for (int a = 0; a < 4; ++a) layer.values[4 * drop + a] = float(WaterRand(360));
            // Lays the wide spread along z and the shallow one along x, for a sheet that stands
            // the other way. The swap comes after the draws, so the ranges stay with their axes.
            if (swap == 1) std::swap(x, z);
            layer.corners[kWaterDropCorners[drop]] = {x, y, z};
        }
        layer.bytes[0] = 2;
    }
}

// kind sorts into wide, thin or plain rings and separately sets the opacity: 11 is wide but starts
// at alpha 0, and 10 has plain sizes with alpha 25.
void LaunchCloudColumn(CQelEffect& fx, const char* texture, int8_t kind) {
    if (fx.m_frame != 0) return;
    fx.FollowOwnerPosition();
    CEffectPrim* prim = fx.LaunchStandardPrim(kWaterCloudColumnPrim, texture);
    WaterLayersOffFrom(prim, 0);
    const bool wide = kind == 1 || kind == 11;
    const bool thin = kind == 2 || kind == 12 || kind == 13;
    const int16_t alpha = thin ? 30 : kind == 10 ? 25 : kind == 11 ? 0 : 40;
    // Kind 10 is a low, narrow column.
    const float reach = kind == 10 ? 15.0f : 70.0f, height = kind == 10 ? 60.0f : 300.0f;
    // The top is shifted in x and z as well as y, so the column leans: for kind 10 it lies 15
    // units to the side and 60 off in height.
    const Vector3d top{fx.m_pos.x - reach, fx.m_pos.y - height, fx.m_pos.z - reach};
    WaterSetTop(fx, top);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        // Layer 3 takes the size of layer 0. Wide columns get 4, 6, 8 and 4, thin ones 1, 1.5, 2
        // and 1, and the rest 2, 3, 4 and 2.
        const float step = float(k == 3 ? 0 : k);
        const float size = wide ? 4 + 2 * step : thin ? 1 + 0.5f * step : 2 + step;
        WaterColumnRing(prim, k, alpha, size, fx.m_pos, top, kind);
    }
    // Must follow the loop, since WaterColumnRing sets the counter to 0. It puts layer 3 at
    // another point of its run than layer 0, which has the same size.
    prim->m_layers[3].counter = 180;
}

void LaunchUpperGlowColumn(CQelEffect& fx, const char* texture, int8_t mark) {
    if (fx.m_frame != 0) return;
    fx.FollowOwnerPosition();
    CEffectPrim* prim = fx.LaunchStandardPrim(kWaterGlowColumnPrim, texture);
    WaterLayersOffFrom(prim, 0);
    const Vector3d top{fx.m_pos.x, fx.m_pos.y - 40, fx.m_pos.z};
    WaterSetTop(fx, top);
    // Uses three rings of size 3, 3.5 and 4; layer 3 stays off from the call above. Unlike the
    // cloud column, the top is straight above the base.
    for (int k = 0; k < 3; ++k) WaterColumnRing(prim, k, 30, 3 + 0.5f * float(k), fx.m_pos, top, mark);
}

namespace {

bool ProcessHealingFountain(CQelEffect& fx, const EffectRow&) {
    // Placed before the frame check, so the effect keeps up with a moving owner for its whole
    // life.
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return true;
    CEffectPrim* prim = fx.LaunchStandardPrim(kWaterFountainPrim, "effect\\cloud11.tga");
    prim->m_scale = 4;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.counter = 0;
        layer.size = 8;
        layer.alpha = 0;
        layer.angle3 = 90;
        layer.angle = 0;
        for (uint8_t& byte : layer.bytes) byte = 0;
        // Tilts of 90, 70, 50 and 30 for layers 0 to 3, while the radius grows from 3.0 to 3.6.
        layer.angle2 = int16_t(90 - 20 * k);
        layer.turn = int16_t(10 * k);
        layer.radius = 3.0f + 0.2f * float(k);
        // Every value of a layer starts equal: 3 in layer 0, then 2.5, 2 and 1.5.
        for (float& value : layer.values) value = 3.0f - 0.5f * float(k);
    }
    fx.PlayEffectWave("_heal_effect.wav");
    return true;
}

}  // namespace

EffectRows WaterColumnScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 224, .script = ProcessHealingFountain, .duration = 300},
    };
    return kRows;
}
