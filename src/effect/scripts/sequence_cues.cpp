// The waves of the scripts that sound on fixed frames, each on one frame of its effect.
#include <cstdint>

#include "actor/actor_seams.h"
#include "effect/qel_effect.h"

namespace {

// The four values combine two choices that PlaySequenceCues acts on: whether the effect is moved
// to its owner first, and whether the wave is played from a place or to the listener. Only the two
// cases played from a place use a cue's height.
enum class CueWhere : uint8_t {
    Owner,              // the effect moves to its owner first
    Effect,             // where the effect already is
    Listener,           // at full volume, wherever the effect is
    OwnerThenListener,  // the effect moves to its owner, and the wave is heard at full volume
};

// A row covers the ids from firstId to lastId, both included, so a cue for one id names it twice.
// Rows are filled by position and the last two fields may be left off, giving height 0 at the
// owner; a row that sets where must therefore write its height too, as id 227 does for frame 35.
struct SequenceCue {
    int16_t firstId, lastId;
    // Matched for equality with m_frame, so a cue on a frame the effect never reaches stays
    // silent.
    int16_t frame;
    const char* wave;
    // Negative is up, as in the -80 and -150 of the raised cues.
    float height = 0;
    CueWhere where = CueWhere::Owner;
};

// The rows from 593 on spell this name out themselves, so a new value here reaches only the rows
// that use the constant.
constexpr const char* kCueHealWave = "_heal_effect.wav";
constexpr const char* kCueAbsorbWave = "effect\\무렌.wav";
constexpr const char* kCueSwapWave = "effect\\벨라 모키센.wav";
constexpr const char* kCueEmberWave = "effect\\EF_EmberPulse.wav";
// Heard from above the owner's head.
constexpr float kCueRaised = -80, kCueHigh = -150;

// By id; an id's cues in the order they play.
constexpr SequenceCue kSequenceCues[] = {
    {204, 207, 0, kCueHealWave, kCueRaised},
    {208, 209, 0, kCueAbsorbWave, kCueRaised},
    {210, 210, 0, kCueHealWave, kCueRaised},
    {211, 211, 0, kCueAbsorbWave, kCueRaised},
    {227, 227, 0, "effect\\EF_Smite.wav"},
    {227, 227, 35, "effect\\rav_intimidate.wav", 0, CueWhere::Effect},
    {234, 234, 0, "effect\\seer_spell sunder.wav"},
    {245, 245, 0, "effect\\tem_holy cross.wav", 0, CueWhere::Listener},
    {253, 253, 0, kCueAbsorbWave, kCueRaised},
    {254, 254, 0, "effect\\asc_도라벤시.wav"},
    {255, 258, 10, "_enemy_hit_wind1.wav", kCueHigh},
    {269, 272, 6, "effect\\자르텐.wav"},
    {273, 273, 0, "effect\\asc_피룬.wav"},
    {274, 274, 0, "effect\\rav_steal coin.wav"},
    {275, 275, 20, "effect\\rav_rear stab.wav"},
    {384, 384, 0, kCueSwapWave},
    {386, 386, 0, "effect\\fowler_detecting.wav"},
    {388, 388, 30, "effect\\키르바동.wav"},
    {390, 390, 0, "effect\\anvil_overforce.wav"},
    {393, 393, 30, "effect\\우네로 파닌.wav"},
    {395, 395, 0, kCueSwapWave},
    {401, 401, 20, kCueEmberWave},
    {401, 401, 30, kCueEmberWave},
    {401, 401, 40, kCueEmberWave},
    {401, 401, 50, kCueEmberWave},
    {401, 401, 60, kCueEmberWave},
    {408, 408, 0, "effect\\EF_Benison.wav"},
    {432, 432, 25, "effect\\T_전기.wav"},
    {435, 435, 5, "effect\\T_비엔타로쿠.wav"},
    {438, 438, 0, "effect\\T_마법반사.wav"},
    {440, 440, 0, "effect\\레미오단카.wav"},
    {444, 444, 0, "effect\\T_효과음1.wav"},
    {460, 460, 5, "rime_hulk_attack.wav"},
    {462, 462, 15, "effect\\T_회피.wav"},
    {464, 464, 0, "effect\\RESONANCEWAVE.wav"},
    // The cued clips and strikes of the mid range and the high ids.
    {305, 305, 0, "effect\\p_success.wav"},
    {306, 306, 0, "effect\\p_failed.wav"},
    {311, 311, 0, "effect\\노라비탄.wav"},
    {565, 565, 0, "effect\\h_nightglow_1.wav"},
    {566, 566, 0, "effect\\h_nightglow_2.wav"},
    {567, 567, 0, "effect\\h_nightglow_3.wav"},
    {568, 568, 0, "levelup.wav"},
    {593, 593, 0, "_heal_effect.wav"},
    {594, 594, 0, "_heal_effect.wav"},
    {595, 595, 0, "_heal_effect.wav"},
    {596, 596, 0, "_heal_effect.wav"},
    {597, 597, 0, "_heal_effect.wav"},
    {598, 598, 0, "_heal_effect.wav"},
    {602, 602, 20, "effect\\ef_hit6.wav"},
    {608, 608, 45, "_heal_effect.wav"},
    {609, 609, 50, "praline_die.wav"},
    {610, 610, 0, "_heal_effect.wav"},
    {611, 611, 0, "praline_die.wav"},
    {621, 621, 0, "effect\\세란.wav"},
    {623, 623, 28, "effect\\토빈카레.wav"},
    {624, 624, 1, "effect\\t_바람방출.wav"},
    {627, 627, 21, "effect\\루파겐.wav"},
    {628, 628, 0, "effect\\미로세탄.wav"},
    {630, 630, 0, "effect\\나르디벤초.wav"},
    {632, 632, 0, "effect\\페모라긴.wav"},
    {633, 633, 0, "effect\\곤다.wav"},
    {635, 635, 0, "effect\\카비도.wav"},
    {636, 636, 0, "effect\\슈렌다.wav"},
    {637, 637, 10, "effect\\오카미랜도.wav"},
    {643, 643, 20, "effect\\무셀바로킨.wav"},
    {644, 644, 0, "effect\\베니르도칸.wav"},
    {648, 648, 25, "effect\\사르도미벤.wav", 0, CueWhere::OwnerThenListener},
    {652, 652, 0, "effect\\EF_hit2.wav"},
    {666, 666, 0, "effect\\earth_quake.wav"},
    {668, 668, 1, "effect\\wyrmdread.wav"},
    {669, 669, 1, "effect\\gashw.wav"},
    {676, 676, 10, "effect\\EF_DecAlacrity.wav"},
    {677, 677, 1, "effect\\gashw.wav"},
    // The 700s' clip steps; 749 is silent.
    {708, 708, 0, "effect\\vizrel_sleetgale.wav", 0, CueWhere::Effect},
    {727, 727, 1, "scarlet_b.wav"},
    {728, 728, 1, "abyss_f.wav"},
    {734, 734, 1, "forkstrike.wav"},
    {745, 745, 1, "trued.wav"},
    {746, 746, 1, "boltsquall.wav"},
    {747, 747, 1, "psalmeno.wav"},
    {748, 748, 1, "psalmeno.wav"},
    {1015, 1015, 0, "effect\\p_success.wav"},
    {1016, 1016, 0, "effect\\p_failed.wav"},
    {1017, 1017, 0, "effect\\p_failed.wav"},
    {1018, 1018, 0, "effect\\p_failed.wav"},
};

}  // namespace

// Compares the effect's id and frame with the whole table and returns true only if this call
// played something. It keeps no record of what has sounded, so a second call on the same frame
// plays the cue again.
bool CQelEffect::PlaySequenceCues() {
    bool played = false;
    // The loop does not stop at a match, so rows that share an id and a frame all sound.
    for (const SequenceCue& cue : kSequenceCues) {
        // For id 256 on frame 10, only the row for 255 to 258 gets past this test, and its wave
        // plays 150 above the owner.
        if (m_effectId < cue.firstId || m_effectId > cue.lastId || m_frame != cue.frame) continue;
        played = true;
        switch (cue.where) {
            // The fallthroughs tie each moving case to the one right below it, so the order of the
            // labels matters.
            case CueWhere::OwnerThenListener: FollowOwnerPosition(); [[fallthrough]];
            case CueWhere::Listener: PlayListenerWave(cue.wave); break;
            case CueWhere::Owner: FollowOwnerPosition(); [[fallthrough]];
            // m_pos is read after the move above, so an Owner cue sounds from the owner's place on
            // this frame.
            case CueWhere::Effect: PlayWaveFromPlayer(cue.wave, m_pos, cue.height); break;
        }
    }
    return played;
}
