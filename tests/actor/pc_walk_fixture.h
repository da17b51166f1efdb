// The stage of the player-character message and local-player tests: the player-character stage
// with an open 40 x 40 grid to walk on (cell c's centre at 5c + 2.5), and what the tests read back.
#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "pc_fixture.h"
#include "res/altitude_res.h"
#include "world/path_finder.h"

class PcWalkTest : public PcTest {
protected:
    void SetUp() override {
        PcTest::SetUp();
        m_host.Register();
        m_grid.SetSize(40, 40);
        m_finder->SetAttr(&m_grid);
        m_host.pathFinder = m_finder.get();
    }

    std::vector<testing_support::ModeMessage> MessagesOf(int message) const {
        std::vector<testing_support::ModeMessage> out;
        for (const auto& m : m_host.modeMessages)
            if (m.message == message) out.push_back(m);
        return out;
    }
    static std::vector<int32_t> EffectIds(const CAbleToMakeEffect& object) {
        std::vector<int32_t> ids;
        for (const AttachedEffect& e : object.m_effectList) ids.push_back(e.effectId);
        return ids;
    }
    static bool Holds(const std::vector<int32_t>& ids, int32_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    C3dAttr m_grid;
    std::unique_ptr<CGridPathFinder> m_finder = std::make_unique<CGridPathFinder>();
};
