// The player's status effects shown again on a new actor: values from outside, and the spirit orbs
// that end the walk over the statuses when they are shown already.
#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/player_status.h"
#include "pc_walk_fixture.h"

namespace {

class StatusRestore : public PcWalkTest {
protected:
    void SetUp() override {
        PcWalkTest::SetUp();
        g_clientContext.GameOptionFlags().m_isEffectOn = 1;
    }
    static void Give(std::initializer_list<ActiveStatus> entries) {
        g_clientContext.PlayerStatus().m_activeStatuses = entries;
    }
};

// Status 339 shows one of ten effects by its value; a value outside 0..9 shows none.
TEST_F(StatusRestore, TheTenLevelStatusShowsOnlyItsOwnEffects) {
    for (auto [value, effect] : {std::pair{0, 757}, {9, 766}, {10, 0}, {-1, 0}, {-400, 0}}) {
        CPc actor;
        Give({{339, 999999, value, 0, 0}});
        RestoreStateEffects(&actor);
        const std::vector<int32_t> ids = EffectIds(actor);
        if (effect == 0)
            EXPECT_TRUE(ids.empty()) << value;
        else
            EXPECT_EQ(ids, std::vector<int32_t>{effect}) << value;
    }
    RestoreStateEffects(nullptr);
}

// With an orb shown the first orb status ends the walk: what follows it is not restored, though the
// level and the idle action still are.
TEST_F(StatusRestore, ShownOrbsEndTheWalkAtTheFirstOrbStatus) {
    g_clientContext.PlayerStatus().m_baseLevel = 61;
    Give({{86, 0, 0, 0, 0}, {364, 0, 1, 0, 0}, {123, 0, 0, 0, 0}});
    CPc fresh;
    RestoreStateEffects(&fresh);
    EXPECT_EQ(EffectIds(fresh), (std::vector<int32_t>{203, 736, 394}));
    EXPECT_EQ(fresh.m_level, 61);

    CPc orbed;
    orbed.LaunchEffect(737, {0, 0, 0}, 0);
    RestoreStateEffects(&orbed);
    EXPECT_EQ(EffectIds(orbed), (std::vector<int32_t>{737, 203}));
    EXPECT_EQ(orbed.m_level, 61);
}

}  // namespace
