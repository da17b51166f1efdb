// Writer of ".str" effect animation files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "res/effect_anim_res.h"

struct EffectAnimLayer {
    std::vector<std::string> textureNames;  // each cut to its 128-byte field
    std::vector<StrKey> keys;
};

struct EffectAnimFile {
    uint32_t version = CEZeffectRes::kVersion;
    int32_t value8 = 0, value12 = 0;
    std::vector<EffectAnimLayer> layers;
};

std::string WriteEffectAnim(const EffectAnimFile& file);
