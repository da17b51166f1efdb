// The effect primitives' stage.
#include "support/effect_stage.h"

#include "effect/prim/effect_prim.h"

namespace testing_support {

EffectStage::EffectStage(RecordingActorHost& host) : m_host(host) {
    // 1 << 30 is 1,073,741,824, far more ticks than a test runs, so the owner's duration does not
    // end before its primitives.
    effect.m_duration = 1 << 30;
    m_host.frameTicks = 1;
}

CEffectPrim* EffectStage::Launch(int32_t primId, Vector3d offset) {
    return effect.LaunchPrim(primId, offset.x, offset.y, offset.z);
}

// Walks by index and reads the size anew each turn, so objects added while processing are reached
// in the same pass. After a deletion the index stays put, because the next object has moved into
// the freed slot.
void EffectStage::Loop() {
    for (size_t i = 0; i < m_host.owned.size();) {
        CGameObject* object = m_host.owned[i].get();
        if (object->OnProcess())
            ++i;
        else
            m_host.DeleteOwnedObject(object);
    }
}

void EffectStage::Run(int ticks) {
    m_host.frameTicks = 1;
    for (int tick = 0; tick < ticks; ++tick) Loop();
}

void EffectStage::RunTicklessFrame() {
    m_host.frameTicks = 0;
    Loop();
    m_host.frameTicks = 1;
}

void EffectStage::Draw(const Matrix& view) {
    for (size_t i = 0; i < m_host.owned.size(); ++i) m_host.owned[i]->Render(view);
}

// World objects of other types are passed over. The pointers do not own, so one dangles once a
// later Loop deletes its primitive.
std::vector<CEffectPrim*> EffectStage::Live() const {
    std::vector<CEffectPrim*> live;
    for (const auto& object : m_host.owned)
        if (auto* prim = dynamic_cast<CEffectPrim*>(object.get())) live.push_back(prim);
    return live;
}

}  // namespace testing_support
