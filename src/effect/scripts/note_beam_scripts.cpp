// Single pictures and flying notes built from a primitive's layer records: countdown digits, composite
// pictures, the line beam towards the target and the notes that stream, swirl or ring around it.
#include <cstdint>

#include "actor/actor_seams.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

namespace {

// Starts pictures, a beam and flying notes by launching additive primitives and writing the
// starting values into their layer records. A Process function takes a texture or kind from its
// row, or uses fixed ones, and hands them to the launchers. Each launcher follows the owner on
// every call, then returns unless the effect's frame is one it launches on, so the position stays
// current while primitives are created only on those frames. The table at the end ties effect ids
// to the Process functions.
constexpr int32_t kCounterPicturePrim = 147, kCompositePicturePrim = 148, kLineBeamPrim = 154,
                  kNoteStreamPrim = 155, kNoteRingPrim = 156, kNoteSwirlPrim = 170;

// Gives 0 to n - 1, so NoteRand(21) ends at 20; n must not be zero, since it is the divisor.
int32_t NoteRand(int32_t n) { return g_actorSeams.rand() % n; }

// Uses only the x and z differences, so height plays no part in the aim. The launchers call this
// after following the owner, and the result is a snapshot: a layer keeps the angle it was given at
// launch.
int16_t TowardsTarget(const CQelEffect& effect) {
    int16_t angle = 0;
    AngleFromVector(effect.m_targetX - effect.m_pos.x, effect.m_targetZ - effect.m_pos.z, &angle);
    return angle;
}

// Degrees brought into 0 to 360 by one turn either way.
float WrapNoteAngle(float degrees) {
    // One turn is enough for the sums built below: with a target angle of 0 to 360 the lowest is
    // -45, which becomes 315, and the highest is 360 + 359 = 719, which becomes 359.
    if (degrees < 0) return degrees + 360;
    // Exactly 360 becomes 0, so a full turn and no turn are stored alike.
    if (degrees >= 360) return degrees - 360;
    return degrees;
}

// A launcher using this test fires three times, ten frames apart, instead of once at the start.
bool OnNoteFrame(int32_t frame) { return frame == 0 || frame == 10 || frame == 20; }

// One flying note: the stream keeps its turns within 45 degrees of the target line, the swirl turns
// anywhere.
void FillNoteLayer(PrimLayer& layer, float size, int16_t towards, bool swirl, uint8_t kind) {
    layer.size = size;
    // The draw of 0 to 20 gives a radius from 3.0 to 5.0 in steps of 0.1.
    layer.radius = 3.0f + 0.1f * float(NoteRand(21));
    layer.counter = 0;
    layer.angle3 = towards;
    layer.corners[2] = Vector3d{0, -5, 0};
    layer.corners[0] = Vector3d{0, -5, 0};
    const float w = towards;
    // NoteRand(91) - 45 includes both ends, -45 and 45. Each call draws again, so the four slots
    // filled through it differ from one another.
    auto turn = [&] { return swirl ? w + float(NoteRand(360)) : w + float(NoteRand(91) - 45); };
    // Slots 0 to 4 and 5 to 9 are two sets of the same shape: the target angle, two random turns,
    // then two fixed 180s.
    layer.values[0] = w;
    layer.values[1] = turn();
    layer.values[2] = turn();
    layer.values[3] = layer.values[4] = 180;
    layer.values[5] = w;
    layer.values[6] = turn();
    layer.values[7] = turn();
    layer.values[8] = layer.values[9] = 180;
    layer.values[12] = layer.values[13] = 0;
    // Has to come after all ten angles are written, because the random turns may leave the range:
    // a target angle of 20 with a draw of -45 gives -25, stored as 335.
    for (int i = 0; i <= 9; ++i) layer.values[i] = WrapNoteAngle(layer.values[i]);
    layer.bytes[0] = kind;
}

// m_scriptFloat is the composite's speed and m_scriptFloat3 its turn; m_launchParam the target's
// height. Each launcher acts on its own frames only.
void LaunchCounterPicture(CQelEffect& fx, const char* texture, int32_t kind, int32_t) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kCounterPicturePrim);
    CQelEffect::SetPrimTextures(prim, {texture});
    prim->m_scale = 0.0f;
    PrimLayer& layer = CQelEffect::OnlyLayerZero(prim);
    // Kinds 1 and 2 share the larger radius but get different layer kinds, 6 and 7; any other kind
    // falls back to radius 13 and layer kind 5.
    layer.radius = kind == 1 || kind == 2 ? 21.0f : 13.0f;
    layer.kind() = kind == 1 ? 6 : kind == 2 ? 7 : 5;
    layer.values[0] = 0;
    layer.alpha = 0;
    layer.bytes[0] = 0;
    // Starts at 1 because slot 0 is cleared above; together they leave slots 0 to 20 at zero.
    for (int i = 1; i <= 20; ++i) layer.values[i] = 0;
}

void LaunchCompositePicture(CQelEffect& fx, const char* first, const char* second, int32_t) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kCompositePicturePrim);
    CQelEffect::SetPrimTextures(prim, {first, second});
    PrimLayer& layer = CQelEffect::OnlyLayerZero(prim);
    // Values below 5 count as not set: 0 or 4.9 gives 20, while 5 is kept.
    layer.radius = fx.m_scriptFloat >= 5.0f ? fx.m_scriptFloat : 20.0f;
    const float turn = fx.m_scriptFloat3;
    // Both ends are valid, so a turn of 0 stays 0 and only values outside 0 to 360 become 45. The
    // range test also keeps the narrowing cast in bounds; fractions are cut, 90.7 giving 90.
    layer.turn = turn >= 0 && turn <= 360 ? int16_t(turn) : int16_t(45);
    layer.angle3 = int16_t(NoteRand(360));
    layer.values[0] = -2.0f;
    layer.values[1] = 0;
}

void LaunchLineBeam(CQelEffect& fx, uint8_t kind, const char* texture) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kLineBeamPrim);
    CQelEffect::SetPrimTextures(prim, {texture});
    PrimLayer& layer = CQelEffect::OnlyLayerZero(prim);
    layer.radius = 100.0f;
    layer.values[0] = 50.0f;
    layer.size = 5.0f;
    layer.values[2] = 80.0f;
    // Aimed once, on frame 0; a target or owner that moves later does not change this angle.
    layer.angle3 = TowardsTarget(fx);
    layer.alpha = 0;
    layer.bytes[0] = kind;
}

// Frames 0, 10 and 20.
void LaunchNoteStream(CQelEffect& fx, const char* texture, uint8_t kind) {
    fx.FollowOwnerPosition();
    if (!OnNoteFrame(fx.m_frame)) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kNoteStreamPrim);
    CQelEffect::SetPrimTextures(prim, {texture});
    prim->m_scale = 0.0f;
    PrimLayer& layer = CQelEffect::OnlyLayerZero(prim);
    // Sizes run from 0.8 to 1.0. The target angle is taken again on each launch frame, so notes
    // started on frame 20 use the positions of that frame.
    FillNoteLayer(layer, 0.8f + 0.01f * float(NoteRand(21)), TowardsTarget(fx), false, kind);
}

void LaunchNoteSwirl(CQelEffect& fx, const char* texture, uint8_t kind) {
    fx.FollowOwnerPosition();
    if (!OnNoteFrame(fx.m_frame)) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kNoteSwirlPrim);
    CQelEffect::SetPrimTextures(prim, {texture});
    prim->m_scale = 0.0f;
    // Read once before the loop, so the layers of one primitive share a target angle and differ
    // only in their random draws.
    const int16_t towards = TowardsTarget(fx);
    // Unlike the other launchers, which fill a single layer, this one sets state and values on
    // every layer of the primitive.
    for (PrimLayer& layer : prim->m_layers) {
        layer.state = 1;
        // The step here is 0.001, so sizes barely vary: 0.4 to 0.42.
        FillNoteLayer(layer, 0.4f + 0.001f * float(NoteRand(21)), towards, true, kind);
    }
}

void LaunchNoteRing(CQelEffect& fx, const char* texture, uint8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kNoteRingPrim);
    CQelEffect::SetPrimTextures(prim, {texture});
    prim->m_scale = 0.0f;
    PrimLayer& layer = CQelEffect::OnlyLayerZero(prim);
    layer.radius = 6.0f;
    layer.values[8] = 0;
    layer.alpha = 120;
    // The launch position is copied into the layer, with y lowered by 6, which is higher up since
    // smaller y is higher. Later moves of the owner do not alter these copies.
    layer.extra(0) = fx.m_pos.x;
    layer.extra(2) = fx.m_pos.z;
    layer.extra(7) = fx.m_pos.y - 6;
    layer.turn = int16_t(NoteRand(360));
    layer.angle2 = 45;
    layer.bytes[0] = 0;
    // Only kind 1 sets this byte; every other variant is stored as 0.
    layer.bytes[1] = kind == 1 ? 1 : 0;
}

// Kind 0 selects the small radius of 13, and the row supplies the digit's texture.
bool ProcessCountdownDigit(CQelEffect& fx, const EffectRow& row) {
    LaunchCounterPicture(fx, row.params.texture, 0, 0);
    return true;
}

// The row's variant must be 1 or 2 to get the large picture; the two rows using this script pass
// one each.
bool ProcessSpellPicture(CQelEffect& fx, const EffectRow& row) {
    LaunchCounterPicture(fx, "effect\\orisan_spell.bmp", row.params.variant, 0);
    return true;
}

// Shares kind 2, and so radius 21 and layer kind 7, with the second spell picture.
bool ProcessKissPicture(CQelEffect& fx, const EffectRow&) {
    LaunchCounterPicture(fx, "effect\\kiss2.bmp", 2, 0);
    return true;
}

bool ProcessCompositePicture(CQelEffect& fx, const EffectRow&) {
    LaunchCompositePicture(fx, "effect\\W_Comp_00.tga", "effect\\W_Comp_24.tga", 0);
    return true;
}

// The beam launches on frame 0 alone and each stream on frames 0, 10 and 20, so one run makes
// seven primitives.
bool ProcessNoteBeam(CQelEffect& fx, const EffectRow& row) {
    const auto kind = uint8_t(row.params.variant);
    LaunchLineBeam(fx, kind, "effect\\line3.tga");
    LaunchNoteStream(fx, "effect\\melody_a.bmp", kind);
    LaunchNoteStream(fx, "effect\\melody_b.bmp", kind);
    return true;
}

// Passes kind 2 itself, so the row needs no variant.
bool ProcessBareBeam(CQelEffect& fx, const EffectRow&) {
    LaunchLineBeam(fx, 2, "effect\\line3.tga");
    return true;
}

bool ProcessNoteSwirl(CQelEffect& fx, const EffectRow&) {
    // Each texture is listed twice to get two primitives of it per launch frame: four at a time,
    // twelve over the three frames.
    for (const char* texture :
         {"effect\\melody_a.bmp", "effect\\melody_b.bmp", "effect\\melody_a.bmp", "effect\\melody_b.bmp"})
        LaunchNoteSwirl(fx, texture, 1);
    return true;
}

bool ProcessNoteRing(CQelEffect& fx, const EffectRow& row) {
    LaunchNoteRing(fx, "effect\\melody_a.bmp", uint8_t(row.params.variant));
    return true;
}

}  // namespace

// The array is static, so it outlives the call that returns it. Designated initialisers must keep
// the member order, so a new row lists id, script, duration and params in that sequence.
EffectRows NoteBeamScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 758,
         .script = ProcessCountdownDigit,
         .duration = 99999999,
         .params = {.texture = "effect\\회전카운터1.tga"}},
        {.id = 759,
         .script = ProcessCountdownDigit,
         .duration = 99999999,
         .params = {.texture = "effect\\회전카운터2.tga"}},
        {.id = 760,
         .script = ProcessCountdownDigit,
         .duration = 99999999,
         .params = {.texture = "effect\\회전카운터3.tga"}},
        {.id = 761,
         .script = ProcessCountdownDigit,
         .duration = 99999999,
         .params = {.texture = "effect\\회전카운터4.tga"}},
        {.id = 762,
         .script = ProcessCountdownDigit,
         .duration = 99999999,
         .params = {.texture = "effect\\회전카운터5.tga"}},
        {.id = 763,
         .script = ProcessCountdownDigit,
         .duration = 99999999,
         .params = {.texture = "effect\\회전카운터6.tga"}},
        {.id = 764,
         .script = ProcessCountdownDigit,
         .duration = 99999999,
         .params = {.texture = "effect\\회전카운터7.tga"}},
        {.id = 765,
         .script = ProcessCountdownDigit,
         .duration = 99999999,
         .params = {.texture = "effect\\회전카운터8.tga"}},
        {.id = 766,
         .script = ProcessCountdownDigit,
         .duration = 99999999,
         .params = {.texture = "effect\\회전카운터9.tga"}},
        {.id = 767,
         .script = ProcessCountdownDigit,
         .duration = 99999999,
         .params = {.texture = "effect\\회전카운터10.tga"}},
        {.id = 839, .script = ProcessCompositePicture, .duration = 99999999},
        {.id = 854, .script = ProcessNoteBeam, .duration = 300},
        {.id = 856, .script = ProcessNoteRing, .duration = 29999},
        {.id = 858, .script = ProcessNoteBeam, .duration = 300, .params = {.variant = 1}},
        {.id = 859, .script = ProcessSpellPicture, .duration = 300, .params = {.variant = 1}},
        {.id = 860, .script = ProcessNoteRing, .duration = 29999, .params = {.variant = 1}},
        {.id = 862, .script = ProcessSpellPicture, .duration = 300, .params = {.variant = 2}},
        {.id = 863, .script = ProcessBareBeam, .duration = 300},
        {.id = 879, .script = ProcessKissPicture, .duration = 99999999},
        {.id = 969, .script = ProcessNoteSwirl, .duration = 200},
    };
    return kRows;
}
