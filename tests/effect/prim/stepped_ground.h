// A small ground for the decal tests: 8 x 8 attribute cells of 5 units from the origin on, heights from
// a real altitude grid that rises along x and steps up by 6 from row 4 on, and a host whose cells are
// floored as the game mode floors them.
#pragma once
#include <cmath>

#include "res/altitude_res.h"
#include "support/recording_actor_host.h"
#include "world/ground.h"

class SteppedGround : public C3dGround {
public:
    static constexpr int kCells = 8;
    static constexpr float kCellSize = 5;

    SteppedGround() {
        m_grid.SetSize(kCells, kCells);
        for (int row = 0; row < kCells; ++row)
            for (int column = 0; column < kCells; ++column) {
                CAttrCell& cell = *m_grid.GetCell(column, row);
                for (int k = 0; k < 4; ++k) {
                    const float x = float(column + (k & 1)), step = row >= 4 ? -6.0f : 0.0f;
                    cell.h[k] = -1.5f * x + step;
                }
            }
        m_attributes = &m_grid;
    }
    // Outside the altitude grid the attribute query refuses, as the map's own ground does; inside, the
    // corners span the two-cell ground cell the cut halves.
    bool GetCellHeights(Vector3d corners[4], int32_t a, int32_t b) const override {
        if (!C3dGround::GetCellHeights(corners, a, b)) return false;
        const float x0 = float(a / 2) * 2 * kCellSize, z0 = float(b / 2) * 2 * kCellSize;
        for (int k = 0; k < 4; ++k) {
            corners[k].x = x0 + float(k & 1) * 2 * kCellSize;
            corners[k].z = z0 + float(k >> 1) * 2 * kCellSize;
        }
        return true;
    }

private:
    C3dAttr m_grid;
};

class FlooringHost : public testing_support::RecordingActorHost {
public:
    void WorldToCell(float x, float z, int32_t* cellX, int32_t* cellY) override {
        *cellX = int32_t(std::floor(x / SteppedGround::kCellSize));
        *cellY = int32_t(std::floor(z / SteppedGround::kCellSize));
    }
};
