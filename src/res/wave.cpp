// The wave resource.
#include "res/wave.h"

#include <string>

#include "core/error_box.h"
#include "core/file.h"
#include "res/res_hooks.h"
#include "res/sound_mode.h"

// Holds a sound file's bytes and plays them through the resource hooks. Load stores the bytes and
// tries to decode them, ignoring the result; Play decodes again if needed, then picks the hook by
// g_soundOn.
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
    // A failed decode leaves this null, so the next Play tries again; a success is kept until
    // Reset.
    if (!m_decoded) m_decoded = platform::sound::DecodeWave(m_sampleData);
    return m_decoded != nullptr;
}

bool CWave::Play(float x, float y, float z, int32_t farDistance, int32_t nearDistance, float factor) {
    if (g_soundOn != 1 && g_soundOn != 2) return false;
    if (!Decode()) return false;
    const ResHooks& hooks = GetResHooks();
    if (g_soundOn == 1) return hooks.playSample2d(*m_decoded, x, y, z, farDistance, nearDistance, factor);
    return hooks.playSample3d(*m_decoded, x, y, z, farDistance, nearDistance, factor);
}
