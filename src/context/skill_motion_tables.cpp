// The built-in effect and motion of a skill's use and of its casting, for skills the Lua data
// does not know.
#include "context/skill_motion_tables.h"

#include <cstdint>
#include <iterator>
#include <vector>

#include "context/skill_effect_hooks.h"
#include "context/skill_effects.h"

namespace {

// clang-format off
// SkillValues(effect, motion), then the skills that take them.
constexpr SkillIdEntry kUseTable[] = {
    SkillValues(-1, 7), 28, 34, 51, 55, 60, {63, 64}, {93, 108}, {110, 114}, {126, 141}, 153, {156, 192},
        {234, 237}, {243, 244}, 247, 258, 264, {271, 273}, {334, 335}, 337, {344, 346}, 365, 371,
        {373, 375}, 381, 383, 389, {402, 403}, 408, 425, 427, 434, 459, {462, 465}, {467, 472}, 479,
        {485, 487}, 489, 493, 495, 544, 654, 663, {666, 668}, {675, 676}, 678, 689, {720, 721}, 724,
        2001, {2008, 2009}, {2012, 2014}, {2019, 2021}, 2033, 2040, 2051, {2055, 2056}, {2202, 2204},
        {2211, 2212}, 2214, 2217, {2230, 2231}, 2237, {2243, 2244}, 2246, {2286, 2287}, {2289, 2297},
        {2299, 2304}, {2309, 2310}, {2315, 2316}, {2318, 2319}, {2321, 2322}, {2325, 2326},
        {2328, 2329}, 2332, 2335, 2338, 2341, {2350, 2352}, {2381, 2383}, {2413, 2414}, {2417, 2420},
        2422, 2426, 2429, {2443, 2444}, {2446, 2460}, 2477, 2479, 2483, 2492, 2518, 5004, 8009, 8012,
        8401, {8425, 8426}, 8428, {8430, 8431}, {8433, 8435}, 8442,
    SkillValues(12, 7), {9, 27}, {30, 33}, 35, 54, {65, 92}, {340, 342}, 400, 483, 669, 694, 723, 1006,
        {2533, 2534}, {2536, 2537}, 8222,
    SkillValues(-1, 2), 47, 56, 58, {61, 62}, 109, 212, 214, 219, 253, 263, {266, 267}, 338, {367, 368},
        370, 372, 379, 382, {397, 399}, 406, 484, {502, 503}, 507, {512, 515}, {518, 520}, 661, 674,
        712, 1001, 1005, 1016, 2002, {2004, 2006}, 2017, {2022, 2023}, {2030, 2031}, {2036, 2037},
        2233, 2236, 2259, 2261, 2280, 2284, 2288, 2298, 2314, 2317, 2320, 2324, 2342, 2476,
    SkillValues(-1, 23), 416, 445, {447, 458}, {460, 461}, 494, {572, 575}, 2333, 2340,
    SkillValues(-1, 0), 29, 151, 196, 209, 249, 252, 257, 268, 304, {349, 350}, 356, 380, 384, 387, 411,
        444, 690, 8204, {8219, 8220},
    SkillValues(16, 5), {115, 125}, 688, {2238, 2239}, {2249, 2254},
    SkillValues(-1, -1), 446, 478, 490, 2215, {2218, 2221}, {2240, 2242}, {2415, 2416}, {2481, 2482},
        {2485, 2486}, 2490, 2516,
    SkillValues(-1, 16), {306, 313}, 325, {327, 330}, {395, 396}, 488, 1011,
    SkillValues(-1, 36), {523, 526}, 531, 534, {539, 543}, {3006, 3008},
    SkillValues(-1, 12), 59, 149, 152, {229, 232}, {250, 251}, 480, 1004, 2480, 2493,
    SkillValues(-1, 9), 316, 324, 394, 530, 2258, {2307, 2308}, 2312,
    SkillValues(-1, 35), {527, 529}, 532, {535, 538},
    SkillValues(16, 2), 5, 7, 42, 46, 366, 499, 1009,
    SkillValues(16, 0), 256, 261, 269, 369, 401, 1015, 2334,
    SkillValues(-1, 32), 417, 2311, {2344, 2348},
    SkillValues(-1, 38), 501, {504, 506}, {516, 517},
    SkillValues(911, 7), {2494, 2497}, 8407, 8409,
    SkillValues(-1, 17), 317, {319, 322},
    SkillValues(-1, 39), 500, 2256, 2260, {2271, 2272},
    SkillValues(441, 7), 2034, 2262, 8404, 8406,
    SkillValues(-1, 21), 412, 2015, 2285,
    SkillValues(-1, 24), 418, 2018, 2343,
    SkillValues(-1, 34), {428, 430},
    SkillValues(-1, 33), {431, 433},
    SkillValues(16, 11), 707, 2003, 2011,
    SkillValues(441, -1), {2263, 2265},
    SkillValues(441, 43), 2268, {2273, 2274},
    SkillValues(-1, 30), 413, 2337,
    SkillValues(-1, 22), 414, 2478,
    SkillValues(-1, 31), 415, 2313,
    SkillValues(-1, 25), 420, 2323,
    SkillValues(-1, 27), 421, 2336,
    SkillValues(-1, 40), 508, 521,
    SkillValues(441, 39), 2257, 2445,
    SkillValues(-1, 18), 2327, 2330,
    SkillValues(43, 7), 45,      SkillValues(144, 2), 57,     SkillValues(454, 7), 347,
    SkillValues(-1, 1), 364,     SkillValues(-1, 26), 419,    SkillValues(-1, 20), 426,
    SkillValues(-1, 5), 1013,    SkillValues(768, 7), 2027,   SkillValues(16, -1), 2028,
    SkillValues(768, 2), 2029,   SkillValues(771, 7), 2032,   SkillValues(441, 5), 2267,
    SkillValues(441, 25), 2269,  SkillValues(548, 44), 2270,  SkillValues(58, 43), 2275,
    SkillValues(441, 12), 2278,  SkillValues(441, 2), 2279,   SkillValues(548, -1), 2520,
    SkillValues(56, 7), 8410,
};

// The use-table rows that leave the motion as it was.
constexpr SkillIdEntry kUseEffectOnly[] = {
    {9, 27}, {30, 33}, 35, 45, 51, {54, 55}, 60, {63, 108}, {110, 114}, {126, 135}, {137, 141}, 153,
    {158, 192}, {234, 237}, 258, 264, {271, 273}, {340, 342}, 347, 371, 383, 400, 459, 479, 483, 486,
    495, 544, 654, 663, {666, 669}, {675, 676}, 678, 694, 721, {723, 724}, 1006, 2033, 2040,
    {2055, 2056}, 2326, {2328, 2329}, 2332, 2335, 2338, 2341, {2533, 2534}, {2536, 2537}, 8222,
    {8425, 8426}, 8428, {8430, 8431}, {8433, 8435}, 8442,
};

// Skill 271's casting effect depends on the caster.
constexpr int32_t kEffectByCasterJob = INT32_MIN;

// Each SkillValues line gives the casting effect and motion of the ids after it, up to the next
// such line. A skill that kCastEffectOnly also lists takes just the effect. Skill 34 stands on the
// line (12, 0) and is not among the effect-only ids, so it gets motion 0, and its effect 12 then
// gives way to the caster's element circle, 55 for element 3. Skill 35 stands on the line (12, 8)
// and is an effect-only id, so its motion stays as it was before the row was read. The last line
// holds a marker instead of an effect, which GetSkillCastEffect must resolve.
constexpr SkillIdEntry kCastTable[] = {
    SkillValues(12, 8), {9, 28}, {30, 33}, 35, 54, {66, 70}, {72, 92}, 108, {156, 157}, {254, 256},
        {261, 262}, {266, 267}, 277, {279, 283}, {285, 290}, {339, 342}, 365, {373, 375}, {400, 403},
        405, 482, 484, 669, 694, 707, 723, 1006, 1015, 2001, {2004, 2006}, 2008, {2011, 2012},
        {2014, 2015}, {2018, 2021}, 2036, 2038, 2040, {2043, 2044}, 2046, {2050, 2051}, {2053, 2054},
        2057, 2278, 2301, {2533, 2534}, {2536, 2537}, 5004, 8222,
    SkillValues(-1, 8), 51, 55, 60, {63, 64}, 93, {158, 192}, 258, {272, 273}, 338, 347, 368,
        {370, 372}, {398, 399}, 495, 654, 663, {666, 668}, {675, 676}, 678, 721, 724, 1016,
    SkillValues(441, 8), 411, 427, 434, {444, 445}, {447, 458}, {460, 465}, {467, 472}, 494, {572, 575},
        2039, {2299, 2300}, {2302, 2303},
    SkillValues(12, 7), 29, 690, 708, 720, {2201, 2205}, 2207, {2210, 2214}, 2216, 2230, 2233,
        {2236, 2237}, {2243, 2244}, 2246, 2454,
    SkillValues(12, -1), 2256, 2258, 2260, 2262, 2268, {2446, 2453}, {2455, 2460},
    SkillValues(831, -1), {2326, 2330}, 2332, 2338, {2340, 2341}, {2343, 2348}, {2517, 2518},
    SkillValues(16, 5), {115, 125}, 688, 2239, {2253, 2254},
    SkillValues(58, 7), 2206, 2231, {2313, 2315}, {2317, 2321}, {2324, 2325},
    SkillValues(840, 16), {2350, 2352}, {2413, 2414}, {2417, 2420}, 2422, {2424, 2425},
    SkillValues(12, 0), 34, {230, 232}, {234, 237}, 268, 479, 689,
    SkillValues(58, 8), {361, 362}, 367, 383, 480, 483, 489, 691, 2013, 2052, 2515,
    SkillValues(441, 7), 2209, 2240, 2286, {2292, 2298},
    SkillValues(59, 8), 141, {344, 346}, 350, 379, 406, 661, 712,
    SkillValues(843, 16), {2426, 2434},
    SkillValues(911, -1), {2476, 2478}, 2480, 2492, {2494, 2497},
    SkillValues(441, 41), {503, 505}, {512, 515}, 517,
    SkillValues(16, 2), 5, 7, 42, 46, 110, 499, 1009,
    SkillValues(-1, 0), 196, 209, 249, 270, 349, 8220,
    SkillValues(-1, 2), 47, 56, 58, 62, 2055,
    SkillValues(342, 8), 334, 336, {408, 410},
    SkillValues(830, 8), {2041, 2042}, 2045, {2047, 2048},
    SkillValues(55, 7), 2222, 8401, {8425, 8426}, 8428,
    SkillValues(911, 7), 2479, {2482, 2483}, 2486, 2490,
    SkillValues(501, 0), 389, 555, 2290, 2304,
    SkillValues(441, 42), {518, 521},
    SkillValues(54, 7), 2224, {8430, 8431}, 8433,
    SkillValues(-1, 11), 61, 152, 1004,
    SkillValues(-1, 7), 136, 2022, 2056,
    SkillValues(342, 0), {243, 244}, 247,
    SkillValues(441, 37), 525, 532, 543,
    SkillValues(55, 37), {534, 536},
    SkillValues(54, 37), {537, 539},
    SkillValues(57, 37), {540, 542},
    SkillValues(58, 0), 1001, 1010, 1014,
    SkillValues(12, 2), 2002, 2259, 2261,
    SkillValues(57, 7), 2223, {8434, 8435},
    SkillValues(56, 7), 2229, 2323, 8442,
    SkillValues(-1, -1), {2241, 2242}, 2520,
    SkillValues(58, -1), 2271, 2273, 2275,
    SkillValues(58, 18), 382, 394,
    SkillValues(441, 0), 425, 493,
    SkillValues(12, 28), 478, 490,
    SkillValues(55, -1), 2270, 2443,
    SkillValues(844, 16), {2381, 2382},
    SkillValues(841, 16), 2421, 2423,
    SkillValues(911, 12), 2481, 2485,
    SkillValues(43, 8), 45,      SkillValues(144, 2), 57,     SkillValues(-1, 12), 59,
    SkillValues(16, 11), 149,    SkillValues(-1, 5), 151,     SkillValues(343, 8), 335,
    SkillValues(502, 11), 397,   SkillValues(-1, 19), 426,    SkillValues(12, 12), 446,
    SkillValues(59, 0), 475,     SkillValues(573, 7), 496,    SkillValues(574, 7), 497,
    SkillValues(575, 7), 498,    SkillValues(54, 8), 1008,    SkillValues(-1, 16), 1011,
    SkillValues(56, 8), 1017,    SkillValues(55, 8), 1018,    SkillValues(57, 8), 1019,
    SkillValues(805, 7), 2217,   SkillValues(775, -1), 2267,  SkillValues(54, -1), 2272,
    SkillValues(441, -1), 2274,  SkillValues(775, 2), 2280,   SkillValues(826, 7), 2287,
    SkillValues(441, 18), 2288,  SkillValues(882, 7), 2316,   SkillValues(830, 7), 2322,
    SkillValues(441, 16), 2383,  SkillValues(57, -1), 2444,
    SkillValues(kEffectByCasterJob, 8), 271,
};

// The cast-table rows that leave the motion as it was.
constexpr SkillIdEntry kCastEffectOnly[] = {
    {9, 28}, {30, 33}, 35, 45, 51, {54, 55}, 60, {63, 64}, {66, 70}, {72, 93}, 108, 141, {156, 192},
    {254, 256}, 258, {261, 262}, {266, 267}, {271, 273}, 277, {279, 283}, {285, 290}, {334, 336},
    {338, 342}, {344, 347}, 350, {361, 362}, 365, {367, 368}, {370, 375}, 379, 383, {398, 403},
    {405, 406}, {408, 411}, 427, 434, {444, 445}, {447, 458}, {460, 465}, {467, 472}, 480, {482, 484},
    489, {494, 495}, {572, 575}, 654, 661, 663, {666, 669}, {675, 676}, 678, 691, 694, 707, 712, 721,
    {723, 724}, 1006, 1008, {1015, 1019}, 2001, {2004, 2006}, 2008, {2011, 2015}, {2018, 2021}, 2036,
    {2038, 2048}, {2050, 2054}, 2057, 2278, {2299, 2303}, 2515, {2533, 2534}, {2536, 2537}, 5004, 8222,
};

// A wave played when the given skill is cast, on top of the effect and motion its row supplies.
struct CastSound {
    int32_t skill;
    const char* wave;
};
// These skills also have rows in kCastTable: 2352 and 2419 take effect 840 and 2431 takes 843,
// each with motion 16. The sound plays only when the Lua data has no begin effect for the skill.
constexpr CastSound kCastSounds[] = {
    {2352, "effect\\월광소야곡.wav"},
    {2419, "effect\\심연의가락.wav"},
    {2431, "effect\\미르단의이슬.wav"},
};

// The plain casting circle, replaced by the element's circle.
constexpr int32_t kPlainCastingCircle = 12;
// The index is the element less one, and the order follows the elements rather than the effect
// numbers: element 2 gives 56 and element 3 gives 55. GetSkillCastEffect takes its upper bound
// from the size of this array.
constexpr int32_t kElementCircles[] = {54, 56, 55, 57, 59, 58};  // elements 1 to 6
// clang-format on

constexpr int32_t kFirstCasterJobOfSecondCircle = 4016;

// Where a row of the effect-only ids stands over a table's row: the motion is kept as it was.
constexpr int32_t kKeepsMotion = INT32_MIN;

// A table's rows with the effect-only rows laid over them, so that a skill costs one look-up:
// each piece of a line's range takes the line's effect, and its motion or kKeepsMotion.
SkillIdIndex MergedRows(SkillIdTable table, SkillIdTable effectOnly) {
    // The effect-only ids come without a SkillValues line, so their values are (0, 0) and mean
    // nothing; this index is asked only whether it holds an id.
    const SkillIdIndex kept(effectOnly);
    std::vector<SkillIdEntry> merged;
    // A range may lie partly inside the effect-only ids, so it is cut wherever that changes. In
    // the use table 126-141 carries motion 7, while the effect-only ids list 126-135 and 137-141.
    // The result is three pieces: 126-135 keeps the motion, 136 sets it to 7, and 137-141 keeps it
    // again.
    ForEachSkillRange(table, [&](int32_t first, int32_t last, int32_t effect, int32_t motion) {
        // The counter is 64 bits wide because it moves to end + 1, which would overflow an int32_t
        // for a range ending at INT32_MAX. The loop has no step of its own; the last statement of
        // the body moves it on.
        for (int64_t id = first; id <= last;) {
            const bool keeps = kept.Holds(int32_t(id));
            // The piece grows from a single id for as long as the next id gives the same answer,
            // and never beyond the end of the row's range.
            int64_t end = id;
            while (end < last && kept.Holds(int32_t(end + 1)) == keeps) ++end;
            // The values have to be pushed before their range, since ForEachSkillRange gives a
            // range the values last seen. Every piece gets its own values entry, because
            // neighbouring pieces differ in motion.
            merged.push_back(SkillValues(effect, keeps ? kKeepsMotion : motion));
            merged.push_back(SkillIdEntry(int32_t(id), int32_t(end)));
            id = end + 1;
        }
    });
    // The pieces are still in the order of the table, so where two lines list the same id the
    // earlier one wins, as it would without the merge. The index copies what it needs into its own
    // ranges, so the local vector may go.
    return SkillIdIndex(merged);
}

// Effect 16 and the default motion, then the Lua begin effect, else the skill's row of the table
// (the effect always, the motion unless the row keeps it); false when the Lua data decided.
bool LookUpSkillRow(CSkillEffects& effects, const SkillIdIndex& rows, int skill, int defaultMotion,
                    int& effect, int& motion) {
    // Both results are set before the Lua data is asked, because motion is handed over by pointer
    // and has to hold the default by then. Effect 16 is what remains for a skill that neither the
    // Lua data nor the table knows.
    effect = 16;
    motion = defaultMotion;
    const int begin = effects.GetSkillBeginEffect(skill, &motion);
    // A begin effect other than -1 settles the matter and the table is not read. The false tells
    // GetSkillCastEffect to skip the sounds and the element circles as well, so an effect 12 that
    // comes from Lua stays 12.
    if (begin != -1) {
        effect = begin;
        return false;
    }
    int32_t rowEffect = 0, rowMotion = 0;
    // A skill without a row still answers true, as the Lua data did not decide. Skill 1, for one,
    // has no row in either table and ends with effect 16 and the motion as it stood after the Lua
    // call.
    if (!rows.Find(skill, rowEffect, rowMotion)) return true;
    // The row's effect replaces 16 even when it is -1.
    effect = rowEffect;
    // Only the marker leaves the motion alone. A -1 in a row is an ordinary value and is written,
    // so it must not be confused with kKeepsMotion.
    if (rowMotion != kKeepsMotion) motion = rowMotion;
    return true;
}

// Built on first use: packets of skills look them up by the thousand.
template <const auto& table, const auto& effectOnly>
const SkillIdIndex& RowsOf() {
    // Each pair of tables makes its own instance of the template and so its own index, one for use
    // and one for casting. The language guarantees that a local static is initialized once, even
    // when several threads arrive together.
    static const SkillIdIndex rows = MergedRows(table, effectOnly);
    return rows;
}

}  // namespace

// These four accessors give the rows as written, before the effect-only ids are merged in. The
// spans look at constant arrays with static storage, so they stay valid for the whole run.
SkillIdTable SkillUseTable() { return kUseTable; }
SkillIdTable SkillUseEffectOnlyIds() { return kUseEffectOnly; }
SkillIdTable SkillCastTable() { return kCastTable; }
SkillIdTable SkillCastEffectOnlyIds() { return kCastEffectOnly; }

// The motion defaults to 7 for a use and to 8 for a cast. Skill 5 takes effect 16 and motion 2
// from its row; skill 45 takes effect 43, but as an effect-only id it keeps the motion it had. The
// answer of the look-up is not needed, since nothing follows it here.
void CSkillEffects::GetSkillUseEffect(int skill, int& effect, int& motion) {
    LookUpSkillRow(*this, RowsOf<kUseTable, kUseEffectOnly>(), skill, 7, effect, motion);
}

// The row is read first, then the marker of skill 271 is resolved, then the skill's wave is
// played, and last the plain circle is swapped for the element's. None of the later steps happens
// when the Lua data supplied the effect.
void CSkillEffects::GetSkillCastEffect(int skill, int& effect, int& motion, int element, int casterJob) {
    if (!LookUpSkillRow(*this, RowsOf<kCastTable, kCastEffectOnly>(), skill, 8, effect, motion)) return;
    // The marker is not an effect number and must not reach the caller. A caster job of 4015 gives
    // effect 328 and a job of 4016 gives 510. The motion stays at the default 8 unless the Lua
    // call changed it, because 271 is also an effect-only id.
    if (effect == kEffectByCasterJob) effect = casterJob < kFirstCasterJobOfSecondCircle ? 328 : 510;
    for (const CastSound& sound : kCastSounds)
        if (sound.skill == skill) m_skillEffectHooks.PlaySound(sound.wave);
    // Only effect 12 is replaced, so a row with a circle of its own keeps it whatever the element.
    // Element 1 turns 12 into 54 and element 6 turns it into 58; an element outside 1 to 6 leaves
    // the plain circle and never indexes the array.
    if (effect == kPlainCastingCircle && element >= 1 && element <= int(std::size(kElementCircles)))
        effect = kElementCircles[element - 1];
}
