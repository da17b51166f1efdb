// CEffectMaker and CSoundMaker: the invisible objects that play a map's placed effects and sounds.
#include "actor/map_makers.h"

namespace {

// Keeps the record of message 14; the world file outlives the makers it made.
template <typename Record>
void TakeRecord(int32_t message, intptr_t value, const Record*& record) {
    if (message == kMakerRecordMsg) record = reinterpret_cast<const Record*>(value);
}

}  // namespace

void CEffectMaker::SendMsg(CGameObject*, int32_t message, intptr_t a, intptr_t, intptr_t, intptr_t) {
    TakeRecord(message, a, m_record);
}

void CSoundMaker::SendMsg(CGameObject*, int32_t message, intptr_t a, intptr_t, intptr_t, intptr_t) {
    TakeRecord(message, a, m_record);
}
