// One picture card over an actor (tarot, success and failure, status pictures, glows, spheres), small
// icons floating up from it, turning twirls, cross-shaped flares and the flat pictures of effect 283.
#include <cstdint>

#include "actor/actor_seams.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/sprite_card_scripts.h"

namespace {

// Starts card, icon, twirl, flare and flat picture primitives at an actor's position and fills in
// their starting layer values. Each launcher first moves the effect onto its owner, then returns
// unless the frame is 0, so the primitive is made on that frame only while the effect itself goes
// on following. The sizes, angles, modes and alphas written at launch are all that is handed over,
// since later frames here do not touch the primitive again.
constexpr int32_t kCardIconPrim = 47, kCardFlarePrim = 48, kCardFlatPrim = 49, kCardTwirlPrim = 50,
                  kCardPrim = 82;
// A card whose turn is drawn rather than fixed.
constexpr int16_t kCardRandomTurn = -1;

// A non-negative draw gives 0 to n - 1, so CardRand(7) - 3 spans -3 to 3. n is the divisor and
// must not be 0.
int32_t CardRand(int32_t n) { return g_actorSeams.rand() % n; }

// An effect without an owner keeps the position it has. The launchers call this ahead of their
// frame check, so it also runs on later frames.
void CardFollowOwner(CQelEffect& effect) {
    if (effect.m_owner) effect.m_pos = effect.m_owner->m_pos;
}

// Only the state is cleared, the other fields stay. It has to run before a launcher sets up its
// layers, or it would switch them off again.
void CardLayersOff(CEffectPrim* prim) {
    for (PrimLayer& layer : prim->m_layers) layer.state = 0;
}

// A card's look by kind: its size (a factor on the effect's size when that is set, else the default),
// its height over the owner, drawing mode, value 10 and turn.
struct CardLook {
    // A factor of 0 marks a fixed size: the effect's own size is then ignored.
    float factor, size, lift;
    uint8_t mode;
    float value10;
    int16_t turn;
};

// Kinds without a case, such as 0 or 20, take the default look.
CardLook CardLookOf(int8_t kind) {
    switch (kind) {
        case 1: return {0, 8, -30, 0, 1, 120};
        case 2: return {0, 10, -10, 2, 0, 135};
        case 3: return {0, 8, -30, 3, 2, 155};
        case 4: return {0, 6, -30, 0, 0, 135};
        case 10:
        case 11: return {0.7f, 70, 0, 10, 0, kCardRandomTurn};
        case 12: return {1.2f, 120, 0, 12, 0, kCardRandomTurn};
        case 13: return {3, 300, 0, 12, 0, kCardRandomTurn};
        case 14: return {1, 30, 0, 4, 0, kCardRandomTurn};
        case 15: return {1, 30, 0, 15, 0, kCardRandomTurn};
        case 16:
        case 17: return {0.9f, 9.5f, 0, 5, 0, kCardRandomTurn};
        case 18: return {0.9f, 9, 0, 5, 0, kCardRandomTurn};
        case 19: return {0, 8, -30, 15, 0, kCardRandomTurn};
        case 21: return {0, 24, -10, 4, 0, 90};
        case 22: return {0, 4, -30, 16, 0, 135};
        default: return {0, 5, -10, 2, 0, 135};
    }
}

// The icon's picture: some kinds draw one of a set.
const char* CardIconTexture(const char* given, int8_t kind) {
    static constexpr const char* kGems[] = {"effect\\레드키루몬.bmp", "effect\\블루키루몬.bmp",
                                            "effect\\옐로우키루몬.bmp"};
    static constexpr const char* kSpells[] = {
        "effect\\spell_01.bmp", "effect\\spell_02.bmp", "effect\\spell_03.bmp", "effect\\spell_04.bmp",
        "effect\\spell_05.bmp", "effect\\spell_06.bmp", "effect\\spell_07.bmp", "effect\\spell_08.bmp"};
    // The draw bounds 3 and 8 must match the lengths of the two tables, or an index could run past
    // the end or leave pictures out.
    if (kind == 5) return kGems[CardRand(3)];
    if (kind == 2) return CardRand(2) == 1 ? "effect\\melody_b.bmp" : "effect\\melody_a.bmp";
    if (kind == 8) return kSpells[CardRand(8)];
    return given;
}

}  // namespace

void LaunchSpriteCard(CQelEffect& fx, const char* texture, int8_t kind) {
    CardFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kCardPrim, texture);
    prim->m_scale = 0;
    CardLayersOff(prim);
    PrimLayer& card = prim->m_layers[0];
    card.state = 1;
    card.counter = 0;
    const CardLook look = CardLookOf(kind);
    // Kind 12 with m_scriptFloat at 50 gives 1.2 * 50 = 60; with it at 0 the default 120 is used.
    float size = look.factor > 0 && fx.m_scriptFloat > 0 ? look.factor * fx.m_scriptFloat : look.size;
    // Kind 17 shares the look of kind 16 and is shrunk after either choice of size, so the default
    // 9.5 becomes about 8.08.
    if (kind == 17) size *= 0.85f;
    card.radius = size;
    // The height goes in corner 2 while x and z go in corner 0. The lift is added, so -30 takes a
    // y of 10 to -20.
    card.corners[2].y = fx.m_pos.y + look.lift;
    card.bytes[2] = look.mode;
    card.values[10] = look.value10;
    card.angle2 = look.turn == kCardRandomTurn ? int16_t(CardRand(360)) : look.turn;
    card.values[8] = 0;
    card.alpha = 0;
    card.corners[0].x = fx.m_pos.x;
    card.corners[0].z = fx.m_pos.z;
    card.turn = int16_t(CardRand(360));
    card.bytes[0] = 0;
    // Kind 4 has its own look but is passed on to the primitive as kind 1.
    card.bytes[4] = uint8_t(kind == 4 ? 1 : kind);
}

// All kinds share one setup, and the switch at the end overrides what differs, so it must stay
// after the defaults.
void LaunchFloatingIcon(CQelEffect& fx, const char* texture, int8_t kind) {
    CardFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kCardIconPrim, CardIconTexture(texture, kind));
    prim->m_scale = 0;
    CardLayersOff(prim);
    PrimLayer& icon = prim->m_layers[0];
    icon.state = 1;
    icon.counter = 0;
    icon.radius = kind == 1 ? 5.0f : kind == 4 ? 15.0f : kind == 6 ? 8.0f : kind == 9 ? 1.5f : 3.0f;
    icon.values[8] = 0;
    icon.alpha = 200;
    icon.corners[0].x = fx.m_pos.x;
    icon.corners[0].z = fx.m_pos.z;
    icon.corners[2].y = fx.m_pos.y - 6;
    icon.turn = int16_t(CardRand(360));
    icon.angle2 = 45;
    icon.bytes[0] = 0;
    icon.bytes[2] = 2;
    icon.values[7] = 0;
    switch (kind) {
        case 2:
            // The other layers are switched on too, but start at alpha 0; only layer 0 gets a
            // position and size here.
            for (int k = 1; k < kPrimLayerCount; ++k) {
                prim->m_layers[k].state = 1;
                prim->m_layers[k].alpha = 0;
            }
            break;
        case 3:
        case 7: icon.bytes[2] = uint8_t(kind); break;
        case 4: icon.values[9] = 10.0f; break;
        case 5:
        case 6: icon.bytes[2] = 4; break;
        case 9: icon.bytes[2] = 9, icon.bytes[3] = 6; break;
        default: break;
    }
}

// The last argument is a scale, not a kind as in the other launchers.
void LaunchTwirl(CQelEffect& fx, const char* texture, int8_t size) {
    CardFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kCardTwirlPrim, texture);
    prim->m_scale = float(size);
    CardLayersOff(prim);
    PrimLayer& twirl = prim->m_layers[0];
    twirl.state = 1;
    twirl.counter = 0;
    twirl.angle2 = 315;
    // Draws 25 to 34 here, and 41 to 50 for the alpha below.
    twirl.size = float(25 + CardRand(10));
    twirl.turn = int16_t(CardRand(360));
    twirl.alpha = int16_t(50 - CardRand(10));
    twirl.angle3 = 90;
    twirl.angle = int16_t(CardRand(360));
    twirl.corners[0].y = 0;
    for (int v = 0; v < kPrimLayerValueCount; ++v) {
        twirl.values[v] = 0;
        twirl.bytes[v] = 0;
    }
}

// Each layer is one flare with a start in corner 2 and an end in corner 0. The loop sets every
// layer's state itself, so the layers need no clearing first.
void LaunchCrossFlare(CQelEffect& fx, const char* texture, int8_t kind) {
    CardFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kCardFlarePrim, texture);
    prim->m_scale = 0;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& flare = prim->m_layers[k];
        flare.counter = 0;
        flare.angle2 = int16_t(CardRand(360));
        Vector3d& from = flare.corners[2];
        Vector3d& to = flare.corners[0];
        if (kind == 1 || kind == 2) {
            flare.state = 1;
            // The first two flares cross along z and the rest along x. Both ends are mirrored, so
            // each line passes through the centre: a draw of 5 gives x from 2 to -2.
            if (k < 2) {
                from.x = float(CardRand(7) - 3);
                from.z = -3;
                to.x = -from.x;
                to.z = 3;
            } else {
                from.x = -3;
                from.z = float(CardRand(7) - 3);
                to.x = 3;
                to.z = -from.z;
            }
            flare.alpha = 50;
            flare.values[0] = float(kind);
        } else if (kind == 3 || kind == 4) {
            // Only two flares show, one along x from 6 to -6 and one along z from -6 to 6, which
            // makes an upright cross.
            flare.state = k < 2 ? 1 : 0;
            from.x = k == 0 ? 6.0f : 0.0f;
            from.z = k == 0 ? 0.0f : -6.0f;
            to.x = -from.x;
            to.z = -from.z;
            flare.alpha = 100;
            flare.values[0] = float(kind);
        } else {
            flare.state = 1;
            // Other kinds start at a random point, -20 to 19 on each axis, and end at the centre.
            from.x = float(CardRand(40) - 20);
            from.z = float(CardRand(40) - 20);
            to.x = to.z = 0;
            flare.alpha = 15;
        }
    }
}

namespace {

void LaunchFlatPictures(CQelEffect& fx, const char* texture, int8_t kind) {
    CardFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kCardFlatPrim, texture);
    CardLayersOff(prim);
    const int layers = kind == 1 ? 1 : 2;
    for (int k = 0; k < layers; ++k) {
        PrimLayer& picture = prim->m_layers[k];
        picture.state = 1;
        // A random start of 0 to 10 lets two pictures of one effect run out of step.
        picture.counter = CardRand(11);
        // Kind 1 draws 3.0 to 4.9 in steps of 0.1, other kinds a whole number from 5 to 10.
        picture.radius = kind == 1 ? 3 + 0.1f * float(CardRand(20)) : float(5 + CardRand(6));
        picture.values[8] = 0;
        picture.alpha = 0;
        picture.corners[0].x = fx.m_pos.x;
        picture.corners[0].z = fx.m_pos.z;
        picture.corners[2].y = kind == 1 ? fx.m_pos.y - 5 : fx.m_pos.y;
        picture.angle2 = 45;
        picture.bytes[0] = 0;
        picture.bytes[2] = 2;
        picture.values[7] = 0;
        picture.bytes[1] = uint8_t(kind);
    }
}

bool ProcessFlatPictures(CQelEffect& fx, const EffectRow&) {
    LaunchFlatPictures(fx, "effect\\safeline.bmp", 0);
    return true;
}

}  // namespace

EffectRows SpriteCardScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 283, .script = ProcessFlatPictures, .duration = 29999},
    };
    return kRows;
}
