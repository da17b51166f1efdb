// CEffectMaker and CSoundMaker: the invisible objects that play a map's placed effects and sounds.
#include "actor/map_makers.h"

namespace {

// Keeps the record of message 14; the world file outlives the makers it made.
template <typename Record>
bool TakeRecord(int32_t message, intptr_t value, const Record*& record) {
    if (message != kMakerRecordMsg) return false;
    record = reinterpret_cast<const Record*>(value);
    return true;
}

}  // namespace

void CEffectMaker::SendMsg(CGameObject* sender, int32_t message, intptr_t a, intptr_t b, intptr_t c,
                           intptr_t d) {
    if (!TakeRecord(message, a, m_record)) CAbleToMakeEffect::SendMsg(sender, message, a, b, c, d);
}

void CSoundMaker::SendMsg(CGameObject*, int32_t message, intptr_t a, intptr_t, intptr_t, intptr_t) {
    TakeRecord(message, a, m_record);
}
