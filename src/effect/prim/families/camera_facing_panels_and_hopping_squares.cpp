// Camera-facing panels and hopping squares: a framed picture, a grid of squares, squares that hop
// along a heading and squares that rise and sway, all turned to face the camera.
#include <algorithm>

#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

constexpr uint8_t kPanelLive = 1;
constexpr float kPanelBorder = 50;
constexpr uint16_t kPanelAdditive = 0, kPanelAlphaBlend = 1;

// One quad of the panel plane turned to face the camera, relative to the primitive, full texture.
void PanelQuad(CEffectPrim& p, int32_t* counter, Vector3d c0, Vector3d c1, Vector3d c2, Vector3d c3,
               const Matrix& view, int16_t alpha, uint16_t blendMode, uint8_t slot, uint8_t red,
               uint8_t green, uint8_t blue) {
    // Yaw comes from layer 0 and pitch from layer 1 whichever layer is drawn. The corners are
    // passed by value, so the turn does not reach the caller's points.
    RotateQuadXY(&c0, &c1, &c2, &c3, p.m_layers[0].angle, p.m_layers[1].angle);
    p.EmitQuad(counter, uint16_t(alpha), c0, c1, c2, c3, view, blendMode, slot, 0, red, green, blue, 0, 1, 0,
               1, 0);
}

// The facing square of a hopping or rising square, at its centre.
void PanelSquareAt(const CEffectPrim& p, const PrimLayer& layer, Vector3d (&c)[4]) {
    PrimFacingCorners(p, layer.radius, kPrimSquareAngles, 0, 0, c);
    // The centre is added after the square has been turned, so it stays where the step put it and
    // does not swing with the camera.
    for (Vector3d& corner : c) corner.Add(layer.corners[2]);
}

void DrawFramedPanel(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    uint8_t grey = 10;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kPanelLive || layer.alpha <= 0) continue;
        // Once a lighter layer is met, it and every later one stay lighter.
        if (layer.flag() == 1) grey = 30;
        // The picture reaches s from the middle and the frame b, so a radius of 100 gives a frame
        // from 100 out to 150.
        const float s = layer.radius, b = s + kPanelBorder;
        const auto quad = [&](Vector3d c0, Vector3d c1, Vector3d c2, Vector3d c3, uint8_t slot) {
            PanelQuad(p, &counter, c0, c1, c2, c3, view, layer.alpha, kPanelAlphaBlend, slot, grey, grey,
                      grey);
        };
        for (const float sx : {s, -s})
            for (const float sz : {s, -s}) quad({0, 0, 0}, {0, 0, sz}, {sx, 0, sz}, {sx, 0, 0}, 0);
        // Each strip runs along one side and takes in one corner, pinwheel fashion. With a radius
        // of 100 each is 250 by 50, and the four close the frame without overlapping, which would
        // show where they blend.
        quad({s, 0, -s}, {b, 0, -s}, {b, 0, b}, {s, 0, b}, 1);
        quad({s, 0, s}, {s, 0, b}, {-b, 0, b}, {-b, 0, s}, 1);
        quad({-s, 0, s}, {-b, 0, s}, {-b, 0, -b}, {-s, 0, -b}, 1);
        quad({-s, 0, -s}, {-s, 0, -b}, {b, 0, -b}, {b, 0, -s}, 1);
    }
}

bool StepFramedPanel(CEffectPrim& p) {
    PrimFaceCamera(p);
    PrimFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kPanelLive) continue;
        ++layer.counter;
        // The fade-in gains 1 a step and stops at 255, so a dark panel needs 255 steps.
        if (layer.alpha < 255) ++layer.alpha;
    }
    return true;
}

void DrawGridPanel(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kPanelLive || layer.alpha <= 0) continue;
        const float q = layer.size, c = layer.radius;
        const uint8_t mode = layer.bytes[10];
        uint8_t red = 255, green = 255, blue = 255;
        if (mode == 1) green = blue = 0;
        // Modes 0 and 3 stay white, mode 1 is red and any other mode ends up blue.
        if (mode != 0 && mode != 1 && mode != 3) red = green = 0;
        // Seven columns by six rows make 42 quads for each live layer. The layer's size shifts the
        // whole grid along both axes, and its radius is the side of one square.
        for (int ox = -120; ox <= 60; ox += 30)
            for (int oz = -90; oz <= 60; oz += 30) {
                const float x = q + float(ox), z = q + float(oz);
                PanelQuad(p, &counter, {x, -10, z}, {x + c, -10, z}, {x + c, -10, z + c}, {x, -10, z + c},
                          view, layer.alpha, kPanelAlphaBlend, 0, red, green, blue);
            }
    }
}

bool StepGridPanel(CEffectPrim& p) {
    PrimFaceCamera(p);
    PrimFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kPanelLive) continue;
        // The grid slides by one cell a step until less than a cell is left: a size of 100 goes to
        // 70, 40 and 10 and stays there.
        if (layer.size >= 30) layer.size -= 30;
        const int n = ++layer.counter;
        if (layer.bytes[10] != 1) {
            // Testing before adding lets the alpha end at 50 from a dark start, after ten steps.
            if (layer.alpha <= 45) layer.alpha = int16_t(layer.alpha + 5);
            continue;
        }
        // Red grids fade in and, later, out.
        if (n < 10 && layer.alpha <= 45) layer.alpha = int16_t(layer.alpha + 10);
        // Red grids reach 50 in five steps and lose it from step 66 to step 70. The lower limit of
        // 10 keeps the alpha from going negative, which the draw would take as a large unsigned
        // value.
        if (n >= 66 && layer.alpha >= 10) layer.alpha = int16_t(layer.alpha - 10);
    }
    return true;
}

void DrawHopSquare(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kPanelLive) continue;
        Vector3d c[4];
        PanelSquareAt(p, layer, c);
        p.EmitQuad(&counter, uint16_t(layer.alpha), c[0], c[1], c[2], c[3], view, kPanelAlphaBlend, 0, 0, 255,
                   255, 255, 0, 1, 0, 1, 0);
    }
}

bool StepHopSquare(CEffectPrim& p) {
    PrimFaceCamera(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kPanelLive) continue;
        const int n = ++layer.counter;
        if (n <= 90) {
            // An arc that leaves the start height and comes back to it over 90 steps.
            const float v = layer.size;
            layer.corners[2].x += CosDeg(layer.angle3) * v;
            layer.corners[2].z += SinDeg(layer.angle3) * v;
            // The height is worked out from the start height, not added up, so step 90 lands on it
            // again. With a speed of 2 the top is 100 units up at step 45, and the square travels
            // 180 units in all.
            layer.corners[2].y = layer.corners[0].y - v * 50 * SinDeg(2 * n);
        }
        if (n <= 25) layer.alpha = int16_t(layer.alpha + 2);
        // The peak is 50 from a dark start, and the fade from step 71 ends at step 120. The test
        // for 0 matters because this draw does not skip dark layers and casts the alpha to
        // unsigned.
        if (n > 70 && layer.alpha > 0) --layer.alpha;
    }
    return true;
}

void DrawRisingSquare(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kPanelLive) continue;
        Vector3d c[4];
        PanelSquareAt(p, layer, c);
        // Hidden until it has risen past its base.
        if (c[0].y > 0) continue;
        uint8_t rgb[3] = {255, 255, 255};
        if (layer.flag() == 2) {
            rgb[0] = rgb[1] = 105;
            rgb[2] = 225;
        }
        if (layer.flag() == 3) rgb[0] = rgb[1] = rgb[2] = 55;
        p.EmitQuad(&counter, uint16_t(layer.alpha), c[0], c[1], c[2], c[3], view, kPanelAdditive, 0, 0,
                   rgb[0], rgb[1], rgb[2], 0, 1, 0, 1, 0);
    }
}

bool StepRisingSquare(CEffectPrim& p) {
    PrimFaceCamera(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kPanelLive) continue;
        const int n = ++layer.counter;
        // A negative counter delays the square. It neither brightens nor rises until the count
        // passes 0.
        if (n <= 0) continue;
        // From dark, 29 steps of 5 reach 145, and the fade of 2 a step ends at step 102.
        layer.alpha = int16_t(n < 30 ? layer.alpha + 5 : std::max(layer.alpha - 2, 0));
        PrimSwayAngle(layer.values[0], layer.values[1]);
        PrimSwayAngle(layer.values[2], layer.values[3]);
        Vector3d& centre = layer.corners[2];
        // Sideways sway begins once the centre is above the base. The sway angles are moved before
        // this test, so they are already under way by then.
        if (centre.y < 0) {
            centre.x += 0.03f * SinDeg(PrimDegrees(layer.values[0]));
            centre.z += 0.03f * SinDeg(PrimDegrees(layer.values[2]));
        }
        // The rise comes last, so the test above sees the height from the step before.
        centre.y -= layer.size;
    }
    return true;
}

}  // namespace

std::span<const PrimRow> CameraFacingPanelsAndHoppingSquaresRows() {
    static constexpr PrimRow kRows[] = {
        {71, StepFramedPanel, DrawFramedPanel},
        {72, StepGridPanel, DrawGridPanel},
        {94, StepHopSquare, DrawHopSquare},
        {96, StepRisingSquare, DrawRisingSquare},
    };
    return kRows;
}
