// The cards, floating icons, twirls and cross flares each id shows: the launcher is the row's
// script, the picture its texture and the kind its variant. Icons of kinds 2, 5 and 8 pick their own
// picture; a twirl's kind is its size.
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/sprite_card_scripts.h"

namespace {

// Adapts LaunchSpriteCard to the signature a row's script needs, so one function serves many rows
// and the row supplies the picture and kind. The variant is narrowed to int8_t, so a row must keep
// it at 127 or below; the largest used here is 22. Like the other scripts here, it returns true
// whatever the launcher did.
bool CardOfRow(CQelEffect& fx, const EffectRow& row) {
    LaunchSpriteCard(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}

// Passes the texture on even when it is the empty string, as in rows 281, 284 and 288, whose kinds
// are 2, 5 and 8. Giving one of those rows another kind means giving it a texture as well.
bool IconOfRow(CQelEffect& fx, const EffectRow& row) {
    LaunchFloatingIcon(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}

// The variant reaches the launcher as the size, so rows 280 and 285 share a picture but differ in
// size, 8 against 4.
bool TwirlOfRow(CQelEffect& fx, const EffectRow& row) {
    LaunchTwirl(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}

// The same texture can appear under several kinds: rows 287 and 290 both use ring_red.tga, with
// kinds 1 and 0, so texture and kind have to be changed separately.
bool FlareOfRow(CQelEffect& fx, const EffectRow& row) {
    LaunchCrossFlare(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}

// Four spheres at once, launched in this order.
bool FourSphereCards(CQelEffect& fx, const EffectRow&) {
    // Each texture is paired with its own kind here because a row has room for just one texture
    // and one variant. The kinds do not follow the numbers in the file names: the first picture
    // takes 12 and the last takes 10. The row argument is unnamed because nothing is read from it,
    // which is why row 681 sets no params.
    static constexpr struct {
        const char* texture;
        int8_t kind;
    } kSpheres[] = {{"effect\\구체2.bmp", 12},
                    {"effect\\구체3.bmp", 13},
                    {"effect\\구체4.bmp", 11},
                    {"effect\\구체5.bmp", 10}};
    // All four cards are launched within a single script call and on the same effect, so they
    // share its state, including the duration given by row 681.
    for (const auto& sphere : kSpheres) LaunchSpriteCard(fx, sphere.texture, sphere.kind);
    return true;
}

}  // namespace

// Returns the table that ties each effect id to a script, a duration and the script's parameters.
// For id 278 the script is IconOfRow, which ends up calling LaunchFloatingIcon with zz.bmp and
// kind 1. The script and the kind have to agree, since the same number means different things to
// different launchers: 1 is used by cards, icons and flares alike.
EffectRows SpriteCardRows() {
    // Static storage keeps the rows alive after the function returns. Ids rise through the list
    // and none repeats; there are gaps, such as 283, so an id cannot be used as an index. Rows 523
    // to 536 run in step with their pictures, so the picture number is the id minus 522: 530 shows
    // Tarot08. Fields a row leaves out, such as alwaysRun, take their defaults, and designated
    // initialisers must keep the order in which the struct declares its fields.
    static constexpr EffectRow kRows[] = {
        {.id = 277, .script = FlareOfRow, .duration = 29999, .params = {"effect\\ring_blue.tga", 0}},
        {.id = 278, .script = IconOfRow, .duration = 29999, .params = {"effect\\zz.bmp", 1}},
        {.id = 279, .script = IconOfRow, .duration = 29999, .params = {"effect\\pocket.bmp", 3}},
        {.id = 280, .script = TwirlOfRow, .duration = 29999, .params = {"effect\\twirl.bmp", 8}},
        {.id = 281, .script = IconOfRow, .duration = 29999, .params = {"", 2}},
        {.id = 282, .script = IconOfRow, .duration = 29999, .params = {"effect\\twirl.bmp", 7}},
        {.id = 284, .script = IconOfRow, .duration = 29999, .params = {"", 5}},
        {.id = 285, .script = TwirlOfRow, .duration = 29999, .params = {"effect\\twirl.bmp", 4}},
        {.id = 286, .script = IconOfRow, .duration = 29999, .params = {"effect\\melody_b.bmp", 0}},
        {.id = 287, .script = FlareOfRow, .duration = 29999, .params = {"effect\\ring_red.tga", 1}},
        {.id = 288, .script = IconOfRow, .duration = 29999, .params = {"", 8}},
        {.id = 289, .script = IconOfRow, .duration = 29999, .params = {"effect\\vela_apple.bmp", 6}},
        {.id = 290, .script = FlareOfRow, .duration = 29999, .params = {"effect\\ring_red.tga", 0}},
        {.id = 291, .script = IconOfRow, .duration = 29999, .params = {"effect\\melody_a.bmp", 0}},
        {.id = 292, .script = FlareOfRow, .duration = 29999, .params = {"effect\\magic_green.tga", 2}},
        {.id = 293, .script = IconOfRow, .duration = 29999, .params = {"effect\\kiss.bmp", 4}},
        {.id = 294, .script = FlareOfRow, .duration = 29999, .params = {"effect\\safeline.bmp", 4}},
        {.id = 523,
         .script = CardOfRow,
         .duration = 300,
         .alwaysRun = true,
         .params = {"effect\\Tarot01.tga", 1}},
        {.id = 524,
         .script = CardOfRow,
         .duration = 300,
         .alwaysRun = true,
         .params = {"effect\\Tarot02.tga", 1}},
        {.id = 525,
         .script = CardOfRow,
         .duration = 300,
         .alwaysRun = true,
         .params = {"effect\\Tarot03.tga", 1}},
        {.id = 526,
         .script = CardOfRow,
         .duration = 300,
         .alwaysRun = true,
         .params = {"effect\\Tarot04.tga", 1}},
        {.id = 527,
         .script = CardOfRow,
         .duration = 300,
         .alwaysRun = true,
         .params = {"effect\\Tarot05.tga", 1}},
        {.id = 528,
         .script = CardOfRow,
         .duration = 300,
         .alwaysRun = true,
         .params = {"effect\\Tarot06.tga", 1}},
        {.id = 529,
         .script = CardOfRow,
         .duration = 300,
         .alwaysRun = true,
         .params = {"effect\\Tarot07.tga", 1}},
        {.id = 530,
         .script = CardOfRow,
         .duration = 300,
         .alwaysRun = true,
         .params = {"effect\\Tarot08.tga", 1}},
        {.id = 531,
         .script = CardOfRow,
         .duration = 300,
         .alwaysRun = true,
         .params = {"effect\\Tarot09.tga", 1}},
        {.id = 532,
         .script = CardOfRow,
         .duration = 300,
         .alwaysRun = true,
         .params = {"effect\\Tarot10.tga", 1}},
        {.id = 533,
         .script = CardOfRow,
         .duration = 300,
         .alwaysRun = true,
         .params = {"effect\\Tarot11.tga", 1}},
        {.id = 534,
         .script = CardOfRow,
         .duration = 300,
         .alwaysRun = true,
         .params = {"effect\\Tarot12.tga", 1}},
        {.id = 535,
         .script = CardOfRow,
         .duration = 300,
         .alwaysRun = true,
         .params = {"effect\\Tarot13.tga", 1}},
        {.id = 536,
         .script = CardOfRow,
         .duration = 300,
         .alwaysRun = true,
         .params = {"effect\\Tarot14.tga", 1}},
        {.id = 554, .script = CardOfRow, .duration = 200, .params = {"effect\\freeze_a.bmp", 2}},
        {.id = 674, .script = IconOfRow, .duration = 29999, .params = {"effect\\curse.bmp", 6}},
        {.id = 681, .script = FourSphereCards, .duration = 36000},
        {.id = 693, .script = CardOfRow, .duration = 99999999, .params = {"effect\\glow01.bmp", 14}},
        {.id = 694, .script = CardOfRow, .duration = 99999999, .params = {"effect\\glow02.bmp", 14}},
        {.id = 701, .script = CardOfRow, .duration = 99999999, .params = {"effect\\glow11.bmp", 15}},
        {.id = 702, .script = CardOfRow, .duration = 99999999, .params = {"effect\\glow12b .bmp", 14}},
        {.id = 755,
         .script = CardOfRow,
         .duration = 99999999,
         .alwaysRun = true,
         .params = {"effect\\마법진1-3.bmp", 19}},
        {.id = 783, .script = TwirlOfRow, .duration = 29999, .params = {"effect\\slash01.tga", 8}},
        {.id = 784, .script = TwirlOfRow, .duration = 29999, .params = {"effect\\썬더스톰파티클.tga", 8}},
        {.id = 788,
         .script = CardOfRow,
         .duration = 99999999,
         .alwaysRun = true,
         .params = {"effect\\베놈_상태.bmp", 22}},
        {.id = 789,
         .script = CardOfRow,
         .duration = 99999999,
         .alwaysRun = true,
         .params = {"effect\\빙결_상태.bmp", 22}},
        {.id = 790,
         .script = CardOfRow,
         .duration = 99999999,
         .alwaysRun = true,
         .params = {"effect\\발화_상태.bmp", 22}},
        {.id = 902, .script = CardOfRow, .duration = 1000, .params = {"pe_fur1_01.bmp", 1}},
        {.id = 940,
         .script = CardOfRow,
         .duration = 99999999,
         .alwaysRun = true,
         .params = {"effect\\얼음결정체1.tga", 22}},
    };
    // The array converts to EffectRows here, and its length comes from the initialiser, so adding
    // or removing a row needs no separate count to be updated.
    return kRows;
}
