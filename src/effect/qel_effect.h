// CQelEffect: one running scripted effect of an effect id, its frame driver, messages and primitives.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "actor/render_object.h"
#include "math/vector3d.h"
#include "res/effect_anim_res.h"

class CEffectPrim;
struct PrimLayer;

// The clip layers an effect animates.
inline constexpr int kStrLayerCount = 128;

// The primitives keep their own field names. A script that thinks in launch-protocol names writes:
//   m_ownerEffect m_owner, m_phase m_spawnState, m_triggered m_changeApplied, m_arrived m_reachedTarget,
//   m_useAlphaSpeedKeys m_useSpeedKeys, m_flag300 m_useRadiusKeys, m_ownerFading m_ownerFadeStarted,
//   m_rot/m_rot2 m_matrix/m_matrix2, m_blendMode m_renderFlags, m_colorStepInterval m_flipPeriod,
//   m_spawnInterval m_period, m_texFrameDelay m_frameDelay, m_holdFrames m_moveStartFrame,
//   m_colorStepCounter m_colourHoldCount, m_triggerFrame m_changeFrame, m_textureCount m_motionCount,
//   m_bounceSound m_playSound, m_colorStepDelay m_colourHoldSteps, m_redStep.. m_redSpeed..,
//   m_loopTextures m_loop, m_segmentAngle m_arcHalfAngle, m_pendingSpeed/m_pendingAccel
//   m_nextSpeed/m_nextSpeedAccel, m_pendingVelocity/m_pendingVelocityStep m_nextVelocity/m_nextAccel,
//   m_accel m_speedAccel, m_pendingRadiusStep2/m_pendingRadiusStep m_nextWidthAccel/m_nextWidthSpeed,
//   m_pendingHeightSpeed/m_pendingHeightAccel m_nextHeightSpeed/m_nextHeightAccel,
//   m_maxAlpha/m_minAlpha m_alphaMax/m_alphaMin, m_fallSpeed/m_fallAccel m_riseSpeed/m_riseAccel,
//   m_radius/m_radius2 (and their speeds and accelerations) m_sizeA/m_sizeB, m_size/m_sizeSpeed/
//   m_sizeAccel m_scale/m_scaleSpeed/m_scaleAccel, m_fadeOutScale m_fadeOutRate, m_distance/
//   m_distanceSpeed/m_distanceAccel m_radius/m_radiusSpeed/m_radiusAccel, m_maxHeight m_heightMax,
//   m_basePos m_anchor, m_dir m_orbit, m_velocityStep m_accel, m_elemVec m_corners, m_elements
//   PrimElement records. Layer fields: m_on state, m_alpha alpha, m_holdAlpha angle, m_span angle2,
//   m_radius size, m_frame counter, m_rotation turn, m_pointRadius values, m_pointDone bytes,
//   m_width angle3, m_speed radius, m_extra corners. m_value456, m_reserved520, m_value620 and
//   m_keyExtra have no field: no primitive reads them.
class CQelEffect : public CRenderObject {
public:
    // --- Effect object and frame driver ---
    CQelEffect();
    // Live primitives hear 24, a held owner 23; the clip is released.
    ~CQelEffect() override;
    CQelEffect(const CQelEffect&) = delete;
    CQelEffect& operator=(const CQelEffect&) = delete;

    void InitStrEffect(CGameObject* owner, int32_t effectId, const Vector3d& offset);
    bool OnProcess() override;
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;
    // Ends no sooner than frames from now.
    void KeepAlive(int32_t frames);

    CRenderObject* m_owner = nullptr;
    float m_scriptFloat = 0, m_scriptFloat3 = 0, m_scriptFloat4 = 0, m_scriptFloat5 = 0;
    float m_ownerAngle = 0;
    float m_scriptFloat2 = 0;
    float m_screenX = 0, m_screenY = 0;
    int32_t m_scriptInt0 = 0;
    int32_t m_effectId = 0;
    int32_t m_repeatCount = 1;
    int32_t m_scriptInt1 = 0;
    int32_t m_scriptInt2 = 0;
    int32_t m_frame = 0;
    int32_t m_duration = 0;
    float m_targetX = 0, m_launchParam = 0, m_targetZ = 0;
    Vector3d m_savedPos;
    Vector3d m_scriptVec;
    std::vector<CEffectPrim*> m_prims;
    CEZeffectRes* m_strRes = nullptr;                        // one use held
    const std::vector<CEZeffectLayer>* m_strClip = nullptr;  // the layers of m_strRes
    LayerState m_layerState[kStrLayerCount] = {};
    int32_t m_layersDone = 0;
    int32_t m_layersToFinish = 0;
    uint8_t m_layerDrawn[kStrLayerCount] = {};
    int32_t m_layerKey[kStrLayerCount] = {};
    int32_t m_clipPlays = 0;
    int32_t m_clipRepeats = 0;
    CEffectPrim* m_lastPrim = nullptr;
    // Primitives launched while no world runs them: the effect keeps them until it goes.
    std::vector<std::unique_ptr<CEffectPrim>> m_unhostedPrims;
    // The colour and destination-blend overrides of every triangle its primitives draw (-1: none).
    int32_t m_colourOverride[3] = {-1, -1, -1};
    int32_t m_destBlendOverride = -1;

    // --- Primitive launching and parameter protocol ---
    // Never null: the scripts use the result unchecked.
    CEffectPrim* LaunchPrim(int32_t primId, float x, float y, float z);
    // The primitive's texture list, one texture per name (m_motionCount follows).
    static void SetPrimTextures(CEffectPrim* prim, std::initializer_list<const char*> names);
    // Sprite and action of the sprite primitives.
    static void SetPrimSprite(CEffectPrim* prim, const char* sprite, const char* act);
    // Fades out from d - d / divisor of the primitive's life d.
    static void SetPrimFadeOut(CEffectPrim* prim, int32_t divisor);
    // A fixed plane tilted by m_angleX, then turned by m_angleY.
    static void SetPrimPlane(CEffectPrim* prim);

    // --- Effect clips ---
    // Holds the named clip, letting go of one held before; a name that does not load leaves none.
    void LoadStrClip(const char* name);
    // The clip and the effect's frame counter from frame 0, every layer back at its first key.
    void ResetStrLayers();
    // One clip step anchored at the owner's projected point moved by (x, y); false without a clip or
    // once it has ended for good.
    bool ProcessStrClip(float x, float y, float z);
    // The layers the last step applied, layer 0 never.
    void Render(const Matrix& view) override;
    void DrawStrLayers(int32_t layer, const LayerState& state, const Matrix& view);
    // The wave at the effect's position, heard from the player.
    void PlayEffectWave(const char* name) const;

    // --- Casting circles ---
    void LaunchMagicCircle(const char* name, uint8_t kind);
    void LaunchCastingCircle(int32_t phase, const char* name, uint8_t kind);

    // --- High-id dispatch: the owner operations the high-id scripts share ---
    // Follows the owner, then plays the wave heard from the player.
    void PlayOwnerWave(const char* name);
    // At full volume wherever the effect is.
    static void PlayListenerWave(const char* name);
    // Mode message 122: the view shakes for 650 ms, or 200 ms for kind 1.
    static void ShakeView(intptr_t kind = 0);
    // -1 alpha: the owner keeps its own.
    void TintOwner(int32_t red, int32_t green, int32_t blue);
    void GlowOwner(int32_t red, int32_t green, int32_t blue);
    void RestoreOwner();
    // Glow on even frames of first..last, restore on odd ones; an even last frame leaves the tint.
    void FlickerOwner(int32_t red, int32_t green, int32_t blue, int32_t first, int32_t last);
    // Sender none: 109 (effect id) removes the owner's effect of the id, 88 (number, colour, kind)
    // shows a rising number.
    void SendOwnerMsg(int32_t message, intptr_t a1, intptr_t a2, intptr_t a3);
    // Adds the bit when the owner's drawing has cleared it; true when this call added it.
    bool SetOwnerBit(uint32_t bit);
    // Only a frame that finds the bit clear sets it and stores the value in the bit's parameter.
    void SetOwnerBitWith(uint32_t bit, int32_t value);
    // Into the parameter the bit's drawing reads; a bit without one stores nothing.
    static void StoreOwnerParam(CRenderObject& owner, uint32_t bit, int32_t value);
    // Each component 0..254.
    void RandomTintOwner();
    // Adds to the owner's heading, brought back under 360 once.
    void SpinOwner(float degrees);
    // On the given frame: follow the owner and play the wave.
    void CueAt(int32_t frame, const char* name);
    // The scripts' random numbers: 0..n-1.
    static int32_t ScriptRand(int32_t n);

    // --- Launch helpers the scripts of several families share ---
    // 180 less the owner's heading, in whole degrees 0 to 359: fans open towards the owner's front.
    int32_t FacingAngle() const;
    // Called every frame; launches on the kind's frame only (30 for kind 30, else 0).
    void LaunchSpriteAnim(int8_t kind);
    // Where the effect looks at its target point, turned with the view: whole degrees 0 to 359.
    int32_t TargetHeading() const;
    // The small glittering particle's sprite and act.
    static void SetPrimParticleSprite(CEffectPrim* prim);
    // The owner's projected point into m_screenX and m_screenY, where screen-space primitives stand.
    void ProjectOwnerToScreen();
    void FollowOwnerPosition();
    // Additive, the effect's life, textureCount texture slots of which only the first is filled;
    // it becomes m_lastPrim.
    CEffectPrim* LaunchStandardPrim(int32_t primId, const char* texture, int32_t textureCount = 1);
    // Mode message 122, then 135 with its three strengths.
    static void ShakeViewForSpikes();
    // LaunchStandardPrim with every texture named and its size.
    CEffectPrim* LaunchListedPrim(int32_t primId, std::initializer_list<const char*> textures, float size);
    // Per layer 0..3 of a circle: radius and width; one speed for all.
    struct CircleLayout {
        float radii[4] = {};
        float speed = 0;
        int16_t widths[4] = {};
    };
    // The four-layer circle: turns 180, 270, 0, 90 and alphas phase + 135, 90, 45, 0, kind held.
    static void FillCircleLayers(CEffectPrim* prim, int32_t phase, uint8_t kind, const CircleLayout& layout);
    // The casting circle's radii by kind at speed 4.1 and width 80; a life below 61 staggers them.
    void FillCastingLayers(CEffectPrim* prim, int32_t phase, uint8_t kind);
    // Additive, the effect's life, as m_lastPrim; the caller gives the textures.
    CEffectPrim* LaunchAdditivePrim(int32_t primId);
    // Layer 0 on from its first frame, the others off.
    static PrimLayer& OnlyLayerZero(CEffectPrim* prim);
    // Appends the names made by the pattern's one number field from first to last.
    static void AddPrimNumberedTextures(CEffectPrim* prim, const char* pattern, int32_t first, int32_t last,
                                        int32_t step = 1);
    // Another id's script on this effect, run as that id; what it answers (true for an id without one).
    bool RunScriptOf(int32_t effectId);
    // The waves of the id's cues due on this frame (one table for every script with fixed-frame
    // cues), before anything else of the script; true when one played.
    bool PlaySequenceCues();

    // --- Owner colour preset ---
    // Set once message 44 has put a colour (or a colour mode) into m_pos; until then m_pos is a place.
    bool m_hasColourPreset = false;

private:
    // Shows "Invalid Effect Id %d" once per id per run and ends the effect.
    bool EndInvalid();
    // Message 44: a level, or with 65535 a colour preset (and for some a duration), with 65534 a mode.
    void TakeValue(intptr_t value, intptr_t preset, intptr_t extra);
};
