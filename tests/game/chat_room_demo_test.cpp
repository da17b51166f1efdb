// A room made in the creation window, end to end: the form's request goes out as 0xd5, the scripted
// map server answers 0xd6, and the game mode opens the room window on the room asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/player_name.h"
#include "context/slash_commands.h"
#include "core/mode_msgs.h"
#include "map_leg_answer.h"
#include "packet_pump.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/chat_room_make_wnd.h"
#include "ui/windows/community/chat_room_wnd.h"

namespace game_test::chat_room_demo {
namespace {

// Adds nothing to PacketPump; it gives these tests a suite name of their own.
class ChatRoomDemo : public PacketPump {};

TEST_F(ChatRoomDemo, ARoomMadeInTheFormOpensTheRoomWindow) {
    // Windows talk to the mode through this hook, so it leads the form's request to the fixture's
    // game mode. It captures the fixture and must not be called once the test is over.
    g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) {
        return Game().SendMsg(msg, v1, v2, v3, v4);
    };
    g_clientContext.PlayerName().SetPlayerName("Demo");
    auto* form = dynamic_cast<UIChatRoomMakeWnd*>(g_windowMgr.MakeWindow(27));
    ASSERT_NE(form, nullptr);
    form->m_titleEdit->SetText("Tea");
    m_packets->Clear();
    // Submits the form as a press of its button 143 would.
    form->SendMsg(nullptr, 6, 143, 0, 0, 0);
    // The form closes on sending, without waiting for the server's answer.
    EXPECT_EQ(g_windowMgr.GetWindow(27), nullptr);
    ASSERT_EQ(m_packets->Ids(), std::vector<uint16_t>{0x00D5});

    // The answer is worked out from the bytes really sent, so a wrong request shows up in the room
    // checked below.
    Pump(MapLegAnswer(m_packets->packets[0]));
    auto* room = dynamic_cast<UIChatRoomWnd*>(g_windowMgr.GetWindow(28));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->m_room.title, "Tea");
    // The test sets the title alone; 20 is the limit the form starts with.
    EXPECT_EQ(room->m_room.maximum, 20);
    EXPECT_EQ(room->m_members.count("Demo"), 1u);
    EXPECT_NE(room->m_titleLine->GetText().find("Tea (1/20)"), std::string::npos);
    g_clientContext.PlayerName().SetPlayerName("");
}

TEST_F(ChatRoomDemo, TalkTypeFiftyTwoSavesTheRoomsLog) {
    auto* room = dynamic_cast<UIChatRoomWnd*>(g_windowMgr.MakeWindow(28));
    ASSERT_NE(room, nullptr);
    const std::filesystem::path folder = std::filesystem::current_path() / "room_log_talk";
    // Clears what an earlier run may have left, since an old file would satisfy the check below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The log goes below this folder, in "Chat", under the room's title.
    room->m_logFolder = folder.string();
    room->m_room.title = "Den";
    const TalkArgs args;
    Game().SendMsg(mode_msgs::kTalkType, 52, reinterpret_cast<intptr_t>(&args), 0, 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "Chat" / "Den.txt"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace game_test::chat_room_demo
