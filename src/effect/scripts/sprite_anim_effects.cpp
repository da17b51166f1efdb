// The sprite-animation effects: one animated sprite played once at the owner, by sprite kind, and
// the festive event sprites.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "actor/actor_seams.h"
#include "actor/game_object.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/sprite_anim_effects.h"

namespace {

// How a kind picks its action.
enum class AnimAction : uint8_t {
    None,
    Fixed,       // action
    RandomPair,  // action when r(2) is 0, else altAction
    Random8,     // r(8)
    Heading,     // by the heading of the target point: headingActions
};

// One row of the kind table. The defaults describe a plain one-shot: delay 2, no offset, no loop,
// the sprite's own colours and no sound, so a row lists only what differs. A row whose sprite
// stays null counts as an unused kind, and LaunchSpriteAnim skips it.
struct SpriteAnimKind {
    const char* sprite = nullptr;
    int32_t delay = 2;
    int32_t delayRand = 0;  // r(delayRand) more frames of delay
    float offsetY = 0;
    int32_t blend = 0;  // 0 keeps the common blend mode
    bool loop = false;
    AnimAction actionKind = AnimAction::None;
    // RandomPair rows name only the action that is not 0: kind 15 sets action 4 and gets 4 or 0,
    // kind 60 sets altAction 7 and gets 0 or 7.
    int32_t action = 0, altAction = 0;
    int32_t actionDelay = 16;
    // A Heading row must point this at four entries, since the lookup has no null test. Other rows
    // leave it null and it is not read.
    const int32_t* headingActions = nullptr;  // by quarter of the heading
    // A plain sprite drops the sprite's own colours for the primitive's colour and alpha.
    bool plain = false;
    // Alpha, size and the three colours are read only when plain is set; on other rows they have
    // no effect.
    float alpha = 254, alphaRand = 0;
    float size = 1, sizeStep = 0;  // size + sizeStep * r(11)
    int32_t red = 255, green = 255, blue = 255;
    const char* wave = nullptr;
    bool waveAtListener = false;
};

// The two bits share a value but belong to different fields: the first goes into m_flags, the
// second into m_renderFlags.
constexpr int32_t kAnimFlagOwnColours = 0x200, kAnimBlendBit = 0x200;
constexpr int32_t kAnimWrapFrame = 99999998, kAnimLateKind = 30, kAnimLateFrame = 30;
// Indexed by heading / 90: 0 to 89 gives action 0, 90 to 179 gives 3, 180 to 269 gives 2 and 270
// to 359 gives 1.
constexpr int32_t kHeadingActions8[4] = {0, 3, 2, 1};
constexpr int32_t kHeadingActions28[4] = {0, 6, 4, 2};

// Fixed with action left at 0, so SetAction does run, unlike AnimLooping, whose rows keep None and
// never reach it.
constexpr SpriteAnimKind AnimFixed(const char* sprite, int32_t delay) {
    return {.sprite = sprite, .delay = delay, .actionKind = AnimAction::Fixed};
}
constexpr SpriteAnimKind AnimLooping(const char* sprite, int32_t delay, bool loop) {
    return {.sprite = sprite, .delay = delay, .loop = loop};
}
constexpr SpriteAnimKind AnimSphere(const char* sprite) {
    return {.sprite = sprite, .offsetY = -1, .blend = 1, .loop = true, .actionKind = AnimAction::Fixed};
}
constexpr SpriteAnimKind AnimFirecracker(const char* sprite) {
    return {.sprite = sprite,
            .delay = 4,
            .actionKind = AnimAction::Fixed,
            .wave = "effect\\itempangsu.wav",
            .waveAtListener = true};
}
// alphaRand and sizeStep stay 0, so these rows draw no random numbers; the two kinds built here
// differ only in delay and action.
constexpr SpriteAnimKind AnimDrift(int32_t delay, int32_t action) {
    return {.sprite = "몬스터\\wafter.spr",
            .delay = delay,
            .offsetY = -1,
            .blend = 5,
            .loop = true,
            .actionKind = AnimAction::Fixed,
            .action = action,
            .plain = true,
            .alpha = 205,
            .size = 2.5f,
            .red = 155,
            .green = 155,
            .blue = 155};
}

// Valid kinds are 0 to 88. A new kind above that needs a larger count; the table is built at
// compile time, so an index past the end fails to compile.
constexpr int kAnimKindCount = 89;

// Value-initialising the array leaves a null sprite in every slot not assigned below: 40 to 49, 55
// to 59, 62 and 66 to 69.
constexpr std::array<SpriteAnimKind, kAnimKindCount> AnimKinds() {
    std::array<SpriteAnimKind, kAnimKindCount> k{};
    k[0] = {.sprite = "이팩트\\토벤가.spr"};
    k[1] = {.sprite = "이팩트\\카무레디오스.spr", .wave = "effect\\h_wild_craze.wav"};
    k[2] = {.sprite = "이팩트\\item_thunder.spr"};
    k[3] = {.sprite = "이팩트\\item_cloud.spr"};
    k[4] = {.sprite = "이팩트\\item_curse.spr"};
    k[5] = {.sprite = "이팩트\\item_zzz.spr"};
    k[6] = {.sprite = "이팩트\\item_rain.spr"};
    k[7] = {.sprite = "이팩트\\m_ef01.spr",
            .delay = 3,
            .plain = true,
            .alpha = 220,
            .wave = "effect\\ef_firehit.wav"};
    k[8] = {.sprite = "이팩트\\m_ef02.spr",
            .delay = 4,
            .actionKind = AnimAction::Heading,
            .headingActions = kHeadingActions8};
    k[9] = AnimLooping("이팩트\\m_ef03.spr", 4, false);
    k[10] = AnimLooping("이팩트\\m_ef04.spr", 4, true);
    k[11] = AnimLooping("이팩트\\m_ef05.spr", 4, false);
    k[12] = AnimLooping("이팩트\\m_ef06.spr", 4, false);
    k[13] = AnimLooping("이팩트\\m_ef07.spr", 4, false);
    k[14] = {.sprite = "이팩트\\합격_.spr"};
    k[15] = {
        .sprite = "이팩트\\나르디벤초.spr", .delay = 4, .actionKind = AnimAction::RandomPair, .action = 4};
    k[16] = {.sprite = "이팩트\\소반키.spr",
             .delay = 6,
             .offsetY = -6,
             .blend = 1,
             .actionKind = AnimAction::Fixed};
    k[17] = {.sprite = "이팩트\\페모라긴.spr", .delay = 4, .actionKind = AnimAction::RandomPair, .action = 2};
    k[18] = {.sprite = "이팩트\\곤다.spr", .offsetY = -6, .actionKind = AnimAction::Fixed};
    // The delay comes out as 3 + r(5), so 3 to 7 frames.
    k[19] = {.sprite = "이팩트\\마레둔.spr",
             .delay = 3,
             .delayRand = 5,
             .offsetY = -1,
             .blend = 1,
             .loop = true,
             .actionKind = AnimAction::Fixed};
    k[20] = AnimFixed("이팩트\\오카미랜도.spr", 4);
    k[21] = AnimSphere("이팩트\\엘루미카도벤타.spr");
    k[22] = AnimSphere("이팩트\\무바렌시도벤타.spr");
    k[23] = AnimSphere("이팩트\\키로산도벤타.spr");
    k[24] = AnimSphere("이팩트\\네베룬도벤타.spr");
    k[25] = AnimSphere("이팩트\\파로솔도벤타.spr");
    k[26] = AnimFixed("이팩트\\무셀바로킨.spr", 4);
    k[27] = AnimFixed("이팩트\\베니르도킨.spr", 2);
    k[28] = {.sprite = "이팩트\\케로빈.spr",
             .delay = 4,
             .actionKind = AnimAction::Heading,
             .headingActions = kHeadingActions28};
    k[29] = AnimFixed("이팩트\\무스달.spr", 2);
    // This index equals kAnimLateKind, so the kind launches at frame 30 instead of frame 0. Moving
    // the row means changing that constant too.
    k[30] = AnimFixed("이팩트\\사르도미벤.spr", 2);
    k[31] = AnimFixed("이팩트\\보로나키엔.spr", 4);
    k[32] = AnimFirecracker("이팩트\\폭죽_러브.spr");
    k[33] = AnimFirecracker("이팩트\\폭죽_화이트데이.spr");
    k[34] = AnimFirecracker("이팩트\\폭죽_발렌타인.spr");
    k[35] = AnimFirecracker("이팩트\\폭죽_생일.spr");
    k[36] = AnimFirecracker("이팩트\\폭죽_크리스마스.spr");
    k[37] = AnimFixed("이팩트\\mobile_ef04.spr", 4);
    k[38] = {.sprite = "이팩트\\mashofa.spr",
             .delay = 4,
             .actionKind = AnimAction::Fixed,
             .wave = "effect\\t_에너지방출.wav",
             .waveAtListener = true};
    k[39] = {.sprite = "이팩트\\soule.spr",
             .delay = 4,
             .actionKind = AnimAction::Fixed,
             .wave = "effect\\루멘 파스톨.wav",
             .waveAtListener = true};
    k[50] = AnimSphere("이팩트\\기본트랩.spr");
    k[51] = AnimSphere("이팩트\\담황색트랩.spr");
    k[52] = AnimSphere("이팩트\\암청색트랩.spr");
    k[53] = AnimSphere("이팩트\\자홍색트랩.spr");
    k[54] = AnimSphere("이팩트\\청록색트랩.spr");
    k[60] = {.sprite = "몬스터\\drupo.spr",
             .delay = 4,
             .offsetY = -8,
             .actionKind = AnimAction::RandomPair,
             .altAction = 7};
    // Every launch varies: delay 8 + r(3) gives 8 to 10, alpha 70 + r(71) gives 70 to 140, and
    // size 0.4 + 0.04 * r(11) gives 0.4 to 0.8.
    k[61] = {.sprite = "몬스터\\Hoary_willow.spr",
             .delay = 8,
             .delayRand = 3,
             .offsetY = -1,
             .blend = 5,
             .loop = true,
             .actionKind = AnimAction::Random8,
             .plain = true,
             .alpha = 70,
             .alphaRand = 71,
             .size = 0.4f,
             .sizeStep = 0.04f,
             .red = 85,
             .green = 255,
             .blue = 85};
    k[63] = {.sprite = "몬스터\\lumka_bullet.spr",
             .delay = 6,
             .offsetY = -1,
             .blend = 5,
             .loop = true,
             .actionKind = AnimAction::Random8,
             .plain = true,
             .alpha = 255,
             .size = 0.7f,
             .red = 155,
             .green = 255,
             .blue = 155};
    k[64] = AnimDrift(3, 0);
    k[65] = AnimDrift(2, 4);
    constexpr const char* kSkillPictures[12] = {
        "이팩트\\파라몬.spr",       "이팩트\\쿠메도린.spr",   "이팩트\\시모라벤투카.spr",
        "이팩트\\도르킨.spr",       "이팩트\\헤리바노스.spr", "이팩트\\누파세린.spr",
        "이팩트\\로바시무텐.spr",   "이팩트\\베칸.spr",       "이팩트\\살루단.spr",
        "이팩트\\미카르도세븐.spr", "이팩트\\가로니벤츠.spr", "이팩트\\온바.spr"};
    // Fills kinds 70 to 81 in list order, so reordering the pictures renumbers the kinds.
    for (int i = 0; i < 12; ++i) k[size_t(70 + i)] = AnimLooping(kSkillPictures[i], 2, true);
    k[82] = AnimLooping("이팩트\\silent_wft.spr", 4, true);
    k[83] = AnimLooping("이팩트\\cinder_flow.spr", 4, false);
    k[84] = {.sprite = "이팩트\\icemine.spr", .delay = 10, .offsetY = -1, .blend = 1, .loop = true};
    k[85] = {.sprite = "이팩트\\icemine_.spr",
             .delay = 10,
             .offsetY = -1,
             .blend = 1,
             .actionKind = AnimAction::Fixed,
             .actionDelay = 10};
    k[86] = AnimLooping("이팩트\\QV_WYRMEXHALING_WATER.spr", 4, false);
    k[87] = AnimLooping("이팩트\\broadmesh.spr", 4, false);
    k[88] = AnimLooping("이팩트\\burnt.spr", 4, true);
    return k;
}

constexpr auto kAnimKinds = AnimKinds();

// Gives 0 to n - 1 for a non-negative draw. n must not be 0, which is why callers test their range
// first. Each call uses up one draw from the shared source, so adding or reordering calls shifts
// later results.
int32_t AnimRand(int32_t n) { return g_actorSeams.rand() % n; }

// The sprite's act file: the same name ending in ".act".
std::string ActNameOf(const char* sprite) {
    std::string act = sprite;
    // Swaps the last four characters without checking what they are, so icemine.spr becomes
    // icemine.act. Names shorter than four characters pass through unchanged, which keeps the
    // subtraction from wrapping.
    if (act.size() >= 4) act.replace(act.size() - 4, 4, ".act");
    return act;
}

// The act name is a temporary that lives only until this call ends, so its pointer is good just
// for the duration of SetPrimSprite.
void SetAnimSprite(CEffectPrim* prim, const char* sprite) {
    CQelEffect::SetPrimSprite(prim, sprite, ActNameOf(sprite).c_str());
}

// Lays a table row over the defaults LaunchSpriteAnim has already put on the primitive. Random
// draws happen in the order delay, alpha, size, action, and the sound comes last.
void ApplySpriteAnimKind(CQelEffect& effect, CEffectPrim* prim, const SpriteAnimKind& k) {
    prim->m_ownerOffset.y = k.offsetY;
    // This assigns rather than ORs, so a row with a blend also drops the kAnimBlendBit set by the
    // caller.
    if (k.blend) prim->m_renderFlags = k.blend;
    prim->m_frameDelay = k.delay + (k.delayRand ? AnimRand(k.delayRand) : 0);
    prim->m_loop = k.loop;
    if (k.plain) {
        // Clears all flags, kAnimFlagOwnColours among them, so this must come after the caller
        // sets that bit.
        prim->m_flags = 0;
        prim->m_alpha = k.alpha + (k.alphaRand > 0 ? float(AnimRand(int32_t(k.alphaRand))) : 0);
        prim->m_scale = k.size + (k.sizeStep > 0 ? k.sizeStep * float(AnimRand(11)) : 0);
        prim->m_red = k.red;
        prim->m_green = k.green;
        prim->m_blue = k.blue;
    }
    SetAnimSprite(prim, k.sprite);
    // -1 stands for no choice and skips SetAction; real actions start at 0, so 0 must still pass
    // the test below.
    int32_t action = -1;
    switch (k.actionKind) {
        case AnimAction::None: break;
        case AnimAction::Fixed: action = k.action; break;
        case AnimAction::RandomPair: action = AnimRand(2) == 0 ? k.action : k.altAction; break;
        case AnimAction::Random8: action = AnimRand(8); break;
        // TargetHeading stays within 0 to 359, which keeps the index within 0 to 3. A heading of
        // 200 gives index 2: action 2 for kind 8, action 4 for kind 28.
        case AnimAction::Heading: action = k.headingActions[effect.TargetHeading() / 90]; break;
    }
    if (action >= 0) prim->SetAction(action, k.actionDelay, 1);
    if (!k.wave) return;
    if (k.waveAtListener)
        effect.PlayListenerWave(k.wave);
    else
        effect.PlayEffectWave(k.wave);
}

}  // namespace

// Takes the angle of the vector from the target point to the effect and adds the camera longitude,
// so the result turns with the view. An angle of 300 with a longitude of 100 gives 400 % 360 = 40.
int32_t CQelEffect::TargetHeading() const {
    int16_t angle = 0;
    AngleFromVector(m_pos.x - m_targetX, m_pos.z - m_targetZ, &angle);
    int32_t h = (angle + int32_t(CameraLongitude())) % 360;
    // The remainder keeps the sign of its left side in C++, so -30 has to be lifted to 330 before
    // it can serve as an index.
    return h < 0 ? h + 360 : h;
}

// Every call moves the effect to its owner, but the primitive is launched only on the one frame
// that matches the kind. Defaults go on first, then the table row, then the copy to the elements.
void CQelEffect::LaunchSpriteAnim(int8_t kind) {
    if (m_owner) m_pos = m_owner->m_pos;
    // Turning the wrap value into 0 lets the launch test below pass again, so the animation starts
    // over; the late kind still waits for frame 30.
    if (m_frame == kAnimWrapFrame) m_frame = 0;
    if (m_frame != (kind == kAnimLateKind ? kAnimLateFrame : 0)) return;
    CEffectPrim* prim = LaunchPrim(5, 0, 0, 0);
    m_lastPrim = prim;
    prim->m_duration = m_duration;
    prim->m_ownerOffset.y = 0;
    prim->m_renderFlags |= kAnimBlendBit;
    prim->m_flags |= kAnimFlagOwnColours;
    prim->m_frameDelay = 2;
    prim->m_loop = 0;
    prim->m_alphaSpeed = 0;
    // kind is signed, so the lower bound is tested before the cast, which would turn -1 into a
    // huge index. Kinds without a row keep the defaults set above.
    if (kind >= 0 && kind < kAnimKindCount && kAnimKinds[size_t(kind)].sprite)
        ApplySpriteAnimKind(*this, prim, kAnimKinds[size_t(kind)]);
    // Stays last so that the copy includes the row's overrides as well as the defaults.
    prim->CopyParamsToElements();
}

// Works like LaunchSpriteAnim but with its cases in a switch, no frame wrap and one sound shared
// by all kinds. It launches on frame 0 only, though the position follows the owner on every call.
void LaunchEventSprite(CQelEffect& fx, int8_t kind) {
    if (fx.m_owner) fx.m_pos = fx.m_owner->m_pos;
    if (fx.m_frame != 0) return;
    fx.PlayEffectWave("effect\\sweetheart.wav");
    CEffectPrim* prim = fx.LaunchPrim(5, 0, 0, 0);
    fx.m_lastPrim = prim;
    prim->m_flags |= kAnimFlagOwnColours;
    prim->m_duration = fx.m_duration;
    prim->m_ownerOffset.y = 0;
    prim->m_frameDelay = 2;
    prim->m_loop = 0;
    // Kinds outside 2 to 4 share one sprite and use the kind itself as the action, so kind 1 plays
    // action 1. Kinds 2 to 4 have their own sprite and reset this to 0.
    int32_t action = kind;
    switch (kind) {
        case 2:
            SetAnimSprite(prim, "이팩트\\05sweetheart.spr");
            action = 0;
            break;
        case 3:
            SetAnimSprite(prim, "이팩트\\fast.spr");
            prim->m_frameDelay = 4;
            action = 0;
            break;
        case 4:
            // Only this case adds the blend bit; the others keep the render flags the primitive
            // was launched with.
            prim->m_renderFlags |= kAnimBlendBit;
            SetAnimSprite(prim, "이팩트\\ql2effect.spr");
            prim->m_frameDelay = 4;
            action = 0;
            break;
        default: SetAnimSprite(prim, "이팩트\\sweetheart.spr"); break;
    }
    prim->SetAction(action, 16, 1);
    prim->CopyParamsToElements();
}
