// An action resource made in memory for the actor tests.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "res/action_res.h"

// counts[a] motions in action a; motion m of every action carries event m when events are given.
inline void FillAct(CActRes& act, std::vector<int> counts, std::vector<std::string> events = {}) {
    act.SetActionCount(int(counts.size()));
    for (size_t a = 0; a < counts.size(); ++a) {
        act.m_actions[a].resize(size_t(counts[a]));
        for (int m = 0; m < counts[a]; ++m)
            act.m_actions[a][size_t(m)].m_eventId = size_t(m) < events.size() ? m : -1;
    }
    act.m_events = std::move(events);
}
