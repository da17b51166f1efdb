// Layered halo, picture, letter and whirl scripts: one primitive whose four layers carry arcs, a
// growing picture, a row of letters or a whirl, filled once at a fixed frame.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "actor/actor_seams.h"
#include "data/skill_queries.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/layered_halo_scripts.h"

namespace {

// Launches textured primitives whose layers are set up once, on a chosen frame. A launcher can be
// called on each run of a script, since it compares m_frame with its launch frame and adds nothing
// on other frames. On a match, LaunchHaloPrim creates the primitive with its layers off,
// ClearHaloLayer turns on and zeroes a layer, and the launcher then writes sizes, speeds and
// kinds. That order matters, because a later clear would wipe the values and bytes again. The rows
// at the end tie effect ids to small scripts built on these routines.
constexpr int32_t kHaloFirePrim = 118, kHaloArcPrim = 108, kHaloPicturePrim = 68, kHaloWhirlPrim = 103,
                  kHaloGlowPrim = 131, kHaloCrownPrim = 171;
// The arc tables, the letter textures and the fill loops share this count. If it grows, extend the
// tables too: a short row compiles and is filled with zeros and null textures.
constexpr int32_t kHaloLayerCount = 4;
constexpr int32_t kHaloFixedSkill = 2285;
// Skill names come from the data scripts: longer ones are not picture names.
constexpr size_t kSkillPictureNameMax = 63;

// Gives 0 to n - 1 for a non-negative rand. It divides by n, so n must not be 0.
int32_t HaloRand(int32_t n) { return g_actorSeams.rand() % n; }

// The layer filled from nothing: alpha, counter, points and point flags 0.
PrimLayer& ClearHaloLayer(CEffectPrim* prim, int32_t k) {
    PrimLayer& layer = prim->m_layers[k];
    // Switches the layer back on after LaunchHaloPrim turned it off. Sizes, angles, radius and
    // corners are not reset here, so a caller that depends on one of them has to write it.
    layer.state = 1;
    layer.alpha = 0;
    layer.counter = 0;
    std::fill(std::begin(layer.values), std::end(layer.values), 0.0f);
    std::fill(std::begin(layer.bytes), std::end(layer.bytes), uint8_t{0});
    return layer;
}

// Every layer off, then the ones the routine fills.
CEffectPrim* LaunchHaloPrim(CQelEffect& effect, int32_t primId, const char* texture) {
    CEffectPrim* prim = effect.LaunchStandardPrim(primId, texture);
    for (PrimLayer& layer : prim->m_layers) layer.state = 0;
    return prim;
}

// The names differ from the layer fields they feed: span goes to angle2, radius to size, rotation
// to turn, speed to radius and width to angle3.
struct HaloArcLayer {
    int16_t span;
    float radius;
    int16_t rotation;
    float speed;
    int16_t width;
};
constexpr HaloArcLayer kFireArcLayers[kHaloLayerCount] = {
    {315, 25, 0, 2.4f, 70}, {315, 22, 90, 2.7f, 57}, {315, 19, 180, 3.0f, 45}, {360, 30, 0, 2.2f, 90}};
// The first index is the style: 1 picks the second set and other values the first.
constexpr HaloArcLayer kArcHaloLayers[2][kHaloLayerCount] = {
    {{315, 27, 0, 4.5f, 85}, {315, 28, 90, 5.0f, 80}, {315, 29, 180, 5.5f, 70}, {315, 30, 270, 5.0f, 75}},
    {{315, 30, 90, 5.5f, 50}, {315, 29, 180, 6.0f, 55}, {315, 28, 270, 6.5f, 65}, {315, 27, 0, 6.0f, 60}}};

PrimLayer& FillHaloArcLayer(CEffectPrim* prim, int32_t k, const HaloArcLayer& arc) {
    PrimLayer& layer = ClearHaloLayer(prim, k);
    layer.angle2 = arc.span;
    layer.size = arc.radius;
    layer.turn = arc.rotation;
    layer.radius = arc.speed;
    layer.angle3 = arc.width;
    // ClearHaloLayer leaves the corners alone, so this height is zeroed separately.
    layer.corners[0].y = 0;
    return layer;
}

// One word, one letter per layer. Layer 0 holds the last letter: in the first row the places are
// -4, -10, -16 and -22 for l, u, o and s, so going up from the lowest place reads s, o, u, l.
struct HaloLetterRow {
    int32_t frame;
    const char* textures[kHaloLayerCount];
    int32_t firstDelay;
    float firstPlace, placeStep;
};
constexpr HaloLetterRow kHaloLetterRows[] = {
    {1,
     {"effect\\soul_l.tga", "effect\\soul_u.tga", "effect\\soul_o.tga", "effect\\soul_s.tga"},
     -60,
     -4,
     -6},
    {21,
     {"effect\\soul_k.tga", "effect\\soul_n.tga", "effect\\soul_i.tga", "effect\\soul_l.tga"},
     -120,
     22,
     -6},
};

}  // namespace

std::string SkillPicturePath(int32_t skillId) {
    const std::string_view name = GetSkillIdName(skillId);
    // The name becomes part of a path: nothing that leaves the item folder.
    const bool leaves =
        name.find("..") != std::string_view::npos || name.find_first_of("\\/:") != std::string_view::npos;
    // A name of 63 bytes passes and one of 64 is refused as a whole, not cut short, so a caller
    // gets either a full path or an empty string.
    if (name.empty() || name.size() > kSkillPictureNameMax || leaves) return {};
    return "유저인터페이스\\item\\" + std::string(name) + ".bmp";
}

void LaunchFireArcHalo(CQelEffect& fx, const char* texture, int32_t) {
    // The frame test comes before the position update, so this halo takes the owner's position at
    // launch only, while the other launchers here refresh it on each call.
    if (fx.m_frame != 0) return;
    fx.PlayEffectWave("effect\\EF_FlameWard.wav");
    fx.FollowOwnerPosition();
    CEffectPrim* prim = LaunchHaloPrim(fx, kHaloFirePrim, texture);
    prim->m_scale = 13.0f;
    for (int32_t k = 0; k < kHaloLayerCount; ++k) FillHaloArcLayer(prim, k, kFireArcLayers[k]);
}

void LaunchArcHalo(CQelEffect& fx, const char* texture, int32_t size, uint8_t style) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = LaunchHaloPrim(fx, kHaloArcPrim, texture);
    prim->m_scale = float(size);
    for (int32_t k = 0; k < kHaloLayerCount; ++k) {
        PrimLayer& layer = FillHaloArcLayer(prim, k, kArcHaloLayers[style == 1 ? 1 : 0][k]);
        // Copies of the width and size just filled in, so this must follow FillHaloArcLayer. For
        // style 0, layer 0 they are 85 and 27.
        layer.corners[1].x = float(layer.angle3);
        layer.corners[1].y = layer.size;
    }
}

// Three sources for the picture, tested in order: kind 2 takes the fixed skill whatever the frame,
// a launch frame above 0 takes a random skill, and only the remaining case uses the texture
// argument.
void LaunchPictureDisc(CQelEffect& fx, const char* texture, int16_t launchFrame, int16_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != launchFrame) return;
    std::string picture;
    if (kind == 2) {
        picture = SkillPicturePath(kHaloFixedSkill);
    } else if (launchFrame > 0) {
        const bool early = g_actorSeams.rand() % 2 == 0;
        // An even draw gives skill ids 9 to 20, an odd one 80 to 92.
        picture = SkillPicturePath(early ? 9 + HaloRand(12) : 80 + HaloRand(13));
    } else {
        // Building a std::string from a null pointer is undefined, so null becomes an empty string
        // and ends up as the default picture below.
        picture = texture ? texture : "";
    }
    // A refused name shows the default picture, as a missing file would.
    CEffectPrim* prim = LaunchHaloPrim(fx, kHaloPicturePrim, picture.empty() ? nullptr : picture.c_str());
    prim->m_scale = 0;
    PrimLayer& layer = ClearHaloLayer(prim, 0);
    // Random skill pictures and late kind 2 pictures share this slower setting; a launch on frame
    // 0 gets radius 18 and kind 1.
    const bool slow = launchFrame > 0;
    layer.radius = slow ? 5.0f : 18.0f;
    layer.values[0] = slow ? 1.0f : 0.0f;
    layer.kind() = slow ? 4 : 1;
}

void LaunchGlowDisc(CQelEffect& fx, const char* texture) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = LaunchHaloPrim(fx, kHaloGlowPrim, texture);
    prim->m_scale = 0;
    PrimLayer& layer = ClearHaloLayer(prim, 0);
    // These fields are outside what ClearHaloLayer resets, so they are zeroed by hand.
    layer.angle = layer.angle2 = layer.turn = layer.angle3 = 0;
    layer.size = 0;
    std::fill(std::begin(layer.corners), std::end(layer.corners), Vector3d{});
    layer.radius = 24.0f;
    layer.kind() = 1;
}

void LaunchLetterRow(CQelEffect& fx, int32_t) {
    fx.FollowOwnerPosition();
    for (const HaloLetterRow& row : kHaloLetterRows) {
        if (fx.m_frame != row.frame) continue;
        CEffectPrim* prim = LaunchHaloPrim(fx, kHaloPicturePrim, row.textures[0]);
        // The launch takes one texture, so the full set of four is assigned here. Each layer's
        // flag is its own index, the same as its letter's position in this list.
        CQelEffect::SetPrimTextures(prim,
                                    {row.textures[0], row.textures[1], row.textures[2], row.textures[3]});
        prim->m_scale = 0;
        for (int32_t k = 0; k < kHaloLayerCount; ++k) {
            PrimLayer& layer = ClearHaloLayer(prim, k);
            // Later layers get higher counters: the first row yields -60, -40, -20 and 0, the
            // second -120, -100, -80 and -60.
            layer.counter = row.firstDelay + 20 * k;
            layer.radius = 5.0f;
            layer.values[0] = row.firstPlace + row.placeStep * float(k);
            layer.flag() = uint8_t(k);
            layer.kind() = 2;
        }
    }
}

void LaunchWhirlDisc(CQelEffect& fx, const char* texture, uint8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = LaunchHaloPrim(fx, kHaloWhirlPrim, texture);
    prim->m_scale = 0;
    PrimLayer& layer = ClearHaloLayer(prim, 0);
    layer.size = 40.0f;
    layer.turn = int16_t(HaloRand(360));
    layer.radius = 2.0f;
    layer.values[0] = 50.0f;
    layer.values[1] = 5.0f;
    layer.flag() = 10;
    layer.kind() = kind;
    layer.bytes[5] = 0;
    // Kind 10 starts from the common setup and replaces size, values[0], flag, radius and
    // bytes[5]; the random turn and values[1] stay as set above.
    if (kind != 10) return;
    layer.size = 14.0f;
    layer.values[0] = 70.0f;
    layer.flag() = 14;
    layer.radius = 0;
    layer.bytes[5] = 1;
}

namespace {

bool ProcessMoonPicture(CQelEffect& fx, const EffectRow& row) {
    LaunchPictureDisc(fx, row.params.texture, 0, 0);
    return true;
}

bool ProcessCrownQuads(CQelEffect& fx, const EffectRow&) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return true;
    // Four primitives with one layer each: o runs 0, 360, 720, 1080, and o / 4 places them at 0,
    // 90, 180 and 270.
    for (int32_t o = 0; o < 1440; o += 360) {
        CEffectPrim* prim = LaunchHaloPrim(fx, kHaloCrownPrim, "effect\\vg_crown_mercy.tga");
        PrimLayer& layer = ClearHaloLayer(prim, 0);
        layer.values[6] = float(o / 4);
        layer.values[7] = -8.0f;
        layer.radius = 8.0f;
        layer.flag() = 1;
    }
    return true;
}

// The row's count of pictures of its variant's kind, 30 frames apart.
bool ProcessSkillPictures(CQelEffect& fx, const EffectRow& row) {
    // The loop runs on each call, and LaunchPictureDisc lets through only the picture whose frame
    // has come. With a count of 5 those are frames 1, 31, 61, 91 and 121. The + 1 keeps the first
    // frame above 0, without which a picture of kind 0 would fall back to the empty texture.
    for (int16_t i = 0; i < row.params.count; ++i)
        LaunchPictureDisc(fx, "", int16_t(30 * i + 1), int16_t(row.params.variant));
    return true;
}

}  // namespace

EffectRows LayeredHaloScriptRows() {
    // The texture number does not follow the id throughout: 471 uses hanmoon7, and 472 and 473 use
    // 5 and 6.
    static constexpr EffectRow kRows[] = {
        {.id = 467,
         .script = ProcessMoonPicture,
         .duration = 300,
         .alwaysRun = true,
         .params = {.texture = "effect\\hanmoon1.tga"}},
        {.id = 468,
         .script = ProcessMoonPicture,
         .duration = 300,
         .alwaysRun = true,
         .params = {.texture = "effect\\hanmoon2.tga"}},
        {.id = 469,
         .script = ProcessMoonPicture,
         .duration = 300,
         .alwaysRun = true,
         .params = {.texture = "effect\\hanmoon3.tga"}},
        {.id = 470,
         .script = ProcessMoonPicture,
         .duration = 300,
         .alwaysRun = true,
         .params = {.texture = "effect\\hanmoon4.tga"}},
        {.id = 471,
         .script = ProcessMoonPicture,
         .duration = 300,
         .alwaysRun = true,
         .params = {.texture = "effect\\hanmoon7.tga"}},
        {.id = 472,
         .script = ProcessMoonPicture,
         .duration = 300,
         .alwaysRun = true,
         .params = {.texture = "effect\\hanmoon5.tga"}},
        {.id = 473,
         .script = ProcessMoonPicture,
         .duration = 300,
         .alwaysRun = true,
         .params = {.texture = "effect\\hanmoon6.tga"}},
        {.id = 803, .script = ProcessSkillPictures, .duration = 500, .params = {.count = 10}},
        {.id = 808, .script = ProcessSkillPictures, .duration = 500, .params = {.variant = 2, .count = 5}},
        {.id = 1051, .script = ProcessCrownQuads, .duration = 999},
    };
    return kRows;
}
