// The stage of the message and hit tests: actors that record every actor message they are sent
// before they act on it, two of them in the host's world, and the records they queue.
#pragma once
#include <cstdint>
#include <vector>

#include "actor/actor_records.h"
#include "actor_fixture.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"

struct SentMessage {
    int32_t message;
    intptr_t args[4];
    DamageRecord record;  // a copy, for the messages that carry one
};

class RecordingActor : public TestActor {
public:
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override {
        SentMessage sent{message, {a1, a2, a3, a4}, {}};
        if (CarriesDamageRecord(message) && a1) sent.record = *reinterpret_cast<const DamageRecord*>(a1);
        sent_.push_back(sent);
        CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
    }

    // The messages of one id, in order.
    std::vector<SentMessage> Sent(int32_t message) const {
        std::vector<SentMessage> out;
        for (const SentMessage& m : sent_)
            if (m.message == message) out.push_back(m);
        return out;
    }
    std::vector<int32_t> EffectIds() const {
        std::vector<int32_t> ids;
        for (const AttachedEffect& e : m_effectList) ids.push_back(e.effectId);
        return ids;
    }
    void Forget() { sent_.clear(); }

private:
    static bool CarriesDamageRecord(int32_t m) {
        for (int32_t id : {26, 27, 39, 93, 94, 96, 97, 111, 129, 130, 132, 133})
            if (m == id) return true;
        return false;
    }
    std::vector<SentMessage> sent_;
};

// An attacker (id 1) and a target (id 2) in the world, effects on, the clock at 10000.
class HitTest : public ActorTest {
protected:
    HitTest() {
        BuildTrigTables();
        g_clientContext.GameOptionFlags().m_isEffectOn = 1;
        attacker.m_gid = 1;
        target.m_gid = 2;
        attacker.m_job = 1002;
        target.m_job = 1002;
        target.m_pos = {50, 0, 50};
        m_host.actors = {&attacker, &target};
        testing_support::ActorClock::now = 10000;
    }
    ~HitTest() override { g_clientContext.GameOptionFlags().m_isEffectOn = m_effectsOn; }

    // The records the target was told to queue, with the value each came with.
    std::vector<SentMessage> Queued(const RecordingActor& actor, int32_t message = 27) const {
        return actor.Sent(message);
    }

    const int m_effectsOn = g_clientContext.GameOptionFlags().m_isEffectOn;
    RecordingActor attacker;
    RecordingActor target;
};
