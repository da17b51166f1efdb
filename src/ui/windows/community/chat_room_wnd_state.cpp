// The chat room window's saved pieces: its log file and its replay state, written and restored.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/shown_path.h"
#include "core/tagged_records.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "ui/check_file_name.h"
#include "ui/controls/chat_his_box.h"
#include "ui/rect_info.h"
#include "ui/ui_chat_room_port.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/community/chat_room_msgs.h"
#include "ui/windows/community/chat_room_wnd.h"

namespace {

// Saves the room's history as a text file, and turns the window's state into tagged records and
// back. GetReplayState writes the records between an open and a close tag, and Restore applies
// them one by one as it reads them, to m_room and to the game's own record. Their order matters:
// the room id refreshes the window from the fields before it, and the owner empties the member
// list that the members after it fill.
enum RoomStateChatRoomTag : uint16_t {
    kRoomStateTagOpen = 20500,
    kRoomStateTagClose = 20501,
    kRoomStateTagLayout = 20502,
    kRoomStateTagTitle = 20503,
    kRoomStateTagPassword = 20504,
    kRoomStateTagType = 20505,
    kRoomStateTagCount = 20506,
    kRoomStateTagLimit = 20507,
    kRoomStateTagRoomId = 20508,
    kRoomStateTagOwner = 20510,
    kRoomStateTagMember = 20511,
};
constexpr size_t kRoomStateRestoredTextBytes = 259, kRoomStateLayoutBytes = 16;
constexpr uint32_t kRoomStateSavedColour = 0x00FF00, kRoomStateMadeColour = 0xFFFF00;

std::span<const uint8_t> RoomStateBytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The returned span points into the caller's buffer, so a record has to be appended before the
// next call reuses that buffer.
std::span<const uint8_t> RoomStateBytes(const int32_t& value, uint8_t (&buffer)[4]) {
    PutU32At(buffer, uint32_t(value));
    return buffer;
}

// At most the field's bytes, and no further than a NUL.
std::string RoomStateRestoredText(std::span<const uint8_t> payload) {
    // Names and titles are written without a terminator, so the length has to be bounded: 300
    // bytes without a NUL give 259.
    const size_t size = std::min(payload.size(), kRoomStateRestoredTextBytes);
    const auto* text = reinterpret_cast<const char*>(payload.data());
    return std::string(text, strnlen(text, size));
}

void RoomStateChatLine(const char* text, uint32_t colour) {
    g_windowMgr.SendMsg(window_mgr_msgs::kMgrShowChat, 0, 0, 0, 0);
    g_windowMgr.SendMsg(window_mgr_msgs::kMgrChatLine, reinterpret_cast<intptr_t>(text), colour, 0, 0);
}

}  // namespace

// An existing log is kept: if "Room.txt" is there, "Room001.txt" is tried, then "Room002.txt",
// until a name is free. CheckFileName works on a copy, which leaves the room's title alone. If the
// folder can't be made or the file can't be written, the method returns without a message.
void UIChatRoomWnd::SaveChatLog() {
    if (!m_history) return;
    const std::string folder = m_logFolder + "\\Chat";
    if (!platform::fs::IsDirectory(folder) && !platform::fs::MakeDirectory(folder)) return;
    std::string name = m_room.title;
    CheckFileName(name);
    std::string path = folder + "\\" + name + ".txt";
    for (int i = 1; platform::fs::Exists(path); ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%03d", i);
        path = folder + "\\" + name + number + ".txt";
    }
    if (!m_history->SaveToFile(path.c_str())) return;
    RoomStateChatLine((ShownPath(path, m_logFolder) + " is Saved.").c_str(), kRoomStateSavedColour);
}

std::vector<uint8_t> UIChatRoomWnd::GetReplayState() {
    std::vector<uint8_t> out;
    AppendTagged(out, kRoomStateTagOpen);
    uint8_t layout[kRoomStateLayoutBytes];
    // An attached layout record takes precedence over the window's own rectangle; StoreInfo is
    // what copies the latter into it.
    const int32_t rect[4] = {m_info ? m_info->x : m_x, m_info ? m_info->y : m_y, m_info ? m_info->w : m_w,
                             m_info ? m_info->h : m_h};
    for (size_t i = 0; i < 4; ++i) PutU32At(layout + 4 * i, uint32_t(rect[i]));
    AppendTagged(out, kRoomStateTagLayout, layout);
    AppendTagged(out, kRoomStateTagTitle, RoomStateBytes(m_room.title));
    AppendTagged(out, kRoomStateTagPassword, RoomStateBytes(m_room.secondText));
    uint8_t number[4];
    AppendTagged(out, kRoomStateTagType, RoomStateBytes(m_room.kind, number));
    AppendTagged(out, kRoomStateTagCount, RoomStateBytes(m_room.current, number));
    AppendTagged(out, kRoomStateTagLimit, RoomStateBytes(m_room.maximum, number));
    AppendTagged(out, kRoomStateTagRoomId, RoomStateBytes(m_room.roomId, number));
    // Owners go first because Restore clears the member list at an owner record, which would drop
    // members already added. Any role other than 0 is written as a member and comes back as 1.
    for (const bool owners : {true, false})
        for (const auto& [name, role] : m_members)
            if ((role == 0) == owners)
                AppendTagged(out, owners ? kRoomStateTagOwner : kRoomStateTagMember, RoomStateBytes(name));
    AppendTagged(out, kRoomStateTagClose);
    return out;
}

// Each field takes at most its own size; a damaged record ends the walk.
void UIChatRoomWnd::Restore(const uint8_t* bytes, size_t size) {
    TaggedRecordReader reader({bytes, size});
    TaggedRecord record;
    // State that doesn't begin with the open tag is ignored before anything has been changed.
    if (!reader.Next(record) || record.tag != kRoomStateTagOpen) return;
    RoomStateChatLine(GetMsgStr(msg_texts::kRoomStateMadeMsg), kRoomStateMadeColour);
    ChatRoomRecord game;
    if (g_uiChatRoom.readGameChatRoom) g_uiChatRoom.readGameChatRoom(game);
    // Writes the game's record back after each field, so the fields already read are kept there if
    // the walk ends early.
    const auto both = [&](auto apply) {
        apply(m_room);
        apply(game);
        if (g_uiChatRoom.writeGameChatRoom) g_uiChatRoom.writeGameChatRoom(game);
    };
    const auto number = [&](int32_t ChatRoomRecord::*field) {
        both([&](ChatRoomRecord& room) {
            room.*field = int32_t(TaggedU32(record.payload, uint32_t(room.*field)));
        });
    };
    while (reader.Next(record) && record.tag != kRoomStateTagClose) {
        const std::string text = RoomStateRestoredText(record.payload);
        switch (record.tag) {
            case kRoomStateTagLayout:
                if (m_info) {
                    int32_t* fields[4] = {&m_info->x, &m_info->y, &m_info->w, &m_info->h};
                    // Stops where the payload does: 8 bytes set x and y and leave w and h as they
                    // were. The values go into the layout record; the window itself isn't moved
                    // here.
                    for (size_t i = 0; i < 4 && 4 * i < record.payload.size(); ++i)
                        *fields[i] = int32_t(TaggedU32(record.payload.subspan(4 * i), uint32_t(*fields[i])));
                }
                break;
            case kRoomStateTagTitle: both([&](ChatRoomRecord& room) { room.title = text; }); break;
            case kRoomStateTagPassword: both([&](ChatRoomRecord& room) { room.secondText = text; }); break;
            case kRoomStateTagType: number(&ChatRoomRecord::kind); break;
            case kRoomStateTagCount: number(&ChatRoomRecord::current); break;
            case kRoomStateTagLimit: number(&ChatRoomRecord::maximum); break;
            case kRoomStateTagRoomId:
                number(&ChatRoomRecord::roomId);
                // Goes through SetRoom, which replaces m_room with the game's record and rewrites
                // the title line. The title, kind and counts therefore have to come before the
                // room id.
                SendChatRoom(*this, game);
                break;
            case kRoomStateTagOwner:
                // Empties the list before adding the owner with role 0, so members from before the
                // restore don't remain.
                SendMsg(nullptr, MsgNo(ChatRoomMsg::kClearMembers), 0, 0, 0, 0);
                SendText(nullptr, MsgNo(ChatRoomMsg::kAddMember), text.c_str(), 0, 0, 0);
                break;
            case kRoomStateTagMember:
                SendText(nullptr, MsgNo(ChatRoomMsg::kAddMember), text.c_str(), 1, 0, 0);
                break;
            default: break;
        }
    }
}
