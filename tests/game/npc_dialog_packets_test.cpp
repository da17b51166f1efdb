// An NPC's talk from its first line to its end, the menu's entries, the warp list and results, the
// number input and the illustration's position.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/window_states.h"
#include "core/charset_codes.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "game/handlers/npc_menu_entries.h"
#include "game/mode_map_marks.h"
#include "game/mode_menus_and_talk.h"
#include "net/packet_builder.h"
#include "platform/window.h"
#include "recording_window.h"
#include "ui/controls/list_box.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/windows/dialogs/choose_warp_wnd.h"
#include "ui/windows/dialogs/choose_wnd.h"

namespace game_test::npc_dialog {
namespace {

// These tests feed raw server packets to the game mode through Pump and then look at what changed:
// the windows g_windowMgr holds, the busy flag and NPC id in Menus(), the chat lines and the
// packets sent back. Where the messages to a window matter, a RecordingWindow takes that window's
// place before the packet arrives; elsewhere the real window opens and is driven by keys or
// commands. Tests in which a window's action must reach the server first route
// g_uiMode.sendModeMsg to the game mode.
constexpr uint32_t kNpcId = 110042;

std::string Bytes(PacketBuilder& p) {
    const std::vector<uint8_t> bytes = p.Take();
    return std::string(bytes.begin(), bytes.end());
}

// 0xb4 or 0xb7: the NPC and its text to the packet's end, without a zero.
std::string Talk(uint16_t id, std::string_view text) {
    // The length field counts the eight bytes of id, length and NPC id as well as the text, so
    // "Buy::Leave" with its ten characters gives 18.
    PacketBuilder p(id, 8 + text.size());
    p.U16(2, static_cast<uint16_t>(8 + text.size()));
    p.U32(4, kNpcId);
    p.Text(8, text, text.size());
    return Bytes(p);
}

std::string WithNpc(uint16_t id) {
    PacketBuilder p(id, 6);
    p.U32(2, kNpcId);
    return Bytes(p);
}

class NpcDialog : public ChatPump {
protected:
    // The service type is a global that the first talk test sets to 10, so it goes back to 0 here
    // before the next test can see it.
    void TearDown() override {
        g_serviceSettings.serviceType = 0;
        ChatPump::TearDown();
    }
};

TEST_F(NpcDialog, ATalkRunsFromItsPrefixedLineToTheCloseButton) {
    g_serviceSettings.serviceType = 10;
    // Registered before the first packet, so that the window the packet opens is the recording
    // one, which keeps the texts that come with message 26.
    RecordingWindow* say = RecordingWindow::Register(16, {26});
    Pump(Talk(0xb4, "Welcome, traveller.") + WithNpc(0xb5));
    char prefix[8];
    // A bar and two hex digits make three characters. The mask holds the charset to one byte, so
    // the prefix cannot grow past two digits and fits the buffer with its zero.
    std::snprintf(prefix, sizeof prefix, "|%02x", LangIdToCharset(31) & 0xFF);
    EXPECT_EQ(say->Texts(26), std::vector<std::string>{prefix + std::string("Welcome, traveller.")});
    EXPECT_EQ(say->messages[0].values[1], intptr_t{kNpcId});
    EXPECT_EQ(Game().Menus().m_uiBusyA, 1);
    EXPECT_EQ(Game().Menus().m_talkingNpcId, kNpcId);

    // The empty entry between the two colons and the colon at the end must not keep the menu
    // window from opening.
    Pump(Talk(0xb7, "Buy::Leave:"));
    EXPECT_NE(g_windowMgr.GetWindow(17), nullptr);

    // Set by hand so that the value checked after the close packet does not depend on what the
    // menu packet did to it.
    Game().Menus().m_uiBusyA = 1;
    Pump(WithNpc(0xb6));
    // The full sequence since the window was registered is compared, so an extra, missing or
    // reordered message from any of the four packets fails here.
    EXPECT_EQ(say->Numbers(), (std::vector<int>{26, 25, 32, 32, 63}));
    EXPECT_EQ(Game().Menus().m_uiBusyA, 1) << "the player closes an open talk window";
}

// The counterpart to the close packet above: window 16 was never opened, so there is no button for
// the player to press and the packet itself must clear the busy flag. An open menu window, 17,
// does not count as the talk window. The NPC id is still taken from the packet.
TEST_F(NpcDialog, ACloseWithoutTheTalkWindowEndsTheTalk) {
    Game().Menus().m_uiBusyA = 1;
    g_windowMgr.MakeWindow(17);
    Pump(WithNpc(0xb6));
    EXPECT_EQ(Game().Menus().m_uiBusyA, 0);
    EXPECT_EQ(Game().Menus().m_talkingNpcId, kNpcId);
}

TEST_F(NpcDialog, LongTextsAreCutToTheirBuffers) {
    RecordingWindow* say = RecordingWindow::Register(16, {26});
    // The packet declares 3008 bytes. The window must get one text cut to size, neither several
    // pieces nor none at all.
    Pump(Talk(0xb4, std::string(3000, 'x')));
    ASSERT_EQ(say->Texts(26).size(), 1u);
    EXPECT_EQ(say->Texts(26)[0].size(), 2051u);
}

TEST_F(NpcDialog, ReturnOnTheClosePageEndsTheTalkAndEscLeavesItOpen) {
    // The talk window reports the player's keys through this hook. Forwarding it to the game mode
    // is what lets Return end in a packet and a cleared busy flag.
    g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) {
        return Game().SendMsg(msg, v1, v2, v3, v4);
    };
    // No recording window is registered here, so the real talk window opens and handles the keys.
    // The close packet puts it on its last page.
    Pump(Talk(0xb4, "Safe travels.") + WithNpc(0xb6));
    UIWindow* say = g_windowMgr.GetWindow(16);
    ASSERT_NE(say, nullptr);
    EXPECT_EQ(Game().Menus().m_uiBusyA, 1);

    // Emptied so that the checks below see just what the two keys send.
    m_packets->Clear();
    g_windowMgr.OnKeyDown(platform::VK_ESCAPE, {}, 1);
    Pump();
    // The same pointer shows that Escape neither closed the window nor made a new one.
    EXPECT_EQ(g_windowMgr.GetWindow(16), say);
    EXPECT_TRUE(m_packets->packets.empty());

    g_windowMgr.OnKeyDown(platform::VK_RETURN, {}, 1);
    Pump();
    // Return sends exactly one packet, 0x146, with the NPC's id behind the two id bytes; the
    // window closes and the busy flag drops in the same pump.
    ASSERT_EQ(m_packets->Ids(), std::vector<uint16_t>{0x146});
    EXPECT_EQ(testing_support::U32Of(m_packets->packets[0], 2), kNpcId);
    EXPECT_EQ(g_windowMgr.GetWindow(16), nullptr);
    EXPECT_EQ(Game().Menus().m_uiBusyA, 0) << "walking and chat are free again";
}

TEST_F(NpcDialog, AMenuChoiceGoesToTheServerAndCancelFreesThePlayer) {
    g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) {
        return Game().SendMsg(msg, v1, v2, v3, v4);
    };
    // The answer byte counts rows from 1, so OK on row 1, "Leave", sends 2. Cancel sends 255
    // whatever row is selected. The talk goes on after a choice, which keeps the player busy,
    // while cancelling frees him.
    struct Case {
        int button, row;
        uint8_t answer;
        int busyAfter;
    };
    for (const Case& c : {Case{kIdOk, 1, 2, 1}, Case{kIdCancel, 0, 255, 0}}) {
        Pump(Talk(0xb7, "Buy::Leave"));
        auto* choose = static_cast<UIChooseWnd*>(g_windowMgr.GetWindow(17));
        ASSERT_NE(choose, nullptr);
        ASSERT_EQ(choose->m_list->m_rows, (std::vector<std::string>{"Buy", "Leave"}));
        // The row is set straight in the list, without a click, so it must be chosen before the
        // command is sent.
        choose->m_list->m_selected = c.row;
        m_packets->Clear();
        // The flag lives in the window states and not in the window, so it would carry over from
        // the first case to the second.
        g_clientContext.WindowStates().m_npcAnswered = false;
        choose->SendMsg(nullptr, kMsgCommand, c.button, 0, 0, 0);
        Pump();
        ASSERT_EQ(m_packets->Ids(), std::vector<uint16_t>{0xb8}) << c.button;
        EXPECT_EQ(testing_support::U32Of(m_packets->packets[0], 2), kNpcId);
        // Byte 6 follows the two bytes of packet id and the four of NPC id.
        EXPECT_EQ(m_packets->packets[0][6], c.answer);
        EXPECT_EQ(g_windowMgr.GetWindow(17), nullptr);
        EXPECT_EQ(Game().Menus().m_uiBusyA, c.busyAfter);
    }
    // Cleared once more because the last case leaves its own answer behind.
    g_clientContext.WindowStates().m_npcAnswered = false;
}

TEST(NpcMenu, EntriesSplitAtSeparatorsWithoutEmptyOnes) {
    EXPECT_EQ(SplitMenuEntries("a::b:"), (std::vector<std::string>{"a", "b"}));
    // Nothing but separators gives an empty list, not a list of empty strings.
    EXPECT_EQ(SplitMenuEntries(":::"), std::vector<std::string>{});
    EXPECT_EQ(SplitMenuEntries("only"), std::vector<std::string>{"only"});
    std::string many;
    // A thousand entries must all survive, and the separator after the last one must not add
    // another.
    for (int i = 0; i < 1000; ++i) many += "e:";
    EXPECT_EQ(SplitMenuEntries(many).size(), 1000u);
}

TEST_F(NpcDialog, WarpListsAreMadeAnew) {
    RecordingWindow* warp = RecordingWindow::Register(39, {27});
    // The 68 bytes are the packet id, the skill id and four name fields of 16 bytes, at 4, 20, 36
    // and 52. The second field is not filled in, so a reader that stopped at the first gap would
    // lose the name at 36.
    PacketBuilder p(0x11c, 68);
    p.U16(2, 27);
    p.Text(4, "harbour_a", 16);
    p.Text(36, "sixteen_letters!", 16);
    Pump(Bytes(p));
    EXPECT_NE(g_windowMgr.GetWindow(39), nullptr) << "the list is made anew";
    // A window already there would have been sent its names by message; an empty record shows that
    // it was not reused that way.
    EXPECT_TRUE(warp->messages.empty());
}

TEST_F(NpcDialog, AWarpListOfTwoNamesShowsThemAndACancelRow) {
    PacketBuilder p(0x11c, 68);
    p.U16(2, 27);
    p.Text(4, "harbour_a", 16);
    // Sixteen letters fill the field: no terminator follows.
    p.Text(36, "sixteen_letters!", 16);
    Pump(Bytes(p));
    auto* warp = dynamic_cast<UIChooseWarpWnd*>(g_windowMgr.GetWindow(39));
    ASSERT_NE(warp, nullptr);
    EXPECT_EQ(warp->m_skillId, 27);
    // The unused fields at 20 and 52 leave no rows, and "cancel" comes after the names, so its row
    // number depends on how many names arrived.
    EXPECT_EQ(warp->m_names, (std::vector<std::string>{"harbour_a", "sixteen_letters!", "cancel"}));
    EXPECT_EQ(warp->m_list->m_rows.size(), 3u);
}

TEST_F(NpcDialog, WarpPointResultsShowTwiceOrNotAtAll) {
    // The four results go through one pump, so the order of the lines is checked along with their
    // texts. Three of them show a message twice, the second time with the last field set, and one
    // shows nothing: six lines in all.
    std::string packets;
    for (uint8_t result : {0, 1, 2, 3}) {
        PacketBuilder p(0x11e, 3);
        p.U8(2, result);
        packets += Bytes(p);
    }
    Pump(packets);
    const std::vector<ShownLine> expected = {
        {GetMsgStr(217), 0xFFFF00, 0, ""}, {GetMsgStr(217), 0xFFFF00, 0, "", true},
        {GetMsgStr(214), 255, 0, ""},      {GetMsgStr(214), 255, 0, "", true},
        {GetMsgStr(216), 255, 0, ""},      {GetMsgStr(216), 255, 0, "", true}};
    EXPECT_EQ(Lines(), expected);
}

TEST_F(NpcDialog, NumberInputOpensOnlyForAnNpcInView) {
    PacketBuilder p(0x142, 6);
    p.U32(2, kNpcId);
    // The same bytes are sent twice, so the actor added in between is the one thing that can make
    // window 56 open.
    const std::string packet = Bytes(p);
    Pump(packet);
    EXPECT_EQ(g_windowMgr.GetWindow(56), nullptr);
    AddActor(kNpcId);
    Pump(packet);
    EXPECT_NE(g_windowMgr.GetWindow(56), nullptr);
}

TEST_F(NpcDialog, IllustrationPositionsKeepTheirValueSave255) {
    // 255 stands for -1, while 254 stays 254: the byte is not read as a signed number, which would
    // have made it -2.
    for (auto [position, expected] : {std::pair<uint8_t, int32_t>{255, -1}, {254, 254}}) {
        PacketBuilder p(0x145, 19);
        p.Text(2, "lighthouse_keeper", 17);
        // The position must be written after the name. The name's seventeenth letter lands on byte
        // 18, just past the 16-byte field, and is overwritten here, which leaves
        // "lighthouse_keepe".
        p.U8(18, position);
        Pump(Bytes(p));
        EXPECT_EQ(Game().Marks().m_illustPosition, expected);
        EXPECT_EQ(Game().Marks().m_illustName, "lighthouse_keepe.bmp") << "the name ends at its field";
    }
    // This packet has a 64-byte name field, from 2 to 65, so its position is at 66 and a name too
    // long for 0x145 arrives whole.
    PacketBuilder wide(0x1b3, 67);
    wide.Text(2, "a_longer_name_than_sixteen_bytes", 64);
    wide.U8(66, 3);
    Pump(Bytes(wide));
    EXPECT_EQ(Game().Marks().m_illustName, "a_longer_name_than_sixteen_bytes.bmp");
    EXPECT_EQ(Game().Marks().m_illustPosition, 3);
}

}  // namespace
}  // namespace game_test::npc_dialog
