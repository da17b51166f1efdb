// CSkill's frame: the effect each unit kind keeps up, repeats or scatters over its area.
#include <algorithm>

#include "actor/actor_seams.h"
#include "actor/effect_maker_port.h"
#include "actor/ground_port.h"
#include "actor/managed_effects_port.h"
#include "actor/mode_port.h"
#include "actor/skill_unit.h"
#include "core/mode_msgs.h"

namespace {

// Sustained keeps one effect in m_effect alive. Repeated launches a fresh one whenever the frame
// counter nears the effect's duration. CounterOnly runs the same counter but launches nothing, and
// Scattered hands the work to ScatterEffects.
enum class Behaviour { Sustained, Repeated, CounterOnly, Scattered };

// A kind's behaviour: its effect, the margin of a repeated one, its sound and colour (-1: none).
struct ProcessRow {
    int32_t kind;
    Behaviour behaviour;
    int32_t effect;
    // How many frames before the effect's duration is up the next launch comes, so that repeats
    // overlap.
    int32_t margin;
    const char* sound;
    // Only the first component is tested for -1, so a tinted row must give all three.
    int16_t colour[3];
};

// Kept up as long as the unit lives: the effect is kept running this many frames past each one.
constexpr int32_t kSustainFrames = 21;
// Besides its sustained effect, this kind asks the mode to shake the camera on each frame.
constexpr int32_t kShakeKind = 203;

constexpr ProcessRow SustainedRow(int32_t kind, int32_t effect) {
    return {kind, Behaviour::Sustained, effect, 0, nullptr, {-1, -1, -1}};
}
constexpr ProcessRow RepeatedRow(int32_t kind, int32_t effect, int32_t margin, const char* sound = nullptr) {
    return {kind, Behaviour::Repeated, effect, margin, sound, {-1, -1, -1}};
}
// Tinted kinds share effect 916 and its sound with kinds 231, 240 and 241; they differ in the
// colour set on the launched effect.
constexpr ProcessRow TintedRow(int32_t kind, int16_t r, int16_t g, int16_t b) {
    return {kind, Behaviour::Repeated, 916, 1, kFlameWardWave, {r, g, b}};
}
// The effect is not launched here, but its duration still decides when the counter starts again.
constexpr ProcessRow CounterRow(int32_t kind, int32_t effect) {
    return {kind, Behaviour::CounterOnly, effect, 1, nullptr, {-1, -1, -1}};
}
constexpr ProcessRow ScatteredRow(int32_t kind, int32_t effect) {
    return {kind, Behaviour::Scattered, effect, 0, nullptr, {-1, -1, -1}};
}

// Each kind has at most one row, as the search stops at the first match. A kind without one, such
// as 140, gets no effect from OnProcess.
constexpr ProcessRow kProcessRows[] = {
    SustainedRow(131, 319),
    SustainedRow(132, 318),
    SustainedRow(135, 138),
    SustainedRow(197, 138),
    SustainedRow(141, 74),
    SustainedRow(195, 74),
    SustainedRow(196, 74),
    SustainedRow(146, 171),
    SustainedRow(224, 171),
    SustainedRow(154, 239),
    SustainedRow(155, 240),
    SustainedRow(156, 241),
    SustainedRow(157, 242),
    SustainedRow(158, 278),
    SustainedRow(159, 279),
    SustainedRow(160, 280),
    SustainedRow(161, 281),
    SustainedRow(162, 282),
    SustainedRow(163, 283),
    SustainedRow(164, 284),
    SustainedRow(165, 285),
    SustainedRow(166, 277),
    SustainedRow(167, 286),
    SustainedRow(168, 287),
    SustainedRow(169, 288),
    SustainedRow(170, 289),
    SustainedRow(171, 290),
    SustainedRow(172, 291),
    SustainedRow(173, 292),
    SustainedRow(174, 293),
    SustainedRow(175, 294),
    SustainedRow(177, 302),
    SustainedRow(179, 370),
    SustainedRow(180, 374),
    SustainedRow(182, 405),
    SustainedRow(183, 404),
    SustainedRow(184, 522),
    SustainedRow(185, 517),
    SustainedRow(187, 620),
    SustainedRow(188, 631),
    SustainedRow(199, 674),
    SustainedRow(200, 671),
    SustainedRow(201, 672),
    SustainedRow(kShakeKind, 142),
    SustainedRow(204, 822),
    SustainedRow(225, 772),
    SustainedRow(226, 783),
    SustainedRow(227, 784),
    SustainedRow(238, 939),
    RepeatedRow(126, 315, 7),
    RepeatedRow(127, 25, 7),
    RepeatedRow(237, 25, 7),
    RepeatedRow(202, 883, 7),
    RepeatedRow(220, 920, 7),
    RepeatedRow(221, 926, 7),
    // The portal has a second look (317) for a client-context flag that nothing in the client sets.
    RepeatedRow(128, 36, 8),
    RepeatedRow(129, 316, 8),
    RepeatedRow(130, 91, 8),
    RepeatedRow(136, 97, 8),
    RepeatedRow(178, 341, 8),
    RepeatedRow(205, 825, 8),
    RepeatedRow(206, 827, 8),
    RepeatedRow(207, 828, 8),
    RepeatedRow(208, 829, 8),
    RepeatedRow(218, 856, 8, "effect\\RESONANCEWAVE.wav"),
    RepeatedRow(219, 857, 8, "effect\\rainstorm.wav"),
    RepeatedRow(222, 860, 8, "effect\\SONGOFTHEDEEPVALE.wav"),
    RepeatedRow(142, 95, 20),
    RepeatedRow(189, 634, 1),
    RepeatedRow(190, 638, 1),
    RepeatedRow(191, 639, 1),
    RepeatedRow(192, 640, 1),
    RepeatedRow(193, 641, 1),
    RepeatedRow(194, 642, 1),
    RepeatedRow(228, 929, 1, "effect\\S온기결.wav"),
    RepeatedRow(230, 912, 1),
    RepeatedRow(231, 916, 1, kFlameWardWave),
    RepeatedRow(240, 916, 1, kFlameWardWave),
    RepeatedRow(241, 916, 1, kFlameWardWave),
    RepeatedRow(232, 917, 1, kFlameWardWave),
    RepeatedRow(233, 918, 1, kFlameWardWave),
    RepeatedRow(234, 919, 1, "effect\\G엉겅퀴올무.wav"),
    RepeatedRow(235, 921, 1, "effect\\S주문권갑.wav"),
    RepeatedRow(239, 465, 1),
    TintedRow(242, 20, 20, 180),
    TintedRow(243, 20, 180, 20),
    TintedRow(244, 40, 40, 40),
    RepeatedRow(254, 1026, 1),
    RepeatedRow(255, 25, 1),
    RepeatedRow(256, 25, 1),
    RepeatedRow(257, 1050, 1),
    RepeatedRow(258, 1051, 1),
    CounterRow(210, 739),
    CounterRow(211, 740),
    CounterRow(212, 741),
    CounterRow(213, 742),
    CounterRow(214, 743),
    CounterRow(215, 743),
    CounterRow(216, 743),
    CounterRow(217, 743),
    ScatteredRow(245, 959),
    ScatteredRow(246, 964),
    ScatteredRow(247, 975),
    ScatteredRow(248, 992),
    ScatteredRow(249, 993),
    ScatteredRow(250, 994),
    ScatteredRow(251, 995),
    ScatteredRow(252, 1007),
    ScatteredRow(253, 1020),
};

// Returns null for a kind without a row, which OnProcess takes as nothing to keep up.
const ProcessRow* ProcessRowOf(int32_t kind) {
    const auto it = std::ranges::find(kProcessRows, kind, &ProcessRow::kind);
    return it == std::end(kProcessRows) ? nullptr : &*it;
}

// Without effect makers the duration is 0, so a repeated kind's threshold turns negative and every
// frame counts as due.
int32_t DurationOf(int32_t effectId) {
    const CEffectMakerPort* host = GetEffectMakers();
    return host ? host->GetEffectDuration(effectId) : 0;
}

// Effects that rise from the ground rather than lie on it.
bool IsRaisedScatter(int32_t effectId) { return effectId == 959 || effectId == 975; }

// 0, 0.2, ... 2 less 1: up to a unit either way.
float ScatterJitter() { return 0.2f * float(g_actorSeams.rand() % 11) - 1; }

}  // namespace

// The row is looked up again from the current job on each frame, after delayed messages have run,
// so a change of kind they bring already counts in the same frame.
bool CSkill::OnProcess() {
    UpdateOverlays();
    ProcessDelayedMsgs();
    const ProcessRow* row = ProcessRowOf(GetEffectiveJob());
    CEffectMakerPort* host = GetEffectMakers();
    CModePort* mode = GetModePort();
    if (row && row->behaviour == Behaviour::Sustained) {
        // m_effect is null on the first frame and again after the sustained effect has ended, so
        // an effect that ends early is replaced on the next frame.
        if (!m_effect)
            m_effect = LaunchEffect(row->effect, {}, 0);
        else if (host)
            host->KeepEffectAlive(m_effect, kSustainFrames);
        if (row->kind == kShakeKind && host) mode->SendMsg(mode_msgs::kShakeCamera, 0, 0, 0, 0);
    } else if (row && (row->behaviour == Behaviour::Repeated || row->behaviour == Behaviour::CounterOnly)) {
        // With a duration of 50 and a margin of 8 the effect is launched every 42 frames. Both
        // sides are signed 64-bit because the counter is unsigned: a duration shorter than the
        // margin gives a negative threshold, which an unsigned comparison would turn into a huge
        // one.
        if (int64_t{m_frameCount} >= int64_t{DurationOf(row->effect)} - row->margin) {
            m_frameCount = 0;
            CQelEffect* launched =
                row->behaviour == Behaviour::Repeated ? LaunchEffect(row->effect, {}, 0) : nullptr;
            // The sound follows the counter, not the launch, so it plays even if no effect came
            // back.
            if (row->sound) g_actorSeams.playWave(row->sound, Vector3d{}, 250, 40, 1.0f);
            if (launched && host && row->colour[0] >= 0)
                host->SetEffectColour(launched, row->colour[0], row->colour[1], row->colour[2]);
        }
    } else if (row) {
        // Only scattered rows are left here; 0 means no override, so the effect's own duration
        // sets the period.
        ScatterEffects(row->effect, 0);
    }
    // Counted after the launch check: a launch resets the counter to 0 and the next frame sees 1,
    // which makes the gap between launches exactly the threshold.
    ++m_frameCount;
    return true;
}

// Runs on each frame of a scattered kind, but spawns the square of launchers only when the period
// is over. Without a managed effects host nothing happens, and the counter keeps rising, so the
// first call that finds one can spawn at once.
void CSkill::ScatterEffects(int32_t effectId, int32_t periodOverride) {
    CManagedEffectsPort* host = GetManagedEffects();
    CGroundPort* ground = GetGroundPort();
    CEffectMakerPort* makers = GetEffectMakers();
    if (!host) return;
    // Comes before the period test, so a registered effect is requested on every call, under the
    // unit's id, and not just once a period.
    if (host->IsEffectRegistered(effectId)) host->CreateManagedEffect(uint32_t(m_unitId), effectId, {}, -1);
    // The next round starts 20 frames early, and the launchers below get those 20 frames back: a
    // length of 100 means a round every 80 frames, each asked to last 100.
    const int32_t period = (periodOverride > 0 ? periodOverride : DurationOf(effectId)) - 20;
    if (int64_t{m_frameCount} < period) return;
    m_frameCount = 0;
    // The range comes from the unit's record, so it is bounded here: a negative one gives a single
    // point, 1 gives 9 points and the limit of 18 gives 37 by 37, or 1369.
    const int32_t r = std::clamp(m_range, 0, kLargestRange);
    for (int32_t i = -r; i <= r; ++i) {
        for (int32_t j = -r; j <= r; ++j) {
            Vector3d at;
            at.x = m_pos.x + float(6 * i) + ScatterJitter();
            at.z = m_pos.z + float(6 * j) + ScatterJitter();
            // The ground is sampled at the jittered point, so x and z must be set first. The
            // random part then takes 0 to 4 units off the height.
            at.y = ground->GetGroundHeight(at.x, at.z) + (IsRaisedScatter(effectId) ? 20.0f : 0.0f) -
                   0.4f * float(g_actorSeams.rand() % 11);
            makers->SpawnDummyEffectLauncher(&at, effectId, period + 20, 0);
        }
    }
}
