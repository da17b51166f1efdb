// CQelEffect: one running scripted effect of an effect id, its frame driver, messages and primitives.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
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

    // --- Sound-and-clip effects: the id's row of sounds, shakes and clip offset ---

    // --- Casting circles ---
    void LaunchMagicCircle(const char* name, uint8_t kind);
    void LaunchCastingCircle(int32_t phase, const char* name, uint8_t kind);

    // --- Basic hit, aura and bolt scripts ---
    // 180 less the owner's heading, in whole degrees 0 to 359: fans open towards the owner's front.
    int32_t FacingAngle() const;
    void ProcessHitSparks(bool blueTint);
    void ProcessSpiritLash(bool altSprite);

    // --- Sprite-animation effects ---
    // Called every frame; launches on the kind's frame only (30 for kind 30, else 0).
    void LaunchSpriteAnim(int8_t kind);
    // The festive sprites of 363, 364, 509, 519 and 545, on frame 0.
    void LaunchEventSprite(int8_t kind);
    // Where the effect looks at its target point, turned with the view: whole degrees 0 to 359.
    int32_t TargetHeading() const;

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

    // --- Particle sprite scripts ---
    // The small glittering particle's sprite and act.
    static void SetPrimParticleSprite(CEffectPrim* prim);

    // --- Thrown sprite and stone scripts ---
    // On frame 0, count red sparks flying in arcs to the target point, rolled -90, 0, 90 degrees.
    void LaunchSeekingSparks(int32_t count);

    // --- Skill-hit and self-cast scripts ---
    // The owner's projected point into m_screenX and m_screenY, where screen-space primitives stand.
    void ProjectOwnerToScreen();
    // The sign over the owner with its streaks: rising, or sinking.
    void ProcessAgilitySign(bool sinking);

    // --- Bolt, arrow and missile scripts ---
    // Bolts one every 10 frames from frame 12, m_scriptInt2 of them; a ring where one lands.
    void ProcessBoltVolley(bool fire);

    // --- Frost, earth, wall and storm scripts ---
    // A crystal a frame every 2 units from 5 out towards the target until one is within 2.5 of it.
    void ProcessFrostTrail(int32_t variant);
    // Stone spikes (variant 0) or ice ones (2) with a shake of the view.
    void ProcessSpikeBurst(int32_t variant);
    void ProcessWallSlabs(const char* texture);

    // --- Orbiting light, portal and marker scripts ---
    // A light turning 5 degrees a frame round the owner, a sprite every second frame.
    void ProcessCirclingLight(float alpha, bool shadow);

    // --- Burst and spray scripts ---
    void FollowOwnerPosition();
    // Style 0 the thunder ball, 1 the soft twirl ball; a flash every 20 frames.
    void LaunchThunderBurst(uint8_t style);
    // Style 1 small silent bubbles every 9 frames; any other a bubble every 5, with sounds.
    void SprayPoisonBubbles(uint8_t style);
    // Smoke at the launch offset (m_targetX, m_launchParam, m_targetZ).
    void LaunchChimneySmoke();

    // --- Clip scripts with primitives, and light pillars ---
    // A column of light rising by heightSpeed, life frames long.
    void LaunchLightPillar(float heightSpeed, int32_t life);

    // --- Ambient scatter scripts ---
    // Additive, the effect's life, textureCount texture slots of which only the first is filled;
    // it becomes m_lastPrim.
    CEffectPrim* LaunchStandardPrim(int32_t primId, const char* texture, int32_t textureCount = 1);
    bool LaunchPetalBurst();
    void LaunchGhostOrBat(int8_t kind);
    void LaunchAngelSprite(int8_t kind, int32_t ignored);
    // Launches on frame 0 only; callers call it once per layer on every frame.
    void LaunchWeatherLayer(int8_t kind);
    void LaunchScatteredItems(int8_t kind);
    // One streak on each of frames 0 to 2; the kind is fixed by its caller.
    void LaunchLeapingStreaks(int8_t kind);
    void PlayFireworkSound();

    // --- Ring scripts ---
    void LaunchRingWave(const char* texture, int8_t kind);
    // Takes the owner's position on its launch frame only.
    void LaunchExpandingRings(const char* texture, int8_t kind);
    void LaunchRisingRings(const char* texture, int8_t kind);
    // Launches on frame 5; with angle 0 it then plays the effect's clip and answers for it.
    bool LaunchGreenMagicCircle(int32_t angle);
    // Launches whenever called.
    bool LaunchBlueMagicCircle(int32_t angle);
    bool LaunchBlueCircleOnce(int32_t angle);
    void LaunchTripleRing(const char* texture, int8_t kind);
    void LaunchTripleRingLow(const char* texture);
    void LaunchQuadRing(const char* texture);
    void LaunchSpinningRing(const char* texture, int8_t size, float, float);
    // One launch on each of frames 0 to 3.
    void LaunchPulsingRings(const char* texture, int8_t size, float, float);
    // A mark at the case code's offset (x, z); once per call.
    void LaunchGroundMark(const char* texture, float x, float z);
    void BeginSpellCircles(const char* texture);
    // The ring wave of effect 261: speeding up, its hold given by value.
    void LaunchSurgingRingWave(const char* texture, int8_t value);
    void LaunchWideRings(const char* texture);
    // Its caller decides on which frames it runs.
    void LaunchTargetMarker();

    // --- Ground circle, halo and decal scripts ---
    void LaunchGreatRood(int32_t alpha, int8_t black);
    void LaunchCrossRings(int8_t black);
    // Kinds 4 and 14 take m_scriptFloat as their speed when it is above 0.
    void LaunchGroundCircle(const char* texture, int8_t kind);
    void LaunchTwinHalo(const char* texture);
    void LaunchTwinHaloSized(const char* texture, int8_t kind);
    void LaunchOrbitingMotes(const char* texture, int8_t heightStep, int8_t mode);
    void LaunchGrowingDecal(const char* texture, int8_t kind);
    // Heads the way m_targetX gives, in whole degrees.
    void LaunchFootprint(const char* texture, int8_t large);
    void LaunchTurningGlow(const char* texture);
    // Takes the owner's position on frame 0 only and faces the camera as it stands then.
    void LaunchCameraFacingGlow(const char* texture, int32_t ignored);

    // --- Column, water and flame scripts ---
    // These launch on frame 0 only; their callers call most of them once per piece on every frame.
    // The water sheets take the owner's position on frame 0 only.
    void LaunchWaterfall(const char* ignored, int8_t side, int8_t speedKind, int8_t set);
    void LaunchSplashDrops(int8_t swap, int8_t narrow);
    void LaunchWaterCurtain(int32_t side, int8_t shape, int8_t set);
    // The columns leave their top in m_targetX, m_launchParam and m_targetZ.
    void LaunchCloudColumn(const char* texture, int8_t kind);
    void LaunchUpperGlowColumn(const char* texture, int8_t mark);
    void LaunchWhiteSpark(const char* texture);
    // From the target point (m_targetX, m_launchParam, m_targetZ) to the owner.
    void LaunchFlyingTorch(int8_t mark);
    void LaunchSnowBolt(int8_t mark);
    // m_scriptFloat, when above 0, is the flame's speed.
    void LaunchTorchFlame(int8_t kind);

    // --- Ambient, weather and coin scripts ---
    // One smoke column at the launch offset (x, y, z), living as long as the effect.
    void LaunchSmokeColumn(float x, float y, float z);
    // A sprite over the owner sized and paced by its creator (m_scriptFloat, m_scriptFloat3), both
    // raised to their minimum of 1 first; the caller sets the sprite.
    CEffectPrim* LaunchPlacedSprite(int32_t duration);

    // --- Thrown object and burst scripts ---
    // Flies to the target point (x, height, z from the launch arguments); kinds 10 and 11 leave on
    // frames 5 and 10.
    void ThrowItemArc(const char* texture, int8_t kind);
    void ThrowSpinningWeapon(const char* texture);
    void LaunchFallingItem(const char* texture, int8_t kind);
    void LaunchCenterGlowRing(const char* texture, int8_t step, int8_t kind);
    // Bursts at the target point; the case code calls them many times a frame.
    void LaunchHitFlash(int8_t kind);
    void LaunchCoinBurst(const char* texture);
    void LaunchIconBurst(const char* texture, float speed, int8_t mode);
    void LaunchRisingSparks(const char* texture, int8_t mode);
    void LaunchHealSparkle();
    void LaunchWeddingConfetti(const char* texture, int8_t silent);

    // --- Sprite card and icon scripts ---
    // Sizes of the scaled kinds follow m_scriptFloat when it is above 0.
    void LaunchSpriteCard(const char* texture, int8_t kind);
    // Kinds 2, 5 and 8 draw their own picture.
    void LaunchFloatingIcon(const char* texture, int8_t kind);
    void LaunchTwirl(const char* texture, int8_t size);
    void LaunchCrossFlare(const char* texture, int8_t kind);
    void LaunchFlatPictures(const char* texture, int8_t kind);

    // --- Light mote and sparkle scripts ---
    void LaunchLightMotes(int8_t kind);
    void LaunchWhiteLightMotes(int8_t kind);
    // At most four layers of stars, whatever the count.
    void LaunchStarBurst(int8_t count, int8_t mode);
    void LaunchSmallStarBurst(int8_t count, int8_t mode);
    void LaunchTargetLightBurst(const char* texture, int8_t kind);
    void LaunchSoulLight(const char* texture);
    // A negative start frame delays the billboard.
    void LaunchRisingBillboard(const char* texture, int32_t startFrame, int8_t kind);
    // These two stay where the effect is; kind 0 and the fans launch on frame 35.
    void LaunchDodgeSparkle(const char* texture, int8_t kind);
    void LaunchFanSparks(const char* texture, int16_t direction);

    // --- Link, wall and streak scripts ---
    // The linked actor's id comes bit for bit in m_launchParam; a band to no actor stays dark.
    void LaunchActorLink(int8_t kind);
    void LaunchThinActorLink();
    void LaunchWideActorLink();
    // Kinds 10 to 19 hold their walls for as long as the effect runs.
    void LaunchPrisonColumns(const char* texture, int8_t kind);
    void LaunchFloorGlow(const char* texture, int8_t kind);
    void LaunchShockwave(int16_t angle);
    // Launches on frame 40.
    void LaunchSlashArcs(int16_t side);
    void LaunchLineStreaks(int16_t kind);
    // Mode message 122, then 135 with its three strengths.
    static void ShakeViewForSpikes();

    // --- Ring-set scripts ---
    // LaunchStandardPrim with every texture named and its size.
    CEffectPrim* LaunchListedPrim(int32_t primId, std::initializer_list<const char*> textures, float size);
    void LaunchHealColumn(const char* texture, int8_t kind);
    void LaunchPurpleRings(const char* texture);
    // Kinds 2 and 3 mark the shield's layer; any other kind leaves it 0.
    void LaunchGuardShield(const char* texture, int8_t kind);
    void LaunchBlessingShield(const char* texture);
    // Kinds 0 and 1 sparkle and sound; kind 1 adds a second ring set and sparkles; kind 2 is silent.
    void LaunchHealRings(const char* texture, int8_t kind);
    // A hum every 14 frames, each time at the owner.
    void LaunchPortalRipples();
    // Ripples every 100 frames where the effect stands.
    void LaunchPeriodicRipples();
    void LaunchWarpRings(int8_t kind);
    // Kind 1 rings keep the hold value -1.
    void LaunchVioletBurstRings(int8_t kind);
    void LaunchPortalRings();
    // Starts over one frame before its endless life would end.
    void LaunchEndlessRingAura(const char* texture);
    void LaunchBlackRingPulse(const char* texture);
    // False on the frame that reaches the effect's duration.
    bool LaunchGlassWallRings(const char* texture);
    bool LaunchGlassWallWaves(const char* texture, int8_t kind);
    // Ten ring pairs on frames 27 to 54, counted in m_scriptInt1.
    void LaunchShrinkingRings(const char* texture);

    // --- Disc, arc and glow layer scripts ---
    void LaunchLateFlashDisc(const char* texture);
    // Level 0 glows at 50; levels 1 to 10 from 130 down to 40.
    void LaunchFollowingGlow(uint8_t level);
    // Launches anew whenever the count starts over, one frame before its endless life would end.
    void LaunchPoisonGlow(uint8_t kind);
    void LaunchTeleportRings(const char* texture, int16_t sizeStep);
    // At the target point; slower while m_savedPos has a height.
    void LaunchBlueArcRings(const char* texture);
    void LaunchWhiteDisc(const char* texture);
    void LaunchBlueFan(const char* texture);
    // On frames 0 and 4.
    void LaunchCloudFan(const char* texture);
    void LaunchWings(const char* texture);
    // One primitive per call, its leaves turned by angle.
    void LaunchIvyBurst(const char* texture, int32_t angle, int8_t kind);
    void LaunchFireIvyBurst(const char* texture, int32_t angle, int32_t unused);
    // On frame 30, one primitive per call.
    void LaunchLightOrbs(const char* texture, int32_t unused);
    // Kinds 2 and 3 are fixed arc sets; the others draw their speeds.
    void LaunchCloudRings(int8_t kind);

    // --- Slash, spark and sphere scripts ---
    void LaunchLensFlecks(const char* texture, uint8_t style);
    void LaunchSonicSlashes(int8_t kind);
    void LaunchThunderSparks();
    void LaunchPurpleSlashes(int16_t angle);
    void LaunchWindSlashes(const char* texture);
    // One primitive on each of frames 0 to 4, shifted 5 units to a side after the first.
    void LaunchWindBlasts(const char* texture);
    void LaunchCrossCuts(const char* texture, int8_t kind);
    void LaunchWindSwirls(const char* texture, int8_t kind);
    // No texture list: the bursts draw untextured.
    void LaunchEnergyBursts(int8_t kind);
    void LaunchThunderSpray();
    // Every fourth frame of 0 to 80, or of 40 to 120 for kind 2; the texture is not used.
    void LaunchSparkleShower(const char* unused, int8_t kind);
    void LaunchTargetSparkles(const char* unused, int8_t kind);
    // m_targetX counts the spheres, five at most; the ones past five only mark the first.
    void LaunchOrbitingSpheres(int8_t kind);

    // --- Target trail, sprite and cue scripts ---
    // An ivy running from the owner to the target point; seeking takes the homing primitive, silent.
    void LaunchIvyStrike(bool seeking);
    // Eight cloud trails on frames 0 and 1, hits on 10, 20 and 30.
    void LaunchDashTrails();
    // Sixteen light trails on frames 0 to 3.
    void LaunchShotTrails();
    // Thirty-six thin trails on frames 0 to 8.
    void LaunchVolleyTrails();
    // Its action by the quadrant of TargetHeading.
    void LaunchFacingSprite(int8_t kind);
    void LaunchManifestationSprite();
    void LaunchStopSprite(int8_t kind);
    void PlayMagicRodSound();
    // Mode message 166 on frame 0, only from an effect on the player's own actor.
    void SayRandomLine(int8_t kind);

    // --- Flying and monster sprite effects ---
    // Twelve fireballs in three flights of four, each flying to the target point in 20 frames.
    void LaunchFireballVolley(bool pale);
    // Four punches on frames 0, 2, 4 and 6, the first in its own colours; green the additive twin.
    void LaunchRocketPunch(bool green);
    void LaunchLumkaSprites(int8_t kind);
    // One monster sprite a frame around the owner, each standing on the ground under its own place.
    void LaunchSummonSprite(int8_t kind);
    void LaunchCharacterSprite(int32_t ignored);
    void LaunchMonsterSpriteRing(int8_t kind);

    // --- Casting circles, ripple rings and water pillars ---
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
    void LaunchTwinRingCircle(int32_t phase, const char* texture, uint8_t kind);
    void LaunchBubbleCircle(int32_t phase, const char* texture, uint8_t kind);
    void LaunchBubbleRing(int32_t phase, const char* texture, uint8_t kind);
    void LaunchFireCircle(int32_t phase, const char* texture, uint8_t kind);
    void BlueSpellCircles();
    void BlackSpellCircles(uint8_t quiet);
    void LaunchZorvaRings(uint8_t secondSet);
    void LaunchDoubleDisc(const char* texture, uint8_t kind);
    // On every hundredth frame, where the effect stands.
    void LaunchRippleRings(int8_t kind);
    void LaunchBubbleStream(const char* texture, int8_t kind);
    void LaunchAnimatedPillar(const char* texture, int8_t kind, int32_t rotation);
    void LaunchWaterColumn(int8_t kind);

    // --- Sparks, puffs, meteors and shards ---
    // m_launchParam is the target point's height here.
    void LaunchSparkFan(int32_t ignored, int32_t hold);
    void LaunchSparkStar(const char* texture, int32_t ignored);
    // Frames 0, 8 ... 96.
    void LaunchSnowPuffs(const char* ignored, int8_t kind);
    // Frames 0, 4 ... 20.
    void LaunchBurstPuffs(const char* ignored, int8_t kind);
    void LaunchRingSparks(const char* texture, int8_t kind);
    void LaunchHomingRingSparks(const char* texture, int8_t kind);
    // A meteor on frames 0, 25, 50 and 75 falling on the target point.
    void LaunchMeteorVolley(uint8_t variant);
    void LaunchIcePillars(const char* texture, int8_t kind);
    // m_targetX orbs, at most 5; none below 1.
    void LaunchThunderOrbs(int32_t ignored);
    void LaunchThrowStreaks(int8_t kind, const char* texture);
    void LaunchLineStorm(int8_t kind);
    // Reads the direction, size and packed code from m_scriptFloat's values 1, 0 and 2.
    void LaunchFrostShards(int32_t ignored, int32_t ignored2);
    void LaunchLightShaft(const char* texture, int8_t kind);
    // Every tenth frame below 1000.
    void LaunchFallingBolts(const char* texture, int32_t ignored);

    // --- Owner markers, status icons and after-images ---
    // Set once message 44 has put a colour (or a colour mode) into m_pos; until then m_pos is a place.
    bool m_hasColourPreset = false;

    // --- Layered halo, picture, letter and whirl scripts ---
    // The picture file of a skill under the item folder; empty for a name that is no plain file name.
    static std::string SkillPicturePath(int32_t skillId);
    void LaunchFireArcHalo(const char* texture, int32_t unused);
    void LaunchArcHalo(const char* texture, int32_t size, uint8_t style);
    // On frame launchFrame only; a later frame or kind 2 takes a skill's picture instead.
    void LaunchPictureDisc(const char* texture, int16_t launchFrame, int16_t kind);
    void LaunchGlowDisc(const char* texture);
    void LaunchLetterRow(int32_t unused);
    void LaunchWhirlDisc(const char* texture, uint8_t kind);

    // --- Ray and lightning layer scripts ---
    // Rays on frames 0 to 3; the style goes to each layer.
    void LaunchRayBurst(uint8_t style);
    // Kind 1 on frames 0 and 1, grown ahead; kind 3 on frames 0 to 4; any other kind never.
    void LaunchRayFountain(uint8_t kind);
    // Frames 6 to 9.
    void LaunchDelayedRayFountain(uint8_t kind);
    // Four bolts from startAngle, 45 degrees apart, on frames 20 to 23, 11 to 14 and 0 to 3.
    void LaunchLateLightningFan(uint8_t style, int32_t startAngle);
    void LaunchMidLightningFan(uint8_t style, int32_t startAngle);
    void LaunchLowLightningFan(uint8_t style, int32_t startAngle);
    // Frame 0: four bolts at the target point.
    void LaunchLightningAtTarget(uint8_t style, int32_t unused);

    // --- Counters, beams, notes, spirals and shockwaves ---
    // m_scriptFloat is the composite's speed and m_scriptFloat3 its turn; m_launchParam the target's
    // height. Each launcher acts on its own frames only.
    void LaunchCounterPicture(const char* texture, int32_t kind, int32_t ignored);
    void LaunchCompositePicture(const char* first, const char* second, int32_t ignored);
    void LaunchLineBeam(uint8_t kind, const char* texture);
    // Frames 0, 10 and 20.
    void LaunchNoteStream(const char* texture, uint8_t kind);
    void LaunchNoteSwirl(const char* texture, uint8_t kind);
    void LaunchNoteRing(const char* texture, uint8_t kind);
    // Frames 0 and 10.
    void LaunchFrostSpiral(const char* texture, uint8_t kind);
    void LaunchLightSpheres(const char* texture, uint8_t kind, int32_t ignored);
    void LaunchTreeGlow(const char* texture, uint8_t kind);
    void LaunchCloudHits();
    void LaunchWideCloudHits();
    // Frames 0 to 2, four spokes 30 degrees apart each; the twin kind two primitives on frames 0 and 1.
    void LaunchShockwaveSpokes(const char* texture, int32_t ignored, int32_t ignored2);
    void LaunchSlowShockwaveSpokes(const char* texture, int32_t ignored, int32_t ignored2);
    void LaunchWideShockwaveSpokes(const char* texture, int32_t ignored, int32_t ignored2);
    void LaunchStillShockwaveSpokes(const char* texture, int32_t ignored, int32_t ignored2);
    void LaunchTwinShockwaveSpokes(const char* texture, int32_t ignored, int32_t ignored2);

    // --- Ground ring, cross and flash scripts ---
    // Frame 0 only; kinds 0, 2, 4 and 5 play a sound, 4 to 8 are coloured.
    void LaunchGroundFlash(uint8_t kind);
    // Frame 0 only; white picks the white ring texture over the red one.
    void LaunchStackedRings(uint8_t white);

    // --- High-id scripts 800-899 ---
    // Line streaks, a shake on frame 44 and a pale glow on frames 20 to 100, without a sound.
    void LaunchHeavyBlow();

    // --- High-id scripts 900-1057 ---

    // --- Mid-range scripts ---

    // --- High-id scripts 600-699 ---

    // --- High-id scripts 700 to 799 ---
    // Another id's script on this effect, run as that id; what it answers (true for an id without one).
    bool RunScriptOf(int32_t effectId);
    void LaunchGlowCards(const char* glow, int8_t moteKind);
    // Glows the owner on frames 0 to 10 with a cue on frame 20.
    void LaunchChargedSlashes(int32_t red, int32_t green, int32_t blue);

    // --- Thrown picture and light mote rows ---

    // --- Sound cue and clip scripts ---
    // The waves of the id's cues due on this frame (one table for every script with fixed-frame
    // cues), before anything else of the script; true when one played.
    bool PlaySequenceCues();

    // --- Launch sequence scripts ---

    // --- Ground ring, cross and flash scripts: rising pictures and splashes ---
    // Frame 0 only: the weapon hit's blue ring with dark sparks thrown to both sides.
    void LaunchRingSplash();

    // --- Glow motes, sparkles, after-images and cloaking ---
    // Each frame: the owner followed on screen, and on even frames one 50-frame primitive around it;
    // the glow motes play their sound on frame 0.
    void LaunchGlowMotes(uint8_t kind);
    void LaunchRisingSparkles(int32_t ignored);
    // Kind 2 blue to white, any other red to white.
    void LaunchFallingSparkles(uint8_t kind);

    // --- High-id scripts 491-599 ---

    // --- Launchers run with the arguments of their effect id ---

    // --- Owner appearance scripts ---

    // --- Ring and ground picture rows: one routine with the id's own arguments ---

private:
    // Shows "Invalid Effect Id %d" once per id per run and ends the effect.
    bool EndInvalid();
    // Message 44: a level, or with 65535 a colour preset (and for some a duration), with 65534 a mode.
    void TakeValue(intptr_t value, intptr_t preset, intptr_t extra);
};
