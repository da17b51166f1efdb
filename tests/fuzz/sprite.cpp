// Fuzz target: a sprite file, loaded and its palette images unpacked as drawing unpacks them.
#include "fuzz_support.h"
#include "res/sprite_res.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadResource<CSprRes>("fuzz.spr", data, size, [](CSprRes& spr) {
        for (const auto& image : spr.m_sprites[CSprRes::kPaletteImages])
            CSprRes::DecodeZeroRuns(image->data, image->width, image->height);
    });
    return 0;
}
