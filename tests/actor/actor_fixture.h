// The stage of the actor tests: a recording host, fake clocks, and an actor whose frame is its state
// machine and which records the jobs its look is set to.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor/game_actor.h"
#include "support/recording_actor_host.h"

class TestActor : public CGameActor {
public:
    bool OnProcess() override { return ProcessState(); }
    void SetJob(int32_t job) override { shownJobs.push_back(job); }
    int32_t GetWeapon() override { return weapon; }

    std::vector<int32_t> shownJobs;
    int32_t weapon = 0;
};

class ActorTest : public testing::Test {
protected:
    // The mode messages of one number, in order.
    std::vector<testing_support::ModeMessage> MessagesOf(int message) const {
        std::vector<testing_support::ModeMessage> out;
        for (const auto& m : m_host.modeMessages)
            if (m.message == message) out.push_back(m);
        return out;
    }

    testing_support::RecordingActorHost m_host;
    testing_support::ActorClock m_clock;
};
