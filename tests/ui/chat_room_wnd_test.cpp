// The chat room window (28): typed lines to the game, speaker names, the members' menu, the grip's
// sizes, the log files and the replay state; and the room creation (27) and settings (30) windows.
#include <filesystem>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/party_friends.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/slash_commands.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "core/tagged_records.h"
#include "platform/fs.h"
#include "support/log_capture.h"
#include "ui/check_file_name.h"
#include "ui/controls/chat_edit_ctrl.h"
#include "ui/controls/chat_his_box.h"
#include "ui/controls/chat_room_record.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/member_list_box.h"
#include "ui/controls/resizer.h"
#include "ui/controls/static_controls.h"
#include "ui/rect_info.h"
#include "ui/ui_chat_room_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_text_port.h"
#include "ui/windows/community/chat_room_make_wnd.h"
#include "ui/windows/community/chat_room_wnd.h"
#include "ui/windows/dialogs/menu_wnd.h"
#include "ui_fixture.h"

namespace {

// A request to the mode: its number, its first value as text (a name, a number or a room record's
// fields) and the last-line string then.
struct RoomRequest {
    int msg;
    // Filled from the first value of the request. Message 46 also gets its second value, so
    // handing the room to Ann with 0 reads "Ann/0".
    std::string value;
    // Copied at the moment of the request, so a later change to the string does not alter what a
    // test compares.
    std::string lastLine;
    bool operator==(const RoomRequest&) const = default;
};

// Joins six fields with '|', so that one string compare covers them and a failure prints them. A
// private room "Den" with password "abcd" and limit 5 reads "Den|abcd|0|0|5|-1".
std::string RoomText(const ChatRoomRecord& r) {
    return r.title + "|" + r.secondText + "|" + std::to_string(r.kind) + "|" + std::to_string(r.current) +
           "|" + std::to_string(r.maximum) + "|" + std::to_string(r.roomId);
}

// Puts recorders behind the ports the windows call: requests to the mode land in m_requests, and
// the game's room record is m_gameRoom. Tests drive the windows with numbered messages, then
// compare these two, the caught chat lines and the windows' own fields.
class ChatRoomTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        CatchChatLines();
        m_kept.Keep(g_serviceSettings.serviceType);
        g_windowMgr.m_rectInfo.SetDefaults();
        // A byte from 0x81 up takes the next byte with it as one character. As the last byte of
        // the text it counts alone, so the step never passes the end.
        g_uiText.charNext = [](std::string_view text, size_t pos) {
            return uint8_t(text[pos]) >= 0x81 && pos + 1 < text.size() ? pos + 2 : pos + 1;
        };
        // Records the request and answers 0. Its number decides how the first value is read, since
        // the same argument carries a pointer or a plain number.
        g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t v2, intptr_t, intptr_t) {
            std::string value;
            // These requests carry a pointer to text. A test that makes the windows send another
            // text request must add its number here, or the value is recorded as the pointer cut
            // to an int.
            if (msg == 11 || msg == 46 || msg == 47 || msg == mode_msgs::kAskNameOnServer)
                value = reinterpret_cast<const char*>(v1);
            else if (msg == 43 || msg == 44)
                value = RoomText(*reinterpret_cast<const ChatRoomRecord*>(v1));
            else
                value = std::to_string(int(v1));
            if (msg == 46) value += "/" + std::to_string(int(v2));
            m_requests.push_back({msg, value, g_windowMgr.m_chatText});
            return intptr_t(0);
        };
        // Both directions go through m_gameRoom: a test sets it to give the game a room, and reads
        // it to see what a window wrote back.
        g_uiChatRoom.readGameChatRoom = [this](ChatRoomRecord& room) { room = m_gameRoom; };
        g_uiChatRoom.writeGameChatRoom = [this](const ChatRoomRecord& room) { m_gameRoom = room; };
        g_clientContext.PlayerName().SetPlayerName("Me");
    }
    // The windows go first, while the context data and the ports are still in place. The name,
    // friends and statuses live in the global client context and would otherwise reach the next
    // test.
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        g_clientContext.PlayerName().SetPlayerName("");
        g_clientContext.PartyFriends().ClearFriendList();
        g_clientContext.PlayerStatus().m_activeStatuses.clear();
        UITest::TearDown();
    }

    // Window 28 holding the members (name, role), the player's among them when given.
    UIChatRoomWnd* Room(std::initializer_list<std::pair<const char*, int>> members = {}) {
        // Members enter through message 44 in the order given, as arrivals do, so the list and the
        // member map are both filled by the window's own code.
        auto* room = dynamic_cast<UIChatRoomWnd*>(g_windowMgr.MakeWindow(28));
        EXPECT_NE(room, nullptr);
        for (const auto& [name, role] : members)
            room->SendMsg(nullptr, 44, reinterpret_cast<intptr_t>(name), role, 0, 0);
        return room;
    }
    // Sets the list's index directly, without a click. A name that is not in the list, such as "",
    // gives -1, which means nobody is selected, so members must be added before this is called.
    static void Select(UIChatRoomWnd* room, const std::string& name) {
        const auto& rows = room->m_memberList->m_rows;
        const auto it = std::find(rows.begin(), rows.end(), name);
        room->m_memberList->m_selected = it == rows.end() ? -1 : int(it - rows.begin());
    }
    // Message 6 with 143 makes the room take whatever the edit holds at that moment, so the text
    // has to be set first.
    static void Type(UIChatRoomWnd* room, const char* line) {
        room->m_edit->SetText(line);
        room->SendMsg(nullptr, 6, 143, 0, 0, 0);
    }
    // Takes the entries' values in menu order and leaves out their labels, so the checks do not
    // depend on the message texts.
    static std::vector<int32_t> MenuValues(const UIChatRoomWnd* room) {
        std::vector<int32_t> values;
        for (const MenuEntry& entry : room->m_menu) values.push_back(entry.value);
        return values;
    }
    // Every window goes, and the chat catcher comes back.
    void Reset() {
        // Ends a table row, so that the next row builds its window anew. Window pointers taken
        // earlier must not be used after it.
        g_windowMgr.RemoveAllWindows();
        CatchChatLines();
    }
    // Serves both forms, because the settings window derives from the creation window. The result
    // is null when no such window comes back, and callers that need the settings type cast once
    // more.
    static UIChatRoomMakeWnd* Form(int id) {
        return dynamic_cast<UIChatRoomMakeWnd*>(g_windowMgr.MakeWindow(id));
    }

    std::vector<RoomRequest> m_requests;
    ChatRoomRecord m_gameRoom;
};

TEST_F(ChatRoomTest, TypedLinesWhisperTheSelectedMemberOrRunAsRoomCommands) {
    CSlashCommands& commands = g_clientContext.SlashCommands();
    // The command table belongs to the global context, so it is copied here and put back at the
    // end of the test.
    const std::vector<SlashCommandEntry> kept = commands.m_slashCommands;
    commands.m_slashCommands = {{"/savechat", 51}};
    int whereType = 0;
    TalkArgs args;
    // The number and position expected for "/where" come from the parser itself, after the table
    // was replaced, so the case does not fix a number of its own.
    const int whereAt = g_clientContext.SlashCommands().ParseSlashCommand("/where", whereType, args.text);
    int saveType = 0;
    const int saveAt = commands.ParseSlashCommand("/savechat", saveType, args.text);
    ASSERT_EQ(saveType, 51);
    // A position of -1 means the last-line string is left alone and still reads "before".
    // Otherwise it holds the rest of the line from that position: 9 in the nine-byte "/savechat"
    // would leave an empty string.
    const std::string afterSave = saveAt == -1 ? "before" : std::string("/savechat").substr(size_t(saveAt));
    const std::string afterWhere = whereAt == -1 ? "before" : std::string("/where").substr(size_t(whereAt));
    struct Case {
        const char* what;
        const char* selected;
        const char* line;
        std::vector<RoomRequest> expected;
    };
    // Type 50 is plain room talk. The parser gives 51 for "/savechat", yet the request must carry
    // 52, because the room swaps the general save for the one of its own log.
    const Case cases[] = {
        {"another member selected: a whisper", "Ann", "hello", {{mode_msgs::kWhisper, "Ann", "hello"}}},
        {"a '/' line runs even with a selection",
         "Ann",
         "/where",
         {{mode_msgs::kTalkType, std::to_string(whereType), afterWhere}}},
        {"the player selected: room talk", "Me", "hello", {{mode_msgs::kTalkType, "50", "hello"}}},
        {"nobody selected: room talk", "", "hello", {{mode_msgs::kTalkType, "50", "hello"}}},
        {"the save-log command saves the room's log",
         "",
         "/savechat",
         {{mode_msgs::kTalkType, "52", afterSave}}},
        {"an empty line", "Ann", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIChatRoomWnd* room = Room({{"Me", 0}, {"Ann", 1}});
        Select(room, c.selected);
        m_requests.clear();
        // A known start value shows whether the line changed the string or left it as it was.
        g_windowMgr.m_chatText = "before";
        Type(room, c.line);
        EXPECT_EQ(m_requests, c.expected);
        // An empty line sends nothing, and the edit's text, history and focus are checked only for
        // lines that were really entered.
        if (*c.line) {
            EXPECT_STREQ(room->m_edit->GetText(), "");
            EXPECT_EQ(room->m_edit->m_history.back(), c.line);
            EXPECT_EQ(g_windowMgr.GetFocusEdit(), room->m_edit);
        }
        Reset();
    }
    commands.m_slashCommands = kept;
}

TEST_F(ChatRoomTest, ServiceOneRefusesALineThatIsNotAsciiAndKeepsIt) {
    g_serviceSettings.serviceType = 1;
    UIChatRoomWnd* room = Room({{"Me", 0}});
    // 0xE9 lies above the ASCII range. The refusal sends no request, leaves the text in the edit
    // for correction and puts message 190 in the chat.
    Type(room, "caf\xE9");
    EXPECT_TRUE(m_requests.empty());
    EXPECT_STREQ(room->m_edit->GetText(), "caf\xE9");
    EXPECT_EQ(m_chatLines, (std::vector<testing_support::ChatLine>{{GetMsgStr(190), 0x0000FF}}));
    // The same window accepts the plain spelling afterwards, so a refusal leaves nothing behind
    // that blocks the next line.
    Type(room, "cafe");
    EXPECT_EQ(m_requests, (std::vector<RoomRequest>{{mode_msgs::kTalkType, "50", "cafe"}}));
}

TEST_F(ChatRoomTest, LinesNameTheirSpeakerBetweenTheMarkers) {
    const std::string longName(40, 'N');
    // 23 + 2 = 25 bytes. A plain cut at 24 would keep only the first half of the last character,
    // so the name has to stop at 23.
    const std::string wide = std::string(23, 'w') + "\xB0\xA1";  // a double-byte character over byte 24
    struct Case {
        const char* what;
        std::string text;
        int service;
        bool rightToLeft;
        std::string name;
    };
    // Arrival and departure lines are built from messages 179 and 180, so they follow the loaded
    // texts. The player's own lines get an empty name, and right to left the name runs from the
    // marker to the end, separator included.
    const Case cases[] = {
        {"arrival", FormatMsgText(GetMsgStr(179), {"Ann"}), 0, false, "Ann"},
        {"departure", FormatMsgText(GetMsgStr(180), {"Bob"}), 0, false, "Bob"},
        {"talk", "Cy : hi there", 0, false, "Cy"},
        {"the player's own line", "Me : hi", 0, false, ""},
        {"no marker", "the room is quiet", 0, false, ""},
        {"a marker at the start", " : hi", 0, false, ""},
        {"right to left on service 19", "hi : Dee", 19, true, " : Dee"},
        {"right to left off keeps the name before", "Eve : hi", 19, false, "Eve"},
        {"a 40-byte name is cut to 24 bytes", longName + " : hi", 0, false, longName.substr(0, 24)},
        {"a cut never splits a character", wide + " : hi", 0, false, wide.substr(0, 23)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_serviceSettings.serviceType = c.service;
        g_windowMgr.m_isSecondLanguage = c.rightToLeft;
        UIChatRoomWnd* room = Room();
        room->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>(c.text.c_str()), 0x222222, 0, 0);
        // Without this the loop below would pass on an empty history.
        ASSERT_FALSE(room->m_history->m_lineTags.empty());
        // A line that wraps fills several rows, and each row must carry the speaker's name, not
        // just the first.
        for (const std::string& tag : room->m_history->m_lineTags) EXPECT_EQ(tag, c.name);
        EXPECT_EQ(room->m_history->m_lineColours.back(), 0x222222u);
        Reset();
    }
    g_windowMgr.m_isSecondLanguage = 0;
}

TEST_F(ChatRoomTest, LongLinesWrapAtTheWindowsWidthInBytes) {
    UIChatRoomWnd* room = Room();
    // 6 + 60 = 66 bytes, against a row limit of 280 * 80 / 640 = 35 at the start width, so at
    // least two rows are needed.
    const std::string line = "Ann : " + std::string(60, 'x');
    room->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>(line.c_str()), 0, 0, 0);
    ASSERT_GE(room->m_history->m_rows.size(), 2u);
    for (const std::string& row : room->m_history->m_rows) EXPECT_LE(row.size(), size_t(280 * 80 / 640));
}

TEST_F(ChatRoomTest, MembersKeepByteOrderAndUnknownNamesChangeNothing) {
    // The three names differ in arrival order and byte order: by bytes "Ann" comes first, then
    // "bob", then the name starting with 0xB0.
    UIChatRoomWnd* room = Room({{"bob", 1}, {"Ann", 0}, {"\xB0\xA1", 1}});
    EXPECT_EQ(room->m_memberList->m_rows, (std::vector<std::string>{"bob", "Ann", "\xB0\xA1"}))
        << "the list shows arrivals in order until it is rebuilt";
    room->SendMsg(nullptr, 45, reinterpret_cast<intptr_t>("nobody"), 0, 0, 0);
    EXPECT_EQ(room->m_memberList->m_rows.size(), 3u);
    room->SendMsg(nullptr, 46, reinterpret_cast<intptr_t>("nobody"), 0, 0, 0);
    // A role change for an unknown name must not create a member, as a plain map lookup with []
    // would.
    EXPECT_EQ(room->m_members.count("nobody"), 0u);
    room->SendMsg(nullptr, 46, reinterpret_cast<intptr_t>("bob"), 0, 0, 0);
    // Role 0 is drawn in 0x808000 and role 1 in 0. After message 46 with role 0, bob shares Ann's
    // colour and only the third name keeps the other.
    EXPECT_EQ(room->m_memberList->m_lineColours, (std::vector<uint32_t>{0x808000, 0x808000, 0}));
    room->SendMsg(nullptr, 45, reinterpret_cast<intptr_t>("Ann"), 0, 0, 0);
    EXPECT_EQ(room->m_memberList->m_rows, (std::vector<std::string>{"bob", "\xB0\xA1"}));
    // Message 43 empties the member map and the visible list together.
    room->SendMsg(nullptr, 43, 0, 0, 0, 0);
    EXPECT_TRUE(room->m_members.empty());
    EXPECT_TRUE(room->m_memberList->m_rows.empty());
}

TEST_F(ChatRoomTest, TheMenuFollowsThePlayersRoleAndTheSelection) {
    // Pal is on the friend list and Ann is not. That is the only difference between the two cases
    // that decides whether entry 21 is offered.
    CPartyFriends::PartyMemberInfo pal;
    pal.name = "Pal";
    g_clientContext.PartyFriends().AddFriend(pal);
    struct Case {
        const char* what;
        int playerRole;
        const char* selected;
        std::vector<int32_t> values;
    };
    // Role 0 is the owner and 1 an ordinary member. The save entry 11 appears only with nobody
    // selected, and a role other than these two gets no entries.
    const Case cases[] = {
        {"owner, nobody selected", 0, "", {2, 11}},
        {"owner, another selected", 0, "Ann", {0, 1, 3, 21, 2}},
        {"owner, a friend selected", 0, "Pal", {0, 1, 3, 2}},
        {"owner, himself selected", 0, "Me", {3, 2}},
        {"member, nobody selected", 1, "", {11}},
        {"member, another selected", 1, "Ann", {3, 21}},
        {"member, himself selected", 1, "Me", {3}},
        {"another role", 2, "Ann", {}},
        {"the player outside the room", -2, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIChatRoomWnd* room = Room({{"Ann", 1}, {"Pal", 1}});
        // -2 is a mark of this table, not a role: the player is simply never added to the room.
        if (c.playerRole != -2)
            room->SendMsg(nullptr, 44, reinterpret_cast<intptr_t>("Me"), c.playerRole, 0, 0);
        Select(room, c.selected);
        // So near the right edge, a menu opened at the mouse would pass x = 640 and has to move
        // left. Its top lies one pixel below the mouse, 5 + 1 = 6.
        m_mouse.x = 630, m_mouse.y = 5;
        room->SendMsg(nullptr, 49, 0, 0, 0, 0);
        EXPECT_EQ(MenuValues(room), c.values);
        auto* menu = dynamic_cast<UIMenuWnd*>(g_windowMgr.GetWindow(18));
        // With no entries, window 18 must not open at all.
        ASSERT_EQ(menu != nullptr, !c.values.empty());
        if (menu) {
            EXPECT_EQ(menu->m_ownerId, 28);
            EXPECT_LE(menu->m_x + menu->m_w, 640) << "kept on the screen";
            EXPECT_EQ(menu->m_y, 6);
        }
        Reset();
    }
}

TEST_F(ChatRoomTest, MenuPicksSendTheirRequests) {
    // Kind 0 is a private room, which the settings form shows as privacy 1. The room window itself
    // gets no record here, so the title checked below can only come from the game's side.
    m_gameRoom = {"Tea", "pw", 0, 2, 10, 77};
    UIChatRoomWnd* room = Room({{"Me", 0}, {"Ann", 1}});
    Select(room, "Ann");
    room->SendMsg(nullptr, 49, 0, 0, 0, 0);
    ASSERT_EQ(MenuValues(room), (std::vector<int32_t>{0, 1, 3, 21, 2}));
    // Message 48 carries a position in the menu, not an entry's value. Position 3 is the entry
    // with value 21, and position 9 lies past the five entries and does nothing.
    room->SendMsg(nullptr, 48, 0, 0, 0, 0);
    room->SendMsg(nullptr, 48, 1, 0, 0, 0);
    room->SendMsg(nullptr, 48, 3, 0, 0, 0);
    room->SendMsg(nullptr, 48, 9, 0, 0, 0);
    EXPECT_EQ(m_requests, (std::vector<RoomRequest>{{mode_msgs::kExpelFromChatRoom, "Ann", ""},
                                                    {mode_msgs::kHandOverChatRoom, "Ann/0", ""},
                                                    {mode_msgs::kAskNameOnServer, "Ann", ""}}));
    // Position 4 holds value 2, which opens a window instead of sending a request.
    room->SendMsg(nullptr, 48, 4, 0, 0, 0);
    auto* settings = dynamic_cast<UIChatRoomChangeWnd*>(g_windowMgr.GetWindow(30));
    ASSERT_NE(settings, nullptr) << "the settings window, filled from the game mode's room";
    EXPECT_STREQ(settings->m_titleEdit->GetText(), "Tea");
    EXPECT_EQ(settings->m_privacy, 1);

    // The menu still holds its five entries, so position 0 does reach the expel entry and only the
    // missing selection stops it.
    Select(room, "");
    m_requests.clear();
    room->SendMsg(nullptr, 48, 0, 0, 0, 0);
    EXPECT_TRUE(m_requests.empty()) << "expelling needs a selection";
}

TEST_F(ChatRoomTest, TheGripSnapsToWholeStepsAndAlwaysReportsTheRect) {
    struct Case {
        int w, h, expectedW, expectedH;
    };
    // Sizes start at 280 x 120 and grow by whole steps of 32, up to 504 x 376. A width of 400 is
    // 120 over, which holds three steps: 280 + 96 = 376. A height of 200 holds two: 120 + 64 =
    // 184.
    const Case cases[] = {
        {400, 120, 376, 120}, {280, 1000, 280, 376}, {100, 100, 280, 120}, {600, 200, 504, 184}};
    for (const Case& c : cases) {
        UIChatRoomWnd* room = Room();
        // The 7 names the corner grip. The same message with 6, further down, must leave the size
        // alone although 504 x 376 is itself a valid size.
        room->SendMsg(nullptr, 14, 7, c.w, c.h, 0);
        EXPECT_EQ(room->m_w, c.expectedW) << c.w;
        EXPECT_EQ(room->m_h, c.expectedH) << c.h;
        // The list keeps a fifth of the width, rounded down: 376 * 56 / 280 = 75. It then starts
        // at 376 - 75 - 1 = 300, and the history is 376 - 75 - 3 = 298 wide.
        const int listW = c.expectedW * 56 / 280;
        EXPECT_EQ(room->m_memberList->m_w, listW);
        EXPECT_EQ(room->m_memberList->m_x, c.expectedW - listW - 1);
        EXPECT_EQ(room->m_history->m_w, c.expectedW - listW - 3);
        EXPECT_EQ(room->m_edit->m_y, c.expectedH - 18);
        EXPECT_EQ(room->m_grip->m_x, c.expectedW - 15);
        room->SendMsg(nullptr, 14, 6, 504, 376, 0);
        EXPECT_EQ(room->m_w, c.expectedW) << "another edge";
        Reset();
    }
}

TEST_F(ChatRoomTest, AnInvalidLayoutIsResetAndStoreInfoWritesItBack) {
    // The window reads this entry when it opens and keeps a pointer to it, so the values must be
    // set before Room() is called.
    WndInfo* info = g_windowMgr.m_rectInfo.Find("CHATROOMWNDINFO");
    ASSERT_NE(info, nullptr);
    // x = 900 lies off the 640-wide screen. The whole layout is dropped for it, and the usable 400
    // x 200 size goes too.
    info->x = 900, info->y = 10, info->w = 400, info->h = 200;
    UIChatRoomWnd* room = Room();
    EXPECT_EQ(room->m_info, info);
    EXPECT_EQ(room->m_x, 640 - 280) << "the start place kept on this screen";
    EXPECT_EQ(room->m_y, 180);
    EXPECT_EQ(room->m_w, 280);
    Reset();
    // A layout on the screen is kept, but its size still snaps to the grip's steps: 400 x 200
    // becomes 376 x 184.
    info->x = 10, info->y = 10, info->w = 400, info->h = 200;
    room = Room();
    EXPECT_EQ(room->m_w, 376);
    EXPECT_EQ(room->m_h, 184);
    // Moving holds the window on the screen: x stops at 640 - 376 = 264 and y at 0.
    room->Move(2000, -50);
    EXPECT_EQ(room->m_x, 640 - 376);
    EXPECT_EQ(room->m_y, 0);
    // The entry receives the window's real place and snapped size, so the 400 put there before
    // becomes 376.
    room->StoreInfo();
    EXPECT_EQ(info->x, 640 - 376);
    EXPECT_EQ(info->w, 376);
}

TEST_F(ChatRoomTest, LogsTakeTheFirstFreeNumberedNameAndSafeCharacters) {
    const std::filesystem::path folder = std::filesystem::current_path() / "chat_room_logs";
    // Files left from an earlier run would take the first numbers, so the folder is emptied before
    // the cases start.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    struct Case {
        std::string title;
        std::string file;
    };
    // The order matters, since the files stay between cases: the second "Room" finds Room.txt
    // taken and gets 001, the third gets 002. Each character not allowed in a file name becomes
    // one underscore, so seven of them give seven.
    const Case cases[] = {
        {"Room", "Room.txt"},           {"Room", "Room001.txt"},
        {"Room", "Room002.txt"},        {"a/b:c", "a_b_c.txt"},
        {"x*?\"<>|\\", "x_______.txt"}, {"\x95\x7C|", "\x95\x7C_.txt"},  // a trail byte that looks like '|'
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        UIChatRoomWnd* room = Room();
        room->m_logFolder = folder.string();
        const ChatRoomRecord record{c.title, "", 1, 1, 2, 5};
        room->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
        room->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>("Ann : hi"), 0, 0, 0);
        // Only the save's own message may remain. A save by the first pick, made without a menu,
        // would show up as a second line.
        m_chatLines.clear();
        room->SendMsg(nullptr, 48, 0, 0, 0, 0);  // no menu yet: nothing
        room->m_menu = {{"save", 11}};
        room->SendMsg(nullptr, 48, 0, 0, 0, 0);
        // The test creates only the outer folder, so the Chat folder inside it has to be made by
        // the save.
        const std::string path = folder.string() + "\\Chat\\" + c.file;
        EXPECT_TRUE(platform::fs::Exists(path));
        // Named under the game folder with '/', as the player finds the file.
        EXPECT_EQ(m_chatLines,
                  (std::vector<testing_support::ChatLine>{{"Chat/" + c.file + " is Saved.", 0x00FF00}}));
        Reset();
    }
    std::filesystem::remove_all(folder);
    std::string name = "\x95\x5C/";
    CheckFileName(name);
    EXPECT_EQ(name, "\x95\x5C_") << "a trail byte that looks like '\\' stays";
}

TEST_F(ChatRoomTest, ReplayStateRoundTripsIntoBothRoomRecords) {
    UIChatRoomWnd* room = Room({{"Me", 0}, {"Ann", 1}, {"Bob", 1}});
    const ChatRoomRecord record{"Tea time", "pw", 0, 3, 10, 4242};
    room->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
    const std::vector<uint8_t> state = room->GetReplayState();
    std::vector<uint16_t> tags;
    TaggedRecordReader reader(state);
    for (TaggedRecord r; reader.Next(r);) tags.push_back(r.tag);
    // 20500 opens the state and 20501 closes it. The 20511 record comes once for each of the two
    // members with role 1.
    EXPECT_EQ(tags, (std::vector<uint16_t>{20500, 20502, 20503, 20504, 20505, 20506, 20507, 20508, 20510,
                                           20511, 20511, 20501}));
    EXPECT_EQ(reader.Consumed(), state.size());
    Reset();

    // Restored into a new room with no members, so what is checked below can only come from the
    // saved bytes.
    UIChatRoomWnd* back = Room();
    back->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(state.data()), intptr_t(state.size()), 0, 0);
    EXPECT_EQ(RoomText(back->m_room), RoomText(record));
    EXPECT_EQ(RoomText(m_gameRoom), RoomText(record));
    EXPECT_EQ(back->m_titleLine->GetText(), std::string(GetMsgStr(89)) + "Tea time (3/10)");
    EXPECT_EQ(back->m_members,
              (std::map<std::string, int32_t, ChatRoomNameOrder>{{"Ann", 1}, {"Bob", 1}, {"Me", 0}}));
    EXPECT_EQ(m_chatLines, (std::vector<testing_support::ChatLine>{{GetMsgStr(64), 0xFFFF00}}));
}

TEST_F(ChatRoomTest, ARestoreCopiesNoMoreThanEachFieldAndStopsAtADamagedRecord) {
    std::vector<uint8_t> state;
    AppendTagged(state, 20500);
    // The title field holds 259 characters, so 41 of these 300 are dropped.
    AppendTagged(state, 20503, std::vector<uint8_t>(300, 'T'));
    // The number is read from the first four bytes, low byte first, giving 9. The four bytes of
    // 0xFF after it must not spill into the next field.
    AppendTagged(state, 20507, std::vector<uint8_t>{9, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    // Four bytes of 0x01 read as 0x01010101, so each number of the layout that the record covers
    // shows it.
    AppendTagged(state, 20502, std::vector<uint8_t>(40, 0x01));
    AppendTagged(state, 20509, std::vector<uint8_t>{1, 2, 3});
    // One byte is too short for a number, so the record is skipped whole and not copied in part.
    AppendTagged(state, 20508, std::vector<uint8_t>{5});
    AppendTagged(state, 20511, std::vector<uint8_t>{'Z', 'o', 'e'});
    std::vector<uint8_t> damaged = state;
    AppendTagged(damaged, 20511, std::vector<uint8_t>{'L', 'a', 't', 'e'});
    // "Late" fills the last four bytes, so this index falls in the length just before it. Records
    // ahead of the damage still count, which is why Zoe is restored.
    damaged[damaged.size() - 6] = 0xFF;  // its length now runs past the block
    UIChatRoomWnd* room = Room();
    // Set to a value whose bytes a partly copied short record would change.
    m_gameRoom.roomId = 0x01020300;
    room->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(damaged.data()), intptr_t(damaged.size()), 0, 0);
    EXPECT_EQ(room->m_room.title, std::string(259, 'T'));
    EXPECT_EQ(room->m_room.maximum, 9);
    EXPECT_EQ(m_gameRoom.roomId, 0x01020300) << "a number shorter than its field leaves it";
    EXPECT_EQ(room->m_info->x, 0x01010101);
    EXPECT_EQ(room->m_info->h, 0x01010101);
    EXPECT_EQ(room->m_members, (std::map<std::string, int32_t, ChatRoomNameOrder>{{"Zoe", 1}}));

    UIChatRoomWnd* other = room;
    other->SendMsg(nullptr, 43, 0, 0, 0, 0);
    m_chatLines.clear();
    // A state has to begin with 20500. This one does not, so its member is not added and the
    // message of a finished restore does not appear.
    std::vector<uint8_t> wrongStart;
    AppendTagged(wrongStart, 20501);
    AppendTagged(wrongStart, 20511, std::vector<uint8_t>{'X'});
    other->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(wrongStart.data()), intptr_t(wrongStart.size()),
                   0, 0);
    EXPECT_TRUE(other->m_members.empty());
    EXPECT_TRUE(m_chatLines.empty());
}

TEST_F(ChatRoomTest, TheCreationFormChecksInOrderAndSendsTheRoom) {
    struct Case {
        const char* what;
        int service;
        const char* title;
        const char* password;
        int privacy;
        int pickedLimit;  // list position, -1 untouched
        std::vector<RoomRequest> expected;
        const char8_t* box;  // the refusal's text, null when the room goes out
    };
    // Public sends kind 1 and private kind 0, the reverse of the form's privacy value. A new room
    // goes out with 0 members and number -1, and an untouched limit is 20. Position 2 in the limit
    // list is 5.
    const Case cases[] = {
        {"empty title", 0, "", "", 0, -1, {}, u8"방제목를 입력하세요."},
        {"a forbidden word", 0, "bad room", "", 0, -1, {}, u8"불량단어가 검출되었습니다."},
        {"service 1 and a title that is not ASCII", 1, "caf\xE9", "", 0, -1, {}, u8"영어만 됩니다."},
        {"private with a 3-letter password",
         0,
         "Den",
         "abc",
         1,
         -1,
         {},
         u8"암호를 영문 4자 이상 입력하세요."},
        {"private without a password", 0, "Den", "", 1, -1, {}, u8"암호를 입력하세요."},
        {"public without a password",
         0,
         "Hall",
         "",
         0,
         -1,
         {{mode_msgs::kMakeChatRoom, "Hall||1|0|20|-1", ""}},
         nullptr},
        {"private with 4 letters and limit 5",
         0,
         "Den",
         "abcd",
         1,
         2,
         {{mode_msgs::kMakeChatRoom, "Den|abcd|0|0|5|-1", ""}},
         nullptr},
    };
    // Stands in for the word filter: a text is refused exactly when it contains "bad".
    g_uiText.isTextClean = [](std::string_view text) { return text.find("bad") == std::string_view::npos; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_serviceSettings.serviceType = c.service;
        UIChatRoomMakeWnd* form = Form(27);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->m_limitLabel->GetText(), std::string("20 ") + GetMsgStr(131));
        EXPECT_EQ(g_windowMgr.GetFocusEdit(), form->m_titleEdit);
        form->m_titleEdit->SetText(c.title);
        form->m_passwordEdit->SetText(c.password);
        // Both radios send the same command, so the form tells them apart by the sender.
        form->SendMsg(form->m_radios[c.privacy], 6, 174, 0, 0, 0);
        if (c.pickedLimit >= 0) {
            form->SendMsg(nullptr, 6, 187, 0, 0, 0);
            UIWindow* popup = g_windowMgr.GetWindow(26);
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->m_h, 48) << "three rows at most";
            EXPECT_EQ(popup->m_w, 74);
            // The popup reports the chosen position with message 39 and itself as sender.
            form->SendMsg(popup, 39, c.pickedLimit, 0, 0, 0);
            EXPECT_EQ(form->m_limitLabel->GetText(), std::string("5 ") + GetMsgStr(131));
        }
        m_requests.clear();
        // The refusal's box is read from the Ui log, so the capture has to start before the key is
        // sent.
        const testing_support::LogCapture boxes({platform::log::Category::Ui});
        form->SendMsg(nullptr, 0, 0, 0, 0, 0);  // Enter is OK
        EXPECT_EQ(m_requests, c.expected);
        EXPECT_EQ(g_windowMgr.GetWindow(27) != nullptr, c.box != nullptr) << "a refusal keeps the form";
        EXPECT_EQ(boxes.Count(reinterpret_cast<const char*>(u8"[메시지]")), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(boxes.Count(reinterpret_cast<const char*>(c.box)), 1u);
        }
        Reset();
    }
}

TEST_F(ChatRoomTest, TheFormsRadiosDropDownsAndEsc) {
    UIChatRoomMakeWnd* form = Form(27);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_radios[0]->m_state, 1);
    EXPECT_EQ(form->m_radios[1]->m_state, 0);
    // Choosing one radio has to switch the other off, and m_privacy follows the chosen index.
    form->SendMsg(form->m_radios[1], 6, 174, 0, 0, 0);
    EXPECT_EQ(form->m_privacy, 1);
    EXPECT_EQ(form->m_radios[0]->m_state, 0);
    EXPECT_EQ(form->m_radios[1]->m_state, 1);
    EXPECT_EQ(form->m_passwordEdit->m_passwordChar, '*');

    // 188 opens the type list and 187 the limit list, both as window 26. Rows are 16 high, so one
    // type gives 16 where the three limits give 48.
    form->SendMsg(nullptr, 6, 188, 0, 0, 0);
    UIWindow* popup = g_windowMgr.GetWindow(26);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_h, 16) << "one type";
    EXPECT_EQ(popup->m_x, form->m_x + 44 + 137 + 1);
    EXPECT_EQ(popup->m_y, form->m_y + 64);
    form->SendMsg(popup, 39, 0, 0, 0, 0);
    EXPECT_EQ(form->m_typeLabel->GetText(), GetMsgStr(130));

    form->SendMsg(nullptr, 1, 0, 0, 0, 0);
    EXPECT_NE(g_windowMgr.GetWindow(27), nullptr) << "Esc closes neither window";
    // 144 is the cancel command, which does close the form where Esc did not.
    form->SendMsg(nullptr, 6, 144, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(27), nullptr);
}

TEST_F(ChatRoomTest, TheSettingsFormShowsTheRoomAndSendsItsChanges) {
    auto* form = dynamic_cast<UIChatRoomChangeWnd*>(Form(30));
    ASSERT_NE(form, nullptr);
    // Kind 1 comes out as privacy 0. The request sent from this form carries 0 members and number
    // -1, not the 2 and 8 given here.
    const ChatRoomRecord room{"Tea", "", 1, 2, 10, 8};
    form->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(&room), 0, 0, 0);
    EXPECT_EQ(form->m_limitLabel->GetText(), std::string("10 ") + GetMsgStr(131));
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), form->m_titleEdit);
    EXPECT_EQ(form->m_privacy, 0);
    form->SendMsg(nullptr, 6, 143, 0, 0, 0);
    EXPECT_EQ(m_requests, (std::vector<RoomRequest>{{mode_msgs::kChangeChatRoom, "Tea||1|0|10|-1", ""}}));
    EXPECT_EQ(g_windowMgr.GetWindow(30), nullptr);

    // Sending closed the first form, so the second room needs a new one.
    form = dynamic_cast<UIChatRoomChangeWnd*>(Form(30));
    const ChatRoomRecord odd{"Odd", "pw12", 0, 2, 7, 8};
    form->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(&odd), 0, 0, 0);
    EXPECT_EQ(form->m_limitLabel->GetText(), std::string("20 ") + GetMsgStr(131))
        << "a limit outside the list keeps the label";
    // Although the label still shows 20, the request must carry the room's real limit of 7, so
    // leaving the list untouched does not change the room.
    m_requests.clear();
    form->SendMsg(nullptr, 6, 143, 0, 0, 0);
    EXPECT_EQ(m_requests, (std::vector<RoomRequest>{{mode_msgs::kChangeChatRoom, "Odd|pw12|0|0|7|-1", ""}}));
}

TEST_F(ChatRoomTest, StateTwentyNineRefusesEachFormWhichClosesItselfOnly) {
    g_clientContext.PlayerStatus().m_activeStatuses.push_back({29, 999999, 0, 0, 0});
    for (const int id : {27, 30}) {
        SCOPED_TRACE(id);
        // The state has to be gone while window 27 opens, and comes back only afterwards, so that
        // just the window under test is refused.
        g_clientContext.PlayerStatus().m_activeStatuses.clear();
        UIChatRoomMakeWnd* open = Form(27);
        ASSERT_NE(open, nullptr);
        g_clientContext.PlayerStatus().m_activeStatuses.push_back({29, 999999, 0, 0, 0});
        m_chatLines.clear();
        // With 27 under test the open form goes first, so that MakeWindow has to build a new one
        // and can be refused. With 30 it stays open, to show that the refusal closes nothing else.
        if (id == 27) g_windowMgr.DeleteWindow(27);
        g_windowMgr.MakeWindow(id);
        EXPECT_EQ(g_windowMgr.GetWindow(id), nullptr);
        EXPECT_EQ(g_windowMgr.GetWindow(27) != nullptr, id == 30) << "window 27 stays when 30 is refused";
        EXPECT_EQ(m_chatLines, (std::vector<testing_support::ChatLine>{{GetMsgStr(661), 0x0000FF}}));
        Reset();
    }
}

}  // namespace
