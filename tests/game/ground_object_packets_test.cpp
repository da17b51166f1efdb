// Items on the ground and ground skill units coming into view: one object per id, the layouts'
// fields, the skill-unit list, the creation gates and the units that write a text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actor/graffiti_skill.h"
#include "actor/ground_objects.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "game/mode_actors_in_view.h"
#include "packet_pump.h"
#include "world/world.h"
#include "writers/chat_packet_writer.h"

namespace game_test {
namespace {

using chat_packets::Fixed;
using chat_packets::WithText;

// Builds item and skill-unit packets byte by byte, pumps them through the running mode and checks
// what ends up in the world's m_items and m_skills and in the mode's list of unit ids. The object
// and the list entry are checked apart, because a unit can be listed without an object being made,
// and a text makes an object without being listed. Packets joined into one string are handled in
// order within one Pump, which is how repeats of an id are tested.
constexpr uint32_t kOwnId = 2000001, kOtherPlayerId = 2000002;

class GroundObjectPackets : public PacketPump {
protected:
    void SetUp() override {
        PacketPump::SetUp();
        // Makes kOwnId the player's own id, which the hiding test needs to tell the player's unit
        // from another's.
        g_clientContext.PlayerStatus().m_accountId = kOwnId;
    }
    CWorld& World() { return *Game().m_world; }
    std::vector<uint32_t>& Listed() { return Game().InView().m_skillUnitIds; }
    size_t Graffiti() {
        // Graffiti share m_skills with the ordinary units, so the cast picks them out by their
        // actual type.
        return size_t(std::count_if(World().m_skills.begin(), World().m_skills.end(),
                                    [](CSkill* s) { return dynamic_cast<CGraffiSkill*>(s) != nullptr; }));
    }
};

// The same item on cell (20, 15) at sub-cell (8, 4), amount 3, in each layout.
std::string GroundItem(uint16_t id, uint32_t groundId) {
    // Each field is offset, size in bytes and value: {9, 2, 20} puts 20 into bytes 9 and 10. The
    // first two layouts differ in whether the amount stands before or after the two sub-cell
    // bytes; the last has an extra two-byte field at 8, which moves the rest on and makes 19
    // bytes.
    switch (id) {
        case 0x9d:
            return Fixed(id, 17,
                         {{2, 4, groundId},
                          {6, 2, 1201},
                          {8, 1, 1},
                          {9, 2, 20},
                          {11, 2, 15},
                          {13, 2, 3},
                          {15, 1, 8},
                          {16, 1, 4}});
        case 0x9e:
            return Fixed(id, 17,
                         {{2, 4, groundId},
                          {6, 2, 1201},
                          {8, 1, 1},
                          {9, 2, 20},
                          {11, 2, 15},
                          {13, 1, 8},
                          {14, 1, 4},
                          {15, 2, 3}});
        default:
            return Fixed(id, 19,
                         {{2, 4, groundId},
                          {6, 2, 1201},
                          {8, 2, 6},
                          {10, 1, 1},
                          {11, 2, 20},
                          {13, 2, 15},
                          {15, 1, 8},
                          {16, 1, 4},
                          {17, 2, 3}});
    }
}

TEST_F(GroundObjectPackets, GroundItemsArePlacedOncePerIdInEachLayout) {
    Pump(GroundItem(0x9d, 70001));
    ASSERT_EQ(World().m_items.size(), 1u);
    const CItem* lying = World().FindItem(70001);
    ASSERT_NE(lying, nullptr);
    EXPECT_EQ(lying->m_itemIdValue, 1201);
    EXPECT_EQ(lying->m_identified, 1);
    EXPECT_EQ(lying->m_isDropping, 0);

    for (uint16_t id : {0x9e, 0x84b}) {
        SCOPED_TRACE(id);
        // Gives each layout an id of its own: 0x9e is 158, so 70158, and 0x84b is 2123, so 72123.
        const uint32_t groundId = 70000u + id;
        Pump(GroundItem(id, groundId) + GroundItem(id, groundId));
        const CItem* item = World().FindItem(groundId);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(std::count(World().m_items.begin(), World().m_items.end(), item), 1) << "one object";
        EXPECT_EQ(item->m_isDropping, 1);
        EXPECT_EQ(item->m_extraValue, id == 0x84b ? 6 : 0);
        EXPECT_FLOAT_EQ(item->m_pos.x, lying->m_pos.x) << "the sub-cell is read where the layout keeps it";
        EXPECT_FLOAT_EQ(item->m_pos.z, lying->m_pos.z);
    }
    // One item from 0x9d and one from each of the two repeated packets. This total is what shows
    // that a repeat adds no second object, as the count above looks for a single pointer.
    EXPECT_EQ(World().m_items.size(), 3u);
}

// Both older layouts agree up to the kind at 14 and differ in length; nothing after the kind is
// set here.
std::string UnitOld(uint16_t id, uint32_t unit, uint32_t creator, uint8_t kind) {
    return Fixed(id, id == 0x11f ? 16 : 97,
                 {{2, 4, unit}, {6, 4, creator}, {10, 2, 20}, {12, 2, 15}, {14, 1, kind}});
}
// The packet's own length at offset 2 moves the later fields on by two compared with the older
// layouts. The last byte says whether the unit is shown.
std::string Unit8C7(uint32_t unit, uint32_t creator, uint8_t kind, uint8_t visible) {
    return Fixed(0x8c7, 19,
                 {{2, 2, 19},
                  {4, 4, unit},
                  {8, 4, creator},
                  {12, 2, 20},
                  {14, 2, 15},
                  {16, 1, kind},
                  {17, 1, 2},
                  {18, 1, visible}});
}
// The kind takes four bytes here, so it can hold 4000 and 4001, which the single byte of the other
// layouts can't.
std::string Unit99F(uint32_t unit, uint32_t creator, uint32_t kind) {
    return Fixed(0x99f, 22,
                 {{2, 2, 22},
                  {4, 4, unit},
                  {8, 4, creator},
                  {12, 2, 20},
                  {14, 2, 15},
                  {16, 4, kind},
                  {20, 1, 2},
                  {21, 1, 1}});
}

TEST_F(GroundObjectPackets, SkillUnitsAreMadeWithinTheKindGatesAndCarryTheirCreator) {
    struct Case {
        std::string packet;
        uint32_t unit;
        bool made;
    };
    // The kinds lie on both sides of the gates: 30 and 44 make nothing while 45 does, and 4000 is
    // the last kind made before 4001 is refused.
    const Case cases[] = {
        {UnitOld(0x11f, 501, kOtherPlayerId, 30), 501, false},
        {UnitOld(0x11f, 502, kOtherPlayerId, 45), 502, true},
        {UnitOld(0x1c9, 503, kOtherPlayerId, 130), 503, true},
        {Unit8C7(504, kOtherPlayerId, 44, 1), 504, false},
        {Unit99F(505, kOtherPlayerId, 4000), 505, true},
        {Unit99F(506, kOtherPlayerId, 4001), 506, false},
        {Unit8C7(507, kOtherPlayerId, 200, 1), 507, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        Pump(c.packet);
        const CSkill* unit = World().FindSkillObject(c.unit);
        ASSERT_EQ(unit != nullptr, c.made);
        if (unit) {
            EXPECT_EQ(unit->m_creatorId, int32_t(kOtherPlayerId));
        }
    }
    EXPECT_EQ(Listed(), (std::vector<uint32_t>{501, 502, 503, 504, 505, 506, 507}))
        << "a unit shown is listed whether or not it is made";
}

TEST_F(GroundObjectPackets, AnotherPlayersHiddenUnitLeavesTheListButStillUpdates) {
    // Showing 601 twice lists it twice but makes one object, so the hide that follows can show
    // that one entry goes and one stays.
    Pump(Unit8C7(601, kOtherPlayerId, 200, 1) + Unit8C7(601, kOtherPlayerId, 200, 1) +
         Unit8C7(602, kOwnId, 200, 1));
    ASSERT_EQ(Listed(), (std::vector<uint32_t>{601, 601, 602}));
    // The hiding packet for 601 also changes its kind from 200 to 201 and still reaches the
    // object, which stays in the world with its body switched off.
    Pump(Unit8C7(601, kOtherPlayerId, 201, 0) + Unit8C7(602, kOwnId, 200, 0));
    EXPECT_EQ(Listed(), (std::vector<uint32_t>{601, 602})) << "only the first entry, and never the player's";
    const CSkill* hidden = World().FindSkillObject(601);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->m_showBody, 0);
    EXPECT_EQ(World().m_skills.size(), 2u);
}

TEST_F(GroundObjectPackets, GraffitiNeedsItsTextAndEveryPacketWritesAnew) {
    // 0x8c7 of 19 bytes and 0x99f of 22 carry no text.
    Pump(Fixed(0x8c7, 19, {{2, 2, 19}, {4, 4, 701}, {16, 1, 176}}) +
         Fixed(0x99f, 22, {{2, 2, 22}, {4, 4, 702}, {16, 4, 176}}));
    EXPECT_TRUE(World().m_skills.empty());
    EXPECT_TRUE(Listed().empty());

    const std::string graffito =
        WithText(0x8c7, 19, "Hullo!", {{4, 4, 703}, {12, 2, 20}, {14, 2, 15}, {16, 1, 176}}, false);
    // 19 bytes of fields and 6 of text: no closing zero is sent, so the reader has to take the
    // text's end from the packet's length.
    ASSERT_EQ(graffito.size(), 25u);
    Pump(graffito + graffito);
    ASSERT_EQ(Graffiti(), 2u) << "no lookup: each packet makes its own";
    const auto* text = dynamic_cast<CGraffiSkill*>(World().m_skills[0]);
    EXPECT_STREQ(text->m_text, "Hullo!");
    EXPECT_EQ(text->m_unitId, 703);
    EXPECT_EQ(text->m_textCellX, 20);
    EXPECT_EQ(text->m_textCellY, 15);

    // 0x1c9's 80-byte text without its zero stays within its field.
    const std::string full(80, 'w');
    std::string old = Fixed(0x1c9, 97, {{2, 4, 704}, {10, 2, 3}, {12, 2, 4}, {14, 1, 30}, {16, 1, 1}});
    // Bytes 17 to 96 are swapped for the same number of characters, so the packet keeps its 97
    // bytes and the text fills its field to the end.
    old.replace(17, 80, full);
    Pump(old);
    ASSERT_EQ(Graffiti(), 3u);
    // Reading m_text as a C string matches only if a zero follows directly after the 80th
    // character.
    EXPECT_EQ(std::string(dynamic_cast<CGraffiSkill*>(World().m_skills[2])->m_text), full);
    EXPECT_TRUE(Listed().empty()) << "texts are not listed units";
}

}  // namespace
}  // namespace game_test
