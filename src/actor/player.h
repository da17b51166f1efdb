// CPc and CPlayer: the player characters and the local player.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "actor/actor_records.h"
#include "actor/game_actor.h"

class CActRes;
class CImfRes;
class CMotion;
class CSprRes;
struct PcDrawFrame;
struct PcLayerDraw;

// A sprite player character: eight layers (body, head, three accessories, weapon, weapon glow,
// shield) of counted (sprite, action) pairs, an optional robe, palettes, and the image-frame table
// that puts the head over or under the body.
class CPc : public CGameActor {
public:
    enum Layer : int32_t {
        kBody = 0,
        kHead = 1,
        kAccessory1 = 2,
        kAccessory2 = 3,
        kAccessory3 = 4,
        kWeaponLayer = 5,
        kGlow = 6,
        kShieldLayer = 7,
        kLayerCount = 8
    };

    CPc();
    ~CPc() override;

    // Once per logic tick: the overlays, the gauges, the tint, the state; false drops the character.
    bool OnProcess() override;
    void Render(const Matrix& view) override;
    // The appearance records, the hit-point bar, the head turn, the job look and the rank values;
    // every other message goes to the actor's.
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;
    bool ProcessState() override;
    void SetState(int32_t state, uint8_t force) override;
    // The first action of the group a state plays.
    int32_t GetStateAction(int32_t state) const;
    void PlaceHpGauge();
    // The creature mark of a character shown as a creature and not hidden, made or removed.
    void UpdateStateSprite(bool shownAsCreature);

    // Layer access; the listed accounts' layers 0, 5 and 6 are replaced whatever is asked.
    void SetLayerSprite(int32_t layer, const std::string& path);
    void SetLayerAction(int32_t layer, const std::string& path);
    std::string GetLayerSpriteName(int32_t layer) const;
    std::string GetLayerActionName(int32_t layer) const;
    CSprRes* GetLayerSprite(int32_t layer) const;
    CActRes* GetLayerAction(int32_t layer) const;
    std::vector<std::string> GetLayerSpriteNames() const;
    std::vector<std::string> GetLayerActionNames() const;
    void SetAllLayerSprites(const std::vector<std::string>& names);
    void SetAllLayerActions(const std::vector<std::string>& names);

    void SetAppearance(int32_t job, int32_t sex, int32_t head, int32_t weapon, int32_t acc1, int32_t acc2,
                       int32_t acc3, int32_t shield, int32_t headPalette, int32_t bodyPalette) override;
    void SetAppearance2(int32_t job, int32_t sex, int32_t head, uint32_t weaponWord, int32_t acc1,
                        int32_t acc2, int32_t acc3, int32_t shield, int32_t headPalette, int32_t bodyPalette,
                        int32_t effectState) override;
    void SetJob(int32_t job) override;
    void SetHead(int32_t head) override;
    void SetWeapon(int32_t weaponClass) override;
    void RefreshWeapon(uint32_t weaponWord) override;
    void SetAccessory1(int32_t id) override;
    void SetAccessory2(int32_t id) override;
    void SetAccessory3(int32_t id) override;
    void SetShield(int32_t id) override;
    void SetExtraLook(int32_t value) override { m_extraLook = value; }
    void LoadImf() override;
    void UpdateHeadPalette() override;
    void UpdateBodyPalette() override;
    void SetBodyPalette(int32_t palette) override;
    void SetHeadPalette(int32_t palette) override;
    int32_t GetWeapon() override { return m_weapon; }
    void SetAttackMotion(int32_t attackSpeed) override;
    void SetStateValue(int32_t value) override;
    void SetStateValuePair(int32_t value, int32_t value2) override;
    void SetExtraState(int32_t robe, int32_t keep) override;

    // The body's job under an effect-state word: the transformations, else the alternate outfit.
    int32_t GetDisplayJobOf(int32_t job, int32_t effectState) const;
    // The sprite another class's weapon shows for some jobs.
    static int32_t MapWeaponClassForJob(int32_t job, int32_t weaponClass);
    static bool IsGlowClass(int32_t weaponClass);

    // Before drawing, on frames with a logic tick: every period-th step, a mark where a moving
    // character stands, left and right in turn, launched through a dummy launcher (pc_trail_marks.cpp).
    // Variant 1 is the effect-state trail (period 12), 2 the render flag's (period 7, once the trail
    // is older than the period); any other variant only counts.
    void SpawnTrailMarks(uint32_t variant);
    // Drawing (pc_drawing.cpp and its neighbours). flag 1 submits the weapon additively.
    void DrawLayers(const Matrix& view, int32_t flag);
    void DrawOperatorBody(const Matrix& view);
    void DrawAsMonster(const Matrix& view);
    bool IsRobeOnTop();
    // The layer a priority slot (7 down to 0) asks for: a fixed layer, or the image-frame table's
    // answer for priority 1 or 0 (-1 when it has none).
    static int32_t GetLayerForPriority(const CImfRes* imf, int32_t priority, int32_t baseAction,
                                       int32_t action, int32_t motion);
    const CMotion& SelectLayerMotion(int32_t layer, const CActRes& act) const;

    CGameObject* m_stateSprite = nullptr;
    std::string m_imfName;
    int32_t m_pcStateValue = 0;
    int32_t m_pcStateValue2 = 0;
    int32_t m_headDir = 0;
    int32_t m_head = 0;
    int32_t m_headPalette = 0;
    int32_t m_weapon = 0;
    int32_t m_accessory1 = 0;
    int32_t m_accessory2 = 0;
    int32_t m_accessory3 = 0;
    int32_t m_shield = 0;
    int32_t m_extraLook = 0;
    // The trail marks' step, 1 to twice the period, and where the last mark was checked.
    int32_t m_trailStep = 0;
    Vector3d m_trailPos;
    int32_t m_drawPlain = 0;
    std::string m_headPaletteName;
    UIWindow* m_hpGauge = nullptr;  // the hit-point bar under the character
    int32_t m_counterValue = 0;
    int32_t m_counterKind = 0;
    int32_t m_robe = -1;
    int32_t m_bodyDrawFlags = -1;
    int32_t m_bodyClipX = -1, m_bodyClipY = -1;
    std::array<CSprRes*, kLayerCount> m_layerSpr{};
    std::array<CActRes*, kLayerCount> m_layerAct{};
    // The names the held layers were asked by, where asking again finds them (see Hold).
    std::array<std::string, kLayerCount> m_layerSprAsked, m_layerActAsked;
    // Kept between frames: the weapon's every-other-frame copy and the glow's pulse.
    uint8_t m_weaponCopyToggle = 0;
    uint8_t m_glowPulse = 0;

protected:
    // The colour override's first 100 ms ended and a tint brought back toward white.
    void FadeTint();
    // What follows the state each tick: the motion's sounds, a waiting wave and the creature mark.
    bool FinishFrame(bool stays);

private:
    // The job number the weapon files are asked with.
    int32_t WeaponFileJob() const;
    void SetWeaponLayer(int32_t weaponClass, int32_t itemId);
    void SetGlowLayer(int32_t weaponClass, int32_t itemId, int32_t suffix);
    void ClearLayer(int32_t layer);
    void RefreshOneWeapon(uint32_t word, int32_t lo);
    void SetAccessory(int32_t layer, int32_t& field, int32_t id);
    // Bits 12, 16, 18, 27 and the alternate outfit keep the weapon and shield shown.
    bool KeepsEquipment(int32_t effectState) const;

    // The steps of drawing (pc_drawing.cpp, pc_layer_placement.cpp, pc_render_effects.cpp,
    // pc_body_forms.cpp). A layer's draw says whether it drew the body.
    bool BeginFrame(const Matrix& view, PcDrawFrame& frame);
    void EndFrame(const PcDrawFrame& frame);
    bool DrawLayer(PcDrawFrame& frame, int32_t slot, int32_t layer);
    const CMotion& LayerMotion(int32_t layer, const CActRes& act) const;
    void NoteGlowSound(const CActRes& act, const CMotion& motion);
    bool RenderClip(const PcDrawFrame& frame, PcLayerDraw& draw, int32_t depthIndex, float zoom);
    void LayerOffsets(PcLayerDraw& draw, const CMotion& motion);
    void AddEditInfo(PcLayerDraw& draw, bool head);
    void AdjustLayerDepth(int32_t layer, SpriteQuad& quad);
    void ApplyRenderEffects(PcDrawFrame& frame, PcLayerDraw& draw);
    void DrawTintedCopies(const PcDrawFrame& frame, const PcLayerDraw& draw, float hover);
    void Submit(const PcDrawFrame& frame, SpriteQuad& quad, const uint32_t* palette, uint32_t flags);
    void DrawRobe(PcDrawFrame& frame, int32_t phase);
};

// The user's own character: besides showing it, turns the user's orders into requests, chases a
// target until it is in range and predicts its own walk (player.cpp, player_messages.cpp,
// player_actions.cpp).
class CPlayer : public CPc {
public:
    CPlayer();
    bool OnProcess() override;
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;
    bool ProcessState() override { return CPc::ProcessState(); }
    void SetState(int32_t state, uint8_t force) override;
    // The player's own actor is never entered in the mode's table of actors by cell.
    void RegisterPosition() override {}
    void UnregisterPosition() override {}

    // The chase-and-act step of the pending action.
    void ProcessPendingAction();
    // A walk order put off while attacking or sitting, sent once the actor is still so.
    void FlushDeferredWalk();
    // The distance less the target's size, never below 0.
    float AdjustTargetDistance(const CGameActor& target, float distance);
    // The approach cell moved out by the target's size on the side the player comes from.
    void OffsetCellByTargetSize(CGameActor& target, float targetX, float targetZ, int32_t& cellY,
                                int32_t& cellX);

    int32_t m_moveReqCellX = -1, m_moveReqCellY = -1;
    uint32_t m_lastAttackTime = 0;
    uint32_t m_moveReqTime = 0;
    // 0 none, 1 attack, 2 pick up, 3 skill on an actor, 4 skill on a cell, 5 attack a slow target,
    // 6 skill on a ground skill unit.
    int32_t m_pendingAction = 0;
    int32_t m_isPredictingMove = 0;
    // 2: one attack per order; another non-zero value attacks on.
    int32_t m_attackMode = 0;
    int32_t m_attackSent = 0;
    int32_t m_walkReqOutstanding = 0;
    int32_t m_hasDeferredWalk = 0;
    int32_t m_actionTargetId = 0;
    int32_t m_attackCount = 0;
    uint32_t m_lastChaseTime = 0;
    uint32_t m_lastWalkReqTime = 0;
    int32_t m_skillId = 0, m_skillLevel = 0;
    int32_t m_skillCellX = 0, m_skillCellY = 0;
    int32_t m_deferredWalkX = -1, m_deferredWalkY = -1;

private:
    // Orders are dropped while seated or hidden.
    bool IgnoresOrders() const;
    // Message 16.
    void TurnTowardCell(int32_t cellX, int32_t cellY);
    // Message 66: the ground skill's record to its text window or to the mode.
    void CastGroundSkill();
    // Message 0 and the walk prediction's record.
    void MoveByRecord(const MoveRecord& record);
    // A walk request toward the cell unless it is the one last asked for.
    void WalkToward(int32_t cellX, int32_t cellY);
    // The steps of ProcessPendingAction by action.
    void PickUp();
    void SkillOnActor();
    void SkillOnCell();
    void SkillOnUnit();
    void AttackTarget();
    // Whether the state lets the attack go on, by the player's job.
    bool AttackAllowedInState() const;
    // Idle, walking or sliding (or a scripted state): the actor may act.
    bool IsBusy() const;
    bool OnLastRequestedCell() const;
};

// The effects of the player's active statuses attached again to a new actor of the player.
void RestoreStateEffects(CGameActor* actor);
