// PlayWave: a sound effect by name, as the sound switches allow.
#include "context/play_wave.h"

#include <cstring>

#include "context/sound_effect_option.h"
#include "res/resource_cache.h"
#include "res/sound_mode.h"
#include "res/wave.h"

namespace {
constexpr const char* kButtonSound = "버튼소리.wav";
}  // namespace

void PlayWave(const char* name, const Vector3d& position, int32_t farDistance, int32_t nearDistance,
              float factor) {
    if (!name || g_soundOn == 0 || g_soundEffectOption.isSoundOn == 0) return;
    if (g_soundEffectOption.buttonSoundOnly == 1 && std::strcmp(name, kButtonSound) != 0) return;
    // A name of another kind would answer a resource that is no wave.
    auto* wave = dynamic_cast<CWave*>(CResourceCache::GetInstance().Get(name));
    if (!wave) return;
    wave->Play(position.x, position.y, position.z, farDistance, nearDistance, factor);
}
