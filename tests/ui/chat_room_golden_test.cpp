// The chat room window with its members and lines, and the room creation and settings windows, on
// the screen through the real display device, against golden images.
#include <gtest/gtest.h>

#include <cstdint>

#include "context/client_context.h"
#include "context/player_name.h"
#include "core/msg_string_table.h"
#include "panel_golden.h"
#include "ui/controls/chat_room_record.h"
#include "ui/rect_info.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/chat_room_make_wnd.h"
#include "ui/windows/community/chat_room_wnd.h"

namespace {

class ChatRoomGoldenTest : public PanelGoldenTest {
public:
    // Room for the window at its start size and one grip step more.
    static void SetUpTestSuite() { SetUpSizedSuite(320, 176); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        g_windowMgr.m_rectInfo.SetDefaults();
        g_clientContext.PlayerName().SetPlayerName("Me");
        LoadMsgStringTable();  // the built-in texts: captions, labels and the title's kind
    }
    void TearDown() override {
        ResetMsgStringTable();
        g_clientContext.PlayerName().SetPlayerName("");
        PanelGoldenTest::TearDown();
    }
    static intptr_t Text(const char* text) { return reinterpret_cast<intptr_t>(text); }
};

TEST_F(ChatRoomGoldenTest, MembersAndLines) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    auto* room = dynamic_cast<UIChatRoomWnd*>(g_windowMgr.MakeWindow(28));
    ASSERT_NE(room, nullptr);
    room->SendMsg(nullptr, 14, 7, 312, 152, 0);
    room->Move(4, 4);
    const ChatRoomRecord record{"Tea by the well", "", 1, 3, 10, 7};
    room->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
    room->SendMsg(nullptr, 44, Text("Me"), 0, 0, 0);
    room->SendMsg(nullptr, 44, Text("Ann"), 1, 0, 0);
    room->SendMsg(nullptr, 44, Text("Bob"), 1, 0, 0);
    room->SendMsg(nullptr, 37, Text("Ann : the water is warm today, come and sit with us"), 0x222222, 0, 0);
    room->SendMsg(nullptr, 37, Text("Me : on my way"), 0x007800, 0, 0);
    ExpectFrameMatches("tests/ui/golden/chat_room.png");
}

TEST_F(ChatRoomGoldenTest, CreationForm) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    UIWindow* form = g_windowMgr.MakeWindow(27);
    ASSERT_NE(form, nullptr);
    form->Move(4, 4);
    ExpectFrameMatches("tests/ui/golden/chat_room_make.png");
}

TEST_F(ChatRoomGoldenTest, SettingsFormOfAPrivateRoom) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    UIWindow* form = g_windowMgr.MakeWindow(30);
    ASSERT_NE(form, nullptr);
    const ChatRoomRecord record{"Quiet corner", "pw12", 0, 2, 5, 9};
    form->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
    form->Move(4, 4);
    ExpectFrameMatches("tests/ui/golden/chat_room_change.png");
}

}  // namespace
