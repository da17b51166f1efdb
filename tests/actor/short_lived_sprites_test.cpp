// Hit flashes, corpses and digits by their clock, and a map's sound source by where the player stands.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "act_fill.h"
#include "actor/actor_seams.h"
#include "actor/map_makers.h"
#include "actor/short_lived_sprites.h"
#include "actor_fixture.h"
#include "res/world_res.h"

namespace {

using testing_support::ActorClock;

// Sprites are tested by moving the clock to a number of ticks after this start and running one
// frame, which returns false once the sprite has ended. Sound sources share the fixture, but their
// tests also move the player and read what was played from a list filled by a replacement for the
// playWave seam. That list is static, so it has to be emptied between tests and between cases.
constexpr uint32_t kSpriteStart = 10000;

class ShortLived : public ActorTest {
protected:
    ShortLived() { ActorClock::now = kSpriteStart; }
    static bool At(CRenderObject& object, float ticks) {
        // The cast cuts down to whole milliseconds: 7.95 ticks become 190 ms, and 120.05 become
        // 2881, one past the end of tick 120.
        ActorClock::now = kSpriteStart + uint32_t(ticks * 24);
        return object.OnProcess();
    }
};

TEST_F(ShortLived, AHitFlashPlaysItsActionOnce) {
    CActRes act;
    FillAct(act, {4});
    CBlowEffect flash;
    flash.m_actRes = &act;
    act.AddRef();
    const Vector3d at{1, 2, 3};
    flash.SendMsg(nullptr, 14, reinterpret_cast<intptr_t>(&at), 1, 0, 0);
    EXPECT_EQ(flash.m_color, 0xFFFF0000u);
    EXPECT_EQ(flash.m_pos.z, 3);
    flash.m_motionSpeed = 2;
    // Four motions at 2 ticks each end at tick 8; just before, 7.9 / 2 still gives motion 3.
    EXPECT_TRUE(At(flash, 7.95f));
    EXPECT_EQ(flash.m_curMotion, 3);
    EXPECT_FALSE(At(flash, 8));
}

TEST_F(ShortLived, ACorpseFadesOutOverTwoHundredFiftyFiveTicks) {
    CCorpse corpse;
    // The corpse gets no message, so its time runs from construction. Alpha loses one a tick: 255
    // - 254 leaves 1.
    EXPECT_TRUE(At(corpse, 254));
    EXPECT_EQ(corpse.m_color >> 24, 1u);
    EXPECT_FALSE(At(corpse, 255));
}

TEST_F(ShortLived, ADigitRisesShrinksAndEndsAfterOneTwenty) {
    CNumEffect digit;
    const Vector3d at{0, 0, 0};
    digit.SendMsg(nullptr, 14, reinterpret_cast<intptr_t>(&at), 12, 6, 0);
    EXPECT_EQ(digit.m_curMotion, 0) << "a digit outside 0..9 shows 0";
    EXPECT_EQ(digit.m_xOffset, 6);
    ASSERT_TRUE(At(digit, 10));
    // After 10 ticks the digit is 1.8 further up, 2.4 smaller and 20 below full alpha. At that
    // rate the scale would be negative by tick 120, so the 1 expected there is a lower limit.
    EXPECT_FLOAT_EQ(digit.m_pos.y, -12 - 1.8f);
    EXPECT_FLOAT_EQ(digit.m_scale, 5 - 2.4f);
    EXPECT_EQ(digit.m_color >> 24, 235u);
    EXPECT_TRUE(At(digit, 120));
    EXPECT_FLOAT_EQ(digit.m_scale, 1);
    EXPECT_FALSE(At(digit, 120.05f));
}

struct PlayedWave {
    // Held as a string because the seam passes only a pointer, which may not outlive the call.
    std::string name;
    Vector3d at;
    int32_t farDistance, nearDistance;
};

class SoundSource : public ShortLived {
protected:
    SoundSource() {
        player.m_pos = {0, 0, 0};
        m_host.player = &player;
        played.clear();
        // The lambda captures nothing, so it can reach played only because that is static. The
        // braces fill PlayedWave by position: far comes before near.
        g_actorSeams.playWave = [](const char* name, const Vector3d& at, int32_t far, int32_t near, float) {
            played.push_back({name, at, far, near});
        };
    }
    void Place(CSoundMaker& maker, const WorldSoundRecord& record) {
        // Callers pass a temporary record that is gone once Place's caller moves on, so the maker
        // must take what it needs while handling this message.
        maker.SendMsg(nullptr, 14, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
    }
    static WorldSoundRecord Record(int32_t width, int32_t height, float cycle = 0) {
        WorldSoundRecord record;
        record.waveName = "brook.wav";
        record.volume = 80;
        record.width = width;
        record.height = height;
        record.range = 12;
        record.cycle = cycle;
        return record;
    }

    TestActor player;
    static inline std::vector<PlayedWave> played;
};

TEST_F(SoundSource, PlaysFromTheEdgeOfItsRectangleTowardThePlayer) {
    struct Case {
        int32_t width, height;
        Vector3d player, heard;  // the wave's offset from the player
    } cases[] = {
        {4, 2, {0, 0, 10}, {0, 0, -9}},    // straight north: the depth edge, as k is 0
        {4, 2, {10, 0, 0}, {-8, 0, 0}},    // straight east: the width edge
        {4, 4, {-10, 0, -5}, {8, 0, 4}},   // k = 1, |s| = 0.5: the width edge, sliding with s
        {0, 6, {3, 0, 4}, {-3, 0, -4}},    // no width: the source point itself
        {-4, -2, {10, 0, 0}, {-8, 0, 0}},  // a negative size is its mirror
        {4, 2, {0, 0, 0}, {0, 0, 0}},      // at the source itself
    };
    for (const Case& c : cases) {
        CSoundMaker maker;
        Place(maker, Record(c.width, c.height));
        player.m_pos = c.player;
        played.clear();
        EXPECT_TRUE(maker.OnProcess());
        ASSERT_EQ(played.size(), 1u) << c.width << "x" << c.height;
        // In the third case the rectangle reaches 2 units each way and the player is at (-10, -5).
        // The sound sits at (-2, -1) on the edge, which is (8, 4) as seen from the player.
        EXPECT_NEAR(played[0].at.x, c.heard.x, 1e-4) << c.width << "x" << c.height;
        EXPECT_NEAR(played[0].at.z, c.heard.z, 1e-4) << c.width << "x" << c.height;
        EXPECT_EQ(played[0].farDistance, 12);
        EXPECT_EQ(played[0].nearDistance, 2);
    }
}

TEST_F(SoundSource, RestartsByItsCycleOnlyWhileThePlayerIsNear) {
    CSoundMaker every;
    Place(every, Record(3, 3, 0));
    CSoundMaker slow;
    Place(slow, Record(3, 3, 2));
    for (uint32_t ms : {0u, 1u, 1999u, 2000u}) {
        ActorClock::now = kSpriteStart + ms;
        every.OnProcess();
        slow.OnProcess();
    }
    EXPECT_EQ(played.size(), 4u + 2u) << "a cycle of 0 plays every frame; one of 2 s at once and after 2 s";

    played.clear();
    player.m_pos = {0, 0, 300};
    // Far more time than either cycle needs has passed, so only the distance can keep the source
    // silent.
    ActorClock::now += 100000;
    every.OnProcess();
    EXPECT_TRUE(played.empty()) << "too far";
}

TEST_F(SoundSource, BrokenRecordsStaySafe) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    CSoundMaker lost;
    WorldSoundRecord record = Record(3, 3);
    record.position = {nan, 0, nan};
    Place(lost, record);
    EXPECT_TRUE(lost.OnProcess());
    EXPECT_TRUE(played.empty()) << "a position that is no number is silent";

    // None of these may turn into 0, since a cycle of 0 plays every frame; they become the longest
    // wait instead.
    for (float cycle : {nan, 1e30f, -5.0f}) {
        CSoundMaker odd;
        Place(odd, Record(3, 3, cycle));
        EXPECT_EQ(odd.m_cycle, UINT32_MAX) << cycle;
    }
    CSoundMaker wide;
    // INT32_MIN has no positive counterpart in int32_t, so mirroring a negative size by plain
    // negation would overflow.
    record = Record(INT32_MIN, INT32_MIN);
    record.range = 1e30f;
    Place(wide, record);
    EXPECT_TRUE(wide.OnProcess());
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].farDistance, 2000000000);
}

}  // namespace
