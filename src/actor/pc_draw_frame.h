// The values of one character's draw that its layer steps share.
#pragma once
#include "actor/player.h"
#include "actor/render_object.h"

struct PcDrawFrame {
    BodyProjection at;
    // The clip zoom: the screen size after the scale effects and the job's sprite scale.
    float zoom = 0;
    const CImfRes* imf = nullptr;
    PickRect pick;
    bool anyDrawn = false;
    int32_t drawnCount = 0;
    // The priority slots' mapping: whether the head came first, and the body's delay behind it.
    bool headFirst = false;
    int32_t headCounter = 0;
    // 1 submits the weapon additively.
    int32_t weaponFlag = 0;
};

struct PcLayerDraw {
    int32_t slot = 0, layer = 0;
    CActRes* act = nullptr;
    CSprRes* spr = nullptr;
    const CSprClip* clip = nullptr;
    const SprImage* image = nullptr;
    float ox = 0, oy = 0;
    SpriteQuad quad;
    ScreenRect rect;
    float bottomDepth = 0, topDepth = 0;
    uint32_t color = 0;
    uint32_t flags = 0;
    const uint32_t* palette = nullptr;
};

// DrawSpriteClip takes an RGBA image's texture from m_sprRes: the layer's sprite stands in for the
// body's while the layer draws.
class LayerSpriteScope {
public:
    LayerSpriteScope(CRenderObject& object, CSprRes* sprite) : m_object(object), m_saved(object.m_sprRes) {
        object.m_sprRes = sprite;
    }
    ~LayerSpriteScope() { m_object.m_sprRes = m_saved; }
    LayerSpriteScope(const LayerSpriteScope&) = delete;
    LayerSpriteScope& operator=(const LayerSpriteScope&) = delete;

private:
    CRenderObject& m_object;
    CSprRes* m_saved;
};

// 400 / the camera distance: effect offsets in pixels per unit; 0 without a camera.
float PcEffectUnit();
float PcCameraDistance();
