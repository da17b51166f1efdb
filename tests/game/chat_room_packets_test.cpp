// Chat rooms: titles over owners kept by room id, the room window from creation or entry to the
// player's leaving, its members and lines, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "game/mode_chat_rooms.h"
#include "recording_actor.h"
#include "ui/controls/actor_titles.h"
#include "ui/controls/chat_his_box.h"
#include "ui/controls/static_controls.h"
#include "world/world.h"
#include "writers/chat_packet_writer.h"

namespace game_test {
namespace {

// Pumps chat-room packets through the client and checks what they leave behind. A room first
// becomes a title over its owner, with the owner's id kept by room id; entering it takes that
// title down and opens window 28, which later member, role and settings packets change. The
// fixture puts one acting owner into the world, so a test can read both the messages the actor got
// and their effect.
constexpr uint32_t kOwnerId = 7001, kAwayOwnerId = 7999;
constexpr uint32_t kRoomId = 501, kOtherRoomId = 502;

// Records its messages and then acts on them, so room titles really come and go.
class TitledActor : public RecordingActor {
public:
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override {
        // The message is recorded first and then carried out by the game actor's own handler;
        // without that second call m_chatRoomTitle would not follow the messages.
        RecordingActor::SendMsg(sender, message, a1, a2, a3, a4);
        CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
    }
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        for (const Message& m : messages) numbers.push_back(m.number);
        return numbers;
    }
};

class ChatRoomPackets : public ChatPump {
protected:
    void SetUp() override {
        ChatPump::SetUp();
        m_owner = new TitledActor;
        m_owner->m_gid = kOwnerId;
        Game().m_world->m_ownedObjects.push_back(m_owner);
        Game().m_world->m_actors.push_back(m_owner);
    }
    static UIChatRoomWnd* Room() { return dynamic_cast<UIChatRoomWnd*>(g_windowMgr.GetWindow(28)); }
    static std::vector<std::pair<std::string, int32_t>> Members() {
        std::vector<std::pair<std::string, int32_t>> members;
        for (const auto& [name, role] : Room()->m_members) members.emplace_back(name, role);
        return members;
    }
    std::string Shown(uint32_t owner, uint32_t room, const char* title) {
        // The limit 20 and the flag 1 come back in the window's title line as "(2/20)" and string
        // 90, where a flag of 0 gives string 89. The count 3 does not, since two members enter.
        return chat_packets::RoomShown(0xd7, owner, room, 20, 3, 1, title);
    }
    TitledActor* m_owner = nullptr;
};

TEST_F(ChatRoomPackets, ARoomFromItsTitleToThePlayerLeavingIt) {
    Pump(Shown(kOwnerId, kRoomId, "Tea & 100% talk") + Shown(kAwayOwnerId, kOtherRoomId, "Elsewhere"));
    ASSERT_NE(m_owner->m_chatRoomTitle, nullptr);
    EXPECT_EQ(m_owner->m_chatRoomTitle->m_room.title, "Tea & 100% talk");
    EXPECT_EQ(Game().ChatRooms().m_chatRoomOwners.at(kOtherRoomId), kAwayOwnerId)
        << "an owner out of view is still kept";

    Game().ChatRooms().m_chatJoinPending = 1;
    Pump(chat_packets::RoomEntered(kRoomId, {{0, "Hostess"}, {1, kOwnName}}));
    EXPECT_EQ(Game().ChatRooms().m_chatJoinPending, 0);
    EXPECT_EQ(m_owner->m_chatRoomTitle, nullptr) << "the title goes while the player is inside";
    ASSERT_NE(Room(), nullptr);
    EXPECT_EQ(Members(), (std::vector<std::pair<std::string, int32_t>>{{"Hostess", 0}, {kOwnName, 1}}));
    EXPECT_EQ(Room()->m_titleLine->GetText(), std::string(GetMsgStr(90)) + "Tea & 100% talk (2/20)");
    EXPECT_EQ(Game().ChatRooms().m_chatRoomValues[3], int32_t(kRoomId))
        << "the room entered is the player's room";

    // The packets run in this order: Wren joins and takes role 0, Hostess leaves, and the settings
    // change to a limit of 9 and flag 0. Three members less one give the 2 in "(2/9)".
    Pump(chat_packets::RoomMember(0xdc, 3, "Wren") + chat_packets::RoomRole(0, "Wren") +
         chat_packets::RoomMember(0xdd, 2, "Hostess", 1) +
         chat_packets::RoomShown(0xdf, kOwnerId, kRoomId, 9, 2, 0, "Quiet"));
    EXPECT_EQ(Members(), (std::vector<std::pair<std::string, int32_t>>{{kOwnName, 1}, {"Wren", 0}}));
    // Two rows for four packets: the join and the departure write a line, the role and settings
    // changes do not.
    EXPECT_EQ(Room()->m_history->m_rows,
              (std::vector<std::string>{FormatMsgText(GetMsgStr(179), {"Wren"}),
                                        FormatMsgText(GetMsgStr(181), {"Hostess"})}));
    EXPECT_EQ(Room()->m_titleLine->GetText(), std::string(GetMsgStr(89)) + "Quiet (2/9)");

    // Window 30 is opened just so its closing can be seen: the player's own departure closes it
    // along with the room.
    g_windowMgr.MakeWindow(30);
    Pump(chat_packets::RoomMember(0xdd, 1, kOwnName));
    EXPECT_EQ(Room(), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(30), nullptr);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ChatRoomPackets, ARoomGoneTakesItsTitleAndClosesOnlyTheWindowOfThatRoom) {
    Pump(Shown(kOwnerId, kRoomId, "Tea"));
    ASSERT_NE(m_owner->m_chatRoomTitle, nullptr);
    Pump(chat_packets::RoomEntered(kRoomId, {{0, "Hostess"}}));
    Pump(chat_packets::Fixed(0xd8, 6, {{2, 4, 999}}));
    EXPECT_NE(Room(), nullptr) << "a room never shown names owner 0 and closes nothing";
    // at() would throw if the key were missing, so this also shows that the packet for room 999
    // left an entry with owner 0.
    EXPECT_EQ(Game().ChatRooms().m_chatRoomOwners.at(999), 0u);
    Pump(chat_packets::Fixed(0xd8, 6, {{2, 4, kRoomId}}));
    EXPECT_EQ(Room(), nullptr);
    // 32 comes from the title being shown, the first 33 from entering the room, and the second
    // from the room's end, which is sent although the title is already down.
    EXPECT_EQ(m_owner->Numbers(), (std::vector<int>{32, 33, 33}));
}

TEST_F(ChatRoomPackets, EnteringARoomWhoseTitleShowsAnotherRoomOpensNothing) {
    Pump(Shown(kOwnerId, kRoomId, "Tea"));
    // Points room 502 at the owner whose title still shows 501, so the entry finds an actor but a
    // title with another room id.
    Game().ChatRooms().m_chatRoomOwners[kOtherRoomId] = kOwnerId;
    Pump(chat_packets::RoomEntered(kOtherRoomId, {{0, "Hostess"}}));
    EXPECT_EQ(m_owner->m_chatRoomTitle, nullptr) << "the title goes all the same";
    EXPECT_EQ(Room(), nullptr);
}

TEST_F(ChatRoomPackets, CreationAndJoiningAnswersShowTheirLines) {
    // A granted creation opens the window from these kept values: the title, the flag 1 that picks
    // string 90 and the limit 5. With the player alone in role 0 the line becomes "Mine (1/5)".
    Game().ChatRooms().m_chatRoomTitle = "Mine";
    Game().ChatRooms().m_chatRoomValues[0] = 1;
    Game().ChatRooms().m_chatRoomValues[2] = 5;
    Game().ChatRooms().m_chatJoinPending = 1;
    Pump(chat_packets::Fixed(0xd6, 3, {{2, 1, 0}}));
    EXPECT_EQ(Game().ChatRooms().m_chatJoinPending, 0);
    ASSERT_NE(Room(), nullptr);
    EXPECT_EQ(Room()->m_titleLine->GetText(), std::string(GetMsgStr(90)) + "Mine (1/5)");
    EXPECT_EQ(Members(), (std::vector<std::pair<std::string, int32_t>>{{kOwnName, 0}}));

    std::string refusals = chat_packets::Fixed(0xd6, 3, {{2, 1, 1}}) +
                           chat_packets::Fixed(0xd6, 3, {{2, 1, 2}}) +
                           chat_packets::Fixed(0xd6, 3, {{2, 1, 3}});
    for (uint32_t reason = 0; reason <= 8; ++reason)
        refusals += chat_packets::Fixed(0xda, 3, {{2, 1, reason}});
    Pump(refusals);
    // The last pump alone carries twelve answers, three for creation and nine for joining, against
    // ten expected lines, so some codes show no line.
    std::vector<ShownLine> expected = {{GetMsgStr(64), 0xFFFF00, 0, ""}};
    for (int message : {65, 66, 67, 7, 68, 55, 432, 433, 434})
        expected.push_back({GetMsgStr(message), 255, 0, ""});
    EXPECT_EQ(Lines(), expected);
}

}  // namespace
}  // namespace game_test
