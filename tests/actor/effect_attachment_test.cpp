// Effects carried by actors: which ids launch, the keyed and held effects, removing, asking and
// passing values by id, effects that end by their duration, an owner that goes, and handlers that
// change the list while it is walked.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "actor_fixture.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"

using testing_support::RecordingQelEffect;

namespace {

// Numbers 84 to 87, 109 and 120 are sent to the actor, and 23 is how an effect tells its owner it
// has ended. The actor tells its effects 24 and 80, and its children 49. Number 143 goes both
// ways: the actor gets it and hands it on under the same number.
constexpr int32_t kEnded = 23, kOwnerGone = 24, kValue = 80, kStopKeyed = 84, kKeyed = 85, kHeld = 86,
                  kStopHeld = 87, kRemove = 109, kAsk = 120, kPass = 143, kChildOwnerGone = 49;

class EffectAttachment : public ActorTest {
protected:
    EffectAttachment() { BuildTrigTables(); }
    // The effect option is global, so the value read as the fixture was constructed is put back
    // here. Otherwise the zero that WhichIdsLaunch leaves behind would stop launches in later
    // tests.
    ~EffectAttachment() override { g_clientContext.GameOptionFlags().m_isEffectOn = m_effectsOn; }

    void Send(CGameActor& actor, int32_t message, intptr_t a1 = 0, intptr_t a2 = 0,
              CGameObject* sender = nullptr) {
        actor.SendMsg(sender, message, a1, a2, 0, 0);
    }
    // Ids come in list order with duplicates kept, so a test can tell which of two equal ids was
    // removed.
    static std::vector<int32_t> Ids(const CGameActor& actor) {
        std::vector<int32_t> ids;
        for (const AttachedEffect& e : actor.m_effectList) ids.push_back(e.effectId);
        return ids;
    }
    // The messages an effect was told, by number.
    static std::vector<int32_t> Told(const RecordingQelEffect& effect) {
        std::vector<int32_t> numbers;
        for (const RecordingQelEffect::Message& m : effect.m_messages) numbers.push_back(m.message);
        return numbers;
    }

    const int m_effectsOn = g_clientContext.GameOptionFlags().m_isEffectOn;
};

TEST_F(EffectAttachment, WhichIdsLaunch) {
    // The table pins both ends of the id range, 0 and 60000. With the option off, 449 and 480
    // still launch while 450 does not. Id 166 needs both the option and a nonzero
    // m_checkActFrames.
    struct Case {
        int32_t id;
        int effectsOn;
        int32_t character;
        bool launched;
    } cases[] = {
        {60000, 1, 0, true}, {60001, 1, 0, false}, {-1, 1, 0, false},  {0, 1, 0, true},
        {449, 0, 0, true},   {450, 0, 0, false},   {480, 0, 0, true},  {INT32_MIN, 1, 0, false},
        {166, 1, 0, false},  {166, 1, 1, true},    {166, 0, 1, false},
    };
    for (const Case& c : cases) {
        g_clientContext.GameOptionFlags().m_isEffectOn = c.effectsOn;
        TestActor actor;
        actor.m_checkActFrames = c.character;
        CQelEffect* effect = actor.LaunchEffect(c.id, {}, 0);
        EXPECT_EQ(effect != nullptr, c.launched) << c.id;
        EXPECT_EQ(actor.HasAttachedEffect(c.id), c.launched) << c.id;
        // A refused launch returns null, so these rows also require HasEffect to answer false for
        // a null pointer.
        EXPECT_EQ(actor.HasEffect(effect), c.launched) << c.id;
        if (effect) {
            EXPECT_EQ(effect->m_owner, &actor);
        }
    }
}

// The offset (10, 1, 0) is turned in the x-z plane, and its height reaches m_launchParam
// unchanged. The fraction of the angle is dropped: 90.7 gives x 0 as 90 does, where 91 would give
// about -0.17. 450 wraps round to 90, and NaN leaves the offset unturned.
TEST_F(EffectAttachment, TheOffsetTurnsByTheAngleInWholeDegrees) {
    TestActor actor;
    struct Case {
        float angle, x, z;
    } cases[] = {
        {90.7f, 0, 10}, {-90, 0, -10}, {450, 0, 10}, {std::numeric_limits<float>::quiet_NaN(), 10, 0}};
    for (const Case& c : cases) {
        const CQelEffect* effect = actor.LaunchEffect(300, {10, 1, 0}, c.angle);
        ASSERT_NE(effect, nullptr);
        EXPECT_NEAR(effect->m_targetX, c.x, 1e-4) << c.angle;
        EXPECT_FLOAT_EQ(effect->m_launchParam, 1) << c.angle;
        EXPECT_NEAR(effect->m_targetZ, c.z, 1e-4) << c.angle;
    }
    // So large an angle has no meaningful direction, so only the length of the turned offset is
    // checked.
    const CQelEffect* far = actor.LaunchEffect(300, {10, 1, 0}, 1e30f);
    ASSERT_NE(far, nullptr);
    EXPECT_NEAR(std::hypot(far->m_targetX, far->m_targetZ), 10, 1e-4);
}

TEST_F(EffectAttachment, KeyedAndHeldEffects) {
    TestActor actor;
    Send(actor, kKeyed, 300, 7);
    ASSERT_EQ(m_host.effects.size(), 2u) << "launched, removed by message 109 and launched again";
    RecordingQelEffect& first = *m_host.effects[0];
    RecordingQelEffect& keyed = *m_host.effects[1];
    EXPECT_EQ(Told(first), std::vector<int32_t>{kOwnerGone});
    EXPECT_EQ(actor.m_keyedEffect, &keyed);
    // Id 0 launches nothing, so the same effect now holds two value messages, 7 and then 8.
    Send(actor, kKeyed, 0, 8);  // keeps the effect and only passes the value
    EXPECT_EQ(actor.m_keyedEffect, &keyed);
    ASSERT_EQ(keyed.m_messages.size(), 2u);
    EXPECT_EQ(keyed.m_messages[0].message, kValue);
    EXPECT_EQ(keyed.m_messages[0].args[0], 7);
    EXPECT_EQ(keyed.m_messages[1].args[0], 8);
    Send(actor, kStopKeyed);
    EXPECT_EQ(Told(keyed), (std::vector<int32_t>{kValue, kValue, kOwnerGone}));
    EXPECT_EQ(actor.m_keyedEffect, nullptr);
    EXPECT_TRUE(actor.m_effectList.empty());
    // Stopping again with no keyed effect has to do nothing; the count of three effects below
    // would show a stray launch.
    Send(actor, kStopKeyed);

    Send(actor, kHeld, 400, 5);
    // While an effect is held, a second id is ignored and only its value is passed on. The effect
    // keeps id 400 and is told 80 twice, for 5 and 6.
    Send(actor, kHeld, 401, 6);
    ASSERT_EQ(m_host.effects.size(), 3u);
    RecordingQelEffect& held = *m_host.effects[2];
    EXPECT_EQ(actor.m_heldEffect, &held);
    EXPECT_EQ(held.m_effectId, 400);
    Send(actor, kStopHeld);
    EXPECT_EQ(Told(held), (std::vector<int32_t>{kValue, kValue, kOwnerGone}));
    EXPECT_EQ(actor.m_heldEffect, nullptr);
    EXPECT_TRUE(actor.m_effectList.empty());
}

TEST_F(EffectAttachment, RemovingAskingAndPassingByIdGoToTheListOrTheManager) {
    TestActor actor, sender;
    sender.m_gid = 31;
    // The host's effects 0 and 1 share id 500 and effect 2 has id 600, so the checks below can
    // tell which copy was reached.
    for (int32_t id : {500, 500, 600}) actor.LaunchEffect(id, {}, 0);
    Send(actor, kRemove, 500);
    EXPECT_EQ(Ids(actor), (std::vector<int32_t>{500, 600})) << "one copy";
    EXPECT_EQ(Told(*m_host.effects[0]), std::vector<int32_t>{kOwnerGone});

    // The question is asked through a pointer to the id: the actor overwrites it with -1 when such
    // an effect is attached and leaves it alone otherwise, as with 700.
    int32_t asked = 500;
    Send(actor, kAsk, reinterpret_cast<intptr_t>(&asked));
    EXPECT_EQ(asked, -1);
    asked = 700;
    Send(actor, kAsk, reinterpret_cast<intptr_t>(&asked));
    EXPECT_EQ(asked, 700);
    // A null pointer in place of the id must be tolerated.
    Send(actor, kAsk, 0);

    Send(actor, kPass, 500, 9);
    EXPECT_EQ(Told(*m_host.effects[1]), std::vector<int32_t>{kPass});
    EXPECT_EQ(m_host.effects[1]->m_messages[0].args[0], 500);
    EXPECT_EQ(m_host.effects[1]->m_messages[0].args[1], 9);
    EXPECT_TRUE(m_host.effects[2]->m_messages.empty());

    // An id the effect manager makes goes to the manager when a sender is named.
    m_host.managedEffects = {500};
    // The actor's own 500 stays in its list here; it is the one removed at the end, when no sender
    // is given.
    Send(actor, kRemove, 500, 0, &sender);
    EXPECT_EQ(m_host.makerCalls, std::vector<std::string>{"release 500"});
    asked = 500;
    Send(actor, kAsk, reinterpret_cast<intptr_t>(&asked), 0, &sender);
    EXPECT_EQ(asked, 500) << "the manager runs none, whatever the list holds";
    m_host.runningManagedEffects = {500};
    Send(actor, kAsk, reinterpret_cast<intptr_t>(&asked), 0, &sender);
    EXPECT_EQ(asked, -1);
    Send(actor, kRemove, 500);
    EXPECT_EQ(Ids(actor), std::vector<int32_t>{600}) << "without a sender, the list";
}

TEST_F(EffectAttachment, AnEffectEndingByItsDurationLeavesItsOwnersFields) {
    m_host.madeEffectDuration = 3;
    TestActor actor;
    // The value an effect is handed is its life.
    Send(actor, kKeyed, 300, 3);
    Send(actor, kHeld, 400, 3);
    actor.LaunchEffect(500, {}, 0);
    // All three effects have a life of 3, two through the value handed to them and one through the
    // host's duration. After two steps they are still listed, and the third ends them together.
    m_host.StepEffects();
    m_host.StepEffects();
    EXPECT_EQ(Ids(actor), (std::vector<int32_t>{300, 400, 500}));
    m_host.StepEffects();
    EXPECT_TRUE(m_host.effects.empty());
    EXPECT_TRUE(actor.m_effectList.empty());
    EXPECT_EQ(actor.m_keyedEffect, nullptr);
    EXPECT_EQ(actor.m_heldEffect, nullptr);
    // The fields and the list were cleared when the effects ended, so these messages must find
    // nothing to reach and must not launch anything.
    Send(actor, kStopKeyed);
    Send(actor, kStopHeld);
    Send(actor, kPass, 300, 1);
    EXPECT_TRUE(m_host.effects.empty());
}

TEST_F(EffectAttachment, AnActorThatGoesTellsItsEffectsAndChildren) {
    m_host.madeEffectDuration = 2;
    // The child is declared outside the block so that it outlives the actor and can be inspected
    // after the actor's destructor has told it 49.
    RecordingQelEffect child;
    {
        TestActor actor;
        Send(actor, kHeld, 400, 1);
        actor.LaunchEffect(500, {}, 0);
        actor.m_children.push_back(&child);
    }
    EXPECT_EQ(Told(child), std::vector<int32_t>{kChildOwnerGone});
    for (const auto& effect : m_host.effects) {
        // Only the last message is compared, because the held effect was handed its value before
        // it was told 24.
        EXPECT_EQ(Told(*effect).back(), kOwnerGone);
        EXPECT_EQ(effect->m_owner, nullptr);
    }
    // The effects outlive their actor in the host and run out there. With m_owner null, their
    // ending has no destroyed actor to report to.
    m_host.StepEffects();
    m_host.StepEffects();
    EXPECT_TRUE(m_host.effects.empty());
}

// Tells its owner that it and its sibling have ended whenever it is handed a value or told its owner
// is gone, as an effect's handler may.
class EndingEffect : public RecordingQelEffect {
public:
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override {
        // The owner is read before the base handler runs, since handling the message may clear
        // m_owner and the reports below still need it.
        CGameObject* owner = m_owner;
        RecordingQelEffect::SendMsg(sender, message, a1, a2, a3, a4);
        if ((message != kPass && message != kOwnerGone) || !owner) return;
        // Clearing m_owner before reporting keeps a message that comes back during the report from
        // making this effect report twice.
        m_owner = nullptr;
        owner->SendMsg(this, kEnded, 0, 0, 0, 0);
        if (!sibling) return;
        // The sibling is reported as ended from inside this handler, so it can leave the owner's
        // list before the owner's walk gets to it.
        sibling->m_owner = nullptr;
        owner->SendMsg(sibling, kEnded, 0, 0, 0, 0);
    }
    CQelEffect* sibling = nullptr;
};

TEST_F(EffectAttachment, HandlersMayChangeTheListWhileItIsWalked) {
    // The effects are declared before the actors' block, so they are still alive when the actor's
    // destructor tells them it is going.
    EndingEffect a, b, c, d, e;
    a.sibling = &b;
    d.sibling = &e;
    {
        TestActor actor;
        for (EndingEffect* effect : {&a, &b, &c}) {
            effect->InitStrEffect(&actor, 700, {});
            actor.m_effectList.push_back({effect, effect, 700});
        }
        // Telling a ends both a and b, so the walk must skip b and still reach c, which then ends
        // itself. A walk holding a plain position or iterator into the list could miss c or touch
        // a removed entry.
        Send(actor, kPass, 700, 1);
        EXPECT_EQ(Told(a), std::vector<int32_t>{kPass});
        EXPECT_TRUE(b.m_messages.empty()) << "ended before its turn";
        EXPECT_EQ(Told(c), std::vector<int32_t>{kPass});
        EXPECT_TRUE(actor.m_effectList.empty());

        for (EndingEffect* effect : {&d, &e}) {
            effect->InitStrEffect(&actor, 800, {});
            actor.m_effectList.push_back({effect, effect, 800});
        }
        // Now e is both in the list and the held effect, and d's handler can report it as ended
        // while the actor is being destroyed. Even so, d and e must each hear 24 exactly once.
        actor.m_heldEffect = &e;
    }
    EXPECT_EQ(Told(d), std::vector<int32_t>{kOwnerGone});
    EXPECT_EQ(Told(e), std::vector<int32_t>{kOwnerGone});
}

}  // namespace
