// Attached sprites drawn: a burst of damage digits and an emotion icon over a standing actor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/game_actor.h"
#include "actor/msg_effect.h"
#include "support/actor_stage.h"
#include "support/golden_image.h"

namespace {

using testing_support::ActorClock;

class Standing : public CGameActor {
public:
    Standing() {
        SetSprite("인간족\\몸통\\남\\초보자_남.spr");
        SetAct("인간족\\몸통\\남\\초보자_남.act");
        SetAction(0, 0, 0);
    }
    bool OnProcess() override { return true; }
};

// The stage's host answers the actors again once the program state has been rebuilt.
class AttachedSpritesGolden : public testing_support::ActorStage {
protected:
    void SetUp() override {
        ActorStage::SetUp();
        m_host.Register();
        m_view.m[11] = 200;  // far enough back that what floats 20 units over the actor shows
    }
};

}  // namespace

TEST_F(AttachedSpritesGolden, DamageDigitsAndAnEmotionOverAnActor) {
    ActorClock::now = 50000;
    Standing actor;
    actor.m_gid = 9;
    actor.ShowNumber(nullptr, 4096, 0xFFFFC040, 14);
    ASSERT_EQ(actor.m_children.size(), 4u);

    CMsgEffect emotion;
    emotion.SendMsg(nullptr, 22, actor.m_gid, 1, 0, 0);
    const SpriteFilePair icon{"이팩트\\emotion.spr", "이팩트\\emotion.act"};
    emotion.SendMsg(nullptr, 14, reinterpret_cast<intptr_t>(&actor.m_pos), reinterpret_cast<intptr_t>(&icon),
                    2, 0);
    emotion.SendMsg(&actor, 50, 0, 0, 0, 0);

    ActorClock::now += 10 * 24;
    actor.ProcessMotion();
    std::vector<CRenderObject*> drawn{&actor, &emotion};
    for (CGameObject* child : actor.m_children) {
        auto* digit = static_cast<CMsgEffect*>(child);
        ASSERT_TRUE(digit->OnProcess());
        drawn.push_back(digit);
    }
    ASSERT_TRUE(emotion.OnProcess());
    const std::vector<uint32_t> screen = DrawAsTheyStand(drawn);
    EXPECT_TRUE(
        testing_support::MatchesGolden("tests/actor/golden/attached_sprites.png", screen, kWidth, kHeight));
    m_host.owned.clear();  // the digits hold sprites of the stage's cache, which goes first
}
