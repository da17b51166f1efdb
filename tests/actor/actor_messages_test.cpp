// The target's side of actor messages: the damage steps, removals and the death put off while hits
// are queued, kept sprites and their farewell, carts, and the cast request sent when the casting bar
// goes.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "actor/actor_msgs.h"
#include "actor/msg_effect.h"
#include "context/companions.h"
#include "core/packet_id_generator.h"
#include "hit_fixture.h"
#include "net/connection.h"
#include "support/scripted_peer.h"
#include "ui/window_mgr.h"

namespace {

// HitTest supplies the attacker, with id 1, and the target, with id 2. These helpers build a hit
// of one on the other, so a test states just the damage and whatever field it varies.
class DamageSteps : public HitTest {
protected:
    DamageRecord Hit(int32_t damage) const {
        DamageRecord r;
        r.targetId = 2;
        r.damage = damage;
        r.attackerId = 1;
        r.hitEffectId = 5;
        r.secondEffectId = 0;
        r.hitMotionSpeed = 0.5f;
        return r;
    }
    // The record travels as its address in an integer argument, so it has to outlive the call. A
    // temporary such as Hit(0) does, because it lasts until the full expression ends.
    void Send(int32_t message, const DamageRecord& r) {
        target.SendMsg(&attacker, message, reinterpret_cast<intptr_t>(&r), 0, 0, 0);
    }
};

// One target serves all the rows, so each row resets what the previous one changed before it sends
// its message. A negative damage is a heal and shows its size in the heal style, so -75 gives 75,
// with two exceptions. INT_MIN has no positive counterpart in 32 bits and shows as INT_MAX, and
// -29999 goes through unchanged with the colour and pose of an ordinary hit.
TEST_F(DamageSteps, EachDamageShowsItsNumberFlashAndPose) {
    struct Case {
        const char* name;
        int32_t message, damage;
        uint8_t critical;
        int32_t job;
        bool numbered;
        // These are the first three arguments of message 88. Colours are written as unsigned
        // constants before the cast, so on a 64-bit build 0xFFFFFFFF stays 4294967295 instead of
        // turning into -1.
        intptr_t value, colour, kind;
        int32_t state;  // after, -1: untouched
    } cases[] = {
        {"monster hit", 26, 120, 0, 1002, true, 120, intptr_t(0xFFFFFFFFu), 14, 4},
        {"character hit", 26, 120, 0, 4001, true, 120, intptr_t(0xFFFF0000u), 14, 4},
        {"critical", 26, 120, 1, 1002, true, 120, intptr_t(0xFF1E90FFu), 14, 4},
        {"heal", 26, -75, 0, 1002, true, 75, 114, 0, -1},
        {"lowest integer", 26, INT_MIN, 0, 1002, true, INT_MAX, 114, 0, -1},
        {"no number", 26, -29999, 0, 1002, true, -29999, intptr_t(0xFFFFFFFFu), 14, 4},
        {"yellow", 93, 30, 0, 1002, true, 30, intptr_t(0xFFFFFF00u), 16, 4},
        {"no pose", 39, 30, 0, 1002, true, 30, intptr_t(0xFFFFFFFFu), 14, -1},
        {"miss", 94, 500, 0, 1002, false, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target.Forget();
        // The effect list is not emptied between rows. The old size is therefore the index at
        // which this row's first effect will appear.
        const size_t effects = target.m_effectList.size();
        target.m_state = 0;
        target.m_job = c.job;
        DamageRecord r = Hit(c.damage);
        r.critical = c.critical;
        Send(c.message, r);
        const auto numbers = target.Sent(88);
        // Message 94 is a miss whatever damage the record carries, here 500. It sends 95 in place
        // of 88, and the checks of flash, effect and pose do not apply to it.
        if (!c.numbered) {
            EXPECT_TRUE(numbers.empty());
            EXPECT_EQ(target.Sent(95).size(), 1u) << "a miss shows as one";
            continue;
        }
        ASSERT_EQ(numbers.size(), 1u);
        EXPECT_EQ(numbers[0].args[0], c.value);
        EXPECT_EQ(numbers[0].args[1], c.colour);
        EXPECT_EQ(numbers[0].args[2], c.kind);
        EXPECT_EQ(target.m_state, c.state == -1 ? 0 : c.state);
        // This must be an ASSERT, since the next check indexes the list at the old size and would
        // read past its end if nothing had been added.
        ASSERT_GT(target.m_effectList.size(), effects);
        EXPECT_EQ(target.m_effectList[effects].effectId, 5)
            << "the hit effect plays, with a number or without";
        EXPECT_EQ(target.m_useOverrideColor, 1);
    }
}

// Zero damage under message 26 is also a miss, but it is shown over the attacker and not the
// target: the host is asked for one balloon in white, and no number message is sent.
TEST_F(DamageSteps, AMissOfAnotherMessageMakesTheAttackerShowABalloon) {
    Send(26, Hit(0));
    EXPECT_EQ(m_host.makerCalls, std::vector<std::string>{"balloon " + std::to_string(0xFFFFFFFFu)});
    EXPECT_TRUE(target.Sent(88).empty());
}

TEST_F(DamageSteps, ASilentHitNeitherFlashesNorSounds) {
    DamageRecord r = Hit(10);
    r.secondEffectId = -2;
    // The flag is raised first so that the 0 below proves the hit clears it. Starting from 0, a
    // hit that left the flag alone would pass as well.
    target.m_useOverrideColor = 1;
    Send(26, r);
    EXPECT_EQ(target.m_useOverrideColor, 0);
    EXPECT_TRUE(m_clock.sounds.empty());
}

// A queueing message replaces the record's message id with the one to deliver later: 27 becomes
// 111, 130 becomes 129 and 133 becomes 132. kQueueDamage keeps the id already in the record, 26
// here. The same local record is sent four times and the entries still end up with different ids,
// so the queue holds copies.
TEST_F(DamageSteps, QueuedRecordsTakeTheSecondValueAndTheirDeliveryId) {
    DamageRecord r = Hit(10);
    r.messageId = 26;
    for (auto [queue, delivered] : {std::pair{27, 111}, {130, 129}, {133, 132}})
        target.SendMsg(nullptr, queue, reinterpret_cast<intptr_t>(&r), 40, 0, 0);
    target.SendMsg(nullptr, actor_msgs::kQueueDamage, reinterpret_cast<intptr_t>(&r), 0, 0, 0);
    ASSERT_EQ(target.m_delayedMsgs.size(), 4u);
    const int32_t ids[] = {111, 129, 132, 26};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(target.m_delayedMsgs[i].messageId, ids[i]);
    EXPECT_EQ(target.m_delayedMsgs[0].secondValue, 40);
}

class Removals : public HitTest {
protected:
    // The companion ids live in the global client context and outlast the test. Resetting them in
    // the destructor also covers a test that stops at a failed ASSERT, so later tests don't find
    // actor 2 or 7 still registered as a companion.
    ~Removals() override {
        g_clientContext.Companions().m_homunId = -1;
        g_clientContext.Companions().m_mercId = -1;
    }
};

// Both companions lose their mode flag on removal, but what follows differs. The homunculus goes
// on to die: its id changes from 2 to 99998 and it enters state 3. The mercenary keeps its id and
// does not enter state 3.
TEST_F(Removals, CompanionsAndDeferredDeaths) {
    target.m_job = 6001;  // a homunculus job
    g_clientContext.Companions().m_homunId = 2;
    m_host.modeFlags[int(ActorModeFlag::Homunculus)] = 1;
    target.SendMsg(nullptr, actor_msgs::kRemoval, 0, 0, 0, 0);
    EXPECT_EQ(m_host.modeFlags[int(ActorModeFlag::Homunculus)], 0);
    EXPECT_EQ(target.m_gid, 100000u - 2);
    EXPECT_EQ(target.m_state, 3);

    RecordingActor mercenary;
    mercenary.m_gid = 7;
    mercenary.m_job = 6017;
    g_clientContext.Companions().m_mercId = 7;
    m_host.modeFlags[int(ActorModeFlag::Mercenary)] = 1;
    mercenary.SendMsg(nullptr, actor_msgs::kRemoval, 0, 0, 0, 0);
    EXPECT_EQ(m_host.modeFlags[int(ActorModeFlag::Mercenary)], 0);
    EXPECT_EQ(mercenary.m_gid, 7u) << "the mercenary does not die here";
    EXPECT_NE(mercenary.m_state, 3);
}

// With hits still queued, removal changes the id at once but puts off state 3, leaving
// m_deathDeferred set. ProcessDelayedMsgs then finishes the death when it delivers the last queued
// hit.
TEST_F(Removals, AMonsterWithQueuedHitsStandsUntilOneIsLeft) {
    DamageRecord r;
    r.targetId = 2;
    r.messageId = 26;
    r.damage = 10;
    r.attackerId = 1;
    r.time = 10100;
    target.m_delayedMsgs = {r, r, r};
    target.SendMsg(nullptr, actor_msgs::kRemoval, 0, 0, 0, 0);
    EXPECT_EQ(target.m_deathDeferred, 1);
    EXPECT_NE(target.m_state, 3);
    EXPECT_EQ(target.m_gid, 100000u - 2);

    // Two records remain, due at 10100 and 10200. The first pass delivers one while two are
    // counted, so the monster stands; the second finds a single record, delivers it and lets the
    // monster die.
    target.m_delayedMsgs.pop_back();
    m_clock.now = 10100;
    target.m_delayedMsgs[1].time = 10200;
    target.ProcessDelayedMsgs();
    EXPECT_EQ(target.m_delayedMsgs.size(), 1u);
    EXPECT_NE(target.m_state, 3) << "two were queued when the first landed";
    m_clock.now = 10200;
    target.ProcessDelayedMsgs();
    EXPECT_EQ(target.m_state, 3);
    EXPECT_TRUE(target.m_delayedMsgs.empty());

    // The same actor now takes a character job with one hit still queued. Its state has to go back
    // to 0 first, or the 3 left from the monster's death would satisfy the check.
    target.m_job = 4001;
    target.m_state = 0;
    target.m_delayedMsgs = {r};
    target.SendMsg(nullptr, actor_msgs::kRemoval, 0, 0, 0, 0);
    EXPECT_EQ(target.m_state, 3) << "a character dies at once";
}

class KeptSprites : public HitTest {};

// A show message does nothing while its field already holds a sprite, which is why the two stun
// messages lead to one maker call and one child.
TEST_F(KeptSprites, EachIsMadeOnceAndItsFarewellClearsItsField) {
    target.SendMsg(nullptr, actor_msgs::kShowStunSprite, 0, 0, 0, 0);
    target.SendMsg(nullptr, actor_msgs::kShowStunSprite, 0, 0, 0, 0);
    EXPECT_EQ(m_host.makerCalls, std::vector<std::string>{"sprite 8"});
    ASSERT_NE(target.m_stunSprite, nullptr);
    ASSERT_EQ(target.m_children.size(), 1u);
    auto* stun = static_cast<CMsgEffect*>(target.m_stunSprite);
    EXPECT_EQ(stun->m_owner, &target);

    // Dropping the stun sprite clears the owner's field at once but merely marks the effect as
    // ending. The object stays alive and in m_children until it is deleted, so m_ending can still
    // be read through the local pointer before DeleteOwnedObject.
    target.SendMsg(nullptr, actor_msgs::kDropStunSprite, 0, 0, 0, 0);
    EXPECT_EQ(target.m_stunSprite, nullptr);
    EXPECT_TRUE(stun->m_ending);
    m_host.DeleteOwnedObject(stun);
    EXPECT_TRUE(target.m_children.empty()) << "its destructor told the owner";

    target.SendMsg(nullptr, actor_msgs::kEmotion, 34, 0, 0, 0);
    target.SendMsg(nullptr, actor_msgs::kEmotion, 34, 0, 0, 0);
    EXPECT_EQ(m_host.makerCalls.size(), 2u) << "emotion 34 keeps one sprite";
    // Dropping the child through one field must clear the other field too, or that one would keep
    // pointing at a sprite its owner has let go. Unlike the stun sprite, this child leaves
    // m_children within the message itself.
    target.m_cursorSprite = target.m_emotion34Sprite;  // a child held by two fields
    target.SendMsg(nullptr, actor_msgs::kDropEmotion34, 0, 0, 0, 0);
    EXPECT_EQ(target.m_emotion34Sprite, nullptr);
    EXPECT_EQ(target.m_cursorSprite, nullptr);
    EXPECT_TRUE(target.m_children.empty());
}

// Cart types 0 and 12 make a sprite while -1 and 13 make none, which pins both ends of the table.
// INT_MAX checks that a huge type is turned away too. The drop message is sent in each row, so it
// also has to cope with a cart that was never made.
TEST_F(KeptSprites, ACartShowsOnlyForAKindOfTheTable) {
    struct Case {
        int32_t cartType, job;
        const char* made;
    } cases[] = {{0, 5, "sprite 21"}, {12, 5, "sprite 58"}, {1, 4023, "sprite 25"},
                 {13, 5, nullptr},    {-1, 5, nullptr},     {INT_MAX, 5, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cartType);
        m_host.makerCalls.clear();
        target.m_cartType = c.cartType;
        target.m_job = c.job;
        target.SendMsg(nullptr, actor_msgs::kShowCart, 0, 0, 0, 0);
        EXPECT_EQ(m_host.makerCalls, c.made ? std::vector<std::string>{c.made} : std::vector<std::string>{});
        target.SendMsg(nullptr, actor_msgs::kDropCart, 0, 0, 0, 0);
        EXPECT_EQ(target.m_cartSprite, nullptr);
    }
}

class CastRequest : public HitTest {};

// Dropping the casting bar resets the flag to 0 whatever it held, but sends the request just for
// the value 1. That value comes last in the loop, so the queue must still be empty after 0 and 2
// and hold two bytes after 1.
TEST_F(CastRequest, TheBareIdGoesOutOnlyWhileTheFlagIsOne) {
    testing_support::ScriptedPeer peer({});
    CQelConnection* connection = GetConnection();
    const ServerAddress address = peer.Address();
    ASSERT_TRUE(connection->Connect(&address));
    GetPacketIdGenerator()->Init(0, 0, 0);  // ids go out plain
    // Held sends collect in m_heldQueue instead of going to the peer, so the test can count and
    // compare the bytes directly.
    connection->SetHoldSends(true);
    m_host.player = &target;
    for (int32_t flag : {0, 2, 1}) {
        SCOPED_TRACE(flag);
        m_host.modeFlags[int(ActorModeFlag::CastRequest)] = flag;
        target.SendMsg(nullptr, actor_msgs::kCastBar, 1000, 0, 0, 0);
        ASSERT_NE(target.m_castGage, nullptr);
        target.SendMsg(nullptr, actor_msgs::kDropCastBar, 0, 0, 0, 0);
        EXPECT_EQ(target.m_castGage, nullptr);
        EXPECT_EQ(m_host.modeFlags[int(ActorModeFlag::CastRequest)], 0);
        EXPECT_EQ(connection->m_heldQueue.GetSize(), flag == 1 ? 2 : 0);
    }
    const CByteQueue& sent = connection->m_heldQueue;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent.GetData()), size_t(sent.GetSize())),
              std::string("\xF1\x02", 2));
    // The flag is 1 again, but the attacker is not m_host.player. Its bar goes without a request,
    // and the queue keeps the two bytes from before.
    m_host.modeFlags[int(ActorModeFlag::CastRequest)] = 1;
    attacker.SendMsg(nullptr, actor_msgs::kCastBar, 1000, 0, 0, 0);
    attacker.SendMsg(nullptr, actor_msgs::kDropCastBar, 0, 0, 0, 0);
    EXPECT_EQ(connection->m_heldQueue.GetSize(), 2) << "only the player asks";
    // The connection comes from GetConnection and is not owned by this test, so it is closed,
    // emptied and taken off hold before the local peer goes away.
    connection->Disconnect();
    connection->ResetQueues();
    connection->SetHoldSends(false);
}

}  // namespace
