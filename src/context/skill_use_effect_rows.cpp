// The rows of the built-in effects and sounds of a skill's use.
#include "context/skill_use_effect_rows.h"

namespace {
namespace use_rows {

// The names mirror the rows' notation: C, T and P launch on the caster, the target or the player's
// actor; ToT, ToC and ToId point the effect at the target, the caster or the target's id; H, N1
// and N3 give it the hit count, 1 or 3; S plays a wave, Q shakes the camera, A launches through the
// game mode and D places an invisible launcher.
constexpr UseMark ToT = UseMark::ToTarget, ToC = UseMark::ToCaster, ToId = UseMark::ToTargetId;
// H stands for the hit count of the use itself, while N1 and N3 fix the number: row 267 launches
// effect 265 with H, and rows 2055 and 2056 launch the same effect with N3.
constexpr UseMark H = UseMark::Hits, N1 = UseMark::Count1, N3 = UseMark::Count3;

// Opens the steps of one skill, with the skill id in value. The steps after it belong to that
// skill until the next Row, so a step added to the table joins whichever Row stands above it.
constexpr UseEffectStep Row(int32_t skill) { return {.op = UseStepOp::Row, .value = skill}; }
// The common form behind C, T and P, which differ only in the actor they launch on. A step has
// room for two marks, so one launch can carry both a direction and a count, as C(265, ToT, H) does
// in row 267.
constexpr UseEffectStep Launch(UseStepOn on, int32_t effect, UseMark first, UseMark second) {
    return {.op = UseStepOp::Launch, .on = on, .value = effect, .marks = {first, second}};
}
// Marks left out become None. Launching on the caster and pointing at the target are separate
// choices: C(121, ToT) does both, while C(170) in row 153 only launches.
constexpr UseEffectStep C(int32_t effect, UseMark first = UseMark::None, UseMark second = UseMark::None) {
    return Launch(UseStepOn::Caster, effect, first, second);
}
constexpr UseEffectStep T(int32_t effect, UseMark first = UseMark::None, UseMark second = UseMark::None) {
    return Launch(UseStepOn::Target, effect, first, second);
}
// Takes a single mark, and the second is set to None. Row 2288 therefore needs two steps to point
// effect 810 once at the caster and once at the target.
constexpr UseEffectStep P(int32_t effect, UseMark first = UseMark::None) {
    return Launch(UseStepOn::Player, effect, first, UseMark::None);
}
// The step keeps only the pointer, so the wave name must outlive the table; the string literals
// used here do.
constexpr UseEffectStep S(const char* wave) { return {.op = UseStepOp::Sound, .wave = wave}; }
constexpr UseEffectStep Q() { return {.op = UseStepOp::Shake}; }
// Names no actor, unlike the other launches. Rows 523 to 526 follow it with a test of Launched,
// which ties their sound to this step.
constexpr UseEffectStep A(int32_t effect) { return {.op = UseStepOp::LaunchAt, .value = effect}; }
// Here the actor says where the launcher is placed and extra holds the frames: row 490 puts effect
// 537 at the target with 100, and row 2323 puts 142 at the caster with 260.
constexpr UseEffectStep D(int32_t effect, UseStepOn at, int32_t frames) {
    return {.op = UseStepOp::Dummy, .on = at, .value = effect, .extra = frames};
}
// The skip value counts the steps after this one that depend on the condition. Row 2320 gives 3,
// which covers C(886), C(890) and the sound, while C(58) and C(885) lie outside. Adding or
// removing a step within such a group means changing the count too.
constexpr UseEffectStep When(UseCond cond, int32_t value, uint8_t skip) {
    return {.op = UseStepOp::When, .cond = cond, .skip = skip, .value = value};
}
// Governs exactly one step, and both bounds belong to the range, as (2, 2) in row 8009 shows. That
// row splits the hit counts without gap or overlap: up to 1 for effect 565, 2 for effect 566, and
// 3 or more for effect 567.
constexpr UseEffectStep WhenHits(int32_t lowest, int32_t highest) {
    return {
        .op = UseStepOp::When, .cond = UseCond::HitsInRange, .skip = 1, .value = lowest, .extra = highest};
}
// Needs no operands. Row 47 consists of this step alone.
constexpr UseEffectStep Arrows() { return {.op = UseStepOp::ArrowVolley}; }
constexpr UseStepOn AtT = UseStepOn::Target, AtC = UseStepOn::Caster;
// Both take an effect number as their value, and it is one the guarded steps launch: row 2280
// tests the caster for 460 before C(460), and row 8435 tests the target for 460 before T(460).
constexpr UseCond CasterLacks = UseCond::CasterLacks, TargetLacks = UseCond::TargetLacks;
constexpr UseCond Launched = UseCond::Launched;

// Shared by rows 523 to 526, which differ only in the effect they launch.
constexpr const char* kNinjaThrow = "effect\\닌자_던지기.wav";

// clang-format off
constexpr UseEffectStep kSteps[] = {
    Row(14), T(26, H),
    Row(15), C(27, ToT),
    Row(17), C(24, ToT),
    Row(19), T(31, H),
    Row(20), T(29, H),
    Row(21), T(30),
    Row(28), T(320),
    Row(47), Arrows(),
    Row(56), C(148, H, ToC),
    Row(57), T(70, ToT),
    Row(58), C(150, ToT),
    Row(59), C(80, ToT), C(151, ToC),
    Row(62), C(149, ToC),
    Row(77), C(82, ToT),
    Row(84), C(93, ToT),
    Row(86), C(117, ToT),
    Row(90), T(79, ToT),
    Row(136), C(121, ToT), C(143, ToC),
    Row(137), C(123, ToT),
    Row(149), T(310),
    Row(152), A(308),
    Row(153), C(170),
    Row(160), C(80, ToT),
    Row(212), C(275, ToT),
    Row(219), P(227, ToC),
    Row(230), A(298),
    Row(250), T(246),
    Row(251), C(249, ToT),
    Row(253), T(245),
    Row(254), C(226),
    Row(263), C(329, ToT),
    Row(266), C(264, ToT), C(267, ToT),
    Row(267), C(265, ToT, H),
    Row(271), Q(), S("effect\\mon_나찰 멸천권.wav"), T(266),
    Row(337), C(494, ToT),
    Row(338), T(245),
    Row(339), C(450),
    Row(341), C(93, ToT),
    Row(344), T(271),
    Row(345), T(272),
    Row(346), T(270),
    Row(365), T(380),
    Row(367), T(365),
    Row(368), C(366),
    Row(379), C(361, ToT),
    Row(381), T(387),
    Row(382), C(388, ToT),
    Row(394), C(393, ToT),
    Row(397), T(339),
    Row(398), C(399),
    Row(399), C(400),
    Row(400), T(401),
    Row(415), T(413), T(431),
    Row(417), T(466), T(429),
    Row(419), T(415), T(430, ToC),
    Row(421), C(457), C(439, ToT), T(458),
    Row(467), C(547, ToT), T(550),
    Row(468), C(555, ToT), T(429),
    Row(469), T(425), C(553, ToId), T(431), T(554),
    Row(480), T(520),
    Row(485), T(518),
    Row(490), D(537, AtT, 100),
    Row(501), T(548),
    Row(502), T(648),
    Row(503), T(649),
    Row(507), T(644),
    Row(512), T(647),
    Row(514), C(623, ToT),
    Row(515), T(643),
    Row(518), T(628),
    Row(519), C(584, ToT),
    Row(520), C(645, ToT),
    Row(523), A(613), When(Launched, 0, 1), S(kNinjaThrow),
    Row(524), A(614), When(Launched, 0, 1), S(kNinjaThrow),
    Row(525), A(615), When(Launched, 0, 1), S(kNinjaThrow),
    Row(526), A(616), When(Launched, 0, 1), S(kNinjaThrow),
    Row(528), T(632),
    Row(530), T(630),
    Row(534), T(618),
    Row(537), T(619, ToT),
    Row(540), C(621, ToId, H),
    Row(542), C(624, ToT),
    Row(544), T(633),
    Row(653), C(666),
    Row(654), S("effect\\EF_FlameWard.wav"),
    Row(659), C(668),
    Row(661), C(409),
    Row(665), C(669),
    Row(666), S("_petrihex.wav"),
    Row(667), S("oset_ka_die01.wav"), C(670),
    Row(668), S("effect\\broaddoze.wav"),
    Row(669), C(22),
    Row(672), T(676),
    Row(673), T(677),
    Row(674), P(227, ToT),
    Row(675), C(214),
    Row(676), C(675),
    Row(712), C(409),
    Row(714), T(1029),
    Row(715), T(1030, ToC), T(1030, ToC), S("effect\\CW_PIKECANNON.wav"),
    Row(716), C(1032),
    Row(1004), A(600),
    Row(2002), S("effect\\소르멘.wav"), C(832, ToT),
    Row(2004), C(723, ToT), C(835, ToT),
    Row(2005), C(724),
    Row(2006), S("effect\\zm_rimechill.wav"), C(722),
    Row(2008), S("wyrm_exhale.wav"),
    Row(2012), Q(), T(589), S("_enemy_hit_wind2.wav"),
    Row(2022), C(768), C(834), C(836, ToT), C(121, ToT), C(143, ToC),
    Row(2023), C(457), C(439, ToT), T(458),
    Row(2030), T(770, ToT),
    Row(2031), C(768), T(589), S("effect\\EF_PoisonAttack.wav"),
    Row(2034), C(768), S("effect\\asc_쿠르반토.wav"), C(773),
    Row(2037), C(769, ToId), T(431), T(550),
    Row(2038), S("effect\\HC_arbiter.wav"), T(718),
    Row(2040), S("effect\\GV_venerans.wav"), T(38), T(719), T(721), T(425),
    Row(2055), C(265, ToT, N3),
    Row(2056), C(265, ToT, N3),
    Row(2202), T(730), P(798, ToT),
    Row(2211), T(727),
    Row(2212), T(728), T(800),
    Row(2214), T(734),
    Row(2215), T(734),
    Row(2218), C(804, ToT),
    Row(2225), T(49),
    Row(2226), T(52),
    Row(2227), T(51),
    Row(2228), T(147),
    Row(2233), T(746),
    Row(2236), T(745),
    Row(2237), C(750),
    Row(2243), S("lup_strike.wav"),
    Row(2244), S("lup_bite.wav"),
    Row(2246), S("were_wolf_attack.wav"),
    Row(2256), S("effect\\백운낙뢰권.wav"), C(806, ToT),
    Row(2257), Q(), S("effect\\백운낙뢰권.wav"),
    Row(2258), C(776),
    Row(2270), C(780), C(794),
    Row(2271), T(786),
    Row(2272), C(781),
    Row(2278), C(774, ToT),
    Row(2279), T(795),
    Row(2280), When(CasterLacks, 460, 1), C(460),
    Row(2284), P(807, ToC),
    Row(2288), P(810, ToC), P(810, ToT),
    Row(2307), C(886), C(439, ToT), C(892, ToT), S("effect\\CW_PIKECANNON.wav"),
    Row(2308), C(885), S("effect\\CW_EXILEPOINT.wav"),
    Row(2309), Q(), C(905), S("effect\\CW_STOMPDOWN.wav"),
    Row(2310), C(906),
    Row(2312), C(907, ToT),
    Row(2314), C(58), C(377), S("effect\\CW_WRATHBLAST.wav"),
    Row(2320), When(CasterLacks, 890, 3), C(886), C(890), S("effect\\CW_LUNACLEAVER.wav"), C(58), C(885),
    Row(2321), C(58),
    Row(2322), T(91),
    Row(2323), C(886), D(142, AtC, 260), S("effect\\CW_GROUNDRAM.wav"),
    Row(2324), C(886), T(886), T(899), T(894), T(906), S("effect\\CW_VESPERLANCE.wav"),
    Row(2326), C(885), C(886), S("effect\\OZ_WYRMCHAIN.wav"),
    Row(2327), When(CasterLacks, 890, 3), C(886), C(890), S("effect\\OZ_HEAVENSNARE.wav"), T(548), T(550),
    Row(2330), C(886), T(889), S("effect\\OZ_PANTHERBLAST.wav"),
    Row(2332), C(886), S("effect\\OZ_FRENZYBURSTER.wav"),
    Row(2336), C(457), C(886), C(893, ToT), T(458), S("effect\\OZ_FISTDART.wav"),
    Row(2340), C(886), S("effect\\무렌.wav"),
    Row(2343), C(886), C(885), S("effect\\OZ_ABYSSDOOR.wav"),
    Row(2344), C(885), C(886), S("effect\\asc_키모르단.wav"),
    Row(2413), C(854, ToT), S("effect\\metalic.wav"),
    Row(2426), C(863, ToT), Q(), T(466), S("effect\\CW_GROUNDRAM.wav"),
    Row(2429), T(869, ToT), T(425), S("effect\\metalic.wav"),
    Row(2448), S("effect\\S독폭발탄.wav"), T(923),
    Row(5004), S("wyrm_exhale.wav"),
    Row(8009), WhenHits(INT32_MIN, 1), T(565), WhenHits(2, 2), T(566), WhenHits(3, INT32_MAX), T(567),
    Row(8012), T(567), T(425),
    Row(8024), T(960),
    Row(8028), T(965),
    Row(8030), T(967),
    Row(8036), T(966),
    Row(8037), T(966),
    Row(8038), T(966),
    Row(8241), T(1031),
    Row(8401), T(252), T(336),
    Row(8404), C(441), T(441),
    Row(8407), T(389),
    Row(8410), C(214), T(214),
    Row(8413), S("effect\\EF_FlameWard.wav"), C(936), T(956),
    Row(8414), S("effect\\ef_firehit.wav"), C(936), T(958),
    Row(8415), S("effect\\EF_BlazeDart1.wav"), C(936), Q(), T(955),
    Row(8416), S("effect\\EF_RimeLancer2.wav"), C(886), T(949),
    Row(8417), S("effect\\EF_RimeLancer.wav"), C(886), T(954),
    Row(8418), S("effect\\EF_SleetDart1.wav"), C(886), C(894), T(952),
    Row(8419), S("effect\\EF_StormCrash.wav"), C(937), T(947),
    Row(8420), S("effect\\EF_ZapBolt1.wav"), C(937), T(948),
    Row(8421), S("effect\\EF_ZapBolt3.wav"), C(937), Q(), T(951),
    Row(8422), S("_petrihex.wav"), C(938), T(957),
    Row(8423), S("dark_mist_recluse_attack.wav"), C(938), T(953),
    Row(8424), S("effect\\vizrel_earthspike.wav"), C(938), Q(), T(950),
    Row(8425), T(31, N1),
    Row(8426), S("effect\\염화륜.wav"), C(24, ToT), T(17),
    Row(8428), T(901), T(17), S("effect\\카비도.wav"),
    Row(8430), T(26, N1),
    Row(8431), T(941),
    Row(8433), T(942), C(439, ToT),
    Row(8434), S("effect\\소르멘.wav"), C(943, ToT),
    Row(8435), T(466), When(TargetLacks, 460, 1), T(460),
    Row(8437), S("effect\\백운낙뢰권.wav"), C(935, ToT),
    Row(8442), T(944),
};
// clang-format on

}  // namespace use_rows
}  // namespace

// Gives the whole table, Row entries included, so a reader has to split it at those entries
// itself. The array is constant and static, so the span stays valid.
std::span<const UseEffectStep> SkillUseEffectSteps() { return use_rows::kSteps; }

// Walks the table from the start and answers the steps between the skill's Row and the next one.
// For skill 15 the Row is at index 2 and the next at index 4, so the answer is the single step at
// index 3. The result is a view into the table, not a copy, and if a skill had two Rows only the
// first would be found.
std::span<const UseEffectStep> FindSkillUseEffectRow(int32_t skill) {
    const std::span<const UseEffectStep> steps = use_rows::kSteps;
    for (size_t i = 0; i < steps.size(); ++i) {
        // The op has to be tested along with the value, because launches keep their effect number
        // in the same field. T(30) in row 21 must not pass for skill 30, which has no row.
        if (steps[i].op != UseStepOp::Row || steps[i].value != skill) continue;
        // The search for the end also stops at the end of the table, which is what closes the last
        // row, 8442.
        size_t end = i + 1;
        while (end < steps.size() && steps[end].op != UseStepOp::Row) ++end;
        // The Row entry itself is left out, so callers see steps only.
        return steps.subspan(i + 1, end - i - 1);
    }
    // An empty span stands for a skill without a row, and a Row with no steps of its own would
    // look the same to the caller.
    return {};
}
