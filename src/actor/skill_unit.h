// CSkill: a skill unit the server placed on one ground cell: its effects, trap model, hits and pick record.
#pragma once
#include <cstdint>

#include "actor/game_actor.h"

class C3dModelInstance;

// The flame ward's sound, which several kinds play.
inline constexpr const char* kFlameWardWave = "effect\\EF_FlameWard.wav";

// Message 45's record, 32-bit words in this order.
struct SkillUnitRecord {
    int32_t unitId = 0;
    int32_t creatorId = 0;
    int32_t kind = 0;
    int32_t cellX = 0, cellY = 0;
    int32_t visible = 0;  // only the low byte counts
    int32_t range = 0;
};

class CSkill : public CGameActor {
public:
    explicit CSkill(int32_t unitId = 0);
    // Takes the trap model out of the scene; the sustained effect ends by itself.
    ~CSkill() override;

    // Always true: the unit lives until the server removes it.
    bool OnProcess() override;
    // 45, 47, 119, 7 and 37 here; 23 also forgets the sustained effect when it is the one ending.
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;
    // Only the screen position and the pick record: the unit shows through its effects and model.
    void Render(const Matrix& view) override;
    void AddPickInfo(const PickRect& rect, float screenX, float screenY) override;

    // Effects of the kind spread over a square of (2 r + 1)^2 points 6 units apart, every period.
    void ScatterEffects(int32_t effectId, int32_t periodOverride);
    // The trap model file of a unit kind, or null.
    static const char* GetTrapModelName(int32_t kind);
    void LoadTrapModel(const char* modelName);
    void ReleaseTrapModel();

    int32_t m_creatorId = 0;
    // Frames since the attached effect was last launched; high so that the first frame launches.
    uint32_t m_frameCount = 36000;
    int32_t m_unitId = 0;
    C3dModelInstance* m_trapModel = nullptr;
    // Always one of the effect list, or null: an effect that ends leaves it.
    CQelEffect* m_effect = nullptr;
    int32_t m_triggerEffect = -1;
    int32_t m_range = 0;
    // The reciprocal depth of the last drawn position, for the pick record.
    float m_pickDepth = 0;

    // The largest area the client knows, in cells on a side: a wider range is cut to it.
    static constexpr int32_t kLargestRange = 18;

private:
    void TakeRecord(const SkillUnitRecord& record);
    void SetUpByKind();
    void ChangeKind(int32_t kind);
    void BecomeShown();
    void QueueHits(const SkillDamageRecord& record);
    // Effect 145 on the unit unless it already carries one.
    void LaunchAuraOnce();
    void PlayUnitSound(const char* name);
};
