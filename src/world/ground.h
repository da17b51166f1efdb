// C3dGround: the terrain's operations (empty here) with the lightmap atlas and water settings that
// every ground owns.
#pragma once
#include <cstdint>

#include "world/ground_records.h"

class C3dAttr;
class CGndRes;
struct Matrix;
struct Ray;

class C3dGround {
public:
    C3dGround() = default;
    virtual ~C3dGround();
    C3dGround(const C3dGround&) = delete;
    C3dGround& operator=(const C3dGround&) = delete;

    virtual void Create(int32_t width, int32_t height);
    virtual void Build(const CGndRes& res, const Vector3d& lightDirection, const Vector3d& diffuse,
                       const Vector3d& ambient);
    virtual void Reset();
    // Called once by the camera after the world is drawn.
    virtual void EndFrame(const Matrix& view);
    virtual void RenderCells(const Matrix& view, int32_t left, int32_t top, int32_t right, int32_t bottom,
                             bool clip);
    virtual void RenderWater(const Matrix& view, int32_t left, int32_t top, int32_t right, int32_t bottom,
                             bool clip);
    virtual void GetCellHeightRange(int32_t column, int32_t row, float& lowest, float& highest) const;
    virtual void GetRectHeightRange(int32_t left, int32_t top, int32_t right, int32_t bottom, float& lowest,
                                    float& highest) const;
    virtual void PickRay(const Ray& ray, int32_t column, int32_t row, float limit);
    virtual bool NeedsPostBuild() const;
    virtual void PostBuild();
    virtual int32_t GetHalfCellValue(int32_t a, int32_t b, float& red, float& green, float& blue) const;
    virtual void DrawGrid(const Matrix& view, int32_t a, int32_t b, uint32_t colour);
    // The ground-riser effect's deformation; nothing to do on this ground.
    virtual void Deform(float amount, int32_t a, int32_t b);
    virtual void DrawCellSprite(const Matrix& view, int32_t a, int32_t b, uint32_t colour, CTexture* texture,
                                const float uv[8]);
    // Corner y values from the attribute cell (a, b); false outside the attribute grid.
    virtual bool GetCellHeights(Vector3d corners[4], int32_t a, int32_t b) const;
    // A blended quad over the quarter of a ground cell that attribute cell (a, b) covers, at the
    // attribute heights; uv holds the texture coordinates of corners 0 .. 3.
    void DrawCellQuad(const Matrix& view, int32_t a, int32_t b, uint32_t colour, CTexture* texture,
                      const float uv[8]);

    C3dAttr* m_attributes = nullptr;  // the map's, set by the world after the build
    int32_t m_width = 0;
    int32_t m_height = 0;
    float m_zoom = 10.0f;
    LightmapAtlas m_lightmaps;

    float m_waterLevel = 0;
    int32_t m_animFrames = 3;
    int32_t m_wavePitch = 50;
    int32_t m_waveSpeed = 2;
    int32_t m_waterType = 0;
    float m_waveHeight = 1.0f;
    CTexture* m_waterTexture = nullptr;
    int32_t m_waterCounter = 0;
    int32_t m_wavePhase = 0;  // degrees

protected:
    // DrawCellQuad with its depth pulled forward by depthOffset.
    void SubmitCellQuarter(const Matrix& view, int32_t a, int32_t b, uint32_t colour, CTexture* texture,
                           const float uv[8], float depthOffset);
};
