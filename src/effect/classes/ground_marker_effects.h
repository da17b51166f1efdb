// The ground markers: two turning floor decals, a square range marker and one marker on every cell
// of a square of cells around a ground skill unit.
#pragma once
#include <cstdint>
#include <vector>

#include "effect/framework/effect.h"

class CParticle;
class CTexture;

class CCommonFloorEffect : public CEffect {
public:
    static constexpr int32_t kKind = 1056;

    CCommonFloorEffect();
    ~CCommonFloorEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return IsOwnerFound(); }
    // The map script's values of words 16, 17 and 19 copied into the decals.
    void SetupParticles() override;
    void SetColor(int red, int green, int blue) override;
    void SetTexture(const char* name) override;

    std::vector<CParticle*> m_particles;
};

class CSquareRangeEffect : public CEffect {
public:
    // The kind that draws a dark seven-cell square for 300 advanced frames.
    static constexpr int32_t kTimedKind = 991;

    CSquareRangeEffect() : CEffect(-1) {}
    ~CSquareRangeEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return m_kind != kTimedKind || m_frame < m_lifetime; }

    // The marker's side in cells.
    float m_range = 1.0f;
    std::vector<CParticle*> m_particles;
};

class CCellRangeEffect : public CEffect {
public:
    static constexpr int32_t kKind = 1007;
    // The widest range drawn: the largest a ground skill unit keeps from its record.
    static constexpr int32_t kLargestRange = 18;

    CCellRangeEffect() : CEffect(-1) {}
    ~CCellRangeEffect() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return IsOwnerFound(); }

    // World units per ground cell.
    float m_cellSize = 5.0f;
    // Column offset in m_index, row offset in m_step, row by row.
    std::vector<CParticle*> m_particles;

private:
    CTexture* m_markerTexture = nullptr;
};
