// The world's objects: lookups by id, removals, the per-tick step and the clearing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor/actor_seams.h"
#include "actor/ground_objects.h"
#include "actor/player.h"
#include "platform/clock.h"
#include "world/world.h"

namespace {

// Counts its deletions and ends itself on its step when told to.
template <typename Base>
class Counted : public Base {
public:
    Counted(uint32_t id, int& deleted) : m_deleted(deleted) { this->m_gid = id; }
    ~Counted() override { ++m_deleted; }
    bool OnProcess() override { return !m_ends; }

    bool m_ends = false;

private:
    int& m_deleted;
};

// Notes the local and server times of its step, then takes long enough for the clocks to move on.
class SlowClockReader : public CGameActor {
public:
    explicit SlowClockReader(std::vector<uint32_t>& seen) : m_seen(seen) {}
    bool OnProcess() override {
        m_seen.push_back(ActorNow());
        m_seen.push_back(ActorServerNow());
        platform::SleepMs(5);
        return true;
    }

private:
    std::vector<uint32_t>& m_seen;
};

class WorldObjects : public testing::Test {
protected:
    template <typename Base, typename List>
    Counted<Base>* Add(uint32_t id, List& list) {
        auto* object = new Counted<Base>(id, m_deleted);
        m_world.m_ownedObjects.push_back(object);
        list.push_back(object);
        return object;
    }

    int m_deleted = 0;
    CWorld m_world;
};

}  // namespace

TEST_F(WorldObjects, TheEarlierOfTwoActorsWithOneIdIsFoundAndRemoved) {
    auto* first = Add<CGameActor>(7, m_world.m_actors);
    auto* second = Add<CGameActor>(7, m_world.m_actors);
    EXPECT_EQ(m_world.FindActor(7), first);
    EXPECT_TRUE(m_world.RemoveActor(7));
    EXPECT_EQ(m_deleted, 1);
    EXPECT_EQ(m_world.FindActor(7), second);
    EXPECT_EQ(m_world.m_ownedObjects.size(), 1u);
    EXPECT_FALSE(m_world.RemoveActor(8));
    EXPECT_EQ(m_deleted, 1);
}

// Lookups remember where they found an actor; the list and the ids change behind them.
TEST_F(WorldObjects, AnActorIsFoundAfterTheListShiftsAndByItsNewIdAfterItChanges) {
    auto* first = Add<CGameActor>(1, m_world.m_actors);
    Add<CGameActor>(2, m_world.m_actors);
    auto* third = Add<CGameActor>(3, m_world.m_actors);
    EXPECT_EQ(m_world.FindActor(3), third);
    EXPECT_EQ(m_world.FindActor(1), first);
    m_world.m_actors.erase(m_world.m_actors.begin());
    EXPECT_EQ(m_world.FindActor(3), third);
    EXPECT_EQ(m_world.FindActor(1), nullptr);
    auto* fourth = Add<CGameActor>(4, m_world.m_actors);
    third->m_gid = 9;
    EXPECT_EQ(m_world.FindActor(3), nullptr);
    EXPECT_EQ(m_world.FindActor(9), third);
    EXPECT_EQ(m_world.FindActor(4), fourth);
    // Ids change while the list stands still too: a kept find is checked against the id.
    third->m_gid = 4;
    EXPECT_EQ(m_world.FindActor(4), fourth) << "still where it was last found";
    EXPECT_EQ(m_world.FindActor(9), nullptr);
    fourth->m_gid = 5;
    EXPECT_EQ(m_world.FindActor(4), third);
    m_world.m_actors.clear();
    EXPECT_EQ(m_world.FindActor(9), nullptr);
}

// More actors than the lookups keep places for, so ids share places: each is found, again once the
// list has shifted under them, and a removed one is not.
TEST_F(WorldObjects, ManyActorsSharingLookupPlacesAreEachFound) {
    constexpr uint32_t kCount = 2000, kFirstId = 500000, kIdStep = 7;
    std::vector<CGameActor*> actors;
    for (uint32_t i = 0; i < kCount; ++i)
        actors.push_back(Add<CGameActor>(kFirstId + i * kIdStep, m_world.m_actors));
    for (int round = 0; round < 2; ++round)
        for (uint32_t i = 0; i < kCount; ++i) ASSERT_EQ(m_world.FindActor(kFirstId + i * kIdStep), actors[i]);
    for (uint32_t i = 0; i < kCount; i += 3) ASSERT_TRUE(m_world.RemoveActor(kFirstId + i * kIdStep));
    for (uint32_t i = kCount; i-- > 0;)
        ASSERT_EQ(m_world.FindActor(kFirstId + i * kIdStep), i % 3 ? actors[i] : nullptr) << i;
}

// Once an actor has left, its id is sought from the front again, whichever way it left.
TEST_F(WorldObjects, AnIdWhoseActorLeftIsSoughtFromTheFront) {
    for (const bool byStep : {false, true}) {
        auto* before = Add<CGameActor>(1, m_world.m_actors);
        auto* leaving = Add<CGameActor>(7, m_world.m_actors);
        ASSERT_EQ(m_world.FindActor(7), leaving);
        if (byStep) {
            leaving->m_ends = true;
            m_world.ProcessObjects();
        } else {
            EXPECT_TRUE(m_world.RemoveActor(7));
        }
        before->m_gid = 7;
        Add<CGameActor>(7, m_world.m_actors);
        EXPECT_EQ(m_world.FindActor(7), before) << (byStep ? "ended by its step" : "removed");
        m_world.ClearObjects();
    }
}

TEST_F(WorldObjects, ItemsAndSkillUnitsByTheirIds) {
    Add<CItem>(3, m_world.m_items);
    Add<CSkill>(3, m_world.m_skills);
    EXPECT_NE(m_world.FindItem(3), nullptr);
    EXPECT_EQ(m_world.FindItem(4), nullptr);
    EXPECT_TRUE(m_world.RemoveItem(3));
    EXPECT_FALSE(m_world.RemoveItem(3));
    EXPECT_NE(m_world.FindSkillObject(3), nullptr);
    EXPECT_TRUE(m_world.RemoveSkillObject(3));
    EXPECT_EQ(m_world.FindSkillObject(3), nullptr);
    EXPECT_EQ(m_deleted, 2);
    EXPECT_TRUE(m_world.m_ownedObjects.empty());
    // An object the world does not own is left alone.
    Counted<CItem> foreign(9, m_deleted);
    m_world.DeleteOwnedObject(&foreign);
    EXPECT_EQ(m_deleted, 2);
}

TEST_F(WorldObjects, AnObjectWhoseStepEndsItLeavesBothListsInTheSameTick) {
    Add<CGameActor>(1, m_world.m_actors);
    auto* ending = Add<CGameActor>(2, m_world.m_actors);
    Add<CGameActor>(3, m_world.m_actors);
    ending->m_ends = true;
    m_world.ProcessObjects();
    EXPECT_EQ(m_deleted, 1);
    EXPECT_EQ(m_world.FindActor(2), nullptr);
    EXPECT_NE(m_world.FindActor(3), nullptr);
    EXPECT_EQ(m_world.m_ownedObjects.size(), 2u);
    EXPECT_EQ(m_world.m_actors.size(), 2u);
}

// The lists are the step, draw and pick order: an actor leaving from the front, the back or between
// (by removal or by its own step) leaves the others' order as it was, in both lists.
TEST_F(WorldObjects, LeavingActorsKeepTheOthersInOrder) {
    constexpr uint32_t kCount = 200;  // past several of the lists' blocks
    std::vector<uint32_t> expected;
    for (uint32_t id = 1; id <= kCount; ++id) {
        Add<CGameActor>(id, m_world.m_actors);
        expected.push_back(id);
    }
    const auto leave = [&](uint32_t id) { std::erase(expected, id); };
    for (const uint32_t id : {1u, kCount, 100u, 3u, 190u, 64u, 65u}) {
        EXPECT_TRUE(m_world.RemoveActor(id));
        leave(id);
    }
    for (const uint32_t id : {2u, 129u, kCount - 1}) {
        static_cast<Counted<CGameActor>*>(m_world.FindActor(id))->m_ends = true;
        leave(id);
    }
    m_world.ProcessObjects();
    std::vector<uint32_t> actors, owned;
    for (const CGameActor* actor : m_world.m_actors) actors.push_back(actor->m_gid);
    for (const CGameObject* object : m_world.m_ownedObjects)
        owned.push_back(static_cast<const CGameActor*>(object)->m_gid);
    EXPECT_EQ(actors, expected);
    EXPECT_EQ(owned, expected);
    for (const uint32_t id : expected) EXPECT_EQ(m_world.FindActor(id)->m_gid, id);
    EXPECT_EQ(m_deleted, 10);
}

// One step's objects see the times it began; whatever runs after it, and the next step, read the clocks.
TEST_F(WorldObjects, TheObjectsOfOneStepShareItsTimesAndNoneOutlivesIt) {
    platform::UseManualClock(true, 1000);
    const uint32_t server = ActorServerNow();
    std::vector<uint32_t> seen;
    for (int i = 0; i < 2; ++i) {
        auto* reader = new SlowClockReader(seen);
        m_world.m_ownedObjects.push_back(reader);
        m_world.m_actors.push_back(reader);
    }
    m_world.ProcessObjects();
    EXPECT_EQ(seen, (std::vector<uint32_t>{1000, server, 1000, server}));
    EXPECT_EQ(ActorNow(), 1010u);
    EXPECT_EQ(ActorServerNow(), server + 10);
    seen.clear();
    m_world.ProcessObjects();
    EXPECT_EQ(seen, (std::vector<uint32_t>{1010, server + 10, 1010, server + 10}));
    EXPECT_EQ(ActorNow(), 1020u);
}

TEST_F(WorldObjects, ClearingLeavesNothing) {
    Add<CGameActor>(1, m_world.m_actors);
    Add<CItem>(2, m_world.m_items);
    m_world.CreatePlayer();
    ASSERT_NE(m_world.m_player, nullptr);
    EXPECT_EQ(m_world.m_ownedObjects.back(), m_world.m_player);
    m_world.ClearObjects();
    EXPECT_EQ(m_deleted, 2);
    EXPECT_EQ(m_world.m_player, nullptr);
    EXPECT_EQ(m_world.FindActor(1), nullptr);
    EXPECT_TRUE(m_world.m_ownedObjects.empty());
    EXPECT_TRUE(m_world.m_items.empty());
}
