// The pet, homunculus, mercenary and companion packets: what the client context keeps, the windows
// and actors told, and the warnings shown once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/companions.h"
#include "context/item_lists.h"
#include "context/skill_lists.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "recording_actor.h"
#include "recording_window.h"
#include "world/world.h"
#include "writers/companion_packet_writer.h"

namespace game_test {
namespace {

using chat_packets::Fixed;

// No actor exists under these ids until a test adds one, so a test can send a packet before its
// actor is in view. The companion test uses kPetId for its own actor.
constexpr uint32_t kPetId = 7001, kHomunId = 7002, kMercId = 7003;

// A fixed packet with a name written into its 24-byte field.
std::string Named(std::string packet, size_t at, const std::string& name) {
    // Overwrites as many bytes as the name has and adds no zero, so the packet keeps its length. A
    // name of 24 bytes written at 2 fills bytes 2 to 25 to the last; a longer one would run into
    // the field at 26.
    packet.replace(at, name.size(), name);
    return packet;
}

// Level and hunger vary between tests. The accessory 10013 and job 1002 are fixed, so the tests
// can look for these numbers in the stored state.
std::string PetInfo(const std::string& name, int level, int hunger) {
    return Named(Fixed(0x1a2, 37,
                       {{26, 1, 1},
                        {27, 2, uint32_t(level)},
                        {29, 2, uint32_t(hunger)},
                        {31, 2, 250},
                        {33, 2, 10013},
                        {35, 2, 1002}}),
                 2, name);
}

// Apart from hunger the values are constant: level 9, maximum HP 120 and experience 5000, which
// the starvation test reads back after its last packet.
std::string HomunInfo(int hunger) {
    return Named(
        Fixed(0x22e, 71, {{27, 2, 9}, {29, 2, uint32_t(hunger)}, {51, 2, 80}, {53, 2, 120}, {59, 4, 5000}}),
        2, "Bramblet");
}

// The packets change one shared set of companion values in the client context, so a test that
// repeats a case must reset the fields that the previous one left behind.
class PetAndCompanionPackets : public ChatPump {
protected:
    static CCompanions& Pets() { return g_clientContext.Companions(); }
    // Compares whole texts with the message table entry, so other lines printed by the same packet
    // do not disturb the count.
    int CountLines(int message) {
        int count = 0;
        for (const ShownLine& line : Lines()) count += line.text == GetMsgStr(message);
        return count;
    }
};

TEST_F(PetAndCompanionPackets, PetInfoFillsThePetOrDescribesAnotherAsText) {
    std::vector<WindowMessage> described;
    // values[0] is a pointer to the description, so the handler copies what it needs into strings
    // while the message is being delivered instead of keeping the pointer.
    RecordingWindow::Open(12, described, [](WindowMessage& m) {
        const auto* pet = reinterpret_cast<const PetDescription*>(m.values[0]);
        m.carried = {pet->name, std::to_string(pet->level), std::to_string(pet->accessory)};
    });
    // A known starting value with two uses: the described pet must leave it at 40, and the
    // player's own pet must later move it into m_petPrevHunger.
    Pets().m_petHunger = 40;
    // Level 10005 marks another pet: it reaches window 12 as level 5, and neither the stored name
    // nor the stored hunger changes. The "%s" in the name must come through untouched.
    Pump(PetInfo("Shown%s", 10005, 70));
    ASSERT_EQ(Numbers(described), (std::vector<int>{29}));
    EXPECT_EQ(described[0].carried, (std::vector<std::string>{"Shown%s", "5", "10013"}));
    EXPECT_TRUE(Pets().m_petName.empty());
    EXPECT_EQ(Pets().m_petHunger, 40);

    // A full-width name without its zero, and a "%d" in it, stay plain text.
    Pump(PetInfo("%d" + std::string(22, 'p'), 12, 70));
    EXPECT_EQ(Pets().m_petName, "%d" + std::string(22, 'p'));
    // The old hunger has to be saved before the new one is written; in the other order both fields
    // would read 70.
    EXPECT_EQ(Pets().m_petPrevHunger, 40);
    EXPECT_EQ(Pets().m_petHunger, 70);
    EXPECT_EQ(Pets().m_petLevel, 12);
    EXPECT_EQ(Pets().m_petAccessory, 10013);
    EXPECT_EQ(Pets().m_petJob, 1002);
}

TEST_F(PetAndCompanionPackets, HungryPetGrudgesOnlyForItsKeepersJobs) {
    struct Case {
        int32_t job, intimacy, hunger;
        bool shown;
    };
    // The second row, intimacy 99 and hunger 29, is the highest pair that still warns; rows with
    // 100 or with 30 do not. Job 4053 stays silent with the very values that warn for 4051, so
    // there the job decides.
    const Case cases[] = {
        {4051, 50, 20, true},   {4050, 99, 29, true},  {4053, 50, 20, false},
        {4052, 100, 20, false}, {4051, 50, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.job << " " << c.intimacy << " " << c.hunger);
        Lines().clear();
        Game().GetPlayer()->m_job = c.job;
        // Set directly, because the packet below carries intimacy alone and the warning also
        // weighs the hunger already stored.
        Pets().m_petHunger = c.hunger;
        // Kind 1 at offset 2 means that the value at 7 is intimacy. The value is stored in all
        // five rows, whether the warning shows or not.
        Pump(Fixed(0x1a4, 11, {{2, 1, 1}, {3, 4, kPetId}, {7, 4, uint32_t(c.intimacy)}}));
        EXPECT_EQ(Pets().m_petIntimacy, c.intimacy);
        EXPECT_EQ(CountLines(1188), c.shown ? 1 : 0);
    }
}

TEST_F(PetAndCompanionPackets, PetStateKindsReachTheActorInView) {
    RecordingActor* pet = AddActor(kPetId);
    // The kind 0 packet has no job in it, so the 1031 expected in m_petJob can come from nowhere
    // but this actor.
    pet->m_job = 1031;
    // Kind 0 adopts the actor as the pet and kind 2 sets hunger to 15. Kind 9 carries 99, which
    // must not replace that 15.
    Pump(Fixed(0x1a4, 11, {{2, 1, 0}, {3, 4, kPetId}}) +
         Fixed(0x1a4, 11, {{2, 1, 2}, {3, 4, kPetId}, {7, 4, 15}}) +
         Fixed(0x1a4, 11, {{2, 1, 9}, {3, 4, kPetId}, {7, 4, 99}}));
    EXPECT_EQ(Pets().m_petActorId, int(kPetId));
    EXPECT_EQ(Pets().m_petJob, 1031);
    EXPECT_EQ(Pets().m_petHunger, 15);
    // Three packets were sent and the actor hears 34 twice, so not every kind passes a message on.
    EXPECT_EQ(pet->Numbers(), (std::vector<int32_t>{34, 34}));
    EXPECT_NE(pet->m_objectType, 100);
    // Kind 5 turns the actor into object type 100. The second packet names an id with no actor and
    // must pass without effect.
    Pump(Fixed(0x1a4, 11, {{2, 1, 5}, {3, 4, kPetId}}) + Fixed(0x1a4, 11, {{2, 1, 5}, {3, 4, 9999}}));
    EXPECT_EQ(pet->m_objectType, 100) << "picked and standing as a pet";
}

TEST_F(PetAndCompanionPackets, PetTalkEmotesOrSpeaksOnlyWithThePetInView) {
    RecordingActor* pet = AddActor(kPetId);
    // Code 352 reaches the pet as message 21 with value 35. The cast keeps the bits of -8, and
    // that code gives no emotion; id 9999 has no actor to give one.
    Pump(Fixed(0x1aa, 10, {{2, 4, kPetId}, {6, 4, 352}}) +
         Fixed(0x1aa, 10, {{2, 4, kPetId}, {6, 4, uint32_t(-8)}}) +
         Fixed(0x1aa, 10, {{2, 4, 9999}, {6, 4, 352}}));
    ASSERT_EQ(pet->Numbers(), (std::vector<int32_t>{21}));
    EXPECT_EQ(pet->messages[0].values[0], 35);
    // No talk table is loaded: a text code finds nothing to say.
    Pump(Fixed(0x1aa, 10, {{2, 4, kPetId}, {6, 4, 12345}}));
    // Still the one message from the first code, so a text code does not fall back to an emotion.
    EXPECT_EQ(pet->messages.size(), 1u);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(PetAndCompanionPackets, FeedingAnswersTalkOrWarn) {
    // A successful feeding prints no line; its effect shows as message 148 sent twice to the game
    // mode.
    Pump(Fixed(0x1a3, 5, {{2, 1, 1}, {3, 2, 537}}));
    EXPECT_EQ(ModeMessages(), (std::vector<int>{148, 148}));
    // The homunculus answer leaves its mark in m_homunPerformance, which a later step can pick up,
    // and adds no chat line either.
    Pump(Fixed(0x22f, 5, {{2, 1, 1}}));
    EXPECT_EQ(Pets().m_homunPerformance, 29);
    // A failed feeding is the first packet here to print, so the two lines counted below are both
    // its own. They differ in the second flag, unset on the first line and set on the other.
    Pump(Fixed(0x1a3, 5, {{2, 1, 0}, {3, 2, 537}}));
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_FALSE(Lines()[0].second);
    EXPECT_TRUE(Lines()[1].second);
    EXPECT_EQ(Lines()[0].colour, 0x1E1EF5u);
}

TEST_F(PetAndCompanionPackets, EggListNamesTheHeldEggs) {
    InventoryItem egg;
    // The packet refers to eggs by inventory index, so this 4 must equal the first index in the
    // packet, while 9001 is the id of the item found there.
    egg.m_itemIndex = 4;
    egg.SetItemId(9001);
    g_clientContext.ItemLists().AddInventoryItem(egg);
    std::vector<WindowMessage> list;
    // values[0] is read as text for number 31 alone; the window also gets 75 and 60, for which
    // that reading would not be valid.
    RecordingWindow::Open(90, list, [](WindowMessage& m) {
        if (m.number == 31) m.carried = {reinterpret_cast<const char*>(m.values[0])};
    });
    // Index 4 is held and 77 is not, and the extra byte is half of a two-byte record. One 31
    // between the opening 75 and the closing 60 shows that the last two are skipped.
    Pump(companion_packets::WithRecords(0x1a6, 4, companion_packets::Words({4, 77}) + "\x01"));
    ASSERT_EQ(Numbers(list), (std::vector<int>{75, 31, 60}));
    EXPECT_EQ(list[1].carried, (std::vector<std::string>{"9001"}));
    // The list copies the inventory entry of that index.
    EXPECT_EQ(list[1].values[1], 4);
}

TEST_F(PetAndCompanionPackets, StarvingHomunculusWarnsOncePerStep) {
    struct Case {
        std::vector<int> hungers;
        int warnings;
    };
    // Hunger 1, 5 and 10 warn, while 2, 4 and 11 do not. In {1, 2, 1} the 2 does not reset the
    // memory, so the second 1 stays silent; {5, 10} warns twice because 10 is a new step.
    const Case cases[] = {{{5, 5}, 1}, {{5, 10}, 2}, {{1, 2, 1}, 1}, {{11, 4}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.hungers));
        Lines().clear();
        // The memory outlives a case. Left at 5 by the first row, it would silence the 5 of {5,
        // 10} and give one warning where two are expected.
        Pets().m_homunWarnedHunger = 0;
        for (int hunger : c.hungers) Pump(HomunInfo(hunger));
        EXPECT_EQ(CountLines(1018), c.warnings);
    }
    EXPECT_EQ(Pets().m_homunName, "Bramblet");
    EXPECT_EQ(Pets().m_homunLevel, 9);
    EXPECT_EQ(Pets().m_homunMaxHp, 120);
    EXPECT_EQ(Pets().m_homunExp, 5000);
}

TEST_F(PetAndCompanionPackets, HomunStateNeedsItsActorForJobAndPresence) {
    // With no actor in view the id is stored all the same, but presence stays 0, so a known id
    // alone does not mean that the homunculus is there.
    Pump(Fixed(0x230, 12, {{2, 1, 0}, {4, 4, kHomunId}}));
    EXPECT_EQ(Pets().m_homunId, int(kHomunId));
    EXPECT_EQ(Pets().m_homunPresent, 0);
    AddActor(kHomunId)->m_job = 6001;
    // The kind 0 packet has to be sent again now that the actor exists: this time it also sets
    // presence and copies job 6001. Kind 2 then sets hunger, and 0x7db with code 5 sets HP.
    Pump(Fixed(0x230, 12, {{2, 1, 0}, {4, 4, kHomunId}}) +
         Fixed(0x230, 12, {{2, 1, 2}, {4, 4, kHomunId}, {8, 4, 44}}) +
         Fixed(0x7db, 8, {{2, 2, 5}, {4, 4, 61}}));
    EXPECT_EQ(Pets().m_homunPresent, 1);
    EXPECT_EQ(Pets().m_homunKind, 6001);
    EXPECT_EQ(Pets().m_homunHunger, 44);
    EXPECT_EQ(Pets().m_homunHp, 61);
}

TEST_F(PetAndCompanionPackets, MercenaryValuesWaitForItsInformation) {
    // No mercenary is known yet, so this HP must be dropped; the identical packet is accepted
    // later, once the information has come.
    Pump(Fixed(0x2a2, 8, {{2, 2, 5}, {4, 4, 70}}));
    EXPECT_EQ(Pets().m_mercHp, 0);
    // One skill is put in beforehand so that the empty list expected below shows the information
    // packet clearing it.
    g_clientContext.SkillLists().m_mercSkills = {PlayerSkillInfo()};
    AddActor(kMercId)->m_job = 6017;
    // Order matters within this pump: the information comes first and the values after it count.
    // Code 5 sets HP to 70 and code 190 sets faith to 12. The name lies at 22, directly before the
    // field at 46, and its "%n" must stay plain text.
    Pump(Named(Fixed(0x29b, 80,
                     {{2, 4, kMercId}, {6, 2, 33}, {46, 2, 50}, {48, 4, 900}, {52, 4, 1000}, {70, 4, 3}}),
               22, "Hired%nHand") +
         Fixed(0x2a2, 8, {{2, 2, 5}, {4, 4, 70}}) + Fixed(0x2a2, 8, {{2, 2, 190}, {4, 4, 12}}) +
         Fixed(0x2a2, 8, {{2, 2, 999}, {4, 4, 12}}));
    EXPECT_TRUE(g_clientContext.SkillLists().m_mercSkills.empty());
    EXPECT_EQ(Pets().m_mercId, int(kMercId));
    EXPECT_EQ(Pets().m_mercKind, 6017);
    EXPECT_EQ(Pets().m_mercName, "Hired%nHand");
    EXPECT_EQ(Pets().m_mercCombat[0], 33);
    EXPECT_EQ(Pets().m_mercMaxHp, 1000);
    EXPECT_EQ(Pets().m_mercSummons, 3);
    EXPECT_EQ(Pets().m_mercHp, 70);
    EXPECT_EQ(Pets().m_mercFaith, 12);
}

TEST_F(PetAndCompanionPackets, CompanionValuesRedrawItsGauge) {
    RecordingActor* companion = AddActor(kPetId);
    // The actor is already in view, yet the value is dropped: what has to come first is the
    // companion's information packet, not its actor.
    Pump(Fixed(0x81e, 8, {{2, 2, 5}, {4, 4, 10}}));
    EXPECT_EQ(Pets().m_companionHp, 0);
    Pump(Fixed(0x81d, 22, {{2, 4, kPetId}, {6, 4, 30}, {10, 4, 60}}) +
         Fixed(0x81e, 8, {{2, 2, 8}, {4, 4, 25}}));
    EXPECT_EQ(Pets().m_companionHp, 30);
    EXPECT_EQ(Pets().m_companionMaxSp, 25);
    // One 34 for the information and one for the changed maximum SP; the value dropped at the
    // start redrew nothing.
    EXPECT_EQ(companion->Numbers(), (std::vector<int32_t>{34, 34}));
}

TEST_F(PetAndCompanionPackets, MonsterInfoOpensItsWindowButForTheHiddenMonsters) {
    // The hidden monster has to go first, since a window opened for 1002 would still be there and
    // spoil the check for none.
    Pump(Fixed(0x18c, 29, {{2, 2, 1286}}));
    EXPECT_EQ(g_windowMgr.GetWindow(77), nullptr);
    Pump(Fixed(0x18c, 29, {{2, 2, 1002}}));
    EXPECT_NE(g_windowMgr.GetWindow(77), nullptr);
}

TEST_F(PetAndCompanionPackets, TheHomunculusHearsAnEmptyNameOnlyWhileItsWindowShows) {
    RecordingActor* homun = AddActor(kHomunId);
    // Sent while no homunculus id is set, though an actor is in view. The check two sends later
    // covers this one as well.
    Game().SendMsg(mode_msgs::kTellHomunculus, 0, 0, 0, 0);
    Pets().m_homunId = int(kHomunId);
    Game().SendMsg(mode_msgs::kTellHomunculus, 0, 0, 0, 0);
    EXPECT_TRUE(homun->messages.empty()) << "no window";
    RecordingWindow* window = RecordingWindow::Register(window_ids::kHomunInfoWnd);
    window->SetShow(0);
    Game().SendMsg(mode_msgs::kTellHomunculus, 0, 0, 0, 0);
    EXPECT_TRUE(homun->messages.empty()) << "hidden";
    // Id, actor, window and visibility now all hold, and the single 9 shows that the earlier sends
    // were dropped, not kept for later.
    window->SetShow(1);
    Game().SendMsg(mode_msgs::kTellHomunculus, 0, 0, 0, 0);
    EXPECT_EQ(homun->Numbers(), std::vector<int32_t>{9});
}

}  // namespace
}  // namespace game_test
