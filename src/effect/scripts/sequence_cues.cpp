// The waves of the cue-and-clip and launch-sequence scripts, each on one frame of its effect.
#include <cstdint>

#include "actor/actor_seams.h"
#include "effect/qel_effect.h"

namespace {

enum class CueWhere : uint8_t {
    Owner,     // the effect moves to its owner first
    Effect,    // where the effect already is
    Listener,  // at full volume, wherever the effect is
};

struct SequenceCue {
    int16_t firstId, lastId;
    int16_t frame;
    const char* wave;
    float height = 0;
    CueWhere where = CueWhere::Owner;
};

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
};

}  // namespace

bool CQelEffect::PlaySequenceCues() {
    bool played = false;
    for (const SequenceCue& cue : kSequenceCues) {
        if (m_effectId < cue.firstId || m_effectId > cue.lastId || m_frame != cue.frame) continue;
        played = true;
        switch (cue.where) {
            case CueWhere::Listener: PlayListenerWave(cue.wave); break;
            case CueWhere::Owner: FollowOwnerPosition(); [[fallthrough]];
            case CueWhere::Effect: PlayWaveFromPlayer(cue.wave, m_pos, cue.height); break;
        }
    }
    return played;
}
