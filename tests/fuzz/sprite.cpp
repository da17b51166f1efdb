// Fuzz target: a sprite file, loaded and its palette images unpacked as drawing unpacks them, into
// index bytes and into page texels.
#include <vector>

#include "fuzz_support.h"
#include "res/sprite_res.h"
#include "res/zero_runs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadResource<CSprRes>("fuzz.spr", data, size, [](CSprRes& spr) {
        std::vector<uint16_t> texels;
        for (const auto& image : spr.m_sprites[CSprRes::kPaletteImages]) {
            CSprRes::DecodeZeroRuns(image->data, image->width, image->height);
            texels.resize(size_t(image->width) * size_t(image->height));
            ExpandZeroRunsToTexels(image->data, image->width, image->height, spr.m_pal, texels.data(),
                                   size_t(image->width));
        }
    });
    return 0;
}
