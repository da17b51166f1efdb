// A handler file's rows joined with the others into the dispatch's table: a new row is found and run
// on the mode's context beside the existing files' rows, and rows that clash are refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "game/handlers/handler_context.h"
#include "game/handlers/handler_file_rows.h"
#include "game/mode_menus_and_talk.h"
#include "net/packet_builder.h"
#include "packet_pump.h"

namespace game_test {
namespace {

constexpr uint16_t kNewId = 0x74;
constexpr uint32_t kNpcId = 110042;

// What the new row's handler was given.
struct Seen {
    CGameMode* mode = nullptr;
    std::vector<uint8_t> bytes;
};
Seen g_seen;

void OnNewPacket(HandlerContext& context, Packet p) { g_seen = {&context.mode, {p.begin(), p.end()}}; }

constexpr PacketRow kNewRows[] = {{kNewId, OnNewPacket}};

std::vector<uint8_t> WithNpc(uint16_t id) {
    PacketBuilder p(id, 6);
    p.U32(2, kNpcId);
    return p.Take();
}

class HandlerRows : public PacketPump {
protected:
    void SetUp() override {
        PacketPump::SetUp();
        g_seen = {};
    }
};

TEST_F(HandlerRows, ANewFilesRowIsDispatchedBesideTheExistingFilesRows) {
    EXPECT_FALSE(HasPacketRow(kNewId));
    const PacketTable table{NpcDialogPacketRows(), kNewRows};
    HandlerContext context = MakeHandlerContext(Game());
    for (uint16_t id : {kNewId, uint16_t{0xb5}}) {
        const std::vector<uint8_t> bytes = WithNpc(id);
        const PacketTreatment treatment = table.Find(id);
        ASSERT_NE(treatment, nullptr) << std::hex << id;
        treatment(context, bytes);
    }
    EXPECT_EQ(g_seen.mode, &Game());
    EXPECT_EQ(g_seen.bytes, WithNpc(kNewId));
    // The NPC talk file's own row ran its handler on the same context.
    EXPECT_EQ(Game().Menus().m_talkingNpcId, kNpcId);
    EXPECT_EQ(table.Find(0xb4), GamePacketTable().Find(0xb4));
    EXPECT_EQ(table.Find(0x80), nullptr);
}

TEST_F(HandlerRows, AnIdInTwoRowsOrBeyondTheSpanIsAFaultOfTheTables) {
    constexpr PacketRow kClash[] = {{0xb5, OnNewPacket}};
    constexpr PacketRow kBeyond[] = {{PacketTable::kIdSpan, OnNewPacket}};
    EXPECT_THROW(PacketTable({NpcDialogPacketRows(), kClash}), std::logic_error);
    EXPECT_THROW(PacketTable({kNewRows, kNewRows}), std::logic_error);
    EXPECT_THROW(PacketTable({kBeyond}), std::logic_error);
    EXPECT_NO_THROW(GamePacketTable());
}

}  // namespace
}  // namespace game_test
