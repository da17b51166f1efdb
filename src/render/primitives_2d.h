// 2D shapes drawn on the screen list: filled and textured rectangles, free quads, thick and dashed
// lines, the ground grid, and the two-float vector of screen points.
#pragma once
#include <cstdint>

class C3dAttr;
class CTexture;
struct Matrix;

struct Vector2d {
    float x = 0, y = 0;

    Vector2d() = default;
    Vector2d(float nx, float ny) : x(nx), y(ny) {}
    // No test for a zero length.
    void Normalize();
    float Length() const;
    void Set(const float* xy) { x = xy[0], y = xy[1]; }
    // out = this * s.
    void Scale(Vector2d& out, float s) const { out = {x * s, y * s}; }
};

void Vector2dAdd(Vector2d& out, const Vector2d& a, const Vector2d& b);
void Vector2dSubtract(Vector2d& out, const Vector2d& a, const Vector2d& b);

// Colours are ARGB; a colour with alpha 0 draws nothing.
void DrawFilledRect(int x, int y, int w, int h, uint32_t color);
void DrawTexturedRect(int x, int y, int w, int h, uint32_t color, CTexture* texture);
void DrawQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
              CTexture* texture, uint32_t color);
// A band width pixels wide on one side of the line.
void DrawThickLine(float x0, float y0, float x1, float y1, int width, CTexture* texture, uint32_t color);
void DrawDashedLine(float x0, float y0, float x1, float y1, int dash, int width, CTexture* texture,
                    uint32_t color);
// The angle in [0, 2 pi) whose cosine is c, on the side given by the sign of s.
float AngleFromCos(float c, float s);
// The grid over the current game map around (x, z), through the hook; y is not used.
void DrawGroundGrid(float x, float y, float z, int columns, int rows, uint32_t color);
// The game mode's grid over its world seen through its camera: registered by the shell at start-up,
// null for nothing.
using GroundGridHook = void (*)(float x, float z, int columns, int rows, uint32_t color);
void SetGroundGridHook(GroundGridHook hook);
// The grid over an altitude map seen through a view matrix.
void DrawGroundGridOn(const C3dAttr& altitude, const Matrix& view, float x, float z, int columns, int rows,
                      uint32_t color);
