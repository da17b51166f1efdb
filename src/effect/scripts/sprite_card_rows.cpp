// The cards, floating icons, twirls and cross flares each id shows: its launcher, picture and kind.
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

namespace {

using CardRowLauncher = void (CQelEffect::*)(const char*, int8_t);

constexpr CardRowLauncher kCardRowCard = &CQelEffect::LaunchSpriteCard,
                          kCardRowIcon = &CQelEffect::LaunchFloatingIcon,
                          kCardRowTwirl = &CQelEffect::LaunchTwirl,
                          kCardRowFlare = &CQelEffect::LaunchCrossFlare;

struct SpriteCardRow {
    int16_t id;
    CardRowLauncher launch;
    const char* texture;
    int8_t kind;  // a twirl's size
};

// An id of several rows shows them all at once, launched in row order. Icons of kinds 2, 5 and 8
// pick their own picture.
constexpr SpriteCardRow kSpriteCardRows[] = {
    {277, kCardRowFlare, "effect\\ring_blue.tga", 0},
    {278, kCardRowIcon, "effect\\zz.bmp", 1},
    {279, kCardRowIcon, "effect\\pocket.bmp", 3},
    {280, kCardRowTwirl, "effect\\twirl.bmp", 8},
    {281, kCardRowIcon, "", 2},
    {282, kCardRowIcon, "effect\\twirl.bmp", 7},
    {284, kCardRowIcon, "", 5},
    {285, kCardRowTwirl, "effect\\twirl.bmp", 4},
    {286, kCardRowIcon, "effect\\melody_b.bmp", 0},
    {287, kCardRowFlare, "effect\\ring_red.tga", 1},
    {288, kCardRowIcon, "", 8},
    {289, kCardRowIcon, "effect\\vela_apple.bmp", 6},
    {290, kCardRowFlare, "effect\\ring_red.tga", 0},
    {291, kCardRowIcon, "effect\\melody_a.bmp", 0},
    {292, kCardRowFlare, "effect\\magic_green.tga", 2},
    {293, kCardRowIcon, "effect\\kiss.bmp", 4},
    {294, kCardRowFlare, "effect\\safeline.bmp", 4},
    {523, kCardRowCard, "effect\\Tarot01.tga", 1},
    {524, kCardRowCard, "effect\\Tarot02.tga", 1},
    {525, kCardRowCard, "effect\\Tarot03.tga", 1},
    {526, kCardRowCard, "effect\\Tarot04.tga", 1},
    {527, kCardRowCard, "effect\\Tarot05.tga", 1},
    {528, kCardRowCard, "effect\\Tarot06.tga", 1},
    {529, kCardRowCard, "effect\\Tarot07.tga", 1},
    {530, kCardRowCard, "effect\\Tarot08.tga", 1},
    {531, kCardRowCard, "effect\\Tarot09.tga", 1},
    {532, kCardRowCard, "effect\\Tarot10.tga", 1},
    {533, kCardRowCard, "effect\\Tarot11.tga", 1},
    {534, kCardRowCard, "effect\\Tarot12.tga", 1},
    {535, kCardRowCard, "effect\\Tarot13.tga", 1},
    {536, kCardRowCard, "effect\\Tarot14.tga", 1},
    {554, kCardRowCard, "effect\\freeze_a.bmp", 2},
    {610, kCardRowCard, "effect\\success.bmp", 3},
    {611, kCardRowCard, "effect\\failed.bmp", 3},
    {674, kCardRowIcon, "effect\\curse.bmp", 6},
    {676, kCardRowCard, "effect\\boom_snare##clock.bmp", 4},
    {681, kCardRowCard, "effect\\구체2.bmp", 12},
    {681, kCardRowCard, "effect\\구체3.bmp", 13},
    {681, kCardRowCard, "effect\\구체4.bmp", 11},
    {681, kCardRowCard, "effect\\구체5.bmp", 10},
    {693, kCardRowCard, "effect\\glow01.bmp", 14},
    {694, kCardRowCard, "effect\\glow02.bmp", 14},
    {701, kCardRowCard, "effect\\glow11.bmp", 15},
    {702, kCardRowCard, "effect\\glow12b .bmp", 14},
    {755, kCardRowCard, "effect\\마법진1-3.bmp", 19},
    {783, kCardRowTwirl, "effect\\slash01.tga", 8},
    {784, kCardRowTwirl, "effect\\썬더스톰파티클.tga", 8},
    {788, kCardRowCard, "effect\\베놈_상태.bmp", 22},
    {789, kCardRowCard, "effect\\빙결_상태.bmp", 22},
    {790, kCardRowCard, "effect\\발화_상태.bmp", 22},
    {902, kCardRowCard, "pe_fur1_01.bmp", 1},
    {940, kCardRowCard, "effect\\얼음결정체1.tga", 22},
};

}  // namespace

bool CQelEffect::ProcessSpriteCardRows() {
    for (const SpriteCardRow& row : kSpriteCardRows)
        if (row.id == m_effectId) (this->*row.launch)(row.texture, row.kind);
    return true;
}

namespace {

bool ProcessSpriteCardRowsScript(CQelEffect& fx, const EffectRow&) { return fx.ProcessSpriteCardRows(); }

}  // namespace

EffectRows SpriteCardRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 277, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 278, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 279, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 280, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 281, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 282, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 284, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 285, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 286, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 287, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 288, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 289, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 290, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 291, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 292, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 293, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 294, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 523, .script = ProcessSpriteCardRowsScript, .duration = 300, .alwaysRun = true},
        {.id = 524, .script = ProcessSpriteCardRowsScript, .duration = 300, .alwaysRun = true},
        {.id = 525, .script = ProcessSpriteCardRowsScript, .duration = 300, .alwaysRun = true},
        {.id = 526, .script = ProcessSpriteCardRowsScript, .duration = 300, .alwaysRun = true},
        {.id = 527, .script = ProcessSpriteCardRowsScript, .duration = 300, .alwaysRun = true},
        {.id = 528, .script = ProcessSpriteCardRowsScript, .duration = 300, .alwaysRun = true},
        {.id = 529, .script = ProcessSpriteCardRowsScript, .duration = 300, .alwaysRun = true},
        {.id = 530, .script = ProcessSpriteCardRowsScript, .duration = 300, .alwaysRun = true},
        {.id = 531, .script = ProcessSpriteCardRowsScript, .duration = 300, .alwaysRun = true},
        {.id = 532, .script = ProcessSpriteCardRowsScript, .duration = 300, .alwaysRun = true},
        {.id = 533, .script = ProcessSpriteCardRowsScript, .duration = 300, .alwaysRun = true},
        {.id = 534, .script = ProcessSpriteCardRowsScript, .duration = 300, .alwaysRun = true},
        {.id = 535, .script = ProcessSpriteCardRowsScript, .duration = 300, .alwaysRun = true},
        {.id = 536, .script = ProcessSpriteCardRowsScript, .duration = 300, .alwaysRun = true},
        {.id = 554, .script = ProcessSpriteCardRowsScript, .duration = 200},
        {.id = 674, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 681, .script = ProcessSpriteCardRowsScript, .duration = 36000},
        {.id = 693, .script = ProcessSpriteCardRowsScript, .duration = 99999999},
        {.id = 694, .script = ProcessSpriteCardRowsScript, .duration = 99999999},
        {.id = 701, .script = ProcessSpriteCardRowsScript, .duration = 99999999},
        {.id = 702, .script = ProcessSpriteCardRowsScript, .duration = 99999999},
        {.id = 755, .script = ProcessSpriteCardRowsScript, .duration = 99999999, .alwaysRun = true},
        {.id = 783, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 784, .script = ProcessSpriteCardRowsScript, .duration = 29999},
        {.id = 788, .script = ProcessSpriteCardRowsScript, .duration = 99999999, .alwaysRun = true},
        {.id = 789, .script = ProcessSpriteCardRowsScript, .duration = 99999999, .alwaysRun = true},
        {.id = 790, .script = ProcessSpriteCardRowsScript, .duration = 99999999, .alwaysRun = true},
        {.id = 902, .script = ProcessSpriteCardRowsScript, .duration = 1000},
        {.id = 940, .script = ProcessSpriteCardRowsScript, .duration = 99999999, .alwaysRun = true},
    };
    return kRows;
}
