// Fuzz target: a ground file, loaded and its light maps, surfaces and cubes looked up.
#include "fuzz_support.h"
#include "res/ground_res.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadResource<CGndRes>("fuzz.gnd", data, size, [](CGndRes& gnd) {
        uint8_t lightmap[CGndRes::kLightmapBytes];
        for (int32_t i = 0; i < gnd.m_lightmapCount; ++i) gnd.GetLightmap(i, lightmap);
        // A grid of no columns may claim any number of rows.
        for (int32_t row = 0; gnd.m_width > 0 && row < gnd.m_height; ++row)
            for (int32_t column = 0; column < gnd.m_width; ++column)
                if (const GndCube* cube = gnd.GetCube(column, row)) {
                    gnd.GetSurface(cube->top);
                    gnd.GetSurface(cube->front);
                    gnd.GetSurface(cube->side);
                }
    });
    return 0;
}
