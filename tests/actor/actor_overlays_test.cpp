// The per-frame overlays and small operations: the chat balloon's life, the casting bar's end, the
// queued hits' chat lines, the pick record and the tree that picks by it, AI records, display jobs
// and the fade-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/actor_msgs.h"
#include "context/context_owners.h"
#include "context/player_status.h"
#include "hit_fixture.h"
#include "ui/controls/gauge.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/window_mgr.h"
#include "world/actor_pick_node.h"

namespace {

// Chat lines are caught by a hook in the global client context and stored as "text|colour|kind",
// so one string comparison checks all three.
class Overlays : public HitTest {
protected:
    Overlays() {
        s_lines.clear();
        g_clientContext.Owners().showChatLineOfKind = [](const char* text, uint32_t colour, int kind) {
            s_lines.push_back(std::string(text) + "|" + std::to_string(colour) + "|" + std::to_string(kind));
        };
    }
    // Without this the global context would keep calling the test's hook after the fixture is
    // gone.
    ~Overlays() override { g_clientContext.Owners().showChatLineOfKind = nullptr; }

    // The list is static because the hook captures nothing and so has no fixture to reach. It
    // therefore survives from test to test, and the constructor has to clear it.
    static inline std::vector<std::string> s_lines;
};

// The first text comes at 10000 and the second at 13000, which restarts the five seconds. The
// balloon is still there at 17999 and goes at exactly 18000, so the limit itself counts as
// expired.
TEST_F(Overlays, TheBalloonGoesFiveSecondsAfterItsLastText) {
    target.SendMsg(nullptr, actor_msgs::kSay, reinterpret_cast<intptr_t>("hello"), 0, 0, 0);
    ASSERT_NE(target.m_chatBalloon, nullptr);
    m_clock.now = 13000;
    target.SendMsg(nullptr, actor_msgs::kSay, reinterpret_cast<intptr_t>("again"), 0x123456, 0, 0);
    EXPECT_EQ(target.m_chatBalloon->m_fontColor, 0x123456u);
    m_clock.now = 17999;
    target.UpdateOverlays();
    EXPECT_NE(target.m_chatBalloon, nullptr) << "5000 ms from the first text have passed, not from the last";
    m_clock.now = 18000;
    target.UpdateOverlays();
    EXPECT_EQ(target.m_chatBalloon, nullptr);

    target.SendMsg(nullptr, actor_msgs::kSay, reinterpret_cast<intptr_t>(""), 0, 0, 0);
    EXPECT_EQ(target.m_chatBalloon, nullptr) << "an empty text says nothing";
}

// Both actors carry font kind 3, so the attacker's -2 can only have come from the player status.
// That value is global and is put back to 0 at the end.
TEST_F(Overlays, ThePlayersBalloonTakesThePlayersOwnFontKind) {
    target.m_fontKind = 3;
    attacker.m_fontKind = 3;
    g_clientContext.PlayerStatus().m_fontKind = -2;
    m_host.player = &attacker;
    target.SendMsg(nullptr, actor_msgs::kSay, reinterpret_cast<intptr_t>("hello"), 0, 0, 0);
    attacker.SendMsg(nullptr, actor_msgs::kSay, reinterpret_cast<intptr_t>("hello"), 0, 0, 0);
    ASSERT_NE(target.m_chatBalloon, nullptr);
    ASSERT_NE(attacker.m_chatBalloon, nullptr);
    EXPECT_EQ(target.m_chatBalloon->m_style, 3);
    EXPECT_EQ(attacker.m_chatBalloon->m_style, -2) << "the context's byte, sign-extended";
    g_clientContext.PlayerStatus().m_fontKind = 0;
}

// The bar starts at 10000 with a length of 500. At 10300 it shows 300 of 500, and at 10501 it is
// past its end: it is removed and the actor leaves state 8 for state 0.
TEST_F(Overlays, ACastingBarPastItsEndGoesAndTheActorStands) {
    target.SendMsg(nullptr, actor_msgs::kCastBar, 500, 0, 0, 0);
    ASSERT_NE(target.m_castGage, nullptr);
    target.m_state = 8;
    m_clock.now = 10300;
    target.UpdateOverlays();
    ASSERT_NE(target.m_castGage, nullptr);
    EXPECT_EQ(target.m_castGage->m_value, 300);
    EXPECT_EQ(target.m_castGage->m_max, 500);
    m_clock.now = 10501;
    target.UpdateOverlays();
    EXPECT_EQ(target.m_castGage, nullptr);
    EXPECT_EQ(target.m_state, 0);
}

// A record is due once the clock reaches its time, so at 10000 the three stamped 10000 are
// delivered and the one stamped 10001 stays. The miss and the heal are delivered like the hit, but
// write no chat line.
TEST_F(Overlays, QueuedHitsLandInOrderAndOnlyDamageWritesALine) {
    m_host.player = &attacker;
    DamageRecord r;
    r.targetId = 2;
    r.messageId = 26;
    r.attackerId = 1;
    r.time = 10000;
    for (int32_t damage : {0, -5, 40}) {
        r.damage = damage;
        target.m_delayedMsgs.push_back(r);
    }
    r.time = 10001;
    target.m_delayedMsgs.push_back(r);
    target.ProcessDelayedMsgs();
    ASSERT_EQ(target.m_delayedMsgs.size(), 1u) << "the later one waits";
    const auto delivered = target.Sent(26);
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[2].record.damage, 40);
    // The player struck a monster: line A (the message table is not loaded here).
    ASSERT_EQ(s_lines.size(), 1u);
    EXPECT_EQ(s_lines[0], "NO MSG|65535|15");
}

// Delivering message 27 puts a record back into the list that is being processed. One entry
// remains and 27 was sent once, so the pass does not take up what it adds itself. Code that walks
// this list must not rely on iterators across a delivery.
TEST_F(Overlays, ARecordQueuedByItsOwnDeliveryWaitsForTheNextFrame) {
    DamageRecord r;
    r.messageId = 27;  // delivered as "queue me again"
    r.time = 10000;
    target.m_delayedMsgs.push_back(r);
    target.ProcessDelayedMsgs();
    EXPECT_EQ(target.m_delayedMsgs.size(), 1u);
    EXPECT_EQ(target.Sent(27).size(), 1u);
}

// Both actors offer the same rectangle in the same order on each pass, so the changed answer comes
// from monsterWish alone: the monster with id 2 when it is set, the character with id 3 when it is
// not.
TEST_F(Overlays, ThePickTreeReturnsTheActorThePlayerMeans) {
    RecordingActor character;
    character.m_gid = 3;
    character.m_job = 4001;
    const PickRect rect{100, 100, 101, 101};
    for (bool wish : {true, false}) {
        SCOPED_TRACE(wish);
        m_host.picks.clear();
        m_host.monsterWish = wish;
        target.AddPickInfo(rect, 100, 120);
        character.AddPickInfo(rect, 100, 120);
        ASSERT_EQ(m_host.picks.size(), 2u);
        CActorPickNode root;
        root.Build(0, 0, 0, 640, 480);
        for (const PickInfo& record : m_host.picks) root.AddObject(record);
        const PickInfo* picked = root.Pick(100.5f, 100.5f);
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked->id, wish ? 2u : 3u);
        EXPECT_EQ(picked->object, wish ? static_cast<CRenderObject*>(&target) : &character);
    }
    // A small rectangle is widened about its centre to remain easy to hit: one unit wide, it gains
    // 19 on each side and becomes 39. The reference points into m_host.picks and is invalid once
    // the list is cleared below.
    const PickInfo& small = m_host.picks[0];
    EXPECT_FLOAT_EQ(small.left, 100 - 19);
    EXPECT_FLOAT_EQ(small.right, 101 + 19);
    EXPECT_FLOAT_EQ(small.bottom - small.top, 39);
    EXPECT_EQ(target.m_screenX, 100);
    EXPECT_EQ(target.m_screenY, 120);

    target.m_collectPickRect = 0;
    m_host.picks.clear();
    target.AddPickInfo(rect, 7, 8);
    EXPECT_TRUE(m_host.picks.empty());
    EXPECT_EQ(target.m_screenX, 7) << "the screen position is kept in every case";
}

// Kind 1 has a record in both getters, and the one nobody has set reads 0. Other kinds give null,
// so a caller must test the pointer before indexing it.
TEST_F(Overlays, AiRecordsOfAnotherKindAreNone) {
    const int32_t record[6] = {1, 2, 3, 4, 5, 6};
    target.SetAiMsg(record, 1);
    target.SetAiMsg(record, 2);
    ASSERT_NE(target.GetAiMsg(1), nullptr);
    EXPECT_EQ(target.GetAiMsg(1)[5], 6);
    EXPECT_EQ(target.GetAiResMsg(1)[0], 0);
    EXPECT_EQ(target.GetAiMsg(2), nullptr);
    EXPECT_EQ(target.GetAiResMsg(-1), nullptr);
}

// Raising the maximum never lowers it, so 10 after 30 leaves 30. SetDisplayJob does not write slot
// 1, which still holds 1100 at the end, yet the job it sets takes precedence over that slot.
TEST_F(Overlays, DisplayJobsAndTheirLift) {
    target.RaiseJobOverrideMax(30);
    target.RaiseJobOverrideMax(10);
    EXPECT_EQ(target.m_jobOverrideMax, 30);
    target.SetJobOverride(1100, 1);
    EXPECT_EQ(target.m_jobOverrideMax, 0) << "a new display job drops the lift";
    EXPECT_EQ(target.GetDisplayJob(), 1100);
    target.SetDisplayJob(1200);
    EXPECT_EQ(target.GetDisplayJob(), 1200);
    EXPECT_EQ(target.shownJobs, (std::vector<int32_t>{1100, 1200}));
    target.SetJobOverride(-1, 3);
    EXPECT_EQ(target.shownJobs.back(), 1002) << "no override shows the actor's own job";
    EXPECT_EQ(target.m_jobOverride[1], 1100) << "kinds beyond 2 store nothing";
}

// The id is given up as soon as the fade begins. The fade ends at 10510 and the alpha is half the
// milliseconds left: at 10010 there are 500 left, giving 250. At 10511 the end has passed, and
// OnProcess returns false to have the actor dropped.
TEST_F(Overlays, AFadeOutDropsTheActorAfterItsTime) {
    target.SendMsg(nullptr, actor_msgs::kFadeOut, 0, 0, 0, 0);
    EXPECT_EQ(target.m_gid, uint32_t(-1));
    m_clock.now = 10010;
    EXPECT_TRUE(target.UpdateFadeOut());
    EXPECT_EQ(target.m_color >> 24, 250u);
    m_clock.now = 10511;
    EXPECT_FALSE(target.OnProcess());
}

}  // namespace
