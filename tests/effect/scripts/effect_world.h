// A world for scripted effects: an owner that records what it is told, and the world's object pass
// run over the host's owned objects, effects first as they were launched.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "actor/render_object.h"
#include "effect/qel_effect.h"
#include "support/recording_actor_host.h"

namespace testing_support {

class RecordingOwner : public CRenderObject {
public:
    void SendMsg(CGameObject* sender, int32_t message, intptr_t, intptr_t, intptr_t, intptr_t) override {
        told.emplace_back(sender, message);
    }
    std::vector<std::pair<CGameObject*, int32_t>> told;
};

class EffectWorld {
public:
    // A new effect of the id on the owner, handed to the world; its life is the table's unless given.
    CQelEffect* Launch(int32_t effectId, int32_t duration = -1) {
        auto* effect = new CQelEffect;
        effect->InitStrEffect(&owner, effectId, {});
        if (duration >= 0) effect->m_duration = duration;
        host.AddOwnedObject(effect);
        return effect;
    }
    // One pass of the world with ticks due; objects appended during the pass run in it.
    void Pass(int32_t ticks = 1) {
        host.frameTicks = ticks;
        for (size_t i = 0; i < host.owned.size();) {
            CGameObject* object = host.owned[i].get();
            if (object->OnProcess())
                ++i;
            else
                host.DeleteOwnedObject(object);
        }
    }
    bool Alive(const CGameObject* object) const {
        for (const auto& o : host.owned)
            if (o.get() == object) return true;
        return false;
    }

    // Declared first: it outlives the effects the host still holds.
    RecordingOwner owner;
    RecordingActorHost host;
};

}  // namespace testing_support
