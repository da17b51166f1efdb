// The sound-and-clip effects: an effect's clip over its owner while waves sound, and now and then
// the view shakes, on fixed frames of a table by effect id.
#include <algorithm>
#include <iterator>

#include "actor/actor_directory_port.h"
#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "actor/mode_port.h"
#include "core/mode_msgs.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

namespace {

// Plays an effect's clip together with the waves and view shakes listed for its id. All rows share
// one script, PlaySoundedClip: on each call it finds the effect's cues in a table, fires those set
// for the current frame, then runs the clip and reports whether the effect goes on. The cue table
// must stay sorted by id, because the lookup is a binary search, and a compile-time check enforces
// this. Cues and rows are tied together by id alone, so a new sounded effect needs a row at the
// end and its cues at the right place in the table.
enum class CueKind : uint8_t {
    Wave,
    Shake,       // mode message 122: a short shake of the view
    RareWave,    // one launch in twelve, heard from above
    LastingWave  // the effect lasts 9999 frames whatever its clip does
};

// One event of one effect; an effect with several sounds has several entries with the same id. The
// wave is null for a shake, so code that handles a cue must look at the kind before using it.
struct SoundCue {
    int16_t id;
    // Compared for equality with the effect's m_frame, so a cue fires only on a call made at
    // exactly that frame and is not caught up later.
    int16_t frame;
    CueKind kind;
    const char* wave;
};

constexpr int32_t kRareWaveOdds = 12, kLastingDuration = 9999;
// Used as the height itself, not added to the height of the effect's point.
constexpr float kRareWaveHeight = -100;

constexpr const char* kMeteoWave = "effect\\vizrel_meteo.wav";
constexpr const char* kBoomSnareWave = "effect\\fowler_boomsnare.wav";
constexpr const char* kFlameSpireBurstWave = "effect\\vizrel_flame_spire_b.wav";

// Shortens the common case in the table. The rare and lasting kinds have no such helper and are
// written there as plain braces.
constexpr SoundCue Wave(int16_t id, int16_t frame, const char* wave) {
    return {id, frame, CueKind::Wave, wave};
}
// Carries no wave, which is fine because the shake case in PlaySoundedClip never reads it.
constexpr SoundCue Shake(int16_t id, int16_t frame) { return {id, frame, CueKind::Shake, nullptr}; }

// By id, then in the order they happen; on one frame sounds come before a shake.
constexpr SoundCue kSoundCues[] = {
    Wave(30, 0, "effect\\maguster_thunderstorm.wav"),
    Wave(41, 0, "effect\\EF_Aurelon.wav"),
    Wave(65, 0, "effect\\filch_toxifer.wav"),
    Wave(66, 0, "effect\\Novitar_cure.wav"),
    Wave(67, 5, "effect\\sabreman_provoke.wav"),
    Wave(67, 30, "effect\\sabreman_provoke.wav"),
    Wave(68, 0, "effect\\st_mvp.wav"),
    Wave(69, 0, "effect\\fowler_glidetrap.wav"),
    Wave(75, 0, "effect\\orisan_cantia.wav"),
    Wave(76, 0, "effect\\orisan_luminacant.wav"),
    Wave(77, 0, "effect\\orisan_resurrection.wav"),
    Wave(78, 0, "effect\\orisan_recovery.wav"),
    Wave(83, 0, "effect\\orisan_sanctuary.wav"),
    Wave(84, 60, "effect\\orisan_imbuatio.wav"),
    Wave(85, 15, "effect\\orisan_edictverin.wav"),
    Wave(87, 0, "effect\\orisan_edictsola.wav"),
    Wave(87, 20, "effect\\orisan_edictsola.wav"),
    Wave(87, 35, "effect\\orisan_edictsola.wav"),
    Wave(87, 60, "effect\\orisan_edictsola.wav"),
    Wave(87, 70, "effect\\orisan_edictsola.wav"),
    Wave(88, 0, "effect\\orisan_velocitium.wav"),
    Wave(90, 0, kMeteoWave),
    Wave(90, 0, kBoomSnareWave),
    Wave(90, 10, kBoomSnareWave),
    Wave(90, 20, kMeteoWave),
    Wave(90, 50, kMeteoWave),
    Shake(90, 50),
    Wave(90, 80, kMeteoWave),
    Wave(90, 100, kMeteoWave),
    Shake(90, 100),
    Wave(90, 130, kMeteoWave),
    Wave(90, 140, kMeteoWave),
    Shake(90, 150),
    Wave(90, 180, kMeteoWave),
    Wave(90, 200, kMeteoWave),
    Shake(90, 200),
    Shake(90, 250),
    Wave(91, 0, "effect\\orisan_hallowmark.wav"),
    Wave(92, 0, "effect\\vizrel_meteor.wav"),
    Shake(92, 40),
    {95, 0, CueKind::RareWave, "effect\\vizrel_mudsnare.wav"},
    Wave(96, 75, "effect\\vizrel_flame_spire_a.wav"),
    Wave(97, 0, kFlameSpireBurstWave),
    Wave(101, 20, "effect\\anvil_weapon_repair_a.wav"),
    Wave(101, 55, "effect\\anvil_weapon_repair_a.wav"),
    Wave(102, 30, kFlameSpireBurstWave),
    Shake(102, 35),
    Wave(103, 0, "effect\\anvil_edge_excellence.wav"),
    Wave(104, 0, "effect\\anvil_surge_strength_circle.wav"),
    Wave(104, 40, "effect\\anvil_surge_strength_sword.wav"),
    Wave(104, 47, "effect\\anvil_surge_strength_sword.wav"),
    Wave(104, 65, "effect\\anvil_surge_strength_sword_bic.wav"),
    Wave(106, 20, kBoomSnareWave),
    Wave(107, 0, "effect\\fowler_shrapneltrap.wav"),
    Wave(108, 0, "effect\\fowler_freezingtrap.wav"),
    Wave(111, 0, "effect\\fowler_springtrap.wav"),
    Wave(112, 0, "effect\\orisan_bulwa_sheltra_b.wav"),
    Wave(112, 15, "effect\\orisan_bulwa_sheltra_a.wav"),
    Wave(113, 0, "effect\\orisan_purgon.wav"),
    Wave(124, 0, "effect\\shivman_toxicretort.wav"),
    Wave(127, 0, "effect\\shivman_toxicretort.wav"),
    Wave(129, 10, "effect\\shivman_toxinsplatter.wav"),
    {130, 0, CueKind::LastingWave, "effect\\gallant_dualgripspur.wav"},
    Wave(131, 0, "effect\\gallant_reflexparry.wav"),
    Wave(153, 0, "effect\\bw_steadyaim.wav"),
    Wave(154, 15, "effect\\fg_refinesuccess.wav"),
    Wave(155, 5, "effect\\fg_refinefailed.wav"),
    {250, 0, CueKind::LastingWave, "effect\\gallant_dualgripspur.wav"},
    Wave(795, 30, kFlameSpireBurstWave),
    Shake(795, 35),
    Wave(1042, 0, "effect\\all_top_overdrive.wav"),
    Wave(1043, 0, "effect\\mf_glintchain.wav"),
    Wave(1044, 0, "effect\\qv_lumesoul.wav"),
    Wave(1046, 0, "effect\\yt_elemental_shield.wav"),
    Wave(1047, 0, "effect\\eh_oblationex.wav"),
    Wave(1048, 0, "effect\\Hx_Mindforce_Fervent.wav"),
    Wave(1049, 0, "effect\\jd_phantomtonic.wav"),
};

// Checks ids only, and equal neighbours pass, since effects such as 87 and 90 have many cues. The
// order of frames within one id is not checked here; it matters only for cues on the same frame,
// which fire in table order.
constexpr bool CuesInIdOrder() {
    // Starts at 1 because each entry is compared with the one before it.
    for (size_t i = 1; i < std::size(kSoundCues); ++i)
        if (kSoundCues[i - 1].id > kSoundCues[i].id) return false;
    return true;
}
// An entry put in the wrong place stops the build; without this, std::equal_range could miss cues
// and effects would lose sounds with no error.
static_assert(CuesInIdOrder());

// The wave heard from above the effect's point.
void PlayRareWave(const char* wave, const Vector3d& at) {
    const CActorDirectoryPort* host = GetActorDirectory();
    const CGameActor* player = host ? host->GetPlayer() : nullptr;
    // Without a directory or a player the origin stands in, so the wave's x and z are then the
    // effect's own coordinates.
    const Vector3d from = player ? player->m_pos : Vector3d{};
    // The place is given relative to the player in x and z: an effect at x 130 with the player at
    // x 100 is heard from x 30. The height is fixed, whatever the heights of the two.
    g_actorSeams.playWave(wave, Vector3d{at.x - from.x, kRareWaveHeight, at.z - from.z}, 250, 40, 1.0f);
}

// A row of variant 1 draws its clip on the owner's projected point itself rather than above it.
bool PlaySoundedClip(CQelEffect& fx, const EffectRow& row) {
    // Finds the run of cues whose id equals the effect's. The comparison looks at ids only, so the
    // frame, kind and null wave of the search key are mere filler. An id with no cues gives an
    // empty range, and the clip then plays without sound.
    const auto [first, last] =
        std::equal_range(std::begin(kSoundCues), std::end(kSoundCues),
                         SoundCue{int16_t(fx.m_effectId), 0, CueKind::Wave, nullptr},
                         [](const SoundCue& a, const SoundCue& b) { return a.id < b.id; });
    bool lasting = false;
    for (const SoundCue* cue = first; cue != last; ++cue) {
        // Set before the frame test on purpose: the flag must be true on every call for such an
        // effect, not just on the cue's own frame, because the return value depends on it each
        // time.
        lasting = lasting || cue->kind == CueKind::LastingWave;
        // The loop goes on after a match, so several cues can share a frame: effect 90 plays two
        // waves on frame 0, and a wave followed by a shake on frame 50.
        if (cue->frame != fx.m_frame) continue;
        switch (cue->kind) {
            case CueKind::Wave: fx.PlayEffectWave(cue->wave); break;
            case CueKind::Shake:
                // With no mode to send to, the shake is skipped and the rest of the effect carries
                // on.
                if (CModePort* host = GetModePort()) host->SendMsg(mode_msgs::kShakeCamera, 0, 0, 0, 0);
                break;
            case CueKind::RareWave:
                // The draw is made only when the cue's frame comes up. Effect 95 has its cue on
                // frame 0, so the odds hold for the launch as a whole and not for each frame.
                if (g_actorSeams.rand() % kRareWaveOdds == 0) PlayRareWave(cue->wave, fx.m_pos);
                break;
            case CueKind::LastingWave:
                // Replaces whatever duration the effect had. The rows for 130 and 250 already give
                // 9999, so this matters if a row with a shorter duration gets a lasting cue.
                fx.m_duration = kLastingDuration;
                fx.PlayEffectWave(cue->wave);
                break;
        }
    }
    // Runs after the cues, so those of the current frame have fired even when this call reports
    // the end of the clip. Variant 1 passes a height of 0, all other rows -80.
    const bool goOn = fx.ProcessStrClip(0, row.params.variant == 1 ? 0.0f : -80.0f, 0);
    // A lasting effect keeps its clip's last frame on screen once the clip has ended.
    return goOn || lasting;
}

}  // namespace

// Hands out the rows of all effects played by PlaySoundedClip. Their sounds are not given here but
// come from kSoundCues under the same id.
EffectRows SoundedClipsRows() {
    // Static storage lets the table outlive the call, even if EffectRows only refers to it. A cue
    // has to fall within the time its effect runs: the last one of effect 90 is on frame 250, well
    // inside that row's duration of 9999. Only row 1048 sets variant 1, so it alone draws its clip
    // without the -80 shift.
    static constexpr EffectRow kRows[] = {
        {.id = 30, .script = PlaySoundedClip, .duration = 104, .clip = {"StormCrash.str"}},
        {.id = 41, .script = PlaySoundedClip, .duration = 999, .clip = {"Aurelon.str", "jong_mini.str"}},
        {.id = 65, .script = PlaySoundedClip, .duration = 999, .clip = {"Toxifer.str"}},
        {.id = 66, .script = PlaySoundedClip, .duration = 999, .clip = {"Cure.str", "cure_min.str"}},
        {.id = 67, .script = PlaySoundedClip, .duration = 999, .clip = {"Provoke.str"}},
        {.id = 68, .script = PlaySoundedClip, .duration = 999, .clip = {"Mvp.str"}},
        {.id = 69, .script = PlaySoundedClip, .duration = 9999, .clip = {"GlideTrap.str"}},
        {.id = 75, .script = PlaySoundedClip, .duration = 999, .clip = {"Cantia.str", "cantia_min.str"}},
        {.id = 76,
         .script = PlaySoundedClip,
         .duration = 999,
         .clip = {"Luminacant.str", "luminacant_min.str"}},
        {.id = 77,
         .script = PlaySoundedClip,
         .duration = 999,
         .clip = {"Resurrection.str", "resurrection_min.str"}},
        {.id = 78, .script = PlaySoundedClip, .duration = 999, .clip = {"Recovery.str"}},
        {.id = 83, .script = PlaySoundedClip, .duration = 999, .clip = {"Sanctuary.str"}},
        {.id = 84, .script = PlaySoundedClip, .duration = 999, .clip = {"Imbuatio.str"}},
        {.id = 85,
         .script = PlaySoundedClip,
         .duration = 999,
         .clip = {"EdictVerin.str", "edictverin_min.str"}},
        {.id = 87, .script = PlaySoundedClip, .duration = 999, .clip = {"EdictSola.str"}},
        {.id = 88,
         .script = PlaySoundedClip,
         .duration = 999,
         .clip = {"Velocitium.str", "velocitium_min.str"}},
        {.id = 90, .script = PlaySoundedClip, .duration = 9999, .clip = {"Lord.str"}},
        {.id = 91, .script = PlaySoundedClip, .duration = 9999, .clip = {"Hallowmark.str"}},
        {.id = 92, .script = PlaySoundedClip, .duration = 9999, .clip = {"Meteor%d.str", nullptr, 3}},
        {.id = 95, .script = PlaySoundedClip, .duration = 150, .clip = {"Mudsnare.str"}},
        {.id = 96, .script = PlaySoundedClip, .duration = 9999, .clip = {"FlameSpire.str"}},
        {.id = 97, .script = PlaySoundedClip, .duration = 9999, .clip = {"FlameSpireBomb.str"}},
        {.id = 101, .script = PlaySoundedClip, .duration = 9999, .clip = {"RepairWeapon.str"}},
        {.id = 102, .script = PlaySoundedClip, .duration = 9999, .clip = {"CrashEarth.str"}},
        {.id = 103,
         .script = PlaySoundedClip,
         .duration = 999,
         .clip = {"EdgeExcellence.str", "EdgeExcellence_min.str"}},
        {.id = 104,
         .script = PlaySoundedClip,
         .duration = 999,
         .clip = {"SurgeStrength.str", "amplify_min.str"}},
        {.id = 106, .script = PlaySoundedClip, .duration = 9999, .clip = {"BoomSnare.str"}},
        {.id = 107, .script = PlaySoundedClip, .duration = 9999, .clip = {"Shrapnel.str"}},
        {.id = 108, .script = PlaySoundedClip, .duration = 9999, .clip = {"Freezing.str"}},
        {.id = 111, .script = PlaySoundedClip, .duration = 9999, .clip = {"Spring.str"}},
        {.id = 112, .script = PlaySoundedClip, .duration = 999, .clip = {"Bulwa.str", "bulwa_min.str"}},
        {.id = 113, .script = PlaySoundedClip, .duration = 9999, .clip = {"Purgon.str"}},
        {.id = 124, .script = PlaySoundedClip, .duration = 9999, .clip = {"ToxinHaze.str"}},
        {.id = 127, .script = PlaySoundedClip, .duration = 9999, .clip = {"ToxicRetort.str"}},
        {.id = 129, .script = PlaySoundedClip, .duration = 9999, .clip = {"ToxinSplatter.str"}},
        {.id = 130, .script = PlaySoundedClip, .duration = 9999, .clip = {"DualGrip.str"}},
        {.id = 131, .script = PlaySoundedClip, .duration = 9999, .clip = {"ReflexParry.str"}},
        {.id = 153, .script = PlaySoundedClip, .duration = 999, .clip = {"Concentration.str"}},
        {.id = 154, .script = PlaySoundedClip, .duration = 999, .clip = {"fg_RefineSuccess.str"}},
        {.id = 155, .script = PlaySoundedClip, .duration = 999, .clip = {"fg_RefineFailed.str"}},
        {.id = 250, .script = PlaySoundedClip, .duration = 9999, .clip = {"DualGrip.str"}},
        {.id = 795, .script = PlaySoundedClip, .duration = 999, .clip = {"mightsweep.str"}},
        {.id = 1042, .script = PlaySoundedClip, .duration = 100, .clip = {"all_top_overdrive.str"}},
        {.id = 1043, .script = PlaySoundedClip, .duration = 999, .clip = {"mf_glintchain.str"}},
        {.id = 1044, .script = PlaySoundedClip, .duration = 999, .clip = {"qv_lumesoul.str"}},
        {.id = 1046, .script = PlaySoundedClip, .duration = 999, .clip = {"yt_elemental_shield.str"}},
        {.id = 1047, .script = PlaySoundedClip, .duration = 999, .clip = {"EH_OBLATIONEX.str"}},
        {.id = 1048,
         .script = PlaySoundedClip,
         .duration = 9999,
         .clip = {"HX_MINDFORCE_FERVENT.str", nullptr, 0, 9999},
         .params = {.variant = 1}},
        {.id = 1049, .script = PlaySoundedClip, .duration = 999, .clip = {"JD_PHANTOMTONIC.str"}},
    };
    return kRows;
}
