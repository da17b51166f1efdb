// The actors' recording host over a small sloped ground: a real altitude grid of 5-unit cells centred
// on the origin whose corners fall along x and rise along z, so every cell has a height of its own.
#pragma once
#include "res/altitude_res.h"
#include "support/recording_actor_host.h"

namespace effect_testing {

class SlopedGroundHost : public testing_support::RecordingActorHost {
public:
    static constexpr int kCells = 48;
    static constexpr float kCellSize = 5;

    SlopedGroundHost() {
        m_grid.SetSize(kCells, kCells);
        for (int row = 0; row < kCells; ++row)
            for (int column = 0; column < kCells; ++column) {
                CAttrCell& cell = *m_grid.GetCell(column, row);
                for (int k = 0; k < 4; ++k)
                    cell.h[k] = -1.5f * float(column + (k & 1)) + 0.5f * float(row + (k >> 1));
            }
    }
    // The grid is centred on the world's origin.
    float GetGroundHeight(float x, float z) const override { return m_grid.GetHeight(x, z); }
    // The same plane, worked out without the grid.
    static float PlaneHeight(float x, float z) {
        constexpr float kHalf = kCells * kCellSize / 2;
        return -1.5f * (x + kHalf) / kCellSize + 0.5f * (z + kHalf) / kCellSize;
    }

private:
    C3dAttr m_grid;
};

}  // namespace effect_testing
