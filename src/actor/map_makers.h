// CEffectMaker and CSoundMaker: the invisible objects that play a map's placed effects and sounds.
#pragma once
#include "actor/able_to_make_effect.h"

struct WorldEffectRecord;
struct WorldSoundRecord;

// Message 14 hands a maker its record from the world file.
inline constexpr int32_t kMakerRecordMsg = 14;

// Least stand-ins until the actors are built: each keeps the record it was given, stays and draws nothing.
class CEffectMaker : public CAbleToMakeEffect {
public:
    bool OnProcess() override { return true; }
    void Render(const Matrix&) override {}
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;
    const WorldEffectRecord* m_record = nullptr;
};

class CSoundMaker : public CRenderObject {
public:
    bool OnProcess() override { return true; }
    void Render(const Matrix&) override {}
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;
    const WorldSoundRecord* m_record = nullptr;
};
