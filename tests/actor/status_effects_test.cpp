// Status words, status changes, level auras, ambient sight effects and spirit orbs of an actor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "actor/actor_status_steps.h"
#include "actor/msg_effect.h"
#include "hit_fixture.h"

namespace {

using testing_support::ActorClock;

// Drives one actor through its state words and status messages and checks what it shows: attached
// effects, colours, sounds and the messages it sends itself. State tests call SetStateWords with
// the body, effect and health words, while status tests go through Status, which sends message 110
// with an id, an on/off flag and a value. The results are read from the target's recorded messages
// and effect ids and from the host's list of made objects. These records pile up within a test, so
// several tests clear them or compare with an earlier count.
constexpr int32_t kStatusMsg = 110, kHidden = 1 << 1;

class StatusEffects : public HitTest {
protected:
    void Status(int32_t id, bool on, int32_t value = 0) {
        target.SendMsg(nullptr, kStatusMsg, id, on, value, 0);
    }
    // Collects the watched messages by number, each repeated as often as it was sent. The result
    // follows the list below, not the order of sending, so a test cannot use it to check order.
    std::vector<int32_t> SentIds() const {
        std::vector<int32_t> ids;
        for (int32_t m : {51, 58, 59, 62, 63, 69, 70, 71, 72, 139, 140}) {
            const size_t n = target.Sent(m).size();
            ids.insert(ids.end(), n, m);
        }
        return ids;
    }
    size_t Count(int32_t effect) const {
        const std::vector<int32_t> ids = target.EffectIds();
        return size_t(std::count(ids.begin(), ids.end(), effect));
    }
};

TEST_F(StatusEffects, TheSameWordsTwiceChangeNothing) {
    target.m_cartType = 1;
    const int32_t effect = kHidden | 1 << 4 | 1 << 20;
    target.SetStateWords(2, effect, 0x02 | 0x04 | 0x80, 0);
    const uint32_t colour = target.m_color;
    const auto effects = target.EffectIds();
    const auto made = m_host.makerCalls;
    const auto shown =
        std::tuple(target.m_showBody, target.m_hasShadow, target.m_motionFrozen, target.m_colorLocked);

    target.SetStateWords(2, effect, 0x02 | 0x04 | 0x80, 0);
    EXPECT_EQ(target.m_color, colour);
    EXPECT_EQ(target.EffectIds(), effects);
    EXPECT_EQ(m_host.makerCalls, made);
    EXPECT_EQ(std::tuple(target.m_showBody, target.m_hasShadow, target.m_motionFrozen, target.m_colorLocked),
              shown);
    // Nothing is forgotten between the two calls, so this covers both of them.
    EXPECT_EQ(target.Sent(105).size() + target.Sent(106).size(), 0u) << "no mount bit changed";
}

// Every row is entered from body state 0 and left to it again, so the messages of one state never
// mix with those of another. State 2, for example, sends 58 on entry and both 59 and 62 on
// leaving.
TEST_F(StatusEffects, BodyStatesLeftAndEnteredSendTheirMessagesAndColours) {
    struct Case {
        int32_t body;
        std::vector<int32_t> entered, left;
        uint32_t colour;
        const char* leaveSound;
    } cases[] = {
        {1, {}, {}, 0xFF404040, "_stone_explosion.wav"},
        {2, {58}, {59, 62}, 0xFF0080FF, "_frozen_explosion.wav"},
        {3, {71}, {72}, 0xFFFFFFFF, nullptr},
        {4, {69}, {70}, 0xFFFFFFFF, nullptr},
        {6, {}, {}, 0xFF808080, nullptr},
        {7, {139}, {140}, 0xFFFFFFFF, nullptr},
    };
    for (const Case& c : cases) {
        target.SetStateWords(0, 0, 0, 0);
        // Drops what the reset to state 0 recorded, so that the next check sees the entry alone.
        target.Forget();
        target.SetStateWords(c.body, 0, 0, 0);
        EXPECT_EQ(SentIds(), c.entered) << c.body;
        EXPECT_EQ(target.m_color, c.colour) << c.body;

        target.Forget();
        ActorClock::sounds.clear();
        target.SetStateWords(0, 0, 0, 0);
        EXPECT_EQ(SentIds(), c.left) << c.body;
        EXPECT_EQ(target.m_color, 0xFFFFFFFFu) << c.body;
        EXPECT_EQ(target.m_colorLocked, 0) << c.body;
        EXPECT_EQ(target.m_motionFrozen, 0) << c.body;
        EXPECT_EQ(ActorClock::sounds,
                  c.leaveSound ? std::vector<std::string>{c.leaveSound} : std::vector<std::string>{})
            << c.body;
    }
}

TEST_F(StatusEffects, HealthTintsByPriorityAndThePlayersPoisonEffectComesAndGoesOnce) {
    // The effect 335 belongs to the player's own actor, so the target is made the player first.
    m_host.player = &target;
    target.SetStateWords(0, 0, 0x01 | 0x80, 1);
    EXPECT_EQ(target.m_color, 0xFFFF32FF) << "heavy poison outranks poison";
    target.SetStateWords(0, 0, 0x01, 1);
    EXPECT_EQ(target.m_color, 0xFFFF80FF);
    // The poison bit was set in both calls, yet one effect is attached.
    EXPECT_EQ(Count(335), 1u);
    target.SetStateWords(0, 0, 0, 1);
    EXPECT_EQ(Count(335), 0u);
    EXPECT_EQ(target.m_color, 0xFFFFFFFF);
}

TEST_F(StatusEffects, AHiddenActorIgnoresAurasAndCartsUntilItShowsAgain) {
    target.m_job = 7;
    target.m_level = 99;
    target.m_cartType = 1;
    target.SetStateWords(0, kHidden, 0, 0);
    m_host.makerCalls.clear();
    // None of these messages may make an object while the actor is hidden; the wish for an aura is
    // kept in m_auraWanted and served on showing again.
    for (int32_t m : {125, 146, 147, 51}) target.SendMsg(nullptr, m, 0, 0, 0, 0);
    EXPECT_TRUE(m_host.makerCalls.empty());
    EXPECT_EQ(target.m_auraWanted, 1);

    target.SetStateWords(0, 0, 0, 0);
    EXPECT_EQ(m_host.makerCalls, (std::vector<std::string>{"sprite 1", "manager 200", "manager 977"}))
        << "the cart comes back and the wanted aura is chosen again";
    EXPECT_EQ(target.m_auraState, 99);
}

// The aura depends on the job as well as the level: level 99 gives job 7 the pair 200 and 977, job
// 1640 the single 976 and job 4060 nothing, though 4060 has its own pair at level 175.
TEST_F(StatusEffects, LevelAurasByJob) {
    struct Case {
        int32_t job;
        uint16_t level;
        std::vector<std::string> made;
    } cases[] = {
        {7, 99, {"manager 200", "manager 977"}},
        {4060, 175, {"manager 1022", "manager 1023"}},
        {4060, 99, {}},
        {4190, 160, {"manager 1022", "manager 1023"}},
        {6001, 150, {"manager 978", "manager 979"}},
        {6049, 99, {}},
        {1640, 99, {"manager 976"}},
        {1330, 99, {}},
        {4023, 99, {"manager 200", "manager 977"}},
        {7, 98, {}},
    };
    for (const Case& c : cases) {
        target.m_job = c.job;
        target.m_level = c.level;
        // Clearing the state and setting the wish makes ChooseIdleAction choose afresh for each
        // row.
        target.m_auraState = 0;
        target.m_auraWanted = 1;
        m_host.makerCalls.clear();
        target.ChooseIdleAction();
        EXPECT_EQ(m_host.makerCalls, c.made) << c.job << " at " << c.level;
        // A choice that makes nothing also drops the wish, except for job 1330, which keeps it at
        // 1.
        EXPECT_EQ(target.m_auraWanted, c.made.empty() && c.job != 1330 ? 0 : 1) << c.job;
    }
}

TEST_F(StatusEffects, CrossesOffLaunchOneEndingForEachRemoved) {
    Status(97, true);
    Status(97, true);
    EXPECT_EQ(Count(655), 1u) << "launched once while attached";
    // A second copy is attached by hand, since the status itself will not add one; switching off
    // then removes both and launches one 656 for each.
    target.LaunchEffectObject(655);
    Status(97, false);
    EXPECT_EQ(Count(655), 0u);
    EXPECT_EQ(Count(656), 2u);
}

TEST_F(StatusEffects, MarksTakeAValueFromOneToTen) {
    Status(339, true, 3);
    // Value 3 shows effect 760. Effect 767, launched by hand below, lies 7 above it, as value 10
    // lies above 3.
    EXPECT_EQ(target.EffectIds(), std::vector<int32_t>{760});
    for (int32_t outside : {0, 11, -5}) Status(339, true, outside);
    EXPECT_EQ(target.EffectIds(), std::vector<int32_t>{760}) << "a value outside 1..10 does nothing";
    target.LaunchEffectObject(767);
    target.LaunchEffectObject(767);
    // The effects are now 760 and two of 767; one of each number goes, which leaves a single 767.
    Status(339, false);
    EXPECT_EQ(target.EffectIds(), std::vector<int32_t>{767}) << "off removes one of each";
}

TEST_F(StatusEffects, StandardRowsReplaceTheirEffectAndCountedRowsTellTheNewOne) {
    target.LaunchEffectObject(254);
    target.LaunchEffectObject(254);
    // Both old copies of 254 are removed before the new one is launched, so one is left. Status
    // 235 shares the effect and its switching off removes it too.
    Status(87, true);
    EXPECT_EQ(Count(254), 1u);
    Status(235, false);
    EXPECT_EQ(Count(254), 0u);
    Status(730, true);
    EXPECT_EQ(Count(1040), 2u);

    target.m_checkActFrames = 1;  // effect 166 shows on characters only
    Status(25, true);
    // The effect made last is the one status 25 launched, and it must have received exactly one
    // message, 44.
    const auto& messages = m_host.effects.back()->m_messages;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, 44);
    EXPECT_EQ(messages[0].args[0], 0xFFFF);
    EXPECT_EQ(messages[0].args[1], 128);
    Status(445, true);
    EXPECT_EQ(Count(925), 0u) << "a monster's job shows none";
    target.m_job = 7;
    Status(445, true);
    EXPECT_EQ(Count(925), 1u);
}

// The orb statuses share the effects 735 to 738, chosen by the low two bits of the value: 6 gives
// 737 and 7 gives 738. A repeated value launches nothing, nor does 0 on a status that has shown
// none.
TEST_F(StatusEffects, OrbsKeepTheirValueAndShowItsLowBits) {
    Status(363, true, 6);
    Status(363, true, 6);
    Status(364, true, 0);
    EXPECT_EQ(target.EffectIds(), std::vector<int32_t>{737}) << "735 + (6 & 3), once per new value";
    EXPECT_EQ(target.m_orbValue[0], 6);
    Status(365, true, 7);
    Status(367, false);
    EXPECT_EQ(target.EffectIds(), std::vector<int32_t>{738}) << "off removes the first in 735..738";
    target.ReleaseSphere(973);
    EXPECT_TRUE(target.EffectIds().empty());
    // Index 2 belongs to status 365, as index 0 does to 363; the release clears the value along
    // with the effect.
    EXPECT_EQ(target.m_orbValue[2], 0);
}

TEST_F(StatusEffects, TransformedJobsTurnBack) {
    struct Case {
        int32_t transformed, stored;
        bool throughSetJobId;
    } cases[] = {
        {4114, 25, false},  {4118, 4011, false}, {4119, 5, true},     {4183, 4001, true},  {4189, 4007, true},
        {4192, 4190, true}, {4214, 4212, true},  {4190, 4190, false}, {4211, 4211, false}, {-3, -3, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected answer, so a call that leaves the flag unwritten
        // fails.
        bool through = !c.throughSetJobId;
        EXPECT_EQ(UntransformedJob(c.transformed, through), c.stored) << c.transformed;
        EXPECT_EQ(through, c.throughSetJobId) << c.transformed;
    }
    // Switching status 613 off turns job 4124 back to 0, drops the other outfit and shows the new
    // job.
    target.m_job = 4124;
    target.m_altOutfit = 1;
    Status(613, false);
    EXPECT_EQ(target.m_job, 0);
    EXPECT_EQ(target.m_altOutfit, 0);
    EXPECT_EQ(target.shownJobs.back(), 0);
}

TEST_F(StatusEffects, TheAmbientCounterIsSharedAndRestsAtFirstLaunch) {
    // Counts launches during these frames alone, since effects from earlier steps are still
    // attached.
    auto countAfter = [this](int32_t effectState, int frames, int32_t effect) {
        target.m_effectState = effectState;
        const size_t before = Count(effect);
        for (int i = 0; i < frames; ++i) target.ProcessAmbientEffects();
        return Count(effect) - before;
    };
    // A frame without any sight bit puts the counter at its rest value, from which the next frame
    // with a bit launches at once.
    target.m_effectState = 0;
    target.ProcessAmbientEffects();
    EXPECT_EQ(target.m_ambientCounter, 36000);
    EXPECT_EQ(countAfter(1, 1, 22), 1u) << "the first launch on the next frame";
    EXPECT_EQ(countAfter(1, 269, 22), 0u);
    EXPECT_EQ(countAfter(1, 1, 22), 1u) << "then every 270 frames";

    target.m_effectState = 0;
    target.ProcessAmbientEffects();
    EXPECT_EQ(countAfter(1 | 1 << 13, 1, 22), 1u);
    EXPECT_EQ(Count(33), 0u) << "the first launch set the shared counter back";
    // Effect 33 comes within 200 frames and sets the shared counter back, so 22 never reaches its
    // 270. The second run of 200 frames covers the point where 22 would have been due again.
    EXPECT_EQ(countAfter(1 | 1 << 13, 200, 33), 1u);
    EXPECT_EQ(countAfter(1 | 1 << 13, 200, 22), 0u) << "only 33 recurs with both bits";
}

TEST_F(StatusEffects, BitSixHidesTheAttachedSpritesFromOthersOnly) {
    CMsgEffect* sprite = m_host.MakeAttached("icon", target.m_pos, target.m_gid, 5);
    target.m_children.push_back(sprite);
    target.SetStateWords(0, 1 << 6, 0, 0);
    EXPECT_EQ(sprite->m_shown, 0);
    EXPECT_EQ(target.m_isVisible, 0);
    target.SetStateWords(0, 0, 0, 0);
    EXPECT_EQ(sprite->m_shown, 1);
    m_host.player = &target;
    target.SetStateWords(0, 1 << 6, 0, 0);
    EXPECT_EQ(sprite->m_shown, 1) << "the player still sees its own";
    // The test put the sprite into the list by hand and takes it out by hand before the fixture is
    // torn down.
    std::erase(target.m_children, sprite);
}

}  // namespace

TEST_F(StatusEffects, ShownSpheresAreRememberedForTheOrbsTheActorThrows) {
    target.SetSphereEffect(3, 4);
    EXPECT_EQ(target.m_orbKind, 3);
    EXPECT_EQ(target.m_orbCount, 4);
    // Set directly instead of through SetStateWords, so the refusal below comes from the hidden
    // bit alone.
    target.m_effectState = kHidden;
    target.SetSphereEffect(1, 2);
    EXPECT_EQ(target.m_orbKind, 3) << "a hidden actor shows no orbs and keeps those it held";
    EXPECT_EQ(target.m_orbCount, 4);
}
