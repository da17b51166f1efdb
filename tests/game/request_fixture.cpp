// The request tests' stage and the readers of what the mode sent and showed.
#include "game/request_fixture.h"

#include <algorithm>

#include "actor/player.h"

#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "net/packet_length_table.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "world/world.h"

namespace testing_support {

std::vector<ChatLine> ChatLines() {
    // Copies the pending lines and leaves them in the manager, so a second call returns them
    // again.
    std::vector<ChatLine> lines;
    for (const UIPendingChatLine& line : g_windowMgr.m_pendingChatLines)
        lines.push_back({line.text, line.colour, line.val2});
    return lines;
}

void WriteMessageTable() {
    std::string file;
    for (int n = 0; n < kMsgStringCount; ++n) file += "m" + std::to_string(n) + "#\r\n";
    // The path is relative to the current folder, and the file has to be written before the table
    // is loaded from it.
    WriteFile("data/msgStringTable.txt", file);
    LoadMsgStringTable();
}

int BoxesSaying(const BoxRecorder& boxes, const std::string& text) {
    return static_cast<int>(std::count_if(boxes.boxes.begin(), boxes.boxes.end(),
                                          [&text](const auto& box) { return box.text == text; }));
}

std::vector<uint8_t> PacketOf(uint16_t id, size_t length, std::initializer_list<PacketField> fields) {
    // Bytes start at zero, so a field that isn't listed is expected to be 0.
    std::vector<uint8_t> bytes(length);
    // Writes the low byte first: 0x29d with width 2 becomes 9d 02. A field reaching past the
    // length makes at() throw instead of writing outside the packet.
    const auto put = [&bytes](size_t at, int width, uint32_t value) {
        for (int i = 0; i < width; ++i)
            bytes.at(at + static_cast<size_t>(i)) = static_cast<uint8_t>(value >> (8 * i));
    };
    put(0, 2, id);
    for (const PacketField& field : fields) put(field.at, field.width, field.value);
    return bytes;
}

void ExpectTableLength(const std::vector<uint8_t>& packet) {
    // Stops here for a packet too short to hold the id read next.
    ASSERT_GE(packet.size(), 2u);
    const int id = packet[0] | packet[1] << 8;
    const auto [kind, length] = GetPacketLengthTable().GetLength(id);
    // Kind 1 means a fixed length. Kind 0 means the length is a minimum and the packet's own word
    // at offset 2 must equal its size.
    if (kind == 1) {
        EXPECT_EQ(packet.size(), static_cast<size_t>(length)) << std::hex << id;
    } else {
        EXPECT_EQ(kind, 0) << std::hex << id << " is not in the table";
        EXPECT_GE(packet.size(), static_cast<size_t>(length)) << std::hex << id;
        EXPECT_EQ(U16Of(packet, 2), packet.size()) << std::hex << id;
    }
}

void RequestTest::SetUp() {
    FreshStateTest::SetUp();
    m_stage.emplace();
    WriteMessageTable();
    ASSERT_NO_FATAL_FAILURE(m_stage->Enter(kNow));
    // Created after the mode has entered, so packets sent on entering aren't in the record.
    m_packets.emplace();
    // Without the chat window the manager keeps the lines, where the tests read them.
    g_windowMgr.DestroyWindowNow(g_windowMgr.GetWindow(window_ids::kChatWnd));
    g_windowMgr.m_pendingChatLines.clear();
}

void RequestTest::TearDown() {
    // Taken down in the reverse order of SetUp.
    m_packets.reset();
    m_stage.reset();
    FreshStateTest::TearDown();
}

CPlayer& RequestTest::Player() { return *Game().m_world->m_player; }

void RequestTest::ExpectSent(const std::vector<uint8_t>& packet) {
    // A wrong count returns at once, leaving the record uncleared.
    ASSERT_EQ(Packets().packets.size(), 1u);
    EXPECT_EQ(Packets().packets[0], packet);
    ExpectTableLength(Packets().packets[0]);
    Packets().Clear();
}

void RequestTest::OpenWindow(int id) { g_windowMgr.RegisterWindow(id, new UIWindow); }
void RequestTest::CloseWindow(int id) { g_windowMgr.DestroyWindowNow(g_windowMgr.GetWindow(id)); }

}  // namespace testing_support
