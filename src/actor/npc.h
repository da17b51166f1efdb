// CNpc: the sprite actor of NPCs, monsters, pets, homunculi and mercenaries.
#pragma once
#include <cstdint>

#include "actor/game_actor.h"

class UIPcGage;
class UIPlayerGage;

class CNpc : public CGameActor {
public:
    CNpc();
    // Hands both gauges to the window manager.
    ~CNpc() override;

    bool OnProcess() override;
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;
    void Render(const Matrix& view) override;
    void SetState(int32_t state, uint8_t force) override;
    // Portals and the invisible NPC jobs take no cell.
    void RegisterPosition() override;
    void UnregisterPosition() override;
    void SetJobAndSex(int32_t job, int32_t sex, int32_t flag) override;
    // The sprite folder by job range; a job the name table does not hold loads nothing.
    void SetJob(int32_t job) override;
    void SetHead(int32_t) override {}
    void SetWeapon(int32_t) override {}
    void SetAccessory1(int32_t) override {}
    void LoadImf() override {}

    // Whether the companion's script host exists with an open script.
    bool HasHomunculusAI() const;
    bool HasMercenaryAI() const;

    // The layered drawing of mercenary jobs 6017-6046.
    void RenderMercenary(const Matrix& view, int32_t job);
    void UpdateGagePositions();

    // The mercenary jobs and the actions they play in place of the common ones.
    static bool IsMercenaryJob(int32_t job) { return job >= 6017 && job <= 6046; }

    uint32_t m_lastEffectTime = 0;
    uint8_t m_portalEffectOn = 0;
    UIPlayerGage* m_companionGage = nullptr;
    UIPcGage* m_hpGauge = nullptr;
    CGameObject* m_markSprite = nullptr;
    int16_t m_markValue = 9999;
    int16_t m_markSubValue = 0;

private:
    // OnProcess's steps: the job's own frame, the companion's script hosts, the quest mark.
    bool ProcessByJob(int32_t job, uint32_t now);
    void ProcessAiHosts();
    void ProcessQuestMark();
    // Message 34: the companion gauge of the player's own companion, else the HP gauge.
    void SetGaugeValues(int32_t current, int32_t maximum);
    // SetState of the jobs drawn as monsters; false when the new state is not stored.
    bool EnterMonsterState(int32_t state, int32_t job);
    void EnterStand();
    void RenderPortal(const Matrix& view);
    void RenderAreaPick(const Matrix& view);
};
