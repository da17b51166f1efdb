// The item-use rows: ranges of item ids with their effect, sound and extra effects, then the ranges
// that give the colour-kind items their effect.
#include "game/item_use_rows.h"

#include <cstddef>

namespace item_use_rows {

// An item id is turned into an effect id, a sound and up to two extra effects by searching two
// constant tables of id ranges. GetItemUseRow takes the first match in kSpans as the whole row,
// then lets a match in kColourSpans replace the effect id alone. Both searches run for every id,
// and an id in neither table gets the default row. The tables need no sorting, but where two
// ranges of one table overlapped, the earlier one would win.
struct Span {
    // Both ends belong to the range: {555, 557} covers 555, 556 and 557, and a single id is
    // written twice, as in {501, 501}. A first above its last would match nothing.
    int32_t first, last;
    // Zero stands for no main effect. Item 522 has 0 and a sound, so PlayItemUseEffect plays the
    // sound and returns before it creates an effect.
    int32_t effectId;
    // Null means silent. The table holds string literals, so the pointer handed on in the row
    // stays valid for the whole run.
    const char* sound;
    // PlayItemUseEffect launches these before the main effect and skips zeros, so {} adds nothing.
    // The {261} of item 684 fills only the first place: 261 starts, then 220. Item 12218 has
    // effect 0 with 375 and 440, so only the extras run.
    int32_t extras[2];
};

constexpr const char* kHealWave = "_heal_effect.wav";
constexpr const char* kPotionWave = "effect\\itempangsu.wav";
constexpr const char* kRecluseWave = "dark_mist_recluse_attack.wav";

// clang-format off
constexpr Span kSpans[] = {
    {501, 501, 204, nullptr, {}}, {507, 507, 204, nullptr, {}}, {545, 545, 204, nullptr, {}},
    {569, 569, 204, nullptr, {}}, {578, 578, 204, nullptr, {}}, {598, 598, 204, nullptr, {}},
    {11567, 11568, 204, nullptr, {}}, {11570, 11570, 204, nullptr, {}}, {14601, 14601, 204, nullptr, {}},
    {502, 502, 205, nullptr, {}}, {579, 579, 205, nullptr, {}}, {599, 599, 205, nullptr, {}},
    {11569, 11569, 205, nullptr, {}}, {12574, 12574, 205, nullptr, {}},
    {503, 503, 206, nullptr, {}}, {508, 508, 206, nullptr, {}}, {546, 546, 206, nullptr, {}},
    {11500, 11500, 206, nullptr, {}}, {11566, 11566, 206, nullptr, {}}, {11574, 11574, 206, nullptr, {}},
    {504, 504, 207, nullptr, {}}, {509, 509, 207, nullptr, {}}, {547, 547, 207, nullptr, {}},
    {555, 557, 207, nullptr, {}}, {11501, 11501, 207, nullptr, {}}, {11503, 11503, 207, nullptr, {}},
    {11548, 11548, 207, nullptr, {}}, {11557, 11558, 207, nullptr, {}}, {11565, 11565, 207, nullptr, {}},
    {11573, 11573, 207, nullptr, {}},
    {505, 505, 208, nullptr, {}}, {510, 510, 208, nullptr, {}}, {11502, 11502, 208, nullptr, {}},
    {11504, 11504, 208, nullptr, {}}, {11549, 11549, 208, nullptr, {}}, {11572, 11572, 208, nullptr, {}},
    {506, 506, 209, nullptr, {}}, {511, 511, 209, nullptr, {}}, {11571, 11571, 209, nullptr, {}},
    {512, 513, 210, nullptr, {}}, {515, 516, 210, nullptr, {}}, {531, 532, 210, nullptr, {}},
    {534, 535, 210, nullptr, {}}, {548, 550, 210, nullptr, {}}, {574, 574, 210, nullptr, {}},
    {582, 582, 210, nullptr, {}}, {682, 682, 210, nullptr, {}}, {12342, 12342, 210, nullptr, {}},
    {12344, 12344, 210, nullptr, {}},
    {514, 514, 211, nullptr, {}}, {533, 533, 211, nullptr, {}}, {568, 568, 211, nullptr, {}},
    {607, 607, 211, nullptr, {}}, {680, 680, 211, nullptr, {}}, {683, 683, 211, nullptr, {}},
    {12333, 12333, 211, nullptr, {}}, {12343, 12343, 211, nullptr, {}}, {12345, 12345, 211, nullptr, {}},
    {12353, 12353, 211, nullptr, {}},
    {517, 521, 7, nullptr, {}}, {526, 526, 7, nullptr, {}}, {528, 530, 7, nullptr, {}},
    {536, 544, 7, nullptr, {}}, {551, 553, 7, nullptr, {}}, {562, 567, 7, nullptr, {}},
    {570, 572, 7, nullptr, {}}, {575, 577, 7, nullptr, {}}, {580, 581, 7, nullptr, {}},
    {583, 586, 7, nullptr, {}}, {663, 663, 7, nullptr, {}}, {11547, 11547, 7, nullptr, {}},
    {11575, 11582, 7, nullptr, {}},
    {522, 522, 0, kHealWave, {}},
    {523, 523, 0, "effect\\EF_Benison.wav", {}},
    {554, 554, 491, kHealWave, {}}, {12122, 12124, 491, kHealWave, {}}, {12195, 12198, 491, kHealWave, {}},
    {12238, 12239, 491, kHealWave, {}}, {22551, 22553, 491, kHealWave, {}},
    {558, 558, 364, nullptr, {}}, {561, 561, 364, nullptr, {}}, {11584, 11584, 364, nullptr, {}},
    {11587, 11587, 364, nullptr, {}}, {12237, 12237, 364, nullptr, {}},
    {559, 560, 363, nullptr, {}}, {11585, 11586, 363, nullptr, {}}, {11701, 11701, 363, nullptr, {}},
    {573, 573, 509, nullptr, {}}, {596, 597, 509, nullptr, {}}, {11583, 11583, 509, nullptr, {}},
    {12234, 12234, 509, nullptr, {}},
    {645, 645, 218, nullptr, {}}, {14509, 14509, 218, nullptr, {}}, {22542, 22542, 218, nullptr, {}},
    {656, 656, 219, nullptr, {}}, {14510, 14510, 219, nullptr, {}}, {22544, 22544, 219, nullptr, {}},
    {657, 657, 220, nullptr, {}}, {14511, 14511, 220, nullptr, {}}, {22543, 22543, 220, nullptr, {}},
    {684, 684, 220, nullptr, {261}},
    {685, 685, 492, nullptr, {}},
    {662, 662, 507, "effect\\hopae.wav", {}}, {12262, 12262, 507, "effect\\hopae.wav", {}},
    {12016, 12016, 519, "effect\\fast.wav", {}}, {22545, 22545, 519, "effect\\fast.wav", {}},
    {12017, 12017, 38, nullptr, {}}, {22546, 22546, 38, nullptr, {}},
    {12018, 12018, 508, kPotionWave, {}},
    {12023, 12023, 545, "effect\\ql2effect.wav", {}},
    {12027, 12027, 0, "wraith_die.wav", {}},
    {12028, 12028, 576, nullptr, {}}, {12029, 12029, 577, nullptr, {}}, {12030, 12030, 578, nullptr, {}},
    {12031, 12031, 579, nullptr, {}}, {12032, 12032, 580, nullptr, {}}, {12033, 12033, 581, nullptr, {}},
    {12034, 12034, 0, "grunt_fighter_breath.wav", {}},
    {12118, 12118, 603, kRecluseWave, {}}, {12119, 12119, 51, kRecluseWave, {}},
    {12120, 12120, 147, kRecluseWave, {}}, {12121, 12121, 52, kRecluseWave, {}},
    {12131, 12131, 612, nullptr, {}},
    {12218, 12218, 0, nullptr, {375, 440}},
    {12250, 12250, 593, nullptr, {}}, {12251, 12251, 596, nullptr, {}}, {12252, 12252, 594, nullptr, {}},
    {12253, 12253, 597, nullptr, {}}, {12254, 12254, 598, nullptr, {}}, {12255, 12255, 595, nullptr, {}},
    {12310, 12311, 699, nullptr, {}},
    {12315, 12315, 338, nullptr, {}},
    {12316, 12316, 705, nullptr, {}},
    {12317, 12317, 706, "effect\\storm.wav", {}},
    {12318, 12318, 707, nullptr, {}},
    {12326, 12326, 709, "effect\\pangsu_jap.wav", {}},
    {12696, 12696, 987, kPotionWave, {}}, {12697, 12697, 988, kPotionWave, {}},
    {12788, 12788, 1006, kPotionWave, {}},
    {12928, 12928, 86, nullptr, {}},
    {14546, 14546, 682, nullptr, {}},
    {14547, 14547, 683, nullptr, {}}, {14548, 14548, 684, nullptr, {}}, {14549, 14549, 685, nullptr, {}},
    {14550, 14550, 686, nullptr, {}},
};

// The colour-kind items: three spans each, one effect.
constexpr Span kColourSpans[] = {
    {12041, 12045, 593, nullptr, {}}, {12071, 12075, 593, nullptr, {}}, {12202, 12202, 593, nullptr, {}},
    {12046, 12050, 594, nullptr, {}}, {12076, 12080, 594, nullptr, {}}, {12204, 12204, 594, nullptr, {}},
    {12051, 12055, 595, nullptr, {}}, {12081, 12085, 595, nullptr, {}}, {12207, 12207, 595, nullptr, {}},
    {12056, 12060, 596, nullptr, {}}, {12086, 12090, 596, nullptr, {}}, {12203, 12203, 596, nullptr, {}},
    {12061, 12065, 597, nullptr, {}}, {12091, 12095, 597, nullptr, {}}, {12205, 12205, 597, nullptr, {}},
    {12066, 12070, 598, nullptr, {}}, {12096, 12100, 598, nullptr, {}}, {12206, 12206, 598, nullptr, {}},
};
// clang-format on

template <size_t N>
const Span* Find(const Span (&spans)[N], int32_t itemId) {
    // The scan goes in table order and stops at the first hit. The array size is deduced from the
    // argument, so adding a span needs no count to be changed. The returned pointer leads into a
    // constant table and stays valid after the call.
    for (const Span& span : spans)
        if (itemId >= span.first && itemId <= span.last) return &span;
    return nullptr;
}

}  // namespace item_use_rows

// Item 12041 shows the second step: no range in kSpans holds it, so the row is still the default
// one when the span {12041, 12045} sets effect 593. Its sound and extras stay at their defaults.
ItemUseRow GetItemUseRow(int32_t itemId) {
    using namespace item_use_rows;
    // An unlisted id returns this row unchanged, and PlayItemUseEffect reads it without asking
    // whether anything matched. The defaults of ItemUseRow therefore have to mean no effect, no
    // sound and no extras.
    ItemUseRow row;
    // This assignment replaces every field, so it has to come before the colour step, or it would
    // overwrite the effect chosen there. Item 12016 gets effect 519, its own sound and two zero
    // extras.
    if (const Span* span = Find(kSpans, itemId))
        row = {span->effectId, span->sound, {span->extras[0], span->extras[1]}};
    // Only the effect id is written, so a sound or extras from the first table would survive. At
    // present no id lies in both tables, so the order starts to matter once a range is added that
    // overlaps. Effects 593 to 598 also appear in kSpans, for items 12250 to 12255, so changing
    // one of these effects means editing both tables.
    if (const Span* colour = Find(kColourSpans, itemId)) row.effectId = colour->effectId;
    return row;
}
