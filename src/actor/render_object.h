// CRenderObject: a sprite object of the scene: position, sprite and action, motion clock, colour,
// render-effect flags and the screen rectangle the mouse picks by.
#pragma once
#include <cstdint>
#include <string>

#include "actor/game_object.h"
#include "math/vector3d.h"

class CActRes;
class CSprRes;
struct CSprClip;
struct SprImage;

// The quad of one drawn layer: edges in screen pixels, reciprocal depths (larger is nearer).
struct SpriteQuad {
    float top = 0, x0 = 0, bottom = 0, x1 = 0;
    float bottomDepth = 0, topDepth = 0;
    uint32_t color = 0;
    float angle = 0;
    const SprImage* image = nullptr;
};

// As drawn, without the horizontal offset.
struct ScreenRect {
    int32_t x0 = 0, top = 0, x1 = 0, bottom = 0;
};

struct PickRect {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Where the object's position falls on the screen this frame: the anchor, its reciprocal depth, the
// screen size of a unit there, the horizontal offset and the position in view space.
struct BodyProjection {
    float ax = 0, ay = 0, rhw = 0, size = 0, xo = 0;
    Vector3d viewPos;
};

// Renderer flags of the sprite passes.
inline constexpr uint32_t kSpriteNormal = 257, kSpriteBlended = 1, kSpriteAdditive = 5,
                          kSpriteAfterImage = 513;

class CRenderObject : public CGameObject {
public:
    CRenderObject();
    ~CRenderObject() override;

    bool OnProcess() override { return false; }
    void Render(const Matrix& view) override;

    virtual void AddPickInfo(const PickRect& rect, float screenX, float screenY);
    virtual void SetScreenPos(float x, float y);
    virtual void SetAction(int32_t action, int32_t ignored, int32_t motionType);
    virtual void ProcessMotion();
    virtual bool RenderSprite(int32_t layerIndex, int32_t depthIndex, float scale, const CSprClip& layer,
                              float ax, float ay, const Vector3d& viewPos, float xOffset, float& bottomDepth,
                              float& topDepth, const SprImage* image, SpriteQuad& quad, ScreenRect& rect,
                              uint32_t& color, float ex, float ey, bool flatSlope);
    virtual void RenderAfterImages(const CSprClip& layer, const ScreenRect& rect, float xOffset,
                                   float bottomDepth, float topDepth, const uint32_t* palette,
                                   const SprImage* image, float spread, float raise);
    virtual void RenderTrail(SpriteQuad& quad, const CSprClip& layer, const ScreenRect& rect, float xOffset,
                             float bottomDepth, float topDepth, const uint32_t* palette,
                             const SprImage* image, uint32_t flag, float raise);
    virtual void RenderJitter(SpriteQuad& quad, const ScreenRect& rect, float xOffset, int32_t range,
                              int32_t bias);

    CSprRes* SetSprite(const char* name);
    CActRes* SetAct(const char* name);
    CActRes* GetAct() const { return m_actRes; }
    CSprRes* GetSpr() const { return m_sprRes; }
    const char* GetSpriteName() const;
    const char* GetActName() const;

    float DistanceTo(float x, float z) const;
    float Distance3(float x, float y, float z) const;
    void SetAngleTowards(float x, float z);
    int32_t GetDirectionRounded(float angle, bool round) const { return DirectionOf(angle, round); }
    int32_t GetScreenAngle(float angle) const;
    void SetArgb(int32_t alpha, int32_t red, int32_t green, int32_t blue);
    void AddColor(int32_t alpha, int32_t red, int32_t green, int32_t blue);
    void SetMotionSpeed(float speed);
    void ScaleMotionSpeed(float factor);
    float GetMotionTicks() const;
    void UpdateScreenPos(const Matrix& view);
    bool GetTargetPos(uint32_t id, Vector3d& out) const;
    void PlayMotionEvents();

    // Drawing passes.
    void RenderShadow(const Matrix& view, float sizeFactor);
    void RenderBody(const Matrix& view, bool disguiseAllowed);
    // Projects the position and sets m_screenScale; false when the projection is not finite.
    bool ProjectBody(const Matrix& view, BodyProjection& out);
    void DrawSpriteClip(const SpriteQuad& quad, const uint32_t* palette, uint32_t flag, float dx, float dy);
    void DrawRotated180(SpriteQuad& quad, const uint32_t* palette, uint32_t flag, float px, float py);
    void RenderEffects(SpriteQuad& quad, const CSprClip& layer, const ScreenRect& rect, float xOffset,
                       float bottomDepth, float topDepth, const uint32_t* palette, const SprImage* image,
                       uint32_t& flag, uint32_t color);
    void DrawGlowLayers(const SpriteQuad& quad, const uint32_t* palette);
    void DrawFlashCopy(const SpriteQuad& quad, int32_t red, int32_t green, int32_t blue,
                       const uint32_t* palette);
    uint16_t GetHoverOffset();
    void GetSpinOffset(int32_t mode, float& x, float& y, float& outX, float& outY) const;
    void GetLightFactors(float& r, float& g, float& b) const;
    // The render-flag changes of the layer scale, the hop and squash of the edges, the spin angle.
    float ApplyScaleEffects(float size) const;
    void ApplyHopAndSquash(float& top, float& bottom) const;
    void ApplySpin(SpriteQuad& quad) const;

    // First, on the cache line of the vtable pointer that every message to the object reads: look-ups
    // by id read it for every object they pass or confirm.
    uint32_t m_gid = 0;
    Vector3d m_pos;
    std::string m_paletteName;
    int32_t m_baseAction = 0;
    int32_t m_curAction = 0;
    int32_t m_curMotion = 0;
    int32_t m_eventAction = 0;
    int32_t m_eventMotion = 0;
    int32_t m_usePaletteName = 0;
    float m_angle = 0;
    float m_scale = 1.0f;
    float m_shadowFactor = 1.0f;
    float m_motionSpeed = 1.0f;
    float m_screenScale = 1.0f;
    float m_playCount = 1.0f;
    float m_speedFactor = 1.0f;
    float m_attackSpeed = 1.0f;
    int32_t m_motionType = 0;
    int32_t m_state = 0;
    int32_t m_prevState = 0;
    int32_t m_xOffset = 0;
    int32_t m_angleOffset = 0;
    int32_t m_depthOffset = 0;
    uint32_t m_overrideColor = 0xFFFF0000;
    uint32_t m_createTime = 0;
    uint32_t m_motionStartTime = 0;
    uint8_t m_savedColor[4] = {};  // a, r, g, b
    uint8_t m_tintColor[4] = {};
    uint32_t m_color = 0xFFFFFFFF;
    uint8_t m_slopeDepth = 0;
    uint8_t m_motionFinished = 0;
    uint8_t m_motionFrozen = 0;
    uint8_t m_useOverrideColor = 0;
    uint8_t m_isVisible = 1;
    uint8_t m_showBody = 1;
    uint8_t m_isScreenSpace = 0;
    uint8_t m_colorLocked = 0;
    uint8_t m_hasShadow = 0;
    uint8_t m_collectPickRect = 0;
    int32_t m_checkActFrames = 0;
    int32_t m_screenX = 0, m_screenY = 0;
    uint8_t m_seqAction = 0, m_seqMotion = 0;
    uint8_t m_seqActions[5] = {}, m_seqMotions[5] = {};
    uint8_t m_seqLast = 0;
    uint8_t m_seqStepTicks = 10;
    uint8_t m_seqEndAction = 0, m_seqEndMotion = 0;
    uint8_t m_seqIndex = 0;
    int32_t m_seqRangeMode = 0;
    int32_t m_seqLoop = 0;
    int32_t m_seqTimed = 0;
    int32_t m_seqEnding = 0;
    int32_t m_seqListMode = 0;
    uint32_t m_seqTick = 1;
    uint32_t m_seqEndTime = 0;
    uint32_t m_renderFlags = 0;
    uint8_t m_drawn = 1;
    uint8_t m_fxGlowStep = 0, m_fxTrailStep = 0, m_fxShrinkStep = 0, m_fxGrowStep = 0, m_fxCopyAlpha = 0;
    uint8_t m_fxSpareStep = 0;
    int16_t m_effectTick = 0;
    uint8_t m_fadeStep = 0;
    int16_t m_hoverAngle = 0;
    uint8_t m_hoverHeight = 0;
    int16_t m_fontKind = 0;
    uint8_t m_modeCounters[2] = {};
    CSprRes* m_sprRes = nullptr;
    CActRes* m_actRes = nullptr;
    int32_t m_npcJob = 0;

private:
    // The motion clock's steps.
    void ProcessListSequence(int32_t dir, uint32_t now);
    void ProcessRangeSequence(int32_t dir, uint32_t now);
    void ProcessPlainMotion(const CActRes& act, float ticks);
    void CheckAttackFrames(const CActRes& act, int32_t motionCount) const;
    void PlayMotionEvent(int32_t motion) const;
    // Held from their first use on, so that a drawn frame looks no name up in the cache.
    bool HoldShadow();
    const CActRes* FixedAct();

    CSprRes* m_shadowSpr = nullptr;
    CActRes* m_shadowAct = nullptr;
    CActRes* m_fixedAct = nullptr;
};

// White with the alpha, clamped to 0..255.
uint32_t WhiteWithAlpha(int32_t alpha);
// The pick rectangle grown to hold the quad.
void GrowPickRect(PickRect& pick, const SpriteQuad& quad);
// The rectangle with the horizontal offset, grown by o on every side (mirrored ones outward too).
SpriteQuad GrownQuad(const SpriteQuad& base, const ScreenRect& rect, float xOffset, float o);
// The facing angle from (x1, z1) towards (x2, z2), in [0, 360).
float AngleBetween(float x1, float z1, float x2, float z2);
// The ARGB colour's bytes: shift 24 alpha, 16 red, 8 green, 0 blue.
inline uint32_t ColorByte(uint32_t color, int shift) { return (color >> shift) & 0xFF; }
