// Fuzz target: an altitude file, loaded and asked for heights over its grid.
#include "fuzz_support.h"
#include "res/altitude_res.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadResource<C3dAttr>("fuzz.gat", data, size, [](C3dAttr& gat) {
        const float extent = static_cast<float>(gat.m_cellSize) * 0.5f;
        const float w = static_cast<float>(gat.m_width) * extent,
                    h = static_cast<float>(gat.m_height) * extent;
        for (float x : {-w, 0.0f, w - 0.5f})
            for (float z : {-h, 0.0f, h - 0.5f}) gat.GetHeight(x, z);
    });
    return 0;
}
