// CEffectMaker and CSoundMaker: the invisible objects that play a map's placed effects and sounds.
#pragma once
#include <string>

#include "actor/able_to_make_effect.h"

struct WorldEffectRecord;
struct WorldSoundRecord;

// A map's placed effect that the effect manager does not run: launched again every interval while
// the player is near.
class CEffectMaker : public CAbleToMakeEffect {
public:
    // Always true: the emitter lives with the map.
    bool OnProcess() override;
    void Render(const Matrix&) override {}
    // 14 takes the placed effect's record; the rest go to the base.
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;

    int32_t m_frameCounter = 360;
    int32_t m_interval = 360;
    int32_t m_effectId = -1;
    float m_params[4] = {0, 0, 0, 0};

private:
    void TakeRecord(const WorldEffectRecord& record);
};

// A map's sound source: plays its wave from the edge of its rectangle nearest the player, again
// after each cycle, while the player is near.
class CSoundMaker : public CRenderObject {
public:
    CSoundMaker();
    bool OnProcess() override;
    void Render(const Matrix&) override {}
    // 14 takes the source's record; the rest go to the base.
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;

    std::string m_soundName;
    float m_volume = 100;
    int32_t m_areaWidth = 3;
    int32_t m_areaHeight = 3;
    float m_range = 1.0f;
    float m_areaDiagonal = 4.2426407f;
    uint32_t m_lastPlayTime = 0;
    uint32_t m_cycle = 0;

private:
    void TakeRecord(const WorldSoundRecord& record);
};
