// The effect ids that throw one picture to their target point: the picture and the way it flies.
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/thrown_object_scripts.h"

namespace {

// The row's texture is the picture; a spinning throw goes round as it flies, an arc flies by the
// row's variant.
bool ThrowSpinningPicture(CQelEffect& fx, const EffectRow& row) {
    // The texture is handed on unchanged. ThrowSpinningWeapon checks the frame itself, so running
    // this on every frame still launches the picture once.
    ThrowSpinningWeapon(fx, row.params.texture);
    return true;
}

// The variant goes to ThrowItemArc as its kind and must fit in an int8_t. It picks size, pace and
// look together: 0 and 1 cover the distance in 25 equal steps, while 3 moves 3 units a step
// whatever the distance.
bool ThrowArcingPicture(CQelEffect& fx, const EffectRow& row) {
    ThrowItemArc(fx, row.params.texture, int8_t(row.params.variant));
    return true;
}

}  // namespace

// The duration goes with the way of flying: 499 for a spinning throw, 300 for variants 0 and 1,
// and 200 for variant 3. A new row needs a duration that outlasts its flight.
EffectRows ThrownObjectRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 249,
         .script = ThrowSpinningPicture,
         .duration = 499,
         .params = {"effect\\shield_boomerang.bmp"}},
        {.id = 298,
         .script = ThrowArcingPicture,
         .duration = 300,
         .params = {"유저인터페이스\\item\\소키.bmp", 0}},
        {.id = 299,
         .script = ThrowArcingPicture,
         .duration = 300,
         .params = {"유저인터페이스\\item\\빈리케병.bmp", 1}},
        {.id = 494, .script = ThrowSpinningPicture, .duration = 499, .params = {"effect\\카샤.bmp"}},
        {.id = 541,
         .script = ThrowArcingPicture,
         .duration = 300,
         .params = {"유저인터페이스\\item\\카렌투리케.bmp", 1}},
        {.id = 600,
         .script = ThrowArcingPicture,
         .duration = 200,
         .params = {"유저인터페이스\\item\\토시카나벨.bmp", 3}},
        {.id = 613,
         .script = ThrowArcingPicture,
         .duration = 200,
         .params = {"유저인터페이스\\item\\하렌쿠.bmp", 3}},
        {.id = 614,
         .script = ThrowArcingPicture,
         .duration = 200,
         .params = {"유저인터페이스\\item\\미쿠텐_독.bmp", 3}},
        {.id = 615,
         .script = ThrowArcingPicture,
         .duration = 200,
         .params = {"유저인터페이스\\item\\세로_열화.bmp", 3}},
        {.id = 616, .script = ThrowArcingPicture, .duration = 200, .params = {"effect\\coin_a.bmp", 3}},
        {.id = 774,
         .script = ThrowSpinningPicture,
         .duration = 499,
         .params = {"유저인터페이스\\item\\무로칸테.bmp"}},
        {.id = 914,
         .script = ThrowArcingPicture,
         .duration = 300,
         .params = {"유저인터페이스\\item\\쿠나베토시로.bmp", 1}},
    };
    // The array is static, so the rows outlive this call and can be referred to afterwards.
    return kRows;
}
