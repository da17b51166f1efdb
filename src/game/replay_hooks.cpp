// The game mode's replay hooks: the player's own actions the server's packets do not show, written
// as records of kind 2222 while recording.
#include <algorithm>

#include "core/mode_msgs.h"
#include "game/game_mode.h"
#include "game/mode_chat_rooms.h"
#include "game/replay_hook_steps.h"
#include "net/packet_builder.h"
#include "replay/replay_mgr.h"
#include "ui/replay_ui_records.h"
#include "ui/window_mgr.h"

namespace {

// Writes the player's chat room texts, one companion skill use and whispers into the replay
// stream. Each Record function first checks that a recording is running, starts its record with
// MakeHookRecord, fills the body at fixed offsets and passes it to HandHookRecordToRecorder.
// OnServerWindowMsg and its helpers read the same offsets in playback, so a change of layout here
// needs the same change there.
constexpr int kReplayRecordTiming = 42;
constexpr uint16_t kHookChatRoomRecordKind = 904, kHookSkillUseRecordKind = 905, kHookWhisperRecordKind = 906;
constexpr size_t kHookChatRoomRecordHead = 30, kHookSkillUseRecordSize = 22, kHookWhisperRecordSize = 254;
constexpr size_t kHookWhisperNameChars = 24, kHookWhisperTextChars = 222;
constexpr int kHookRecordedSkill = 10000;

// The kind sits at offset 2 and the length of the whole record, head included, at 4, so callers
// fill the body from offset 6. The length is narrowed to 16 bits: callers must keep it at 65535 or
// less.
PacketBuilder MakeHookRecord(uint16_t kind, size_t length) {
    PacketBuilder record(kUIRecordPacketId, length);
    record.U16(2, kind);
    record.U16(4, static_cast<uint16_t>(length));
    return record;
}

void HandHookRecordToRecorder(PacketBuilder& record) {
    const std::vector<uint8_t> bytes = record.Take();
    GetReplayMgr()->RecordPacket(static_cast<int>(bytes.size()), bytes.data(), kReplayRecordTiming, 0);
}

}  // namespace

void RecordServerWindowAnswer(const CGameMode& mode) {
    if (!GetReplayMgr()->IsRecording()) return;
    // The total length is 16-bit: longer texts are cut to fit, the lengths saying so.
    const size_t room = UINT16_MAX - kHookChatRoomRecordHead;
    // The title has first claim on the 65505 bytes left after the head, and the password gets the
    // rest: a title of 65500 leaves it 5. The title is capped at room, so the subtraction below
    // cannot wrap.
    const size_t titleLength = std::min(mode.ChatRooms().m_chatRoomTitle.size(), room);
    const size_t passwordLength = std::min(mode.ChatRooms().m_chatRoomPassword.size(), room - titleLength);
    PacketBuilder record =
        MakeHookRecord(kHookChatRoomRecordKind, kHookChatRoomRecordHead + titleLength + passwordLength);
    record.U32(6, static_cast<uint32_t>(titleLength));
    record.U32(10, static_cast<uint32_t>(passwordLength));
    // The four values take offsets 14, 18, 22 and 26 and end at 30, where the title begins.
    for (size_t i = 0; i < 4; ++i)
        record.U32(14 + 4 * i, static_cast<uint32_t>(mode.ChatRooms().m_chatRoomValues[i]));
    record.Text(kHookChatRoomRecordHead, mode.ChatRooms().m_chatRoomTitle, titleLength);
    record.Text(kHookChatRoomRecordHead + titleLength, mode.ChatRooms().m_chatRoomPassword, passwordLength);
    HandHookRecordToRecorder(record);
}

// False means either that nothing is being recorded or that the message is not this skill on an
// actor. ReplayModeMessage accepts the same pair only.
bool RecordSkillUse(int a1, int a2, int a3, int a4) {
    if (!GetReplayMgr()->IsRecording() || a1 != mode_msgs::kUseSkillOnActor || a2 != kHookRecordedSkill)
        return false;
    PacketBuilder record = MakeHookRecord(kHookSkillUseRecordKind, kHookSkillUseRecordSize);
    record.U32(6, static_cast<uint32_t>(a1));
    record.U32(10, static_cast<uint32_t>(a2));
    record.U32(14, static_cast<uint32_t>(a3));
    record.U32(18, static_cast<uint32_t>(a4));
    HandHookRecordToRecorder(record);
    return true;
}

void RecordWhisper(const std::string& name) {
    const CReplayMgr& replay = *GetReplayMgr();
    // Whispers need their own switch on top of a running recording.
    if (!replay.IsRecording() || !replay.m_recordWhispers) return;
    PacketBuilder record = MakeHookRecord(kHookWhisperRecordKind, kHookWhisperRecordSize);
    record.Text(6, name, kHookWhisperNameChars);
    // The text starts at 31: the name has 24 characters from 6 and one spare byte. Its 222
    // characters end before 253, which leaves one more byte of the 254.
    record.Text(6 + kHookWhisperNameChars + 1, g_windowMgr.m_chatText, kHookWhisperTextChars);
    HandHookRecordToRecorder(record);
}
