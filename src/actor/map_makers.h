// CEffectMaker and CSoundMaker: the invisible objects that play a map's placed effects and sounds.
#pragma once
#include "actor/game_object.h"

struct WorldEffectRecord;
struct WorldSoundRecord;

// Message 14 hands a maker its record from the world file.
inline constexpr int32_t kMakerRecordMsg = 14;

// Least stand-ins until the actors are built: each keeps the record it was given and plays nothing.
class CEffectMaker : public CGameObject {
public:
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a, intptr_t b, intptr_t c) override;
    const WorldEffectRecord* m_record = nullptr;
};

class CSoundMaker : public CGameObject {
public:
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a, intptr_t b, intptr_t c) override;
    const WorldSoundRecord* m_record = nullptr;
};
