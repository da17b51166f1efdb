// CWave, one sound effect held in memory.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/sound.h"
#include "res/res.h"

class CWave : public CRes {
public:
    CRes* Clone() override { return new CWave; }
    // Keeps the file's bytes; a file the sound library cannot decode loads too and plays nothing.
    bool Load(const char* path) override;
    void Reset() override;
    // By the sound mode: 1 plays in 2D, 2 positioned in 3D, anything else not at all. True when
    // a free sample took the sound.
    bool Play(float x, float y, float z, int32_t farDistance, int32_t nearDistance, float factor);

    // The file's bytes as read.
    std::span<const uint8_t> GetSampleData() const { return m_sampleData; }

private:
    // Decodes at load when the sound system runs, else at the first play.
    bool Decode();

    std::vector<uint8_t> m_sampleData;
    platform::sound::Wave m_decoded;  // the library's playable form, freed by the library
};
