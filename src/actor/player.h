// CPc and CPlayer: the player characters and the local player.
#pragma once
#include <array>
#include <string>
#include <vector>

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

    bool OnProcess() override { return ProcessState(); }
    void Render(const Matrix& view) override;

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
    int32_t m_footprintCount = 0;
    Vector3d m_footprintPos;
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
    // Kept between frames: the weapon's every-other-frame copy and the glow's pulse.
    uint8_t m_weaponCopyToggle = 0;
    uint8_t m_glowPulse = 0;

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

// The local player: the character of the client context's looks, standing through the actor's
// state machine until its own Parts are built.
class CPlayer : public CPc {
public:
    CPlayer();
    bool OnProcess() override;

    // Least stand-ins until the local player's walk and actions are built: the cell of the last walk
    // request (-1 for none) and an action waiting to come within range.
    int32_t m_lastWalkX = -1, m_lastWalkY = -1;
    int32_t m_pendingAction = 0;
    // The status effects kept over a map change shown again. Least stand-in: none are kept yet.
    void RestoreStateEffects() {}
};
