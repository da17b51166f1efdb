// The actor appearance packets: every layout's record, message and appear argument, the names,
// the class an actor is made as, the spawn effect, the gauge, the marks and the companions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/game_option_flags.h"
#include "context/player_status.h"
#include "game/mode_actor_names.h"
#include "game/mode_map_marks.h"
#include "game/packed_cells.h"
#include "packet_pump.h"
#include "recording_actor.h"
#include "world/world.h"
#include "writers/actor_appearance_writer.h"

namespace game_test::appearance_packets {

using game_packets::ActorAppearance;
using game_packets::Appearance;

constexpr uint32_t kAccountId = 2000001, kNewId = 7100;

// Each test fills an Appearance, has ActorAppearance write it as a packet and pumps it through the
// game. Make stands in for the game's own maker of actors, so the test can see which class was
// asked for, while the RecordingActor it returns keeps the messages that follow.
class AppearancePackets : public PacketPump {
protected:
    void SetUp() override {
        PacketPump::SetUp();
        g_clientContext.PlayerStatus().m_accountId = kAccountId;
        // Both statics outlive a test because Make has no fixture object to keep them in, so they
        // are reset before Make is installed.
        s_made.clear();
        s_forward = false;
        Game().m_newAppearingActor = &Make;
    }

    // An actor that keeps the job it is made for.
    static CGameActor* Make(CGameMode&, bool forJob, int32_t job) {
        // The flag has to be in s_forward before a packet is pumped, since it is copied here when
        // the actor is made. s_made only notes the pointer and never deletes it.
        auto* actor = new RecordingActor;
        actor->m_job = job;
        actor->forward = s_forward;
        s_made.push_back({actor, forJob});
        return actor;
    }

    // A standing player character of job 4 at the cell bytes 12 34 56, or walking by the move
    // bytes 12 34 56 78 9a 88, with every other field distinct.
    static Appearance Values(uint32_t id = kNewId) {
        Appearance v;
        v.actorId = id;
        v.job = 4;
        v.speed = 150;
        v.body = 3;
        v.health = 5;
        // This value, the weapon and the options need more than 16 bits, so a layout with a narrow
        // field shows itself: 0x00120001 comes out as 1, and 0x00050002 as 2.
        v.effect = 0x00120001;
        v.hair = 9;
        v.weapon = 0x00050002;
        v.acc1 = 11;
        v.shield = 12;
        v.hairPalette = 14;
        v.emblem = 17;
        v.stateValue = 18;
        v.options = 0x00018000;
        v.sex = 1;
        v.level = 77;
        v.moveTime = 5000;
        // Cells are packed as 10 bits of x, 10 bits of y and, when standing, 4 bits of direction.
        // From 12 34 56: x is 0x12 * 4 + (0x34 >> 6) = 72, y is 0x34 * 16 + 5 = 837, and the last
        // four bits give direction 6.
        const uint8_t cells[6] = {0x12, 0x34, 0x56, 0x78, 0x9a, 0x88};
        std::copy(std::begin(cells), std::end(cells), v.cells);
        return v;
    }

    // Gives null when fewer actors were made, so a test can assert on it before reading the actor.
    RecordingActor* Made(size_t i = 0) { return s_made.size() > i ? s_made[i].first : nullptr; }

    // The bool is the forJob argument: true when the actor of its job was asked for, false for a
    // player character.
    static inline std::vector<std::pair<RecordingActor*, bool>> s_made;
    static inline bool s_forward = false;
};

// What one packet id should lead to. The message number is `created` when the packet makes the
// actor and `existing` when the id is already known; `appear` is the second message value on
// creation. The flags tell whether the record is a walking one, which fields are 32 bits wide, and
// whether the shield value reaches the record.
struct LayoutCase {
    uint16_t id;
    int existing, created, appear;
    bool move, weaponWord, wideEffect, wideOptions, shieldField;
};

// clang-format off
constexpr LayoutCase kLayouts[] = {
    {0x078, 3, 4, 0, false, false, false, false, true},   {0x07c, 3, 4, 1, false, false, false, false, true},
    {0x079, 3, 4, 2, false, false, false, false, true},   {0x1d8, 124, 121, 0, false, true, false, false, false},
    {0x1d9, 124, 121, 2, false, true, false, false, false}, {0x22a, 124, 121, 0, false, true, true, true, false},
    {0x22b, 124, 121, 2, false, true, true, true, false}, {0x2ee, 124, 121, 0, false, true, true, true, false},
    {0x2ed, 124, 121, 2, false, true, true, true, false}, {0x7f9, 124, 121, 0, false, true, true, true, false},
    {0x857, 124, 121, 0, false, true, true, true, false}, {0x915, 124, 121, 0, false, true, true, true, false},
    {0x7f8, 124, 121, 2, false, true, true, true, false}, {0x858, 124, 121, 2, false, true, true, true, false},
    {0x90f, 124, 121, 2, false, true, true, true, false}, {0x07b, 5, 6, 0, true, false, false, false, true},
    {0x1da, 123, 122, 0, true, true, false, false, false}, {0x22c, 123, 122, 0, true, true, true, true, false},
    {0x2ec, 123, 122, 0, true, true, true, true, false},  {0x7f7, 123, 122, 0, true, true, true, true, false},
    {0x856, 123, 122, 0, true, true, true, true, false},  {0x914, 123, 122, 0, true, true, true, true, false},
};
// clang-format on

TEST_F(AppearancePackets, EveryLayoutGivesItsRecordMessageAndAppearArgument) {
    // Each layout gets an id of its own; otherwise the second one would update the first one's
    // actor and never show its creation message.
    uint32_t id = kNewId;
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(testing::Message() << std::hex << c.id);
        s_made.clear();
        const std::string packet = ActorAppearance(c.id, Values(++id));
        Pump(packet);
        RecordingActor* actor = Made();
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(Game().FindActor(id), actor);
        ASSERT_FALSE(actor->messages.empty());
        const RecordingActor::Message& m = actor->messages[0];
        EXPECT_EQ(m.number, c.created);
        EXPECT_EQ(m.values[1], c.appear);
        // Taken from the maker's argument and used again below, where it also decides whether the
        // record has a sex.
        const bool forJob = s_made[0].second;
        EXPECT_EQ(forJob, c.id == 0x7c) << "job 4 is a player character's everywhere but in 0x7c";
        const int32_t weapon = c.weaponWord ? 0x00050002 : 2;
        const int32_t effect = c.wideEffect ? 0x00120001 : 1;
        // The narrow field holds only 0x8000 of 0x00018000, and being signed it widens to
        // 0xFFFF8000. 0x7c gives 0 in any case.
        const int32_t options = c.id == 0x7c ? 0 : c.wideOptions ? 0x00018000 : int32_t(0xFFFF8000);
        if (c.move) {
            const ActorMoveInfo& r = m.walking;
            EXPECT_EQ(r.id, int32_t(id));
            EXPECT_EQ(r.job, 4);
            EXPECT_EQ(r.sex, 1);
            EXPECT_EQ(r.startTime, 5000u);
            EXPECT_EQ(std::make_pair(r.srcX, r.srcY), std::make_pair(72, 837));
            // The destination follows the source without a gap: the low half of 0x56 and the top
            // six bits of 0x78 give 6 * 64 + 30 = 414, the two bits left over and 0x9a give 154,
            // and 0x88 splits into the sub-cells 8 and 8.
            EXPECT_EQ(std::make_pair(r.dstX, r.dstY), std::make_pair(414, 154));
            EXPECT_EQ(std::make_pair(r.subX, r.subY), std::make_pair(8, 8));
            EXPECT_EQ(r.speed, 150);
            EXPECT_EQ(r.objectType, 9) << "position 9 holds the hair style";
            EXPECT_EQ(r.unused1[0], weapon);
            EXPECT_EQ(r.unused2[0], c.shieldField ? 12 : 0);
            EXPECT_EQ(std::make_tuple(r.bodyState, r.healthState, r.effectState),
                      std::make_tuple(3, 5, effect));
            EXPECT_EQ(r.kind, 14);
            EXPECT_EQ(r.statePair[0], 18);
            EXPECT_EQ(r.statePair[1], options);
        } else {
            const ActorAppearInfo& r = m.standing;
            EXPECT_EQ(r.id, int32_t(id));
            EXPECT_EQ(r.job, 4);
            EXPECT_EQ(r.sex, forJob ? 0 : 1) << "an actor of its job comes without a sex";
            EXPECT_EQ(std::make_tuple(r.cellX, r.cellY, r.direction), std::make_tuple(72, 837, 6));
            EXPECT_EQ(r.speed, 150);
            EXPECT_EQ(r.objectType, 9);
            EXPECT_EQ(r.unused1[0], weapon);
            EXPECT_EQ(r.flagEmblemVersion, c.shieldField ? 12 : 0) << "a player character's shield field";
            EXPECT_EQ(std::make_tuple(r.bodyState, r.healthState, r.effectState),
                      std::make_tuple(3, 5, effect));
            EXPECT_EQ(r.kind, 14);
            EXPECT_EQ(r.emblemVersion, c.id == 0x7c ? 0 : 17);
            EXPECT_EQ(r.statePair[1], options);
        }
        EXPECT_EQ(actor->m_level, c.id == 0x2ec ? 0 : 77) << "0x2ec's 67 bytes end before the level";
        // Only the messages are cleared. s_made keeps its one entry, so a size of 1 after the
        // repeat proves that no second actor was made.
        actor->messages.clear();
        Pump(packet);
        EXPECT_EQ(s_made.size(), 1u) << "the same id again updates the actor";
        ASSERT_FALSE(actor->messages.empty());
        EXPECT_EQ(actor->messages[0].number, c.existing);
        // An update carries 0 here even for layouts whose creation message has 1 or 2.
        EXPECT_EQ(actor->messages[0].values[1], 0);
    }
}

// With the type left alone, kLayouts has these three ids send message 121 with 2, 0 and 2. Type 5
// turns that into message 4 with 1, 0 and 1, so both the number and the argument depend on the
// type.
TEST_F(AppearancePackets, TheObjectTypeDecidesTheMessagesOfTheNewerLayouts) {
    // Type 5 in 0x7f8 and 0x915: the actor of its job, told with the older messages; the shield field
    // carries the emblem version.
    for (auto [id, created, appear] : {std::tuple{0x7f8, 4, 1}, {0x915, 4, 0}, {0x90f, 4, 1}}) {
        s_made.clear();
        // Adding the packet id keeps the actor ids apart, for example 7100 + 0x7f8 = 9140, so each
        // case creates its actor.
        Appearance v = Values(kNewId + static_cast<uint32_t>(id));
        v.type = 5;
        Pump(ActorAppearance(static_cast<uint16_t>(id), v));
        ASSERT_NE(Made(), nullptr);
        EXPECT_TRUE(s_made[0].second);
        EXPECT_EQ(Made()->messages[0].number, created);
        EXPECT_EQ(Made()->messages[0].values[1], appear);
        // 17 is the emblem value from Values, not its shield value 12, and a player character in
        // these same layouts has 0 here.
        EXPECT_EQ(Made()->messages[0].standing.flagEmblemVersion, 17);
        EXPECT_EQ(Made()->messages[0].standing.sex, 0);
    }
}

TEST_F(AppearancePackets, TheClassComesFromTheJobOrTheObjectType) {
    struct Case {
        uint16_t id;
        uint8_t type;
        int16_t job;
        bool forJob;
    };
    // In 0x1d8 the job decides, and the values sit at the edges: 45 and 3999 are actors of their
    // job, 4000 is a player character again, 6001 is not and 6053 is. The negative job -5 counts
    // as a player character. In 0x7f8 and 0x914 the type decides instead, so job 1002 with type 0
    // still makes a player character.
    const Case cases[] = {
        {0x78, 0, 1002, true},   {0x78, 0, 44, false},    {0x78, 9, 4, true},      {0x79, 9, 4, false},
        {0x1d8, 0, 45, true},    {0x1d8, 0, 3999, true},  {0x1d8, 0, 4000, false}, {0x1d8, 0, 6001, true},
        {0x1d8, 0, 6053, false}, {0x1d8, 0, -5, false},   {0x22c, 9, 4, true},     {0x1da, 9, 4, false},
        {0x2ec, 9, 4, true},     {0x7f8, 0, 1002, false}, {0x7f8, 5, 4, true},     {0x914, 0, 1002, false},
        {0x7c, 0, 4, true},
    };
    uint32_t id = kNewId;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.id << std::dec << " type " << int(c.type) << " job " << c.job);
        s_made.clear();
        Appearance v = Values(++id);
        v.type = c.type;
        // A negative job travels as its 16-bit pattern, -5 as 0xFFFB, and has to be read back as
        // signed.
        v.job = static_cast<uint16_t>(c.job);
        Pump(ActorAppearance(c.id, v));
        ASSERT_EQ(s_made.size(), 1u);
        EXPECT_EQ(s_made[0].second, c.forJob);
        // 0x79 and 0x1da leave the kind at 0 although their cases set type 9. The 0x1d8 cases all
        // have type 0, so for them both branches expect the same.
        EXPECT_EQ(Made()->m_actorKind, c.id == 0x79 || c.id == 0x1da || c.id == 0x1d8 ? 0 : c.type);
    }
}

TEST_F(AppearancePackets, JobsOutsideEveryTableStillMakeAnActor) {
    // The game's own maker replaces the recording one here, so s_made stays empty and the actors
    // are looked up by id instead.
    Game().m_newAppearingActor = &CGameMode::NewAppearingActor;
    uint32_t id = kNewId;
    for (int16_t job : {int16_t{-1}, int16_t{-32768}, int16_t{32767}, int16_t{4000}})
        for (uint8_t type : {uint8_t{0}, uint8_t{5}}) {
            Appearance v = Values(++id);
            v.type = type;
            v.job = static_cast<uint16_t>(job);
            // The first packet has the odd job; the second is an ordinary walking one with the
            // next id. Both go in one pump, so finding the second actor shows that reading went on
            // past the first. After the increment the odd actor is id - 1.
            Pump(ActorAppearance(0x7f8, v) + ActorAppearance(0x22c, Values(++id)));
            EXPECT_NE(Game().FindActor(id - 1), nullptr) << job;
            EXPECT_NE(Game().FindActor(id), nullptr) << job;
        }
}

TEST_F(AppearancePackets, NamesRunToThePacketsEndAndMoveEntriesKeepAKnownOne) {
    Appearance v = Values();
    v.name = "Vexalo";
    // The last argument is the packet's length. The name starts at byte 64, so 64 leaves no room
    // for it and 70 holds exactly the six letters of "Vexalo".
    Pump(ActorAppearance(0x7f8, v, 64));
    // Asked with contains, as operator[] would add an empty entry and spoil the check.
    EXPECT_FALSE(Game().Names().m_actorNames.contains(kNewId)) << "64 bytes end where the name begins";
    Pump(ActorAppearance(0x7f8, v, 70));
    EXPECT_EQ(Game().Names().m_actorNames[kNewId], "Vexalo");
    // The explicit length keeps the zero and the two letters after it in the string; without it
    // the name would already end at "Ny" before reaching the packet.
    v.name = std::string("Ny\0ra", 5);
    Pump(ActorAppearance(0x856, v));
    EXPECT_EQ(Game().Names().m_actorNames[kNewId], "Vexalo") << "a move entry keeps the known name";
    Pump(ActorAppearance(0x7f9, v));
    EXPECT_EQ(Game().Names().m_actorNames[kNewId], "Ny") << "the others replace it, cut at a zero";
    // An id without a stored name, so the same move packet that left "Vexalo" alone now stores
    // one.
    v.actorId = kNewId + 1;
    Pump(ActorAppearance(0x856, v));
    EXPECT_EQ(Game().Names().m_actorNames[kNewId + 1], "Ny")
        << "and a move entry names an actor it does not know";

    Appearance fixed = Values(kNewId + 2);
    fixed.name = "Ignored";
    // This layout has a fixed size with neither name nor level in it, so the name given above
    // never reaches the packet and the actor's level stays 0.
    const std::string packet = ActorAppearance(0x2ec, fixed);
    ASSERT_EQ(packet.size(), 67u);
    Pump(packet);
    EXPECT_FALSE(Game().Names().m_actorNames.contains(kNewId + 2));
    ASSERT_NE(Game().FindActor(kNewId + 2), nullptr);
    EXPECT_EQ(Game().FindActor(kNewId + 2)->m_level, 0);
}

TEST_F(AppearancePackets, ASpawnedPlayerCharacterShowsTheSpawnEffectUnlessBitSixSaysNot) {
    // Switched on so that a count of 0 below comes from the packet and not from the option.
    g_clientContext.GameOptionFlags().m_isEffectOn = 1;
    auto spawnEffects = [](const CGameActor* actor) {
        int n = 0;
        for (const AttachedEffect& e : actor->m_effectList) n += e.effectId == 344;
        return n;
    };
    struct Case {
        uint16_t id;
        uint32_t effect;
        int16_t job;
        int expected;
    };
    uint32_t id = kNewId;
    // The first four ids are the ones whose appear argument is 2 in kLayouts. 0x40 is bit six and
    // silences the effect in 0x22b, job 1002 is no player character, and 0x78 has appear 0, so
    // only the first two cases show it.
    for (const Case& c : {Case{0x79, 0, 4, 1}, Case{0x1d9, 0, 4, 1}, Case{0x22b, 0x40, 4, 0},
                          Case{0x2ed, 0, 1002, 0}, Case{0x78, 0, 4, 0}}) {
        s_made.clear();
        Appearance v = Values(++id);
        v.effect = c.effect;
        v.job = static_cast<uint16_t>(c.job);
        v.options = 0;
        Pump(ActorAppearance(c.id, v));
        ASSERT_NE(Made(), nullptr);
        EXPECT_EQ(spawnEffects(Made()), c.expected) << std::hex << c.id;
    }
}

TEST_F(AppearancePackets, TheGaugeSizeIsKeptOnceAndTheHitPointsGoToTheGauge) {
    Appearance v = Values();
    v.type = 5;
    v.gauge = 255;
    v.hp = 50;
    v.maxHp = 100;
    v.options = 0;
    Pump(ActorAppearance(0x914, v));
    RecordingActor* actor = Made();
    ASSERT_NE(actor, nullptr);
    // Collects the values of message 145, which carries the gauge's hit points first and their
    // maximum second.
    auto gauges = [actor] {
        std::vector<std::array<intptr_t, 4>> out;
        for (const auto& m : actor->messages)
            if (m.number == 145) out.push_back(m.values);
        return out;
    };
    EXPECT_EQ(actor->m_monsterGageRows, 24) << "a byte's gauge is held to a window that fits a screen";
    EXPECT_EQ(gauges(), (std::vector<std::array<intptr_t, 4>>{{50, 100, 1, 0}}));
    // The lambda looks through all recorded messages, so the old ones must go before the next
    // packet.
    actor->messages.clear();
    // A size of 2 would be valid by itself; it differs from 24 so that overwriting the stored size
    // would show.
    v.gauge = 2;
    // All bits set reads as -1 in the signed message value.
    v.hp = 0xFFFFFFFF;
    Pump(ActorAppearance(0x915, v));
    EXPECT_EQ(actor->m_monsterGageRows, 24) << "a size once set stays";
    EXPECT_EQ(gauges(), (std::vector<std::array<intptr_t, 4>>{{-1, 100, 0, 0}})) << "-1 removes the gauge";
    actor->messages.clear();
    v.type = 1;
    Pump(ActorAppearance(0x915, v));
    EXPECT_TRUE(gauges().empty()) << "type 1 shows none";
}

TEST_F(AppearancePackets, MarkedActorsCarryTheirMarksAlong) {
    // The marks start at cell 1, 1, which no packet here uses, so an entry that moved can be told
    // from one left alone.
    Game().Marks().m_partyMarks[kNewId] = {1, 1, 0xFF00FF00};
    Game().Marks().m_guildMarks[kNewId] = {1, 1, 0xFF0000FF};
    Game().Marks().m_guildMarks[kNewId + 1] = {1, 1, 0};
    Pump(ActorAppearance(0x1d8, Values()) + ActorAppearance(0x78, Values(kNewId + 1)));
    ASSERT_EQ(s_made.size(), 2u);
    EXPECT_EQ(Made(0)->m_isMarked, 1);
    EXPECT_EQ(Made(1)->m_isMarked, 0) << "0x78 comes before the marks";
    // Depends on the pump before it: only an actor flagged as marked moves its marks. The first
    // actor's party and guild marks go to the walk's destination 414, 154, not to its start at 72,
    // 837. The second has a guild mark but no flag, so its entry stays at 1, 1.
    Pump(ActorAppearance(0x1da, Values()) + ActorAppearance(0x22c, Values(kNewId + 1)));
    EXPECT_EQ(std::make_pair(Game().Marks().m_partyMarks[kNewId].x, Game().Marks().m_partyMarks[kNewId].y),
              std::make_pair(414, 154));
    EXPECT_EQ(std::make_pair(Game().Marks().m_guildMarks[kNewId].x, Game().Marks().m_guildMarks[kNewId].y),
              std::make_pair(414, 154));
    EXPECT_EQ(Game().Marks().m_guildMarks[kNewId + 1].x, 1) << "an unmarked actor leaves its entry alone";
    EXPECT_FALSE(Game().Marks().m_partyMarks.contains(kNewId + 1));
}

TEST_F(AppearancePackets, CompanionsPetsAndGuildsAreRecognised) {
    CCompanions& companions = g_clientContext.Companions();
    // The ids are set before the packets, since an appearing actor is recognised as the pet or the
    // homunculus by comparing its id with these.
    companions.m_petActorId = int(kNewId);
    companions.m_homunId = int(kNewId + 1);
    // Has to precede the packets, because Make hands the flag to the actor at creation.
    s_forward = true;
    Appearance pet = Values();
    pet.job = 1002;
    pet.hair = 100;
    pet.acc1 = 10;
    pet.options = 0;
    Pump(ActorAppearance(0x78, pet));
    EXPECT_EQ(companions.m_petAccessory, 10);

    Appearance homunculus = Values(kNewId + 1);
    homunculus.type = 8;
    homunculus.job = 6001;
    homunculus.options = 0;
    Pump(ActorAppearance(0x7f8, homunculus));
    EXPECT_EQ(Game().GetModeFlag(ActorModeFlag::Homunculus), 1);
    EXPECT_EQ(Game().GetModeFlag(ActorModeFlag::Mercenary), 0);

    Appearance guard = Values(kNewId + 2);
    guard.job = 1285;
    guard.effect = 0;
    // For this job the two fields are the halves of the guild id, acc2 the high one: 1 * 0x10000 +
    // 2 = 0x10002. The shield field carries the emblem version.
    guard.acc2 = 1;
    guard.acc3 = 2;
    guard.shield = 7;
    guard.options = 0;
    Pump(ActorAppearance(0x78, guard));
    CGameActor* actor = Game().FindActor(kNewId + 2);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->GetEffectiveJob(), 1285);
    EXPECT_EQ(actor->GetGuildId(), 0x10002);
    EXPECT_EQ(actor->GetEmblemVersion(), 7);
}

}  // namespace game_test::appearance_packets
