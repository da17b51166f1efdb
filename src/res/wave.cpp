// The wave resource and PlayWave.
#include "res/wave.h"

#include <cstring>
#include <string>

#include "app/error_box.h"
#include "app/setup_options.h"
#include "app/sound_system.h"
#include "context/sound_effect_option.h"
#include "core/file.h"
#include "game/button_sound_only.h"
#include "res/resource_cache.h"

namespace {
constexpr const char* kButtonSound = "버튼소리.wav";
}  // namespace

bool CWave::Load(const char* path) {
    CFile file;
    if (!file.Open(path)) {
        ShowErrorBox(std::string("Wave :: Cannot find File : ") + path);
        return false;
    }
    Reset();
    m_sampleData.assign(file.GetBuffer(), file.GetBuffer() + file.GetLength());
    Decode();
    return true;
}

void CWave::Reset() {
    m_decoded.reset();
    m_sampleData = {};
}

bool CWave::Decode() {
    if (!m_decoded) m_decoded = platform::sound::DecodeWave(m_sampleData);
    return m_decoded != nullptr;
}

bool CWave::Play(float x, float y, float z, int32_t farDistance, int32_t nearDistance, float factor) {
    if (g_soundOn != 1 && g_soundOn != 2) return false;
    if (!Decode()) return false;
    if (g_soundOn == 1) return PlaySample2d(*m_decoded, x, y, z, farDistance, nearDistance, factor);
    return PlaySample3d(*m_decoded, x, y, z, farDistance, nearDistance, factor);
}

void PlayWave(const char* name, const Vector3d& position, int32_t farDistance, int32_t nearDistance,
              float factor) {
    if (!name || g_soundOn == 0 || isSoundOn == 0) return;
    if (ButtonSoundOnly == 1 && std::strcmp(name, kButtonSound) != 0) return;
    // A name of another kind would answer a resource that is no wave.
    auto* wave = dynamic_cast<CWave*>(CResourceCache::GetInstance().Get(name));
    if (!wave) return;
    wave->Play(position.x, position.y, position.z, farDistance, nearDistance, factor);
}
