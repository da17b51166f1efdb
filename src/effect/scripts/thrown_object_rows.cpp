// The effect ids that throw one picture to their target point: the picture and the way it flies.
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

namespace {

// A spinning throw goes round as it flies; the others arc by kind.
constexpr int8_t kThrowSpinning = -1;

struct ThrownPictureRow {
    int16_t id;
    const char* texture;
    int8_t kind;
};

constexpr ThrownPictureRow kThrownPictureRows[] = {
    {249, "effect\\shield_boomerang.bmp", kThrowSpinning},
    {298, "유저인터페이스\\item\\소키.bmp", 0},
    {299, "유저인터페이스\\item\\빈리케병.bmp", 1},
    {494, "effect\\카샤.bmp", kThrowSpinning},
    {541, "유저인터페이스\\item\\카렌투리케.bmp", 1},
    {600, "유저인터페이스\\item\\토시카나벨.bmp", 3},
    {613, "유저인터페이스\\item\\하렌쿠.bmp", 3},
    {614, "유저인터페이스\\item\\미쿠텐_독.bmp", 3},
    {615, "유저인터페이스\\item\\세로_열화.bmp", 3},
    {616, "effect\\coin_a.bmp", 3},
    {774, "유저인터페이스\\item\\무로칸테.bmp", kThrowSpinning},
    {914, "유저인터페이스\\item\\쿠나베토시로.bmp", 1},
};

bool ThrowMappedPicture(CQelEffect& fx, const EffectRow&) {
    for (const ThrownPictureRow& row : kThrownPictureRows) {
        if (row.id != fx.m_effectId) continue;
        if (row.kind == kThrowSpinning)
            fx.ThrowSpinningWeapon(row.texture);
        else
            fx.ThrowItemArc(row.texture, row.kind);
    }
    return true;
}

}  // namespace

EffectRows ThrownObjectRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 249, .script = ThrowMappedPicture, .duration = 499},
        {.id = 298, .script = ThrowMappedPicture, .duration = 300},
        {.id = 299, .script = ThrowMappedPicture, .duration = 300},
        {.id = 494, .script = ThrowMappedPicture, .duration = 499},
        {.id = 541, .script = ThrowMappedPicture, .duration = 300},
        {.id = 600, .script = ThrowMappedPicture, .duration = 200},
        {.id = 613, .script = ThrowMappedPicture, .duration = 200},
        {.id = 614, .script = ThrowMappedPicture, .duration = 200},
        {.id = 615, .script = ThrowMappedPicture, .duration = 200},
        {.id = 616, .script = ThrowMappedPicture, .duration = 200},
        {.id = 774, .script = ThrowMappedPicture, .duration = 499},
        {.id = 914, .script = ThrowMappedPicture, .duration = 300},
    };
    return kRows;
}
